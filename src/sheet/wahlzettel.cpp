/*
 * Draws the course-choice sheet on a Zeichenflaeche. WahlZettelDruck creates a Blatt, resets pen
 * and background, and runs the drawing steps in a fixed order, adding the grade box only when
 * NotenBerechnet is 1. Blatt turns sheet coordinates, in which the page width is 20 units, into
 * device pixels, and every step places its texts in those units. The steps read a Laufbahn's state
 * (z), settings (a) and derived figures (d) through const references. Beside them sit text helpers
 * for numbers, hours and the print time, and a builder for the PDF file name that strips
 * separators and outer white space from the stored names.
 */
#include "sheet/wahlzettel.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/kmersatz.h"
#include "core/laufbahnfragen.h"
#include "core/stunden.h"
#include "files/auswahlcode.h"
#include "files/code128.h"

namespace kl {

namespace {

using std::string;

// Positions of the list rows: the EF list grows in steps of 0.55 units from
// y 5.9, the Q-phase notes from y 15.5.
constexpr long double ListenStart = 5.9L;
constexpr long double PlanStart = 15.5L;
constexpr long double Zeilenabstand = 0.55L;

string L(FachTyp f) { return string(FachLangName(f)); }

FachTyp F(const LaufbahnZustand& z, RasterTyp r) { return z.Fach(r); }

// Written status of a row; rows FS1..VK1 (0..12) have an entry.
int S(const LaufbahnZustand& z, RasterTyp r) {
    // Nr gives the row's index, and rows past the end of Schriftlich read as 0, which M and m
    // print as oral.
    const auto i = static_cast<std::size_t>(Nr(r));
    return i < z.Schriftlich.size() ? z.Schriftlich[i] : 0;
}

// Only 1 means written; every other value, 0 included, prints as oral.
string M(int w) { return w == 1 ? "(schriftl.)" : "(mündl.)"; }
string m(int w) { return w == 1 ? "schriftl." : "mündl."; }

string Zahl(long long n) { return std::to_string(n); }

// Half-year names of the two deselection times of religion and art/music.
string AbwahlZeit(AbwahlTyp wert) { return wert == AbwahlTyp::NachQ12 ? "Q1, 2. Hj." : "Q2, 1. Hj."; }

// The subject that holds Abitur field `feld`: the last of the eleven entries with it.
string AbiFach(const LaufbahnZustand& z, int feld) {
    // The eleven rows in the order of the AbiWahl entries. They are used for entries other than
    // German, maths and sport, whose names are fixed.
    static constexpr RasterTyp zeilen[AbiFeldAnzahl] = {RasterTyp::De,  RasterTyp::FS1, RasterTyp::FS2, RasterTyp::Ma,
                                                        RasterTyp::NW1, RasterTyp::NW2, RasterTyp::GW,  RasterTyp::Et,
                                                        RasterTyp::KM,  RasterTyp::Sp,  RasterTyp::Wa1};
    string name;
    // There is no break, so when several entries hold the same field the last one wins; with none,
    // the name stays empty.
    for (int i = 0; i < AbiFeldAnzahl; ++i) {
        if (z.AbiWahl[static_cast<std::size_t>(i)] != feld) continue;
        switch (i) {
            case AbiDe:
                name = L(FachTyp::Deu);
                break;
            case AbiMa:
                name = L(FachTyp::Mat);
                break;
            case AbiSp:
                name = L(FachTyp::Spo);
                break;
            default:
                name = L(F(z, zeilen[i]));
                break;
        }
    }
    return name;
}

// The ending of the continued first elective by its deselection.
string Wa1Ende(AbwahlTyp abwahl) {
    switch (abwahl) {
        case AbwahlTyp::Keine:
            return ", soll bis zum Ende der Q2 fortgeführt werden)";
        case AbwahlTyp::NachQ11:
            return ", soll am Ende des 1. Halbjahres der Q1 abgewählt werden)";
        case AbwahlTyp::NachQ12:
            return ", soll am Ende des 2. Halbjahres der Q1 abgewählt werden)";
        case AbwahlTyp::NachQ21:
            return ", soll am Ende des 1. Halbjahres der Q2 abgewählt werden)";
    }
    return ")";  // a value no option produces (read from a file): no ending
}

string PaarText(const Abgeleitet& d, int a, int b) {
    // Std60 is indexed by half-year. Equal halves print once, e.g. 34 and 34 give "34", while 34
    // and 32 give "(34/32)".
    const int x = d.Std60[static_cast<std::size_t>(a)];
    const int y = d.Std60[static_cast<std::size_t>(b)];
    if (x == y) return Zahl(x);
    // Appended piece by piece: GCC 12 at -O3 misreads `"(" + std::to_string(x)` as
    // an overlapping copy (GCC bug 105651) and -Werror stops the release build.
    string paar(1, '(');
    paar += Zahl(x);
    paar += '/';
    paar += Zahl(y);
    paar += ')';
    return paar;
}

// Fixed notation with one decimal. Written by hand rather than by printf,
// whose decimal point follows the process locale that the window side sets.
string EinNachkomma(long double wert, char dezimaltrenner) {
    // Non-finite values and magnitudes of 1e15 or more print as "0", which keeps the tenths within
    // long long.
    if (!std::isfinite(wert) || std::fabs(wert) >= 1e15L) return "0";
    // The value is rounded once to tenths and then split. 1.96 gives 20 tenths, printed "2.0" with
    // '.' as separator, and -1.26 gives -13, printed "-1.3". A value that rounds to 0 tenths
    // prints without a minus sign.
    const long long zehntel = std::llround(wert * 10.0L);
    const long long betrag = zehntel < 0 ? -zehntel : zehntel;
    string s = zehntel < 0 ? "-" : "";
    s += Zahl(betrag / 10);
    s += dezimaltrenner;
    s += static_cast<char>('0' + betrag % 10);
    return s;
}

// Steps 3 and 4: emblem and barcode.
void EmblemUndStrichcode(Blatt& b, Zeichenflaeche& f, const Laufbahn& p) {
    // The emblem fills the box from (16.7, 1.0) to (19.7, 4.0) in sheet units, at the top right of
    // the page.
    f.Bild(EmblemName, static_cast<double>(b.Pixel(16.7L)), static_cast<double>(b.Pixel(1.0L)),
           static_cast<double>(b.Pixel(19.7L)), static_cast<double>(b.Pixel(4.0L)));
    b.Schrift(14, true);
    BarCodeDrucken(f, p.z);
    // The symbol leaves the fill colour at the window colour, so the texts that
    // follow are drawn opaque on it.
    f.HintergrundSetzen(farben::Fenster, true);
}

// Step 5.
void Kopf(Blatt& b, const Laufbahn& p) {
    const auto& a = p.a;
    const auto& z = p.z;
    b.Schrift(14, true);
    b.Textout1(2.0L, 1.0L, "Wendrakisches Gymnasium Torvenau");
    string titel;
    // Phase 1 names the coming year's choice and phase 2 the first half-year's exam choice; every
    // other value gets the second half-year's title.
    switch (a.Wahlphase) {
        case 1:
            titel = "Wahlzettel für die Fächer der kommenden Jahrgangsstufe EF (11)";
            break;
        case 2:
            titel = "Klausurwahlzettel für die Fächer der Jahrgangsstufe EF (11), 1. Hj.";
            break;
        default:
            titel = "Klausurwahlzettel für die Fächer der Jahrgangsstufe EF (11), 2. Hj.";
            break;
    }
    b.Textout1(2.0L, 1.8L, titel);
    b.Schrift(12, true);
    b.Textout1(2.0L, 2.6L,
               string("gültig für das ") + (a.Wahlphase == 1 ? "kommende" : "") + " Schuljahr " + a.Schuljahr +
                   "  Abiturjahrgang " + a.AbiJahrgang);
    b.Schrift(14, true);
    b.Textout1(2.0L, 3.4L, "Name :    " + z.Vorname + " " + z.Nachname);
    // Only phase 1 shows a class label, with the line to write on drawn below; later phases print
    // the fixed stage instead.
    b.Textout1(13.0L, 3.4L, a.Wahlphase == 1 ? "Klasse :" : "Stufe EF (11)");
    b.Textout1(2.0L, 4.2L, "Schule :");
    b.Schrift(8, true);
    b.Textout1(4.0L, 4.8L, "(nur für Schüler anderer Schulen)");
    if (a.Wahlphase == 1) b.line1(14.8L, 4.0L, 16.5L, 4.0L);
    b.line1(4.0L, 4.8L, 12.0L, 4.8L);
}

}  // namespace

std::string OffenhaltungsText(const LaufbahnZustand& z) {
    const bool sprachlich = Sprachschwerpunkt(z);
    auto inS = [&](FachTyp f) {
        // The subjects that keep the other focus open: with a language focus the sciences Bi, Ch
        // and Ph, otherwise the listed languages.
        if (sprachlich) return f == FachTyp::Bi || f == FachTyp::Ch || f == FachTyp::Ph;
        return f == FachTyp::E5 || f == FachTyp::I0 || f == FachTyp::I1 || f == FachTyp::F7 || f == FachTyp::I9;
    };
    const string wort = sprachlich ? "naturwissenschaftlicher" : "fremdsprachlicher";
    const FachTyp wa1 = F(z, RasterTyp::Wa1);
    const FachTyp wa2 = F(z, RasterTyp::Wa2);
    const FachTyp vk1 = F(z, RasterTyp::VK1);
    const bool wa1Weiter = Wa1Weiter(z);

    // Tested in order of reach: first a continued first elective, which keeps the focus open into
    // Q1 or Q2, then courses lasting to the end of EF, then those ending after EF.1. The first
    // match decides, and with none the text is empty.
    if (inS(wa1) && wa1Weiter) {
        if (InQ2Belegt(z.AbwahlWa1)) return "(" + wort + " Schwerpunkt wird bis in JgSt Q2 offengehalten)";
        return "(" + wort + " Schwerpunkt wird bis in JgSt Q1 offengehalten)";
    }
    if (inS(wa1) || (inS(wa2) && Wa2BisEF2(z)) || (inS(vk1) && VK1BisEF2(z)))
        return " (" + wort + " Schwerpunkt wird bis Ende der EF offengehalten)";
    if ((inS(wa2) && Wa2IstWahlfach(z.VK10Art)) || (inS(vk1) && z.VK10Art == VK10ArtTyp::KeinVK12))
        return " (" + wort + " Schwerpunkt wird bis Ende der EF.1 offengehalten)";
    return {};
}

std::string DruckZeitText(const DruckZeitpunkt& jetzt) {
    char buf[96];
    // Fields are zero-padded to fixed widths. The buffer is larger than any result, and the text
    // is cut to at most 50 bytes.
    std::snprintf(buf, sizeof buf, "%02d. %02d. %04d, %02d. %02d Uhr", jetzt.datum.tag, jetzt.datum.monat,
                  jetzt.datum.jahr, jetzt.stunde, jetzt.minute);
    string s = buf;
    if (s.size() > 50) s.resize(50);
    return s;
}

std::string FliessKommaText(long double zahl, char dezimaltrenner) { return ZahlText(zahl, dezimaltrenner); }

namespace {

// One character of a UTF-8 text: its code point and how many bytes it takes.
// A byte that starts no valid sequence stands for itself (one byte).
struct Zeichen {
    char32_t punkt;
    std::size_t laenge;
};

Zeichen ZeichenBei(std::string_view t, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(t[i + k]); };
    const unsigned char c = b(0);
    // The lead byte gives the length: 110xxxxx means two bytes, 1110xxxx three and 11110xxx four.
    // A continuation byte or a byte from F8 up gives 0 and is returned alone.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n <= 1 || i + n > t.size()) return {c, 1};
    // 0x7F >> n keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    char32_t punkt = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        // A broken continuation falls back to the lead byte alone, so the caller moves on by one
        // byte.
        if ((b(k) & 0xC0) != 0x80) return {c, 1};
        punkt = (punkt << 6) | (b(k) & 0x3F);
    }
    return {punkt, n};
}

