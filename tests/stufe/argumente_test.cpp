/*
 * Tests the command-line parsing of the stufe tool: dates in day.month.year form, the single
 * directory argument with its options, and the PDF name derived from a plan file's name.
 */
#include "stufe/argumente.h"

#include <gtest/gtest.h>

#include "stufe/programm.h"

namespace kl::stufe {
namespace {

struct DatumFall {
    const char* text;
    bool gueltig;
    int tag, monat, jahr;
};

// Day and month may have one or two digits, but the year needs four. Impossible days, such as 29
// February outside a leap year or 31 April, are rejected, as are signs and trailing characters.
const DatumFall kDaten[] = {
    {"05.03.2026", true, 5, 3, 2026}, {"5.3.2026", true, 5, 3, 2026}, {"29.02.2028", true, 29, 2, 2028},
    {"29.02.2026", false, 0, 0, 0},   {"31.04.2026", false, 0, 0, 0}, {"00.01.2026", false, 0, 0, 0},
    {"01.13.2026", false, 0, 0, 0},   {"1.1.26", false, 0, 0, 0},     {"01-01-2026", false, 0, 0, 0},
    {"01.01.2026x", false, 0, 0, 0},  {"", false, 0, 0, 0},           {"+1.01.2026", false, 0, 0, 0},
    {"01.01.20266", false, 0, 0, 0},
};

TEST(DatumLesen, NurMoeglicheTageInDerFormTTMMJJJJ) {
    for (const auto& f : kDaten) {
        SCOPED_TRACE(f.text);
        const auto d = DatumLesen(f.text);
        ASSERT_EQ(d.has_value(), f.gueltig);
        if (!d) continue;
        EXPECT_EQ(d->tag, f.tag);
        EXPECT_EQ(d->monat, f.monat);
        EXPECT_EQ(d->jahr, f.jahr);
    }
}

struct ArgFall {
    std::vector<std::string> args;
    bool ok;
    Ausgabeform form;
};

TEST(ArgumenteLesen, FormenUndFehler) {
    // heute becomes the cut-off date when --datum is absent.
    const Datum heute{5, 3, 2026};
    // Accepted are exactly one directory, at most one output form, and options followed by their
    // value; --wahlzettel may appear only once.
    const ArgFall faelle[] = {
        {{"dir"}, true, Ausgabeform::Text},
        {{"--json", "dir"}, true, Ausgabeform::Json},
        {{"dir", "--csv"}, true, Ausgabeform::Csv},
        {{"--json", "--csv", "dir"}, false, {}},
        {{}, false, {}},
        {{"dir", "zweites"}, false, {}},
        {{"--unbekannt", "dir"}, false, {}},
        {{"dir", "--datum"}, false, {}},
        {{"dir", "--datum", "32.01.2026"}, false, {}},
        {{"dir", "--wahlzettel"}, false, {}},
        {{"dir", "--wahlzettel", "a", "--wahlzettel", "b"}, false, {}},
    };
    for (const auto& f : faelle) {
        const auto r = ArgumenteLesen(f.args, heute);
        EXPECT_EQ(r.optionen.has_value(), f.ok) << testing::PrintToString(f.args);
        if (r.optionen) {
            EXPECT_EQ(r.optionen->form, f.form);
        }
        // Every rejection must come with an error text.
        if (!r.optionen) {
            EXPECT_FALSE(r.fehler.empty());
        }
    }
}

TEST(ArgumenteLesen, DatumUndZielWerdenUebernommen) {
    const auto r = ArgumenteLesen({"--datum", "18.12.2025", "--wahlzettel", "aus", "dir"}, Datum{5, 3, 2026});
    ASSERT_TRUE(r.optionen);
    EXPECT_EQ(r.optionen->stichtag.tag, 18);
    EXPECT_EQ(r.optionen->stichtag.monat, 12);
    EXPECT_EQ(r.optionen->stichtag.jahr, 2025);
    EXPECT_EQ(r.optionen->wahlzettelVerzeichnis, "aus");
    EXPECT_EQ(r.optionen->verzeichnis, "dir");
    const auto ohne = ArgumenteLesen({"dir"}, Datum{5, 3, 2026});
    // Without --datum the cut-off date is the one passed in as today.
    EXPECT_EQ(ohne.optionen->stichtag.tag, 5);
}

TEST(PdfName, EndungAbiWirdErsetzt) {
    // A .abi ending in any letter case is replaced; any other name gets .pdf appended, and only
    // the last ending counts.
    EXPECT_EQ(PdfName("Muell_Anna.abi"), "Muell_Anna.pdf");
    EXPECT_EQ(PdfName("Muell_Anna.ABI"), "Muell_Anna.pdf");
    EXPECT_EQ(PdfName("Muell.Anna"), "Muell.Anna.pdf");
    EXPECT_EQ(PdfName("x.abi.abi"), "x.abi.pdf");
}

}  // namespace
}  // namespace kl::stufe
