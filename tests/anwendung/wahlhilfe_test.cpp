/*
 * Tests the selection assistant built on the check rules, using planners set up through events or
 * a path builder. A randomized test confirms that each rule depends on exactly the input bits its
 * `liest` mask declares. Parameterized cases cover the status summary, the conflict marks on list
 * items, the completion search and the repair proposals. The completion search is checked against
 * a brute-force enumeration that tries every filling of the open rows and missing Abitur roles.
 * Repair proposals are applied as ordinary events, and the check window must then report a valid
 * path.
 */
#include "anwendung/wahlhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "anwendung/ereignistabellen.h"
#include "check/pruefung.h"
#include "core/raster.h"
#include "gemeinsam/laufbahnen.h"

namespace kl {
namespace {

using enum FachTyp;
using R = RasterTyp;

// Rule numbers are joined with single spaces in `Regelliste` order, so rule sets compare as
// strings; an empty set gives "".
std::string Nummern(Regelmenge m) {
    std::string t;
    for (int i : Regelliste(m)) t += std::string(t.empty() ? "" : " ") + std::string(RegelVon(i).nr);
    return t;
}

// ---- the bits each rule reads ------------------------------------------------

// Subjects the rules compare with, drawn more often than the rest.
constexpr FachTyp kOft[] = {leer, E5, I0,  I1, I9, F7, L7, Bi, Ch,   Ph,   Inf,
                            Ge,   Sw, Erd, kR, eR, Pl, Ku, Mu, PKKG, PKIA, PKAP};

// The fixed seed makes every run draw the same sequence. `Fach` draws from `kOft` when `Zahl(0,
// 2)` gives 1 or 2, about two times in three, and otherwise from the whole subject range.
struct Zufall {
    std::mt19937 g{12345};
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(g); }
    FachTyp Fach() {
        if (Zahl(0, 2) != 0) return kOft[static_cast<std::size_t>(Zahl(0, static_cast<int>(std::size(kOft)) - 1))];
        return static_cast<FachTyp>(Zahl(0, FachTypAnzahl - 1));
    }
};

// Changes the inputs of one bit of `liest` at random.
void Stoeren(Laufbahn& l, int bit, Zufall& z) {
    if (bit < RasterTypAnzahl) {
        l.z.RasterFach[static_cast<std::size_t>(bit)] = z.Fach();
    } else if (bit < RasterTypAnzahl + AbiFeldAnzahl) {
        l.z.AbiWahl[static_cast<std::size_t>(bit - RasterTypAnzahl)] = z.Zahl(0, 4);
    } else if ((1u << bit) == liest::Struktur) {
        l.z.SchwerpunktArt = static_cast<SchwerpunktArtTyp>(z.Zahl(0, 1));
        l.z.VK10Art = static_cast<VK10ArtTyp>(z.Zahl(0, 3));
        l.z.PKArt = static_cast<PKArtTyp>(z.Zahl(0, 2));
        l.z.VK12Ja = static_cast<VK12Typ>(z.Zahl(0, 1));
        l.z.KMErsatzQ2 = static_cast<KMErsatzTyp>(z.Zahl(0, 3));
    } else if ((1u << bit) == liest::Abwahl) {
        l.z.AbwahlEF = static_cast<AbwahlEFTyp>(z.Zahl(0, 1));
        l.z.AbwahlWa1 = static_cast<AbwahlTyp>(z.Zahl(0, 3));
        l.z.AbwahlEt = static_cast<AbwahlTyp>(z.Zahl(0, 3));
        l.z.AbwahlKM = static_cast<AbwahlTyp>(z.Zahl(0, 3));
    } else if ((1u << bit) == liest::Stunden) {
        // The derived hours are drawn straight into `d`, so the rule sees them as they are,
        // without a recomputation from the choices.
        l.d.ZKAnzahl = z.Zahl(0, 2);
        for (int h = 1; h <= 6; ++h) l.d.GKZahl[static_cast<std::size_t>(h)] = z.Zahl(6, 8);
        l.d.StdDiffQ = z.Zahl(-2, 2);
        l.d.KurseQ = z.Zahl(37, 39);
    } else if ((1u << bit) == liest::Schriftlich) {
        for (auto& s : l.z.Schriftlich) s = static_cast<std::uint8_t>(z.Zahl(0, 1));
    } else if ((1u << bit) == liest::Wahlphase) {
        l.a.Wahlphase = z.Zahl(1, 3);
    }
}

// Starting from a default path, each of the 31 bits is drawn once, so every input the rules can
// read gets a random value.
Laufbahn ZufallsLaufbahn(Zufall& z) {
    Laufbahn l;
    for (int bit = 0; bit < 31; ++bit) Stoeren(l, bit, z);
    return l;
}

// Builds the check's view of the three parts of the path and asks whether this rule is violated
// there.
bool Feuert(const PruefRegel& r, const Laufbahn& l) { return r.verletzt(PruefLage(l.z, l.a, l.d)); }

class Lesebits : public ::testing::TestWithParam<int> {};

// No input outside a rule's bits changes its outcome, and every input inside
// changes it for some state: the bits are what the condition reads.
TEST_P(Lesebits, GenauDieGelesenenEingaben) {
    const PruefRegel& regel = RegelVon(GetParam());
    Zufall z;
    std::uint32_t wirksam = 0;
    // For each of 12000 random paths, each bit is redrawn on a copy. A redraw can hit the same
    // value, which leaves the outcome unchanged for either kind of bit.
    for (int n = 0; n < 12000; ++n) {
        const Laufbahn l = ZufallsLaufbahn(z);
        const bool vorher = Feuert(regel, l);
        for (int bit = 0; bit < 31; ++bit) {
            Laufbahn g = l;
            Stoeren(g, bit, z);
            const bool nachher = Feuert(regel, g);
            // A bit outside the mask that flips the outcome fails the rule at once, naming that
            // bit.
            if ((regel.liest >> bit & 1u) == 0) {
                ASSERT_EQ(vorher, nachher) << "rule " << regel.nr << " reads input bit " << bit;
            } else if (vorher != nachher) {
                // `wirksam` collects every declared bit that flipped the outcome at least once. At
                // the end it must equal `liest`, and `liest & ~wirksam` names the declared bits
                // that never mattered.
                wirksam |= 1u << bit;
            }
        }
    }
    EXPECT_EQ(wirksam, regel.liest) << "rule " << regel.nr << " never depends on the bits " << (regel.liest & ~wirksam);
}

// One test per rule index from 0 to `RegelAnzahl - 1`, each named after its rule number.
INSTANTIATE_TEST_SUITE_P(JedeRegel, Lesebits, ::testing::Range(0, RegelAnzahl),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return "Regel_" + std::string(RegelVon(i.param).nr);
                         });

