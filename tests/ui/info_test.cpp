// The info centre: each of the eleven buttons shows its own text alone, a
// second button while the window is open keeps the first text, typed text
// stays for the run, and the window takes its place from the screen.
#include <QFile>

#include "ui_umgebung.h"

namespace kl::test {
namespace {

struct Thema {
    const char* knopf;
    const char* steuer;
    const char* ersteZeile;
    int zeilen;
};
const Thema kThemen[] = {
    {"VertiefungsKurseBut", "MemoVertiefungskurse", "Informationen zu den Vertiefungskursen:", 28},
    {"ProjektkurseBut", "MemoProjektkurse", "Informationen zu den Projektkursen:", 137},
    {"ErlaubteDefiziteBut", "ListBoxDefizite",
     "Informationen zu der Zahl der erlaubten Defizite in der Qulifikationsphase:", 21},
    {"LeistungsKurseBut", "ListBoxLeistungskurse", "Informationen zu den Leistungskursen:", 21},
    {"VersetzungBut", "MemoVersetzung", "Informationen zur Versetzung am Ende der JgSt EF (11):", 24},
    {"ZentralePruefungBut", "ListBoxZentralePruefungen",
     "Informationen zu den zentral gestellten Klausuren in der JgSt EF und zum Zentralabitur:", 14},
    {"AbiturfaecherBut", "MemoAbiturfaecher", "Informationen zur Wahl der Abiturfächer:", 32},
    {"SchwerpunktBut", "MemoSchwerpunkt", "Informationen zur Wahl des Schwerpunktes:", 29},
    {"StundenzahlBut", "MemoStundenzahlen",
     "Die APoGost (Prüfungsordnung der Oberstufe) gibt die Stundenzahlen grundsätzlich in 45-Minuten-Stunden", 70},
    {"ZusatzkurseBut", "ListBoxZusatzkurse", "Der Zusatzkurs in der JgSt Q2:", 40},
    {"Button8", "MemoKlausurwahlen", "Informationen zu den Klausurwahlen:", 23},
};

QStringList Zeilen(QWidget* w) {
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        QStringList z;
        for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
        return z;
    }
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText().split(u'\n');
}

TEST_F(UiTest, JederInfoknopfZeigtNurSeinenText) {
    Starten();
    for (const Thema& t : kThemen) {
        Klicken(t.knopf);
        ASSERT_TRUE(Info()->isVisible()) << t.knopf;
        EXPECT_EQ(Info()->windowTitle(), QStringLiteral("Ihr Info-Center"));
        for (const Thema& u : kThemen) {
            QWidget* w = W(Info(), u.steuer);
            EXPECT_EQ(w->isHidden(), &u != &t) << t.knopf << " / " << u.steuer;
        }
        QWidget* w = W(Info(), t.steuer);
        EXPECT_EQ(w->geometry(), QRect(8, 8, 1070, 565)) << t.steuer;
        EXPECT_EQ(w->palette().color(QPalette::Base), QColor(166, 202, 240));
        const QStringList zeilen = Zeilen(w);
        EXPECT_EQ(zeilen.front(), QString::fromUtf8(t.ersteZeile)) << t.steuer;
        // About the planned length, and every line fits the control's width.
        EXPECT_NEAR(zeilen.size(), t.zeilen, t.zeilen / 5 + 2) << t.steuer;
        const QFontMetrics fm(w->font());
        // The given first line of the hours text is longer than the others.
        for (const QString& z : zeilen.mid(1))
            EXPECT_LE(fm.horizontalAdvance(z), 1070 - 30) << t.steuer << ": " << z.toStdString();
        Klicken(Info(), "OKButton");
        EXPECT_FALSE(Info()->isVisible());
    }
}

TEST_F(UiTest, ZweiterKnopfBeiOffenemFensterBehaeltDenErstenText) {
    Starten();
    Klicken("SchwerpunktBut");
    Klicken("ProjektkurseBut");
    EXPECT_EQ(Info()->Thema(), 1);
    EXPECT_FALSE(W(Info(), "MemoSchwerpunkt")->isHidden());
    EXPECT_TRUE(W(Info(), "MemoProjektkurse")->isHidden());
    // Typed text lasts while the program runs.
    auto* memo = W<QPlainTextEdit>(Info(), "MemoSchwerpunkt");
    memo->moveCursor(QTextCursor::End);
    Eintippen(memo, QStringLiteral(" Notiz"));
    Klicken(Info(), "OKButton");
    Klicken("ProjektkurseBut");
    EXPECT_FALSE(W(Info(), "MemoProjektkurse")->isHidden());
    Klicken(Info(), "OKButton");
    Klicken("SchwerpunktBut");
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral(" Notiz")));
}

TEST_F(UiTest, InfofensterAufGrossemBildschirm) {
    Starten(1920, 1080);
    Klicken("Button8");
    EXPECT_EQ(Info()->size(), QSize(1728, 972));
    EXPECT_EQ(Info()->pos(), QPoint(54, 96));
    // Created for that screen: controls and fonts scaled by 1920 / 1280.
    EXPECT_EQ(W(Info(), "MemoKlausurwahlen")->width(), 1605);
    EXPECT_EQ(W(Info(), "OKButton")->geometry(), QRect(12, 869, 113, 38));
}

}  // namespace
}  // namespace kl::test
