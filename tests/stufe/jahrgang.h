// A small year group on disk for the year-group tests and the web page's
// browser tests: a Windows-1252 student list, files written by the files
// library (valid and invalid paths, one student missing from the list, one
// with every mark entered), a file too short to be a record and one with a
// field out of range.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/start.h"
#include "files/abidatei.h"
#include "files/stufendaten.h"
#include "files/zeichensatz.h"
#include "grades/notenmodell.h"
#include "grades/notensatz.h"
#include "laufbahnen.h"

namespace kl::stufe::test {

// The base path with VK Mathematik in Q2.2 and biology and history written (French
// as first elective is written already).
inline LaufbahnZustand GueltigeLaufbahn() {
    return Grundlaufbahnbau()
        .Option(VK12Typ::Ja)
        .Fach(RasterTyp::VK3, FachTyp::VKM)
        .Schriftlich(RasterTyp::NW1)
        .Schriftlich(RasterTyp::GW)
        .planer()
        .z;
}

// Writes the year group into `ef` (which must exist); a German message on failure.
inline std::optional<std::string> JahrgangAnlegen(const std::filesystem::path& ef, Datum heute) {
    {
        std::ofstream f(ef / Utf8Pfad("Schüler EF.txt"), std::ios::binary);
        f << Utf8NachCp1252(
            "Nr;Klasse;Kurs;Stufe;Art;Nachname;Vorname;Geburtsdatum\r\n"
            "1;\"10a\";\"x\";\"EF\";\"S\";\"Müller\";\"Anna\";\"01.02.2010\"\r\n"
            "2;\"10a\";\"x\";\"EF\";\"S\";\"Schmidt\";\"Jonas\";\"03.04.2010\"\r\n"
            "3;\"10b\";\"x\";\"EF\";\"S\";\"Özdemir\";\"Elif\";\"05.06.2010\"\r\n");
        if (!f) return "Die Schülerliste kann nicht geschrieben werden.";
    }

    LaufbahnZustand anna = GueltigeLaufbahn();
    anna.Nachname = "Müller";
    anna.Vorname = "Anna";
    if (auto f = SatzSchreiben(SatzBilden(anna), ef / Utf8Pfad("Mülle_Anna.abi"))) return f;

    LaufbahnZustand jonas = GueltigeLaufbahn();
    jonas.Fach(RasterTyp::FS1) = FachTyp::leer;
    if (auto f = SatzSchreiben(SatzBilden(jonas), ef / "Schmi_Jonas.abi")) return f;

    // Paul: not in the list, second elective dropped after EF.1 (half hours),
    // every mark entered, the project course with 0 points in Q1.1 (the grade
    // window takes its Q1.2 mark for both), and an estimate stored in the file.
    LaufbahnZustand paul = GueltigeLaufbahn();
    paul.AbwahlEF = AbwahlEFTyp::NachEF1;
    paul.Nachname = "Fremd";
    paul.Vorname = "Paul";
    const auto paulPfad = ef / "Fremd_Paul.abi";
    if (auto f = SatzSchreiben(SatzBilden(paul), paulPfad)) return f;
    {
        Planer p;
        HauptfensterErzeugen(p, heute, 1280, 800, ',');
        if (auto f = SchuelerLaden(p, StufenDaten{}, paulPfad)) return f;
        NotenSatz satz;
        BerechnungVorbereiten(p.z, p.d, p.a, satz);
        for (int slot = 0; slot < NotenSlots; ++slot)
            for (int e = 0; e < p.z.NotenKursZahl; ++e)
                if (p.z.NotenZaehlArt[slot][e] != ZählartTyp::nichtbelegt) p.z.Noten[slot][e] = 10;
        p.z.Noten[0][9] = 0;  // PKArt 0: the project course is entry 10
        p.z.NotenBerechnet = 1;
        p.z.ZulassungErreicht = 1;
        p.z.PruefungBestanden = 1;
        p.z.AbiNote = 2.3L;
        if (auto f = SatzSchreiben(SatzBilden(p.z), paulPfad)) return f;
    }

    {
        std::ofstream f(ef / "kaputt.abi", std::ios::binary);
        f << std::string(100, 'x');
        if (!f) return "kaputt.abi kann nicht geschrieben werden.";
    }
    AbiDateiSatz defekt = SatzBilden(GueltigeLaufbahn());
    defekt[abisatz::RasterFach + 7] = 200;
    return SatzSchreiben(defekt, ef / "Defekt_X.abi");
}

}  // namespace kl::stufe::test