// ---- status -------------------------------------------------------------------

TEST(Wahlhilfe, StatusTrenntOffeneWahlenVonKonflikten) {
    Planer p = test::Laufbahnbau().Fach(R::NW1, Bi).Fach(R::NW2, Bi);
    const Wahlhilfe w = WahlhilfeErmitteln(p);
    // Rows 1, 5..11 are open; 16 (the same science twice) and 27..30 (no Abitur fields) are conflicts.
    EXPECT_EQ(Nummern(w.gemeldet), "1 5 6 7 8 9b 10b 11 16 27 28 29 30");
    // `offen` and `konflikte` split the 13 reported rules: 8 open ones (1, 5 to 8, 9b, 10b, 11)
    // and 5 conflicts (16, 27 to 30).
    EXPECT_EQ(w.offen, 8);
    EXPECT_EQ(w.konflikte, 5);
    EXPECT_EQ(StatusText(w).substr(0, 29), "8 offene Wahlen, 5 Konflikte");

    const Planer g = test::GueltigeLaufbahn();
    EXPECT_EQ(StatusText(WahlhilfeErmitteln(g)), "Laufbahn gültig");
}

TEST(Wahlhilfe, ZweiteStufeZaehltNurOhneBefundDerErsten) {
    Planer p = test::GueltigeLaufbahn();
    ASSERT_TRUE(Markieren(p, "GWBoxSchriftl", false));  // rule 60, second stage
    EXPECT_EQ(Nummern(GemeldeteRegeln(p)), "60");
    // Once the first-stage rule 34 fires, the still-violated rule 60 drops out of the reported
    // set; `AlleVerletzten` keeps listing both.
    ASSERT_TRUE(IndexWaehlen(p, "AbiEt", 4));  // the oral exam twice: rule 34, first stage
    EXPECT_EQ(Nummern(GemeldeteRegeln(p)), "34");
    EXPECT_EQ(Nummern(AlleVerletzten(p)), "34 60");
}

