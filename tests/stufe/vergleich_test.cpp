// Whole-program fingerprints of a few hundred generated course paths: the
// record bytes, the main window after each path and after reloading it (also
// with option bytes out of range), the check report, the sheet's drawing calls,
// the grade table and the year-group tool's JSON and CSV output. Any change in
// behaviour shows as a changed line of daten/vergleich.txt.
//
// KL_VERGLEICH_SCHREIBEN=1 rewrites the file (only after a deliberate change of
// behaviour); KL_VERGLEICH_AUSGABE=<dir> leaves the full texts there to diff.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../gemeinsam/aufzeichnende_flaeche.h"
#include "check/pruefansicht.h"
#include "check/pruefung.h"
#include "files/abidatei.h"
#include "grades/bestehen.h"
#include "grades/notenausgabe.h"
#include "laufbahngenerator.h"
#include "sheet/wahlzettel.h"
#include "stufe/auswertung.h"
#include "stufe/programm.h"

namespace kl::test {
namespace {
namespace fs = std::filesystem;

constexpr int kLaufbahnen = 250;  // what one year group may hold
constexpr Datum kStichtag{15, 3, 2026};

// Hashes each byte by xor-ing it in and then multiplying, so every byte and its position change
// the result; the same text always gives the same value on every run and platform.
std::uint64_t Fnv(std::string_view t) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : t) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Sixteen hex digits plus the terminator fill the buffer exactly, and zero padding keeps every
// fingerprint the same width.
std::string Hex(std::uint64_t h) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
    return b;
}

// A missing colour prints as a single '-', so it can't be mistaken for black; the casts make
// byte-sized fields print as numbers rather than characters.
void FarbeText(std::ostream& o, const std::optional<Farbe>& f) {
    if (!f) return void(o << '-');
    o << int(f->r) << '/' << int(f->g) << '/' << int(f->b) << '/' << int(f->system);
}

// Writes one line per control with every property that a change in behaviour could touch. Each
// list entry is followed by '|', so empty entries still show in the text.
void SteuerText(std::ostream& o, std::string_view name, const Steuerelement& s) {
    o << name << " t=" << s.text << " i=" << s.index << " m=" << s.markiert << " h=" << s.hinweis << " s=" << s.sichtbar
      << " a=" << s.aktiv << " b=" << s.breite << " f=";
    FarbeText(o, s.farbe);
    o << " sf=";
    FarbeText(o, s.schriftfarbe);
    o << " e=";
    for (const auto& e : s.eintraege) o << e << '|';
    o << '\n';
}

// Gives the derived values plus two option bytes of the state; it is compared between two loads,
// never written to the protocol.
std::string Werte(const kl::Laufbahn& l) {
    std::ostringstream o;
    const Abgeleitet& d = l.d;
    o << int(d.ZK1) << ' ' << int(d.ZK2) << ' ' << d.ZKAnzahl << " gk";
    for (int g : d.GKZahl) o << ' ' << g;
    o << " std " << double(d.StdEF) << ' ' << double(d.StdQ1) << ' ' << double(d.StdQ2) << ' ' << double(d.StdDiffQ);
    for (int s : d.Std60) o << ' ' << s;
    o << " kurse " << d.KurseQ << ' ' << d.KennungTyp << d.KennungAbwahl << " efspaeter " << int(l.a.AbwahlEFSpaeter)
      << " verborgen " << int(l.a.AbiFaecherVerborgen);
    return o.str();
}

// The year-group tool loads without a window; state and derived values must be
// exactly what the planner's loading gives.
void OhneFensterWieGeladen(const Planer& geladen, const AbiDateiSatz& satz) {
    // Starts from a fresh path for the fixed date and derives everything from the record bytes
    // alone, with no window involved.
    kl::Laufbahn l = stufe::LaufbahnFuerStichtag(kStichtag, ',');
    SatzAbleiten(l, satz);
    EXPECT_EQ(SatzBilden(l.z), SatzBilden(geladen.z));
    EXPECT_EQ(l.z.Schriftlich, geladen.z.Schriftlich);
    EXPECT_EQ(Werte(l), Werte(geladen));
}

