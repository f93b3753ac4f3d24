/*
 * Turns an evaluated year group (StufenErgebnis plus Statistik) into three report forms: German
 * text for a terminal, one indented JSON document, and semicolon-separated CSV, plus the web
 * page's student table. Text that came from files goes through Sichtbar before it reaches the text
 * report, and through CsvText before it reaches a CSV cell. JSON keeps names, errors, problems and
 * hints raw except for the direction controls, which go through RichtungSichtbar. CsvZellen is the
 * one place where the per-student columns are built: CsvBericht quotes and joins its cells, and
 * SchuelerTabelle picks its columns by heading, so renaming a heading there also changes the web
 * table. The figures come from the structures passed in; the only arithmetic here is rounding and
 * adding up the hour totals.
 */
#include "stufe/bericht.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "anwendung/wahlhilfe.h"
#include "core/stunden.h"
#include "files/stufendaten.h"
#include "files/zeichensatz.h"

namespace kl::stufe {

namespace {

// JSON texts stay raw except for the direction controls, written as "\u202E"
// so that a page or program showing the name shows it in its own order.
std::string OhneRichtung(const std::string& t) { return RichtungSichtbar(t); }

using Json = nlohmann::ordered_json;

// Display width of UTF-8 text: code points, since the report is read in a terminal.
std::size_t Breite(const std::string& s) {
    std::size_t n = 0;
    // A byte of the form 10xxxxxx continues a sequence, so only lead bytes are counted; for
    // example "Müll" is 5 bytes but has a width of 4.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
// Pads on the right up to the width and never truncates, so a longer name pushes the rest of its
// row to the right.
std::string Links(const std::string& s, std::size_t breite) {
    const std::size_t b = Breite(s);
    return b >= breite ? s : s + std::string(breite - b, ' ');
}
// Pads on the left, so Rechts("12", 4) gives "  12"; numbers line up on their last digit.
std::string Rechts(const std::string& s, std::size_t breite) {
    const std::size_t b = Breite(s);
    return b >= breite ? s : std::string(breite - b, ' ') + s;
}

// The grade with exactly one decimal, as the sheet prints it.
std::string EineStelle(long double wert, char trenner) {
    char puffer[32];
    // printf rounds to one place, so 1.96 becomes "2.0" and then "2,0" with a comma separator.
    std::snprintf(puffer, sizeof puffer, "%.1f", static_cast<double>(wert));
    std::string s = puffer;
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}

// Falls back to the file name when the record has no names, and drops the comma when only one of
// the two names is present.
std::string Anzeigename(const SchuelerErgebnis& e) {
    if (e.Nachname.empty() && e.Vorname.empty()) return e.Datei;
    if (e.Vorname.empty()) return e.Nachname;
    if (e.Nachname.empty()) return e.Vorname;
    return e.Nachname + ", " + e.Vorname;
}

// Gives "name count" pairs for half-years 1 to 6, joined by ", "; index 0 of Std60 is never read.
std::string Std60Text(const Abgeleitet& d) {
    std::string s;
    for (int h = 1; h <= 6; ++h) {
        if (h > 1) s += ", ";
        s += std::string(HalbjahrName(h)) + " " + std::to_string(d.Std60[static_cast<std::size_t>(h)]);
    }
    return s;
}

std::string GKText(const Abgeleitet& d) {
    std::string s;
    for (int h = 1; h <= 6; ++h) {
        if (h > 1) s += ", ";
        s += std::string(HalbjahrName(h)) + " " + std::to_string(d.GKZahl[static_cast<std::size_t>(h)]);
    }
    return s;
}

// The grade always uses a decimal comma, whatever the CSV or planner setting is. The three
// outcomes are checked admission first, so a passed exam without admission still reads "nicht
// zugelassen".
std::string NotenText(const NotenSchaetzung& n) {
    std::string ergebnis;
    if (n.ZulassungErreicht && n.PruefungBestanden) {
        ergebnis = "Zulassung erreicht, Prüfung bestanden";
    } else if (n.ZulassungErreicht) {
        ergebnis = "Zulassung erreicht, Prüfung nicht bestanden";
    } else {
        ergebnis = "nicht zugelassen";
    }
    return EineStelle(n.AbiNote, ',') + " (Block I " + std::to_string(n.PunkteBlock1) + ", Block II " +
           std::to_string(n.PunkteBlock2) + ", gesamt " + std::to_string(n.PunkteGesamt) + " Punkte; " + ergebnis + ")";
}

// The repair proposal, or that none within two changes was found.
std::string VorschlagText(const WahlhilfeErgebnis& w) {
    return w.vorschlag ? *w.vorschlag : std::string(KeinVorschlagText);
}

// An empty optional becomes JSON null, not false or an empty string, so a program can tell "not
// determined" apart from a result.
Json WahlhilfeJson(const WahlhilfeErgebnis& w, bool hinweise) {
    Json j;
    j["offen"] = w.offen;
    j["Konflikte"] = w.konflikte;
    j["vervollstaendigbar"] = w.vervollstaendigbar ? Json(*w.vervollstaendigbar) : Json(nullptr);
    j["blockierendeRegeln"] = w.blockierend;
    j["Vorschlag"] = w.vorschlag ? Json(*w.vorschlag) : Json(nullptr);
    // Without the guidance option the choice lists are left out entirely, which keeps the document
    // small for a whole year group.
    if (!hinweise) return j;
    Json listen = Json::array();
    for (const Wahlhinweis& h : w.hinweise) {
        Json eintraege = Json::array();
        // The index runs over eintraege and reads regeln and meldungen at the same index, so both
        // must be at least as long as eintraege.
        for (std::size_t i = 0; i < h.eintraege.size(); ++i)
            eintraege.push_back({{"Text", h.eintraege[i]}, {"Regeln", h.regeln[i]}, {"Meldungen", h.meldungen[i]}});
        listen.push_back({{"Steuer", h.steuer}, {"Eintraege", eintraege}});
    }
    j["Wahlhinweise"] = listen;
    return j;
}

// One block per student. Every text from the file or the list goes through Sichtbar, so a name
// holding escape sequences cannot change the terminal.
void SchuelerText(std::ostringstream& o, const SchuelerErgebnis& e) {
    o << Sichtbar(Anzeigename(e)) << " (" << Sichtbar(e.Datei) << ")";
    // The list note only makes sense for a file that was read, because an unreadable file never
    // got its names matched.
    if (e.Geladen && !e.ImListe) o << " - nicht in der Schülerliste";
    o << "\n";
    // An unreadable file has no derived values, so only the reason is printed and the rest of the
    // block is skipped.
    if (!e.Geladen) {
        o << "  nicht lesbar: " << Sichtbar(e.Fehler) << "\n";
        return;
    }
    if (e.Gueltig) {
        o << "  gültig\n";
    } else {
        o << "  ungültig:\n";
        for (const auto& m : e.Meldungen) o << "    " << Sichtbar(m) << "\n";
        o << "  Vorschlag: " << VorschlagText(e.Wahlhilfe) << "\n";
    }
    const Abgeleitet& d = e.d;
    o << "  Stunden (45 Min.): EF " << ZahlText(d.StdEF, ',') << ", Q1 " << ZahlText(d.StdQ1, ',') << ", Q2 "
      << ZahlText(d.StdQ2, ',') << ", insgesamt " << ZahlText(d.StdEF + d.StdQ1 + d.StdQ2, ',')
      << "; Bilanz Q1/Q2: " << ZahlText(d.StdDiffQ, ',') << "\n";
    o << "  Stunden (60 Min.): " << Std60Text(d) << "\n";
    o << "  Kurse in Q1 und Q2: " << d.KurseQ << "; Grundkurse: " << GKText(d) << "; Zusatzkurse: " << d.ZKAnzahl
      << "\n";
    o << "  Kennung: " << d.KennungTyp << d.KennungAbwahl << "\n";
    o << "  Auswahlcode: " << e.AuswahlcodeText << "\n";
    if (e.Noten.vorhanden) o << "  Abiturnote (Schätzung): " << NotenText(e.Noten) << "\n";
    // A "no estimate" line appears only for a valid path that has all its marks and comes with a
    // reason; a missing mark or an invalid path prints no grade line at all.
    if (!e.Noten.vorhanden && e.Gueltig && !e.Noten.NotenFehlen && !e.Noten.Hinweis.empty())
        o << "  Abiturnote (Schätzung): keine - " << e.Noten.Hinweis << "\n";
}

// The subject column is as wide as the longest name, so the counts stay aligned. An empty list
// prints the word that Titel("") finds, "keine".
void FachListeText(std::ostringstream& o, const std::string& titel, const std::vector<FachZahl>& v) {
    o << titel << ":\n";
    if (v.empty()) o << "  " << Titel("") << "\n";
    std::size_t breite = 0;
    for (const auto& f : v) breite = std::max(breite, Breite(f.fach));
    for (const auto& f : v) o << "  " << Links(f.fach, breite) << "  " << Rechts(std::to_string(f.anzahl), 4) << "\n";
    o << "\n";
}

void StatistikText(std::ostringstream& o, const Statistik& s) {
    o << "Statistik\n=========\n";
    o << DateienZeile(s.Dateien, s.NichtLesbar, s.Gueltig, s.Ungueltig) << "\n";
    o << "Gezählt werden nur die gültigen Laufbahnen.\n\n";

    // The width is at least 4 so that the "Fach" heading fits even when every subject name is
    // shorter.
    std::size_t breite = 4;
    for (const auto& f : s.Belegung) breite = std::max(breite, Breite(f.fach));
    o << "Belegung je Halbjahr:\n  " << Links(std::string(SpalteFach), breite);
    for (int h = 1; h <= 6; ++h) o << Rechts(std::string(HalbjahrName(h)), 6);
    o << "\n";
    for (const auto& f : s.Belegung) {
        o << "  " << Links(f.fach, breite);
        for (int h = 1; h <= 6; ++h) o << Rechts(std::to_string(f.anzahl[static_cast<std::size_t>(h)]), 6);
        o << "\n";
    }
    o << "\n";

    FachListeText(o, Titel("SchriftlichEF"), s.SchriftlichEF);

    breite = 4;
    for (const auto& f : s.Abiturfaecher) breite = std::max(breite, Breite(f.fach));
    o << Titel("Abiturfaecher") << ":\n  " << Links(std::string(SpalteFach), breite)
      << Rechts(std::string(SpalteLKA), 6) << Rechts(std::string(SpalteLKB), 6) << Rechts(std::string(SpalteAbi3), 6)
      << Rechts(std::string(SpalteAbi4), 6) << "\n";
    for (const auto& f : s.Abiturfaecher) {
        o << "  " << Links(f.fach, breite);
        // Slots 1 to 4 of anzahl fill the LK A, LK B, 3. and 4. columns in that order; slot 0 is
        // not printed.
        for (int r = 1; r <= 4; ++r) o << Rechts(std::to_string(f.anzahl[static_cast<std::size_t>(r)]), 6);
        o << "\n";
    }
    o << "\n";

    o << Titel("LKPaare") << ":\n";
    // Pairs are printed as given, in the order the statistics hold them, with no padding.
    if (s.LKPaare.empty()) o << "  " << Titel("") << "\n";
    for (const auto& p : s.LKPaare) o << "  " << p.lkA << " + " << p.lkB << ": " << p.anzahl << "\n";
    o << "\n";

    FachListeText(o, Titel("ProjektkursErstwahl"), s.ProjektkursErstwahl);
    FachListeText(o, Titel("ProjektkursAlternativ"), s.ProjektkursAlternativ);
    FachListeText(o, Titel("Zusatzkurse"), s.Zusatzkurse);
    o << ZusatzkursZeile(s.ZusatzkursAnzahl) << "\n\n";
    FachListeText(o, Titel("VertiefungEF"), s.VertiefungEF);
    FachListeText(o, Titel("VertiefungQ22"), s.VertiefungQ2);

    o << Titel("Abwahlen") << ":\n";
    if (s.Abwahlen.empty()) o << "  " << Titel("") << "\n";
    for (const auto& a : s.Abwahlen)
        o << "  " << a.art << " " << a.zeitpunkt << " (" << a.fach << "): " << a.anzahl << "\n";
}

Json FachListeJson(const std::vector<FachZahl>& v) {
    Json j = Json::array();
    for (const auto& f : v) j.push_back({{"Fach", f.fach}, {"Anzahl", f.anzahl}});
    return j;
}

// Mirrors StatistikText field for field. Half-year counts become an object keyed by HalbjahrName,
// and the four exam places become named keys instead of positions.
Json StatistikJson(const Statistik& s) {
    Json j;
    j["Dateien"] = s.Dateien;
    j["NichtLesbar"] = s.NichtLesbar;
    j["Gueltig"] = s.Gueltig;
    j["Ungueltig"] = s.Ungueltig;
    Json bel = Json::array();
    for (const auto& f : s.Belegung) {
        Json hj;
        for (int h = 1; h <= 6; ++h) hj[std::string(HalbjahrName(h))] = f.anzahl[static_cast<std::size_t>(h)];
        bel.push_back({{"Fach", f.fach}, {"Halbjahre", hj}});
    }
    j["Belegung"] = bel;
    j["SchriftlichEF"] = FachListeJson(s.SchriftlichEF);
    Json abi = Json::array();
    for (const auto& f : s.Abiturfaecher)
        abi.push_back({{"Fach", f.fach},
                       {"LKA", f.anzahl[1]},
                       {"LKB", f.anzahl[2]},
                       {"Abi3", f.anzahl[3]},
                       {"Abi4", f.anzahl[4]}});
    j["Abiturfaecher"] = abi;
    Json paare = Json::array();
    for (const auto& p : s.LKPaare) paare.push_back({{"LKA", p.lkA}, {"LKB", p.lkB}, {"Anzahl", p.anzahl}});
    j["LKPaare"] = paare;
    j["ProjektkursErstwahl"] = FachListeJson(s.ProjektkursErstwahl);
    j["ProjektkursAlternativ"] = FachListeJson(s.ProjektkursAlternativ);
    j["Zusatzkurse"] = FachListeJson(s.Zusatzkurse);
    j["ZusatzkursAnzahl"] = s.ZusatzkursAnzahl;
    j["VertiefungEF"] = FachListeJson(s.VertiefungEF);
    j["VertiefungQ22"] = FachListeJson(s.VertiefungQ2);
    Json abw = Json::array();
    for (const auto& a : s.Abwahlen)
        abw.push_back({{"Art", a.art}, {"Zeitpunkt", a.zeitpunkt}, {"Fach", a.fach}, {"Anzahl", a.anzahl}});
    j["Abwahlen"] = abw;
    return j;
}

// JSON has no long double, so every hour figure is narrowed to double before storing it.
double Zahl(long double x) { return static_cast<double>(x); }

// The key set depends only on whether the file was read. An unreadable file gets the header keys
// plus Fehler and a null Wahlhilfe. A read file always gets every value key, with null where no
// estimate exists, so a consumer can read fields without checking that they are there.
Json SchuelerJson(const SchuelerErgebnis& e, bool hinweise) {
    Json j;
    j["Datei"] = OhneRichtung(e.Datei);
    j["Nachname"] = OhneRichtung(e.Nachname);
    j["Vorname"] = OhneRichtung(e.Vorname);
    j["ImListe"] = e.ImListe;
    j["geladen"] = e.Geladen;
    j["Fehler"] = e.Geladen ? Json(nullptr) : Json(OhneRichtung(e.Fehler));
    // A file that was not read is never reported as valid, whatever Gueltig holds.
    j["gueltig"] = e.Geladen && e.Gueltig;
    j["meldungen"] = e.Meldungen;
    j["Wahlhilfe"] = e.Geladen ? WahlhilfeJson(e.Wahlhilfe, hinweise) : Json(nullptr);
    if (!e.Geladen) return j;
    j["DateiNachname"] = OhneRichtung(e.z.Nachname);
    j["DateiVorname"] = OhneRichtung(e.z.Vorname);
    const Abgeleitet& d = e.d;
    j["StdEF"] = Zahl(d.StdEF);
    j["StdQ1"] = Zahl(d.StdQ1);
    j["StdQ2"] = Zahl(d.StdQ2);
    j["StdDiffQ"] = Zahl(d.StdDiffQ);
    j["Std60"] = Json::array();
    for (int h = 1; h <= 6; ++h) j["Std60"].push_back(d.Std60[static_cast<std::size_t>(h)]);
    j["KurseQ"] = d.KurseQ;
    j["GKZahl"] = Json::array();
    for (int h = 1; h <= 6; ++h) j["GKZahl"].push_back(d.GKZahl[static_cast<std::size_t>(h)]);
    j["ZKAnzahl"] = d.ZKAnzahl;
    j["KennungTyp"] = d.KennungTyp;
    j["KennungAbwahl"] = d.KennungAbwahl;
    j["Auswahlcode"] = Json::array();
    for (int i = 1; i <= 27; ++i) j["Auswahlcode"].push_back(e.Auswahlcode[static_cast<std::size_t>(i)]);
    j["AuswahlcodeText"] = e.AuswahlcodeText;
    j["NotenGeschaetzt"] = e.Noten.vorhanden;
    j["NotenHinweis"] = e.Noten.Hinweis.empty() ? Json(nullptr) : Json(e.Noten.Hinweis);
    if (e.Noten.vorhanden) {
        j["PunkteBlock1"] = e.Noten.PunkteBlock1;
        j["PunkteBlock2"] = e.Noten.PunkteBlock2;
        j["PunkteGesamt"] = e.Noten.PunkteGesamt;
        // The stored grade is rounded to one place in the same way as the text: 2.34 becomes 23.4,
        // then 23, then 2.3.
        j["AbiNote"] = std::round(Zahl(e.Noten.AbiNote) * 10) / 10;
        j["ZulassungErreicht"] = e.Noten.ZulassungErreicht;
        j["PruefungBestanden"] = e.Noten.PruefungBestanden;
    } else {
        for (const char* f :
             {"PunkteBlock1", "PunkteBlock2", "PunkteGesamt", "AbiNote", "ZulassungErreicht", "PruefungBestanden"})
            j[f] = nullptr;
    }
    return j;
}

// Quoted when it holds the separator, a quote or a line break.
std::string CsvFeld(const std::string& s) {
    // A plain field is written as it is. For example, a;b becomes "a;b", and x"y becomes "x""y"
    // because each inner quote is doubled.
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

}  // namespace

std::string Sichtbar(std::string_view t, bool zeilenumbruch) {
    std::string r;
    r.reserve(t.size());
    const auto hex = [&](const char* vorsatz, unsigned wert, int stellen) {
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, "%s%0*X", vorsatz, stellen, wert);
        r += puffer;
    };
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b < 0x80) {
            // ASCII controls and DEL are escaped. A line feed is kept only when zeilenumbruch is
            // set, which the whole-report pass uses; the same call without it escapes the line
            // feed as well.
            if ((b < 0x20 && !(zeilenumbruch && b == '\n')) || b == 0x7F)
                hex("\\x", b, 2);
            else
                r += static_cast<char>(b);
            ++i;
            continue;
        }
        // One UTF-8 sequence: its length, the smallest value of that length, and
        // the first byte's bits; overlong forms, surrogates and values beyond
        // U+10FFFF are no UTF-8.
        std::size_t n = 0;
        char32_t cp = 0, kleinster = 0;
        // Lead bytes C0, C1 and F5 to FF, and any stray continuation byte, match no branch and
        // leave n at 0, so the byte counts as invalid.
        if (b >= 0xC2 && b <= 0xDF)
            n = 2, cp = b & 0x1F, kleinster = 0x80;
        else if (b >= 0xE0 && b <= 0xEF)
            n = 3, cp = b & 0x0F, kleinster = 0x800;
        else if (b >= 0xF0 && b <= 0xF4)
            n = 4, cp = b & 0x07, kleinster = 0x10000;
        // A sequence cut off by the end of the text fails here before any byte past the end is
        // read.
        bool gut = n > 0 && i + n <= t.size();
        for (std::size_t k = 1; gut && k < n; ++k) {
            const auto f = static_cast<unsigned char>(t[i + k]);
            if ((f & 0xC0) != 0x80) gut = false;
            cp = (cp << 6) | (f & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, so it is rejected as overlong. ED A0 80 gives
        // U+D800, a surrogate, and F4 90 80 80 gives 0x110000, which is too large.
        gut = gut && cp >= kleinster && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        if (!gut) {
            r += "\xEF\xBF\xBD";  // U+FFFD
            // Only the lead byte is consumed. The following bytes are examined again, so each
            // stray continuation byte becomes its own U+FFFD.
            ++i;
            continue;
        }
        // C1 controls, and the controls that reorder text (a right-to-left
        // override in a name would turn the rest of a line around).
        if ((cp >= 0x80 && cp <= 0x9F) || RichtungsSteuer(cp))
            hex("\\u", static_cast<unsigned>(cp), 4);
        else
            r.append(t.substr(i, n));
        i += n;
    }
    return r;
}

// Each ASCII byte or lead-byte-sized chunk is handed to Sichtbar without line breaks kept, so
// escaping stays the same as in the text report. Tab, CR and LF are copied around it, and CsvFeld
// later quotes the cell.
std::string CsvText(std::string_view text) {
    // Control characters other than tab and line breaks (NUL, ESC, BEL, C1) and
    // the direction controls are written visibly, as in the text report; a
    // line break stays one (the cell is then quoted).
    std::string r;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b == '\t' || b == '\r' || b == '\n')
                r += text[i];
            else
                r += Sichtbar(text.substr(i, 1));
            ++i;
            continue;
        }
        // The chunk length is only guessed from the lead byte and clamped to what is left.
        // Sichtbar validates the chunk itself, so a bad chunk such as E2 41 42 comes out as U+FFFD
        // followed by "AB".
        const std::size_t n = std::min<std::size_t>(b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2, text.size() - i);
        r += Sichtbar(text.substr(i, n));
        i += n;
    }
    // The check looks at the escaped result, so a cell starting with "-5" becomes "'-5" and is
    // read as text, not as a formula.
    if (!r.empty() && (r[0] == '=' || r[0] == '+' || r[0] == '-' || r[0] == '@' || r[0] == '\t' || r[0] == '\r'))
        r.insert(0, 1, '\'');
    return r;
}

