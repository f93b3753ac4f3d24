/*
 * Turns the argument list of the year-group tool into an Optionen value or a German error message,
 * and supplies its help text. ArgumenteLesen reads the arguments in one pass, stopping at the
 * first error, and only afterwards checks how the options combine. DatumLesen serves --datum and
 * relies on Ziffern for each part and on TageImMonat for the day range.
 */
#include "stufe/argumente.h"

#include <charconv>

namespace kl::stufe {
namespace {

// Gregorian rule: 1900 is no leap year (divisible by 100, not by 400), 2000 is one.
bool Schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

int TageImMonat(int monat, int jahr) {
    static constexpr int kTage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat == 2 && Schaltjahr(jahr)) return 29;
    // monat must lie in 1..12; DatumLesen checks this before calling.
    return kTage[monat - 1];
}

// Only ASCII digits count, so a sign, a space or an empty part fails; with at most four digits the
// value cannot overflow int, so the from_chars result is not checked.
std::optional<int> Ziffern(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int wert = 0;
    std::from_chars(s.data(), s.data() + s.size(), wert);
    return wert;
}

}  // namespace

std::optional<Datum> DatumLesen(std::string_view text) {
    // The first two dots split day, month and year; any further dot lands in the year part and
    // fails the digit check.
    const auto p1 = text.find('.');
    if (p1 == std::string_view::npos) return std::nullopt;
    const auto p2 = text.find('.', p1 + 1);
    if (p2 == std::string_view::npos) return std::nullopt;
    const auto tag = Ziffern(text.substr(0, p1), 1, 2);
    const auto monat = Ziffern(text.substr(p1 + 1, p2 - p1 - 1), 1, 2);
    // The year must have exactly four digits, so "9.5.25" is refused.
    const auto jahr = Ziffern(text.substr(p2 + 1), 4, 4);
    if (!tag || !monat || !jahr) return std::nullopt;
    if (*jahr < 1900 || *monat < 1 || *monat > 12) return std::nullopt;
    // For example, 29.2.2023 is refused because TageImMonat gives 28, while 29.2.2024 passes.
    if (*tag < 1 || *tag > TageImMonat(*monat, *jahr)) return std::nullopt;
    return Datum{*tag, *monat, *jahr};
}

ArgumentErgebnis ArgumenteLesen(const std::vector<std::string>& args, Datum heute) {
    ArgumentErgebnis r;
    Optionen o;
    o.stichtag = heute;
    bool json = false, csv = false;
    // Sets the message and returns a copy of r whose optionen stays empty; an error is therefore
    // always a result without options.
    auto fehler = [&](std::string text) {
        r.fehler = std::move(text);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help does not end the scan, so an unknown option or a second directory later still
        // yields an error.
        if (a == "-h" || a == "--hilfe" || a == "--help") {
            o.hilfe = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--csv") {
            csv = true;
        } else if (a == "--wahlhinweise") {
            o.wahlhinweise = true;
        } else if (a == "--csv-bom") {
            // --csv-bom also sets csv; bom only picks which option the conflict message names.
            csv = true;
            o.bom = true;
        } else if (a == "--wahlzettel" || a == "--datum") {
            // The next argument is always taken as the value, even one starting with "-"; only a
            // missing or empty one is an error.
            if (i + 1 >= args.size() || args[i + 1].empty())
                return fehler("Nach " + a + " fehlt " + (a == "--datum" ? "das Datum." : "das Zielverzeichnis."));
            const std::string& wert = args[++i];
            if (a == "--wahlzettel") {
                // A repeated --wahlzettel is an error, while a repeated --datum simply lets the
                // last one win.
                if (o.wahlzettelVerzeichnis) return fehler("--wahlzettel wurde mehrfach angegeben.");
                o.wahlzettelVerzeichnis = wert;
            } else {
                const auto d = DatumLesen(wert);
                if (!d) return fehler("Ungültiges Datum \"" + wert + "\" (erwartet TT.MM.JJJJ).");
                o.stichtag = *d;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return fehler("Unbekannte Option \"" + a + "\".");
        } else if (o.verzeichnis.empty()) {
            o.verzeichnis = a;
        } else {
            return fehler("Es darf nur ein Verzeichnis angegeben werden.");
        }
    }
    // With help, the combination checks and the missing-directory check are skipped.
    if (o.hilfe) {
        r.optionen = o;
        return r;
    }
    if (json && csv)
        return fehler(std::string("--json und ") + (o.bom ? "--csv-bom" : "--csv") + " schließen einander aus.");
    if (o.wahlhinweise && !json) return fehler("--wahlhinweise gibt es nur zusammen mit --json.");
    if (o.verzeichnis.empty()) return fehler("Es wurde kein Verzeichnis angegeben.");
    o.form = json ? Ausgabeform::Json : csv ? Ausgabeform::Csv : Ausgabeform::Text;
    r.optionen = o;
    return r;
}

std::string Hilfetext() {
    return "Aufruf: kurslotse-stufe [Optionen] VERZEICHNIS\n"
           "\n"
           "Wertet alle Laufbahndateien (*.abi) einer Jahrgangsstufe aus: Jede Datei wird wie im\n"
           "Planer geladen und geprüft; ausgegeben werden je Schülerin und Schüler Name, Datei,\n"
           "Prüfergebnis, Stunden, Kennung und Auswahlcode, danach eine Statistik der Stufe.\n"
           "\n"
           "VERZEICHNIS ist das Stufenverzeichnis mit dem Unterordner \"EF\", der Ordner \"EF\" selbst\n"
           "oder ein Ordner mit einzelnen .abi-Dateien. Die Schülerliste \"Schüler EF.txt\" wird\n"
           "gelesen, wenn sie vorhanden ist. In VERZEICHNIS wird nie etwas geschrieben.\n"
           "\n"
           "Optionen:\n"
           "  --json               alles als ein JSON-Dokument ausgeben (Dezimalpunkt)\n"
           "  --csv                Tabelle je Datei für Tabellenkalkulationen (Trennzeichen \";\")\n"
           "  --csv-bom            wie --csv, mit Byte-Order-Mark am Anfang (für Tabellenkalkulationen,\n"
           "                       die die Datei per Doppelklick öffnen)\n"
           "  --wahlhinweise       mit --json: je Wahlliste jeder Eintrag mit den Regeln, die er verletzen würde\n"
           "  --wahlzettel ZIEL    für jede gültige Laufbahn den Wahlzettel als PDF nach ZIEL\n"
           "                       schreiben (Name der Datei mit \".pdf\" statt \".abi\"; ergäben\n"
           "                       zwei Dateien denselben Namen, erhält der zweite \" (2)\")\n"
           "  --datum TT.MM.JJJJ   so auswerten, als wäre heute dieser Tag (Vorgabe: heute)\n"
           "  -h, --hilfe          diese Hilfe anzeigen\n"
           "\n"
           "Rückgabewert: 0 alle Dateien gelesen und alle Laufbahnen gültig, 1 eine Laufbahn\n"
           "ungültig, eine Datei, die Schülerliste oder ein Unterordner nicht lesbar, ein Wahlzettel\n"
           "oder der Bericht nicht vollständig geschrieben, 2 Aufruffehler oder Verzeichnis fehlt\n"
           "oder ist nicht lesbar.\n";
}

}  // namespace kl::stufe
