/*
 * Draws the grade window's table and the text block below it onto a Zeichenflaeche, and turns the
 * same state into two non-graphical forms: a form model (Notenformular) and a table in words
 * (NotenInWorten). Bildschirmausgabe draws the heading, one row per course with its group colour,
 * kind and up to five slot cells, then hands over to TextblockZeichnen, which picks one of six
 * pages by NotenAnsicht::InfoSeite. NotenformularBilden builds the rows directly and captures the
 * text block through Zeilensammler, a surface that records text runs grouped by their y.
 * NotenTabelleInWorten draws the whole screen into Textsammler and reads every text back by where
 * it landed. Because of that, the coordinates used in Bildschirmausgabe (kSpalte, the 30 px row
 * pitch, the header y values) and the position rules in NotenTabelleInWorten must be changed
 * together.
 */
#include "grades/notenausgabe.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "core/kontrast.h"
#include "core/zahlen.h"
#include "grades/bestehen.h"

namespace kl {

namespace {

constexpr Farbe kHellgrau{230, 230, 230};
constexpr Farbe kHellgruen{180, 250, 170};
constexpr Farbe kDunkelgruen = farben::GruenGrund;
// Index j (1..5) is the left edge of slot j and index 6 that of the average column; index 0 is
// never used as a slot. A cell spans from kSpalte[j] + 2 to kSpalte[j + 1] - 1, so slot 5 ends at
// 619, just before the average.
constexpr std::array<int, 7> kSpalte{0, 320, 380, 440, 500, 560, 620};  // left edges, slots 1..5 and the average
constexpr std::string_view kFachKopf = "Fach";
constexpr std::array<std::string_view, 4> kHalbjahre{"Q1.1", "Q1.2", "Q2.1", "Q2.2"};
constexpr std::array<std::string_view, 2> kPruefungKopf{"Abitur-", "prüfung"};
constexpr std::array<std::string_view, 2> kSchnittKopf{"Durch-", "schnitt"};

// Every text on the table and in the text block is set in Tahoma; `fett` marks deficit marks and
// the first line of most pages.
SchriftArt Schrift(double punkt, bool fett = false, Farbe farbe = farben::Schwarz) {
    return SchriftArt{"Tahoma", punkt, fett, farbe};
}

std::string Zahl(long long n) { return std::to_string(n); }

// Shared by the drawing and the form, so both carry the same heading; n is the course count from
// Kurszahl.
std::string Kopfzeile(int n) {
    return "Insgesamt " + Zahl(n) + " Fächer in Q1 und Q2  -  Prüfungsordnung " + std::string(PruefungsOrdnungName);
}

// Classification colours only for a search that found a best trial.
bool Klassifiziert(const Notenberechnung& nb) {
    return nb.ansicht.Ausgewertet == 1 && (nb.ergebnis.Stand == Auswertungsstand::Berechnet ||
                                           nb.ergebnis.Stand == Auswertungsstand::PruefungsfachFehlt);
}

// Strips only the space character from both ends; an input made only of spaces gives an empty
// string.
std::string Getrimmt(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

// A cell as a screen reader names it, the same in the table in words and in
// the form: the subject as drawn, then its column ("Englisch, Q1.1").
std::string ZellenName(std::string_view fach, std::string_view spalte) {
    std::string name = Getrimmt(fach);
    name.append(", ").append(spalte);
    return name;
}

// What the colour of a taken cell says after an evaluation; nothing before one.
std::string Wertung(ZählartTyp a, bool klassifiziert) {
    // Only called for taken cells; before a classifying evaluation the cell gets no wording, so a
    // screen reader hears only its name and mark.
    if (!klassifiziert) return {};
    // Freiw, Belegt and any other kind fall into "nicht gewertet".
    const bool gewertet =
        a == ZählartTyp::LK || a == ZählartTyp::Abi || a == ZählartTyp::Pflicht || a == ZählartTyp::WahlFa;
    return gewertet ? "gewertet" : "nicht gewertet";
}

Farbe ZaehlartFarbe(ZählartTyp a) {
    switch (a) {
        case ZählartTyp::LK:
            return kHellgrau;
        case ZählartTyp::Abi:
            return farben::Aqua;
        case ZählartTyp::Pflicht:
            return farben::Rot;
        case ZählartTyp::WahlFa:
            return farben::Gelb;
        case ZählartTyp::Freiw:
            return kHellgruen;
        case ZählartTyp::Belegt:
            return kDunkelgruen;
        case ZählartTyp::nichtbelegt:
            break;
    }
    // Reached for nichtbelegt and for any value not listed in the switch, so such cells take the
    // plain window colour.
    return farben::Fenster;
}

// A value from a damaged file draws like a taken, unclassified half-year.
ZählartTyp AnzeigeArt(ZählartTyp a) { return static_cast<int>(a) < ZählartTypAnzahl ? a : ZählartTyp::Belegt; }

// A taken cell's colour: its counting kind after the evaluation, else red for
// the marker's cell and light green for the others.
Farbe ZellenFarbe(const NotenAnsicht& v, ZählartTyp za, bool klassifiziert, int k, int j) {
    // After classification the counting kind alone decides, so the marker is no longer shown in
    // red.
    if (klassifiziert) return ZaehlartFarbe(za);
    // The red marker only appears while Ausgewertet is 0; after an evaluation without a best trial
    // every taken cell is light green.
    if (v.Ausgewertet == 0 && v.MarkeKurs == k && v.MarkeSlot == j) return farben::Rot;
    return kHellgruen;
}

// Declared here because Bildschirmausgabe, outside the unnamed namespace, calls it before its
// definition; the later block reopens the same unnamed namespace.
void TextblockZeichnen(Zeichenflaeche& f, const Notenberechnung& nb, int y0, char sep);

class Textblock {
public:
    Textblock(Zeichenflaeche& f, int y0) : f_(f), y0_(y0) {}

    // Line m (from 1) at x = 20; returns the x where a continuation starts.
    double Zeile(int m, std::string_view text, Farbe farbe = farben::Schwarz, bool fett = false,
                 Farbe grund = farben::Fenster, double punkt = 12) {
        return Weiter(m, 20, text, farbe, fett, grund, punkt);
    }
    double Weiter(int m, double x, std::string_view text, Farbe farbe = farben::Schwarz, bool fett = false,
                  Farbe grund = farben::Fenster, double punkt = 12) {
        // Font and opaque background are set on every call, since the surface keeps whatever the
        // previous call left; without this a line would inherit the last run's colour.
        f_.SchriftSetzen(Schrift(punkt, fett, farbe));
        f_.HintergrundSetzen(grund, true);
        f_.Text(x, y0_ + 20 * (m - 1), text);
        return x + f_.TextBreite(text);
    }

private:
    Zeichenflaeche& f_;
    int y0_;
};

// Tenths as "units, sep, tenth": 23 with ',' gives "2,3".
std::string Zehntel(std::int32_t zehntel, char sep) { return Zahl(zehntel / 10) + sep + Zahl(zehntel % 10); }

std::string AbiNoteText(const Pruefungsergebnis& r, char sep) {
    // The grade is scaled to tenths and rounded half up by adding 0.5 before the integer cast, so
    // a grade of 1.9 becomes 19 and shows as "1,9".
    const auto zehntel = static_cast<std::int32_t>(ErweitertProdukt(r.AbiNote, 10) + 0.5L);
    return Zehntel(zehntel, sep);
}

// `insgesamt` sits between the grade and the total points; its two callers pass differently
// capitalised texts.
void Bestanden(Textblock& t, const Pruefungsergebnis& r, char sep, std::string_view insgesamt) {
    t.Zeile(1,
            "Abitur bestanden mit der Abiturnote (Numerus Clausus) " + AbiNoteText(r, sep) + std::string(insgesamt) +
                Zahl(r.PunkteGesamt) + " Punkte",
            farben::Schwarz, true);
}

void BlockGewertet(Textblock& t, const NotenSatz& s, const Pruefungsergebnis& r, char sep, bool ergebnis) {
    const Wertungsfelder& w = s.W;
    const bool zugelassen = w.ZulassungErreicht == 1, pruefung = r.PruefungBestanden == 1;
    if (!ergebnis) {
        t.Zeile(1, KeinErgebnisText(r), farben::RotSchrift, true);
    } else if (zugelassen && pruefung) {
        Bestanden(t, r, sep, "  ,   insgesamt ");
    } else {
        // Lists each failed condition; when both failed they are joined with ", ", e.g.
        // "(Zulassung nicht erreicht, Ergebnisse der Abiturprüfungen zu schlecht)".
        std::string z = "Abitur nicht bestanden ! (";
        if (!zugelassen) z += "Zulassung nicht erreicht";
        if (!zugelassen && !pruefung) z += ", ";
        if (!pruefung) z += "Ergebnisse der Abiturprüfungen zu schlecht";
        t.Zeile(1, z + ")", farben::RotSchrift, true);
    }
    t.Zeile(2, "Laut APOGOSt müssen bei Ihnen 27-32 GKs und alle 8 LKs der Q1 und Q2 in die Abiturwertung eingehen.");
    t.Zeile(3, "Eine optimale Abiturnote wird bei Ihnen erzielt, wenn " + Zahl(w.GKGewertet) +
                   " GKs in Ihre Abiturwertung eingehen.");
    // The red background matches the Pflicht cell colour, so the line acts as a legend for the
    // table.
    t.Zeile(
        4, "Die " + Zahl(w.PflichtZahl) + " rot dargestellten Pflichtgrundkurse gehen dabei in Ihre Abiturwertung ein.",
        farben::Schwarz, false, farben::Rot);
    std::string z5;
    // Plural, singular and none forms by WahlGewertet; the yellow background matches WahlFa cells.
    if (w.WahlGewertet > 1) {
        z5 = "Die " + Zahl(w.WahlGewertet) +
             " gelb dargestellten Wahlkurse werden als Ihre weiteren besten GKs in die Abiturweretung einbezogen.";
    } else if (w.WahlGewertet == 1) {
        z5 = "Der gelb dargestellte Wahlkurs wird als Ihr weiterer bester GK in die Abiturweretung einbezogen.";
    } else {
        z5 = "Kein weiterer Wahlkurs wird in die Abiturweretung einbezogen.";
    }
    t.Zeile(5, z5, farben::Schwarz, false, farben::Gelb);
}

void BlockNichtGewertet(Textblock& t, const NotenSatz& s) {
    const Wertungsfelder& w = s.W;
    // Non-counted courses minus the voluntary ones are those shown dark green (Belegt) that must
    // still appear on the certificate.
    const int d = w.NichtGewertet - w.FreiwZahl;
    const int f = w.FreiwZahl;
    int st = std::min(w.KurseGesamt - 38, f);
    if (st < 0) st = 0;
    t.Zeile(
        1,
        "Bei insgesamt " + Zahl(w.KurseGesamt) + " belegten Kursen müssen mind. 38 auf dem Abiturzeuignis erscheinen",
        farben::Schwarz, true);
    t.Zeile(2,
            "Hell- oder dunkelgrün dargestelte Grundkurse gehen nicht in Ihre Abiturwertung ein, sie erscheinen in "
            "Klammern.");
    std::string z3;
    if (d > 1) {
        z3 = "Die " + Zahl(d) +
             " dunkelgrün dargestellten Pflichtkurse müssen in jedem Fall auf dem Abiturzeugnis erscheinen.";
    } else if (d == 1) {
        z3 = "Der einzige dunkelgrün dargestellten Pflichtkurs muss in jedem Fall auf dem Abiturzeugnis erscheinen.";
    } else {
        z3 = "Sie haben keine weiteren Pflichtkurse, die zusätzlich auf dem Abiturzeugnis erscheinen müssen.";
    }
    t.Zeile(3, z3, farben::Schwarz, false, kDunkelgruen);
    std::string z4;
    // st never exceeds f, so for f > 1 the three branches cover f - st above 1, equal to 1 and 0.
    if (f > 1 && f - st > 1) {
        z4 = "Von den " + Zahl(f) + " hellgrün dargestellten freiwilligen GKs müssen mindestens " + Zahl(f - st) +
             " GKs auf dem Abiturzeugnis erscheinen.";
    } else if (f > 1 && f - st == 1) {
        z4 = "Von den " + Zahl(f) + " hellgrün dargestellten freiwilligen GKs muss mindestens " +
             "1 GK auf dem Abiturzeugnis erscheinen.";
    } else if (f > 1 && st == f) {
        z4 = "Von den " + Zahl(f) + " hellgrün dargestellten freiwilligen GKs muss kein " +
             "GK auf dem Abiturzeugnis erscheinen.";
    } else if (f == 1 && st > 0) {
        z4 = "Der einzige hellgrün dargestellten freiwillige GKs muss nicht auf dem Abiturzeugnis erscheinen.";
    } else if (f == 1) {
        z4 = "Der einzige hellgrün dargestellten freiwillige GKs muss auf dem Abiturzeugnis erscheinen.";
    }
    if (!z4.empty()) t.Zeile(4, z4, farben::Schwarz, false, kHellgruen);
    std::string z5;
    if (st > 1) {
        z5 = "Bis zu " + Zahl(st) +
             " der hellgrün markierten GKs können von Ihnen auf Wunsch auf dem Abiturzeugnis "
             "gestrichen werden.";
    } else if (st == 1) {
        z5 = "Bis zu einer der hellgrün markierten GKs kann von Ihnen auf Wunsch auf dem Abiturzeugnis gestrichen "
             "werden.";
    } else {
        z5 = "Kein GK kann von Ihnen auf dem Abiturzeugnis gestrichen werden.";
    }
    t.Zeile(5, z5, farben::Schwarz, false, kHellgruen);
}

void BlockDefizite(Textblock& t, const NotenSatz& s, char sep) {
    const Wertungsfelder& w = s.W;
    const int g = w.GKGewertet > 29 ? 8 : 7;
    Farbe farbe1 = farben::Schwarz;
    std::string z1;
    // A counted mark of zero points replaces the sums with a red warning and suppresses the
    // Vornote line.
    if (w.NullPunkte == 0) {
        z1 = "Gesamtpunkte in Block 1: " + Zahl(w.PunkteBlock1) +
             ", Durchschnittspunktzahl in Block 1: " + FestKomma(w.Block1Schnitt, 2, sep) + " Punkte";
    } else {
        z1 = Zahl(w.NullPunkte) + " zählende Note 6, damit nicht zugelassen!";
        farbe1 = farben::RotSchrift;
    }
    // Admission appends "Zugelassen" and resets the colour to black even after the red warning.
    if (w.ZulassungErreicht == 1) {
        z1 += "   Zugelassen";
        farbe1 = farben::Schwarz;
    }
    t.Zeile(1, z1, farbe1, true);
    const bool vornote = w.NullPunkte == 0;
    if (vornote) {
        // The course count adds 16, the eight LKs counted twice as the line's own text says.
        t.Zeile(2, "Vornote: " + Zehntel(VornoteZehntel(w.PunkteBlock1), sep) + " bei " + Zahl(w.GKGewertet + 16) +
                       " Wertungskursen (LKs werden auch hier doppelt gezählt)");
    }
    double x = t.Zeile(3, "GK-Bereich: " + Zahl(w.PunkteGK) + " Punkte, ", vornote ? farben::Schwarz : farbe1);
    if (w.DefiziteGK > 0) {
        std::string z(1, ' ');
        z += Zahl(w.DefiziteGK);
        z += w.DefiziteGK == 1 ? " GK-Defizit " : " GK-Defizite ";
        if (w.DefiziteGKGewertet == 0)
            z += ", davon kein zählendes GK-Defizit";
        else if (w.DefiziteGKGewertet == 1)
            z += ", davon 1 zählendes GK-Defizit";
        else
            z += ", davon " + Zahl(w.DefiziteGKGewertet) + " zählende GK-Defizite";
        // Red once counted GK deficits exceed the allowance g, otherwise orange.
        t.Weiter(3, x, z, w.DefiziteGKGewertet > g ? farben::RotSchrift : farben::OrangeSchrift);
    } else {
        t.Weiter(3, x, "   keine GK-Defizite");
    }
    x = t.Zeile(4, "LK-Bereich: " + Zahl(w.PunkteLK) + " Punkte (dop. Wert.), ");
    if (w.DefiziteLK > 0) {
        std::string z(1, ' ');
        z += Zahl(w.DefiziteLK);
        z += w.DefiziteLK == 1 ? " LK-Defizit (max. 3 LK-Defizite erlaubt), "
                               : " LK-Defizite (max. 3 LK-Defizite erlaubt), ";
        // Up to three LK deficits are orange, four or more red.
        t.Weiter(4, x, z, w.DefiziteLK < 4 ? farben::OrangeSchrift : farben::RotSchrift);
    } else {
        t.Weiter(4, x, " keine LK-Defizite");
    }
    if (w.DefiziteGewertet >= 1) {
        t.Zeile(5,
                Zahl(w.DefiziteGewertet) +
                    (w.DefiziteGewertet == 1 ? " zählendes Defizit insgesamt" : " zählende Defizite insgesamt") +
                    " (bei " + Zahl(w.GKGewertet) + " gewerteten GKs max. " + Zahl(g) + " Defizite erlaubt)",
                w.DefiziteGewertet > g ? farben::RotSchrift : farben::OrangeSchrift);
    }
}

void BlockPruefungen(Textblock& t, const NotenSatz& s, const Pruefungsergebnis& r, char sep) {
    // Unlike page 0, this page needs a computed grade; PruefungsfachFehlt also ends here with the
    // reason line.
    if (r.Stand != Auswertungsstand::Berechnet) {
        t.Zeile(1, KeinErgebnisText(r), farben::RotSchrift, true);
        return;
    }
    const bool zugelassen = s.W.ZulassungErreicht == 1, pruefung = r.PruefungBestanden == 1;
    if (zugelassen && pruefung) {
        Bestanden(t, r, sep, "  ,   Insgesamt ");
    } else if (pruefung) {
        t.Zeile(1, "Abitur nicht bestanden! (nicht zugelassen)", farben::RotSchrift, true);
    } else {
        t.Zeile(1, "Abitur nicht bestanden! (Ergebnisse der Abiturprüfungen zu schlecht)", farben::RotSchrift, true);
    }
    const int lk = r.LKPruefungenAb5;
    // Colour steps: no LK exam at 5 points or more is red, one is orange, two or more black.
    t.Zeile(2,
            Zahl(lk) + (lk == 1 ? " Leistungskursfach" : " Leistungskursfächer") +
                " mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 1 Fach notwendig)",
            lk == 0 ? farben::RotSchrift : (lk == 1 ? farben::OrangeSchrift : farben::Schwarz));
    const int p = r.PruefungenAb5;
    // Fewer than two subjects at 5 points or more are red, two or three orange, all four black.
    t.Zeile(3,
            Zahl(p) + (p == 1 ? " Abiturfach" : " Abiturfächer") +
                " mit mind. ausreichender Note (5 Punkte) in der Abiturprüfung, (mind. 2 Fächer notwendig)",
            p < 2 ? farben::RotSchrift : (p < 4 ? farben::OrangeSchrift : farben::Schwarz));
    // Below 100 points red, 100 to 119 orange, 120 or more black.
    t.Zeile(
        4, Zahl(r.PunkteBlock2) + " Punkte im Abiturbereich (mind. 100 Punkte notwendig)",
        r.PunkteBlock2 < 100 ? farben::RotSchrift : (r.PunkteBlock2 < 120 ? farben::OrangeSchrift : farben::Schwarz));
    if (r.AbweichZahl == 0) {
        t.Zeile(5, "keine Abweichprüfung");
    } else if (r.AbweichZahl == 1) {
        // AbweichFaecher is shown exactly as the evaluation stored it.
        t.Zeile(5, "eine Abweichprüfung im Fach " + r.AbweichFaecher + " (Abw. um mehr als 3,75 Punkte)");
    } else {
        t.Zeile(5, Zahl(r.AbweichZahl) + " Abweichprüfungen in den Fächern: " + r.AbweichFaecher +
                       " (Abw. um mehr als 3,75 Punkte)");
    }
}

// Takes the surface as well because the yellow box is a rectangle, which Textblock cannot draw;
// the box's 100 px height holds the five 20 px lines set at 10 pt.
void BlockHinweis(Zeichenflaeche& f, Textblock& t, int y0) {
    f.Rechteck(20, y0, 830, y0 + 100, farben::Gelb);
    constexpr std::array<std::string_view, 5> zeilen{
        "Die Berechnungen zur Abiturnote wurden an vielen Beispielen getestet. In allen Fällen kam das Programm zur "
        "richtigen Lösung.",
        "Dennoch kann grundsätzlich niemand ausschließen, dass in einem besonderen Fall eine Berechnung eines "
        "Computerprogramms",
        "zu einem falschen Ergebnis führen könnte. Die Berechnungen des Programms zu Ihrer Abiturnote sollen Ihnen "
        "somit zur",
        "Orientierung innerhalb Ihrer Oberstufenlaufbahn dienen. Verbindliche Auskünfte zum Bestehen des Abiturs oder "
        "zu Ihrer",
        "Abiturnote erhalten Sie immer von Ihren Beratungslehrern oder dem Oberstufenkoordinator, die Ihnen gerne "
        "weiterhelfen.",
    };
    for (int m = 1; m <= 5; ++m) t.Zeile(m, zeilen[m - 1], farben::Schwarz, false, farben::Gelb, 10);
}

// `fehlend` is the view's FehlendeNoten count, with singular and plural wording.
void BlockAnleitung(Textblock& t, int fehlend) {
    t.Zeile(1, "Ändern Sie Ihre Noten und berechnen Sie anschließend Ihre Abiturnote!");
    t.Zeile(2, "Verschieben Sie die rote Eingabemarke mit der Maus und wählen Sie Ihre Noten im Notenfenster.");
    t.Zeile(3, "Defizite werden unterstrichen und fettgedruckt dargestellt.");
    if (fehlend == 0)
        t.Zeile(4, "keine fehlenden Noten");
    else if (fehlend == 1)
        t.Zeile(4, "Noch eine fehlende Note");
    else
        t.Zeile(4, "Noch " + Zahl(fehlend) + " fehlende Noten");
}

// Average of the Q-phase marks entered so far (the record's value is only as
// recent as the last evaluation, the marks on screen may be newer).
long double AktuellerSchnitt(const LaufbahnZustand& z, int k) {
    // Averages slots 1 to 4 only, so the exam mark never enters; untaken slots and marks
    // GueltigeNote rejects are skipped. Marks 10, 12 and 11 with slot 4 empty give 33 / 3 = 11;
    // with no usable mark the result is 0.
    int summe = 0, zahl = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        // k counts from 1 while the course path arrays start at 0.
        if (!Genommen(AnzeigeArt(z.NotenZaehlArt[slot - 1][k - 1]))) continue;
        const int note = GueltigeNote(z.Noten[slot - 1][k - 1]);
        if (note < 0) continue;
        summe += note;
        ++zahl;
    }
    return zahl > 0 ? ErweitertQuotient(summe, zahl) : 0;
}

}  // namespace

// Public wrapper so callers outside this file format numbers the same way as the table.
std::string FestKomma(long double wert, int stellen, char dezimaltrenner) {
    return FestkommaExakt(wert, stellen, dezimaltrenner);
}

// Unknown group codes fall back to the window colour, leaving the name box unshaded.
Farbe GruppenFarbe(std::int32_t code) {
    switch (code) {
        case CodeSprache:
            return farben::Rot;
        case CodeDeutsch:
            return farben::Orange;
        case CodeNatur:
            return farben::Lime;
        case CodeGesellschaft:
            return farben::Gelb;
        case CodeKunst:
            return farben::PurpurGrund;
        case CodeSport:
            return farben::Grau;
        case CodeMathe:
            return farben::GruenGrund;
        case CodeReligion:
            return farben::Aqua;
        case CodeProjekt:
            return farben::Fuchsia;
        default:
            return farben::Fenster;
    }
}

// Row k sits at y = 30k: its boxes span y + 39 to y + 67 and its texts start at y + 38 or y + 40,
// with the headings at y 10, 40 and 54 above. NotenTabelleInWorten reads the drawing back by
// exactly these positions.
void Bildschirmausgabe(Zeichenflaeche& f, const LaufbahnZustand& z, const Notenberechnung& nb, char sep) {
    const NotenSatz& s = nb.satz;
    const NotenAnsicht& v = nb.ansicht;
    const int n = Kurszahl(z);
    const bool klassifiziert = Klassifiziert(nb);

    f.Rechteck(0, 0, f.Breite(), f.Hoehe(), farben::Fenster);
    f.StiftSetzen(farben::Schwarz, 1);
    f.HintergrundSetzen(farben::Fenster, true);
    f.SchriftSetzen(Schrift(16));
    f.Text(20, 10, Kopfzeile(n));
    f.Text(23, 40, kFachKopf);
    for (int j = 1; j <= 4; ++j) f.Text(kSpalte[j] + 1, 40, kHalbjahre[j - 1]);
    f.SchriftSetzen(Schrift(10));
    f.Text(562, 40, kPruefungKopf[0]);
    f.Text(562, 54, kPruefungKopf[1]);
    f.Text(622, 40, kSchnittKopf[0]);
    f.Text(622, 54, kSchnittKopf[1]);
    f.SchriftSetzen(Schrift(16));
    // Nine column boundaries from the left edge 20 to the right edge 680, down to just below the
    // last row.
    for (int x : {20, 260, 320, 380, 440, 500, 560, 620, 680}) f.Linie(x, 40, x, 30 * n + 69);

    for (int k = 1; k <= n; ++k) {
        const int y = 30 * k;
        // The record's Fachgruppe and NotenFachName are indexed from 1, the course path's arrays
        // from 0 (k - 1).
        const Farbe gruppe = GruppenFarbe(s.Fachgruppe[k]);
        f.Rechteck(22, y + 40, 259, y + 67, gruppe);
        f.SchriftSetzen(Schrift(16));
        f.HintergrundSetzen(gruppe, true);
        f.Text(23, y + 40, s.NotenFachName[k]);

        const FachArtTyp art = z.NotenFachArt[k - 1];
        Farbe artGrund = farben::Fenster;
        // Exam subjects get an aqua box behind their kind, and the same colour as the text
        // background so the text does not punch a white hole.
        if (IstPruefungsfach(art)) {
            artGrund = farben::Aqua;
            f.Rechteck(262, y + 40, 319, y + 67, artGrund);
        }
        f.HintergrundSetzen(artGrund, true);
        f.Text(262, y + 40, FachArtName(art));

        for (int j = 1; j <= 5; ++j) {
            const ZählartTyp za = AnzeigeArt(z.NotenZaehlArt[j - 1][k - 1]);
            // Untaken slots draw nothing and keep the window colour; slot 5 is the exam.
            if (!Genommen(za)) continue;
            const Farbe zelle = ZellenFarbe(v, za, klassifiziert, k, j);
            const int links = kSpalte[j];
            f.Rechteck(links + 2, y + 39, kSpalte[j + 1] - 1, y + 67, zelle);
            const int note = GueltigeNote(z.Noten[j - 1][k - 1]);
            // A mark GueltigeNote rejects leaves the coloured cell empty.
            if (note < 0) continue;
            // After classification, non-counted marks appear as "(7) ", 2 pt smaller and 2 px
            // lower.
            const bool klammer = klassifiziert && (za == ZählartTyp::Freiw || za == ZählartTyp::Belegt);
            // Deficits (below 5 points) are bold and underlined with a 5 px pen; the underline
            // starts after the "(" so it sits under the digits only, and the pen goes back to 1 px
            // for the later grid lines.
            const bool defizit = note < 5;
            const int tiefer = klammer ? 2 : 0;
            f.SchriftSetzen(Schrift(klammer ? 14 : 16, defizit));
            f.HintergrundSetzen(zelle, true);
            const std::string ziffern = Zahl(note);
            f.Text(links + 3, y + 38 + tiefer, klammer ? "(" + ziffern + ") " : ziffern);
            if (defizit) {
                const double x0 = links + 5 + (klammer ? f.TextBreite("(") : 0);
                f.StiftSetzen(farben::Schwarz, 5);
                f.Linie(x0, y + 63 + tiefer, x0 + f.TextBreite(ziffern), y + 63 + tiefer);
                f.StiftSetzen(farben::Schwarz, 1);
            }
        }
        f.SchriftSetzen(Schrift(16));
        // Only LKs and Ab3 rows show an average; other rows leave that column empty.
        if (art == FachArtTyp::LKs || art == FachArtTyp::Ab3) {
            f.HintergrundSetzen(farben::Fenster, true);
            f.Text(623, y + 38, FestKomma(AktuellerSchnitt(z, k), 2, sep));
        }
        f.Linie(20, y + 38, 680, y + 38);
    }
    // Closes the table at 30n + 68; the text block starts 17 px lower.
    f.Linie(20, 30 * n + 68, 680, 30 * n + 68);

    TextblockZeichnen(f, nb, 30 * n + 85, sep);
}

namespace {

void TextblockZeichnen(Zeichenflaeche& f, const Notenberechnung& nb, int y0, char sep) {
    const NotenSatz& s = nb.satz;
    const NotenAnsicht& v = nb.ansicht;
    const Pruefungsergebnis& r = nb.ergebnis;
    Textblock t(f, y0);
    const bool klassifiziert = Klassifiziert(nb);
    // Page 0 uses this to choose between the grade line and the reason line.
    const bool ergebnis = r.Stand == Auswertungsstand::Berechnet;
    const bool blockEins = klassifiziert;  // Block I values belong to this run
    switch (v.InfoSeite) {
        case 0:
            if (blockEins)
                BlockGewertet(t, s, r, sep, ergebnis);
            else
                t.Zeile(1, KeinErgebnisText(r), farben::RotSchrift, true);
            break;
        case 1:
            if (blockEins)
                BlockNichtGewertet(t, s);
            else
                t.Zeile(1, KeinErgebnisText(r), farben::RotSchrift, true);
            break;
        case 2:
            if (blockEins)
                BlockDefizite(t, s, sep);
            else
                t.Zeile(1, KeinErgebnisText(r), farben::RotSchrift, true);
            break;
        case 3:
            BlockPruefungen(t, s, r, sep);
            break;
        case 4:
            BlockHinweis(f, t, y0);
            break;
        case 5:
            BlockAnleitung(t, v.FehlendeNoten);
            break;
        // Any other InfoSeite value leaves the block empty.
        default:
            break;
    }
}

// Collects what the text block draws as lines of runs, for a layout that
// shows the text as text: one line per row the block draws on.
class Zeilensammler : public Zeichenflaeche {
public:
    // Writes into the caller's vector; each inner vector is one line of runs in drawing order.
    explicit Zeilensammler(std::vector<std::vector<Textlauf>>& zeilen) : zeilen_(zeilen) {}
    // Fixed size; nothing drawn through this surface depends on it.
    double Breite() const override { return 849; }
    double Hoehe() const override { return 635; }
    void SchriftSetzen(const SchriftArt& s) override { schrift_ = s; }
    void Text(double, double y, std::string_view utf8) override {
        // Empty texts add nothing, so an empty KeinErgebnisText yields no line.
        if (utf8.empty()) return;
        // A new line begins whenever y differs from the previous text's; runs at the same y, such
        // as BlockDefizite continuations, join that line.
        if (zeilen_.empty() || y != letztesY_) zeilen_.emplace_back();
        letztesY_ = y;
        zeilen_.back().push_back({std::string(utf8), schrift_.farbe, grund_, schrift_.fett});
    }
    // Continuations follow their line in order; where exactly does not matter here.
    double TextBreite(std::string_view) override { return 0; }
    void HintergrundSetzen(const Farbe& f, bool deckend) override {
        // A background is only recorded when opaque and not the window colour; nullopt means the
        // run has no highlight.
        grund_ = deckend && f != farben::Fenster ? std::optional<Farbe>(f) : std::nullopt;
    }
    void StiftSetzen(const Farbe&, double) override {}
    void Linie(double, double, double, double) override {}
    void Rechteck(double, double, double, double, const Farbe&) override {}
    void Bild(std::string_view, double, double, double, double) override {}

private:
    std::vector<std::vector<Textlauf>>& zeilen_;
    SchriftArt schrift_;
    std::optional<Farbe> grund_;
    double letztesY_ = -1;
};

}  // namespace

// Builds the same content as the drawing, without coordinates; the text block is captured by
// drawing it through Zeilensammler with y0 = 0.
Notenformular NotenformularBilden(const LaufbahnZustand& z, const Notenberechnung& nb, char sep) {
    const NotenSatz& s = nb.satz;
    const NotenAnsicht& v = nb.ansicht;
    const bool klassifiziert = Klassifiziert(nb);
    Notenformular fo;
    const int n = Kurszahl(z);
    fo.kopf = Kopfzeile(n);
    fo.fachKopf = kFachKopf;
    for (int j = 0; j < 4; ++j) fo.spalten[static_cast<std::size_t>(j)] = kHalbjahre[static_cast<std::size_t>(j)];
    // The two halves of the narrow column's heading make one word on a line of its own.
    auto ganz = [](const std::array<std::string_view, 2>& h) {
        std::string w(h[0]);
        if (w.ends_with('-')) w.pop_back();
        return w + std::string(h[1]);
    };
    fo.spalten[4] = ganz(kPruefungKopf);
    fo.schnittKopf = ganz(kSchnittKopf);
    // From 15 down to 0, named "P15But" … "P0But" like the fields NotenAnsicht::FuerAlle reports.
    for (int p = 15; p >= 0; --p) {
        const Steuerelement& b = v.PunkteBut(p);
        // Appended rather than "P" + ...: GCC 12 reports a false -Wrestrict on the
        // concatenation under -O3.
        std::string name("P");
        name.append(Zahl(p)).append("But");
        fo.punkte.push_back({p, std::move(name), b.text});
    }
    // Input is read from P15But alone; PunkteButsAktiv switches all sixteen together.
    fo.eingabe = v.PunkteBut(15).aktiv;
    for (int k = 1; k <= n; ++k) {
        FormularZeile zeile;
        zeile.fach = s.NotenFachName[k];
        zeile.gruppe = GruppenFarbe(s.Fachgruppe[k]);
        const FachArtTyp art = z.NotenFachArt[k - 1];
        zeile.art = std::string(FachArtName(art));
        zeile.pruefung = IstPruefungsfach(art);
        if (art == FachArtTyp::LKs || art == FachArtTyp::Ab3) zeile.schnitt = FestKomma(AktuellerSchnitt(z, k), 2, sep);
        for (int j = 1; j <= 5; ++j) {
            FormularZelle& c = zeile.zellen[static_cast<std::size_t>(j - 1)];
            const ZählartTyp za = AnzeigeArt(z.NotenZaehlArt[j - 1][k - 1]);
            // Every cell gets a name, taken or not; the remaining fields are only filled for taken
            // cells.
            c.name = ZellenName(zeile.fach, fo.spalten[static_cast<std::size_t>(j - 1)]);
            c.genommen = Genommen(za);
            if (!c.genommen) continue;
            c.farbe = ZellenFarbe(v, za, klassifiziert, k, j);
            c.wertung = Wertung(za, klassifiziert);
            c.note = GueltigeNote(z.Noten[j - 1][k - 1]);
            // The same marker rule as ZellenFarbe: only before an evaluation.
            c.marke = v.Ausgewertet == 0 && v.MarkeKurs == k && v.MarkeSlot == j;
        }
        fo.zeilen.push_back(std::move(zeile));
    }
    Zeilensammler sammler(fo.text);
    TextblockZeichnen(sammler, nb, 0, sep);
    return fo;
}

namespace {

// Keeps the texts a drawing writes, with their places.
class Textsammler final : public Zeichenflaeche {
public:
    // One recorded text with the position it was drawn at.
    struct Text_ {
        double x, y;
        std::string text;
    };
    Textsammler(double breite, double hoehe) : breite_(breite), hoehe_(hoehe) {}
    double Breite() const override { return breite_; }
    double Hoehe() const override { return hoehe_; }
    void SchriftSetzen(const SchriftArt& s) override { punkt_ = s.punkt; }
    void Text(double x, double y, std::string_view utf8) override { texte.push_back({x, y, std::string(utf8)}); }
    // Only the order of texts on a line matters here, not their widths.
    double TextBreite(std::string_view utf8) override { return punkt_ * 0.6 * static_cast<double>(utf8.size()); }
    void HintergrundSetzen(const Farbe&, bool) override {}
    void StiftSetzen(const Farbe&, double) override {}
    void Linie(double, double, double, double) override {}
    void Rechteck(double, double, double, double, const Farbe&) override {}
    void Bild(std::string_view, double, double, double, double) override {}
    std::vector<Text_> texte;

private:
    double breite_, hoehe_;
    double punkt_ = 8;
};

// A heading drawn on two lines ("Abitur-" / "prüfung") read as one word.
void Anhaengen(std::string& an, std::string_view teil) {
    if (!an.empty() && an.back() == '-')
        an.pop_back();
    else if (!an.empty())
        an += ' ';
    an += teil;
}

}  // namespace

// Draws the screen into a Textsammler, then sorts each text by position: y below 30 is the title,
// beyond the table end the text block, below 68 a column heading, otherwise a course row.
NotenInWorten NotenTabelleInWorten(const LaufbahnZustand& z, const Notenberechnung& nb, char dezimaltrenner,
                                   double breite, double hoehe) {
    Textsammler f(breite, hoehe);
    Bildschirmausgabe(f, z, nb, dezimaltrenner);
    const NotenAnsicht& v = nb.ansicht;
    const bool klassifiziert = Klassifiziert(nb);
    const int n = Kurszahl(z);
    NotenInWorten w;
    // Columns by their left edges: name, kind, the five slots, the average.
    const std::array<int, 8> links{20, 260, kSpalte[1], kSpalte[2], kSpalte[3], kSpalte[4], kSpalte[5], kSpalte[6]};
    // Picks the last left edge at or before x; texts left of 20 or at 680 and beyond belong to no
    // column. A mark at 323 gives column 2 (slot 1), the average at 623 gives column 7.
    const auto spalteBei = [&](double x) {
        int s = -1;
        for (std::size_t i = 0; i < links.size(); ++i)
            if (x >= links[i]) s = static_cast<int>(i);
        return x < 680 ? s : -1;
    };
    w.spalten.assign(links.size(), std::string());
    // No heading is drawn over the kind column, so it is named here.
    w.spalten[1] = "Art";
    // A negative course count leaves no rows instead of an invalid size.
    w.zeilen.resize(static_cast<std::size_t>(std::max(n, 0)));
    // Matches the grid's bottom end; with 10 courses it is 369, and the text block begins at 385.
    const double tabellenEnde = 30.0 * n + 69;
    std::vector<std::pair<double, std::string>> block;  // text block lines by their y
    for (const auto& t : f.texte) {
        if (t.y < 30) {
            w.ueberschrift = t.text;
            continue;
        }
        const int sp = spalteBei(t.x);
        // Checked before the column test, so text-block runs are kept at any x; runs on the same y
        // are concatenated into one line.
        if (t.y > tabellenEnde) {
            auto it = std::find_if(block.begin(), block.end(), [&](const auto& b) { return b.first == t.y; });
            if (it == block.end())
                block.emplace_back(t.y, t.text);
            else
                it->second += t.text;
            continue;
        }
        if (sp < 0) continue;
        // Headings sit at y 40 and 54; row 1's texts start at 68 and so fall through to the rows.
        if (t.y < 68) {
            Anhaengen(w.spalten[static_cast<std::size_t>(sp)], t.text);
            continue;
        }
        // Texts are drawn at 30k + 38 or 30k + 40, so (y - 38) / 30 truncates to k for both.
        const int k = static_cast<int>((t.y - 38) / 30);
        if (k < 1 || k > n) continue;
        NotenZeileInWorten& zeile = w.zeilen[static_cast<std::size_t>(k - 1)];
        if (sp == 0) {
            zeile.fach = Getrimmt(t.text);
        } else if (sp == 1) {
            zeile.art = Getrimmt(t.text);
        } else if (sp == 7) {
            zeile.schnitt = Getrimmt(t.text);
        } else {
            // Keeps only the digits, so "(7) " reads as "7".
            std::string ziffern;
            for (char c : t.text)
                if (c >= '0' && c <= '9') ziffern += c;
            // Columns 2 to 6 are slots 1 to 5, stored from index 0.
            zeile.zellen[static_cast<std::size_t>(sp - 2)].note = ziffern;
        }
    }
    // Sorting by y restores top-to-bottom order whatever order the lines were drawn in.
    std::sort(block.begin(), block.end());
    for (auto& [y, text] : block) w.text.push_back(Getrimmt(text));
    for (int k = 1; k <= n; ++k) {
        NotenZeileInWorten& zeile = w.zeilen[static_cast<std::size_t>(k - 1)];
        for (int j = 1; j <= 5; ++j) {
            NotenZelleInWorten& c = zeile.zellen[static_cast<std::size_t>(j - 1)];
            const ZählartTyp za =
                AnzeigeArt(z.NotenZaehlArt[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 1)]);
            // Slot j's heading sits at column j + 1 of `spalten`, so the names match those in the
            // form.
            c.name = ZellenName(zeile.fach, w.spalten[static_cast<std::size_t>(j + 1)]);
            c.belegt = Genommen(za);
            c.marke = c.belegt && v.Ausgewertet == 0 && v.MarkeKurs == k && v.MarkeSlot == j;
            if (c.belegt) c.wertung = Wertung(za, klassifiziert);
            // A point inside the cell: the middle of the 60 px column and about halfway down the
            // box that spans 30k + 39 to 30k + 67.
            c.x = kSpalte[static_cast<std::size_t>(j)] + 30;
            c.y = 30 * k + 55;
        }
    }
    return w;
}

}  // namespace kl
