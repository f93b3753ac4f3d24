#include "scan.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/ersetzen.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"

namespace kl {
namespace fs = std::filesystem;

std::string ScanVerzeichnisText(const StufenDaten& s, int stufe) {
    // Where the automatic save really writes, not a share it never uses.
    if (!s.ScanZielAnzeige.empty()) return s.ScanZielAnzeige;
    return PfadUtf8(s.Stufenverzeichnis / StufenKurzname(stufe));
}

namespace {
constexpr std::array<std::string_view, ScanBelegungAnzahl> kBelegungWert{"us-auf-deutsch", "wie-tastatur"};
}  // namespace

std::string ScanBelegungWert(const StufenDaten& s) {
    if (!s.ScanBelegungWahl) return "automatisch";
    return std::string(kBelegungWert[static_cast<std::size_t>(*s.ScanBelegungWahl)]);
}

void ScanBelegungLesen(StufenDaten& s, std::string_view wert) {
    s.ScanBelegungWahl.reset();
    for (std::size_t i = 0; i < kBelegungWert.size(); ++i)
        if (kBelegungWert[i] == wert) s.ScanBelegungWahl = static_cast<ScanBelegung>(i);
}

std::optional<std::string> DateinameBereinigen(std::string_view utf8) {
    std::string t(utf8);
    for (char& c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
            c == '<' || c == '>' || c == '|')
            c = '_';
    }
    if (t.find_first_not_of('.') == std::string::npos) return std::nullopt;  // "", ".", "..", ...
    // A leading dot would hide the saved file from the teacher's file list.
    for (std::size_t i = 0; i < t.size() && t[i] == '.'; ++i) t[i] = '_';
    return t;
}

void ScanButClick(Planer& p, StufenDaten& s) {
    p.v.ScanPanel.sichtbar = true;
    p.v.ScanPanel.farbe = farben::InaktiverTitel;
    p.v.ScanVerzeichnisLab.text = "Scanverzeichnis: " + ScanVerzeichnisText(s, p.a.Stufe);
    p.v.ScanBelegungBox.Waehle(s.ScanBelegungWahl ? 1 + static_cast<int>(*s.ScanBelegungWahl) : 0);
    p.v.ScanSchuelerLab.text = "Bisher gescannte Schüler der Stufe: " + std::to_string(s.StufenSchuelerZahl());
    p.v.ScanZahlLab.text = "In dieser Sitzung gescannte Wahlzettel: " + std::to_string(s.ScanZaehler);
    p.v.SpeicherNameLab.text = "letzter Speichername:";
}

void ScanTextLoeschenButClick(Planer& p) { p.v.ScanEdit.text.clear(); }

void ScanOKClick(Planer& p) { p.v.ScanPanel.sichtbar = false; }

std::optional<std::string> ScanEditChange(Planer& p, StufenDaten& s) {
    // 1. The scanner types one character at a time; the 27th completes the text.
    if (Utf8Laenge(p.v.ScanEdit.text) != static_cast<std::size_t>(AuswahlcodeLaenge)) return std::nullopt;
    // 2.
    s.ScanText = Utf8NachCp1252(p.v.ScanEdit.text);
    p.v.ScanEdit.text.clear();
    return ScanAuswerten(p, s);
}

namespace {

struct Lesung {
    ScanBelegung belegung;
    Auswahlcode code;
    std::optional<std::string> fehler;
};

// "Anna Mülle": the names a code carries, for telling two readings apart.
std::string CodeNamen(const Auswahlcode& code) {
    LaufbahnZustand z;
    DecodiereScan(z, code);
    return z.Vorname + " " + z.Nachname;
}

std::string Anfuehrung(const std::string& t) { return "\u201E" + t + "\u201C"; }

// The student a course-path file belongs to, by the names in its record; none
// when it holds no whole record (or cannot be read): then it is nobody's file
// that could safely be replaced.
std::optional<std::pair<std::string, std::string>> DateiInhaber(const fs::path& pfad) {
    std::error_code ec;
    const auto art = fs::symlink_status(pfad, ec);
    if (!fs::is_regular_file(art)) return std::nullopt;
    const KleineDatei inhalt = KleineDateiLesen(pfad, AbiDateiGroesse * 64);
    const auto* bytes = std::get_if<std::string>(&inhalt);
    if (!bytes) return std::nullopt;
    const auto satz =
        LetzterSatz(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!satz) return std::nullopt;
    LaufbahnZustand z;
    SatzUebernehmen(*satz, z);
    return std::pair{z.Nachname, z.Vorname};
}

// Whether anything stands at `pfad`, a dangling link too; what cannot be
// looked at counts as taken.
bool Belegt(const fs::path& pfad) {
    std::error_code ec;
    return fs::symlink_status(pfad, ec).type() != fs::file_type::not_found;
}

bool FreiOderEigen(const fs::path& pfad, const std::string& nachname, const std::string& vorname) {
    if (!Belegt(pfad)) return true;
    const auto inhaber = DateiInhaber(pfad);
    return inhaber && inhaber->first == nachname && inhaber->second == vorname;
}

}  // namespace

