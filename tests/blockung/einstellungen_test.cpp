// Reading the teacher's settings file: every malformed part is named in one
// German message (the page's build reads the same file and cannot catch an
// exception), and what is written reads back the same.
#include "blockung/einstellungen.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace kl::blockung {
namespace {

// name becomes the test name suffix, json is the text handed to the reader, and meldung is the
// exact message the reader must return.
struct Falsch {
    const char* name;
    const char* json;
    const char* meldung;
};

class FalscheEinstellungen : public testing::TestWithParam<Falsch> {};

// EinstellungenLesen returns a variant, and the string alternative means rejection. The message is
// compared character for character, so any change of wording or punctuation in the reader must be
// mirrored here.
TEST_P(FalscheEinstellungen, WerdenMitGrundAbgelehnt) {
    const auto r = EinstellungenLesen(GetParam().json);
    ASSERT_TRUE(std::holds_alternative<std::string>(r));
    EXPECT_EQ(std::get<std::string>(r), GetParam().meldung);
}

// The messages fix the accepted ranges: schienen 1 to 40, maxKursgroesse 1 to 1000, and each
// kurszahlen count 0 to 40. ZahlZuGross misses the upper bound by one with 1001. The string "12"
// is rejected for schienen even though it holds digits.
INSTANTIATE_TEST_SUITE_P(
    Blockung, FalscheEinstellungen,
    testing::Values(
        Falsch{"KeinJson", "{\"schienen\": ", "Die Einstellungen sind kein gültiges JSON."},
        Falsch{"KeinObjekt", "[1]", "Die Einstellungen müssen ein JSON-Objekt sein."},
        Falsch{"ZahlAlsText", "{\"schienen\": \"12\"}", "Einstellungen: \"schienen\" muss eine ganze Zahl sein."},
        Falsch{"ZahlZuGross", "{\"maxKursgroesse\": 1001}",
               "Einstellungen: \"maxKursgroesse\" muss zwischen 1 und 1000 liegen."},
        Falsch{"HalbjahrKeinText", "{\"halbjahr\": 1}", "Einstellungen: \"halbjahr\" muss ein Text sein."},
        Falsch{"HalbjahrUnbekannt", "{\"halbjahr\": \"Q3.1\"}",
               "Einstellungen: \"halbjahr\": \"Q3.1\" ist kein Halbjahr (EF.1, EF.2, Q1.1, Q1.2, Q2.1, Q2.2)."},
        Falsch{"KurszahlenListe", "{\"kurszahlen\": [1]}",
               "Einstellungen: \"kurszahlen\" muss ein Objekt sein (Fach: Anzahl)."},
        Falsch{"KurszahlNegativ", "{\"kurszahlen\": {\"BI\": -1}}",
               "Einstellungen: \"kurszahlen\": die Anzahl für \"BI\" muss zwischen 0 und 40 liegen."},
        Falsch{"RegelnObjekt", "{\"regeln\": {\"art\": \"KursFest\"}}",
               "Einstellungen: \"regeln\" muss eine Liste sein."},
        Falsch{"RegelKeinObjekt", "{\"regeln\": [3]}", "Einstellungen: Jede Regel muss ein JSON-Objekt sein."},
        Falsch{"RegelartUnbekannt", "{\"regeln\": [{\"art\": \"KursVerbot\"}]}",
               "Einstellungen: Unbekannte Regelart \"KursVerbot\"."},
        Falsch{"RegelartKeinText", "{\"regeln\": [{\"art\": 2}]}", "Einstellungen: \"art\" muss ein Text sein."},
        Falsch{"KurseKeineTexte", "{\"regeln\": [{\"art\": \"KurseZusammen\", \"kurse\": [\"D-GK1\", 2]}]}",
               "Einstellungen: \"kurse\" muss eine Liste von Texten sein."},
        // The first fault is the one named, even when a later one is worse.
        Falsch{"ErsterFehlerZaehlt", "{\"schienen\": 0, \"regeln\": 5}",
               "Einstellungen: \"schienen\" muss zwischen 1 und 40 liegen."}),
    [](const auto& i) { return std::string(i.param.name); });

// Sets every field the cases above touch: halbjahr, sizes, course counts and one rule of each kind
// shown.
TEST(Einstellungen, GeschriebenUndGelesenGleich) {
    Einstellungen e;
    e.halbjahr = "Q1.1";
    e.schienen = 14;
    e.maxKursgroesse = 24;
    e.zielKursgroesse = 20;
    e.kurszahlen = {{"BI", 3}, {"D-LK", 2}};
    Regel r;
    r.art = Regelart::KurseGetrennt;
    r.kurse = {"BI-GK1", "CH-GK1"};
    e.regeln.push_back(r);
    Regel s;
    s.art = Regelart::KursFest;
    s.kurse = {"M-LK1"};
    // Only the KursFest rule gets a band, so the round trip covers a rule with schiene set and one
    // with only a course list.
    s.schiene = 3;
    e.regeln.push_back(s);
    const auto gelesen = EinstellungenLesen(EinstellungenSchreiben(e));
    // The text after << is evaluated only when the assertion fails, that is, when the variant
    // holds the message string.
    ASSERT_TRUE(std::holds_alternative<Einstellungen>(gelesen)) << std::get<std::string>(gelesen);
    // The check compares the two written texts rather than the objects, so it covers exactly what
    // EinstellungenSchreiben emits.
    EXPECT_EQ(EinstellungenSchreiben(std::get<Einstellungen>(gelesen)), EinstellungenSchreiben(e));
}

}  // namespace
}  // namespace kl::blockung
