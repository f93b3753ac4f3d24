// The windows are built from their descriptions and wired from their event
// tables: every described control is a widget of its kind at its design place
// in the described tab order, and the start-up check finds a control without
// a widget instead of skipping it.
#include <QFrame>
#include <QLabel>
#include <algorithm>

#include "anwendung/anwendung.h"
#include "ui/aufbau.h"
#include "ui_umgebung.h"

namespace kl::test {
namespace {

// Returns nullptr for any name other than the five known windows, so a description whose name is
// missing here stops the first test at its ASSERT_NE instead of crashing.
QWidget* Fenster(Fensterverbund& v, std::string_view name) {
    if (name == FensterHaupt) return v.haupt;
    if (name == FensterPruef) return v.pruef;
    if (name == FensterInfo) return v.info;
    if (name == FensterNoten) return v.noten;
    if (name == FensterAuswahl) return v.auswahl;
    return nullptr;
}

// Maps each described kind to the Qt class its widget must have. Label and Bild both need a
// QLabel. Tafel accepts any QFrame subclass, and Zeichenflaeche accepts any existing widget.
bool ArtPasst(const QWidget* w, SteuerArt art) {
    switch (art) {
        case SteuerArt::Label:
        case SteuerArt::Bild:
            return qobject_cast<const QLabel*>(w) != nullptr;
        case SteuerArt::Knopf:
            return qobject_cast<const QPushButton*>(w) != nullptr;
        case SteuerArt::Auswahl:
            return qobject_cast<const QComboBox*>(w) != nullptr;
        case SteuerArt::Kasten:
            return qobject_cast<const QCheckBox*>(w) != nullptr;
        case SteuerArt::Feld:
            return qobject_cast<const QLineEdit*>(w) != nullptr;
        case SteuerArt::Memo:
            return qobject_cast<const QPlainTextEdit*>(w) != nullptr;
        case SteuerArt::Liste:
            return qobject_cast<const QListWidget*>(w) != nullptr;
        case SteuerArt::Tafel:
            return qobject_cast<const QFrame*>(w) != nullptr;
        case SteuerArt::Zeichenflaeche:
            return w != nullptr;
    }
    // Reached only for a value outside the listed enumerators, since every case returns.
    return false;
}

// Parameterised by window name; the instantiation below runs every test once for each name from
// Fensternamen(), with the name as the test's suffix.
class Beschrieben : public UiTest, public ::testing::WithParamInterface<std::string_view> {};

// The window as the program shows it (the logic's view state mirrored in):
// every described control is there, of its kind, on its panel, at its place,
// in its font.
TEST_P(Beschrieben, JedesSteuerelementIstEinWidgetSeinerArtAnSeinemPlatz) {
    Starten(1280, 800, false);
    const FensterBeschreibung& b = *Beschreibung(GetParam());
    QWidget* fenster = Fenster(programm_->fenster(), GetParam());
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->objectName().toStdString(), b.name);
    // pos() is relative to the parent widget, so a control placed on a panel is checked against
    // the panel's coordinates, not the window's.
    for (const SteuerBeschreibung& s : b.steuer) {
        auto* w = fenster->findChild<QWidget*>(QString::fromStdString(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_TRUE(ArtPasst(w, s.art)) << s.name;
        EXPECT_EQ(w->pos(), QPoint(s.x, s.y)) << s.name;
        // An empty parent name in the description skips the parent check.
        if (!s.eltern.empty()) {
            EXPECT_EQ(w->parentWidget()->objectName().toStdString(), s.eltern) << s.name;
        }
        // A pixel size of zero or less means the description gives the control no font of its own,
        // so its inherited font is not checked.
        if (s.schrift.pixel > 0) {
            EXPECT_EQ(w->font().pixelSize(), s.schrift.pixel) << s.name;
            EXPECT_EQ(w->font().bold(), s.schrift.fett) << s.name;
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(c->isEditable(), s.editierbar) << s.name;
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(e->isReadOnly(), s.nurLesen) << s.name;
        }
        if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            EXPECT_EQ(m->isReadOnly(), s.nurLesen) << s.name;
        }
    }
}

// What the loop makes of a description before any logic speaks: size,
// caption, hint, tick, colours and initial state of every control.
TEST_P(Beschrieben, DieSchleifeBautJedeZeileWieBeschrieben) {
    // Builds the controls onto a bare QWidget without starting the program, so the checks below
    // see only what the building loop itself sets, before any logic changes state.
    const FensterBeschreibung& b = *Beschreibung(GetParam());
    QWidget wurzel;
    SteuerelementeBauen(&wurzel, b);
    EXPECT_EQ(wurzel.font().pixelSize(), b.schrift.pixel);
    for (const SteuerBeschreibung& s : b.steuer) {
        auto* w = wurzel.findChild<QWidget*>(QString::fromStdString(s.name));
        ASSERT_NE(w, nullptr) << s.name;
        EXPECT_TRUE(ArtPasst(w, s.art)) << s.name;
        EXPECT_EQ(w->pos(), QPoint(s.x, s.y)) << s.name;
        if (s.art != SteuerArt::Label) {
            EXPECT_EQ(w->size(), QSize(s.breite, s.hoehe)) << s.name;
        }
        EXPECT_EQ(w->isHidden(), !s.sichtbar) << s.name;
        EXPECT_EQ(w->isEnabled(), s.aktiv) << s.name;
        EXPECT_EQ(w->toolTip().toStdString(), s.hinweis) << s.name;
        if (auto* k = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(k->text().toStdString(), s.text) << s.name;
        }
        // Only the Label kind has its text compared; a Bild is also a QLabel but its text is
        // skipped.
        if (auto* l = qobject_cast<QLabel*>(w); l && s.art == SteuerArt::Label) {
            EXPECT_EQ(l->text().toStdString(), s.text) << s.name;
        }
        if (auto* k = qobject_cast<QCheckBox*>(w)) {
            EXPECT_EQ(k->isChecked(), s.markiert) << s.name;
        }
        // A Tafel's colour is checked as the Window role, which fills a frame's background; every
        // other kind is checked as the Base role.
        if (s.farbe && s.art != SteuerArt::Tafel) {
            EXPECT_EQ(w->palette().color(QPalette::Base), QtFarbe(*s.farbe)) << s.name;
        }
        if (s.farbe && s.art == SteuerArt::Tafel) {
            EXPECT_EQ(w->palette().color(QPalette::Window), QtFarbe(*s.farbe)) << s.name;
        }
        if (s.schriftfarbe) {
            EXPECT_EQ(w->palette().color(QPalette::WindowText), QtFarbe(*s.schriftfarbe)) << s.name;
        }
        const Qt::FocusPolicy fokus = w->focusPolicy();
        if (s.fokus == Fokusart::Keiner) {
            EXPECT_EQ(fokus, Qt::NoFocus) << s.name;
        }
        if (s.fokus == Fokusart::Klick) {
            EXPECT_EQ(fokus, Qt::ClickFocus) << s.name;
        }
        // Tab only needs the TabFocus bit, so StrongFocus and WheelFocus also pass, while Keiner
        // and Klick need an exact policy.
        if (s.fokus == Fokusart::Tab) {
            EXPECT_TRUE(fokus & Qt::TabFocus) << s.name;
        }
    }
}

TEST_P(Beschrieben, TabfolgeFolgtDerBeschreibung) {
    Starten(1280, 800, false);
    const FensterBeschreibung& b = *Beschreibung(GetParam());
    std::vector<std::string> erwartet;
    // The expected tab order is simply the order of the controls in the description's list.
    for (const auto& s : b.steuer) erwartet.push_back(s.name);
    // The focus chain of the window, reduced to the described controls.
    QWidget* fenster = Fenster(programm_->fenster(), GetParam());
    std::vector<std::string> kette;
    // Walks the focus chain from the window until it returns to the window or ends. Only names the
    // description knows are kept, each once. For example, window, A, an unnamed child, B, A again
    // gives [A, B].
    QWidget* w = fenster;
    do {
        const std::string n = w->objectName().toStdString();
        if (b.Finde(n) && std::find(kette.begin(), kette.end(), n) == kette.end()) kette.push_back(n);
        w = w->nextInFocusChain();
    } while (w && w != fenster);
    EXPECT_EQ(kette, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Fenster, Beschrieben, ::testing::ValuesIn(Fensternamen()),
                         [](const ::testing::TestParamInfo<std::string_view>& i) { return std::string(i.param); });

TEST_F(UiTest, StartpruefungFindetBeimProgrammNichts) {
    Starten(1280, 800, false);
    // Stimmigkeit lists the problems the start-up check finds; the real program must yield an
    // empty list.
    EXPECT_EQ(programm_->Stimmigkeit(), std::vector<std::string>{});
}

TEST_F(UiTest, EinFehlendesWidgetWirdGemeldetNichtUebergangen) {
    Starten(1280, 800, false);
    const Anwendung& a = programm_->anwendung();
    // The intact main window first yields no problem, so any problem found later comes from the
    // deletion.
    EXPECT_TRUE(WidgetsPruefen(Haupt()->spiegel(), a, FensterHaupt).empty());
    delete H("WahlNW2");
    // A fresh Spiegel is built over the surface so the check sees the widgets as they are after
    // WahlNW2 was deleted.
    Spiegel neu(Haupt()->Flaeche());
    const auto fehler = WidgetsPruefen(neu, a, FensterHaupt);
    ASSERT_FALSE(fehler.empty());
    // Every reported problem must name the deleted widget, so no unrelated problem slips in.
    for (const std::string& f : fehler) EXPECT_NE(f.find("WahlNW2"), std::string::npos) << f;
    // And a row of the event table without its widget cannot be wired.
    QObject kontext;
    // Wires with a handler that does nothing. The returned list must hold exactly one entry, and
    // that entry names WahlNW2. The context object is local to the test, so its lifetime is
    // limited to the test.
    const auto verbunden =
        EreignisseVerbinden(&kontext, neu, FensterHaupt, {}, [](const std::string&, EreignisArt, const Eingabe&) {});
    ASSERT_EQ(verbunden.size(), 1u);
    EXPECT_NE(verbunden.front().find("WahlNW2"), std::string::npos);
}

}  // namespace
}  // namespace kl::test
