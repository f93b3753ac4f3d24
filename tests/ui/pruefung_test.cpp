// "Laufbahn Prüfen" and what follows it: the check window's report, the
// name-entry panel with its notices and tests, the printer dialog, and the
// grade window with mark entry by point buttons and mouse clicks.
#include <QAbstractPrintDialog>
#include <QLabel>
#include <QTableWidget>

#include "core/darstellen.h"
#include "gemeinsam/laufbahnen.h"
#include "grades/notenberechnung.h"
#include "ui_umgebung.h"

namespace kl::test {
namespace {

class PruefTest : public UiTest {
protected:
    // A valid course path on screen, as if loaded from a file.
    void GueltigLaden() {
        Planer gueltig = GueltigeLaufbahn();
        P().z = gueltig.z;
        LaufbahnDarstellen(P());
        Haupt()->Spiegeln();
    }
    void PruefenOeffnen() {
        Klicken("AbiFaecherPruefen");
        ASSERT_TRUE(Pruef()->isVisible());
        QApplication::processEvents();
    }
    template <class T = QWidget>
    T* C(const char* name) {
        return W<T>(Pruef(), name);
    }
    QString Bericht() { return C<QPlainTextEdit>("Textfeld")->toPlainText(); }
};

TEST_F(PruefTest, UngueltigeLaufbahnGelbMitGesperrtenKnoepfen) {
    Starten();
    PruefenOeffnen();
    EXPECT_EQ(Pruef()->windowTitle(), QStringLiteral("Laufbahnprüfung Gymnasium Torvenau"));
    EXPECT_TRUE(Bericht().contains(QStringLiteral("Es wurde keine erste Fremdsprache gewählt.")));
    EXPECT_EQ(C("Textfeld")->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_FALSE(C("Textfeld")->isEnabled());
    EXPECT_FALSE(C("Wahlzetteldrucken")->isEnabled());
    EXPECT_FALSE(C("NotenBerechnungBut")->isEnabled());
    // The check window's place comes from the screen (left from the height, top from the width).
    EXPECT_EQ(Pruef()->size(), QSize(1024, 720));
    EXPECT_EQ(Pruef()->pos(), QPoint(40, 38));
    // Empty Abitur fields are hidden, and stay so when the window closes.
    EXPECT_TRUE(H("AbiFS1")->isHidden());
    EXPECT_EQ(H<QPushButton>("AufraeumenBut")->text(), QStringLiteral("alle Abiturfächer anzeigen"));
    Klicken(Pruef(), "OKButton");
    EXPECT_FALSE(Pruef()->isVisible());
    EXPECT_TRUE(H("AbiFS1")->isHidden());
}

TEST_F(PruefTest, GueltigeLaufbahnNamenseingabeUndDrucken) {
    Starten();
    GueltigLaden();
    PruefenOeffnen();
    EXPECT_TRUE(Bericht().contains(
        QStringLiteral("Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden")))
        << Bericht().toStdString();
    EXPECT_TRUE(Bericht().contains(QStringLiteral("Abiturjahrgang2028 (G8).")));
    EXPECT_EQ(C("Textfeld")->palette().color(QPalette::Base), QColor(180, 250, 170));
    ASSERT_TRUE(C("Wahlzetteldrucken")->isEnabled());
    EXPECT_TRUE(C("NotenBerechnungBut")->isEnabled());

    Klicken(Pruef(), "Wahlzetteldrucken");
    EXPECT_FALSE(C("NameneingabePanel")->isHidden());
    EXPECT_TRUE(C("HilfeLab")->isHidden());
    // The four notices share one place; without a second language from the
    // lower school and without Italian, the first one shows and blocks printing.
    const QPoint platz = C("keinezweiteFSMemo")->pos();
    for (const char* n : {"keinI9Memo", "I0falschgewähltMemo", "I9falschgewähltMemo"}) {
        EXPECT_EQ(C(n)->pos(), platz) << n;
        EXPECT_TRUE(C(n)->isHidden()) << n;
    }
    EXPECT_FALSE(C("keinezweiteFSMemo")->isHidden());
    EXPECT_EQ(C<QPlainTextEdit>("keinezweiteFSMemo")->palette().color(QPalette::Text), QColor(221, 0, 0));
    EXPECT_FALSE(C("OKBut")->isEnabled());
    auto* box = C<QCheckBox>("ZweiteFSSek1Box");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    EXPECT_TRUE(C("keinezweiteFSMemo")->isHidden());
    ASSERT_TRUE(C("OKBut")->isEnabled());
    EXPECT_EQ(Byte(P().z.ZweiteFSSek1), 1);

    // Project course chosen: the alternative controls show the first entry, nothing chosen yet.
    EXPECT_EQ(C<QComboBox>("AlternativPKCombo")->currentText(), QStringLiteral("Schüler experi."));
    Eintippen(C<QLineEdit>("VornameEdit"), QStringLiteral("Anne-Marie"));
    Eintippen(C<QLineEdit>("NachnameEdit"), QStringLiteral("Müller"));
    Klicken(Pruef(), "OKBut");
    EXPECT_FALSE(C("HilfeLab")->isHidden());
    EXPECT_EQ(C<QLabel>("HilfeLab")->text(), QStringLiteral("Es wurde kein alternativer Projektkurs gewählt."));
    Waehlen(Pruef(), "AlternativPKCombo", QStringLiteral("Lerntraining"));
    EXPECT_EQ(P().z.AlternativPK, FachTyp::PKLT);
    EXPECT_EQ(C<QLineEdit>("PKEdit")->text(), QStringLiteral("Lerntraining"));

    // All tests pass: names stored, panel hidden, the printer dialog opens (cancelled here).
    bool druckdialog = false;
    DialogBeantworten<QDialog>([&](QDialog* d) {
        druckdialog = qobject_cast<QAbstractPrintDialog*>(d) != nullptr;
        d->reject();
    });
    Klicken(Pruef(), "OKBut");
    EXPECT_TRUE(druckdialog);
    EXPECT_EQ(P().z.Vorname, "Anne-Marie");
    EXPECT_EQ(P().z.Nachname, "Müller");
    EXPECT_TRUE(C("NameneingabePanel")->isHidden());

    // A lower-case name fails; "Zurück" stores it without a test and closes.
    Klicken(Pruef(), "Wahlzetteldrucken");
    auto* vorname = C<QLineEdit>("VornameEdit");
    vorname->selectAll();
    Eintippen(vorname, QStringLiteral("anne"));
    Klicken(Pruef(), "OKBut");
    EXPECT_EQ(C<QLabel>("HilfeLab")->text(), QStringLiteral("Vor- und Nachnamen müssen mit Großbuchstaben beginnen !"));
    Klicken(Pruef(), "ZurueckBut");
    EXPECT_FALSE(Pruef()->isVisible());
    EXPECT_EQ(P().z.Vorname, "anne");
}

TEST_F(PruefTest, NoteneingabeMitPunktknoepfenUndMaus) {
    Starten();
    GueltigLaden();
    PruefenOeffnen();
    ASSERT_TRUE(C("NotenBerechnungBut")->isEnabled());
    Klicken(Pruef(), "NotenBerechnungBut");
    ASSERT_TRUE(Noten()->isVisible());
    QApplication::processEvents();
    auto N = [&](const char* name) { return W(Noten(), name); };
    const NotenAnsicht& v = Noten()->Berechnung().ansicht;
    const int kurse = P().z.NotenKursZahl;
    ASSERT_GT(kurse, 8);
    EXPECT_FALSE(N("EingabeStartBut")->isHidden());
    EXPECT_FALSE(N("P12But")->isEnabled());
    EXPECT_EQ(v.InfoSeite, 4);

    Klicken(Noten(), "EingabeStartBut");
    EXPECT_TRUE(N("EingabeStartBut")->isHidden());
    ASSERT_TRUE(N("P12But")->isEnabled());
    Klicken(Noten(), "P12But");
    EXPECT_EQ(P().z.Noten[0][0], 12);
    EXPECT_EQ(v.MarkeKurs, 1);
    EXPECT_EQ(v.MarkeSlot, 2);

    // A click on the grid line does nothing; inside a cell the marker follows.
    QWidget* flaeche = N("Zeichenflaeche");
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(320, 75));
    EXPECT_EQ(v.MarkeSlot, 2);
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(441, 101));
    EXPECT_EQ(v.MarkeKurs, 2);
    EXPECT_EQ(v.MarkeSlot, 3);
    QTest::mouseClick(flaeche, Qt::LeftButton, {}, QPoint(321, 71));
    EXPECT_EQ(v.MarkeKurs, 1);
    EXPECT_EQ(v.MarkeSlot, 1);

