#include "stufe/auswertung.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <system_error>

#include "anwendung/wahlhilfe.h"
#include "check/pruefung.h"
#include "core/darstellen.h"
#include "core/start.h"
#include "files/auswahlcode.h"
#include "files/ersetzen.h"
#include "files/stufe.h"
#include "grades/bestehen.h"
#include "grades/notenberechnung.h"
#include "grades/noteneingabe.h"
#include "grades/notenmodell.h"

namespace kl::stufe {
namespace fs = std::filesystem;
namespace {

// Reads the last whole record the planner would load; reason on failure.
std::variant<AbiDateiSatz, std::string> SatzLesen(const fs::path& pfad) {
    std::error_code ec;
    if (fs::is_directory(pfad, ec)) return std::string("Das ist ein Verzeichnis, keine Laufbahndatei.");
    const auto groesse = fs::file_size(pfad, ec);
    if (ec) return "Die Datei kann nicht gelesen werden (" + FehlerGrund(ec.value()) + ").";
    if (groesse > AbiDateiBytesMax)
        return "Die Datei ist zu groß (" + std::to_string(groesse) + " Bytes; eine Laufbahn umfasst " +
               std::to_string(AbiDateiGroesse) + " Bytes).";
    if (groesse < AbiDateiGroesse)
        return "Die Datei ist zu kurz (" + std::to_string(groesse) + " Bytes; eine Laufbahn umfasst " +
               std::to_string(AbiDateiGroesse) + " Bytes).";
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return std::string("Die Datei kann nicht geöffnet werden.");
    // Only the last whole record counts, as in the planner: no need to read the rest.
    const auto anfang = (groesse / AbiDateiGroesse - 1) * AbiDateiGroesse;
    AbiDateiSatz satz{};
    f.seekg(static_cast<std::streamoff>(anfang));
    f.read(reinterpret_cast<char*>(satz.data()), static_cast<std::streamsize>(satz.size()));
    if (!f) return std::string("Die Datei kann nicht vollständig gelesen werden.");
    return satz;
}

}  // namespace

std::variant<Stufenquelle, std::string> QuelleBestimmen(const fs::path& dir) {
    std::error_code ec;
    const auto status = fs::status(dir, ec);
    if (!fs::exists(status)) {
        // Say what stands there, not only that nothing usable does.
        std::error_code lec;
        const bool verweis = fs::is_symlink(fs::symlink_status(dir, lec));
        if (ec.value() == ELOOP) return "\"" + dir.string() + "\" ist ein Verweis, der im Kreis führt.";
        if (verweis) return "\"" + dir.string() + "\" ist ein Verweis auf ein fehlendes Ziel.";
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
            return "\"" + dir.string() + "\" kann nicht gelesen werden (" + FehlerGrund(ec.value()) + ").";
        return "Das Verzeichnis \"" + dir.string() + "\" gibt es nicht.";
    }
    Stufenquelle q;
    if (fs::is_regular_file(status)) {
        q.dateiVerzeichnis = dir.parent_path().empty() ? fs::path(".") : dir.parent_path();
        q.einzelDatei = dir;
        return q;
    }
    if (!fs::is_directory(status)) return "\"" + dir.string() + "\" ist weder ein Verzeichnis noch eine Datei.";
    // A directory that cannot be listed would look like an empty year group.
    fs::directory_iterator probe(dir, ec);
    if (ec)
        return "Das Verzeichnis \"" + dir.string() + "\" kann nicht gelesen werden (" + FehlerGrund(ec.value()) + ").";
    const fs::path ef = dir / StufenKurzname(0);
    q.dateiVerzeichnis = fs::is_directory(ef, ec) ? ef : dir;
    return q;
}

Laufbahn LaufbahnFuerStichtag(Datum stichtag, char dezimaltrenner) {
    // Everything else the planner's start sets is taken from each record.
    Laufbahn l;
    l.a.Dezimaltrenner = dezimaltrenner;
    KalenderSetzen(l.a, stichtag);
    return l;
}

NotenSchaetzung NotenSchaetzen(const LaufbahnZustand& zustand, const Arbeitswerte& a, const Abgeleitet& d) {
    NotenSchaetzung n;
    LaufbahnZustand z = zustand;
    Notenberechnung nb;
    // The grade table as the check window builds it before the grade window opens.
    BerechnungVorbereiten(z, d, a, nb.satz);
    // The grade window offers the evaluation only with every taken cell marked.
    FehlendeNotenZaehlen(z, nb.ansicht);
    if (nb.ansicht.FehlendeNoten > 0) {
        n.NotenFehlen = true;
        n.Hinweis = "Es fehlen Noten.";
        return n;
    }
    // The project course carries its Q1.2 mark for both half-years, as the grade
    // window sets it before every evaluation.
    ProjektkursNoteAngleichen(z);
    AbiturAuswerten(z, nb);
    if (nb.ergebnis.Stand != Auswertungsstand::Berechnet) {
        n.Hinweis = KeinErgebnisText(nb.ergebnis);
        return n;
    }
    n.vorhanden = true;
    n.PunkteBlock1 = nb.satz.W.PunkteBlock1;
    n.PunkteBlock2 = nb.ergebnis.PunkteBlock2;
    n.PunkteGesamt = nb.ergebnis.PunkteGesamt;
    n.AbiNote = nb.ergebnis.AbiNote;
    n.ZulassungErreicht = z.ZulassungErreicht == 1;
    n.PruefungBestanden = z.PruefungBestanden == 1;
    return n;
}

WahlhilfeErgebnis WahlhilfeAuswerten(const Laufbahn& l, bool wahlhinweise) {
    Planer p;
    HauptfensterErzeugen(p, Datum{l.a.HeuteTag, l.a.HeuteMonat, l.a.HeuteJahr}, 1280, 800, l.a.Dezimaltrenner);
    p.z = l.z;
    LaufbahnDarstellen(p);

    WahlhilfeErgebnis w;
    // The counts follow the report of the check as loaded.
    const Regelmenge gemeldet = GemeldeteRegeln(l);
    w.offen = std::popcount(gemeldet & OffeneRegeln());
    w.konflikte = std::popcount(gemeldet & ~OffeneRegeln());
    if (gemeldet == 0) {
        w.vervollstaendigbar = true;
    } else {
        const Vervollstaendigung v = VervollstaendigungSuchen(p);
        if (v.ergebnis != Vollstaendigkeit::Unbekannt) w.vervollstaendigbar = v.ergebnis == Vollstaendigkeit::Ja;
        for (int i : Regelliste(v.blockierend)) w.blockierend.emplace_back(RegelVon(i).nr);
        const Reparatur r = ReparaturSuchen(p);
        if (r.vorschlag) w.vorschlag = r.vorschlag->text;
    }
    if (!wahlhinweise) return w;
    for (const Listenbefund& b : EintraegeBewerten(p)) {
        Wahlhinweis h{b.steuer, b.eintraege, {}, {}};
        for (Regelmenge neu : b.neu) {
            auto& regeln = h.regeln.emplace_back();
            auto& meldungen = h.meldungen.emplace_back();
            for (int i : Regelliste(neu)) {
                regeln.emplace_back(RegelVon(i).nr);
                meldungen.emplace_back(RegelVon(i).meldung);
            }
        }
        w.hinweise.push_back(std::move(h));
    }
    return w;
}

SchuelerErgebnis SchuelerAuswerten(const Laufbahn& basis, const StufenSchuelerEintrag& eintrag, const fs::path& pfad,
                                   const LadeBeobachter& beobachter, bool wahlhinweise) {
    SchuelerErgebnis e;
    e.Datei = eintrag.Dateiname;
    e.Nachname = eintrag.Nachname;
    e.Vorname = eintrag.Vorname;
    e.ImListe = eintrag.InListe == 1;

    const auto satz = SatzLesen(pfad);
    if (const auto* f = std::get_if<std::string>(&satz)) {
        e.Fehler = *f;
        return e;
    }
    const auto& gelesen = std::get<AbiDateiSatz>(satz);
    if (const auto f = SatzPruefen(gelesen)) {
        e.Fehler = "Die Datei ist beschädigt: " + *f;
        return e;
    }

    // The record is read already: load it as the planner does, without reading the file again.
    Laufbahn p = basis;
    SatzAbleiten(p, gelesen);
    e.Geladen = true;
    e.z = p.z;
    e.d = p.d;

    PruefAnsicht v;
    MeldungAnzeigen(p.z, p.a, p.d, v);
    e.Gueltig = v.Wahlzetteldrucken.aktiv;
    if (!e.Gueltig && !v.Textfeld.eintraege.empty())
        e.Meldungen.assign(v.Textfeld.eintraege.begin() + 1, v.Textfeld.eintraege.end());

    e.Auswahlcode = AuswahlcodeBilden(p.z);
    e.AuswahlcodeText = AuswahlcodeText(e.Auswahlcode);

    if (e.Gueltig) e.Noten = NotenSchaetzen(p.z, p.a, p.d);
    e.Wahlhilfe = WahlhilfeAuswerten(p, wahlhinweise);
    if (beobachter) beobachter(p, e);
    return e;
}

StufenErgebnis StufeAuswerten(const Stufenquelle& quelle, const Auswertungsoptionen& o,
                              const LadeBeobachter& beobachter) {
    StufenErgebnis ergebnis;
    ergebnis.Verzeichnis = quelle.dateiVerzeichnis.string();

    Laufbahn basis = LaufbahnFuerStichtag(o.stichtag, o.dezimaltrenner);
    StufenDaten s;
    const fs::path liste = quelle.dateiVerzeichnis / NamenslistenPfad({}, basis.a.Stufe).filename();
    const bool efVerzeichnis = quelle.dateiVerzeichnis.filename() == StufenKurzname(basis.a.Stufe);

    // Only a regular file is read as the list, and only up to a sane size: a
    // FIFO or a device there must not stop the evaluation.
    const KleineDatei listenDatei = KleineDateiLesen(liste, NamenslisteBytesMax);
    const bool listeDa = !std::holds_alternative<KleineDateiFehlt>(listenDatei);
    if (const auto* inhalt = std::get_if<std::string>(&listenDatei))
        if (auto m = UeberzaehligMeldung(NamenslisteAuswerten(*inhalt).ueberzaehlig))
            ergebnis.Probleme.push_back(std::move(*m));
    if (const auto* f = std::get_if<KleineDateiFehler>(&listenDatei))
        ergebnis.Probleme.push_back("Die Schülerliste \"" + PfadUtf8(liste) + "\" kann nicht gelesen werden: " +
                                    f->grund + " Die Namen werden aus den Dateinamen genommen.");
    const Schuelerdateien dateien =
        quelle.einzelDatei ? Schuelerdateien{} : SchuelerdateienSuchen(quelle.dateiVerzeichnis);
    if (dateien.Fehler) ergebnis.Probleme.push_back(*dateien.Fehler);
    for (const auto& u : dateien.Uebersprungen) ergebnis.Probleme.push_back(u + " Nicht ausgewertet.");

    if (efVerzeichnis && !quelle.einzelDatei && listeDa) {
        // The year-group layout: read it exactly as the planner's teacher mode
        // does (its message is the one collected above).
        s.Arbeitsverzeichnis = quelle.dateiVerzeichnis.parent_path();
        s.Stufenverzeichnis = s.Arbeitsverzeichnis;
        GanzeStufeLesen(basis.a, s);
    } else {
        if (const auto* inhalt = std::get_if<std::string>(&listenDatei)) s.Namensliste = NamenslisteLesen(*inhalt);
        basis.a.Lehrermodus = listeDa ? 1 : 0;
        s.StufenverzeichnisAktiv = listeDa;
        s.Stufenverzeichnis = quelle.dateiVerzeichnis.parent_path();
        std::vector<std::string> namen;
        if (quelle.einzelDatei) {
            namen.push_back(PfadUtf8(quelle.einzelDatei->filename()));
        } else {
            namen = dateien.Namen;
        }
        for (auto& n : namen) s.StufenSchueler.push_back(SchuelerEintragBilden(s.Namensliste, std::move(n)));
    }
    ergebnis.ListeGelesen = std::holds_alternative<std::string>(listenDatei);
    ergebnis.NamenslisteZahl = s.NamenslisteZahl();

    // Teacher mode takes at most 250 files; the rest are named, not silently lost.
    if (!quelle.einzelDatei) ergebnis.NichtAusgewertet = std::max(0, dateien.AbiDateien - s.StufenSchuelerZahl());

    ergebnis.Schueler.reserve(s.StufenSchueler.size());
    for (std::size_t i = 0; i < s.StufenSchueler.size(); ++i) {
        // As "nächster Schüler" does before it loads the file.
        s.AktSchueler = static_cast<int>(i) + 1;
        s.AktDateiName = s.StufenSchueler[i].Dateiname;
        s.AktDateiPfad = quelle.einzelDatei ? *quelle.einzelDatei : quelle.dateiVerzeichnis / s.AktDateiName;
        ergebnis.Schueler.push_back(
            SchuelerAuswerten(basis, s.StufenSchueler[i], s.AktDateiPfad, beobachter, o.wahlhinweise));
    }
    return ergebnis;
}

}  // namespace kl::stufe
