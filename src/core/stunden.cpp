/*
 * Turns a course plan into its hour and course balances and shows them in the main window.
 * Computing and showing are kept apart. ZusatzkurseBerechnen decides the additional courses.
 * StundenBerechnen runs StundenDurchgang, which writes every figure of Abgeleitet in numbered
 * steps and ends with the basic-course counts and the plan identifier. StundenZeigen then copies
 * those figures into the view. The hour pass reads ZKAnzahl, so the additional courses must be
 * computed before it, and the pass may change the state itself by taking back deselections the
 * balance no longer allows. ZahlText, SkalierungBerechnen and Skaliert format numbers and scale
 * design widths.
 */
#include "stunden.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "core/kontrast.h"
#include "core/laufbahnfragen.h"
#include "core/optionsbereich.h"
#include "core/zahlen.h"

namespace kl {
namespace {

constexpr int kZelleVoll = 145;  // design width of a full year cell
constexpr int kZelleHalb = 81;   // design width of a cell for one half-year

// Sport dropped without a substitute subject.
bool SportFaelltWeg(const LaufbahnZustand& z) {
    // Sport counts as dropped only when the substitute switch is on but no substitute subject is
    // chosen. Its half-year range then removes lessons and courses.
    return z.ErsatzfachAktiv == ErsatzfachTyp::An && z.Fach(RasterTyp::Sp) == FachTyp::leer;
}

// The substitute range limited to the six half-years; a range read from a
// damaged file must never reach beyond the per-half-year tables.
int ErsatzVon(const LaufbahnZustand& z) { return z.ErsatzfachVon < 1 ? 1 : z.ErsatzfachVon; }
int ErsatzBis(const LaufbahnZustand& z) { return z.ErsatzfachBis > 6 ? 6 : z.ErsatzfachBis; }

void ZahlAnhaengen(std::string& s, long long n) {
    // 24 bytes hold any long long, which needs at most 20 characters with the sign, so to_chars
    // has room for every value.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, n);
    s.append(buf, r.ptr);
}

// Two half-year values, written once when equal.
void PaarAnhaengen(std::string& s, int a, int b, std::string_view trenner) {
    ZahlAnhaengen(s, a);
    // Examples: 25 and 25 give "25"; 27 and 24 with "/" give "27/24".
    if (a == b) return;
    s.append(trenner);
    ZahlAnhaengen(s, b);
}

// Shows a text in a combo box and selects the item that carries it, if any.
void TextZeigen(Steuerelement& s, std::string_view text) {
    s.text.assign(text.data(), text.size());
    // When no item equals the text, the box still shows the text but has no selection.
    s.index = -1;
    for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
        if (s.eintraege[i] == text) {
            s.index = static_cast<int>(i);
            break;
        }
    }
}

void Zeigen(Steuerelement& s, bool sichtbar, int breite) {
    s.sichtbar = sichtbar;
    s.breite = breite;
}

// Q2 cell of a row that may be dropped after Q1.2 (2) or Q2.1 (3).
void AbwahlZelle(Steuerelement& zelle, AbwahlTyp abwahl, int voll, int halb) {
    // NachQ12 hides the Q2 cell. NachQ21 keeps it at half width for Q2.1 alone. Every other value
    // shows the full cell.
    if (abwahl == AbwahlTyp::NachQ12) {
        Zeigen(zelle, false, voll);
    } else if (abwahl == AbwahlTyp::NachQ21) {
        Zeigen(zelle, true, halb);
    } else {
        Zeigen(zelle, true, voll);
    }
}

// Hours and courses given up by dropping religion/philosophy or art/music.
void AbwahlAbziehen(Abgeleitet& d, AbwahlTyp abwahl) {
    // Dropping after Q1.2 removes both Q2 half-years: 3 hours from the balance and from Q2, 2
    // sixty-minute hours each from Std60[5] and Std60[6], and two courses. Dropping after Q2.1
    // removes half of that, all of it in Q2.2. Keine changes nothing.
    if (abwahl == AbwahlTyp::NachQ12) {
        d.StdDiffQ -= 3;
        d.StdQ2 -= 3;
        d.Std60[5] -= 2;
        d.Std60[6] -= 2;
        d.KurseQ -= 2;
    } else if (abwahl == AbwahlTyp::NachQ21) {
        d.StdDiffQ -= 1.5L;
        d.StdQ2 -= 1.5L;
        d.Std60[6] -= 2;
        d.KurseQ -= 1;
    }
}

// The courses given up: the half-years after the one LetztesHalbjahrOhneQ11 returns, out of six.
int AbwahlKurse(AbwahlTyp abwahl) { return 6 - LetztesHalbjahrOhneQ11(abwahl); }

std::string_view KursAbwahlText(long double diff) {
    constexpr std::string_view texte[] = {"kein Kurs mehr",   "ein Kurs noch",    "zwei Kurse noch",
                                          "drei Kurse noch",  "vier Kurse noch",  "fünf Kurse noch",
                                          "sechs Kurse noch", "sieben Kurse noch"};
    // Picks the largest i from 7 down to 1 with diff at least 1.5·i. A surplus of 4.5 gives "drei
    // Kurse noch" and 4 gives "zwei Kurse noch". Anything below 1.5, negative values included,
    // gives "kein Kurs mehr", and 10.5 or more stays at seven.
    int stufe = 0;
    for (int i = 7; i >= 1; --i) {
        if (diff >= 1.5L * i) {
            stufe = i;
            break;
        }
    }
    return texte[stufe];
}

void AbwahlSperren(Steuerelement& box, Steuerelement& lab) {
    // A locked box is reset to the no-deselection text and disabled together with its label.
    TextZeigen(box, kKeineAbwahl);
    box.aktiv = false;
    lab.aktiv = false;
}

void AbwahlFreigeben(Steuerelement& box, Steuerelement& lab) {
    // Freeing only enables the box; it keeps whatever text it had.
    box.aktiv = true;
    lab.aktiv = true;
}

// Step 8: deselections are allowed only with a surplus of at least 1.5 hours.
// Records the verdict for the boxes; returns true when the first elective's
// deselection was taken back.
bool AbwahlErlaubnisBerechnen(LaufbahnZustand& z, Abgeleitet& d) {
    const AbwahlTyp wa1Vorher = z.AbwahlWa1;
    // A surplus below 1.5 hours cannot pay for a single course, so all three deselections are
    // cleared in the state and all three boxes are marked locked.
    if (d.StdDiffQ < 1.5L) {
        z.AbwahlEt = AbwahlTyp::Keine;
        z.AbwahlKM = AbwahlTyp::Keine;
        z.AbwahlWa1 = AbwahlTyp::Keine;
        // The Gesperrt flags are only ever set here, never cleared, so a lock from the first of
        // two passes survives. StundenBerechnen resets them before each computation.
        d.Abwahlsperre.EtKMFrei = d.Abwahlsperre.Wa1Frei = false;
        d.Abwahlsperre.EtKMGesperrt = d.Abwahlsperre.Wa1Gesperrt = true;
    } else {
        d.Abwahlsperre.EtKMFrei = true;
        // Et and KM are freed. The first elective is freed only when Wa1Weiter holds; otherwise
        // its deselection is cleared and its box locked.
        d.Abwahlsperre.Wa1Frei = Wa1Weiter(z);
        if (!d.Abwahlsperre.Wa1Frei) {
            d.Abwahlsperre.Wa1Gesperrt = true;
            z.AbwahlWa1 = AbwahlTyp::Keine;
        }
    }
    // Only a change to the first elective reports true. Cleared Et or KM deselections are deducted
    // later in the same pass, so they need no second pass.
    return z.AbwahlWa1 != wa1Vorher;
}

// The boxes as the last pass left them; a box locked in any pass shows "keine
// Abw." (freeing a box keeps its text).
void AbwahlErlaubnisZeigen(const Abgeleitet& d, HauptAnsicht& v) {
    const auto& e = d.Abwahlsperre;
    auto setzen = [](Steuerelement& box, Steuerelement& lab, bool frei, bool gesperrt) {
        if (gesperrt) AbwahlSperren(box, lab);
        if (frei) AbwahlFreigeben(box, lab);
    };
    setzen(v.AbwEtBox, v.AbwEtLab, e.EtKMFrei, e.EtKMGesperrt);
    setzen(v.AbwKMBox, v.AbwKMLab, e.EtKMFrei, e.EtKMGesperrt);
    setzen(v.AbwWa1Box, v.AbwWa1Lab, e.Wa1Frei, e.Wa1Gesperrt);
}

void BilanzZeigen(const Abgeleitet& d, char t, HauptAnsicht& v) {
    const long double diff = d.StdDiffQ;
    // The field shows only the magnitude. The sign becomes a green "zu viel" for zero or more and
    // a red "zu wenig" below zero, while KursAbwahlText gets the signed value.
    const long double betrag = std::fabs(diff);
    v.StuDiffQualiEdit.text = ZahlText(betrag, t);
    if (diff >= 0) {
        v.StuDiffQualiEdit.farbe = farben::GruenGrund;
        v.VielWenigLabel.text = "zu viel";
    } else {
        v.StuDiffQualiEdit.farbe = farben::Rot;
        v.VielWenigLabel.text = "zu wenig";
    }
    // The singular is used only for a magnitude of exactly 1, so a balance of -1 shows 1, "Stunde"
    // and "zu wenig".
    v.StundenLabel.text = betrag == 1 ? "Stunde" : "Stunden";
    const std::string_view kurse = KursAbwahlText(diff);
    v.KursAbwahlLabel.text.assign(kurse.data(), kurse.size());
}

void StundenListeZeigen(const Abgeleitet& d, char t, HauptAnsicht& v) {
    auto& z = v.ListBox1.eintraege;
    z.resize(7);  // keeps the lines' buffers between recomputations
    z[0] = "Stundenzahlen:";
    z[1] = "in 45-Minuten-Stunden: insges. ";
    z[1] += ZahlText(d.StdEF + d.StdQ1 + d.StdQ2, t);
    z[2] = "EF: ";
    z[2] += ZahlText(d.StdEF, t);
    z[2] += ", Q1: ";
    z[2] += ZahlText(d.StdQ1, t);
    z[2] += ", Q2: ";
    z[2] += ZahlText(d.StdQ2, t);
    z[3] = "in 60-Minuten-Stunden:";
    constexpr std::string_view namen[] = {"EF.1: ", ", EF.2: ", "Q1.1: ", ", Q1.2: ", "Q2.1: ", ", Q2.2: "};
    for (int jahr = 0; jahr < 3; ++jahr) {
        std::string& zeile = z[static_cast<std::size_t>(4 + jahr)];
        zeile.assign(namen[2 * jahr]);
        ZahlAnhaengen(zeile, d.Std60[static_cast<std::size_t>(2 * jahr + 1)]);
        zeile.append(namen[2 * jahr + 1]);
        ZahlAnhaengen(zeile, d.Std60[static_cast<std::size_t>(2 * jahr + 2)]);
    }
}

void JahresStundenZeigen(Steuerelement& lab, int a, int b) {
    lab.text.clear();
    PaarAnhaengen(lab.text, a, b, " / ");
    // Example: 27 and 24 give "27 / 24 Stunden (60´)"; equal values give a single number.
    lab.text.append(" Stunden (60\u00B4)");
}

void KennungBerechnen(const LaufbahnZustand& z, char t, Abgeleitet& d) {
    // The project-course option sets the letter, the list entry and the starting reserve: P with
    // -4, W with 0, B with 2.
    std::string_view buchstabe = "P", liste = "PK,";
    int reserve = -4;
    if (z.PKArt == PKArtTyp::Wahlfach) {
        buchstabe = "W";
        liste = "WF,";
        reserve = 0;
    } else if (z.PKArt == PKArtTyp::Beides) {
        buchstabe = "B";
        liste = "PK+WF,";
        reserve = 2;
    }
    // The type starts at 9, or 5 with one and 1 with two additional courses. It then gains 2
    // without a new language in Q1 and 1 without the Q2.2 in-depth course, so a project course
    // with one ZK and neither feature gives "P8". The reserve gains 6 or 3 for the courses, 2 for
    // the language and 1 for the in-depth course.
    int typ = 9;
    if (d.ZKAnzahl == 2) {
        typ = 1;
        reserve += 6;
    } else if (d.ZKAnzahl == 1) {
        typ = 5;
        reserve += 3;
    }
    const bool fs11 = NeueFSInQ1(z);
    if (fs11) {
        reserve += 2;
    } else {
        typ += 2;
    }
    if (z.VK12Ja == VK12Typ::Ja) {
        reserve += 1;
    } else {
        typ += 1;
    }

    // u counts the courses dropped in KM and Et, plus the continued first elective's courses
    // unless it is a new language. f counts the first elective's courses when it is a new
    // language.
    int u = AbwahlKurse(z.AbwahlKM) + AbwahlKurse(z.AbwahlEt);
    int f = 0;
    if (Wa1Weiter(z)) {
        const int wa1 = 6 - LetztesHalbjahr(z.AbwahlWa1);
        (IstNeueFS(z.Fach(RasterTyp::Wa1)) ? f : u) += wa1;
    }

    std::string& kt = d.KennungTyp;
    kt.clear();
    kt.append(buchstabe);
    ZahlAnhaengen(kt, typ);
    kt += '(';
    kt.append(liste);
    if (fs11) kt += "FS11,";
    if (z.VK12Ja == VK12Typ::Ja) kt += "VKQ2,";
    ZahlAnhaengen(kt, d.ZKAnzahl);
    kt += " ZK, ";

    std::string& ka = d.KennungAbwahl;
    // Both texts close the parenthesis that KennungTyp opened, e.g. "Abwahl 2 + 3 FS0 Kurse)".
    if (u == 0 && f == 0) {
        ka.assign("keine Abwahlkurse)");
    } else {
        ka.assign("Abwahl ");
        if (u > 0) {
            ZahlAnhaengen(ka, u);
            if (f > 0) ka += " + ";
        }
        if (f > 0) {
            ZahlAnhaengen(ka, f);
            ka += " FS0";
        }
        ka += " Kurse)";
    }
    // Each ordinary course dropped costs 1.5 hours and each new-language course 2. A reserve of 2
    // with u = 2 ends in "2-3 = -1 St.".
    const long double abzug = u * 1.5L + f * 2;
    ka += ' ';
    ka += ZahlText(reserve, t);
    ka += '-';
    ka += ZahlText(abzug, t);
    ka += " = ";
    ka += ZahlText(reserve - abzug, t);
    ka += " St.";
}

void KennungZeigen(const Abgeleitet& d, HauptAnsicht& v) {
    std::string& lab = v.KennungsLab.text;
    // The two parts are built separately in Abgeleitet and are joined only for the label.
    lab.assign(d.KennungTyp);
    lab.append(d.KennungAbwahl);
}

}  // namespace