// Day and month are padded to two digits and the year to four, separated by dots.
std::string DatumText(Datum d) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return puffer;
}

// A linear search of StatistikTitel. An unknown field gives an empty string, and the empty field
// finds the "keine" entry.
std::string Titel(std::string_view feld) {
    for (const Statistiktitel& t : StatistikTitel) {
        if (t.feld == feld) return std::string(t.titel);
    }
    return {};
}

std::string SchuelerlisteZeile(bool gelesen, int namen) {
    if (!gelesen) return "Schülerliste: nicht vorhanden, Namen aus den Dateinamen";
    return "Schülerliste: " + std::to_string(namen) + " Namen";
}

// Zero or a negative count gives an empty line, so callers can print the result without testing
// it; TextBericht tests it anyway to avoid a blank line.
std::string NichtAusgewertetZeile(int anzahl) {
    if (anzahl <= 0) return {};
    return "Hinweis: " + std::to_string(anzahl) +
           " weitere .abi-Dateien wurden nicht ausgewertet (wie im Lehrermodus höchstens 250 Dateien).";
}

std::string StandText(Datum stichtag) { return "Stand " + DatumText(stichtag); }

std::string NachfrageDiagrammTitel() { return std::string(AbschnittNachfrage) + " (Schülerzahl)"; }
std::string LKPaareDiagrammTitel() {
    return std::string(LKPaareDiagramm) + " (Zeile: " + std::string(SpalteLKA) + ", Spalte: " + std::string(SpalteLKB) +
           ")";
}
std::string LKPaareDiagrammEcke() { return std::string(SpalteLKA) + " ↓  " + std::string(SpalteLKB) + " →"; }