    // Every missing mark entered: "Abiturnote berechnen" becomes available. The
    // last click put the marker back on Q1.1 of entry 1, so the first 10 replaces the 12.
    for (int i = 0; i < 200 && v.FehlendeNoten > 0; ++i) Klicken(Noten(), "P10But");
    EXPECT_EQ(P().z.Noten[0][0], 10);
    EXPECT_EQ(v.FehlendeNoten, 0);
    ASSERT_TRUE(N("AbiturNoteBerechnenBut")->isEnabled());
    Klicken(Noten(), "AbiturNoteBerechnenBut");
    EXPECT_EQ(P().z.NotenBerechnet, 1);
    EXPECT_FALSE(N("FreudeImage")->isHidden());
    EXPECT_TRUE(N("TrauerImage")->isHidden());
    EXPECT_FALSE(N("P10But")->isEnabled());
    EXPECT_TRUE(N("GewerteteKurseBut")->isEnabled());
    Klicken(Noten(), "DefiziteBut");
    EXPECT_EQ(v.InfoSeite, 2);
    // The table is painted through the grade logic onto the window.
    const QImage bild = flaeche->grab().toImage();
    EXPECT_NE(bild.pixelColor(10, 5), bild.pixelColor(300, 100));

    // "Alle Noten löschen": No keeps the marks, Yes clears them.
    QString frage;
    BoxAntworten(QMessageBox::No, &frage);
    Klicken(Noten(), "NotenLoeschenBut");
    EXPECT_EQ(frage, QStringLiteral("Wollen Sie wirklich alle Noten löschen ?"));
    EXPECT_EQ(P().z.Noten[0][0], 10);
    BoxAntworten(QMessageBox::Yes);
    Klicken(Noten(), "NotenLoeschenBut");
    EXPECT_EQ(P().z.Noten[0][0], -1);
    EXPECT_EQ(P().z.NotenBerechnet, 0);
    Klicken(Noten(), "SchliessBut");
    EXPECT_FALSE(Noten()->isVisible());
}

}  // namespace
}  // namespace kl::test