void ZusatzkurseBerechnen(const LaufbahnZustand& z, Abgeleitet& d) {
    const FachTyp gw = z.Fach(RasterTyp::GW);
    const FachTyp wa1 = z.Fach(RasterTyp::Wa1);
    // A first elective continued through Q2 covers its subject unless dropped after Q1.1.
    const bool wa1Deckt = Wa1Weiter(z) && z.AbwahlWa1 != AbwahlTyp::NachQ11;
    // A subject counts as covered when it is the social science itself, or when it is the first
    // elective and that elective continues beyond Q1.1.
    const bool geGedeckt = gw == FachTyp::Ge || (wa1Deckt && wa1 == FachTyp::Ge);
    const bool swGedeckt = gw == FachTyp::Sw || (wa1Deckt && wa1 == FachTyp::Sw);
    // Both covered: no additional course. History covered: ZK1 is social science. Only social
    // science covered: ZK1 is history. Neither covered: both, history first. ZKAnzahl then counts
    // the non-empty slots from ZK1 on.
    if (geGedeckt) {
        d.ZK1 = swGedeckt ? FachTyp::leer : FachTyp::Sw;
        d.ZK2 = FachTyp::leer;
    } else {
        d.ZK1 = FachTyp::Ge;
        d.ZK2 = swGedeckt ? FachTyp::leer : FachTyp::Sw;
    }
    d.ZKAnzahl = d.ZK1 == FachTyp::leer ? 0 : d.ZK2 == FachTyp::leer ? 1 : 2;
    // Without a social science yet, one additional course is reserved but not named.
    if (gw == FachTyp::leer) {
        d.ZK1 = FachTyp::leer;
        d.ZK2 = FachTyp::leer;
        d.ZKAnzahl = 1;
    }
}