// Builds the window title, then every control, then the derived values, so a change that shows on
// no control still alters the text.
std::string Hauptfenster(const Planer& p) {
    std::ostringstream o;
    o << p.v.Fenstertitel << '\n';
    p.v.FuerAlle([&](std::string_view n, const Steuerelement& s) { SteuerText(o, n, s); });
    const Abgeleitet& d = p.d;
    o << "ZK " << Nr(d.ZK1) << ' ' << Nr(d.ZK2) << ' ' << d.ZKAnzahl << " GK";
    for (int g : d.GKZahl) o << ' ' << g;
    o << " Std " << static_cast<double>(d.StdEF) << ' ' << static_cast<double>(d.StdQ1) << ' '
      << static_cast<double>(d.StdQ2) << ' ' << static_cast<double>(d.StdDiffQ) << " 60";
    for (int g : d.Std60) o << ' ' << g;
    o << " KQ " << d.KurseQ << " K " << d.KennungTyp << '|' << d.KennungAbwahl << '\n';
    return o.str();
}

std::string Pruefbericht(const Planer& p) {
    PruefAnsicht v;
    // The sizes are fixed so the report's layout is the same on every run.
    PruefFensterErzeugen(v, 1280, 800, 900, 700);
    MeldungAnzeigen(p, v);
    std::ostringstream o;
    v.FuerAlle([&](std::string_view n, const Steuerelement& s) { SteuerText(o, n, s); });
    return o.str();
}

std::string Aufrufe(const AufzeichnendeFlaeche& f) {
    std::ostringstream o;
    for (const auto& a : f.aufrufe)
        o << a.art << ' ' << a.x1 << ' ' << a.y1 << ' ' << a.x2 << ' ' << a.y2 << ' ' << a.text << ' ' << a.schrift.name
          << ' ' << a.schrift.punkt << ' ' << a.schrift.fett << ' ' << int(a.farbe.r) << '/' << int(a.farbe.g) << '/'
          << int(a.farbe.b) << ' ' << a.breite << '\n';
    return o.str();
}

std::string Zettel(const Planer& p) {
    AufzeichnendeFlaeche f;
    // Prints at a fixed time on the fixed date, so the sheet's date text never changes between
    // runs.
    WahlZettelDruck(f, p, DruckZeitpunkt{kStichtag, 14, 30});
    return Aufrufe(f);
}

std::string Notentabelle(const Planer& p) {
    // Works on a copy because the steps below change the state. The order is needed: prepare, then
    // align the project course grade, then evaluate, then draw.
    LaufbahnZustand z = p.z;
    Notenberechnung nb;
    BerechnungVorbereiten(z, p.d, p.a, nb.satz);
    ProjektkursNoteAngleichen(z);
    AbiturAuswerten(z, nb);
    AufzeichnendeFlaeche f(800, 600);
    Bildschirmausgabe(f, z, nb, ',');
    std::ostringstream o;
    o << int(nb.ergebnis.Stand) << ' ' << nb.ergebnis.PunkteGesamt << ' ' << static_cast<double>(z.AbiNote) << '\n';
    return o.str() + Aufrufe(f);
}

std::string Satz(const AbiDateiSatz& s) { return std::string(s.begin(), s.end()); }

// Collects one "key hash" line per text for the reference file. It can also write each full text
// to a file named after its key.
class Protokoll {
public:
    // A null environment value leaves the path empty, and then nothing is written to disk.
    explicit Protokoll(const char* ausgabe) : ausgabe_(ausgabe ? ausgabe : "") {
        if (!ausgabe_.empty()) fs::create_directories(ausgabe_);
    }
    void Zeile(const std::string& schluessel, const std::string& inhalt) {
        zeilen_ << schluessel << ' ' << Hex(Fnv(inhalt)) << '\n';
        if (!ausgabe_.empty()) std::ofstream(ausgabe_ / schluessel, std::ios::binary) << inhalt;
    }
    std::string Text() const { return zeilen_.str(); }

private:
    fs::path ausgabe_;
    std::ostringstream zeilen_;
};