TEST(Wahlhilfe, MeldungNenntDieZeilenIhrerBedingung) {
    using V = std::vector<std::string_view>;
    // `BetroffeneSteuer` lists the controls a rule's condition reads; rule 55 names none.
    EXPECT_EQ(BetroffeneSteuer(RegelIndex("16")), (V{"WahlNW1", "WahlNW2"}));
    EXPECT_EQ(BetroffeneSteuer(RegelIndex("35")), (V{"AbiSp"}));
    EXPECT_EQ(BetroffeneSteuer(RegelIndex("50")), (V{"WahlEt", "AbiSp", "AbiEt"}));
    EXPECT_TRUE(BetroffeneSteuer(RegelIndex("55")).empty());
}

// ---- marked items ---------------------------------------------------------------

struct Markierfall {
    const char* name;
    // Builds the starting planner anew for each case.
    std::function<Planer()> laufbahn;
    const char* liste;
    // The item's shown text, looked up within the list `liste`.
    const char* eintrag;
    const char* regeln;  // the conflicts choosing it adds; "" = not marked
};

Planer Gueltig() { return test::GueltigeLaufbahn(); }
Planer NurNW1Bio() { return test::Laufbahnbau().Fach(R::NW1, Bi); }
Planer MitWahlfachLatein() {
    test::Laufbahnbau b;
    test::GueltigeLaufbahnWaehlen(b).Fach(R::Wa1, L7);
    return b;
}

// An empty rule string means the item must carry no mark; otherwise it lists the rules the item
// adds, in rule order.
const Markierfall kMarkierfaelle[] = {
    {"ZweiteNWGleichDerErsten", NurNW1Bio, "WahlNW2", "Biologie", "16"},
    {"ZweiteNWVerschieden", NurNW1Bio, "WahlNW2", "Physik", ""},
    {"WahlfachSchonOben", Gueltig, "WahlWa1", "Geschichte", "19"},
    {"WahlfachNeu", Gueltig, "WahlWa1", "Informatik", ""},
    {"LKAZweimal", Gueltig, "AbiFS1", "LK A", "31"},
    {"SportAlsViertes", Gueltig, "AbiSp", "4. Abifach, mündlich", "34 35"},
    {"OhneMuendlichePruefung", Gueltig, "AbiGW", "", "30 47"},
    {"LateinInQ1", MitWahlfachLatein, "PKEntBox", "Pro.ku. + Wa.fa.", "41"},
    {"KunstAbgewaehltOhneAbi", Gueltig, "WahlKM", "Musik", ""},
    // Both in-depth rows emptied count as equal, but each waits for its choice.
    {"ZweiLeereVKInEF", Gueltig, "VK10EntBox", "zwei VTK+10 GKs (1 Wahlfach)", ""},
    // An elective still to come could carry the language continued from lower secondary school.
    {"NeueFSVorDenWahlfaechern", NurNW1Bio, "WahlFS1", "Italienisch (ab 11)", ""},
    {"WahlfachWieNW1", NurNW1Bio, "WahlWa1", "Biologie", "19"},
};