void ZusatzkurseZeigen(const LaufbahnZustand& z, const Abgeleitet& d, HauptAnsicht& v) {
    auto zeigen = [](Steuerelement& zelle, FachTyp zk) {
        if (zk == FachTyp::Ge) {
            zelle.text = "ZK Geschichte";
            zelle.sichtbar = true;
        } else if (zk == FachTyp::Sw) {
            zelle.text = "ZK Sozialwiss.";
            zelle.sichtbar = true;
        } else {
            zelle.sichtbar = false;
        }
    };
    zeigen(v.ZK13, d.ZK1);
    zeigen(v.ZK23, d.ZK2);
    // The unnamed reserved course from ZusatzkurseBerechnen keeps ZK13 visible but blank.
    if (z.Fach(RasterTyp::GW) == FachTyp::leer) {
        v.ZK13.text.clear();
        v.ZK13.sichtbar = true;
    }
}

void ZusatzkurseSetzen(Planer& p) {
    ZusatzkurseBerechnen(p.z, p.d);
    ZusatzkurseZeigen(p.z, p.d, p.v);
}

void KurszahlBerechnen(const LaufbahnZustand& z, Abgeleitet& d) {
    auto& g = d.GKZahl;
    // A byte beyond the options counts as KeinVK11.
    switch (GueltigOder(z.VK10Art, VK10ArtTyp::KeinVK11)) {
        case VK10ArtTyp::KeinVK12:
            g[1] = 12;
            g[2] = z.AbwahlEF == AbwahlEFTyp::NachEF1 ? 11 : 12;
            break;
        case VK10ArtTyp::EinVK:
            g[1] = 11;
            g[2] = z.AbwahlEF == AbwahlEFTyp::NachEF1 ? 10 : 11;
            break;
        case VK10ArtTyp::ZweiVK:
            g[1] = 10;
            g[2] = 10;
            break;
        case VK10ArtTyp::KeinVK11:
            g[1] = 11;
            g[2] = 11;
            break;
    }
    // Q1 has 8 basic courses with a continued first elective (7 in Q1.2 when it is dropped after
    // Q1.1), otherwise 7. Q2 adds the additional courses to that base.
    if (Wa1Weiter(z)) {
        g[3] = 8;
        g[4] = z.AbwahlWa1 == AbwahlTyp::NachQ11 ? 7 : 8;
        g[5] = g[6] = 8 + d.ZKAnzahl;
    } else {
        g[3] = g[4] = 7;
        g[5] = g[6] = 7 + d.ZKAnzahl;
    }
    if (SportFaelltWeg(z)) {
        // Each half-year in the clamped substitute range loses one course.
        for (int h = ErsatzVon(z); h <= ErsatzBis(z); ++h) --g[static_cast<std::size_t>(h)];
    }
    // An Et or KM deselection after Q1.2 removes one course from Q2.1. One where AbgewaehltNachQ1
    // holds also removes a course from Q2.2.
    for (AbwahlTyp abwahl : {z.AbwahlEt, z.AbwahlKM}) {
        if (abwahl == AbwahlTyp::NachQ12) --g[5];
        if (AbgewaehltNachQ1(abwahl)) --g[6];
    }
    if (VorQ2Abgewaehlt(z.AbwahlWa1)) --g[5];
    if (Abgewaehlt(z.AbwahlWa1)) --g[6];
}

