// Draws the grade window's surface: heading, grade table coloured by the marker or
// by the counting kinds of the evaluation, and the text block chosen by InfoSeite.
// Draws onto the abstract surface; the window adapts it to its painter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/zeichenflaeche.h"
#include "core/zustand.h"
#include "grades/notenberechnung.h"

namespace kl {

// Redraws everything for the grade table of `z` with the record and view state of `nb`.
void Bildschirmausgabe(Zeichenflaeche& f, const LaufbahnZustand& z, const Notenberechnung& nb, char dezimaltrenner);

// The grade table as a form, for screens too small for the drawn table: per
// entry its name and kind and per half-year and exam whether the cell is taken,
// its mark and colour (as drawn), the point choices the point buttons offer,
// and the text block under the table as lines of coloured runs.
struct FormularZelle {
    std::string name;  // as the table in words names the cell ("Englisch, Q1.1")
    bool genommen = false;
    int note = -1;  // -1: no mark yet
    Farbe farbe = farben::Fenster;
    bool marke = false;   // the input marker stands here
    std::string wertung;  // what the colour says after an evaluation, as in the table in words
};
struct FormularZeile {
    std::string fach;
    std::string art;  // "LK", "Ab3", ...
    Farbe gruppe = farben::Fenster;
    bool pruefung = false;
    std::array<FormularZelle, 5> zellen;
    std::string schnitt;  // empty where the table shows no average
};
struct Punktwahl {
    int punkte = 0;
    std::string steuer;  // the point button that stores them
    std::string text;
};
struct Textlauf {
    std::string text;
    Farbe farbe = farben::Schwarz;
    std::optional<Farbe> grund;  // none: the window's
    bool fett = false;
};
struct Notenformular {
    std::string kopf;
    std::string fachKopf;
    std::array<std::string, 5> spalten;  // Q1.1 .. Q2.2, exam
    std::string schnittKopf;
    std::vector<Punktwahl> punkte;  // 15 down to 0
    bool eingabe = false;           // marks can be entered now (the point buttons are on)
    std::vector<FormularZeile> zeilen;
    std::vector<std::vector<Textlauf>> text;
};
Notenformular NotenformularBilden(const LaufbahnZustand& z, const Notenberechnung& nb, char dezimaltrenner);

// A value with fixed decimals and the given separator ("9,25").
std::string FestKomma(long double wert, int stellen, char dezimaltrenner);

// Colour of a name cell by group code; the window colour for an unknown code.
Farbe GruppenFarbe(std::int32_t code);

// The grade table in words, for a student who cannot read the drawing: every
// text the drawing shows, by row and column, with what the colours say (the
// marker, counted or not), and the text block below the table line by line.
struct NotenZelleInWorten {
    std::string name;     // subject and column ("Englisch, Q1.1")
    std::string note;     // the mark's digits; empty: none yet
    bool belegt = false;  // the half-year is taken: a mark belongs here
    bool marke = false;   // the input marker stands here
    std::string wertung;  // "gewertet", "nicht gewertet"; empty before an evaluation
    int x = 0, y = 0;     // a point of the cell on the surface: a mouse event there selects it
};
struct NotenZeileInWorten {
    std::string fach;                          // as drawn in the name column
    std::string art;                           // kind as drawn (LK, GK, exam subject)
    std::array<NotenZelleInWorten, 5> zellen;  // Q1.1 .. Q2.2, exam
    std::string schnitt;                       // average as drawn; empty where none is drawn
};
struct NotenInWorten {
    std::string ueberschrift;
    std::vector<std::string> spalten;  // subject, kind, the five columns, average
    std::vector<NotenZeileInWorten> zeilen;
    std::vector<std::string> text;  // the text block below the table
};
NotenInWorten NotenTabelleInWorten(const LaufbahnZustand& z, const Notenberechnung& nb, char dezimaltrenner,
                                   double breite, double hoehe);

}  // namespace kl