std::string DateiLesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Vergleich, GenerierteLaufbahnenVerhaltenSichWieVorher) {
    // The process id keeps parallel runs apart, and removing the folder first clears anything a
    // previous run left behind.
    const fs::path dir = fs::temp_directory_path() / ("kl_vergleich_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Protokoll prot(std::getenv("KL_VERGLEICH_AUSGABE"));

    Planer start;
    HauptfensterErzeugen(start, kStichtag, 1280, 800, ',');
    for (int i = 0; i < kLaufbahnen; ++i) {
        // Seeding with i+1 makes each path repeat exactly, whatever the other paths drew.
        Zufall r(static_cast<std::uint64_t>(i) + 1);
        Planer p = start;
        // Even indices build valid paths and odd ones build arbitrary ones, so the protocol covers
        // both accepted and rejected input.
        if (i % 2 == 0)
            GueltigeLaufbahn(p, r, r.Bis(6));
        else
            Laufbahn(p, r, r.Wurf(50) ? r.Bis(4) : 5 + r.Bis(40));
        if (r.Wurf(70)) ZufallsNoten(p, r, r.Wurf(15));
        char n[16];
        // Three digits give keys 000 to 249 that sort in generation order.
        std::snprintf(n, sizeof n, "%03d", i);
        const std::string k = n;
        prot.Zeile(k + ".fenster", Hauptfenster(p));
        const AbiDateiSatz satz = SatzBilden(p.z);
        prot.Zeile(k + ".abi", Satz(satz));
        // The record files stay in the folder so the year-group tool can read them all at the end.
        ASSERT_EQ(SatzSchreiben(satz, dir / (k + ".abi")), std::nullopt);

        // Reloaded as the planner loads it.
        Planer q = start;
        StufenDaten sd;
        SatzLaden(q, sd, &satz);
        prot.Zeile(k + ".geladen", Hauptfenster(q));
        prot.Zeile(k + ".pruefung", Pruefbericht(q));
        prot.Zeile(k + ".zettel", Zettel(q));
        prot.Zeile(k + ".noten", Notentabelle(q));
        OhneFensterWieGeladen(q, satz);

        // One option byte out of range still loads and is shown as before.
        AbiDateiSatz kaputt = satz;
        // The damaged byte is one of the twelve that start at SchwerpunktArt.
        const std::size_t stelle = abisatz::SchwerpunktArt + static_cast<std::size_t>(r.Bis(12));
        // Half the time a small value is chosen and otherwise any byte value, so both near-valid
        // and wild options are covered.
        kaputt[stelle] = static_cast<std::uint8_t>(r.Wurf(50) ? r.Bis(6) : r.Bis(256));
        Planer w = start;
        SatzLaden(w, sd, &kaputt);
        OhneFensterWieGeladen(w, kaputt);
        // The position and the new value lead the text, so a changed line shows which byte was
        // damaged.
        prot.Zeile(k + ".byte", std::to_string(stelle) + '=' + std::to_string(kaputt[stelle]) + '\n' + Hauptfenster(w) +
                                    Pruefbericht(w) + Zettel(w));
    }

    for (const char* form : {"--json", "--csv"}) {
        std::ostringstream out, err;
        // Runs the tool once per output format over every record written above.
        const int rc = stufe::StufeProgramm({form, "--datum", "15.03.2026", dir.string()}, kStichtag, out, err);
        std::string text = out.str();
        // Replaces every occurrence of the temporary path with DIR, because that path contains the
        // process id and would change the hash on every run.
        for (std::size_t at; (at = text.find(dir.string())) != std::string::npos;)
            text.replace(at, dir.string().size(), "DIR");
        prot.Zeile(std::string("stufe") + form, std::to_string(rc) + '\n' + text + err.str());
    }
    fs::remove_all(dir);

    const fs::path gold = fs::path(KL_TESTDATEN) / "vergleich.txt";
    // Rewriting always fails, so a run that rewrites the reference file can never count as a pass.
    if (std::getenv("KL_VERGLEICH_SCHREIBEN")) {
        std::ofstream(gold, std::ios::binary) << prot.Text();
        FAIL() << "vergleich.txt rewritten; run again without KL_VERGLEICH_SCHREIBEN";
    }
    const std::string soll = DateiLesen(gold);
    // A missing file reads as empty and stops the test here.
    ASSERT_FALSE(soll.empty()) << "missing " << gold;
    // Line by line, so a failure names the path and the aspect that changed.
    std::istringstream a(soll), b(prot.Text());
    std::string za, zb;
    int abweichungen = 0;
    // The comparison stops at the end of the shorter text. Only the first 20 differences are
    // reported, but all of them are counted.
    while (std::getline(a, za) && std::getline(b, zb))
        if (za != zb && ++abweichungen <= 20) ADD_FAILURE() << "was: " << za << "\nnow: " << zb;
    EXPECT_EQ(abweichungen, 0);
    // Catches lines added or missing at the end, which the loop above can't see.
    EXPECT_EQ(soll.size(), prot.Text().size());
}

}  // namespace
}  // namespace kl::test
