#include "stufe.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "files/abidatei.h"
#include "files/ersetzen.h"
#include "files/zeichensatz.h"

namespace kl {
namespace fs = std::filesystem;

namespace {

// Case folding over Windows-1252 for the file order: ASCII and the Latin-1 capitals.
std::string Sortierschluessel(const std::string& utf8) {
    std::string t = Utf8NachCp1252(utf8);
    for (char& c : t) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'A' && b <= 'Z')
            c = static_cast<char>(b + 32);
        else if (b >= 0xC0 && b <= 0xDE && b != 0xD7)
            c = static_cast<char>(b + 32);
    }
    return t;
}

bool IstAbiDatei(const fs::path& p) {
    const auto u = p.extension().u8string();
    std::string e(u.begin(), u.end());
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return e == ".abi";
}

std::string Text(const fs::path& p) { return PfadUtf8(p); }

// Inner text of a field: without its first and last character.
std::string_view Innen(std::string_view feld) {
    if (feld.size() < 2) return {};
    return feld.substr(1, feld.size() - 2);
}

string50 Name50(std::string_view cp1252) { return Cp1252NachUtf8(cp1252.substr(0, 50)); }

std::optional<std::string> Schritt(Planer& p, StufenDaten& s) {
    const auto& e = s.StufenSchueler[static_cast<std::size_t>(s.AktSchueler - 1)];
    s.AktDateiPfad = s.Stufenverzeichnis / StufenKurzname(p.a.Stufe) / Utf8Pfad(e.Dateiname);
    s.AktDateiName = e.Dateiname;
    return SchuelerLaden(p, s, s.AktDateiPfad);
}

}  // namespace

fs::path NamenslistenPfad(const fs::path& stufenverzeichnis, int stufe) {
    const std::string k = StufenKurzname(stufe);
    return stufenverzeichnis / k / Utf8Pfad("Schüler " + k + ".txt");
}

std::vector<NamenslistenEintrag> NamenslisteLesen(std::string_view inhalt) {
    std::vector<NamenslistenEintrag> liste;
    std::size_t pos = 0;
    int zeile = 0;
    while (pos < inhalt.size() && zeile <= NamenslisteZeilenMax && static_cast<int>(liste.size()) < NamenslisteMax) {
        std::size_t ende = inhalt.find('\n', pos);
        if (ende == std::string_view::npos) ende = inhalt.size();
        std::string_view z = inhalt.substr(pos, ende - pos);
        pos = ende + 1;
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        if (zeile++ == 0) continue;  // header
        // Fields 4, 6 and 7, each followed by ";"; no quote handling.
        std::array<std::string_view, 7> felder{};
        std::size_t anfang = 0;
        int n = 0;
        while (n < 7) {
            const std::size_t semi = z.find(';', anfang);
            if (semi == std::string_view::npos) break;
            felder[static_cast<std::size_t>(n++)] = z.substr(anfang, semi - anfang);
            anfang = semi + 1;
        }
        if (n < 7) continue;
        const std::string_view stufe = Innen(felder[3]);
        if (stufe != "09" && stufe != "EF" && stufe != "Q1" && stufe != "Q2") continue;
        liste.push_back({Name50(Innen(felder[5])), Name50(Innen(felder[6]))});
    }
    return liste;
}

DateinamenTeile DateinameZerlegen(std::string_view name) {
    DateinamenTeile t;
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
    if (nachname.empty() || vorname.empty()) return 0;
    int treffer = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].Nachname.starts_with(nachname) && liste[i].Vorname.starts_with(vorname))
            treffer = static_cast<int>(i) + 1;
    }
    return treffer;
}