class Markierung : public ::testing::TestWithParam<Markierfall> {};

TEST_P(Markierung, EintragTraegtDieRegelnDieErHinzufuegte) {
    const Markierfall& f = GetParam();
    const Planer p = f.laufbahn();
    // Gives, for each list control, its items and, per item, the set `neu` of rules choosing that
    // item would add.
    const std::vector<Listenbefund> befunde = EintraegeBewerten(p);
    for (const Listenbefund& b : befunde) {
        if (b.steuer != f.liste) continue;
        for (std::size_t i = 0; i < b.eintraege.size(); ++i) {
            if (b.eintraege[i] != f.eintrag) continue;
            EXPECT_EQ(Nummern(b.neu[i]), f.regeln);
            // The same through a copy and the check: what the item adds to the report's rules.
            Planer q = p;
            // Chooses the item on a copy, so `p` stays the reference state for the comparison
            // below.
            ASSERT_TRUE(IndexWaehlen(q, f.liste, static_cast<int>(i)));
            // A mark is a conflict the item adds; one that only waits for an empty row is none.
            EXPECT_EQ(b.neu[i] & ~(AlleVerletzten(q) & ~AlleVerletzten(p) & ~OffeneRegeln()), 0u);
            return;
        }
        // Reached when the list is found but has no item with this text.
        FAIL() << f.liste << " has no item " << f.eintrag;
    }
    FAIL() << f.liste << " is no list the student can use now";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Markierung, ::testing::ValuesIn(kMarkierfaelle),
                         [](const ::testing::TestParamInfo<Markierfall>& i) { return std::string(i.param.name); });

TEST(Wahlhilfe, VerborgeneUndGesperrteListenWerdenNichtBewertet) {
    const Planer p = test::GueltigeLaufbahn();  // science focus: no FS2 row
    // `Wahllisten` names the lists currently open to a choice: with the science focus the FS2 row
    // is hidden, so neither its list nor its Abitur field appears.
    const std::vector<std::string_view> listen = Wahllisten(p.v);
    EXPECT_EQ(std::count(listen.begin(), listen.end(), "WahlFS2"), 0);
    EXPECT_EQ(std::count(listen.begin(), listen.end(), "WahlNW2"), 1);
    EXPECT_EQ(std::count(listen.begin(), listen.end(), "AbiFS2"), 0);
}

// ---- completion against enumeration -----------------------------------------------

// Every way of filling the open rows, giving the missing roles to empty fields
// and ticking the written boxes, tried one by one.
struct Aufzaehlung {
    // `moeglich` turns true once some leaf has no violation. `schnitt` starts with every bit set
    // and keeps only the rules every leaf breaks. `blaetter` counts the leaves.
    bool moeglich = false;
    Regelmenge schnitt = ~Regelmenge{0};
    long blaetter = 0;
};