// White space as the desktop's file dialogs count it: the Latin-1 blanks and
// the Unicode space, line and paragraph separators.
bool Leerraum(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes first so that trimming and replacing judge whole characters, then copies each kept
// character as its original bytes; byte tracks where character k starts in t. For example, " Maria
// Luise " becomes "Maria_Luise".
std::string DateinamenTeil(std::string_view t) {
    std::vector<Zeichen> zeichen;
    for (std::size_t i = 0; i < t.size();) {
        zeichen.push_back(ZeichenBei(t, i));
        i += zeichen.back().laenge;
    }
    std::size_t anfang = 0, ende = zeichen.size();
    while (anfang < ende && Leerraum(zeichen[anfang].punkt)) ++anfang;
    while (ende > anfang && Leerraum(zeichen[ende - 1].punkt)) --ende;
    std::size_t byte = 0;
    // Skips the bytes of the trimmed leading white space.
    for (std::size_t k = 0; k < anfang; ++k) byte += zeichen[k].laenge;
    std::string r;
    for (std::size_t k = anfang; k < ende; ++k) {
        const char32_t c = zeichen[k].punkt;
        // Path separators, the colon, control characters and inner white space each become one
        // underscore.
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || Leerraum(c)) {
            r += '_';
        } else {
            r.append(t.substr(byte, zeichen[k].laenge));
        }
        byte += zeichen[k].laenge;
    }
    return r;
}

}  // namespace