std::optional<std::string> ScanAuswerten(Planer& p, StufenDaten& s) {
    const std::string scanAnzeige = Cp1252NachUtf8(s.ScanText);
    s.ScanOffen = false;
    // 3. The school's layout first; its values are the ones shown when nothing fits.
    std::vector<Lesung> lesungen;
    for (int b = 0; b < ScanBelegungAnzahl; ++b) {
        const auto belegung = static_cast<ScanBelegung>(b);
        const Auswahlcode code = ScanWerte(s.ScanText, belegung);
        lesungen.push_back({belegung, code, AuswahlcodePruefen(code)});
    }
    const Lesung& schule = lesungen.front();
    p.v.ScanTextIntLab.text = AuswahlcodeText(schule.code);
    // 4.
    if (schule.code[27] != AuswahlcodeEndmarke) {
        p.v.ScanLab.text = "Fehlscan ! " + scanAnzeige + ": " + std::to_string(schule.code[27]);
        p.v.ScanPanel.farbe = farben::Rot;
        return std::nullopt;
    }
    // Only a reading whose every value can stand on a sheet is taken: a scanner
    // typing with another layout than expected would otherwise save another
    // student's choices. The teacher's choice of the layout settles which one.
    std::vector<const Lesung*> gueltig;
    for (const Lesung& l : lesungen) {
        if (s.ScanBelegungWahl && l.belegung != *s.ScanBelegungWahl) continue;
        if (l.fehler) continue;
        bool schonDa = false;
        for (const Lesung* g : gueltig) schonDa = schonDa || g->code == l.code;
        if (!schonDa) gueltig.push_back(&l);
    }
    if (gueltig.empty()) {
        const Lesung& gewaehlt = s.ScanBelegungWahl ? lesungen[static_cast<std::size_t>(*s.ScanBelegungWahl)] : schule;
        std::string text = "Fehlscan ! " + scanAnzeige + ": " + *gewaehlt.fehler;
        for (const Lesung& l : lesungen)
            if (!l.fehler)
                text += " Mit der Tastaturbelegung " + Anfuehrung(std::string(ScanBelegungName(l.belegung))) +
                        " wäre der Scan lesbar.";
        p.v.ScanLab.text = text;
        p.v.ScanTextIntLab.text = AuswahlcodeText(gewaehlt.code);
        p.v.ScanPanel.farbe = farben::Rot;
        return std::nullopt;
    }
    if (gueltig.size() > 1) {
        std::string text =
            "Achtung ! " + scanAnzeige + ": Der Scan ergibt mit mehreren Tastaturbelegungen verschiedene Wahlzettel (";
        for (std::size_t i = 0; i < gueltig.size(); ++i)
            text += (i > 0 ? ", " : "") + Anfuehrung(CodeNamen(gueltig[i]->code)) + " mit " +
                    Anfuehrung(std::string(ScanBelegungName(gueltig[i]->belegung)));
        text += "). Nichts wurde gespeichert: Bitte die Tastaturbelegung des Scanners wählen.";
        p.v.ScanLab.text = text;
        p.v.ScanPanel.farbe = farben::Gelb;
        s.ScanOffen = true;
        return std::nullopt;
    }
    const Auswahlcode& code = gueltig.front()->code;
    p.v.ScanTextIntLab.text = AuswahlcodeText(code);
    // 5.
    p.v.ScanLab.text = "Letzter Scan: " + scanAnzeige;
    p.v.ScanPanel.farbe = farben::Lime;
    ++s.ScanZaehler;
    p.v.ScanZahlLab.text = "Bisher gescannte Wahlzettel: " + std::to_string(s.ScanZaehler);
    // 6.
    s.Speichername = AufZeichenKuerzen(DecodiereScan(p.z, code), 50);
    p.v.SpeicherNameLab.text = "Speichername: " + s.Speichername;
    // 7. Name completion from the list; the last matching entry wins. Several
    // different students that fit the five letters cannot be told apart: then
    // the names stay as scanned.
    std::vector<std::string> passend;
    for (const auto& e : s.Namensliste) {
        if (p.z.Vorname.empty() || p.z.Nachname.empty()) break;
        if (e.Vorname.starts_with(p.z.Vorname) && e.Nachname.starts_with(p.z.Nachname)) {
            const std::string name = e.Vorname + " " + e.Nachname;
            if (std::find(passend.begin(), passend.end(), name) == passend.end()) passend.push_back(name);
        }
    }
    const bool mehrdeutig = passend.size() > 1;
    int listenNr = 0;
    for (std::size_t i = 0; i < s.Namensliste.size() && !mehrdeutig; ++i) {
        const auto& e = s.Namensliste[i];
        if (p.z.Vorname.empty() || p.z.Nachname.empty()) continue;
        if (e.Vorname.starts_with(p.z.Vorname) && e.Nachname.starts_with(p.z.Nachname)) {
            p.z.Vorname = e.Vorname;
            p.z.Nachname = e.Nachname;
            listenNr = static_cast<int>(i) + 1;
        }
    }
    // 8.
    s.AktDateiName =
        listenNr > 0 ? p.z.Vorname + " " + p.z.Nachname + " Abi " + p.a.AbiJahrgang : s.Speichername + ".abi";
    // The file the sheet goes to: never one that holds another student's course
    // path (two students may share five letters of the last name and the first name).
    const fs::path ordner = s.Stufenverzeichnis / StufenKurzname(p.a.Stufe);
    std::optional<std::string> dateiname = DateinameBereinigen(s.Speichername + ".abi");
    std::string hinweis;
    const auto vorhanden = [&](const std::string& name) { return Belegt(ordner / Utf8Pfad(name)); };
    const std::string ueblich = dateiname.value_or("");
    if (dateiname && (mehrdeutig ? vorhanden(*dateiname)
                                 : !FreiOderEigen(ordner / Utf8Pfad(*dateiname), p.z.Nachname, p.z.Vorname))) {
        // A student nobody could identify gets a file of their own, every time.
        const std::string stamm = mehrdeutig ? s.Speichername : p.z.Nachname + "_" + p.z.Vorname;
        const auto belegt = [&](const std::string& name) {
            if (mehrdeutig) return vorhanden(name);
            return name == ueblich || !FreiOderEigen(ordner / Utf8Pfad(name), p.z.Nachname, p.z.Vorname);
        };
        auto kandidat = DateinameBereinigen(stamm + ".abi");
        for (int n = 2; kandidat && belegt(*kandidat) && n < 100000; ++n)
            kandidat = DateinameBereinigen(stamm + " (" + std::to_string(n) + ").abi");
        dateiname = kandidat;
        if (!mehrdeutig)
            hinweis = Anfuehrung(ueblich) + " gehört einem anderen Schüler, daher " +
                      Anfuehrung(dateiname.value_or("")) + ".";
    }
    if (mehrdeutig) {
        hinweis = "Mehrere Schüler der Liste passen (";
        for (std::size_t i = 0; i < passend.size(); ++i) hinweis += (i > 0 ? ", " : "") + passend[i];
        hinweis += "), daher " + Anfuehrung(dateiname.value_or("")) + "; bitte von Hand zuordnen.";
    }
    if (dateiname && dateiname->size() > 4) s.Speichername = dateiname->substr(0, dateiname->size() - 4);
    p.v.SpeicherNameLab.text = "Speichername: " + s.Speichername + (hinweis.empty() ? "" : " - " + hinweis);
    const bool speichern = p.v.SpeichernCheckBox.markiert;
    // 9. The table lists files: a student enters it only with the file saved,
    // and an entry of the same names stands for this scan only when it names
    // the same file (two students nobody could tell apart have two files).
    int gefunden = 0;
    for (std::size_t i = 0; i < s.StufenSchueler.size(); ++i) {
        if (s.StufenSchueler[i].Vorname == p.z.Vorname && s.StufenSchueler[i].Nachname == p.z.Nachname &&
            (!dateiname || s.StufenSchueler[i].Dateiname == *dateiname)) {
            gefunden = static_cast<int>(i) + 1;
            break;
        }
    }
    const int vorher = s.AktSchueler;
    bool neuerEintrag = false;
    if (gefunden > 0) {
        s.AktSchueler = gefunden;
    } else if (!speichern) {
        s.AktSchueler = 0;
    } else if (s.StufenSchuelerZahl() < StufenSchuelerMax) {
        StufenSchuelerEintrag e;
        e.Nachname = p.z.Nachname;
        e.Vorname = p.z.Vorname;
        e.ListenNr = listenNr;
        e.InListe = listenNr > 0 ? 1 : 0;
        e.Dateiname = dateiname.value_or("_.abi");
        s.StufenSchueler.push_back(std::move(e));
        s.AktSchueler = s.StufenSchuelerZahl();
        neuerEintrag = true;
    }
    // 10.
    p.v.ScanSchuelerLab.text = "Bisher gescannte Schüler der Stufe: " + std::to_string(s.StufenSchuelerZahl());
    // 11.
    p.z.NotenBerechnet = 0;
    DarstellenNachLaden(p, s);
    // 12. The file name comes from the scanned characters: it must stay inside the year-level directory.
    std::optional<std::string> fehler;
    if (speichern) {
        if (!dateiname) {
            fehler = "Der Speichername \"" + s.Speichername + "\" ist kein gültiger Dateiname.";
        } else {
            fehler = DateiSpeichern(p, ordner / Utf8Pfad(*dateiname));
        }
        if (fehler && neuerEintrag) {
            s.StufenSchueler.pop_back();
            s.AktSchueler = vorher;
            p.v.ScanSchuelerLab.text = "Bisher gescannte Schüler der Stufe: " + std::to_string(s.StufenSchuelerZahl());
        }
        if (fehler) return fehler;
    }
    // 13.
    if (p.v.NachScanZurueckCheckBox.markiert) p.v.ScanPanel.sichtbar = false;
    return std::nullopt;
}