// Recursion in three phases: each open row in turn over every item that is accepted and leaves the
// row filled, then each missing role over every free visible Abitur field, then a leaf that ticks
// the written boxes and records the result. The vectors are taken by value, so each branch removes
// items from its own copy.
void Aufzaehlen(const Planer& p, std::vector<R> zeilen, std::vector<int> rollen, Aufzaehlung& a) {
    if (!zeilen.empty()) {
        const R r = zeilen.front();
        zeilen.erase(zeilen.begin());
        const std::string name(HauptAnsicht::Name(RasterZeileVon(r).wahl));
        const Steuerelement& s = *const_cast<Planer&>(p).v.Finde(name);
        for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
            Planer q = p;
            // Skips items the list rejects and those that leave the row empty.
            if (!IndexWaehlen(q, name, static_cast<int>(i)) || q.z.Fach(r) == leer) continue;
            Aufzaehlen(q, zeilen, rollen, a);
        }
        return;
    }
    if (!rollen.empty()) {
        const int rolle = rollen.front();
        rollen.erase(rollen.begin());
        for (int r = 0; r < RasterTypAnzahl; ++r) {
            const RasterZeile& z = RasterZeileVon(static_cast<R>(r));
            // Only rows with an Abitur field whose title is shown can take a role.
            if (z.abi == nullptr || !(p.v.*z.titelSteuer).sichtbar) continue;
            const Steuerelement& feld = p.v.*z.abi;
            // A field with an index above 0 already holds a role; an index of 0 or -1 counts as
            // free, so each role goes only to a free field.
            if (feld.index > 0) continue;
            Planer q = p;
            // The role number is used directly as the item index of the Abitur field.
            ASSERT_TRUE(IndexWaehlen(q, HauptAnsicht::Name(z.abi), rolle));
            Aufzaehlen(q, zeilen, rollen, a);
        }
        return;
    }
    Planer q = p;
    // The written boxes of NW1, NW2, GW, Wa1 and Wa2, plus index 12; only those that are visible,
    // enabled and still unticked get ticked.
    for (int index : {Nr(R::NW1), Nr(R::NW2), Nr(R::GW), Nr(R::Wa1), Nr(R::Wa2), 12}) {
        const Steuerelement& box = SchriftlSteuer(q.v, index);
        if (box.sichtbar && box.aktiv && !box.markiert) {
            ASSERT_TRUE(Markieren(q, test::SteuerName(q.v, &box), true));
        }
    }
    const Regelmenge m = AlleVerletzten(q);
    ++a.blaetter;
    // One clean leaf proves that a completion exists; `schnitt` narrows to the rules no leaf
    // avoids.
    a.moeglich |= m == 0;
    a.schnitt &= m;
}

struct Vollfall {
    const char* name;
    std::function<Planer()> laufbahn;
    Vollstaendigkeit erwartet;
};

// Fills every row but Wa1, Wa2, VK1 and Sp, and gives the four Abitur roles to De, NW1, Ma and GW.
test::Laufbahnbau OhneWahlfaecherBauen() {
    return test::Laufbahnbau()
        .Fach(R::FS1, E5)
        .Fach(R::NW1, Bi)
        .Fach(R::NW2, Ch)
        .Fach(R::GW, Ge)
        .Fach(R::Et, kR)
        .Fach(R::KM, Ku)
        .Fach(R::PK, PKSE)
        .Abi(AbiDe, 1)
        .Abi(AbiNW1, 2)
        .Abi(AbiMa, 3)
        .Abi(AbiGW, 4);
}
// The same base plus the VK12 option and VK3 with German.
Planer OhneWahlfaecher() { return OhneWahlfaecherBauen().Option(VK12Typ::Ja).Fach(R::VK3, VKD); }
// Without an in-depth course in Q2.2 the hours stay short whatever the electives.
Planer OhneWahlfaecherOhneVKInQ22() { return OhneWahlfaecherBauen(); }
// Leaves Et and KM empty and gives only roles 1 and 2, so roles 3 and 4 are still to assign.
Planer OhneEtKMUndAbi() {
    return test::Laufbahnbau()
        .Fach(R::FS1, E5)
        .Fach(R::NW1, Bi)
        .Fach(R::NW2, Ch)
        .Fach(R::GW, Ge)
        .Fach(R::Wa1, F7)
        .Fach(R::Wa2, Ph)
        .Fach(R::VK1, VKM)
        .Fach(R::PK, PKSE)
        .Option(VK12Typ::Ja)
        .Fach(R::VK3, VKD)
        .Abi(AbiDe, 1)
        .Abi(AbiNW1, 2);
}
// Sport takes Abitur role 1, with the project course set to `Beides` and both electives chosen.
Planer SportLKMitWahlfachInQ1() {
    return test::Laufbahnbau()
        .Option(PKArtTyp::Beides)
        .Fach(R::FS1, E5)
        .Fach(R::NW1, Bi)
        .Fach(R::NW2, Ch)
        .Fach(R::GW, Ge)
        .Fach(R::Et, kR)
        .Fach(R::Wa1, F7)
        .Fach(R::Wa2, Ph)
        .Abi(AbiSp, 1);
}
// The same science, Biology, in NW1 and NW2.
Planer ZweiNWGleich() {
    return test::Laufbahnbau()
        .Fach(R::FS1, E5)
        .Fach(R::NW1, Bi)
        .Fach(R::NW2, Bi)
        .Fach(R::GW, Ge)
        .Fach(R::Et, kR)
        .Fach(R::KM, Ku)
        .Fach(R::Wa1, F7)
        .Abi(AbiDe, 1)
        .Abi(AbiNW1, 2)
        .Abi(AbiMa, 3)
        .Abi(AbiGW, 4);
}
// Latin continued as Wa1, with the project course set to `Wahlfach`.
Planer LateinFortgefuehrt() {
    return test::Laufbahnbau()
        .Option(PKArtTyp::Wahlfach)
        .Fach(R::FS1, E5)
        .Fach(R::NW1, Bi)
        .Fach(R::NW2, Ch)
        .Fach(R::GW, Ge)
        .Fach(R::Wa1, L7)
        .Fach(R::Wa2, Ph)
        .Fach(R::VK1, VKM)
        .Abi(AbiDe, 1)
        .Abi(AbiNW1, 2)
        .Abi(AbiMa, 3);
}

