/*
 * Runs kurslotse-stufe from parsed arguments to exit status: help, source, sheet directory,
 * evaluation, statistics, the report in text, JSON or CSV, and the messages on standard error.
 * When sheets are asked for, an observer handed to StufeAuswerten writes a PDF for each loaded and
 * valid file, under a name that no earlier sheet shares case-insensitively. The exit status is 2
 * for a usage error, 1 when anything fell short (a sheet, an unread or invalid file, files beyond
 * the limit, a listed problem, an incomplete report) and 0 otherwise. PdfName and WindowsDateiname
 * turn student file names into sheet names.
 */
#include "stufe/programm.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>
#include <system_error>
#include <variant>

#include "files/ersetzen.h"
#include "stufe/argumente.h"
#include "stufe/auswertung.h"
#include "stufe/bericht.h"
#include "stufe/statistik.h"

namespace kl::stufe {
namespace fs = std::filesystem;
namespace {

// Every usage error ends with the pointer to the help and exit status 2.
int Aufruffehler(std::ostream& err, const std::string& text) {
    err << "kurslotse-stufe: " << text << "\nHilfe: kurslotse-stufe --hilfe\n";
    return ExitAufruf;
}

// True when `pfad` is `basis` or lies below it (both made absolute, links resolved
// as far as they exist), so that no output can land in the evaluated directory.
bool Innerhalb(const fs::path& pfad, const fs::path& basis) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(fs::absolute(pfad, ec), ec);
    const fs::path b = fs::weakly_canonical(fs::absolute(basis, ec), ec);
    // Example: basis /schule/ef and pfad /schule/ef/zettel give "zettel", inside; pfad /schule
    // gives "..", outside; the same path gives ".", which also counts as inside. An empty result,
    // where no relative path exists, counts as outside.
    const fs::path rel = p.lexically_relative(b);
    if (rel.empty()) return false;
    auto it = rel.begin();
    return *it != "..";
}

// ASCII and the Latin-1 capitals of UTF-8 in lower case: the names a
// case-insensitive file system takes for one.
std::string Faltung(const std::string& name) {
    std::string r = name;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto b = static_cast<unsigned char>(r[i]);
        if (b >= 'A' && b <= 'Z') {
            // Example: "Anna.PDF" folds to "anna.pdf". The 0xC3 branch consumes both bytes of the
            // pair, so the second byte is not examined again.
            r[i] = static_cast<char>(b + 32);
        } else if (b == 0xC3 && i + 1 < r.size()) {
            const auto f = static_cast<unsigned char>(r[i + 1]);
            if (f >= 0x80 && f <= 0x9E && f != 0x97) r[i + 1] = static_cast<char>(f + 32);
            ++i;
        }
    }
    return r;
}

}  // namespace

std::string PdfName(const std::string& dateiname) {
    const std::size_t n = dateiname.size();
    // Examples: "Anna.abi" and "Anna.ABI" give "Anna.pdf", "Anna.txt" gives "Anna.txt.pdf". Only a
    // four-character ending is looked at, so "abi" alone becomes "abi.pdf" and ".abi" becomes
    // ".pdf".
    if (n >= 4 && dateiname[n - 4] == '.') {
        std::string endung = dateiname.substr(n - 3);
        for (char& c : endung) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (endung == "abi") return dateiname.substr(0, n - 4) + ".pdf";
    }
    return dateiname + ".pdf";
}

std::string WindowsDateiname(std::string_view name) {
    std::string r;
    for (std::size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x80) {
            // Control bytes, DEL and the nine characters reserved on Windows are replaced byte by
            // byte with "_".
            const bool verboten = b < 0x20 || b == 0x7F ||
                                  std::string_view("<>:\"/\\|?*").find(static_cast<char>(b)) != std::string_view::npos;
            r += verboten ? '_' : static_cast<char>(b);
            ++i;
            continue;
        }
        // One character at a time through the report's own check of UTF-8.
        const std::size_t n = std::min<std::size_t>(b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2, name.size() - i);
        const std::string_view zeichen = name.substr(i, n);
        if (Sichtbar(zeichen) == zeichen) {
            r.append(zeichen);
            i += n;
        } else {
            r += '_';
            ++i;
        }
    }
    while (!r.empty() && (r.back() == '.' || r.back() == ' ')) r.back() = '_';
    if (r.empty()) return "_";
    // The device check uses the part before the first dot, without trailing blanks, in upper case:
    // "con.txt" becomes "_con.txt", "Con .pdf" becomes "_Con .pdf", "COM1.pdf" becomes
    // "_COM1.pdf", while "COM10" stays as it is.
    std::string stamm = r.substr(0, r.find('.'));
    while (!stamm.empty() && stamm.back() == ' ') stamm.pop_back();
    for (char& c : stamm) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    static constexpr std::string_view kGeraete[] = {"CON", "PRN", "AUX", "NUL"};
    bool geraet = std::find(std::begin(kGeraete), std::end(kGeraete), stamm) != std::end(kGeraete);
    if (stamm.size() == 4 && (stamm.starts_with("COM") || stamm.starts_with("LPT")) && stamm[3] >= '0' &&
        stamm[3] <= '9')
        geraet = true;
    return geraet ? "_" + r : r;
}

