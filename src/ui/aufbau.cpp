/*
 * Turns a window's description into Qt widgets and wires them to the window's event table.
 * SteuerelementeBauen walks the described controls in order and builds each through Bauen. It then
 * applies the focus, enabled and visible flags and the accessibility data, and records each widget
 * by name so that later entries can use it as parent or buddy. EreignisseVerbinden looks up each
 * event row's widget through the mirror and connects the fitting Qt signal to the sender, dropping
 * edits that match the view state. Fensterteile::Aufbauen runs these steps in a fixed order:
 * build, scale, record the design state, create the mirror, connect.
 */
#include "ui/aufbau.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <map>

#include "ui/bausteine.h"
#include "ui/bilder.h"
#include "ui/schrift.h"
#include "ui/spiegel.h"

namespace kl::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
// An absent colour becomes an invalid QColor, which the builders in bausteine take as "leave the
// palette alone" through their isValid checks.
QColor F(const std::optional<Farbe>& f) { return f ? QtFarbe(*f) : QColor(); }

// A text the program ships (the info texts), one line per entry.
QStringList RessourceLaden(const std::string& name) {
    // The ":/" prefix reads from Qt's resource system; a resource that cannot be opened yields an
    // empty list, so the memo stays empty or the list gets no items.
    QFile datei(QStringLiteral(":/") + Q(name));
    if (!datei.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(datei.readAll());
    // One trailing newline is dropped so that the file's end adds no empty last entry: "a\nb\n"
    // gives ["a", "b"], not ["a", "b", ""].
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}

// Creates the memo and then applies the description's options one after another; the resource
// lines are joined back with newlines, so the memo shows the file as it is.
QPlainTextEdit* MemoBauen(QWidget* eltern, const SteuerBeschreibung& s) {
    auto* m = NeuesMemo(eltern, s.name.c_str(), s.x, s.y, s.breite, s.hoehe, s.schrift.pixel);
    if (!s.ressource.empty()) m->setPlainText(RessourceLaden(s.ressource).join(u'\n'));
    if (!s.rahmen) m->setFrameShape(QFrame::NoFrame);
    m->setReadOnly(s.nurLesen);
    // Bedarf keeps Qt's default of bars as needed; Immer forces only the vertical bar, and Keine
    // turns off both bars.
    switch (s.rollbalken) {
        case Rollbalken::Bedarf:
            break;
        case Rollbalken::Immer:
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            break;
        case Rollbalken::Keine:
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            break;
    }
    if (!s.umbruch) m->setLineWrapMode(QPlainTextEdit::NoWrap);
    if (s.nurLesen && s.fokus == Fokusart::Keiner && s.rollbalken != Rollbalken::Keine) {
        // A report that can never take the focus is not enabled, yet readable...
        QPalette pal = m->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        m->setPalette(pal);
        // ...and every line of it can be scrolled into view.
        BildlaufleistenFreigeben(m);
    }
    // The colours are set on the palette that already holds the black disabled text, so both
    // changes survive.
    if (s.farbe) HintergrundSetzen(m, F(s.farbe));
    if (s.schriftfarbe) SchriftfarbeSetzen(m, F(s.schriftfarbe));
    return m;
}

// Creates one widget for one description entry by its kind, on the root or on an already built
// panel; nullptr comes back only for a kind outside the switch, and the caller skips it.
QWidget* Bauen(QWidget* eltern, const SteuerBeschreibung& s, const Zeichenflaechenbau& zeichenflaeche) {
    const char* name = s.name.c_str();
    const int pixel = s.schrift.pixel;
    switch (s.art) {
        case SteuerArt::Label: {
            QLabel* l = NeuesLabel(eltern, name, s.x, s.y, Q(s.text), pixel, s.schrift.fett, F(s.schriftfarbe));
            // Setting kl_autogroesse to false makes SteuerelementeSkalieren scale this label's
            // design box instead of re-fitting it to its text with adjustSize.
            if (s.umbruch) {
                // A text of any length on a place of fixed size, wrapped at its width.
                l->setWordWrap(true);
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                l->setProperty("kl_autogroesse", false);
                l->setGeometry(s.x, s.y, s.breite, s.hoehe);
            }
            return l;
        }
        case SteuerArt::Knopf:
            return NeuerKnopf(eltern, name, s.x, s.y, s.breite, s.hoehe, Q(s.text), pixel, Q(s.hinweis));
        case SteuerArt::Auswahl: {
            auto* c = NeueAuswahl(eltern, name, s.x, s.y, s.breite, s.hoehe, pixel);
            // NeueAuswahl makes every box editable, so only entries marked as not editable change
            // that.
            if (!s.editierbar) c->setEditable(false);
            if (s.farbe) HintergrundSetzen(c, F(s.farbe));
            return c;
        }
        case SteuerArt::Kasten: {
            auto* k = NeuerKasten(eltern, name, s.x, s.y, s.breite, s.hoehe, Q(s.text), pixel);
            if (s.schriftfarbe) SchriftfarbeSetzen(k, F(s.schriftfarbe));
            if (s.markiert) k->setChecked(true);
            return k;
        }
        case SteuerArt::Feld: {
            auto* e = NeuesFeld(eltern, name, s.x, s.y, s.breite, s.hoehe, pixel, s.nurLesen, F(s.farbe));
            // NeuesFeld gives a regular font; a bold field replaces it here.
            if (s.schrift.fett) e->setFont(Tahoma(pixel, true));
            return e;
        }
        case SteuerArt::Tafel: {
            if (s.rahmen) return NeueTafel(eltern, name, s.x, s.y, s.breite, s.hoehe, F(s.farbe));
            // A bare bar: only its colour shows.
            auto* t = new QFrame(eltern);
            t->setObjectName(Q(s.name));
            t->setGeometry(s.x, s.y, s.breite, s.hoehe);
            if (s.farbe) HintergrundSetzen(t, F(s.farbe));
            return t;
        }
        case SteuerArt::Liste: {
            auto* l = NeueListe(eltern, name, s.x, s.y, s.breite, s.hoehe, pixel);
            if (!s.ressource.empty()) l->addItems(RessourceLaden(s.ressource));
            if (s.umbruch) {
                // Long lines show whole, wrapped at the list's width.
                l->setWordWrap(true);
                l->setTextElideMode(Qt::ElideNone);
                l->setResizeMode(QListView::Adjust);
            }
            if (s.farbe) HintergrundSetzen(l, F(s.farbe));
            return l;
        }
        case SteuerArt::Memo:
            return MemoBauen(eltern, s);
        case SteuerArt::Bild: {
            // A picture name other than the three below leaves the label empty. For example,
            // "Freude" at height 40 gets a 40×40 face whatever the width.
            auto* b = new QLabel(eltern);
            b->setObjectName(Q(s.name));
            b->setGeometry(s.x, s.y, s.breite, s.hoehe);
            // The faces are square at the picture's height; the decoration fills it.
            if (s.bild == "Deko") {
                b->setScaledContents(true);
                b->setPixmap(DekoBild(QSize(s.breite, s.hoehe)));
            } else if (s.bild == "Freude") {
                b->setPixmap(FreudeBild(QSize(s.hoehe, s.hoehe)));
            } else if (s.bild == "Trauer") {
                b->setPixmap(TrauerBild(QSize(s.hoehe, s.hoehe)));
            }
            return b;
        }
        case SteuerArt::Zeichenflaeche: {
            // Without a builder, a plain QWidget holds the place, so lookups by name still find a
            // widget.
            QWidget* z = zeichenflaeche ? zeichenflaeche(eltern) : new QWidget(eltern);
            z->setObjectName(Q(s.name));
            z->setGeometry(s.x, s.y, s.breite, s.hoehe);
            return z;
        }
    }
    return nullptr;
}

// What a screen reader says for the widget: the name and description the
// window's description derives, the label beside it as its buddy.
void ZugangSetzen(QWidget* w, const SteuerBeschreibung& s, const std::map<std::string, QWidget*, std::less<>>& gebaut) {
    // Sets the widget's accessible name and description and gives it a label as buddy. Buddy
    // lookups only see controls built earlier in SteuerelementeBauen's loop.
    const Zugang& z = s.zugang;
    // A button or box named by its own caption keeps the name the caption gives
    // it, also when the logic changes the caption.
    const bool eigen = (s.art == SteuerArt::Knopf || s.art == SteuerArt::Kasten) && Q(z.name) == Q(s.text).trimmed();
    // Take a button with the text " Speichern " and the name "Speichern": the trimmed caption
    // equals the name, so no fixed name is set. Controls that Bedienbar rejects get none here
    // either.
    if (!z.name.empty() && Bedienbar(s) && !eigen) w->setAccessibleName(Q(z.name));
    // Panels get their name whether or not Bedienbar accepts them.
    if (!z.name.empty() && s.art == SteuerArt::Tafel) w->setAccessibleName(Q(z.name));
    if (!z.beschreibung.empty()) w->setAccessibleDescription(Q(z.beschreibung));
    // On Linux a combo box is named by its text and labelled through a relation:
    // what the window calls it goes into its description there.
    if (s.art == SteuerArt::Auswahl && z.beschreibung.empty()) w->setAccessibleDescription(Q(z.name));
    if (z.meldet) w->setProperty(kMeldet, true);
    // Only the first entry of beschriftung is looked up. It must be built before this control, and
    // a name that is not found or is not a QLabel is ignored.
    if (!z.beschriftung.empty() && s.art != SteuerArt::Tafel) {
        const auto it = gebaut.find(z.beschriftung.front());
        if (auto* label = it != gebaut.end() ? qobject_cast<QLabel*>(it->second) : nullptr) label->setBuddy(w);
    }
}

// Kinds whose widget takes no focus anyway.
bool OhneFokus(SteuerArt a) {
    // With Fokusart::Keiner, SteuerelementeBauen leaves these kinds without a focus policy change.
    return a == SteuerArt::Label || a == SteuerArt::Tafel || a == SteuerArt::Bild || a == SteuerArt::Zeichenflaeche;
}

}  // namespace