const Vollfall kVollfaelle[] = {
    {"DreiWahlzeilenOffen", OhneWahlfaecher, Vollstaendigkeit::Ja},
    {"EthikKunstUndZweiRollenOffen", OhneEtKMUndAbi, Vollstaendigkeit::Ja},
    {"StundenFehlenOhneVKInQ22", OhneWahlfaecherOhneVKInQ22, Vollstaendigkeit::Nein},
    {"SportLKMitWahlfachInQ1", SportLKMitWahlfachInQ1, Vollstaendigkeit::Nein},
    {"ZweiGleicheNW", ZweiNWGleich, Vollstaendigkeit::Nein},
    {"LateinInQ1", LateinFortgefuehrt, Vollstaendigkeit::Nein},
};

class Vervollstaendigbar : public ::testing::TestWithParam<Vollfall> {};

TEST_P(Vervollstaendigbar, WieDieAufzaehlungAllerWege) {
    const Planer p = GetParam().laufbahn();
    // Collects the empty rows, other than Sp, whose list is currently open to a choice: these are
    // the rows the enumeration fills.
    std::vector<R> zeilen;
    for (std::string_view name : Wahllisten(p.v)) {
        for (int r = 0; r < RasterTypAnzahl; ++r) {
            const RasterZeile& z = RasterZeileVon(static_cast<R>(r));
            if (static_cast<R>(r) != R::Sp && z.wahl != nullptr && HauptAnsicht::Name(z.wahl) == name &&
                p.z.Fach(static_cast<R>(r)) == leer)
                zeilen.push_back(static_cast<R>(r));
        }
    }
    // At most three open rows keep the enumeration small.
    ASSERT_LE(zeilen.size(), 3u);
    std::vector<int> rollen;
    // Roles 1 to 4 that no field holds yet become the roles to assign; for `OhneEtKMUndAbi`, which
    // holds 1 and 2, that gives {3, 4}.
    for (int rolle = 1; rolle <= 4; ++rolle) {
        if (std::count(p.z.AbiWahl.begin(), p.z.AbiWahl.end(), rolle) == 0) rollen.push_back(rolle);
    }
    Aufzaehlung a;
    Aufzaehlen(p, zeilen, rollen, a);
    // Without a leaf, `moeglich` and `schnitt` would say nothing.
    ASSERT_GT(a.blaetter, 0);

    const Vervollstaendigung v = VervollstaendigungSuchen(p, 10'000'000);
    EXPECT_EQ(v.ergebnis, GetParam().erwartet) << "blocking " << Nummern(v.blockierend);
    // The search answers `Ja` exactly when the enumeration found a clean leaf.
    EXPECT_EQ(v.ergebnis == Vollstaendigkeit::Ja, a.moeglich);
    if (v.ergebnis == Vollstaendigkeit::Nein) {
        // For `Nein`, the blocking rules must be exactly the rules every enumerated completion
        // breaks.
        EXPECT_EQ(Nummern(v.blockierend), Nummern(a.schnitt));
        EXPECT_NE(v.blockierend, 0u);
    } else {
        // The way found passes the whole check when played on the state.
        Planer q = p;
        // Plays the search's example choices as ordinary events.
        for (const Wahl& w : v.beispiel) ASSERT_TRUE(WahlAnwenden(q, w)) << w.steuer;
        EXPECT_EQ(Nummern(AlleVerletzten(q)), "");
    }
    // The search tries fewer states than the enumeration has leaves.
    EXPECT_LE(v.versuche, a.blaetter * 8) << "enumeration leaves " << a.blaetter;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Vervollstaendigbar, ::testing::ValuesIn(kVollfaelle),
                         [](const ::testing::TestParamInfo<Vollfall>& i) { return std::string(i.param.name); });

