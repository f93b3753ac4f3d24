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
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/darstellen.h"
#include "gemeinsam/laufbahnen.h"
#include "grades/notenberechnung.h"
#include "grades/noteneingabe.h"
#include "ui/qtflaeche.h"
#include "ui/schrift.h"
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
    template <class T = QWidget>
    T* C(const char* name) {
        return W<T>(Pruef(), name);
    }
    template <class T = QWidget>
    T* N(const char* name) {
        return W<T>(Noten(), name);
    }

    // A valid path with the grade window opened once (the grade table exists)
    // and closed again, every taken cell with a mark of 10.
    void AlleNotenEingetragen() {
        GueltigLaden();
        PruefenOeffnen();
        ASSERT_TRUE(C("NotenBerechnungBut")->isEnabled());
        Klicken(Pruef(), "NotenBerechnungBut");
        ASSERT_TRUE(Noten()->isVisible());
        QApplication::processEvents();
        Klicken(Noten(), "SchliessBut");
        const LaufbahnZustand& z = P().z;
        ASSERT_GT(z.NotenKursZahl, 8);
        for (int kurs = 1; kurs <= z.NotenKursZahl; ++kurs)
            for (int slot = 1; slot <= 5; ++slot)
                if (ZelleGenommen(z, kurs, slot))
                    P().z.Noten[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(kurs - 1)] = 10;
    }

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
            const QString name =
                qobject_cast<QComboBox*>(e->parentWidget()) ? e->parentWidget()->objectName() : e->objectName();
            if (e->cursorPosition() != 0 || e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() > 8)
                falsch << name + QStringLiteral(": ") + e->text() +
                              QStringLiteral(" (%1, %2)")
                                  .arg(e->cursorPosition())
                                  .arg(e->inputMethodQuery(Qt::ImCursorRectangle).toRect().left());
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

// --- The report can be read to its end ---------------------------------------------------

// The enabled scroll bar of the check window that moves the report sideways or down.
QScrollBar* Berichtsleiste(QWidget* fenster, Qt::Orientation richtung) {
    for (auto* l : fenster->findChildren<QScrollBar*>())
        if (l->orientation() == richtung && l->isVisible() && l->isEnabled() && l->parentWidget() == fenster) return l;
    return nullptr;
}