// The font is set only for a positive pixel size; zero keeps the inherited font.
void SteuerelementeBauen(QWidget* wurzel, const FensterBeschreibung& b, const Zeichenflaechenbau& zeichenflaeche) {
    if (b.schrift.pixel > 0) wurzel->setFont(Tahoma(b.schrift.pixel, b.schrift.fett));
    std::map<std::string, QWidget*, std::less<>> gebaut;
    std::map<int, QLabel*> zeilenkopf;
    for (const SteuerBeschreibung& s : b.steuer) {
        QWidget* eltern = wurzel;
        // A parent is found only if it was built earlier in the description. An unknown parent, or
        // one listed later, silently falls back to the root.
        if (!s.eltern.empty()) {
            const auto it = gebaut.find(s.eltern);
            if (it != gebaut.end()) eltern = it->second;
        }
        QWidget* w = Bauen(eltern, s, zeichenflaeche);
        if (!w) continue;
        if (s.fokus == Fokusart::Keiner && !OhneFokus(s.art)) w->setFocusPolicy(Qt::NoFocus);
        // A Feld keeps the policy NeuesFeld gave it, which is ClickFocus when the field is
        // read-only.
        if (s.fokus == Fokusart::Klick && s.art != SteuerArt::Feld) w->setFocusPolicy(Qt::ClickFocus);
        if (!s.aktiv) w->setEnabled(false);
        if (!s.sichtbar) w->hide();
        ZugangSetzen(w, s, gebaut);
        // A grid row's caption labels the row's choice (Orca reads it with the box).
        if (s.zugang.zeile > 0 && s.zugang.spalte == 0) zeilenkopf[s.zugang.zeile] = qobject_cast<QLabel*>(w);
        if (s.zugang.zeile > 0 && s.zugang.spalte == 1 && s.art == SteuerArt::Auswahl && zeilenkopf[s.zugang.zeile])
            zeilenkopf[s.zugang.zeile]->setBuddy(w);
        // For a duplicate name, emplace keeps the first widget, so later parents and buddies
        // resolve to that one.
        gebaut.emplace(s.name, w);
    }
}