void KurszahlZeigen(const LaufbahnZustand& z, const Abgeleitet& d, HauptAnsicht& v) {
    const auto& g = d.GKZahl;
    std::string& ef = v.KurszahlEFLab.text;
    ef.clear();
    PaarAnhaengen(ef, g[1], g[2], "/");
    ef += " GKs";
    // Example: "11/10 GKs + 1 VK".
    if (z.VK10Art == VK10ArtTyp::EinVK) ef += " + 1 VK";
    if (z.VK10Art == VK10ArtTyp::ZweiVK) ef += " + 2 VKs";

    std::string& q1 = v.KurszahlQ1Lab.text;
    q1.assign("2 LKs + ");
    PaarAnhaengen(q1, g[3], g[4], "/");
    q1 += " GKs";
    // Every option except Wahlfach carries a project course in Q1.
    if (z.PKArt != PKArtTyp::Wahlfach) q1 += " + 1 PK";

    std::string& q2 = v.KurszahlQ2Lab.text;
    q2.assign("2 LKs + ");
    PaarAnhaengen(q2, g[5], g[6], "/");
    q2 += " GKs";
    if (z.VK12Ja == VK12Typ::Ja) q2 += " + 1 VK";
}

void KurszahlSetzen(Planer& p) {
    KurszahlBerechnen(p.z, p.d);
    KurszahlZeigen(p.z, p.d, p.v);
}

