/*
 * Reads a year group from disk and steps through it. The student list is decoded from UTF-8,
 * UTF-16 or Windows-1252 and split into names. The .abi files of the level folder are listed,
 * sorted and matched to those names. OnActivate carries out the start mode that
 * StufenverzeichnisWaehlen or the start code set beforehand. s.StufenSchueler holds one entry per
 * listed file, and s.AktSchueler is a 1-based position in it, with 0 meaning none; the previous
 * and next buttons rely on that numbering.
 */
#include "stufe.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "files/abidatei.h"
#include "files/ersetzen.h"
#include "files/scan.h"
#include "files/zeichensatz.h"

namespace kl {
namespace fs = std::filesystem;

namespace {

// Case folding over Windows-1252 for the file order: ASCII and the Latin-1 capitals.
std::string Sortierschluessel(const std::string& utf8) {
    // Converting to Windows-1252 first gives one byte per character, so the folding below works
    // bytewise, umlauts included.
    std::string t = Utf8NachCp1252(utf8);
    for (char& c : t) {
        const auto b = static_cast<unsigned char>(c);
        // Adding 32 turns a capital into its small letter, e.g. 'M' (0x4D) into 'm' (0x6D); the
        // accented capitals in 0xC0..0xDE use the same offset, with 0xD7 left out.
        if (b >= 'A' && b <= 'Z')
            c = static_cast<char>(b + 32);
        else if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
            c = static_cast<char>(b + 32);
    }
    return t;
}

std::string Text(const fs::path& p) { return PfadUtf8(p); }

std::optional<std::string> Schritt(Planer& p, StufenDaten& s) {
    // Precondition: the caller has already moved AktSchueler to a valid 1-based position after
    // checking the range.
    const auto& e = s.StufenSchueler[static_cast<std::size_t>(s.AktSchueler - 1)];
    // Both current-file fields are set before loading, so they name the file even when
    // SchuelerLaden fails.
    s.AktDateiPfad = s.Stufenverzeichnis / StufenKurzname(p.a.Stufe) / Utf8Pfad(e.Dateiname);
    s.AktDateiName = e.Dateiname;
    return SchuelerLaden(p, s, s.AktDateiPfad);
}

}  // namespace

bool IstAbiDatei(const fs::path& p) {
    // u8string keeps non-ASCII bytes intact; only ASCII capitals are lowered, so "X.ABI" and
    // "x.Abi" both count.
    const auto u = p.extension().u8string();
    std::string e(u.begin(), u.end());
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return e == ".abi";
}

std::string OhneStufenordnerMeldung(std::string_view gewaehlt, int stufe) {
    const std::string k = StufenKurzname(stufe);
    return "Im Ordner \"" + std::string(gewaehlt) + "\" gibt es kein Verzeichnis " + k +
           ". Bitte das Stufenverzeichnis (mit dem Ordner " + k + ") oder den Ordner " + k + " selbst wählen.";
}

// E.g. with the short name EF this gives <dir>/EF/Schüler EF.txt; the umlaut is passed through
// Utf8Pfad so the name is read as UTF-8.
fs::path NamenslistenPfad(const fs::path& stufenverzeichnis, int stufe) {
    const std::string k = StufenKurzname(stufe);
    return stufenverzeichnis / k / Utf8Pfad("Schüler " + k + ".txt");
}

namespace {

void Utf8Anhaengen(std::string& aus, char32_t c) {
    // The code point's range decides whether it takes 1 to 4 bytes; e.g. U+00FC becomes 0xC3 0xBC
    // (0xC0|3, 0x80|0x3C).
    if (c < 0x80) {
        aus.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xF0 | (c >> 18)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf16NachUtf8(std::string_view b, bool grossEndian) {
    std::string aus;
    aus.reserve(b.size());
    // Reads the 16-bit unit at byte i; the byte order decides which of the two bytes is the high
    // one.
    const auto einheit = [&](std::size_t i) -> char32_t {
        const auto hi = static_cast<unsigned char>(b[grossEndian ? i : i + 1]);
        const auto lo = static_cast<unsigned char>(b[grossEndian ? i + 1 : i]);
        return static_cast<char32_t>(hi << 8 | lo);
    };
    // A trailing odd byte is dropped.
    for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
        char32_t c = einheit(i);
        // A high surrogate followed by a low one is combined and the second unit skipped; e.g.
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size() && einheit(i + 2) >= 0xDC00 && einheit(i + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (einheit(i + 2) - 0xDC00);
            i += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        Utf8Anhaengen(aus, c);
    }
    return aus;
}

bool GueltigesUtf8(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto b = static_cast<unsigned char>(t[i]);
        // The lead byte gives the sequence length; 0x80..0xC1 and 0xF5..0xFF as lead bytes make
        // the text invalid. Beyond that, only the 10xxxxxx form of the following bytes is checked.
        std::size_t n = b < 0x80                   ? 1
                        : (b >= 0xC2 && b <= 0xDF) ? 2
                        : (b >= 0xE0 && b <= 0xEF) ? 3
                        : (b >= 0xF0 && b <= 0xF4) ? 4
                                                   : 0;
        // A sequence cut off by the end of the text also makes it invalid.
        if (n == 0 || i + n > t.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// UTF-16 without a byte-order mark: the high bytes of Latin text are zero.
std::optional<bool> Utf16OhneMarke(std::string_view b) {
    // Fewer than four bytes give too little to judge by.
    if (b.size() < 4) return std::nullopt;
    std::size_t nullGerade = 0, nullUngerade = 0;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (b[i] == '\0') ++(i % 2 == 0 ? nullGerade : nullUngerade);
    const std::size_t paare = b.size() / 2;
    // Little-endian ASCII has its zeros at odd offsets: "AB" as 41 00 42 00 has 2 odd zeros in 2
    // pairs (2*2 > 2) and no even ones (0*8 < 2); the one-eighth bound lets a few characters with
    // a non-zero high byte pass.
    if (nullUngerade * 2 > paare && nullGerade * 8 < paare) return false;  // little-endian
    if (nullGerade * 2 > paare && nullUngerade * 8 < paare) return true;   // big-endian
    // When neither pattern is clear, the text is treated as 8-bit.
    return std::nullopt;
}

// Inner text of a field: without its first and last character.
std::string_view InnenUtf8(std::string_view feld) {
    // Drops one whole UTF-8 character at each end, e.g. "\"EF\"" gives "EF"; continuation bytes
    // are skipped so a multi-byte character is never split.
    if (feld.empty()) return {};
    std::size_t anfang = 1;
    while (anfang < feld.size() && (static_cast<unsigned char>(feld[anfang]) & 0xC0) == 0x80) ++anfang;
    std::size_t ende = feld.size() - 1;
    while (ende > 0 && (static_cast<unsigned char>(feld[ende]) & 0xC0) == 0x80) --ende;
    // A field of one or two characters gives an empty view.
    if (ende < anfang) return {};
    return feld.substr(anfang, ende - anfang);
}

}  // namespace

std::string NamenslisteNachUtf8(std::string_view roh) {
    // A byte-order mark decides the encoding and is removed. Without one, UTF-16 is guessed from
    // the zero bytes, then the text is kept as UTF-8 if valid, else read as Windows-1252.
    if (roh.starts_with("\xEF\xBB\xBF")) return std::string(roh.substr(3));
    if (roh.starts_with("\xFF\xFE")) return Utf16NachUtf8(roh.substr(2), false);
    if (roh.starts_with("\xFE\xFF")) return Utf16NachUtf8(roh.substr(2), true);
    if (const auto gross = Utf16OhneMarke(roh)) return Utf16NachUtf8(roh, *gross);
    if (GueltigesUtf8(roh)) return std::string(roh);
    return Cp1252NachUtf8(roh);
}

Namenslistenergebnis NamenslisteAuswerten(std::string_view roh) {
    Namenslistenergebnis e;
    const std::string text = NamenslisteNachUtf8(roh);
    const std::string_view inhalt = text;
    std::size_t pos = 0;
    int zeile = 0;
    while (pos < inhalt.size()) {
        // Lines end in CR LF, LF or a lone CR.
        std::size_t ende = inhalt.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos) ende = inhalt.size();
        const std::string_view z = inhalt.substr(pos, ende - pos);
        // pos moves past the line ending; a CR directly followed by LF is skipped as one ending,
        // so CR LF does not yield an empty line in between.
        pos = ende + 1;
        if (ende < inhalt.size() && inhalt[ende] == '\r' && pos < inhalt.size() && inhalt[pos] == '\n') ++pos;
        // The first line is skipped whatever it holds, even when it is empty.
        if (zeile++ == 0) continue;  // header
        // Fields 4, 6 and 7, each followed by ";"; no quote handling.
        std::array<std::string_view, 7> felder{};
        std::size_t anfang = 0;
        int n = 0;
        // Only the first seven semicolon-terminated fields are taken; a line with fewer is
        // skipped, and text after the seventh ";" is ignored.
        while (n < 7) {
            const std::size_t semi = z.find(';', anfang);
            if (semi == std::string_view::npos) break;
            felder[static_cast<std::size_t>(n++)] = z.substr(anfang, semi - anfang);
            anfang = semi + 1;
        }
        if (n < 7) continue;
        // Field 4 holds the level; only lines of 09, EF, Q1 and Q2 become names.
        const std::string_view stufe = InnenUtf8(felder[3]);
        if (stufe != "09" && stufe != "EF" && stufe != "Q1" && stufe != "Q2") continue;
        // Both names are cut to 50 characters.
        NamenslistenEintrag eintrag{AufZeichenKuerzen(std::string(InnenUtf8(felder[5])), 50),
                                    AufZeichenKuerzen(std::string(InnenUtf8(felder[6])), 50)};
        // Only so many lines are read and names taken; the rest is named, not lost silently.
        if (zeile - 1 > NamenslisteZeilenMax || static_cast<int>(e.liste.size()) >= NamenslisteMax)
            e.ueberzaehlig.push_back(std::move(eintrag));
        else
            e.liste.push_back(std::move(eintrag));
    }
    return e;
}

std::vector<NamenslistenEintrag> NamenslisteLesen(std::string_view inhalt) {
    return NamenslisteAuswerten(inhalt).liste;
}

std::optional<std::string> UeberzaehligMeldung(const std::vector<NamenslistenEintrag>& ueberzaehlig) {
    // No names left over means no message.
    if (ueberzaehlig.empty()) return std::nullopt;
    std::string t = "Die Schülerliste enthält mehr Namen, als der Lehrermodus aufnimmt (höchstens " +
                    std::to_string(NamenslisteMax) + " Namen in den ersten " + std::to_string(NamenslisteZeilenMax) +
                    " Zeilen); nicht übernommen: ";
    for (std::size_t i = 0; i < ueberzaehlig.size(); ++i)
        t += (i > 0 ? ", " : "") + ueberzaehlig[i].Vorname + " " + ueberzaehlig[i].Nachname;
    return t + ".";
}

DateinamenTeile DateinameZerlegen(std::string_view name) {
    DateinamenTeile t;
    // Splits at the first "_" and the first "."; e.g. "Müller_Anna.abi" gives Nachname "Müller"
    // and Vorname "Anna". Without "_", all before the dot is the first name and the last name
    // stays empty; a dot before the "_" leaves the first name empty.
    const std::size_t strich = name.find('_');
    const std::size_t punkt = name.find('.');
    const std::size_t vorAnfang = strich == std::string_view::npos ? 0 : strich + 1;
    if (strich != std::string_view::npos) t.Nachname = std::string(name.substr(0, strich));
    const std::size_t vorEnde = punkt == std::string_view::npos ? name.size() : punkt;
    if (vorEnde > vorAnfang) t.Vorname = std::string(name.substr(vorAnfang, vorEnde - vorAnfang));
    return t;
}

int NamenslisteSuchen(const std::vector<NamenslistenEintrag>& liste, std::string_view nachname,
                      std::string_view vorname) {
    // An empty part would match every entry through starts_with, so it matches none.
    if (nachname.empty() || vorname.empty()) return 0;
    int treffer = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // The last matching entry wins; the result is its 1-based position, 0 when none matches.
        if (liste[i].Nachname.starts_with(nachname) && liste[i].Vorname.starts_with(vorname))
            treffer = static_cast<int>(i) + 1;
    }
    return treffer;
}

Schuelerdateien SchuelerdateienSuchen(const fs::path& verzeichnis) {
    Schuelerdateien ergebnis;
    std::vector<std::string> namen;
    std::error_code ec;
    std::error_code ec0;
    // The directory's resolved form is what link targets are measured against; errors here are not
    // reported.
    const fs::path basis = fs::weakly_canonical(fs::absolute(verzeichnis, ec0), ec0);
    fs::directory_iterator it(verzeichnis, ec);
    // An error on opening or on stepping ends the loop; files seen before it are kept, and the
    // error is reported below.
    for (const fs::directory_iterator ende; !ec && it != ende; it.increment(ec)) {
        if (!IstAbiDatei(it->path())) continue;
        std::error_code ec2;
        const auto status = fs::status(it->path(), ec2);
        // A link that leads out of the directory is not followed: another
        // folder's file (or a protected one) is no student of this year group.
        std::error_code ec3;
        // Only links whose target exists are checked here; broken ones fall through to the reasons
        // below.
        if (fs::is_symlink(fs::symlink_status(it->path(), ec3)) && fs::exists(status)) {
            const fs::path ziel = fs::canonical(it->path(), ec3);
            const fs::path rel = ziel.parent_path().lexically_relative(basis);
            // A target whose folder is neither the directory nor inside it is skipped:
            // lexically_relative then starts with "..", or is empty when the roots differ.
            if (ec3 || rel.empty() || *rel.begin() == "..") {
                ergebnis.Uebersprungen.push_back(Text(it->path().filename()) +
                                                 " ist ein Verweis, der aus dem Verzeichnis hinausführt.");
                continue;
            }
        }
        // Regular files, links that resolve inside the directory among them, become students.
        if (fs::is_regular_file(status)) {
            namen.push_back(Text(it->path().filename()));
            continue;
        }
        // A link whose target is gone or that leads in a circle is a student's
        // file that cannot be read: named, never silently left out.
        std::string grund;
        // status failed on the entry or its target; the errno value picks the wording.
        const int fehler = ec2.value();
        if (fehler == ELOOP)
            grund = "ein Verweis, der im Kreis führt";
        else if (fehler == ENOENT || fehler == ENOTDIR)
            grund = "ein Verweis auf ein fehlendes Ziel";
        else if (ec2)
            grund = "nicht lesbar (" + FehlerGrund(fehler) + ")";
        else if (fs::is_directory(status))
            grund = "ein Verzeichnis";
        else
            grund = "keine gewöhnliche Datei";
        ergebnis.Uebersprungen.push_back(Text(it->path().filename()) + " ist " + grund + ".");
    }
    if (ec)
        ergebnis.Fehler = "Das Verzeichnis \"" + Text(verzeichnis) + "\" kann nicht gelesen werden (" +
                          FehlerGrund(ec.value()) + ").";
    // AbiDateien counts all usable files, including those cut off by the limit below.
    ergebnis.AbiDateien = static_cast<int>(namen.size());
    std::vector<std::pair<std::string, std::string>> sortiert;
    sortiert.reserve(namen.size());
    for (auto& n : namen) sortiert.emplace_back(Sortierschluessel(n), std::move(n));
    // The pairs sort by the folded key, with ties broken by the original name, so case does not
    // affect the order for ASCII and Latin-1 letters.
    std::sort(sortiert.begin(), sortiert.end());
    for (auto& [schluessel, n] : sortiert) {
        // Only the first StufenSchuelerMax names in sorted order are taken.
        if (static_cast<int>(ergebnis.Namen.size()) == StufenSchuelerMax) break;
        ergebnis.Namen.push_back(std::move(n));
    }
    return ergebnis;
}

std::vector<std::string> SchuelerdateienLesen(const fs::path& verzeichnis) {
    return SchuelerdateienSuchen(verzeichnis).Namen;
}

StufenSchuelerEintrag SchuelerEintragBilden(const std::vector<NamenslistenEintrag>& liste, std::string dateiname) {
    const DateinamenTeile t = DateinameZerlegen(dateiname);
    StufenSchuelerEintrag e;
    // A match replaces the file's parts, which are only prefixes of the list names; without one,
    // the parts stand, cut to 50 characters.
    const int nr = NamenslisteSuchen(liste, t.Nachname, t.Vorname);
    if (nr > 0) {
        e.Nachname = liste[static_cast<std::size_t>(nr - 1)].Nachname;
        e.Vorname = liste[static_cast<std::size_t>(nr - 1)].Vorname;
    } else {
        e.Nachname = AufZeichenKuerzen(t.Nachname, 50);
        e.Vorname = AufZeichenKuerzen(t.Vorname, 50);
    }
    e.Dateiname = std::move(dateiname);
    // ListenNr is the 1-based list position or 0.
    e.ListenNr = nr;
    e.InListe = nr > 0 ? 1 : 0;
    return e;
}

std::optional<std::string> GanzeStufeLaden(Planer& p, StufenDaten& s) {
    // The main window's list box holds the hours list by now; emptying it here
    // would leave it blank until the next edit, so it is left as it is.
    auto meldung = GanzeStufeLesen(p.a, s);
    // With a year group the version label is filled; otherwise the scan button is hidden.
    if (s.StufenverzeichnisAktiv) {
        p.v.LehrerVersionsLab.text = " G9 - Version " + p.a.Version;
    } else {
        p.v.ScanBut.sichtbar = false;
    }
    return meldung;
}

std::optional<std::string> GanzeStufeLesen(Arbeitswerte& a, StufenDaten& s) {
    const fs::path listenpfad = NamenslistenPfad(s.Stufenverzeichnis, a.Stufe);
    // KleineDateiLesen refuses anything but a regular file of at most NamenslisteBytesMax bytes,
    // so something else standing in place of the list cannot stall the start.
    const KleineDatei liste = KleineDateiLesen(listenpfad, NamenslisteBytesMax);
    // The start mode is marked done first, so every return below leaves it at Fertig.
    a.StartModus = StartModusTyp::Fertig;
    // No list means student mode, with no message.
    if (std::holds_alternative<KleineDateiFehlt>(liste)) {
        a.Lehrermodus = 0;
        s.StufenverzeichnisAktiv = false;
        return std::nullopt;
    }
    // The list is there: the teacher means teacher mode, even when it cannot be read.
    std::optional<std::string> meldung;
    a.Lehrermodus = 1;
    // An unreadable list leaves Namensliste empty, so each entry below takes its names from its
    // file name.
    s.Namensliste.clear();
    if (const auto* inhalt = std::get_if<std::string>(&liste)) {
        auto gelesen = NamenslisteAuswerten(*inhalt);
        s.Namensliste = std::move(gelesen.liste);
        meldung = UeberzaehligMeldung(gelesen.ueberzaehlig);
    } else {
        meldung = "Die Schülerliste \"" + Text(listenpfad) +
                  "\" kann nicht gelesen werden: " + std::get<KleineDateiFehler>(liste).grund +
                  " Die Namen werden aus den Dateinamen genommen.";
    }
    // The students are the .abi files of the level folder, not the names in the list.
    const Schuelerdateien dateien = SchuelerdateienSuchen(s.Stufenverzeichnis / StufenKurzname(a.Stufe));
    // A directory error is added to any earlier message on a new line.
    if (dateien.Fehler) meldung = (meldung ? *meldung + "\n" : std::string()) + *dateien.Fehler;
    s.StufenSchueler.clear();
    for (const std::string& datei_name : dateien.Namen)
        s.StufenSchueler.push_back(SchuelerEintragBilden(s.Namensliste, datei_name));
    s.StufenverzeichnisAktiv = true;
    return meldung;
}

std::optional<std::string> OnActivate(Planer& p, StufenDaten& s, Fensterdienste& fenster) {
    std::optional<std::string> fehler;
    // StufeLesen (through GanzeStufeLesen), DateiLaden and DateiWaehlen each set StartModus to
    // Fertig, so a later activation loads nothing here.
    switch (p.a.StartModus) {
        case StartModusTyp::StufeLesen:
            s.Stufenverzeichnis = s.Arbeitsverzeichnis;
            fehler = GanzeStufeLaden(p, s);
            break;
        case StartModusTyp::DateiLaden:
            // Carried out once: repeating it on every activation would reload the file
            // over the teacher's unsaved changes (for instance entered marks).
            p.a.StartModus = StartModusTyp::Fertig;
            fehler = SchuelerLaden(p, s, s.AktDateiPfad);
            break;
        case StartModusTyp::DateiWaehlen: {
            // Set before the dialog, so a cancelled dialog is not shown again on the next
            // activation.
            p.a.StartModus = StartModusTyp::Fertig;
            p.v.ImStufenVerzeichnisSuchenBut.text = "im Verzeichnis " + StufenKurzname(p.a.Stufe) + " suchen";
            p.v.ImStufenVerzeichnisSuchenBut.sichtbar = true;
            const auto gewaehlt = fenster.OeffnenDialog();
            if (gewaehlt) {
                s.AktDateiPfad = *gewaehlt;
                s.AktDateiName = DateinameOhneVerzeichnis(*gewaehlt);
                fehler = SchuelerLaden(p, s, s.AktDateiPfad);
            }
            break;
        }
        case StartModusTyp::Fertig:
        case StartModusTyp::NachPruefung:
            break;
    }
    // Without teacher mode the teacher controls are hidden; StufenverzeichnisWaehlen shows them
    // again.
    if (p.a.Lehrermodus == 0) {
        for (Steuerelement* st :
             {&p.v.ScanBut, &p.v.VorherigerSchuelerBut, &p.v.NaechsterSchuelerBut, &p.v.ImStufenVerzeichnisSuchenBut,
              &p.v.DatumLab, &p.v.LehrerVersionsLab, &p.v.KennungsLab})
            st->sichtbar = false;
    }
    p.v.Fenstertitel = Fenstertitel(p.a);
    return fehler;
}

std::optional<std::string> NaechsterSchuelerButClick(Planer& p, StufenDaten& s) {
    // From 0 (none), next goes to the first entry; at the last entry, or with an empty year group,
    // nothing happens.
    if (s.AktSchueler < 0 || s.AktSchueler >= s.StufenSchuelerZahl()) return std::nullopt;
    ++s.AktSchueler;
    return Schritt(p, s);
}

std::optional<std::string> VorherigerSchuelerButClick(Planer& p, StufenDaten& s) {
    // From 0 or 1 nothing happens; the upper bound allows one step back from one past the end.
    if (s.AktSchueler <= 1 || s.AktSchueler > s.StufenSchuelerZahl() + 1) return std::nullopt;
    --s.AktSchueler;
    return Schritt(p, s);
}

void ImStufenVerzeichnisSuchenButClick(Planer& p, StufenDaten& s, Fensterdienste& fenster) {
    s.StufenverzeichnisAktiv = true;
    p.v.ImStufenVerzeichnisSuchenBut.sichtbar = false;
    fenster.SchuelerauswahlZeigen();
}

void StufenverzeichnisWaehlen(Planer& p, StufenDaten& s, const fs::path& verzeichnis) {
    s.Arbeitsverzeichnis = verzeichnis;
    // All of the previous year group is dropped, so none of its entries or paths carry over into
    // the new one.
    s.Stufenverzeichnis.clear();
    s.StufenverzeichnisAktiv = false;
    s.Namensliste.clear();
    s.StufenSchueler.clear();
    s.AktSchueler = 0;
    s.AktDateiPfad.clear();
    s.AktDateiName.clear();
    // An earlier directory without a list hid these; the new one decides again.
    for (Steuerelement* st : {&p.v.ScanBut, &p.v.VorherigerSchuelerBut, &p.v.NaechsterSchuelerBut, &p.v.DatumLab,
                              &p.v.LehrerVersionsLab, &p.v.KennungsLab})
        st->sichtbar = true;
    p.v.ImStufenVerzeichnisSuchenBut.text = "in Verzeichnis EF suchen";
    p.v.ImStufenVerzeichnisSuchenBut.sichtbar = false;
    p.a.Lehrermodus = 0;
    // Nothing is read here: the next OnActivate reads the year group from the new directory.
    p.a.StartModus = StartModusTyp::StufeLesen;
}

std::string Fenstertitel(const Arbeitswerte& a) {
    static constexpr std::array<std::string_view, 3> kJgSt{"EF (11)", "Q1 (12)", "Q2 (13)"};
    // A level outside 0..2 shows the first label instead of indexing past the table.
    const std::size_t stufe = a.Stufe >= 0 && a.Stufe <= 2 ? static_cast<std::size_t>(a.Stufe) : 0;
    return std::string("Stufenlotse Wendrakisches Gymnasium Torvenau - Immer gut beraten für die ") +
           (a.Wahlphase == 1 ? "kommende " : "") + "JgSt " + std::string(kJgSt[stufe]);
}

}  // namespace kl