std::vector<std::string> EreignisseVerbinden(QObject* kontext, const Spiegel& spiegel, std::string_view fenster,
                                             const Ansichtsquelle& ansicht, const Ereignissender& senden) {
    std::vector<std::string> fehler;
    const std::string f(fenster);
    for (const Ereignisbeschreibung& e : Ereignisse(fenster)) {
        // Rows without a control belong to the window itself and connect nothing here.
        if (e.steuer.empty()) continue;
        QWidget* w = spiegel.Finde(e.steuer);
        // For mouse and cell rows this only checks that a widget exists; no signal is connected to
        // them.
        if (e.art == EreignisArt::Maus || e.art == EreignisArt::Mausbewegung || e.art == EreignisArt::Zelle) {
            if (!w) fehler.push_back(f + ": kein Widget für " + e.steuer);
            continue;
        }
        const std::string n = e.steuer;
        // Whether the user moved the widget's value away from the view state's.
        auto geaendert = [ansicht, n](const QWidget* x) {
            const Steuerelement* s = ansicht ? ansicht(n) : nullptr;
            return s == nullptr || WertWeichtAb(x, *s);
        };
        bool verbunden = false;
        switch (e.art) {
            case EreignisArt::Klick:
                // A QCheckBox is also a QAbstractButton, but its clicks belong to Markierung rows.
                // A Klick row on a check box therefore stays unconnected and is reported.
                if (auto* k = qobject_cast<QAbstractButton*>(w); k && !qobject_cast<QCheckBox*>(w)) {
                    QObject::connect(k, &QAbstractButton::clicked, kontext,
                                     [senden, n] { senden(n, EreignisArt::Klick, Eingabe{}); });
                    verbunden = true;
                }
                break;
            case EreignisArt::Markierung:
                if (auto* k = qobject_cast<QCheckBox*>(w)) {
                    // Unlike toggled, clicked fires only on user action, so when the mirror sets
                    // the tick it sends nothing.
                    QObject::connect(k, &QCheckBox::clicked, kontext, [senden, n, k, geaendert](bool an) {
                        if (geaendert(k)) senden(n, EreignisArt::Markierung, Eingabe::Haken(an));
                    });
                    verbunden = true;
                }
                break;
            case EreignisArt::Aenderung:
                if (auto* c = qobject_cast<QComboBox*>(w)) {
                    // A box without a text field announces only picks from its list.
                    const bool editierbar = c->isEditable();
                    QObject::connect(c, &QComboBox::activated, kontext, [senden, n, c, geaendert, editierbar](int i) {
                        if (!editierbar || geaendert(c)) senden(n, EreignisArt::Aenderung, Eingabe::Index(i));
                    });
                    // Only an editable box has a line edit. textEdited fires on user typing only,
                    // so each keystroke that changes the value sends the text as a whole.
                    if (c->lineEdit())
                        QObject::connect(c->lineEdit(), &QLineEdit::textEdited, kontext,
                                         [senden, n, c, geaendert](const QString& t) {
                                             if (geaendert(c))
                                                 senden(n, EreignisArt::Aenderung, Eingabe::Text(t.toStdString()));
                                         });
                    verbunden = true;
                } else if (auto* liste = qobject_cast<QListWidget*>(w)) {
                    // The mirror sets the row with signals blocked: only the user's choice arrives.
                    QObject::connect(liste, &QListWidget::currentRowChanged, kontext,
                                     [senden, n](int i) { senden(n, EreignisArt::Aenderung, Eingabe::Index(i)); });
                    verbunden = true;
                } else if (auto* l = qobject_cast<QLineEdit*>(w); l && !l->isReadOnly()) {
                    QObject::connect(l, &QLineEdit::textEdited, kontext, [senden, n, l, geaendert](const QString& t) {
                        if (geaendert(l)) senden(n, EreignisArt::Aenderung, Eingabe::Text(t.toStdString()));
                    });
                    verbunden = true;
                }
                break;
            // Mouse and cell rows never get here because of the earlier continue. An Aktivierung
            // or Anzeige row that names a control therefore ends up as an error line.
            case EreignisArt::Aktivierung:
            case EreignisArt::Anzeige:
            case EreignisArt::Maus:
            case EreignisArt::Mausbewegung:
            case EreignisArt::Zelle:
                break;
        }
        // This also catches a control with no widget at all, since each qobject_cast of nullptr
        // fails.
        if (!verbunden) fehler.push_back(f + ": kein passendes Widget für das Ereignis von " + e.steuer);
    }
    return fehler;
}