namespace {

// One pass over the steps; returns true when step 8 took a deselection back
// (the pass then ends after a complete recomputation).
bool StundenDurchgang(LaufbahnZustand& z, char t, Abgeleitet& d) {
    auto& s = d.Std60;
    const bool weiter = Wa1Weiter(z);
    const bool neueFSWa1 = Wa1NeueFSWeiter(z);

    // 1. EF base; a language begun in EF has one more lesson.
    if (NeueFSInEinerEFZeile(z)) {
        // Steps 1 and 3 assign the EF and Q figures instead of adding to them, so each pass,
        // including the repeated one in step 8, starts from a fresh base.
        d.StdEF = 34;
        s[1] = s[2] = 26;
    } else {
        d.StdEF = 33;
        s[1] = s[2] = 25;
    }
    // b keeps the EF base of 25 or 26, because the cases below overwrite s[1] before they use it.
    // KeinVK12 dropped after EF.1 gives StdEF 33 + 1.5 = 34.5 and s[1] = 27, with s[2] left at 25.
    const int b = s[1];

    // 2. EF option.
    switch (z.VK10Art) {
        case VK10ArtTyp::KeinVK12:
            if (z.AbwahlEF == AbwahlEFTyp::NachEF1) {
                d.StdEF += 1.5L;
                s[1] = b + 2;
                if (IstNeueFS(z.Fach(RasterTyp::VK1))) d.StdEF -= 0.5L;
            } else {
                d.StdEF += 3;
                s[1] = s[2] = b + 2;
            }
            break;
        case VK10ArtTyp::EinVK:
            if (z.AbwahlEF == AbwahlEFTyp::NachEF1) {
                d.StdEF += 0.5L;
                s[1] = b + 2;
                s[2] = b - 1;
                if (IstNeueFS(z.Fach(RasterTyp::Wa2))) d.StdEF -= 0.5L;
            } else {
                d.StdEF += 2;
                s[1] = b + 2;
                s[2] = b + 1;
            }
            break;
        case VK10ArtTyp::ZweiVK:
            d.StdEF += 1;
            s[1] = b + 2;
            break;
        case VK10ArtTyp::KeinVK11:
            break;
    }
    // A byte beyond the options adds nothing, as KeinVK11.

    // 3. Qualification-phase base by the project-course option.
    if (z.PKArt == PKArtTyp::Wahlfach) {
        // The project-course option sets the surplus, both Q totals, the course count and all four
        // Q half-years together.
        d.StdDiffQ = 0, d.StdQ1 = 34, d.StdQ2 = 34, d.KurseQ = 42;
        s[3] = 26, s[4] = 26, s[5] = 26, s[6] = 24;
    } else if (z.PKArt == PKArtTyp::Beides) {
        d.StdDiffQ = 2, d.StdQ1 = 36, d.StdQ2 = 34, d.KurseQ = 44;
        s[3] = 28, s[4] = 27, s[5] = 26, s[6] = 24;
    } else {
        d.StdDiffQ = -1, d.StdQ1 = 33, d.StdQ2 = 34, d.KurseQ = 40;
        s[3] = 26, s[4] = 25, s[5] = 26, s[6] = 24;
    }

    // 4. A new language continued into the qualification phase.
    if (NeueFSInQ1(z)) {
        d.StdDiffQ += 2;
        d.StdQ1 += 1;
        d.StdQ2 += 1;
        for (int h = 3; h <= 6; ++h) s[static_cast<std::size_t>(h)] += 1;
    }

    // 5. In-depth course in Q2.2.
    if (z.VK12Ja == VK12Typ::Ja) {
        d.StdDiffQ += 1;
        d.StdQ2 += 1;
        s[6] += 2;
    }

    // 6. Additional courses.
    if (!weiter) {
        // Without a continued first elective, two additional courses add 3 hours and two courses,
        // and a single one adds nothing. With a continued elective, two add 6 hours, one adds 3,
        // and none removes two courses.
        if (d.ZKAnzahl == 2) {
            d.StdDiffQ += 3;
            d.StdQ2 += 3;
            s[5] += 2;
            s[6] += 2;
            d.KurseQ += 2;
        }
    } else if (d.ZKAnzahl == 2) {
        d.StdDiffQ += 6;
        d.StdQ2 += 6;
        s[5] += 4;
        s[6] += 4;
        d.KurseQ += 2;
    } else if (d.ZKAnzahl == 1) {
        d.StdDiffQ += 3;
        d.StdQ2 += 3;
        s[5] += 2;
        s[6] += 2;
    } else if (d.ZKAnzahl == 0) {
        d.KurseQ -= 2;
    }

    // 7. Sport dropped without a substitute.
    if (SportFaelltWeg(z)) {
        // Each dropped half-year removes 2 sixty-minute hours. Half-years 1 and 2 take 1.5 from
        // EF; the later ones take 1.5 from Q1 or Q2 and from the surplus, plus one course. A range
        // of 5 to 6 lowers StdQ2 and StdDiffQ by 3 and KurseQ by 2.
        for (int h = ErsatzVon(z); h <= ErsatzBis(z); ++h) {
            s[static_cast<std::size_t>(h)] -= 2;
            if (h <= 2) {
                d.StdEF -= 1.5L;
            } else {
                (h <= 4 ? d.StdQ1 : d.StdQ2) -= 1.5L;
                d.StdDiffQ -= 1.5L;
                d.KurseQ -= 1;
            }
        }
    }

    // 8. Deselection allowance. Taking back the first elective's deselection can
    // change which additional courses are needed (a continued history or social
    // science elective covers its subject again), so everything derived from the
    // additional courses is computed once more from the corrected state.
    if (AbwahlErlaubnisBerechnen(z, d)) {
        // The additional courses are recomputed from the corrected state before the nested pass,
        // which starts again at step 1. Its own step 8 finds AbwahlWa1 already Keine and sees no
        // change, so the recursion goes only one level deep.
        ZusatzkurseBerechnen(z, d);
        StundenDurchgang(z, t, d);  // the deselection is now 0, so this pass keeps it
        return true;
    }

    // 9. A new language as continued first elective loses less when dropped.
    if (neueFSWa1) {
        switch (z.AbwahlWa1) {
            case AbwahlTyp::NachQ11:
                d.StdDiffQ -= 1.5L;
                d.StdQ1 -= 0.5L;
                d.StdQ2 -= 1;
                s[4] -= 1, s[5] -= 1, s[6] -= 1;
                break;
            case AbwahlTyp::NachQ12:
                d.StdDiffQ -= 1;
                d.StdQ2 -= 1;
                s[5] -= 1, s[6] -= 1;
                break;
            case AbwahlTyp::NachQ21:
                d.StdDiffQ -= 0.5L;
                d.StdQ2 -= 0.5L;
                s[6] -= 1;
                break;
            case AbwahlTyp::Keine:
                break;
        }
    }

    // 11. Deselections.
    AbwahlAbziehen(d, z.AbwahlKM);
    AbwahlAbziehen(d, z.AbwahlEt);
    switch (z.AbwahlWa1) {
        case AbwahlTyp::NachQ11:
            d.StdDiffQ -= 4.5L;
            d.StdQ1 -= 1.5L;
            d.StdQ2 -= 3;
            s[4] -= 2, s[5] -= 2, s[6] -= 2;
            d.KurseQ -= 3;
            break;
        case AbwahlTyp::NachQ12:
            d.StdDiffQ -= 3;
            d.StdQ2 -= 3;
            s[5] -= 2, s[6] -= 2;
            d.KurseQ -= 2;
            break;
        case AbwahlTyp::NachQ21:
            d.StdDiffQ -= 1.5L;
            d.StdQ2 -= 1.5L;
            s[6] -= 2;
            d.KurseQ -= 1;
            break;
        case AbwahlTyp::Keine:
            break;
    }

    // 15., 16.
    KurszahlBerechnen(z, d);
    KennungBerechnen(z, t, d);
    return false;
}

}  // namespace