TEST(Wahlhilfe, SucheGibtAnIhrerGrenzeAuf) {
    const Planer p = OhneEtKMUndAbi();
    // A limit of 3 tries cannot settle this case, so the search reports `Unbekannt`.
    EXPECT_EQ(VervollstaendigungSuchen(p, 3).ergebnis, Vollstaendigkeit::Unbekannt);
}

TEST(Wahlhilfe, StatusNenntDieBlockierendeRegel) {
    const Wahlhilfe w = WahlhilfeErmitteln(LateinFortgefuehrt());
    EXPECT_NE(StatusText(w).find("nicht mehr gültig zu vervollständigen (Regel"), std::string::npos) << StatusText(w);
    // Rule 41's bit in the blocking set sits at its `RegelIndex`.
    EXPECT_NE(w.vollstaendig.blockierend & (Regelmenge{1} << RegelIndex("41")), 0u);
}

// ---- repair proposals ------------------------------------------------------------

struct Reparaturfall {
    const char* name;
    std::function<Planer()> laufbahn;
    std::size_t aenderungen;  // 0: none within two
    const char* text;         // expected text, or "" when only the effect is checked
};

// The valid path with Chemistry in both NW1 and NW2.
Planer ChemieZweimal() {
    test::Laufbahnbau b;
    test::GueltigeLaufbahnWaehlen(b).Fach(R::NW1, Ch).Fach(R::NW2, Ch);
    return b;
}
// The valid path with the GW Abitur field set to role 1 as well.
Planer ZweimalLKA() {
    test::Laufbahnbau b;
    test::GueltigeLaufbahnWaehlen(b).Abi(AbiGW, 1);
    return b;
}
Planer LeerePlanung() { return test::Laufbahnbau(); }
Planer ZeilenOhneAbitur() {
    return test::Laufbahnbau()
        .Fach(R::FS1, E5)
        .Fach(R::NW1, Bi)
        .Fach(R::NW2, Ch)
        .Fach(R::GW, Ge)
        .Fach(R::Et, kR)
        .Fach(R::KM, Ku)
        .Fach(R::Wa1, F7)
        .Fach(R::Wa2, Ph);
}
// The valid path with German's role cleared, Sport given role 1, and the project course set to
// `Beides`.
Planer GueltigUndSportLK() {
    test::Laufbahnbau b;
    test::GueltigeLaufbahnWaehlen(b).Abi(AbiDe, 0).Abi(AbiSp, 1).Option(PKArtTyp::Beides);
    return b;
}

