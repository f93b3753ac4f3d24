#include "ui/infofenster.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include "ui/bausteine.h"
#include "ui/ressourcen.h"
#include "ui/schrift.h"

namespace kl::ui {

namespace {

struct Thema {
    const char* name;
    bool liste;  // a list shows one line per item; a memo scrolls
};
const Thema kThemen[InfoThemenAnzahl] = {
    {"MemoVertiefungskurse", false},      {"MemoProjektkurse", false},  {"ListBoxDefizite", true},
    {"ListBoxLeistungskurse", true},      {"MemoVersetzung", false},    {"ListBoxZentralePruefungen", true},
    {"MemoAbiturfaecher", false},         {"MemoSchwerpunkt", false},   {"MemoStundenzahlen", false},
    {"ListBoxZusatzkurse", true},         {"MemoKlausurwahlen", false},
};

QStringList TextLaden(const char* name) {
    QFile datei(QStringLiteral(":/infos/%1.txt").arg(QLatin1String(name)));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(datei.readAll());
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}

}  // namespace

const char* InfoSteuerName(int thema) {
    return thema >= 0 && thema < InfoThemenAnzahl ? kThemen[thema].name : nullptr;
}

Infofenster::Infofenster(Fensterverbund& verbund) {
    RessourcenLaden();
    setObjectName(QStringLiteral("TForm3"));
    setWindowTitle(QStringLiteral("Ihr Info-Center"));
    SchriftRegistrieren();
    setFont(Tahoma(21));
    resize(1068, 608);
    const QColor himmelblau(166, 202, 240);
    for (int i = 0; i < InfoThemenAnzahl; ++i) {
        const QStringList zeilen = TextLaden(kThemen[i].name);
        QWidget* w = nullptr;
        if (kThemen[i].liste) {
            auto* l = NeueListe(this, kThemen[i].name, 8, 8, 1070, 565, 21);
            l->addItems(zeilen);
            w = l;
        } else {
            // Readers may type into the memos; nothing is kept beyond the run.
            auto* m = NeuesMemo(this, kThemen[i].name, 8, 8, 1070, 565, 21);
            m->setPlainText(zeilen.join(u'\n'));
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setLineWrapMode(QPlainTextEdit::NoWrap);
            w = m;
        }
        HintergrundSetzen(w, himmelblau);
        w->hide();
        texte_[i] = w;
    }
    auto* ok = NeuerKnopf(this, "OKButton", 8, 579, 75, 25, QStringLiteral("OK"), 16);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);

    // Other screens: positions, sizes and fonts follow the width ratio alone.
    if (verbund.bildschirmBreite != 1280 || verbund.bildschirmHoehe != 800) {
        const double f = verbund.bildschirmBreite / 1280.0;
        SteuerelementeSkalieren(this, f);
    }
}

QWidget* Infofenster::Textsteuer(int thema) const {
    return thema >= 0 && thema < InfoThemenAnzahl ? texte_[thema] : nullptr;
}

void Infofenster::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the change from hidden to visible shows a new topic; a second
    // button pressed while the window is open keeps the text on screen.
    if (!e->spontaneous()) TextAnzeigen();
}

void Infofenster::TextAnzeigen() {
    for (QWidget* w : texte_) w->hide();
    QWidget* w = Textsteuer(thema_);
    if (!w) return;
    w->move(w->x(), 8);
    w->show();
    w->setFocus();
}

}  // namespace kl::ui