// Both names end with StufenKurzname(0), so the CSV file and the archive are named after the same
// year group.
std::string CsvDateiname() { return std::string(Auswertungsname) + ' ' + StufenKurzname(0) + ".csv"; }
std::string ZipDateiname() { return "Wahlzettel " + StufenKurzname(0) + ".zip"; }

std::string DateienZeile(int dateien, int nichtLesbar, int gueltig, int ungueltig) {
    return "Dateien: " + std::to_string(dateien) + ", nicht lesbar: " + std::to_string(nichtLesbar) +
           ", gültige Laufbahnen: " + std::to_string(gueltig) + ", ungültige Laufbahnen: " + std::to_string(ungueltig);
}

std::string ZusatzkursZeile(const std::array<int, 3>& anzahl) {
    return "Schüler mit 0 / 1 / 2 Zusatzkursen: " + std::to_string(anzahl[0]) + " / " + std::to_string(anzahl[1]) +
           " / " + std::to_string(anzahl[2]);
}

// The order is header lines, then one block per student in the order of e.Schueler, then the
// statistics. Numbers always use a decimal comma.
std::string TextBericht(const StufenErgebnis& e, const Statistik& s, Datum stichtag) {
    std::ostringstream o;
    o << Auswertungsname << ' ' << StufenKurzname(0) << ", " << StandText(stichtag) << "\n";
    o << "Verzeichnis: " << Sichtbar(e.Verzeichnis) << "\n";
    o << SchuelerlisteZeile(e.ListeGelesen, e.NamenslisteZahl) << "\n";
    // Problems and hints are escaped here already. The final whole-report pass leaves such escapes
    // unchanged, because they are printable ASCII and U+FFFD is valid UTF-8.
    for (const auto& p : e.Probleme) o << "Fehler: " << Sichtbar(p) << "\n";
    for (const auto& h : e.Hinweise) o << "Hinweis: " << Sichtbar(h) << "\n";
    if (e.NichtAusgewertet > 0) o << NichtAusgewertetZeile(e.NichtAusgewertet) << "\n";
    o << "\n";
    for (const auto& sch : e.Schueler) {
        SchuelerText(o, sch);
        o << "\n";
    }
    StatistikText(o, s);
    // Whatever else came from the files (subject names of a damaged list, ...)
    // reaches the terminal only in visible form.
    return Sichtbar(o.str(), true);
}

