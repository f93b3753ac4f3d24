// The one-page selection sheet (Wahlzettel), drawn in one pass onto a drawing
// surface in sheet units of page width / 20. The printer dialog, the PDF file
// and the fonts of the device belong to the window side (ui/druck.h).
#pragma once

#include <string>
#include <string_view>

#include "core/planer.h"
#include "core/zeichenflaeche.h"

namespace kl {

// The moment of printing for the date line of the sheet. The window side reads
// the clock; the sheet itself never does.
struct DruckZeitpunkt {
    Datum datum;
    int stunde = 0;  // 0..23
    int minute = 0;  // 0..59
};

// Name of the emblem picture the surface must know (Zeichenflaeche::Bild).
inline constexpr std::string_view EmblemName = "emblem";
// Every text of the sheet is set in this family.
inline constexpr std::string_view ZettelSchrift = "Times New Roman";

// Sheet units onto device pixels: one unit is the page width / 20 (both axes),
// a coordinate becomes the nearest device pixel, halves to the even neighbour.
// The four drawing helpers of the sheet work in these units.
class Blatt {
public:
    explicit Blatt(Zeichenflaeche& f);

    long double Einheit() const { return einheit_; }
    long double Pixel(long double c) const;

    void Schrift(double punkt, bool fett);
    // Text with its upper-left corner at (x, y) in the current font.
    void Textout1(long double x, long double y, std::string_view text1);
    // A line with the default pen (black, one device pixel).
    void line1(long double x1, long double y1, long double x2, long double y2);
    // Outline as four lines from (x1, y1), first to (x2, y1), back to (x1, y1).
    void Rahmen(long double x1, long double y1, long double x2, long double y2);
    // Fills the rectangle and leaves the fill colour set to `farbe`.
    void RechteckSetzen(long double x1, long double y1, long double x2, long double y2, const Farbe& farbe);

private:
    Zeichenflaeche& f_;
    long double einheit_;
};

// Draws the whole sheet for the current course path: emblem, barcode, heading,
// EF subjects, plan for Q1/Q2, hours, date, signature, deadline box, check
// identifier and, when a current grade estimate exists, the grade box.
// Changes nothing in the planner.
void WahlZettelDruck(Zeichenflaeche& f, const Laufbahn& p, const DruckZeitpunkt& jetzt);

// Texts of the sheet that other parts may want to show or test on their own.
std::string OffenhaltungsText(const LaufbahnZustand& z);
// "09. 05. 2025, 14. 30 Uhr", cut to 50 characters.
std::string DruckZeitText(const DruckZeitpunkt& jetzt);
// An hour value: no decimals when whole, else one decimal with the separator.
std::string FliessKommaText(long double zahl, char dezimaltrenner);

// The file name a printed sheet is offered under, Wahlzettel_<Nachname>_<Vorname>.pdf
// (UTF-8). Each name is trimmed of white space, and every white space, control
// character, slash, backslash and colon left in it becomes "_", so that a typed
// name can neither leave the folder nor trouble a file system.
std::string WahlzettelDateiname(const LaufbahnZustand& z);

}  // namespace kl
