// Whole-file replacement and small side files against real file systems: a
// full disk (a file-size limit in a child process), planted links, names at
// the length limit, and neighbours that are no regular files.
#include "files/ersetzen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "gemeinsam/kindprozess.h"
#include "hilfen.h"

namespace kl {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as text for exact comparison.
std::string Lesen(const fs::path& p) {
    const auto b = test::DateiInhalt(p);
    return {b.begin(), b.end()};
}

// Returns sorted names, dot files included, so a leftover temporary file shows up in the
// comparison.
std::vector<std::string> Eintraege(const fs::path& d) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(d)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

TEST(DateiErsetzen, SchreibtNeuUndErsetztOhneReste) {
    test::TempVerzeichnis t;
    const fs::path ziel = t.pfad / "a.pdf";
    // An empty result means success; a set result carries the reason.
    ASSERT_FALSE(DateiErsetzen(ziel, "eins"));
    EXPECT_EQ(Lesen(ziel), "eins");
    ASSERT_FALSE(DateiErsetzen(ziel, std::string(100000, 'x')));
    EXPECT_EQ(Lesen(ziel), std::string(100000, 'x'));
    // After two replacements only the target itself is left in the directory.
    EXPECT_EQ(Eintraege(t.pfad), std::vector<std::string>{"a.pdf"});
}

// The disk is full after `grenze` bytes of a file: nothing is reported as
// written, the old file stays complete, no temporary file is left.
struct VollePlatte {
    const char* name;
    // File-size limit for the child process, in bytes.
    rlim_t grenze;
    // Size of the new content to write.
    std::size_t groesse;
    // Whether a complete old file exists beforehand.
    bool alteDatei;
};
void PrintTo(const VollePlatte& f, std::ostream* os) {
    *os << f.name << " (Grenze " << f.grenze << " Bytes, " << f.groesse << " Bytes neu"
        << (f.alteDatei ? ", alte Datei da)" : ", keine alte Datei)");
}
class DateiErsetzenVoll : public testing::TestWithParam<VollePlatte> {};

TEST_P(DateiErsetzenVoll, MeldetFehlerUndBehaeltDieAlteDatei) {
    const VollePlatte& f = GetParam();
    test::TempVerzeichnis t;
    const fs::path ziel = t.pfad / "zettel.pdf";
    if (f.alteDatei) test::DateiSchreiben(ziel, std::string("alter vollständiger Zettel"));
    const std::string neu(f.groesse, 'n');
    // The limit applies only inside the child, so the test process can still write. Exit 1 with
    // the reason on stderr means the failure was reported.
    const auto kind = test::ImKind(test::MitDateigrenze(f.grenze), [&] {
        const auto fehler = DateiErsetzen(ziel, neu);
        if (!fehler) return 0;
        std::fprintf(stderr, "%s", fehler->c_str());
        return 1;
    });
    // KindOhneBedingungen means the limit could not be set, which would make this run meaningless.
    ASSERT_NE(kind.status, test::KindOhneBedingungen);
    EXPECT_EQ(kind.status, 1) << "a short file must not count as written";
    EXPECT_FALSE(kind.err.empty());
    // A reason built from an errno of 0 reads "Success" on glibc, so a write cut short by the
    // limit must still yield a real reason.
    EXPECT_EQ(kind.err.find("Success"), std::string::npos) << kind.err;
    // With an old file present, that file, complete, must be all that remains; without one, not
    // even a partial target may remain.
    if (f.alteDatei) {
        EXPECT_EQ(Lesen(ziel), "alter vollständiger Zettel");
        EXPECT_EQ(Eintraege(t.pfad), std::vector<std::string>{"zettel.pdf"});
    } else {
        EXPECT_TRUE(Eintraege(t.pfad).empty());
    }
}

// A limit of 0 lets nothing be written, 4096 stops a 20000-byte file part way, 19999 fails by one
// byte, and 16384 fails a 70000-byte new file with no old one.
INSTANTIATE_TEST_SUITE_P(Faelle, DateiErsetzenVoll,
                         testing::Values(VollePlatte{"NichtsPasst", 0, 5000, true},
                                         VollePlatte{"HalbVoll", 4096, 20000, true},
                                         VollePlatte{"KnappZuKlein", 19999, 20000, false},
                                         VollePlatte{"NeuUndVoll", 16384, 70000, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(DateiErsetzen, GelegteVerweiseWerdenNieVerfolgt) {
    test::TempVerzeichnis t;
    const fs::path opfer = t.pfad / "opfer.txt";
    test::DateiSchreiben(opfer, std::string("unberührt"));
    const fs::path ziel = t.pfad / "ziel" / "a.pdf";
    fs::create_directories(ziel.parent_path());
    // Links at every name a guesser might try, and at the target itself.
    for (const char* n : {"a.pdf.entsteht", "a.pdf.tmp", "a.pdf~", ".a.pdf", ".kl-.tmp"})
        fs::create_symlink(opfer, ziel.parent_path() / n);
    fs::create_symlink(opfer, ziel);
    ASSERT_FALSE(DateiErsetzen(ziel, "neu"));
    EXPECT_EQ(Lesen(opfer), "unberührt");
    EXPECT_FALSE(fs::is_symlink(ziel)) << "the link itself is replaced, its target is not written";
    EXPECT_EQ(Lesen(ziel), "neu");
}

// A save killed half-way (kill -9) leaves its temporary file; the next save
// into the directory removes such leftovers of our own pattern, and nothing else.
TEST(DateiErsetzen, VerwaisteZwischendateienWerdenEntfernt) {
    test::TempVerzeichnis t;
    // The pattern is .kl-, 24 lowercase hex digits, then .tmp. alt and frisch match it; the xyz
    // and uppercase names do not.
    const std::string alt = ".kl-0123456789abcdef01234567.tmp", frisch = ".kl-89abcdef0123456789abcdef.tmp";
    for (const std::string& n :
         {alt, frisch, std::string(".kl-xyz.tmp"), std::string(".kl-0123456789ABCDEF01234567.tmp")})
        test::DateiSchreiben(t.pfad / n, std::string("halb"));
    // A link whose name matches the pattern and that points at a regular file.
    fs::create_symlink(t.pfad / "opfer", t.pfad / ".kl-ffffffffffffffffffffffff.tmp");
    test::DateiSchreiben(t.pfad / "opfer", std::string("bleibt"));
    const auto vorStunde = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Only these three are aged by an hour, so frisch stays new.
    for (const char* n : {".kl-0123456789abcdef01234567.tmp", ".kl-xyz.tmp", ".kl-0123456789ABCDEF01234567.tmp"})
        fs::last_write_time(t.pfad / n, vorStunde);
    ASSERT_FALSE(DateiErsetzen(t.pfad / "Mülle_Anna.abi", "neu"));
    EXPECT_FALSE(fs::exists(t.pfad / alt));
    EXPECT_TRUE(fs::exists(t.pfad / frisch)) << "a writer may still be at work";
    // Names outside the pattern stay even when they are old.
    EXPECT_TRUE(fs::exists(t.pfad / ".kl-xyz.tmp"));
    EXPECT_TRUE(fs::exists(t.pfad / ".kl-0123456789ABCDEF01234567.tmp"));
    // The link stays, and the file it points at keeps its six bytes.
    EXPECT_TRUE(fs::is_symlink(t.pfad / ".kl-ffffffffffffffffffffffff.tmp"));
    EXPECT_EQ(test::DateiInhalt(t.pfad / "opfer").size(), 6u);
}

TEST(DateiErsetzen, NamenBisZurLaengengrenze) {
    test::TempVerzeichnis t;
    // Gets NAME_MAX for this file system. Names up to it must be replaceable, so a temporary name
    // cannot be formed by lengthening the target's.
    const long grenze = ::pathconf(t.pfad.c_str(), _PC_NAME_MAX);
    ASSERT_GT(grenze, 20);
    for (const long laenge : {grenze - 8, grenze - 1, grenze}) {
        // laenge - 4 x's plus ".pdf" make the name exactly laenge characters long.
        const fs::path ziel = t.pfad / (std::string(static_cast<std::size_t>(laenge) - 4, 'x') + ".pdf");
        EXPECT_FALSE(DateiErsetzen(ziel, "inhalt")) << laenge;
        EXPECT_EQ(Lesen(ziel), "inhalt") << laenge;
    }
}

TEST(DateiErsetzen, FehlendesVerzeichnisNenntDenGrund) {
    test::TempVerzeichnis t;
    // A missing directory must give a reason, and not one read from an errno of 0.
    const auto fehler = DateiErsetzen(t.pfad / "fehlt" / "a.pdf", "x");
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->find("Success"), std::string::npos) << *fehler;
}

// Neighbours of a year group that are no regular file: read without blocking,
// refused with a German reason.
struct Sonderdatei {
    const char* name;
    // Creates the special entry at the given path.
    std::function<void(const fs::path&)> anlegen;
    const char* grund;  // empty: missing, not an error
};
void PrintTo(const Sonderdatei& f, std::ostream* os) { *os << f.name << " (Grund: \"" << f.grund << "\")"; }
class KleineDateiSonderfall : public testing::TestWithParam<Sonderdatei> {};

TEST_P(KleineDateiSonderfall, WirdAbgelehntOhneZuHaengen) {
    test::TempVerzeichnis t;
    const fs::path p = t.pfad / "Schüler EF.txt";
    GetParam().anlegen(p);
    // In a child, so that a hang fails the test by its alarm instead of blocking ctest.
    const auto kind = test::ImKind({}, [&] {
        ::alarm(10);
        const KleineDatei d = KleineDateiLesen(p, 1u << 20);
        // Exit codes: 2 means missing, 3 means refused with the reason on stderr, and 0 means
        // read.
        if (std::holds_alternative<KleineDateiFehlt>(d)) return 2;
        if (const auto* f = std::get_if<KleineDateiFehler>(&d)) {
            std::fprintf(stderr, "%s", f->grund.c_str());
            return 3;
        }
        return 0;
    });
    const std::string grund = GetParam().grund;
    if (grund.empty()) {
        EXPECT_EQ(kind.status, 2);
    } else {
        EXPECT_EQ(kind.status, 3) << kind.err << " signal " << kind.signal;
        EXPECT_NE(kind.err.find(grund), std::string::npos) << kind.err;
    }
}

// A FIFO without a writer can block on open, /dev/zero never ends, and a dangling or self-pointing
// link cannot resolve. Each must be refused with its German reason, while a missing path is not an
// error.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KleineDateiSonderfall,
    testing::Values(Sonderdatei{"Fehlt", [](const fs::path&) {}, ""},
                    Sonderdatei{"Verzeichnis", [](const fs::path& p) { fs::create_directory(p); }, "Verzeichnis"},
                    Sonderdatei{"Fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                                "keine gewöhnliche Datei"},
                    Sonderdatei{"VerweisAufDevZero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
                                "keine gewöhnliche Datei"},
                    Sonderdatei{"HaengenderVerweis",
                                [](const fs::path& p) { fs::create_symlink(p.parent_path() / "weg", p); },
                                "fehlendes Ziel"},
                    Sonderdatei{"Verweisschleife", [](const fs::path& p) { fs::create_symlink(p, p); }, "im Kreis"},
                    Sonderdatei{"ZuGross",
                                [](const fs::path& p) {
                                    test::DateiSchreiben(p, std::string("x"));
                                    // The file is grown to 5 MiB without writing, past the 1 MiB
                                    // limit passed to KleineDateiLesen.
                                    fs::resize_file(p, 5u << 20);
                                },
                                "zu groß"}),
    [](const auto& i) { return std::string(i.param.name); });

// A link to a regular file must read exactly like the file itself.
TEST(KleineDatei, GewoehnlicheDateiUndVerweisDarauf) {
    test::TempVerzeichnis t;
    test::DateiSchreiben(t.pfad / "a.txt", std::string("Kopf\nZeile\n"));
    fs::create_symlink(t.pfad / "a.txt", t.pfad / "b.txt");
    for (const char* n : {"a.txt", "b.txt"}) {
        const KleineDatei d = KleineDateiLesen(t.pfad / n, 100);
        ASSERT_TRUE(std::holds_alternative<std::string>(d)) << n;
        EXPECT_EQ(std::get<std::string>(d), "Kopf\nZeile\n");
    }
    // A limit of 5, below the 11-byte content, is refused rather than cut.
    EXPECT_TRUE(std::holds_alternative<KleineDateiFehler>(KleineDateiLesen(t.pfad / "a.txt", 5)));
}

TEST(KleineDatei, OhneLeserechtMitGrund) {
    test::TempVerzeichnis t;
    const fs::path p = t.pfad / "geheim.txt";
    test::DateiSchreiben(p, std::string("x"));
    // No permission bits are set. Root would read the file anyway, so the child drops root's
    // rights before reading.
    fs::permissions(p, fs::perms::none);
    const auto kind = test::ImKind(test::OhneRootrechte(), [&] {
        const KleineDatei d = KleineDateiLesen(p, 100);
        return std::holds_alternative<KleineDateiFehler>(d) ? 3 : 0;
    });
    ASSERT_NE(kind.status, test::KindOhneBedingungen) << "cannot drop root's rights";
    EXPECT_EQ(kind.status, 3);
}

}  // namespace
}  // namespace kl