std::string JsonBericht(const StufenErgebnis& e, const Statistik& s, Datum stichtag, bool wahlhinweise) {
    Json j;
    j["Stichtag"] = DatumText(stichtag);
    j["Verzeichnis"] = e.Verzeichnis;
    j["Schuelerliste"] = e.ListeGelesen;
    j["NamenslisteZahl"] = e.NamenslisteZahl;
    j["NichtAusgewertet"] = e.NichtAusgewertet;
    j["Probleme"] = Json::array();
    for (const auto& p : e.Probleme) j["Probleme"].push_back(OhneRichtung(p));
    j["Hinweise"] = Json::array();
    for (const auto& h : e.Hinweise) j["Hinweise"].push_back(OhneRichtung(h));
    Json sch = Json::array();
    for (const auto& x : e.Schueler) sch.push_back(SchuelerJson(x, wahlhinweise));
    j["Schueler"] = sch;
    j["Statistik"] = StatistikJson(s);
    // Invalid UTF-8 (a name from a damaged list) is replaced, never thrown on.
    return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// The heading row has 36 columns: 7 identifying ones, 27 value columns and finally Fehler and
// Vorschlag. Every student row is padded to the same 36 cells, which SchuelerTabelle relies on
// when it looks cells up by heading.
std::vector<std::vector<std::string>> CsvZellen(const StufenErgebnis& e) {
    std::vector<std::vector<std::string>> zeilen;
    std::vector<std::string> kopf{"Datei",     "Nachname", "Vorname", "ImListe", "geladen", "gueltig",
                                  "Meldungen", "StdEF",    "StdQ1",   "StdQ2",   "StdDiffQ"};
    for (int h = 1; h <= 6; ++h) kopf.push_back("Std60 " + std::string(HalbjahrName(h)));
    kopf.emplace_back("KurseQ");
    for (int h = 1; h <= 6; ++h) kopf.push_back("GKZahl " + std::string(HalbjahrName(h)));
    for (const char* k : {"ZKAnzahl", "KennungTyp", "KennungAbwahl", "Auswahlcode", "PunkteBlock1", "PunkteBlock2",
                          "PunkteGesamt", "AbiNote", "ZulassungErreicht", "PruefungBestanden", "Fehler", "Vorschlag"})
        kopf.emplace_back(k);
    // The column count is taken before the heading row is moved into the result, because the
    // unreadable-row padding below needs it.
    const std::size_t spalten = kopf.size();
    zeilen.push_back(std::move(kopf));
    const auto jaNein = [](bool b) { return std::string(b ? "ja" : "nein"); };
    for (const auto& x : e.Schueler) {
        std::string meldungen;
        // Messages are joined with " | " and passed to CsvText once as a whole, so a message
        // starting with "=" is guarded only when it is the first one.
        for (const auto& m : x.Meldungen) meldungen += (meldungen.empty() ? "" : std::string(MeldungenTrenner)) + m;
        std::vector<std::string> z{CsvText(x.Datei),  CsvText(x.Nachname), CsvText(x.Vorname),
                                   jaNein(x.ImListe), jaNein(x.Geladen),   jaNein(x.Geladen && x.Gueltig),
                                   CsvText(meldungen)};
        if (!x.Geladen) {
            // The 27 value columns stay empty; the reason goes into the last but one.
            z.resize(spalten - 2);
            z.push_back(CsvText(x.Fehler));
            z.emplace_back();
            zeilen.push_back(std::move(z));
            continue;
        }
        const Abgeleitet& d = x.d;
        // Hours keep the decimal comma through ZahlText, while the counts are plain integers.
        for (const long double w : {d.StdEF, d.StdQ1, d.StdQ2, d.StdDiffQ}) z.push_back(ZahlText(w, ','));
        for (int h = 1; h <= 6; ++h) z.push_back(std::to_string(d.Std60[static_cast<std::size_t>(h)]));
        z.push_back(std::to_string(d.KurseQ));
        for (int h = 1; h <= 6; ++h) z.push_back(std::to_string(d.GKZahl[static_cast<std::size_t>(h)]));
        z.push_back(std::to_string(d.ZKAnzahl));
        z.push_back(CsvText(d.KennungTyp));
        z.push_back(CsvText(d.KennungAbwahl));
        z.push_back(CsvText(x.AuswahlcodeText));
        if (x.Noten.vorhanden) {
            z.push_back(std::to_string(x.Noten.PunkteBlock1));
            z.push_back(std::to_string(x.Noten.PunkteBlock2));
            z.push_back(std::to_string(x.Noten.PunkteGesamt));
            z.push_back(EineStelle(x.Noten.AbiNote, ','));
            z.push_back(jaNein(x.Noten.ZulassungErreicht));
            z.push_back(jaNein(x.Noten.PruefungBestanden));
        } else {
            // Without an estimate, six empty cells keep the later columns in place.
            z.resize(z.size() + 6);
        }
        // Fehler stays empty for a file that was read; only unreadable rows fill it.
        z.emplace_back();
        // A proposal is written only for an invalid path, and it becomes KeinVorschlagText when
        // the guidance found none.
        z.push_back(x.Gueltig ? std::string() : CsvText(VorschlagText(x.Wahlhilfe)));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Each cell is quoted as needed and every line ends in "\n". CsvBom is not added here.
std::string CsvBericht(const StufenErgebnis& e) {
    std::string o;
    for (const auto& zeile : CsvZellen(e)) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0) o += ';';
            o += CsvFeld(zeile[i]);
        }
        o += '\n';
    }
    return o;
}

