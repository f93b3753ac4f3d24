#include "files/dateiname.h"

#include <gtest/gtest.h>

#include <fstream>

#include "hilfen.h"

namespace kl {
namespace {

namespace fs = std::filesystem;

// A folder and a file named in Windows-1252, as copied from the school's share,
// beside a file whose name is proper UTF-8.
struct Ablage : ::testing::Test {
    test::TempVerzeichnis t;
    fs::path ordnerRoh, dateiRoh;
    void SetUp() override {
        ordnerRoh = t.pfad / std::string("Sch\xFCler");
        dateiRoh = ordnerRoh / std::string("M\xFCller_Anna.abi");
        fs::create_directories(ordnerRoh);
        std::ofstream(dateiRoh) << "x";
        std::ofstream(ordnerRoh / "Müller_Ben.abi") << "x";
    }
    std::string Text(const std::string& rest) const { return (t.pfad / rest).string(); }
};

struct Pfadfall {
    const char* name;
    const char* gegeben;  // below the temporary folder, as a dialog gives it
    const char* roh;      // expected on disk, below the temporary folder
};
class PfadAufloesen : public Ablage, public ::testing::WithParamInterface<Pfadfall> {};

TEST_P(PfadAufloesen, FindetDenNamenWieErAufDemDatentraegerSteht) {
    const Pfadfall& f = GetParam();
    EXPECT_EQ(PfadAufDemDatentraeger(Text(f.gegeben)), t.pfad / std::string(f.roh));
}

const Pfadfall kPfade[] = {
    {"OrdnerUndDateiInWindows1252", "Schüler/Müller_Anna.abi", "Sch\xFCler/M\xFCller_Anna.abi"},
    {"Utf8DateiImWindows1252Ordner", "Schüler/Müller_Ben.abi", "Sch\xFCler/Müller_Ben.abi"},
    {"OrdnerAllein", "Schüler", "Sch\xFCler"},
    {"NichtDaBleibtWieGegeben", "Schüler/Meier.abi", "Sch\xFCler/Meier.abi"},
    {"UnterFehlendemOrdnerNichts", "Lehrer/Müller_Anna.abi", "Lehrer/Müller_Anna.abi"},
};
INSTANTIATE_TEST_SUITE_P(Faelle, PfadAufloesen, ::testing::ValuesIn(kPfade),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace kl
