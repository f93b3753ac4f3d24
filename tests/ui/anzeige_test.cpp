// What a student sees and does on the real widgets (offscreen platform):
// moving through the choice boxes chooses nothing, fields show the beginning
// of their text, bold texts are drawn bold, the start states and the order in
// which panels, results and messages appear, and the small-screen sizes.
#include <QAbstractItemView>
#include <QAbstractPrintDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "check/laufbahnen.h"
#include "core/darstellen.h"
#include "grades/notenberechnung.h"
#include "ui_umgebung.h"

namespace kl::test {
namespace {

const RasterTyp kWahlzeilen[] = {RasterTyp::FS1, RasterTyp::FS2, RasterTyp::NW1, RasterTyp::NW2,
                                 RasterTyp::GW,  RasterTyp::Et,  RasterTyp::KM,  RasterTyp::Wa1,
                                 RasterTyp::Wa2, RasterTyp::VK1, RasterTyp::PK,  RasterTyp::VK3};

class AnzeigeTest : public UiTest {
protected:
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
    template <class T = QWidget> T* C(const char* name) { return W<T>(Pruef(), name); }
    template <class T = QWidget> T* N(const char* name) { return W<T>(Noten(), name); }

    // Every row without a subject, as after the start or "Fächer löschen".
    void KeinFachGewaehlt(const char* wobei) {
        for (RasterTyp r : kWahlzeilen)
            EXPECT_EQ(P().z.Fach(r), FachTyp::leer) << wobei << ": Zeile " << static_cast<int>(r);
    }
    static void Taste(Qt::Key taste) {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QTest::keyClick(ziel, taste);
        QApplication::processEvents();
    }
    // Every text field and box text of a window, apart from the one the student
    // types into, that does not show the beginning of its text (the cursor of a
    // line edit decides which part of a text longer than the field it shows).
    static std::string FelderMitEnde(QWidget* fenster) {
        QStringList falsch;
        for (QLineEdit* e : fenster->findChildren<QLineEdit*>()) {
            // The field with the focus shows where the typing is.
            if (!e->isVisible() || e->text().isEmpty() || e->hasFocus()) continue;
            const QString name = qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget()->objectName()
                                                                             : e->objectName();
            if (e->cursorPosition() != 0 || e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() > 8)
                falsch << name + QStringLiteral(": ") + e->text() + QStringLiteral(" (%1, %2)").arg(e->cursorPosition()).arg(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
        }
        return falsch.join(QStringLiteral("; ")).toStdString();
    }
};

// --- Choice boxes choose only when the student chooses --------------------------------

TEST_F(AnzeigeTest, TabDurchAlleFelderWaehltNichts) {
    Starten();
    KeinFachGewaehlt("Start");
    // The empty rows show their list's first subject without holding it.
    EXPECT_EQ(H<QComboBox>("WahlFS1")->currentText(), QStringLiteral("Englisch (ab 5)"));
    EXPECT_EQ(H<QComboBox>("WahlFS1")->currentIndex(), -1);
    const auto vorher = P().z;
    H("WahlFS1")->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(H<QComboBox>("WahlFS1")->lineEdit()->hasFocus());
    for (int i = 0; i < 40; ++i) Taste(Qt::Key_Tab);
    KeinFachGewaehlt("nach 40 Tabs");
    EXPECT_EQ(P().z.VK10Art, vorher.VK10Art);
    EXPECT_EQ(P().z.PKArt, vorher.PKArt);
    for (int i = 0; i < 40; ++i) Taste(Qt::Key_Backtab);
    KeinFachGewaehlt("nach 40 Tabs zurück");
    // Return in a box that only shows a subject chooses nothing either.
    H("WahlNW1")->setFocus();
    Taste(Qt::Key_Return);
    KeinFachGewaehlt("nach Return");

    // The check then reports what it reports for an untouched start.
    PruefenOeffnen();
    const QString bericht = C<QPlainTextEdit>("Textfeld")->toPlainText();
    Klicken(Pruef(), "OKButton");
    Starten();
    PruefenOeffnen();
    EXPECT_EQ(C<QPlainTextEdit>("Textfeld")->toPlainText(), bericht);
}

TEST_F(AnzeigeTest, ListeOeffnenUndSchliessenWaehltNichts) {
    Starten();
    auto* fs1 = H<QComboBox>("WahlFS1");
    fs1->setFocus();
    fs1->showPopup();
    QApplication::processEvents();
    ASSERT_TRUE(fs1->view()->isVisible());
    QTest::keyClick(fs1->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(fs1->view()->isVisible());
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::leer);
    // Opened and closed by the program, then the focus leaves.
    fs1->showPopup();
    QApplication::processEvents();
    fs1->hidePopup();
    QApplication::processEvents();
    Taste(Qt::Key_Tab);
    KeinFachGewaehlt("Liste auf und zu");

    // Picking the shown first subject from the list does choose it.
    fs1->showPopup();
    QApplication::processEvents();
    QAbstractItemView* liste = fs1->view();
    const QRect eintrag = liste->visualRect(liste->model()->index(0, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, eintrag.center());
    QApplication::processEvents();
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::E5);
    EXPECT_EQ(H<QLineEdit>("FS11")->text(), QStringLiteral("Englisch"));
    // The arrow keys change the choice as well.
    fs1->setFocus();
    Taste(Qt::Key_Down);
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::F7);
}

TEST_F(AnzeigeTest, AuswahlOhneAenderungErreichtDieLogikNicht) {
    Starten();
    Waehlen("WahlWa1", QStringLiteral("Physik"));
    ASSERT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::Ph);
    // A handler run would mark the grade estimate stale; the same entry again is no change.
    P().z.NotenBerechnet = 1;
    auto* wa1 = H<QComboBox>("WahlWa1");
    emit wa1->activated(wa1->currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(P().z.NotenBerechnet, 1);
    // A different entry is.
    Waehlen("WahlWa1", QStringLiteral("Chemie"));
    EXPECT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::Ch);
}

TEST_F(AnzeigeTest, AlternativerProjektkursWirdNichtDurchTabGewaehlt) {
    Starten();
    GueltigLaden();
    ASSERT_EQ(P().z.AlternativPK, FachTyp::leer);
    PruefenOeffnen();
    ASSERT_TRUE(C("Wahlzetteldrucken")->isEnabled());
    Klicken(Pruef(), "Wahlzetteldrucken");
    auto* combo = C<QComboBox>("AlternativPKCombo");
    ASSERT_TRUE(combo->isVisible());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Schüler experi."));
    Pruef()->activateWindow();
    combo->setFocus();
    QApplication::processEvents();
    for (int i = 0; i < 12; ++i) Taste(Qt::Key_Tab);
    EXPECT_EQ(P().z.AlternativPK, FachTyp::leer);
    EXPECT_TRUE(C<QLineEdit>("PKEdit")->text().isEmpty());
}

// --- Fields show the beginning of their text ------------------------------------------

TEST_F(AnzeigeTest, FelderZeigenDenAnfangIhresTextes) {
    Starten();
    EXPECT_EQ(FelderMitEnde(Haupt()), "");
    Waehlen("VK12JNBox", QStringLiteral("ja"));
    Waehlen("WahlVK30", QStringLiteral("VK Deutsch"));
    EXPECT_EQ(H<QLineEdit>("VK33")->text(), QStringLiteral("VK Deutsch"));
    Klicken("ErsatzfachBut");
    Waehlen("WahlErsatzfach", QStringLiteral("Geschichte"));
    Waehlen("ErsatzFachStartBox", QStringLiteral("EF.2"));
    Waehlen("ErsatzFachEndeBox", QStringLiteral("Q1.1"));
    Klicken("ErsatzfachWaehlen");
    ASSERT_FALSE(H("Sp1a")->isHidden());
    EXPECT_EQ(H<QLineEdit>("Sp1a")->text(), QStringLiteral("Geschichte"));
    Waehlen("PKEntBox", QStringLiteral("Pro.ku. + Wa.fa."));
    EXPECT_EQ(FelderMitEnde(Haupt()), "");

    GueltigLaden();
    EXPECT_EQ(FelderMitEnde(Haupt()), "");
    PruefenOeffnen();
    Klicken(Pruef(), "Wahlzetteldrucken");
    Waehlen(Pruef(), "AlternativPKCombo", QStringLiteral("Künstl. Gestalten"));
    ASSERT_EQ(C<QLineEdit>("PKEdit")->text(), QStringLiteral("Künstl. Gestalten"));
    EXPECT_EQ(FelderMitEnde(Pruef()), "");
}

TEST_F(AnzeigeTest, FelderZeigenDenAnfangAuchAufKleinemBildschirm) {
    Starten(1024, 768);
    EXPECT_EQ(H<QComboBox>("VK12JNBox")->currentText(), QStringLiteral("nein"));
    EXPECT_EQ(FelderMitEnde(Haupt()), "");
}

}  // namespace
}  // namespace kl::test