Schuelerdateien SchuelerdateienSuchen(const fs::path& verzeichnis) {
    Schuelerdateien ergebnis;
    std::vector<std::string> namen;
    std::error_code ec;
    fs::directory_iterator it(verzeichnis, ec);
    for (const fs::directory_iterator ende; !ec && it != ende; it.increment(ec)) {
        if (!IstAbiDatei(it->path())) continue;
        std::error_code ec2;
        const auto status = fs::status(it->path(), ec2);
        if (fs::is_regular_file(status)) {
            namen.push_back(Text(it->path().filename()));
            continue;
        }
        // A link whose target is gone or that leads in a circle is a student's
        // file that cannot be read: named, never silently left out.
        std::string grund;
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
    ergebnis.AbiDateien = static_cast<int>(namen.size());
    std::vector<std::pair<std::string, std::string>> sortiert;
    sortiert.reserve(namen.size());
    for (auto& n : namen) sortiert.emplace_back(Sortierschluessel(n), std::move(n));
    std::sort(sortiert.begin(), sortiert.end());
    for (auto& [schluessel, n] : sortiert) {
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
    const int nr = NamenslisteSuchen(liste, t.Nachname, t.Vorname);
    if (nr > 0) {
        e.Nachname = liste[static_cast<std::size_t>(nr - 1)].Nachname;
        e.Vorname = liste[static_cast<std::size_t>(nr - 1)].Vorname;
    } else {
        e.Nachname = AufZeichenKuerzen(t.Nachname, 50);
        e.Vorname = AufZeichenKuerzen(t.Vorname, 50);
    }
    e.Dateiname = std::move(dateiname);
    e.ListenNr = nr;
    e.InListe = nr > 0 ? 1 : 0;
    return e;
}

std::optional<std::string> GanzeStufeLaden(Planer& p, StufenDaten& s) {
    // The main window's list box holds the hours list by now; emptying it here
    // would leave it blank until the next edit, so it is left as it is.
    auto meldung = GanzeStufeLesen(p.a, s);
    if (s.StufenverzeichnisAktiv) {
        p.v.LehrerVersionsLab.text = " G9 - Version " + p.a.Version;
    } else {
        p.v.ScanBut.sichtbar = false;
    }
    return meldung;
}

std::optional<std::string> GanzeStufeLesen(Arbeitswerte& a, StufenDaten& s) {
    const fs::path listenpfad = NamenslistenPfad(s.Stufenverzeichnis, a.Stufe);
    const KleineDatei liste = KleineDateiLesen(listenpfad, NamenslisteBytesMax);
    a.StartModus = 3;
    if (std::holds_alternative<KleineDateiFehlt>(liste)) {
        a.Lehrermodus = 0;
        s.StufenverzeichnisAktiv = false;
        return std::nullopt;
    }
    // The list is there: the teacher means teacher mode, even when it cannot be read.
    std::optional<std::string> meldung;
    a.Lehrermodus = 1;
    s.Namensliste.clear();
    if (const auto* inhalt = std::get_if<std::string>(&liste)) {
        s.Namensliste = NamenslisteLesen(*inhalt);
    } else {
        meldung = "Die Schülerliste \"" + Text(listenpfad) +
                  "\" kann nicht gelesen werden: " + std::get<KleineDateiFehler>(liste).grund +
                  " Die Namen werden aus den Dateinamen genommen.";
    }
    const Schuelerdateien dateien = SchuelerdateienSuchen(s.Stufenverzeichnis / StufenKurzname(a.Stufe));
    if (dateien.Fehler) meldung = (meldung ? *meldung + "\n" : std::string()) + *dateien.Fehler;
    s.StufenSchueler.clear();
    for (const std::string& datei_name : dateien.Namen)
        s.StufenSchueler.push_back(SchuelerEintragBilden(s.Namensliste, datei_name));
    s.StufenverzeichnisAktiv = true;
    return meldung;
}

std::optional<std::string> OnActivate(Planer& p, StufenDaten& s, Fensterdienste& fenster) {
    std::optional<std::string> fehler;
    switch (p.a.StartModus) {
        case 0:
            s.Stufenverzeichnis = s.Arbeitsverzeichnis;
            fehler = GanzeStufeLaden(p, s);
            break;
        case 1:
            // Carried out once: repeating it on every activation would reload the file
            // over the teacher's unsaved changes (for instance entered marks).
            p.a.StartModus = 3;
            fehler = SchuelerLaden(p, s, s.AktDateiPfad);
            break;
        case 2: {
            p.a.StartModus = 3;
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
        default:
            break;
    }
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
    if (s.AktSchueler < 0 || s.AktSchueler >= s.StufenSchuelerZahl()) return std::nullopt;
    ++s.AktSchueler;
    return Schritt(p, s);
}

std::optional<std::string> VorherigerSchuelerButClick(Planer& p, StufenDaten& s) {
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
    p.a.StartModus = 0;
}

std::string Fenstertitel(const Arbeitswerte& a) {
    static constexpr std::array<std::string_view, 3> kJgSt{"EF (11)", "Q1 (12)", "Q2 (13)"};
    const std::size_t stufe = a.Stufe >= 0 && a.Stufe <= 2 ? static_cast<std::size_t>(a.Stufe) : 0;
    return std::string("Stufenlotse Wendrakisches Gymnasium Torvenau - Immer gut beraten für die ") +
           (a.Wahlphase == 1 ? "kommende " : "") + "JgSt " + std::string(kJgSt[stufe]);
}

void LehrerAnsichtStarten(HauptAnsicht& v) {
    v.ScanBut.text = "Scan";
    v.Button3.text = "Öffnen";
    v.Button5.text = "Speichern";
    v.VorherigerSchuelerBut.text = "vorheriger Schüler";
    v.NaechsterSchuelerBut.text = "nächster Schüler";
    v.ImStufenVerzeichnisSuchenBut.text = "in Verzeichnis EF suchen";
    v.ImStufenVerzeichnisSuchenBut.sichtbar = false;
    v.ScanPanel.sichtbar = false;
    v.Button6.text = "Scantext löschen";
    v.Button7.text = "Scanfenster schließen";
    v.SpeichernCheckBox.text = "automatisch speichern unter dem Schülernamen";
    v.SpeichernCheckBox.markiert = true;
    v.NachScanZurueckCheckBox.text = "nach einem Scan direkt zurück zur Hauptseite";
    v.NachScanZurueckCheckBox.markiert = false;
    v.SpeicherNameLab.text = "letzter Speichername:";
    v.ScanLab.text = "letzter Scan:";
    v.ScanTextIntLab.text = "Codefolge";
}

}  // namespace kl