bool StundenBerechnen(LaufbahnZustand& z, char dezimaltrenner, Abgeleitet& d) {
    // The lock flags accumulate across passes, so they are cleared once per computation, here.
    d.Abwahlsperre = {};
    return StundenDurchgang(z, dezimaltrenner, d);
}

void LaufbahnWerteBerechnen(LaufbahnZustand& z, char dezimaltrenner, Abgeleitet& d) {
    // The additional courses come first because the hour pass reads ZKAnzahl. Nothing is shown.
    ZusatzkurseBerechnen(z, d);
    StundenBerechnen(z, dezimaltrenner, d);
}

void StundenZeigen(const LaufbahnZustand& z, const Abgeleitet& d, const Arbeitswerte& a, HauptAnsicht& v) {
    const auto& s = d.Std60;
    const bool weiter = Wa1Weiter(z);
    // 8.
    AbwahlErlaubnisZeigen(d, v);
    // 10. Cells of dropped half-years.
    const int voll = Skaliert(a, kZelleVoll);
    const int halb = Skaliert(a, kZelleHalb);
    AbwahlZelle(v.Et3, z.AbwahlEt, voll, halb);
    AbwahlZelle(v.KM3, z.AbwahlKM, voll, halb);
    // NachQ11 shows Wa12 at half width and hides Wa13. A first elective that is not continued
    // hides both cells.
    if (weiter) {
        // A byte beyond the options shows the elective as kept.
        switch (GueltigOder(z.AbwahlWa1, AbwahlTyp::Keine)) {
            case AbwahlTyp::NachQ11:
                Zeigen(v.Wa12, true, halb), Zeigen(v.Wa13, false, voll);
                break;
            case AbwahlTyp::NachQ12:
                Zeigen(v.Wa12, true, voll), Zeigen(v.Wa13, false, voll);
                break;
            case AbwahlTyp::NachQ21:
                Zeigen(v.Wa12, true, voll), Zeigen(v.Wa13, true, halb);
                break;
            case AbwahlTyp::Keine:
                Zeigen(v.Wa12, true, voll), Zeigen(v.Wa13, true, voll);
                break;
        }
    } else {
        Zeigen(v.Wa12, false, voll);
        Zeigen(v.Wa13, false, voll);
    }

    // 12.-14. Displays.
    BilanzZeigen(d, a.Dezimaltrenner, v);
    StundenListeZeigen(d, a.Dezimaltrenner, v);
    JahresStundenZeigen(v.StundenzahlLabelEF, s[1], s[2]);
    JahresStundenZeigen(v.StundenzahlLabelQ1, s[3], s[4]);
    JahresStundenZeigen(v.StundenzahlLabelQ2, s[5], s[6]);

    // 15., 16.
    KurszahlZeigen(z, d, v);
    KennungZeigen(d, v);
}