std::optional<std::string> ScanBelegungBoxChange(Planer& p, StufenDaten& s) {
    const int i = p.v.ScanBelegungBox.index;
    if (i >= 1 && i <= ScanBelegungAnzahl) {
        s.ScanBelegungWahl = static_cast<ScanBelegung>(i - 1);
    } else {
        s.ScanBelegungWahl.reset();
    }
    // The scan that waited for this choice is read with it now.
    if (s.ScanOffen) return ScanAuswerten(p, s);
    return std::nullopt;
}

std::string ScanNichtAngekommen(Planer& p, StufenDaten& s, std::string_view dateiname) {
    const std::string nochmal = "Bitte den Wahlzettel noch einmal scannen.";
    if (Belegt(s.Stufenverzeichnis / StufenKurzname(p.a.Stufe) / Utf8Pfad(dateiname)))
        return "Die bisherige Datei bleibt unverändert. " + nochmal;
    std::string wer;
    for (std::size_t i = s.StufenSchueler.size(); i-- > 0;) {
        if (s.StufenSchueler[i].Dateiname != dateiname) continue;
        if (wer.empty()) wer = s.StufenSchueler[i].Vorname + " " + s.StufenSchueler[i].Nachname;
        const int nr = static_cast<int>(i) + 1;
        s.StufenSchueler.erase(s.StufenSchueler.begin() + static_cast<std::ptrdiff_t>(i));
        if (s.AktSchueler == nr) {
            s.AktSchueler = 0;
        } else if (s.AktSchueler > nr) {
            --s.AktSchueler;
        }
    }
    p.v.ScanSchuelerLab.text = "Bisher gescannte Schüler der Stufe: " + std::to_string(s.StufenSchuelerZahl());
    if (wer.empty()) return nochmal;
    return wer + " steht daher nicht in der Schülerauswahl. " + nochmal;
}

}  // namespace kl
