// The Kurs42 exchange files of other school software: four ";"-separated text
// files (Kurse.txt, Fachwahlen.txt, Schueler.txt, Blockplan.txt), UTF-8 with a
// byte-order mark. Reading takes quoted and bare fields and keeps columns it does
// not know; writing quotes every text. The conversion to and from a blocking
// problem and plan is here too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "blockung/blockung.h"

namespace kl::blockung {

struct Kurs42Tabelle {
    std::vector<std::string> kopf;
    std::vector<std::vector<std::string>> zeilen;  // each as long as the header; "--" kept as read
    int Spalte(std::string_view name) const;       // -1 when missing
    bool operator==(const Kurs42Tabelle&) const = default;
};

// `datei` names the file in messages.
std::variant<Kurs42Tabelle, std::string> TabelleLesen(std::string_view inhalt, std::string_view datei);
std::string TabelleSchreiben(const Kurs42Tabelle& t);

struct Kurs42Daten {
    Kurs42Tabelle kurse, fachwahlen, schueler, blockplan;
    bool hatBlockplan = false;
    bool operator==(const Kurs42Daten&) const = default;
};

inline constexpr std::string_view Kurs42Dateien[] = {"Kurse.txt", "Fachwahlen.txt", "Schueler.txt", "Blockplan.txt"};

// True when the directory holds Kurse.txt, Fachwahlen.txt and Schueler.txt.
bool IstKurs42Verzeichnis(const std::filesystem::path& dir);
std::variant<Kurs42Daten, std::string> Kurs42Lesen(const std::filesystem::path& dir);
// Every file replaced completely or an error (German).
std::optional<std::string> Kurs42Schreiben(const Kurs42Daten& d, const std::filesystem::path& dir);

struct Kurs42Problem {
    Problem problem;                    // students, courses (pins from Blockplan), settings' band count
    std::optional<Plan> plan;           // when the files carry a finished blocking
    std::vector<std::string> hinweise;  // German: choices without course, unknown students, ...
};
std::variant<Kurs42Problem, std::string> ProblemAusKurs42(const Kurs42Daten& d, const Einstellungen& e);

// The files of a plan. With a template (what was read), its rows and unknown
// columns stay and only the course of each choice, the collision counts and the
// band plan are new.
Kurs42Daten Kurs42AusPlan(const Problem& p, const Plan& plan, const Kurs42Daten* vorlage);

}  // namespace kl::blockung
