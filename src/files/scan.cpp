#include "scan.h"

#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/stufe.h"
#include "files/zeichensatz.h"

namespace kl {
namespace fs = std::filesystem;

namespace {
std::string ErsteZeichen(const std::string& utf8, std::size_t n) { return AufZeichenKuerzen(utf8, n); }
}  // namespace

std::string ScanVerzeichnisText(const Installation& inst, int stufe) {
    return "\\\\" + inst.ScanServer + "\\Abitur\\AbiScan\\" + StufenKurzname(stufe);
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
    p.v.ScanVerzeichnisLab.text = "Scanverzeichnis: " + ScanVerzeichnisText(s.einstellungen, p.a.Stufe);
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
    const std::string scanAnzeige = Cp1252NachUtf8(s.ScanText);
    // 3.
    Auswahlcode code{};
    for (int i = 1; i <= AuswahlcodeLaenge; ++i) {
        const int empfangen = static_cast<unsigned char>(s.ScanText[static_cast<std::size_t>(i - 1)]) - 32;
        int v = LayoutKorrektur(empfangen);
        if (i >= 17) v = NamenZeichen(v);
        code[static_cast<std::size_t>(i)] = v;
    }
    p.v.ScanTextIntLab.text = AuswahlcodeText(code);
    // 4.
    if (code[27] != AuswahlcodeEndmarke) {
        p.v.ScanLab.text = "Fehlscan ! " + scanAnzeige + ": " + std::to_string(code[27]);
        p.v.ScanPanel.farbe = farben::Rot;
        return std::nullopt;
    }
    // 5.
    p.v.ScanLab.text = "Letzter Scan: " + scanAnzeige;
    p.v.ScanPanel.farbe = farben::Lime;
    ++s.ScanZaehler;
    p.v.ScanZahlLab.text = "Bisher gescannte Wahlzettel: " + std::to_string(s.ScanZaehler);
    // 6.
    s.Speichername = AufZeichenKuerzen(DecodiereScan(p.z, code), 50);
    p.v.SpeicherNameLab.text = "Speichername: " + s.Speichername;
    // 7. Name completion from the list; the last matching entry wins.
    int listenNr = 0;
    for (std::size_t i = 0; i < s.Namensliste.size(); ++i) {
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
    // 9.
    int gefunden = 0;
    for (std::size_t i = 0; i < s.StufenSchueler.size(); ++i) {
        if (s.StufenSchueler[i].Vorname == p.z.Vorname && s.StufenSchueler[i].Nachname == p.z.Nachname) {
            gefunden = static_cast<int>(i) + 1;
            break;
        }
    }
    if (gefunden > 0) {
        s.AktSchueler = gefunden;
    } else if (s.StufenSchuelerZahl() < StufenSchuelerMax) {
        StufenSchuelerEintrag e;
        e.Nachname = p.z.Nachname;
        e.Vorname = p.z.Vorname;
        e.ListenNr = listenNr;
        e.InListe = listenNr > 0 ? 1 : 0;
        const auto name =
            DateinameBereinigen(ErsteZeichen(p.z.Nachname, 5) + "_" + ErsteZeichen(p.z.Vorname, 5) + ".abi");
        e.Dateiname = name.value_or("_.abi");
        s.StufenSchueler.push_back(std::move(e));
        s.AktSchueler = s.StufenSchuelerZahl();
    }
    // 10.
    p.v.ScanSchuelerLab.text = "Bisher gescannte Schüler der Stufe: " + std::to_string(s.StufenSchuelerZahl());
    // 11.
    p.z.NotenBerechnet = 0;
    DarstellenNachLaden(p, s);
    // 12. The file name comes from the scanned characters: it must stay inside the year-level directory.
    if (p.v.SpeichernCheckBox.markiert) {
        const auto name = DateinameBereinigen(s.Speichername + ".abi");
        if (!name) return "Der Speichername \"" + s.Speichername + "\" ist kein gültiger Dateiname.";
        const fs::path ziel = s.Stufenverzeichnis / StufenKurzname(p.a.Stufe) / Utf8Pfad(*name);
        if (auto fehler = DateiSpeichern(p, ziel)) return fehler;
    }
    // 13.
    if (p.v.NachScanZurueckCheckBox.markiert) p.v.ScanPanel.sichtbar = false;
    return std::nullopt;
}

}  // namespace kl