class Berichtsbreite : public AnzeigeTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(Berichtsbreite, LangeBerichtszeilenWerdenAnDerFeldbreiteUmbrochen) {
    Starten(GetParam().width(), GetParam().height());
    GueltigLaden();
    // Without the in-depth course in Q2.2 the project course breaks rule 52b,
    // whose text is one of the longest lines of any report.
    Waehlen("VK12JNBox", QStringLiteral("nein"));
    PruefenOeffnen();
    auto* feld = C<QPlainTextEdit>("Textfeld");
    // Still not enabled and never focused.
    EXPECT_FALSE(feld->isEnabled());
    EXPECT_EQ(feld->focusPolicy(), Qt::NoFocus);
    // The report keeps its lines and their order; only the display wraps them.
    const Steuerelement* bericht = programm_->anwendung().Steuer(FensterPruef, "Textfeld");
    ASSERT_NE(bericht, nullptr);
    QStringList zeilen;
    for (const auto& z : bericht->eintraege) zeilen << QString::fromStdString(z);
    EXPECT_EQ(feld->toPlainText(), zeilen.join(u'\n'));
    const QString regel = QStringLiteral("es sei denn es wird");
    ASSERT_TRUE(feld->toPlainText().contains(regel));
    EXPECT_EQ(feld->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(feld->horizontalScrollBar()->maximum(), 0) << "nichts ist seitlich verborgen";
    // Every visual line fits the field, and the rule's line is wrapped.
    const int breite = feld->viewport()->width();
    bool umbrochen = false;
    for (QTextBlock block = feld->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* l = block.layout();
        ASSERT_NE(l, nullptr);
        for (int i = 0; i < l->lineCount(); ++i)
            EXPECT_LE(l->lineAt(i).naturalTextWidth(), breite) << block.text().toStdString();
        if (block.text().contains(regel)) umbrochen = l->lineCount() > 1;
    }
    EXPECT_TRUE(umbrochen);
    // The end of the report can still be scrolled into view.
    QScrollBar* hoch = Berichtsleiste(Pruef(), Qt::Vertical);
    if (hoch != nullptr) {
        hoch->setValue(hoch->maximum());
        EXPECT_EQ(feld->verticalScrollBar()->value(), feld->verticalScrollBar()->maximum());
    }
    // The name panel still lies over the bars when it is shown.
    const QWidget* panel = C("NameneingabePanel");
    for (auto* l : Pruef()->findChildren<QScrollBar*>()) {
        if (l->parentWidget() != Pruef()) continue;
        EXPECT_GT(Pruef()->children().indexOf(const_cast<QWidget*>(panel)), Pruef()->children().indexOf(l));
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Berichtsbreite, ::testing::Values(QSize(1280, 800), QSize(1024, 768)),
                         [](const auto& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

// --- Start states and the order of what appears ---------------------------------------

TEST_F(AnzeigeTest, NotenfensterOhneFehlendeNoteStartetOhneEingabeknopf) {
    Starten();
    AlleNotenEingetragen();
    Klicken(Pruef(), "NotenBerechnungBut");
    ASSERT_TRUE(Noten()->isVisible());
    Noten()->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), Noten());
    EXPECT_EQ(Noten()->Berechnung().ansicht.FehlendeNoten, 0);
    EXPECT_TRUE(N("EingabeStartBut")->isHidden());
    EXPECT_TRUE(N("AbiturNoteBerechnenBut")->isEnabled());
    EXPECT_TRUE(N("NotenAendernBut")->isEnabled());
    EXPECT_TRUE(N("NotenLoeschenBut")->isEnabled());
    EXPECT_FALSE(N("P10But")->isEnabled());

    // With a mark missing the window starts with the button.
    Klicken(Noten(), "SchliessBut");
    P().z.Noten[0][0] = -1;
    Klicken(Pruef(), "NotenBerechnungBut");
    Noten()->activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(N("EingabeStartBut")->isHidden());
    EXPECT_FALSE(N("AbiturNoteBerechnenBut")->isEnabled());
}

TEST_F(AnzeigeTest, ProjektkursHinweisKommtVorDemErgebnis) {
    Starten();
    AlleNotenEingetragen();
    ASSERT_EQ(Byte(P().z.PKArt), 0);
    // The project course is entry 10: different marks in Q1.1 and Q1.2.
    P().z.Noten[0][9] = 7;
    P().z.Noten[1][9] = 12;
    Klicken(Pruef(), "NotenBerechnungBut");
    ASSERT_TRUE(N("AbiturNoteBerechnenBut")->isEnabled());
    bool gesehen = false;
    DialogBeantworten<QMessageBox>([&](QMessageBox* m) {
        gesehen = true;
        EXPECT_EQ(m->text(),
                  QStringLiteral("Die Note aus Q1.1 des Projektkurses wurde an das zweite Halbjahr angepasst."));
        // Adjusted and on the table, but nothing evaluated or pictured yet.
        EXPECT_EQ(P().z.Noten[0][9], 12);
        EXPECT_EQ(Noten()->Berechnung().ansicht.Ausgewertet, 0);
        EXPECT_TRUE(N("FreudeImage")->isHidden());
        EXPECT_TRUE(N("TrauerImage")->isHidden());
        EXPECT_TRUE(N("AbiturNoteBerechnenBut")->isEnabled());
        m->button(QMessageBox::Ok)->click();
    });
    Klicken(Noten(), "AbiturNoteBerechnenBut");
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(Noten()->Berechnung().ansicht.Ausgewertet, 1);
    EXPECT_EQ(P().z.NotenBerechnet, 1);
    EXPECT_TRUE(N("FreudeImage")->isHidden() != N("TrauerImage")->isHidden());
}

TEST_F(AnzeigeTest, DruckenBlendetNamenstafelVorDemDruckdialogAus) {
    Starten();
    GueltigLaden();
    PruefenOeffnen();
    Klicken(Pruef(), "Wahlzetteldrucken");
    auto* box = C<QCheckBox>("ZweiteFSSek1Box");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    ASSERT_TRUE(C("OKBut")->isEnabled());
    Waehlen(Pruef(), "AlternativPKCombo", QStringLiteral("Lerntraining"));
    Eintippen(C<QLineEdit>("VornameEdit"), QStringLiteral("Anna"));
    Eintippen(C<QLineEdit>("NachnameEdit"), QStringLiteral("Berg "));
    Klicken(Pruef(), "OKBut");
    ASSERT_FALSE(C("HilfeLab")->isHidden());
    EXPECT_EQ(C<QLabel>("HilfeLab")->text(), QStringLiteral("Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !"));
    QTest::keyClick(C<QLineEdit>("NachnameEdit"), Qt::Key_Backspace);
    bool dialog = false;
    DialogBeantworten<QDialog>([&](QDialog* d) {
        dialog = qobject_cast<QAbstractPrintDialog*>(d) != nullptr;
        // What the student sees behind the dialog: the panel and the notice are gone.
        EXPECT_TRUE(C("NameneingabePanel")->isHidden());
        EXPECT_TRUE(C("HilfeLab")->isHidden());
        d->reject();
    });
    Klicken(Pruef(), "OKBut");
    EXPECT_TRUE(dialog);
    EXPECT_EQ(P().z.Nachname, "Berg");
}

// --- Small screens ---------------------------------------------------------------------

// Every named control of a window lies inside the window's client area.
std::string Abgeschnitten(QWidget* fenster) {
    QStringList raus;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        if (!fenster->rect().contains(r)) raus << w->objectName();
    }
    return raus.join(QStringLiteral(", ")).toStdString();
}

struct Fenstergroesse {
    int w, h;
    QSize noten, auswahl;
    QRect eingabeStart;
};
void PrintTo(const Fenstergroesse& g, std::ostream* os) { *os << "Bildschirm " << g.w << "x" << g.h; }
class KleinerBildschirm : public AnzeigeTest, public ::testing::WithParamInterface<Fenstergroesse> {};

TEST_P(KleinerBildschirm, NotenfensterUndSchuelerwahlPassenAufDenBildschirm) {
    const Fenstergroesse g = GetParam();
    Starten(g.w, g.h);
    EXPECT_EQ(Noten()->size(), g.noten);
    EXPECT_EQ(Auswahl()->size(), g.auswahl);
    EXPECT_LE(Noten()->width(), g.w);
    EXPECT_LE(Auswahl()->width(), g.w);
    EXPECT_EQ(Abgeschnitten(Noten()), "");
    EXPECT_EQ(Abgeschnitten(Auswahl()), "");
    EXPECT_EQ(N("EingabeStartBut")->geometry(), g.eingabeStart);

    // The table shrinks with the window; a click hits the same cell as on the reference screen.
    GueltigLaden();
    PruefenOeffnen();
    Klicken(Pruef(), "NotenBerechnungBut");
    ASSERT_TRUE(Noten()->isVisible());
    Klicken(Noten(), "EingabeStartBut");
    const double f = static_cast<double>(N("Zeichenflaeche")->width()) / 849;
    const NotenAnsicht& v = Noten()->Berechnung().ansicht;
    QTest::mouseClick(N("Zeichenflaeche"), Qt::LeftButton, {}, QPoint(qCeil(442 * f), qCeil(102 * f)));
    EXPECT_EQ(v.MarkeKurs, 2);
    EXPECT_EQ(v.MarkeSlot, 3);
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, KleinerBildschirm,
                         ::testing::Values(Fenstergroesse{1280, 800, {1110, 647}, {920, 535}, {976, 224, 128, 25}},
                                           Fenstergroesse{1920, 1080, {1110, 647}, {920, 535}, {976, 224, 128, 25}},
                                           Fenstergroesse{1024, 768, {888, 621}, {736, 513}, {781, 179, 102, 20}}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

// --- Bold is bold ----------------------------------------------------------------------

// Ink per pixel of text width of a text drawn by `zeichnen` onto white.
template <class F>
double Tinte(F&& zeichnen) {
    QImage bild(900, 80, QImage::Format_Grayscale8);
    bild.fill(Qt::white);
    double breite = 0;
    {
        QPainter maler(&bild);
        maler.setPen(Qt::black);
        breite = zeichnen(maler);
    }
    double tinte = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) tinte += 255 - qGray(bild.pixel(x, y));
    return tinte / std::max(1.0, breite);
}

double Tinte(const QFont& schrift, const QString& text) {
    return Tinte([&](QPainter& m) {
        m.setFont(schrift);
        m.drawText(4, 56, text);
        return static_cast<double>(m.fontMetrics().horizontalAdvance(text));
    });
}

// A text drawn in `schrift` is clearly heavier than in the regular window font.
void ZeichnetFett(const QFont& schrift, const QString& text, const char* wo) {
    const QFont normal = ui::Tahoma(schrift.pixelSize());
    EXPECT_TRUE(QFontInfo(schrift).bold()) << wo;
    EXPECT_GT(Tinte(schrift, text), 1.2 * Tinte(normal, text)) << wo << ": " << text.toStdString();
}

TEST_F(AnzeigeTest, FetteTexteSindFett) {
    Starten();
    for (const char* n : {"StundenzahlLab", "Q1Q2Lab", "KlausurwahlLab1", "KlausurwahlLab2", "InfosLab"}) {
        auto* l = H<QLabel>(n);
        ZeichnetFett(l->font(), l->text(), n);
    }
    ZeichnetFett(H("StuDiffQualiEdit")->font(), QStringLiteral("10"), "StuDiffQualiEdit");
    ZeichnetFett(H("KursAbwahlLabel")->font(), QStringLiteral("kein Kurs mehr"), "KursAbwahlLabel");
    for (const char* n : {"Label3", "Label6", "PKUebLab"}) {
        auto* l = C<QLabel>(n);
        ZeichnetFett(l->font(), l->text(), n);
    }
    // Regular texts stay in Tahoma's regular face.
    EXPECT_EQ(QFontInfo(H("VersionsLab")->font()).family(), QStringLiteral("Tahoma"));
    EXPECT_FALSE(QFontInfo(H("VersionsLab")->font()).bold());

    // The grade window's result lines: bold through the drawing surface it paints on.
    const QString zeile = QStringLiteral("Abitur bestanden mit der Abiturnote (Numerus Clausus) 2,1");
    auto flaecheTinte = [&](bool fett) {
        return Tinte([&](QPainter& m) {
            QtFlaeche f(m, 900, 80);
            SchriftArt s;
            s.name = "Tahoma";
            s.punkt = 12;
            s.fett = fett;
            f.SchriftSetzen(s);
            f.Text(4, 20, zeile.toStdString());
            return f.TextBreite(zeile.toStdString());
        });
    };
    EXPECT_GT(flaecheTinte(true), 1.2 * flaecheTinte(false));
}

}  // namespace
}  // namespace kl::test