namespace kl::test {
namespace {

class ZugangTest : public PruefTest {};

// Names from the window descriptions; the grade table can be read cell by
// cell, moving in it moves the marker, and the result is its description.
TEST_F(ZugangTest, BerichtUndErgebnisWerdenGemeldetNotentabelleInWorten) {
    Starten();
    EXPECT_EQ(H("WahlNW1")->accessibleDescription(), QStringLiteral("1. Naturwissenschaft, Fach"));
    EXPECT_EQ(H("NW11")->accessibleName(), QStringLiteral("1. Naturwissenschaft, JgSt EF (11)"));
    GueltigLaden();
    PruefenOeffnen();
    EXPECT_EQ(C("Textfeld")->accessibleName(), QStringLiteral("Prüfbericht"));

    Klicken(Pruef(), "NotenBerechnungBut");
    ASSERT_TRUE(Noten()->isVisible());
    auto* tabelle = W<QTableWidget>(Noten(), "NotentabelleText");
    const NotenAnsicht& v = Noten()->Berechnung().ansicht;
    ASSERT_GT(tabelle->rowCount(), 5);
    EXPECT_EQ(tabelle->horizontalHeaderItem(1)->text(), QStringLiteral("Q1.1"));
    Klicken(Noten(), "EingabeStartBut");
    // The third entry's Q1.2 chosen in the table puts the marker there.
    tabelle->setFocus();
    tabelle->setCurrentCell(2, 2);
    EXPECT_EQ(v.MarkeKurs, 3);
    EXPECT_EQ(v.MarkeSlot, 2);
    Klicken(Noten(), "P12But");
    EXPECT_TRUE(tabelle->item(2, 2)->data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(", 12")))
        << tabelle->item(2, 2)->data(Qt::AccessibleTextRole).toString().toStdString();
    for (int i = 0; i < 200 && v.FehlendeNoten > 0; ++i) Klicken(Noten(), "P10But");
    Klicken(Noten(), "AbiturNoteBerechnenBut");
    EXPECT_TRUE(tabelle->accessibleDescription().startsWith(QStringLiteral("Abitur")))
        << tabelle->accessibleDescription().toStdString();
}

}  // namespace
}  // namespace kl::test
