// The main window on the offscreen platform: every control at its design
// place, the scaling to other screens, and a planning played through the
// real choice boxes, check boxes and buttons.
#include <QFontInfo>
#include <QLabel>

#include "ui_umgebung.h"

namespace kl::test {
namespace {

struct Platz {
    const char* name;
    int x, y, b, h;  // b or h 0: not checked
};

// Design places at 1280 x 800 (a representative row of each kind of control).
const Platz kPlaetze[] = {
    {"Schwerpunkt", 8, 8, 433, 33},
    {"Button2", 464, 8, 0, 0},
    {"Button1", 624, 8, 0, 0},
    {"AbiFaecherPruefen", 808, 8, 0, 0},
    {"AufraeumenBut", 984, 8, 284, 33},
    {"VersionsLab", 8, 47, 0, 0},
    {"ScanBut", 1094, 47, 0, 0},
    {"Button3", 1160, 47, 0, 0},
    {"Button5", 1160, 82, 0, 0},
    {"WahlFS1", 181, 83, 197, 33},
    {"FS1BoxSchriftl", 384, 91, 71, 17},
    {"FS11", 466, 83, 145, 32},
    {"FS12", 624, 83, 145, 32},
    {"FS13", 780, 83, 145, 32},
    {"AbiFS1", 940, 83, 210, 32},
    {"ListBox1", 181, 239, 197, 97},
    {"ErsatzfachBut", 96, 320, 75, 25},
    {"Sp1a", 540, 311, 70, 32},
    {"SP2a", 698, 311, 70, 32},
    {"Sp3a", 854, 311, 70, 32},
    {"Wa21", 466, 500, 145, 32},
    {"ZK13", 780, 500, 145, 32},
    {"ZK23", 780, 539, 145, 32},
    {"PK1", 624, 577, 145, 32},
    {"VK3Titel", 25, 622, 0, 0},
    {"WahlVK30", 181, 620, 197, 33},
    {"VK33", 844, 620, 81, 33},
    {"Panel1", 1152, 121, 120, 140},
    {"StuDiffQualiEdit", 8, 48, 33, 26},
    {"InfoPanel", 1152, 267, 120, 355},
    {"Image1", 952, 501, 186, 121},
    {"Offenhaltung2", 624, 525, 0, 0},
    {"AbwEFLab", 466, 572, 0, 0},
    {"AbwEFBox", 466, 592, 135, 27},
    {"StufentextLabel", 384, 629, 0, 0},
    {"StundenzahlLabelQ2", 780, 577, 0, 0},
    {"KurszahlQ2Lab", 780, 594, 0, 0},
    {"StufenLabel", 943, 628, 0, 0},
    {"VK10EntBox", 195, 659, 401, 0},
    {"AbwKMLab", 602, 660, 0, 0},
    {"AbwEtBox", 1160, 659, 0, 0},
    {"PKEntBox", 245, 696, 0, 0},
    {"VK12JNBox", 928, 696, 57, 0},
    {"AbwWa1Lab", 992, 696, 0, 0},
    {"KennungsLab", 28, 732, 0, 0},
    {"DatumLab", 466, 733, 0, 0},
    {"VorherigerSchuelerBut", 763, 727, 0, 0},
    {"NaechsterSchuelerBut", 926, 727, 0, 0},
    {"ImStufenVerzeichnisSuchenBut", 1078, 727, 0, 0},
    {"ErsatzfachPanel", 145, 234, 256, 270},
    {"ScanPanel", 554, 121, 518, 423},
};

TEST_F(UiTest, JedesSteuerelementStehtAnSeinemEntwurfsplatz) {
    Starten(1280, 800, false);
    for (const Platz& s : kPlaetze) {
        QWidget* w = H(s.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->x(), s.x) << s.name;
        EXPECT_EQ(w->y(), s.y) << s.name;
        if (s.b) {
            EXPECT_EQ(w->width(), s.b) << s.name;
        }
        if (s.h) {
            EXPECT_EQ(w->height(), s.h) << s.name;
        }
    }
    EXPECT_EQ(Haupt()->Flaeche()->size(), QSize(1276, 756));
    // Eleven info buttons of 110 x 25 from top to bottom in the panel's order.
    const char* info[] = {"LeistungsKurseBut",   "VertiefungsKurseBut", "ProjektkurseBut",  "VersetzungBut",
                          "ErlaubteDefiziteBut", "ZentralePruefungBut", "AbiturfaecherBut", "SchwerpunktBut",
                          "StundenzahlBut",      "ZusatzkurseBut",      "Button8"};
    int y = -1;
    for (const char* n : info) {
        QWidget* k = H(n);
        EXPECT_EQ(k->size(), QSize(110, 25)) << n;
        EXPECT_GT(k->y(), y) << n;
        y = k->y();
    }
    EXPECT_EQ(H<QPushButton>("VersetzungBut")->text(), QStringLiteral("Versetzung "));
}

TEST_F(UiTest, StartzustandTexteHinweiseSchriftUndSichtbarkeit) {
    Starten();
    EXPECT_TRUE(Haupt()->isMaximized());
    EXPECT_EQ(H<QLabel>("VersionsLab")->text(), QStringLiteral("Abiturjahrgang 2028 G9 - Version 25.2"));
    EXPECT_EQ(H<QComboBox>("Schwerpunkt")->currentText(), QStringLiteral("Naturwissenschaftlicher Schwerpunkt"));
    EXPECT_EQ(H("AbiFaecherPruefen")->toolTip(),
              QStringLiteral("Prüft die Laufbahn und ermöglicht den Ausdruck des Wahlzettels"));
    EXPECT_EQ(H("Button1")->toolTip(), QStringLiteral("Löscht alle bisher eingegebenen Abiturfächer"));
    EXPECT_EQ(H("Button2")->toolTip(), QStringLiteral("Löscht alle bisher eingegebenen Fächer"));
    EXPECT_EQ(H("Button3")->toolTip(), QStringLiteral("Öffnet eine abgespeicherte Fächerkombination"));
    EXPECT_EQ(H("Button5")->toolTip(), QStringLiteral("Speichert die aktuelle Fächerkombination ab"));
    // Tahoma from the wine fonts, 21 px characters unless stated otherwise.
    EXPECT_EQ(QFontInfo(H("WahlFS1")->font()).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(H("WahlFS1")->font().pixelSize(), 21);
    EXPECT_EQ(H("FS11")->font().pixelSize(), 20);
    EXPECT_EQ(H("ListBox1")->font().pixelSize(), 11);
    // The hours list shows the seven lines of the recomputation.
    auto* stunden = qobject_cast<QListWidget*>(H("ListBox1"));
    ASSERT_NE(stunden, nullptr);
    ASSERT_EQ(stunden->count(), 7);
    EXPECT_EQ(stunden->item(0)->text(), QStringLiteral("Stundenzahlen:"));
    EXPECT_EQ(stunden->item(2)->text(), QStringLiteral("EF: 35, Q1: 33, Q2: 34"));
    // Colours of the cells and Abitur fields by row.
    EXPECT_EQ(H("FS11")->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(H("NW11")->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(H("Deu1")->palette().color(QPalette::Base), QColor(250, 160, 0));
    EXPECT_EQ(H("Edit15")->palette().color(QPalette::Base), QColor(0, 136, 0));
    EXPECT_EQ(H("Et1")->palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(H("ZK13")->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(H("AbiKM")->palette().color(QPalette::Base), QColor(255, 0, 255));
    EXPECT_EQ(H("AbwKMLab")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // Hidden at start; teacher controls hidden outside teacher mode.
    for (const char* n : {"Sp1a",
                          "SP2a",
                          "Sp3a",
                          "VK3Titel",
                          "WahlVK30",
                          "VK33",
                          "AbwEFLab",
                          "AbwEFBox",
                          "ErsatzfachPanel",
                          "ScanPanel",
                          "FS2Titel",
                          "WahlFS2",
                          "AbiFS2",
                          "Wa12",
                          "Wa13",
                          "ScanBut",
                          "VorherigerSchuelerBut",
                          "NaechsterSchuelerBut",
                          "ImStufenVerzeichnisSuchenBut",
                          "DatumLab",
                          "LehrerVersionsLab",
                          "KennungsLab"})
        EXPECT_TRUE(H(n)->isHidden()) << n;
    for (const char* n : {"NW2Titel", "WahlNW2", "AbiNW2", "Button3", "Button5", "InfoPanel"})
        EXPECT_FALSE(H(n)->isHidden()) << n;
    EXPECT_TRUE(Haupt()->windowTitle().startsWith(
        QStringLiteral("Stufenlotse Wendrakisches Gymnasium Torvenau - Immer gut beraten für die ")));
}

struct Bildschirm {
    int w, h;
    double f;
    QSize fenster;  // the main window's client area before any window manager maximises it
};
void PrintTo(const Bildschirm& b, std::ostream* os) { *os << b.w << "x" << b.h << " (Faktor " << b.f << ")"; }
class Skalierung : public UiTest, public ::testing::WithParamInterface<Bildschirm> {};

TEST_P(Skalierung, SteuerelementeUndSchriftenFolgenDemKleinerenVerhaeltnis) {
    const Bildschirm b = GetParam();
    Starten(b.w, b.h, false);
    EXPECT_DOUBLE_EQ(static_cast<double>(P().a.Skalierung), b.f);
    // Each side follows its own ratio, so no band of the screen stays uncovered.
    EXPECT_EQ(Haupt()->size(), b.fenster);
    EXPECT_EQ(Haupt()->Flaeche()->size(), QSize(qRound(1276 * b.f), qRound(756 * b.f)));
    QWidget* abi = H("AbiFS1");
    EXPECT_EQ(abi->x(), qRound(940 * b.f));
    EXPECT_EQ(abi->y(), qRound(83 * b.f));
    EXPECT_EQ(abi->width(), qRound(210 * b.f));
    EXPECT_EQ(H("WahlFS1")->font().pixelSize(), qRound(21 * b.f));
    // A width the logic sets later is the design width times the factor.
    Waehlen("VK10EntBox", QStringLiteral("kein VTK+12 GKs (3 Wahlfächer)"));
    EXPECT_EQ(H("VK11")->width(), qRound(81 * b.f));
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, Skalierung,
                         ::testing::Values(Bildschirm{1280, 800, 1.0, {1276, 756}},
                                           Bildschirm{1920, 1080, 1.35, {1914, 1020}},
                                           Bildschirm{1024, 768, 0.8, {1020, 725}}),
                         [](const auto& i) { return std::to_string(i.param.w) + "x" + std::to_string(i.param.h); });

// The separator injected into the logic for the desktop's regional setting.
struct Ort {
    const char* name;
    QLocale ort;
    char trenner;
};
void PrintTo(const Ort& o, std::ostream* os) { *os << o.name; }
class Dezimaltrenner : public ::testing::TestWithParam<Ort> {};

TEST_P(Dezimaltrenner, FolgtDerRegionOhneRegionDasKomma) {
    EXPECT_EQ(DezimaltrennerAus(GetParam().ort), GetParam().trenner);
}

INSTANTIATE_TEST_SUITE_P(Orte, Dezimaltrenner,
                         ::testing::Values(Ort{"OhneRegion", QLocale::c(), ','},
                                           Ort{"Deutschland", QLocale(QLocale::German, QLocale::Germany), ','},
                                           Ort{"USA", QLocale(QLocale::English, QLocale::UnitedStates), '.'},
                                           Ort{"Aegypten", QLocale(QLocale::Arabic, QLocale::Egypt), ','}),
                         [](const auto& i) { return std::string(i.param.name); });

// The guidance while choosing in the real widgets: a marked item is grey with its
// message as tooltip and stays choosable; the panel's list wraps its messages;
// the switch in the info centre hides all of it.
TEST_F(UiTest, WahlhilfeMarkiertEintraegeUndLaesstSichAbschalten) {
    Starten();
    EXPECT_FALSE(H("WahlhilfeBut")->isHidden());
    Waehlen("WahlNW1", QStringLiteral("Biologie"));
    auto* nw2 = H<QComboBox>("WahlNW2");
    const int bio = nw2->findText(QStringLiteral("Biologie"));
    const int physik = nw2->findText(QStringLiteral("Physik"));
    ASSERT_GE(bio, 0);
    EXPECT_EQ(nw2->itemData(bio, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    EXPECT_EQ(nw2->itemData(bio, Qt::ToolTipRole).toString(),
              QStringLiteral("Die beiden Naturwissenschaften sind nicht verschieden."));
    EXPECT_FALSE(nw2->itemData(physik, Qt::ForegroundRole).isValid());
    EXPECT_TRUE(nw2->model()->flags(nw2->model()->index(bio, 0)) & Qt::ItemIsEnabled);

    Klicken("WahlhilfeBut");
    EXPECT_FALSE(H("WahlhilfePanel")->isHidden());
    auto* liste = H<QListWidget>("WahlhilfeListe");
    EXPECT_TRUE(liste->wordWrap());
    ASSERT_GT(liste->count(), 0);
    liste->setCurrentRow(0);  // "Es wurde keine erste Fremdsprache gewählt."
    QApplication::processEvents();
    // The row's caption in the red that reads on the window's grey (4.5:1).
    EXPECT_EQ(H("FS1Titel")->palette().color(QPalette::WindowText), QColor(221, 0, 0));

    auto* kasten = W<QCheckBox>(Info(), "HinweiseKasten");
    ASSERT_TRUE(kasten->isChecked());
    kasten->click();
    QApplication::processEvents();
    EXPECT_FALSE(P().v.WahlhilfeBut.sichtbar);
    EXPECT_TRUE(H("WahlhilfeBut")->isHidden());
    EXPECT_TRUE(H("WahlhilfePanel")->isHidden());
    EXPECT_FALSE(nw2->itemData(bio, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(nw2->itemData(bio, Qt::ToolTipRole).isValid());
}

TEST_F(UiTest, PlanungUeberDieAuswahlfelder) {
    Starten();
    Waehlen("WahlWa1", QStringLiteral("Französisch (ab 7)"));
    EXPECT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::F7);
    EXPECT_EQ(H<QLineEdit>("Wa11")->text(), QStringLiteral("Französisch"));
    EXPECT_EQ(H("Wa11")->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(H<QLabel>("Offenhaltung1")->text(), QStringLiteral("Offenhaltung fremd-"));
    EXPECT_FALSE(H("Offenhaltung1")->isHidden());

    // A typed text that is no item: the row's rule selects the list's first entry.
    auto* fs1 = H<QComboBox>("WahlFS1");
    fs1->lineEdit()->clear();
    Tippen(Haupt(), "WahlFS1", QStringLiteral("K"));
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::E5);
    EXPECT_EQ(fs1->currentText(), QStringLiteral("Englisch (ab 5)"));
    EXPECT_EQ(H<QLineEdit>("FS11")->text(), QStringLiteral("Englisch"));
    // Text set by the program fires no handler: the option box still shows its
    // start text and the state is unchanged.
    EXPECT_EQ(Byte(P().z.VK10Art), 2);

    Waehlen("WahlFS1", QStringLiteral("Englisch (ab 5)"));
    Waehlen("WahlNW1", QStringLiteral("Biologie"));
    Waehlen("WahlNW2", QStringLiteral("Chemie"));
    EXPECT_EQ(H<QLineEdit>("NW22")->text(), QStringLiteral("Chemie"));

    // Focus: the FS2 row appears, the NW2 row goes.
    Waehlen("Schwerpunkt", QStringLiteral("Fremdsprachlicher Schwerpunkt"));
    EXPECT_FALSE(H("WahlFS2")->isHidden());
    EXPECT_TRUE(H("WahlNW2")->isHidden());
    Waehlen("Schwerpunkt", QStringLiteral("Naturwissenschaftlicher Schwerpunkt"));
    EXPECT_TRUE(H("WahlFS2")->isHidden());

    // Options: the in-depth course in Q2.2 shows row VK3.
    Waehlen("VK12JNBox", QStringLiteral("ja"));
    EXPECT_EQ(Byte(P().z.VK12Ja), 1);
    EXPECT_FALSE(H("WahlVK30")->isHidden());
    EXPECT_FALSE(H("VK33")->isHidden());

    // Abitur field and written box.
    Waehlen("AbiDeu", QStringLiteral("LK A"));
    EXPECT_EQ(P().z.AbiWahl[AbiDe], 1);
    auto* gw = H<QCheckBox>("GWBoxSchriftl");
    ASSERT_TRUE(gw->isEnabled());
    QTest::mouseClick(gw, Qt::LeftButton, {}, QPoint(6, gw->height() / 2));
    EXPECT_TRUE(gw->isChecked());
    EXPECT_EQ(gw->text(), QStringLiteral("schriftl."));
    EXPECT_EQ(P().z.Schriftlich[Nr(RasterTyp::GW)], 1);

    // Substitute for sport through its panel.
    Klicken("ErsatzfachBut");
    EXPECT_FALSE(H("ErsatzfachPanel")->isHidden());
    Waehlen("WahlErsatzfach", QStringLiteral("Geschichte"));
    Waehlen("ErsatzFachStartBox", QStringLiteral("EF.2"));
    Waehlen("ErsatzFachEndeBox", QStringLiteral("Q1.1"));
    Klicken("ErsatzfachWaehlen");
    EXPECT_TRUE(H("ErsatzfachPanel")->isHidden());
    EXPECT_EQ(H<QLineEdit>("SP1")->text(), QStringLiteral("Sport"));
    EXPECT_EQ(H<QLineEdit>("Sp1a")->text(), QStringLiteral("Geschichte"));
    EXPECT_FALSE(H("Sp1a")->isHidden());
    EXPECT_EQ(H("SP1")->width(), 70);
    Klicken("ErsatzfachBut");
    Klicken("ErsatzfachLoeschen");
    EXPECT_TRUE(H("Sp1a")->isHidden());
    EXPECT_EQ(H("SP1")->width(), 145);

    // "Fächer löschen" brings the defaults back once the question is answered.
    BoxAntworten(QMessageBox::Yes);
    Klicken("Button2");
    EXPECT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::leer);
    EXPECT_TRUE(H<QLineEdit>("Wa11")->text().isEmpty());
}

}  // namespace
}  // namespace kl::test