std::string WahlzettelDateiname(const LaufbahnZustand& z) {
    // Each name is cleaned on its own, so both underscores appear even when a name is empty.
    return "Wahlzettel_" + DateinamenTeil(z.Nachname) + "_" + DateinamenTeil(z.Vorname) + ".pdf";
}

// One unit is a twentieth of the surface width; a width of 2000 pixels, for example, gives 100
// pixels per unit.
Blatt::Blatt(Zeichenflaeche& f) : f_(f), einheit_(static_cast<long double>(f.Breite()) / 20.0L) {}

long double Blatt::Pixel(long double c) const {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return std::nearbyint(c * einheit_);
}

void Blatt::Schrift(double punkt, bool fett) {
    SchriftArt s;
    s.name = string(ZettelSchrift);
    s.punkt = punkt;
    s.fett = fett;
    // Every font set through the sheet is black, whatever its name and size.
    s.farbe = farben::Schwarz;
    f_.SchriftSetzen(s);
}

void Blatt::Textout1(long double x, long double y, std::string_view text1) {
    f_.Text(static_cast<double>(Pixel(x)), static_cast<double>(Pixel(y)), text1);
}

void Blatt::line1(long double x1, long double y1, long double x2, long double y2) {
    f_.Linie(static_cast<double>(Pixel(x1)), static_cast<double>(Pixel(y1)), static_cast<double>(Pixel(x2)),
             static_cast<double>(Pixel(y2)));
}

