/*
 * Builds the check window's report. MeldungAnzeigen resets the text field, writes the heading and
 * runs the rule tables from regeln.cpp over one PruefLage, and BerichtVervollstaendigen then sets
 * colour, buttons and closing text. Every appended line raises FehlerZahl, the heading and the
 * closing texts included, so the count equals the number of lines. A value of 1 right after the
 * rules therefore means only the heading stands, so no rule fired. VerletzteRegeln follows the
 * same two-stage order but returns rule numbers instead of writing lines.
 */
#include "check/pruefung.h"

#include <string>
#include <utility>

namespace kl {

void FehlerSetzen(PruefAnsicht& v, std::string_view Text1) {
    v.Textfeld.eintraege.emplace_back(Text1);
    ++v.FehlerZahl;
}

namespace {

// Like FehlerSetzen, but it takes a line already composed by Verbinden as an rvalue and moves it
// into the list.
void Anhaengen(PruefAnsicht& v, std::string&& zeile) {
    v.Textfeld.eintraege.push_back(std::move(zeile));
    ++v.FehlerZahl;
}

// One allocation per composed line.
template <class... Teile>
std::string Verbinden(const Teile&... teile) {
    std::string s;
    // The sizes are summed through std::string_view, so every part must convert to it; for example
    // "(", "34", "/", "33", ")" reserves 7 characters.
    s.reserve((std::string_view(teile).size() + ...));
    (s.append(teile), ...);
    return s;
}

void StufePruefen(std::span<const PruefRegel> regeln, const PruefLage& l, PruefAnsicht& v) {
    for (const PruefRegel& r : regeln) {
        if (r.verletzt(l)) FehlerSetzen(v, r.meldung);
    }
}

// The 60-minute pair of a year: once when both half-years agree, else "(a/b)".
std::string Paar(const Abgeleitet& d, int h1, int h2) {
    // The indices are half-years as the report labels them: 1 and 2 are EF, 3 and 4 are Q1, 5 and
    // 6 are Q2. For example 34 and 34 give "34", while 34 and 33 give "(34/33)".
    const int a = d.Std60[static_cast<std::size_t>(h1)];
    const int b = d.Std60[static_cast<std::size_t>(h2)];
    if (a == b) return std::to_string(a);
    return Verbinden("(", std::to_string(a), "/", std::to_string(b), ")");
}

}  // namespace

void MeldungAnzeigen(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d, PruefAnsicht& v) {
    // Both resets are needed because the count doubles as the fault test; lines or a count left
    // from a previous run would make a passing path look faulty.
    v.Textfeld.eintraege.clear();
    v.FehlerZahl = 0;
    // The heading is counted too, which is why a count of 1 below means no fault line was added.
    FehlerSetzen(v, PruefUeberschrift);
    const PruefLage l(z, a, d);
    StufePruefen(ErsteStufe(), l, v);
    // The basic faults come first; the combinations only make sense without them.
    if (v.FehlerZahl == 1) StufePruefen(ZweiteStufe(), l, v);
    // This must run straight after the rules and before anything else appends, since it reads
    // FehlerZahl == 1 as the pass condition.
    BerichtVervollstaendigen(z, a, d, v);
}

void MeldungAnzeigen(const Planer& p, PruefAnsicht& v) { MeldungAnzeigen(p.z, p.a, p.d, v); }

void BerichtVervollstaendigen(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d, PruefAnsicht& v) {
    // Both buttons start disabled so that a failed check never keeps them enabled from an earlier
    // passing run.
    v.Wahlzetteldrucken.aktiv = false;
    v.NotenBerechnungBut.aktiv = false;
    if (v.FehlerZahl != 1) {
        v.Textfeld.farbe = farben::Gelb;
        return;
    }
    v.Wahlzetteldrucken.aktiv = true;
    v.NotenBerechnungBut.aktiv = true;
    v.Textfeld.farbe = farben::Hellgruen;

    const char t = a.Dezimaltrenner;
    FehlerSetzen(v, "Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden");
    FehlerSetzen(v, "nach Abgabe des Wahlzettels von der Schule nochmals geprüft. Bei weiteren Fragen");
    FehlerSetzen(v, "erhalten Sie Auskunft bei den Jahrgangsstufenleitern oder dem Oberstufenkoordinator.");
    FehlerSetzen(v, "Das Zustandekommen einzelner Kurse hängt immer auch vom Wahlverhalten der gesamten");
    Anhaengen(v, Verbinden("Jahrgangsstufe ab. Die Regelungen gelten in dieser Form für den Abiturjahrgang",
                           a.AbiJahrgang, " (G8)."));
    FehlerSetzen(v,
                 "Wir wünschen Ihnen einen guten Start in die Oberstufe und allzeit viel Erfolg bis zum "
                 "bestandenen Abitur !");
    // Empty lines go through FehlerSetzen as well and raise FehlerZahl, so after the completion
    // the count no longer tells whether rules fired.
    FehlerSetzen(v, "");
    FehlerSetzen(v, "Sie haben in 45-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:");
    Anhaengen(v, Verbinden("JgSt EF: ", FliessKomma(d.StdEF, t), " Stunden   JgSt Q1: ", FliessKomma(d.StdQ1, t),
                           " Stunden   JgSt Q2: ", FliessKomma(d.StdQ2, t), " Stunden"));
    Anhaengen(v, Verbinden("Damit haben Sie insgesamt ", FliessKomma(d.StdEF + d.StdQ1 + d.StdQ2, t),
                           " Wochenstunden belegt."));
    FehlerSetzen(v, "102 Wochenstunden sind mindestens notwendig, davon mind. 68 in Q1 und Q2.");
    Anhaengen(v, Verbinden("Sie haben in JgSt Q1 und Q2 ohne Zählung eines Vertiefungskurses insgesamt ",
                           std::to_string(d.KurseQ), " Kurse belegt. 38 Kurse sind mindestens notwendig."));
    FehlerSetzen(v, "");
    FehlerSetzen(v, "Sie haben in 60-Minuten-Stunden gerechnet folgende Wochenstundenzahlen belegt:");
    // With an in-depth course in Q2.2 the second Q2 figure carries half an hour more;
    // its ",5" follows the separator of every other figure, so a report never mixes two.
    const std::string q2 = z.VK12Ja == VK12Typ::Ja ? Verbinden("(", std::to_string(d.Std60[5]), "/",
                                                               std::to_string(d.Std60[6]), std::string(1, t), "5)")
                                                   : Paar(d, 5, 6);
    Anhaengen(v, Verbinden("JgSt EF: ", Paar(d, 1, 2), " Stunden  JgSt Q1: ", Paar(d, 3, 4), " Stunden  JgSt Q2: ", q2,
                           " Stunden."));
}

std::vector<std::string_view> VerletzteRegeln(const LaufbahnZustand& z, const Arbeitswerte& a, const Abgeleitet& d) {
    std::vector<std::string_view> nummern;
    const PruefLage l(z, a, d);
    for (const PruefRegel& r : ErsteStufe()) {
        if (r.verletzt(l)) nummern.push_back(r.nr);
    }
    // This returns after the first stage whenever it found anything, matching MeldungAnzeigen; an
    // empty result means no rule fired in either stage.
    if (!nummern.empty()) return nummern;
    for (const PruefRegel& r : ZweiteStufe()) {
        if (r.verletzt(l)) nummern.push_back(r.nr);
    }
    return nummern;
}

void OKButClick(PruefAnsicht& v) { v.FensterSichtbar = false; }

void WahlZettelDruckenClick(PruefAnsicht& v) {
    if (!v.Wahlzetteldrucken.aktiv) return;  // only a path that passed the check leads to the panel
    v.NameneingabePanel.sichtbar = true;
    v.HilfeLab.sichtbar = false;
}

}  // namespace kl