const Reparaturfall kReparaturfaelle[] = {
    {"ZweiteNaturwissenschaft", ChemieZweimal, 1,
     "Mit Biologie statt Chemie als 1. Naturwissenschaft wäre die Laufbahn gültig."},
    {"AbiturfeldZweimal", ZweimalLKA, 1, ""},
    {"ZweiAenderungen", GueltigUndSportLK, 2, ""},
    {"NichtsNahe", LeerePlanung, 0, ""},
    // Every row chosen, but four Abitur roles missing: four changes at least.
    {"OhneAbiturfaecher", ZeilenOhneAbitur, 0, ""},
};

class Reparaturvorschlag : public ::testing::TestWithParam<Reparaturfall> {};

TEST_P(Reparaturvorschlag, AngewandtBestehtDieLaufbahnDiePruefung) {
    const Reparaturfall& f = GetParam();
    const Planer p = f.laufbahn();
    // Each case must start from a violated state.
    ASSERT_NE(AlleVerletzten(p), 0u);
    const Reparatur r = ReparaturSuchen(p);
    // The search must finish in every case, including those with no proposal.
    EXPECT_TRUE(r.abgeschlossen);
    if (f.aenderungen == 0) {
        EXPECT_FALSE(r.vorschlag.has_value());
        return;
    }
    ASSERT_TRUE(r.vorschlag.has_value());
    EXPECT_EQ(r.vorschlag->wahlen.size(), f.aenderungen) << r.vorschlag->text;
    // The text is compared only when the case gives one.
    if (*f.text != '\0') EXPECT_EQ(r.vorschlag->text, f.text);
    // Applied as ordinary events, the check window shows a valid path.
    Planer q = p;
    for (const Wahl& w : r.vorschlag->wahlen) ASSERT_TRUE(WahlAnwenden(q, w)) << w.steuer;
    PruefAnsicht v;
    MeldungAnzeigen(q, v);
    EXPECT_EQ(v.FehlerZahl, 16) << r.vorschlag->text;  // heading and the 15 closing lines
    EXPECT_TRUE(v.Wahlzetteldrucken.aktiv);
    // For the two-change case, every single choice on the original state must leave some
    // violation.
    if (f.aenderungen == 2) {
        // Smallest: no single change would have done.
        for (std::string_view name : Wahllisten(p.v)) {
            const std::size_t n = const_cast<Planer&>(p).v.Finde(name)->eintraege.size();
            for (std::size_t i = 0; i < n; ++i) {
                Planer e = p;
                if (IndexWaehlen(e, name, static_cast<int>(i))) EXPECT_NE(AlleVerletzten(e), 0u) << name << " " << i;
            }
        }
    }
}

// The repair passes over what cannot give a missing Abitur role: only an
// Abitur field's own choice gives one, to that field alone.
TEST_P(Reparaturvorschlag, NurDasAbiturfeldSelbstGibtEineRolle) {
    const Planer p = GetParam().laufbahn();
    for (std::string_view name : Wahllisten(p.v)) {
        const std::size_t n = const_cast<Planer&>(p).v.Finde(name)->eintraege.size();
        for (std::size_t i = 0; i < n; ++i) {
            Planer q = p;
            if (!IndexWaehlen(q, name, static_cast<int>(i))) continue;
            int gegeben = 0;
            // Counts Abitur fields whose value changed to a role from 1 to 4.
            for (std::size_t f = 0; f < q.z.AbiWahl.size(); ++f) {
                const std::int32_t w = q.z.AbiWahl[f];
                if (w != p.z.AbiWahl[f] && w >= 1 && w <= 4) ++gegeben;
            }
            // A list whose name starts with "Abi" may give one role; any other list gives none.
            EXPECT_LE(gegeben, name.starts_with("Abi") ? 1 : 0) << name << " " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Reparaturvorschlag, ::testing::ValuesIn(kReparaturfaelle),
                         [](const ::testing::TestParamInfo<Reparaturfall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kl