// Draws four separate lines joining the corners (x1,y1) and (x2,y2), each end rounded to pixels by
// line1.
void Blatt::Rahmen(long double x1, long double y1, long double x2, long double y2) {
    line1(x1, y1, x2, y1);
    line1(x2, y1, x2, y2);
    line1(x2, y2, x1, y2);
    line1(x1, y2, x1, y1);
}

void Blatt::RechteckSetzen(long double x1, long double y1, long double x2, long double y2, const Farbe& farbe) {
    f_.Rechteck(static_cast<double>(Pixel(x1)), static_cast<double>(Pixel(y1)), static_cast<double>(Pixel(x2)),
                static_cast<double>(Pixel(y2)), farbe);
    // The background follows the fill, so texts drawn on the rectangle afterwards are opaque in
    // its colour.
    f_.HintergrundSetzen(farbe, true);
}

namespace {

// Step 6: the subjects of EF.
void FaecherEF(Blatt& b, const Laufbahn& p) {
    const auto& z = p.z;
    const int phase = p.a.Wahlphase;
    b.Schrift(12, false);
    b.Textout1(2.0L, 5.35L,
               phase == 3 ? "Die angegebene Klausurwahl gilt für das 2. Halbjahr der EF:"
                          : "Die angegebene Klausurwahl gilt für das 1. Halbjahr der EF:");
    b.Textout1(2.0L, 5.9L,
               Sprachschwerpunkt(z) ? "Fremdsprachlicher Schwerpunkt" : "Naturwissenschaftlicher Schwerpunkt");
    b.Schrift(10, false);
    b.Textout1(2.0L, 6.45L, OffenhaltungsText(z));
    b.Schrift(12, false);
    b.Textout1(2.0L, 7.0L, "Gewählte Fächer in der EF:");
    b.Textout1(2.0L, 7.55L, "1. " + L(F(z, RasterTyp::FS1)) + " " + M(S(z, RasterTyp::FS1)));
    if (Sprachschwerpunkt(z)) {
        b.Textout1(2.0L, 8.1L, "2. " + L(F(z, RasterTyp::FS2)) + " " + M(S(z, RasterTyp::FS2)));
        b.Textout1(2.0L, 8.65L, "3. " + L(F(z, RasterTyp::NW1)) + " " + M(S(z, RasterTyp::NW1)));
    } else {
        b.Textout1(2.0L, 8.1L, "2. " + L(F(z, RasterTyp::NW1)) + " " + M(S(z, RasterTyp::NW1)));
        b.Textout1(2.0L, 8.65L, "3. " + L(F(z, RasterTyp::NW2)) + " " + M(S(z, RasterTyp::NW2)));
    }
    b.Textout1(2.0L, 9.2L, "4. Deutsch " + M(S(z, RasterTyp::De)));
    b.Textout1(2.0L, 9.75L, "5. Mathematik " + M(S(z, RasterTyp::Ma)));

    // With a substitute for sport, the sport entry takes two rows (10.3 and 10.85), which is why
    // the list below starts one row lower.
    const bool ersatz = z.ErsatzfachAktiv == ErsatzfachTyp::An;
    if (!ersatz) {
        b.Textout1(2.0L, 10.3L, "6. Sport " + M(S(z, RasterTyp::Sp)));
    } else {
        string sport = "6. Sport (in JgSt " + string(HalbjahrName(z.ErsatzfachVon));
        if (z.ErsatzfachVon < z.ErsatzfachBis) sport += " bis " + string(HalbjahrName(z.ErsatzfachBis));
        b.Textout1(2.0L, 10.3L, sport);
        const FachTyp sp = F(z, RasterTyp::Sp);
        string zeile;
        if (sp == FachTyp::leer) {
            zeile = "kein weiteres Ersatzfach gewählt)";
        } else {
            zeile = "  Erstzfach " + L(sp);
            const int h = p.a.AktHalbjahr;
            // The substitute's written status is added only while the current half-year lies
            // between ErsatzfachVon and ErsatzfachBis.
            if (z.ErsatzfachVon <= h && h <= z.ErsatzfachBis) zeile += ", " + m(S(z, RasterTyp::Sp));
            zeile += ")";
        }
        b.Textout1(2.0L, 10.85L, zeile);
    }

    // n is the row index of entry 7 counted from ListenStart. Without a substitute, y(0) = 5.9 +
    // 0.55 * 9 = 10.85; with one, it is 11.4.
    const int n = ersatz ? 10 : 9;
    auto y = [n](int k) { return ListenStart + Zeilenabstand * static_cast<long double>(n + k); };
    // Entries after 7 are numbered by nummer(), so an entry that is only mentioned takes no number
    // and the ones after it close the gap.
    int N = 8;
    auto nummer = [&N]() { return Zahl(N++) + ". "; };

    b.Textout1(2.0L, y(0), "7. " + L(F(z, RasterTyp::GW)) + " " + M(S(z, RasterTyp::GW)));
    b.Textout1(2.0L, y(1), nummer() + L(F(z, RasterTyp::Et)) + " " + M(S(z, RasterTyp::Et)));
    b.Textout1(2.0L, y(2), nummer() + L(F(z, RasterTyp::KM)) + " " + M(S(z, RasterTyp::KM)));

    const FachTyp wa1 = F(z, RasterTyp::Wa1);
    const int sWa1 = S(z, RasterTyp::Wa1);
    // In a project-course path the first elective is dropped at the end of EF, whatever AbwahlWa1
    // holds.
    if (z.PKArt == PKArtTyp::Projektkurs) {
        b.Textout1(2.0L, y(3), nummer() + L(wa1) + "  (" + m(sWa1) + ", wird am Ende der EF abgewählt)");
    } else {
        b.Textout1(2.0L, y(3), nummer() + L(wa1) + " " + "(" + m(sWa1) + Wa1Ende(z.AbwahlWa1));
    }

    // The elective dropped after EF.1: in the second half-year it is only
    // mentioned; before that its drop is announced as expected.
    auto fruehAbgewaehlt = [&](int k, RasterTyp r) {
        if (phase == 3) {
            b.Schrift(10, false);
            b.Textout1(2.0L, y(k), L(F(z, r)) + " (wird am Ende des 1. Halbjahres der EF abgewählt)");
            b.Schrift(12, false);
        } else {
            b.Textout1(2.0L, y(k),
                       nummer() + L(F(z, r)) + " (" + m(S(z, r)) +
                           ", wird voraussichtlich am Ende des 1. Halbjahres der EF abgewählt)");
        }
    };
    // The second elective is dropped early only with EinVK and AbwahlEF NachEF1; otherwise it is
    // announced for the end of EF.
    if (z.VK10Art == VK10ArtTyp::EinVK && z.AbwahlEF == AbwahlEFTyp::NachEF1) {
        fruehAbgewaehlt(4, RasterTyp::Wa2);
    } else {
        b.Textout1(
            2.0L, y(4),
            nummer() + L(F(z, RasterTyp::Wa2)) + " (" + m(S(z, RasterTyp::Wa2)) + ", wird am Ende der EF abgewählt)");
    }
    // In row 5, VK1 is listed with its written status for KeinVK12, as oral for the remaining
    // kinds other than KeinVK11, and not at all for KeinVK11.
    if (z.VK10Art == VK10ArtTyp::KeinVK12 && z.AbwahlEF == AbwahlEFTyp::NachEF1) {
        fruehAbgewaehlt(5, RasterTyp::VK1);
    } else if (z.VK10Art == VK10ArtTyp::KeinVK12) {
        b.Textout1(
            2.0L, y(5),
            nummer() + L(F(z, RasterTyp::VK1)) + " (" + m(S(z, RasterTyp::VK1)) + ", wird am Ende der EF abgewählt)");
    } else if (z.VK10Art != VK10ArtTyp::KeinVK11) {
        b.Textout1(2.0L, y(5), nummer() + L(F(z, RasterTyp::VK1)) + " (mündl., wird am Ende der EF abgewählt)");
    }

    b.Schrift(10, false);
    // The re-choice note appears in phases 1 and 2 only.
    if (phase == 1) {
        b.Textout1(2.0L, y(6),
                   "Die Klausurwahl kann in der 1. Woche des kommenden Halbjahres auf Wunsch umgewählt werden.");
    } else if (phase == 2) {
        b.Textout1(2.0L, y(6), "Die Klausurwahl für das 2. Halbjahr kann auf Wunsch im 2. Quartal umgewählt werden.");
    }
}

// Step 7: the plan for Q1 and Q2.
void PlanQ(Blatt& b, const Laufbahn& p) {
    const auto& z = p.z;
    const auto& d = p.d;
    b.Schrift(12, false);
    b.Textout1(2.0L, 15.5L, "Für die Jahrgangsstufe Q1 und Q2 sind folgende Kurse unverbindlich geplant:");
    // Fields 1 to 4 of AbiWahl: the two advanced courses, then the written third and the oral
    // fourth exam subject.
    b.Textout1(2.0L, 16.05L, "Leistungskurs Block A: " + AbiFach(z, 1));
    b.Textout1(2.0L, 16.6L, "Leistungskurs Block B: " + AbiFach(z, 2));
    b.Textout1(2.0L, 17.15L, "drittes Abiturfach (GK mit schriftl. Abiturprüf.): " + AbiFach(z, 3));
    b.Textout1(2.0L, 17.7L, "viertes Abiturfach (GK mit mündl. Abiturprüf.): " + AbiFach(z, 4));
    if (PKInQ1(z)) {
        b.Textout1(2.0L, 18.25L, "Projektkurs: " + L(F(z, RasterTyp::PK)) + " (JgSt Q1)");
        b.Textout1(2.0L, 18.8L, "Alternativwahl für den Projektkurs : " + L(z.AlternativPK));
    }
    // Up to two additional courses are named; any other ZKAnzahl prints no line.
    if (d.ZKAnzahl == 1) {
        b.Textout1(2.0L, 19.35L, "In JgSt Q2 wird der Zusatzkurs " + L(d.ZK1) + " belegt.");
    } else if (d.ZKAnzahl == 2) {
        b.Textout1(2.0L, 19.35L, "In JgSt Q2 werden die Zusatzkurse " + L(d.ZK1) + " und " + L(d.ZK2) + " belegt.");
    }

    // Later Q rows start at j = 9, i.e. y = 15.5 + 0.55 * 9 = 20.45, and j grows only after a
    // printed row, so no gaps appear. The last possible row is at 21.55, above the hours block at
    // 22.6.
    int j = 9;
    auto y = [&j]() { return PlanStart + Zeilenabstand * static_cast<long double>(j); };
    if (z.VK12Ja == VK12Typ::Ja) {
        b.Textout1(2.0L, y(), "In JgSt Q2.2 ist der " + L(F(z, RasterTyp::VK3)) + " geplant.");
        ++j;
    }
    const bool et = AbgewaehltNachQ1(z.AbwahlEt);
    const bool km = AbgewaehltNachQ1(z.AbwahlKM);
    if (et || km) {
        const string lEt = L(F(z, RasterTyp::Et));
        const string lKM = L(F(z, RasterTyp::KM));
        string zeile;
        // Both subjects share one sentence when dropped at the same time; otherwise each gets its
        // own time.
        if (et && km && z.AbwahlEt == z.AbwahlKM) {
            zeile = lEt + " und " + lKM + " werden am Ende der " + AbwahlZeit(z.AbwahlEt) + " abgewählt.";
        } else if (et && km) {
            zeile = lEt + " wird am Ende der  " + AbwahlZeit(z.AbwahlEt) + " und " + lKM + " wird am Ende der " +
                    AbwahlZeit(z.AbwahlKM) + " abgewählt.";
        } else if (et) {
            zeile = lEt + " wird am Ende der  " + AbwahlZeit(z.AbwahlEt) + " abgewählt.";
        } else {
            zeile = lKM + " wird am Ende der  " + AbwahlZeit(z.AbwahlKM) + " abgewählt.";
        }
        b.Textout1(2.0L, y(), zeile);
        ++j;
    }
    // A byte no option produces names no replacement either.
    if (KMErsetzt(z.KMErsatzQ2))
        b.Textout1(2.0L, y(),
                   "In JgSt Q2 soll statt " + L(F(z, RasterTyp::KM)) + " " +
                       std::string(KMErsatzVon(z.KMErsatzQ2).zettel) + " gewählt werden.");
}

// Steps 8 to 10: hours, date, signature and the code line.
void StundenUndUnterschrift(Blatt& b, const Laufbahn& p, const DruckZeitpunkt& jetzt) {
    const auto& d = p.d;
    // The decimal separator comes from the settings and is passed to every number text below.
    const char t = p.a.Dezimaltrenner;
    b.Schrift(10, false);
    b.Textout1(2.0L, 22.6L,
               "Damit haben Sie in 45-Minuten-Stunden gerechnet insgesamt " +
                   FliessKommaText(d.StdEF + d.StdQ1 + d.StdQ2, t) +
                   " Wochenstunden (EF: " + FliessKommaText(d.StdEF, t) + ", Q1: " + FliessKommaText(d.StdQ1, t) +
                   ", Q2: " + FliessKommaText(d.StdQ2, t) + ") belegt.");
    b.Textout1(2.0L, 23.15L,
               "Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt " + Zahl(d.KurseQ) +
                   " Kurse belegt.");
    b.Textout1(2.0L, 23.7L,
               "Sie haben in 60-Minuten-Stunden gerechnet folgende Stundenzahlen belegt: (ggf. in Klammern 1. und 2. "
               "Halbjahr)");
    // Std60 indices 1 and 2 are the EF halves, 3 and 4 those of Q1, and 5 and 6 those of Q2.
    b.Textout1(2.0L, 24.25L,
               "JgSt EF: " + PaarText(d, 1, 2) + " Stunden  JgSt Q1: " + PaarText(d, 3, 4) +
                   " Stunden  JgSt Q2: " + PaarText(d, 5, 6) + " Stunden.");

    b.Schrift(10, true);
    // The print time shares the row of the 60-minute figures, on the right.
    b.Textout1(14.6L, 24.25L, DruckZeitText(jetzt));

    b.Schrift(12, false);
    b.Textout1(2.0L, 25.2L, "Unterschrift eines Erziehungsberechtigten :");
    b.line1(9.5L, 25.7L, 18.0L, 25.7L);
    b.Schrift(8, false);
    b.Textout1(2.0L, 25.75L, "bzw. volljährigen Schülers");
    // The state's selection code is printed as a text line below the signature.
    b.Textout1(5.0L, 26.35L, AuswahlcodeText(AuswahlcodeBilden(p.z)));
    b.Textout1(10.0L, 25.75L, "Kurslotse Version " + p.a.Version);
}

// Steps 11 and 12: return deadline and check identifier.
void AbgabeUndKennung(Blatt& b, const Laufbahn& p) {
    const auto& a = p.a;
    b.Schrift(14, true);
    b.Textout1(7.8L, 7.2L, "Abgabe bis " + a.AbgabeWochentag + ", ");
    // Phase 1 lists five lines of handing-in places and later phases four; the frame below is the
    // same size either way.
    if (a.Wahlphase == 1) {
        b.Textout1(7.8L, 7.75L, a.AbgabeDatum + ", beim");
        b.Textout1(7.8L, 8.3L, "Klassenlehrer bzw.");
        b.Textout1(7.8L, 8.85L, "für Schüler");
        b.Textout1(7.8L, 9.4L, "anderer Schulen ");
        b.Textout1(7.8L, 9.95L, "im Sekretariat.");
    } else {
        b.Textout1(7.8L, 7.75L, a.AbgabeDatum + ", im");
        b.Textout1(7.8L, 8.3L, "Oberstufenbriefkasten");
        b.Textout1(7.8L, 8.85L, "oder bei den");
        b.Textout1(7.8L, 9.4L, "Beratungslehrern");
    }
    b.Rahmen(7.5L, 7.1L, 12.9L, 10.6L);

    b.Schrift(8, false);
    b.Textout1(9.0L, 10.7L, "Prüfkennung:");
    b.Textout1(9.0L, 11.1L, p.d.KennungTyp);
    b.Textout1(9.0L, 11.5L, p.d.KennungAbwahl);
}

// Step 13: the grade box of a current estimate.
void Notenkasten(Blatt& b, Zeichenflaeche& f, const Laufbahn& p) {
    const auto& z = p.z;
    // A count read from a file may lie outside the table; draw only real entries.
    int zahl = z.NotenKursZahl;
    if (zahl < 0) zahl = 0;
    if (zahl > NotenEintraege) zahl = NotenEintraege;

    b.Schrift(8, true);
    // The frame holds a title row, a column-title row and one row per entry. With 3 entries, for
    // example, it ends at 4.5 + 0.5 * 5 = 7.0, half a unit below the last row at 6.5.
    b.Rahmen(13.3L, 4.3L, 19.5L, 4.5L + 0.5L * static_cast<long double>(zahl + 2));
    string kopf;
    // An average is shown only when both the exam and the admission were reached.
    if (z.PruefungBestanden == 1 && z.ZulassungErreicht == 1) {
        kopf = "Geschätzter Abiturnotenschnitt (NC): " + EinNachkomma(z.AbiNote, p.a.Dezimaltrenner);
    } else if (z.ZulassungErreicht == 1) {
        kopf = "Nach eigener Schätztung: Abitur nicht bestanden";
    } else {
        kopf = "Nach eigener Schätztung: nicht zugelassen";
    }
    b.Textout1(13.5L, 4.5L, kopf);

    b.Schrift(8, false);
    b.Textout1(13.5L, 5.0L, "Fach");
    b.Textout1(15.5L, 5.0L, "Q1.1");
    b.Textout1(16.3L, 5.0L, "Q1.2");
    b.Textout1(17.1L, 5.0L, "Q2.1");
    b.Textout1(17.9L, 5.0L, "Q2.2");
    b.Textout1(18.7L, 5.0L, "Abi");
    for (int e = 1; e <= zahl; ++e) {
        const auto i = static_cast<std::size_t>(e - 1);
        const long double y = 4.5L + 0.5L * static_cast<long double>(e + 1);
        string vorsatz;
        // LK, PK and ZK get a prefix; the other kinds, and any value outside the enumerators, show
        // the bare name.
        switch (z.NotenFachArt[i]) {
            case FachArtTyp::LKs:
                vorsatz = "LK ";
                break;
            case FachArtTyp::Pjku:
                vorsatz = "PK ";
                break;
            case FachArtTyp::Zk:
                vorsatz = "ZK ";
                break;
            case FachArtTyp::Ab3:
            case FachArtTyp::Ab4:
            case FachArtTyp::Gk:
                break;
        }
        b.Textout1(13.5L, y, vorsatz + z.NotenKursName[i]);
        for (int c = 1; c <= NotenSlots; ++c) {
            const auto s = static_cast<std::size_t>(c - 1);
            const ZählartTyp art = z.NotenZaehlArt[s][i];
            // An untaken slot leaves its cell empty.
            if (art == ZählartTyp::nichtbelegt) continue;
            const string note = Zahl(z.Noten[s][i]);
            // Voluntary and merely taken half-years are shown in parentheses, e.g. 9 as "(9)".
            const bool klammer = art == ZählartTyp::Freiw || art == ZählartTyp::Belegt;
            // Slot c lands at 15.5 + 0.8 * (c - 1), under its column title, so slot 5 sits at 18.7
            // under "Abi".
            b.Textout1(15.5L + 0.8L * static_cast<long double>(c - 1), y, klammer ? "(" + note + ")" : note);
            // Resets the window colour after each mark, as EmblemUndStrichcode leaves it.
            f.HintergrundSetzen(farben::Fenster, true);
        }
    }
}

}  // namespace

void WahlZettelDruck(Zeichenflaeche& f, const Laufbahn& p, const DruckZeitpunkt& jetzt) {
    Blatt b(f);
    // A fresh page: default pen one device pixel black, texts opaque on white.
    f.StiftSetzen(farben::Schwarz, 1);
    // The white set here lasts only until EmblemUndStrichcode switches to the window colour, so
    // the texts after the emblem are drawn on that colour.
    f.HintergrundSetzen(farben::Weiss, true);
    EmblemUndStrichcode(b, f, p);
    Kopf(b, p);
    FaecherEF(b, p);
    PlanQ(b, p);
    StundenUndUnterschrift(b, p, jetzt);
    AbgabeUndKennung(b, p);
    if (p.z.NotenBerechnet == 1) Notenkasten(b, f, p);
}

}  // namespace kl