void StundenzahlBerechnen(Planer& p) {
    // A deselection taken back can change the additional courses shown.
    if (StundenBerechnen(p.z, p.a.Dezimaltrenner, p.d)) ZusatzkurseZeigen(p.z, p.d, p.v);
    StundenZeigen(p.z, p.d, p.a, p.v);
}

std::string ZahlText(long double wert, char dezimaltrenner) {
    // Values that are not finite show as "0".
    if (!std::isfinite(wert)) return "0";
    std::string s;
    constexpr long double grenze = 1e15L;  // far beyond any hour count; beyond it no tenths are left to show
    if (std::fabs(wert) > grenze) {
        // Digits that would not fit the 64 characters of the old buffer show as "0", as they always did.
        std::string ganz = FestkommaExakt(std::nearbyint(wert), 0, dezimaltrenner);
        return ganz.size() <= 64 ? ganz : std::string("0");
    }
    // Whole numbers print without a decimal separator, e.g. "34".
    if (wert == std::floor(wert)) {
        ZahlAnhaengen(s, std::llround(wert));
        return s;
    }
    // Other values are rounded to tenths by llround, which rounds halves away from zero: -2.25
    // gives -23 tenths and, with ',', "-2,3".
    const long long zehntel = std::llround(wert * 10);
    const long long betrag = zehntel < 0 ? -zehntel : zehntel;
    // The sign is written separately because betrag / 10 is 0 between -1 and 0, so -0.5 would
    // otherwise lose its minus; it shows as "-0,5".
    if (zehntel < 0) s += '-';
    ZahlAnhaengen(s, betrag / 10);
    s += dezimaltrenner;
    ZahlAnhaengen(s, betrag % 10);
    return s;
}