std::vector<std::string> WidgetsPruefen(const Spiegel& spiegel, const Anwendung& a, std::string_view fenster) {
    std::vector<std::string> fehler;
    const std::string f(fenster);
    // The view state is checked first and the description second, so a name missing from both
    // yields two lines.
    a.FuerAlle(fenster, [&](std::string_view n, const Steuerelement&) {
        if (!spiegel.Finde(n)) fehler.push_back(f + ": kein Widget für " + std::string(n));
    });
    // A window without a description has only its view state checked.
    if (const FensterBeschreibung* b = Beschreibung(fenster)) {
        for (const auto& s : b->steuer)
            if (!spiegel.Finde(s.name)) fehler.push_back(f + ": kein Widget für " + s.name);
    }
    return fehler;
}

void StimmigkeitVerlangen(const std::vector<std::string>& fehler) {
    if (fehler.empty()) return;
    std::string text = "Programmfehler: die Teile eines Fensters passen nicht zusammen:";
    for (const auto& z : fehler) text += "\n  " + z;
    // The text goes through "%s" so that a "%" in a control name is not read as a format
    // directive; qFatal ends the program.
    qFatal("%s", text.c_str());
}

void Fensterteile::Aufbauen(QObject* kontext, QWidget* flaeche, const FensterBeschreibung& b,
                            const std::function<void()>& skalieren, const Ansichtsquelle& ansicht,
                            const Ereignissender& senden, const Zeichenflaechenbau& zeichenflaeche) {
    // The order matters. Scaling runs after building and before EntwuerfeMerken, so the recorded
    // state is the scaled one. The mirror is made only after that, and the connections need it to
    // find the widgets.
    SteuerelementeBauen(flaeche, b, zeichenflaeche);
    skalieren();
    EntwuerfeMerken(flaeche);
    spiegel_ = std::make_unique<Spiegel>(flaeche);
    verbindungsfehler_ = EreignisseVerbinden(kontext, *spiegel_, b.name, ansicht, senden);
}

}  // namespace kl::ui