int StufeProgramm(const std::vector<std::string>& args, Datum heute, std::ostream& out, std::ostream& err,
                  const ZettelSchreiber& schreiber, const AuswertungsNehmer& nehmer) {
    const ArgumentErgebnis a = ArgumenteLesen(args, heute);
    if (!a.optionen) return Aufruffehler(err, a.fehler);
    const Optionen& o = *a.optionen;
    if (o.hilfe) {
        // errno is cleared so that a failure seen after the flush reports the reason of this write
        // rather than one left from earlier calls.
        errno = 0;
        out << Hilfetext();
        out.flush();
        if (!out) {
            const int e = errno;
            err << "kurslotse-stufe: Die Hilfe konnte nicht vollständig geschrieben werden"
                << (e != 0 ? " (" + FehlerGrund(e) + ")" : std::string()) << ".\n";
            return ExitUngueltig;
        }
        return ExitOk;
    }

    // QuelleBestimmen yields either a German message, reported as a usage error, or the source to
    // evaluate.
    const auto quelle = QuelleBestimmen(o.verzeichnis);
    if (const auto* f = std::get_if<std::string>(&quelle)) {
        err << "kurslotse-stufe: " << Sichtbar(*f) << "\n";
        return ExitAufruf;
    }
    const Stufenquelle& q = std::get<Stufenquelle>(quelle);

    fs::path zettelZiel;
    if (o.wahlzettelVerzeichnis) {
        if (!schreiber)
            return Aufruffehler(err, "Die PDF-Ausgabe der Wahlzettel ist in diesem Programm nicht verfügbar.");
        zettelZiel = fs::path(*o.wahlzettelVerzeichnis);
        std::error_code ec;
        // The directory to protect is the one named on the command line when it is a directory,
        // otherwise the source's file directory; the target may lie inside neither of the two.
        const fs::path geschuetzt = fs::is_directory(o.verzeichnis, ec) ? fs::path(o.verzeichnis) : q.dateiVerzeichnis;
        if (Innerhalb(zettelZiel, geschuetzt) || Innerhalb(zettelZiel, q.dateiVerzeichnis))
            return Aufruffehler(err, "Das Zielverzeichnis \"" + zettelZiel.string() +
                                         "\" liegt im ausgewerteten Verzeichnis; dort wird nichts geschrieben.");
        // What stands in the way, named as it is: a dangling link or a file is no full directory.
        const auto steht = fs::symlink_status(zettelZiel, ec);
        // A link to a missing target and an existing non-directory are named as such here, before
        // create_directories is tried.
        if (fs::is_symlink(steht) && !fs::exists(fs::status(zettelZiel, ec))) {
            err << "kurslotse-stufe: Das Zielverzeichnis \"" << Sichtbar(zettelZiel.string())
                << "\" kann nicht angelegt werden: Dort steht ein Verweis auf ein fehlendes Ziel.\n";
            return ExitAufruf;
        }
        if (fs::exists(fs::status(zettelZiel, ec)) && !fs::is_directory(fs::status(zettelZiel, ec))) {
            err << "kurslotse-stufe: Das Zielverzeichnis \"" << Sichtbar(zettelZiel.string())
                << "\" kann nicht angelegt werden: Dort steht eine Datei, kein Verzeichnis.\n";
            return ExitAufruf;
        }
        ec.clear();
        fs::create_directories(zettelZiel, ec);
        // Success is judged by whether the directory exists afterwards rather than by ec, since an
        // already existing directory is equally usable.
        if (!fs::is_directory(zettelZiel)) {
            err << "kurslotse-stufe: Das Zielverzeichnis \"" << zettelZiel.string() << "\" kann nicht angelegt werden"
                << (ec ? ": " + FehlerGrund(ec.value()) : std::string()) << ".\n";
            return ExitAufruf;
        }
    }

    bool zettelFehler = false;
    std::vector<std::string> hinweise;
    // Sheet names already given, folded as a case-insensitive file system would
    // compare them: two students never share one sheet.
    std::set<std::string> vergeben;
    LadeBeobachter beobachter;
    if (o.wahlzettelVerzeichnis) {
        // Only files that were loaded and passed the check get a sheet; others are skipped without
        // a message. The observer fills vergeben and hinweise and sets zettelFehler, all captured
        // by reference from this function.
        beobachter = [&](const Laufbahn& p, SchuelerErgebnis& e) {
            if (!e.Geladen || !e.Gueltig) return;
            const std::string name = PdfName(e.Datei);
            std::string gewaehlt = name;
            // Collision example: after "Anna.abi" got "Anna.pdf", "ANNA.abi" folds to the same
            // name and gets "ANNA (2).pdf"; a third such file gets " (3)". The number goes before
            // the ".pdf" that PdfName always ends with.
            for (int n = 2; !vergeben.insert(Faltung(gewaehlt)).second; ++n)
                gewaehlt = name.substr(0, name.size() - 4) + " (" + std::to_string(n) + ").pdf";
            if (gewaehlt != name)
                hinweise.push_back("Der Wahlzettel für " + e.Datei + " heißt " + gewaehlt + ", weil " + name +
                                   " schon für eine andere Datei vergeben ist.");
            // The name's own bytes, whatever their encoding: no round trip through text.
            const fs::path ziel = zettelZiel / fs::path(gewaehlt);
            // A failed sheet is reported and marks the run as not fully successful, while the
            // other files are still handled.
            if (const auto f = schreiber(p, ziel)) {
                zettelFehler = true;
                err << "kurslotse-stufe: Wahlzettel für " << Sichtbar(e.Datei) << " nicht geschrieben (\""
                    << Sichtbar(ziel.string()) << "\"): " << Sichtbar(*f) << "\n";
            }
        };
    }

    // The character passed second is '.' for JSON and ',' for text and CSV.
    const Auswertungsoptionen ao{o.stichtag, o.form == Ausgabeform::Json ? '.' : ',', o.wahlhinweise};
    StufenErgebnis ergebnis = StufeAuswerten(q, ao, beobachter);
    // The renaming notes gathered by the observer during the evaluation are put into the result
    // here.
    ergebnis.Hinweise = std::move(hinweise);
    const Statistik statistik = StatistikBilden(ergebnis.Schueler);
    // The taker sees the evaluation before any report byte is written, so it is called even when
    // writing the report fails later.
    if (nehmer) nehmer(ergebnis, statistik, o.stichtag);

    // errno is cleared before the report so that berichtFehler reflects a failure of this write.
    errno = 0;
    switch (o.form) {
        case Ausgabeform::Text:
            out << TextBericht(ergebnis, statistik, o.stichtag);
            break;
        case Ausgabeform::Json:
            out << JsonBericht(ergebnis, statistik, o.stichtag, o.wahlhinweise);
            break;
        case Ausgabeform::Csv:
            if (o.bom) out << CsvBom;
            out << CsvBericht(ergebnis);
            break;
    }
    out.flush();
    // A report cut short by a full disk or a closed output is no success.
    const bool berichtGeschrieben = static_cast<bool>(out);
    const int berichtFehler = errno;

    // Success needs no failed sheet, no files beyond the 250 limit and no listed problem; the loop
    // below also requires every file to be loaded and valid.
    bool allesGut = !zettelFehler && ergebnis.NichtAusgewertet == 0 && ergebnis.Probleme.empty();
    for (const auto& p : ergebnis.Probleme) err << "kurslotse-stufe: " << Sichtbar(p) << "\n";
    for (const auto& h : ergebnis.Hinweise) err << "kurslotse-stufe: " << Sichtbar(h) << "\n";
    if (ergebnis.NichtAusgewertet > 0)
        err << "kurslotse-stufe: " << ergebnis.NichtAusgewertet
            << " weitere .abi-Dateien nicht ausgewertet (höchstens 250 wie im Lehrermodus).\n";
    for (const auto& e : ergebnis.Schueler) {
        if (!e.Geladen)
            err << "kurslotse-stufe: " << Sichtbar(e.Datei) << " nicht lesbar: " << Sichtbar(e.Fehler) << "\n";
        allesGut = allesGut && e.Geladen && e.Gueltig;
    }
    // An incomplete report returns 1 even when every file was valid, after all messages above have
    // been printed.
    if (!berichtGeschrieben) {
        err << "kurslotse-stufe: Der Bericht konnte nicht vollständig geschrieben werden"
            << (berichtFehler != 0 ? " (" + FehlerGrund(berichtFehler) + ")" : std::string()) << ".\n";
        return ExitUngueltig;
    }
    return allesGut ? ExitOk : ExitUngueltig;
}

Programmausgabe StufeProgrammText(const std::vector<std::string>& args, Datum heute, const ZettelSchreiber& schreiber,
                                  const AuswertungsNehmer& nehmer) {
    std::ostringstream out, err;
    Programmausgabe a;
    // Both streams are collected in memory; the status is the one StufeProgramm returns for the
    // same arguments.
    a.status = StufeProgramm(args, heute, out, err, schreiber, nehmer);
    a.aus = out.str();
    a.fehler = err.str();
    return a;
}

}  // namespace kl::stufe