long double SkalierungBerechnen(int bildschirmBreite, int bildschirmHoehe) {
    // A screen that reports no size leaves the design size untouched.
    if (bildschirmBreite <= 0 || bildschirmHoehe <= 0) return 1;
    const long double h = static_cast<long double>(bildschirmHoehe) / 800;
    const long double w = static_cast<long double>(bildschirmBreite) / 1280;
    // Taking the smaller ratio to the 1280×800 design keeps both dimensions on screen: 1920×1080
    // gives min(1.35, 1.5) = 1.35.
    return h < w ? h : w;
}

int Skaliert(const Arbeitswerte& a, int designBreite) {
    const long double x = designBreite * a.Skalierung;
    // A product that is not finite or does not fit an int keeps the unscaled width.
    if (!std::isfinite(x) || x > INT_MAX || x < INT_MIN) return designBreite;
    const long double unten = std::floor(x);
    const long double rest = x - unten;
    long long n = static_cast<long long>(unten);
    // Rounds to the nearest integer with ties going to the even one: 81 × 1.5 = 121.5 becomes 122,
    // and 145 × 0.5 = 72.5 stays 72.
    if (rest > 0.5L || (rest == 0.5L && n % 2 != 0)) ++n;
    if (n > INT_MAX) n = INT_MAX;
    return static_cast<int>(n);
}

}  // namespace kl