// Builds the web table from the CSV cells, so the page shows exactly what the download holds,
// already escaped and formula-guarded.
std::vector<std::vector<std::string>> SchuelerTabelle(const StufenErgebnis& e) {
    auto zellen = CsvZellen(e);
    const std::vector<std::string>& kopf = zellen.front();
    // A field the CSV report does not have gives empty cells (the tests name it).
    const auto zelle = [&](const std::vector<std::string>& zeile, std::string_view feld) {
        // A heading that is missing gives an index equal to kopf.size(), which the size check
        // turns into an empty cell.
        const auto i = static_cast<std::size_t>(std::find(kopf.begin(), kopf.end(), feld) - kopf.begin());
        return feld.empty() || i >= zeile.size() ? std::string() : zeile[i];
    };
    std::vector<std::vector<std::string>> tabelle;
    for (std::size_t z = 1; z < zellen.size(); ++z) {
        std::vector<std::string> reihe;
        // Each column joins the cells of its two fields; Kennung is KennungTyp directly followed
        // by KennungAbwahl, and columns with an empty zweitesFeld add nothing.
        for (const Schuelerspalte& s : SchuelerSpalten)
            reihe.push_back(zelle(zellen[z], s.feld) + zelle(zellen[z], s.zweitesFeld));
        tabelle.push_back(std::move(reihe));
    }
    return tabelle;
}

}  // namespace kl::stufe
