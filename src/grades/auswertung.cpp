/*
 * Evaluates one student's marks record by searching for the best way to count the half-years.
 * Gruppieren sorts the entries into subject groups. Klassifizieren fixes each taken half-year's
 * counting kind, and where several valid choices exist, VariantenBau stores them as variants that
 * form a choice dimension. AuswertungEinlesen steps through every combination of variants like an
 * odometer. For each combination, AuswertungBeenden tries every number of counted basic courses,
 * drops the worst free-choice half-years, applies the project course rule, sums the totals and
 * keeps the best trial in the Suchspeicher. Sichern and Zuruecksetzen snapshot and restore only
 * the fields that a trial changes.
 */
#include "grades/auswertung.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/zahlen.h"

namespace kl {

// The snapshot holds only kinds, free flags, averages, the course range and the totals; the
// groups, the variant store and the dimensions are not part of it and stay as they are when it is
// restored.
Suchstand Sichern(const NotenSatz& s) { return {s.NotenZaehlArt, s.FreiWaehlbar, s.Schnitt, s.GKMin, s.GKMax, s.W}; }

void Zuruecksetzen(NotenSatz& s, const Suchstand& st) {
    s.NotenZaehlArt = st.NotenZaehlArt;
    s.FreiWaehlbar = st.FreiWaehlbar;
    s.Schnitt = st.Schnitt;
    s.GKMin = st.GKMin;
    s.GKMax = st.GKMax;
    s.W = st.W;
}

namespace {

// The lists are 1-based, and zahl counts their filled places; a negative count is treated as 0.
// Once MaxTexte is reached, further texts are dropped without a sign, and each stored text is
// shortened by AufZeichenKuerzen to 150.
void TextAnhaengen(std::array<std::string, MaxTexte + 1>& liste, std::int32_t& zahl, std::string_view text) {
    if (zahl < 0) zahl = 0;
    if (zahl >= MaxTexte) return;
    ++zahl;
    liste[zahl] = AufZeichenKuerzen(std::string(text), 150);
}

}  // namespace

void Fehlereinlesen(NotenSatz& s, std::string_view text) {
    TextAnhaengen(s.AuswertungsFehler, s.AuswertungsFehlerZahl, text);
}
void BesonderheitenEinlesen(NotenSatz& s, std::string_view text) {
    TextAnhaengen(s.Besonderheiten, s.BesonderheitenZahl, text);
}

// Fills feld[1..4] with the four half-year marks of entry pos1 and sorts them ascending by
// pairwise exchange, so feld[3] and feld[4] hold the two best. Example: marks 9, 4, 12, 7 give 4,
// 7, 9, 12 with Stelle 2, 4, 1, 3. An entry out of range leaves feld untouched.
void Sortiere(const NotenSatz& s, int pos1, SortierFeldArrayTyp& feld) {
    if (pos1 < 1 || pos1 > MaxKurse) return;
    for (int slot = 1; slot <= 4; ++slot) {
        feld[slot].Note = s.Noten[slot][pos1];
        feld[slot].Stelle = slot;
        feld[slot].FachNr = pos1;
    }
    for (int i = 1; i <= 3; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            if (feld[j].Note < feld[i].Note) std::swap(feld[i], feld[j]);
        }
    }
}

// Rounds half to even: 2.5 gives 2, 3.5 gives 4 and 2.6 gives 3. It uses floor, so -2.5 gives -2
// as well.
long double RundeHalbGerade(long double x) {
    const long double unten = std::floor(x);
    const long double rest = x - unten;
    if (rest > 0.5L) return unten + 1;
    if (rest < 0.5L) return unten;
    return std::fmod(unten, 2.0L) == 0 ? unten : unten + 1;
}

namespace {

constexpr int kMaxListe = 4 * MaxKurse;  // every slot 1..4 of every entry can be a free choice
using WahlFaListeTyp = std::array<SortierfeldTyp, kMaxListe + 1>;

bool Pruef(const NotenSatz& s, int e) { return IstPruefungsfach(s.NotenFachArt[e]); }
bool IstFach(const NotenSatz& s, int e, FachTyp f) { return s.NotenFach[e] == f; }

// Only a taken half-year can be counted; a not-taken one keeps its kind, so that no
// missing mark enters a total and a second evaluation finds the same table.
void Setze(NotenSatz& s, int slot, int e, ZählartTyp art) {
    if (Genommen(s.NotenZaehlArt[slot][e])) s.NotenZaehlArt[slot][e] = art;
}
void AlleSetzen(NotenSatz& s, int e, ZählartTyp art) {
    for (int slot = 1; slot <= 4; ++slot) Setze(s, slot, e, art);
}
// Counts the half-years of entry e for which Genommen holds, whatever their kind.
int GenommeneSlots(const NotenSatz& s, int e) {
    int n = 0;
    for (int slot = 1; slot <= 4; ++slot) n += Genommen(s.NotenZaehlArt[slot][e]) ? 1 : 0;
    return n;
}

const FachgruppenSatz& Gruppe(const NotenSatz& s, int nr) { return s.Fachgruppen[nr]; }
int GruppenEintrag(const NotenSatz& s, int nr, int i) { return s.Fachgruppen[nr].Eintrag[i]; }

// Entries beyond MaxGruppenEintraege are dropped without a message; Eintrag is 1-based.
void GruppeAnhaengen(NotenSatz& s, int nr, int e) {
    auto& g = s.Fachgruppen[nr];
    if (g.Anzahl >= MaxGruppenEintraege) return;
    ++g.Anzahl;
    g.Eintrag[g.Anzahl] = e;
}

// Builds the variants of one dimension inside the record's variant store.
class VariantenBau {
public:
    // Each variant is a column anzahl_ of VariantenZaehlArt and VariantenFrei. Setze, Alle, Frei,
    // ZweiBeste and Platz edit only the column that the latest Neu opened, so they must follow a
    // successful Neu. Whether a half-year is taken is read from the record's NotenZaehlArt, not
    // from the variant.
    VariantenBau(NotenSatz& s, int gruppennr) : s_(s), gruppe_(gruppennr) {}

    // Starts a new variant from the record's current kinds of the group; false when full.
    bool Neu() {
        // A full store returns false; the callers then break out of their innermost loop, and any
        // later attempt fails the same way.
        if (anzahl_ >= MaxVarianten) return false;
        ++anzahl_;
        const auto& g = Gruppe(s_, gruppe_);
        for (int i = 1; i <= g.Anzahl; ++i) {
            const int e = g.Eintrag[i];
            for (int slot = 1; slot <= 4; ++slot) s_.VariantenZaehlArt[slot][e][anzahl_] = s_.NotenZaehlArt[slot][e];
            s_.VariantenFrei[e][anzahl_] = s_.FreiWaehlbar[e];
        }
        return true;
    }
    void Setze(int slot, int e, ZählartTyp art) {
        // Also rejects Stelle 0, which Sortiere leaves in a zero-initialised feld when the entry
        // is out of range.
        if (slot < 1 || slot > 4) return;
        if (Genommen(s_.NotenZaehlArt[slot][e])) s_.VariantenZaehlArt[slot][e][anzahl_] = art;
    }
    void Alle(int e, ZählartTyp art) {
        for (int slot = 1; slot <= 4; ++slot) Setze(slot, e, art);
    }
    void Frei(int e, std::uint8_t f) { s_.VariantenFrei[e][anzahl_] = f; }
    // The two best half-years of entry e (by Sortiere) become mandatory.
    void ZweiBeste(int e) {
        SortierFeldArrayTyp feld{};
        Sortiere(s_, e, feld);
        Setze(feld[3].Stelle, e, ZählartTyp::Pflicht);
        Setze(feld[4].Stelle, e, ZählartTyp::Pflicht);
    }
    // element counts from the worst mark upwards. Example: with marks 4, 7, 9, 12 in slots 2, 4,
    // 1, 3, Platz(e, 2) makes slot 4 mandatory.
    void Platz(int e, int element) {
        SortierFeldArrayTyp feld{};
        Sortiere(s_, e, feld);
        Setze(feld[element].Stelle, e, ZählartTyp::Pflicht);
    }
    int Anzahl() const { return anzahl_; }

private:
    NotenSatz& s_;
    int gruppe_;
    int anzahl_ = 0;
};

// Copies column v back into the record for the group's entries only; a group or variant number out
// of range changes nothing.
void VarianteAnwenden(NotenSatz& s, int gruppennr, int v) {
    if (gruppennr < 1 || gruppennr > MaxGruppen || v < 1 || v > MaxVarianten) return;
    const auto& g = Gruppe(s, gruppennr);
    for (int i = 1; i <= g.Anzahl; ++i) {
        const int e = g.Eintrag[i];
        for (int slot = 1; slot <= 4; ++slot) s.NotenZaehlArt[slot][e] = s.VariantenZaehlArt[slot][e][v];
        s.FreiWaehlbar[e] = s.VariantenFrei[e][v];
    }
}

// More than one variant opens a choice dimension, exactly one is applied at once.
// Returns false when there is none.
bool VariantenAbschliessen(NotenSatz& s, int gruppennr, int anzahl) {
    if (anzahl > 1) {
        // When MaxGruppen dimensions already exist, the variants are not recorded and none is
        // applied, but the result is still true.
        if (s.WahlDimZahl < MaxGruppen) {
            ++s.WahlDimZahl;
            s.WahlDim[s.WahlDimZahl] = {anzahl, gruppennr};
        }
        return true;
    }
    if (anzahl == 1) {
        VarianteAnwenden(s, gruppennr, 1);
        return true;
    }
    return false;
}

// Must run before Klassifizieren. It resets both message counts, gives groups 1..9 their codes
// from the table and every higher group code 0, counts only the half-years of kind Belegt in
// BelegteHalbjahre, and appends each entry to the group that GruppennummerVon names. Languages and
// sciences with all four half-years Belegt are then also listed in GrGruppenliste, in group order.
void Gruppieren(NotenSatz& s) {
    const int n = Kurszahl(s);
    s.AuswertungsFehlerZahl = 0;
    s.BesonderheitenZahl = 0;
    constexpr std::array<std::int32_t, 10> codes{0,         CodeDeutsch,  CodeSprache, CodeGesellschaft, CodeNatur,
                                                 CodeMathe, CodeReligion, CodeKunst,   CodeSport,        CodeProjekt};
    for (int g = 1; g <= MaxGruppen; ++g) {
        s.Fachgruppen[g].Anzahl = 0;
        s.Fachgruppen[g].Code = g <= 9 ? codes[g] : 0;
    }
    for (int e = 1; e <= n; ++e) {
        s.FreiWaehlbar[e] = 0;
        int belegt = 0;
        for (int slot = 1; slot <= 4; ++slot) belegt += s.NotenZaehlArt[slot][e] == ZählartTyp::Belegt ? 1 : 0;
        s.BelegteHalbjahre[e] = belegt;
        const int nr = GruppennummerVon(s.Fachgruppe[e]);
        if (nr > 0) GruppeAnhaengen(s, nr, e);
    }
    for (int nr : {GrSprache, GrNatur}) {
        const auto& g = Gruppe(s, nr);
        for (int i = 1; i <= g.Anzahl; ++i) {
            if (s.BelegteHalbjahre[g.Eintrag[i]] == 4) GruppeAnhaengen(s, GrGruppenliste, g.Eintrag[i]);
        }
    }
}

// The entries of a group with four taken half-years, and how many of them are exam subjects.
struct Liste4 {
    std::vector<int> eintraege;
    int pruefungen = 0;
};

// Entries of a group with four taken half-years; the others become free choices.
Liste4 VierHalbjahre(NotenSatz& s, int nr, bool restFrei) {
    Liste4 l;
    const auto& g = Gruppe(s, nr);
    for (int i = 1; i <= g.Anzahl; ++i) {
        const int e = g.Eintrag[i];
        if (s.BelegteHalbjahre[e] == 4) {
            l.eintraege.push_back(e);
            l.pruefungen += Pruef(s, e) ? 1 : 0;
        } else if (restFrei) {
            // With restFrei, every taken half-year of an entry that lacks four becomes a free
            // choice, and the entry is flagged free.
            AlleSetzen(s, e, ZählartTyp::WahlFa);
            s.FreiWaehlbar[e] = 1;
        }
    }
    return l;
}

// Each variant starts with every GrGruppenliste entry as a free choice and then makes one trio
// mandatory. Example: languages E (exam) and F, sciences Bi and Ch (no exam). The first loop
// allows only l1 = E with l2 = F and gives one variant for each of Bi and Ch. The second loop
// takes s1 and s2 from Bi and Ch in both orders with l = E, so four variants open a dimension.
void Schwerpunkt(NotenSatz& s, const Liste4& fs, const Liste4& nw) {
    VariantenBau bau(s, GrGruppenliste);
    auto neu = [&]() {
        if (!bau.Neu()) return false;
        const auto& gl = Gruppe(s, GrGruppenliste);
        for (int i = 1; i <= gl.Anzahl; ++i) {
            bau.Alle(gl.Eintrag[i], ZählartTyp::WahlFa);
            bau.Frei(gl.Eintrag[i], 1);
        }
        return true;
    };
    // Two languages and one science.
    bool paarBenutzt = false;
    for (int l1 : fs.eintraege) {
        // With no exam language any language may lead; otherwise only an exam language may.
        if (!(Pruef(s, l1) || fs.pruefungen == 0)) continue;
        for (int l2 : fs.eintraege) {
            if (l2 == l1) continue;
            // With two or more exam languages, only the first exam partner ever found is used,
            // because paarBenutzt is never reset across l1.
            if (fs.pruefungen >= 2) {
                if (!Pruef(s, l2) || paarBenutzt) continue;
                paarBenutzt = true;
            }
            for (int sc : nw.eintraege) {
                if (!(Pruef(s, sc) || nw.pruefungen == 0) || IstFach(s, sc, FachTyp::Inf)) continue;
                if (!neu()) break;
                bau.Alle(l1, ZählartTyp::Pflicht);
                if (fs.pruefungen >= 2) {
                    bau.Alle(l2, ZählartTyp::Pflicht);
                } else {
                    // A second language that is not an exam subject has only its last two
                    // half-years made mandatory.
                    bau.Setze(1, l2, ZählartTyp::WahlFa);
                    bau.Setze(2, l2, ZählartTyp::WahlFa);
                    bau.Setze(3, l2, ZählartTyp::Pflicht);
                    bau.Setze(4, l2, ZählartTyp::Pflicht);
                }
                bau.Alle(sc, ZählartTyp::Pflicht);
                bau.Frei(l1, 0);
                bau.Frei(l2, 0);
                bau.Frei(sc, 0);
            }
        }
    }
    // Two sciences and one language.
    for (int s1 : nw.eintraege) {
        const bool inf1 = IstFach(s, s1, FachTyp::Inf);
        // Informatics may lead only as an exam subject, and then the second science's first two
        // half-years are mandatory too.
        if (!((!inf1 && (Pruef(s, s1) || nw.pruefungen == 0)) || (inf1 && Pruef(s, s1)))) continue;
        for (int s2 : nw.eintraege) {
            if (s2 == s1) continue;
            for (int l : fs.eintraege) {
                if (!(Pruef(s, l) || fs.pruefungen == 0)) continue;
                if (!neu()) break;
                bau.Alle(s1, ZählartTyp::Pflicht);
                const ZählartTyp anfang = inf1 ? ZählartTyp::Pflicht : ZählartTyp::WahlFa;
                bau.Setze(1, s2, anfang);
                bau.Setze(2, s2, anfang);
                bau.Setze(3, s2, ZählartTyp::Pflicht);
                bau.Setze(4, s2, ZählartTyp::Pflicht);
                bau.Alle(l, ZählartTyp::Pflicht);
                bau.Frei(s1, 0);
                bau.Frei(s2, 0);
                bau.Frei(l, 0);
            }
        }
    }
    if (!VariantenAbschliessen(s, GrGruppenliste, bau.Anzahl())) Fehlereinlesen(s, "Schwerpunkt nicht gebildet !");
}

// ge, sw and pl hold the last group entry of each of these subjects. g1 is a four-half-year entry;
// if any of those is an exam subject, only the first exam entry is used as g1. Each fitting g2
// adds one variant with g1 fully mandatory.
void Gesellschaft(NotenSatz& s) {
    const auto& g3 = Gruppe(s, GrGesellschaft);
    Liste4 gw;
    int ge = 0, sw = 0, pl = 0;
    for (int i = 1; i <= g3.Anzahl; ++i) {
        const int e = g3.Eintrag[i];
        if (s.BelegteHalbjahre[e] == 4) {
            gw.eintraege.push_back(e);
            gw.pruefungen += Pruef(s, e) ? 1 : 0;
        }
        if (IstFach(s, e, FachTyp::Ge)) ge = e;
        if (IstFach(s, e, FachTyp::Sw)) sw = e;
        if (IstFach(s, e, FachTyp::Pl)) pl = e;
    }
    const bool plVoll = pl > 0 && s.BelegteHalbjahre[pl] == 4;

    const auto& g6 = Gruppe(s, GrReligion);
    // 0 when the first religion entry has more than one Belegt half-year, 1 with exactly one, and
    // 2 with none or without religion.
    int religionFehlt = 2;
    if (g6.Anzahl > 0) {
        const int r = g6.Eintrag[1];
        religionFehlt = s.BelegteHalbjahre[r] > 1 ? 0 : (s.BelegteHalbjahre[r] == 1 ? 1 : 2);
    }
    if (g6.Anzahl > 1) Fehlereinlesen(s, "verschiedene Religionsfächer in der Wertung !");

    VariantenBau bau(s, GrGesellschaft);
    bool g1Benutzt = false;
    for (int g1 : gw.eintraege) {
        if (gw.pruefungen > 0) {
            if (!Pruef(s, g1) || g1Benutzt) continue;
            g1Benutzt = true;
        }
        for (int b = 1; b <= g3.Anzahl; ++b) {
            const int g2 = g3.Eintrag[b];
            const bool geOderSw = g2 == ge || g2 == sw;
            bool passt;
            // If religion is covered, only the group's first entry is taken as g2, even when it is
            // g1. Otherwise, when pl is present but incomplete, only pl fits, and Ge or Sw need
            // two Belegt half-years more than religionFehlt.
            if (religionFehlt == 0) {
                passt = b == 1;
            } else {
                passt =
                    g2 != g1 && !(pl > 0 && !plVoll && g2 != pl) &&
                    (geOderSw ? s.BelegteHalbjahre[g2] - 2 >= religionFehlt : s.BelegteHalbjahre[g2] >= religionFehlt);
            }
            if (!passt) continue;
            if (!bau.Neu()) break;
            for (int i = 1; i <= g3.Anzahl; ++i) bau.Alle(g3.Eintrag[i], ZählartTyp::WahlFa);
            bau.Alle(g1, ZählartTyp::Pflicht);
            if (ge > 0 && !Pruef(s, ge) && ge != g1) bau.ZweiBeste(ge);
            if (sw > 0 && !Pruef(s, sw) && sw != g1) bau.ZweiBeste(sw);
            // Example: with religionFehlt 1 and g2 = Ge not already g1 and not an exam subject,
            // ZweiBeste marks places 3 and 4 and Platz adds place 2, so three half-years count.
            // With religionFehlt 2, all four count.
            if (geOderSw) {
                if (religionFehlt >= 1) bau.Platz(g2, 2);
                if (religionFehlt == 2) bau.Platz(g2, 1);
            } else {
                bau.ZweiBeste(g2);
            }
        }
    }
    if (!VariantenAbschliessen(s, GrGesellschaft, bau.Anzahl())) {
        Fehlereinlesen(s, "Gesellschaftswissensch. Pflichtbed. nicht abgedeckt !");
    }
}

// Works like VariantenBau::ZweiBeste, but directly on the record.
void ZweiBesteSetzen(NotenSatz& s, int e) {
    SortierFeldArrayTyp feld{};
    Sortiere(s, e, feld);
    Setze(s, feld[3].Stelle, e, ZählartTyp::Pflicht);
    Setze(s, feld[4].Stelle, e, ZählartTyp::Pflicht);
}

// Without exactly one sport entry, a remark is made and nothing is set. Otherwise all taken
// half-years become free choices, and missing ones are reported; example: two taken half-years
// give "2 fehlende Sportkurse !".
void Sport(NotenSatz& s) {
    const auto& g = Gruppe(s, GrSport);
    if (g.Anzahl != 1) {
        BesonderheitenEinlesen(s, "Laufbahn ohne Fach Sport !");
        return;
    }
    const int e = g.Eintrag[1];
    AlleSetzen(s, e, ZählartTyp::WahlFa);
    const int fehlend = 4 - GenommeneSlots(s, e);
    if (fehlend == 1) BesonderheitenEinlesen(s, "1 fehlender Sportkurs !");
    if (fehlend >= 2) BesonderheitenEinlesen(s, std::to_string(fehlend) + " fehlende Sportkurse !");
}

// Only entries with more than one Belegt half-year are candidates, and only their exam subjects
// are counted in pruefungen.
void Kuenste(NotenSatz& s) {
    const auto& g = Gruppe(s, GrKunst);
    std::vector<int> kuenst;
    int pruefungen = 0;
    for (int i = 1; i <= g.Anzahl; ++i) {
        const int e = g.Eintrag[i];
        if (s.BelegteHalbjahre[e] > 1) {
            kuenst.push_back(e);
            pruefungen += Pruef(s, e) ? 1 : 0;
        }
    }
    // With one entry, or exactly one candidate exam subject, no variants are built: exam entries
    // are fully mandatory, the others are free choices, and a single non-exam entry gets its two
    // best half-years mandatory.
    if (g.Anzahl == 1 || pruefungen == 1) {
        for (int i = 1; i <= g.Anzahl; ++i) {
            const int e = g.Eintrag[i];
            AlleSetzen(s, e, Pruef(s, e) ? ZählartTyp::Pflicht : ZählartTyp::WahlFa);
        }
        if (g.Anzahl == 1 && pruefungen == 0) ZweiBesteSetzen(s, g.Eintrag[1]);
        return;
    }
    VariantenBau bau(s, GrKunst);
    for (int c : kuenst) {
        if (!bau.Neu()) break;
        for (int i = 1; i <= g.Anzahl; ++i) bau.Alle(g.Eintrag[i], ZählartTyp::WahlFa);
        bau.ZweiBeste(c);
    }
    // This dimension is kept even with no or one variant.
    if (s.WahlDimZahl < MaxGruppen) {
        ++s.WahlDimZahl;
        s.WahlDim[s.WahlDimZahl] = {bau.Anzahl(), GrKunst};
    }
}

// Several religion entries are reported without setting anything; none leaves everything as it is.
void Religion(NotenSatz& s) {
    const auto& g = Gruppe(s, GrReligion);
    if (g.Anzahl > 1) {
        Fehlereinlesen(s, "Fehler beim Fach Religion !");
        return;
    }
    if (g.Anzahl != 1) return;
    const int e = g.Eintrag[1];
    if (Pruef(s, e)) {
        AlleSetzen(s, e, ZählartTyp::Pflicht);
    } else {
        AlleSetzen(s, e, ZählartTyp::WahlFa);
        ZweiBesteSetzen(s, e);
    }
}

// Languages and sciences without four half-years become free before Schwerpunkt builds its
// variants; each VariantenBau::Neu starts from the kinds the record has at that moment.
void Klassifizieren(NotenSatz& s) {
    const Liste4 fs = VierHalbjahre(s, GrSprache, true);
    const Liste4 nw = VierHalbjahre(s, GrNatur, true);
    Schwerpunkt(s, fs, nw);

    if (Gruppe(s, GrMathe).Anzahl == 1)
        AlleSetzen(s, GruppenEintrag(s, GrMathe, 1), ZählartTyp::Pflicht);
    else
        Fehlereinlesen(s, "Fehler beim Fach Mathematik !");
    if (Gruppe(s, GrDeutsch).Anzahl == 1)
        AlleSetzen(s, GruppenEintrag(s, GrDeutsch, 1), ZählartTyp::Pflicht);
    else
        Fehlereinlesen(s, "Fehler beim Fach Deutsch !");

    Gesellschaft(s);
    Sport(s);
    Kuenste(s);
    Religion(s);
    if (Gruppe(s, GrProjekt).Anzahl == 1) AlleSetzen(s, GruppenEintrag(s, GrProjekt, 1), ZählartTyp::WahlFa);
}

// ---- one trial ----

bool BleibtBelegt(const NotenSatz& s, int e) {
    // Sport, and languages and sciences that are not flagged free, stay Belegt when dropped from
    // the count, so their zero marks still count in Summieren; other dropped half-years become
    // Freiw.
    const std::int32_t code = s.Fachgruppe[e];
    return code == CodeSport || ((code == CodeSprache || code == CodeNatur) && s.FreiWaehlbar[e] == 0);
}

// Example: 27 counted courses allow 7 counted deficits, and 30 or more allow 8.
int DefizitGrenze(int n) { return n >= 30 ? 8 : 7; }

// Pflicht and WahlFa add points, counted deficits (marks below 5) and zeros. Freiw adds only
// uncounted deficits, and Belegt adds uncounted deficits and zeros. LK adds double points, its own
// deficits and zeros. Abi and nichtbelegt add nothing. At the end DefiziteGK includes the counted
// ones.
void Summieren(NotenSatz& s) {
    Wertungsfelder& w = s.W;
    w.PunkteGK = w.DefiziteGKGewertet = w.DefiziteGK = w.PunkteLK = w.DefiziteLK = w.NullPunkte = 0;
    const int n = Kurszahl(s);
    for (int e = 1; e <= n; ++e) {
        for (int slot = 1; slot <= 4; ++slot) {
            const std::int32_t note = s.Noten[slot][e];
            switch (s.NotenZaehlArt[slot][e]) {
                case ZählartTyp::Pflicht:
                case ZählartTyp::WahlFa:
                    w.PunkteGK += note;
                    w.DefiziteGKGewertet += note < 5 ? 1 : 0;
                    w.NullPunkte += note == 0 ? 1 : 0;
                    break;
                case ZählartTyp::Freiw:
                    w.DefiziteGK += note < 5 ? 1 : 0;
                    break;
                case ZählartTyp::Belegt:
                    w.DefiziteGK += note < 5 ? 1 : 0;
                    w.NullPunkte += note == 0 ? 1 : 0;
                    break;
                case ZählartTyp::LK:
                    w.PunkteLK += 2 * note;
                    w.DefiziteLK += note < 5 ? 1 : 0;
                    w.NullPunkte += note == 0 ? 1 : 0;
                    break;
                case ZählartTyp::Abi:
                case ZählartTyp::nichtbelegt:
                    break;
            }
        }
    }
    w.DefiziteGK += w.DefiziteGKGewertet;
    w.DefiziteGewertet = w.DefiziteGKGewertet + w.DefiziteLK;
}

// The number of dropped places of each dropped kind; Umstufen keeps the counts right.
struct Zaehler {
    int freiw = 0;
    int belegt = 0;
};

ZählartTyp& ArtVon(NotenSatz& s, const SortierfeldTyp& f) { return s.NotenZaehlArt[f.Stelle][f.FachNr]; }

// Sets a list place's half-year to a new kind and keeps the two counters right.
void Umstufen(NotenSatz& s, const SortierfeldTyp& f, ZählartTyp neu, Zaehler& z) {
    ZählartTyp& art = ArtVon(s, f);
    if (art == ZählartTyp::Freiw) --z.freiw;
    if (art == ZählartTyp::Belegt) --z.belegt;
    art = neu;
    if (neu == ZählartTyp::Freiw) ++z.freiw;
    if (neu == ZählartTyp::Belegt) ++z.belegt;
}

ZählartTyp Weggelassen(const NotenSatz& s, const SortierfeldTyp& f) {
    return BleibtBelegt(s, f.FachNr) ? ZählartTyp::Belegt : ZählartTyp::Freiw;
}

// The project course's two half-years are counted together or not at all.
// Returns false when the pair cannot stay together at this cut.
bool ProjektkursRegel(NotenSatz& s, WahlFaListeTyp& l, int w, int c, int grenze, Zaehler& z) {
    const auto& g = Gruppe(s, GrProjekt);
    if (g.Anzahl < 1) return true;
    const int pk = g.Eintrag[1];
    int k1 = 0, k2 = 0;
    for (int i = 1; i <= w; ++i) {
        if (l[i].FachNr != pk) continue;
        if (k1 == 0)
            k1 = i;
        else if (k2 == 0)
            k2 = i;
    }
    if (k2 == 0 || !(k1 <= c && c < k2)) return true;
    if (c > k1) std::swap(l[k1], l[c]);
    if (c + 1 < k2) std::swap(l[k2], l[c + 1]);

    const bool untenDa = c - 1 >= 1;
    const bool obenDa = c + 2 <= w;
    const int paar = l[c].Note + l[c + 1].Note;
    const int alternative = untenDa && obenDa ? l[c - 1].Note + l[c + 2].Note : 0;
    bool beideZaehlen;
    if (c == 1)
        beideZaehlen = true;
    else if (c + 1 == w)
        beideZaehlen = false;
    else if (paar < alternative)
        beideZaehlen = false;
    else if (s.W.DefiziteGewertet == grenze && l[c + 2].Note >= 5 && l[c].Note < 5)
        beideZaehlen = false;
    else
        beideZaehlen = true;
    // Each way needs its replacement place; without either the pair cannot stay together.
    if (beideZaehlen && !obenDa) beideZaehlen = false;
    if (!beideZaehlen && !untenDa) {
        if (!obenDa) return false;
        beideZaehlen = true;
    }

    // Either way, the number of counted places stays the same, and afterwards the dropped places
    // are again exactly 1..c.
    if (beideZaehlen) {
        Umstufen(s, l[c], ZählartTyp::WahlFa, z);
        Umstufen(s, l[c + 2], Weggelassen(s, l[c + 2]), z);
        const SortierfeldTyp a = l[c], b = l[c + 1], weg = l[c + 2];
        l[c] = weg;
        l[c + 1] = a;
        l[c + 2] = b;
    } else {
        Umstufen(s, l[c + 1], ZählartTyp::Freiw, z);
        Umstufen(s, l[c - 1], ZählartTyp::WahlFa, z);
        const SortierfeldTyp gezaehlt = l[c - 1], a = l[c], b = l[c + 1];
        l[c - 1] = a;
        l[c] = b;
        l[c + 1] = gezaehlt;
    }
    return true;
}

// Lines are recorded only when the Suchspeicher has a log.
void Protokollieren(Suchspeicher& m, std::string zeile) {
    if (m.Protokoll) m.Protokoll->push_back(std::move(zeile));
}

}  // namespace

// Each call forces LKs to LK and Ab3 and Ab4 to Pflicht, computes averages, lists the free-choice
// places by ascending mark, and tries every count from GKMin to GKMax. A wertungszahl above 0
// fixes that count and skips the search for the best trial.
void AuswertungBeenden(NotenSatz& s, Suchspeicher& m, int wertungszahl) {
    const int n = Kurszahl(s);
    for (int e = 1; e <= n; ++e) {
        if (s.NotenFachArt[e] == FachArtTyp::LKs) AlleSetzen(s, e, ZählartTyp::LK);
        if (s.NotenFachArt[e] == FachArtTyp::Ab3 || s.NotenFachArt[e] == FachArtTyp::Ab4) {
            AlleSetzen(s, e, ZählartTyp::Pflicht);
        }
    }
    for (int e = 1; e <= n; ++e) {
        s.Schnitt[e] = 0;
        if (s.NotenFachArt[e] != FachArtTyp::LKs && s.NotenFachArt[e] != FachArtTyp::Ab3) continue;
        // Over the taken half-years only: a not-taken one has no mark to average.
        int summe = 0, zahl = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (!Genommen(s.NotenZaehlArt[slot][e])) continue;
            summe += s.Noten[slot][e];
            ++zahl;
        }
        // Example: three taken half-years with 10, 11, 12 give 11; none gives 0.
        s.Schnitt[e] = zahl > 0 ? static_cast<double>(summe) / zahl : 0;
    }

    WahlFaListeTyp sortiert{};
    int w = 0, pflicht = 0, belegt = 0;
    for (int e = 1; e <= n; ++e) {
        for (int slot = 1; slot <= 4; ++slot) {
            switch (s.NotenZaehlArt[slot][e]) {
                case ZählartTyp::WahlFa:
                    ++w;
                    sortiert[w].Note = s.Noten[slot][e];
                    sortiert[w].Stelle = slot;
                    sortiert[w].FachNr = e;
                    sortiert[w].ZählArt = ZählartTyp::WahlFa;
                    break;
                case ZählartTyp::Pflicht:
                    ++pflicht;
                    break;
                case ZählartTyp::Belegt:
                    ++belegt;
                    break;
                case ZählartTyp::LK:
                case ZählartTyp::Abi:
                case ZählartTyp::Freiw:
                case ZählartTyp::nichtbelegt:
                    break;
            }
        }
    }
    const int gesamt = w + pflicht + belegt;
    m.GKGesamt = gesamt;
    for (int i = 1; i <= w - 1; ++i) {
        for (int j = i + 1; j <= w; ++j) {
            if (sortiert[j].Note < sortiert[i].Note) std::swap(sortiert[i], sortiert[j]);
        }
    }

    if (wertungszahl > 0) {
        s.GKMin = s.GKMax = wertungszahl;
    } else {
        s.GKMin = 27;
        s.GKMax = std::min(32, gesamt);
    }
    // Every count starts from this state, so the drops of one count do not leak into the next.
    m.ZwischenSatz = Sichern(s);

    for (int zahl = s.GKMin; zahl <= s.GKMax; ++zahl) {
        // The cut must lie inside the list of free half-years.
        if (zahl < pflicht || zahl > pflicht + w) continue;
        Zuruecksetzen(s, m.ZwischenSatz);
        WahlFaListeTyp l = sortiert;
        Zaehler z{0, belegt};
        // c is the number of free places dropped. Example: w = 20 and pflicht = 12 with zahl = 28
        // give c = 4, so 16 free places count and 12 + 16 = 28.
        const int c = w - (zahl - pflicht);
        for (int i = 1; i <= c; ++i) Umstufen(s, l[i], Weggelassen(s, l[i]), z);
        // This first sum gives ProjektkursRegel the counted deficits; after that rule has moved
        // places, the sum is taken again.
        Summieren(s);
        if (!ProjektkursRegel(s, l, w, c, DefizitGrenze(zahl), z)) {
            Zuruecksetzen(s, m.ZwischenSatz);
            continue;
        }
        Summieren(s);

        Wertungsfelder& r = s.W;
        const std::int32_t summe = r.PunkteGK + r.PunkteLK;
        // Example: 280 points with zahl = 28 give 280 / 44 × 40 = 254.5…, and RundeHalbGerade
        // makes that 255.
        r.Block1Schnitt = ErweitertQuotient(summe, zahl + 16);
        r.PunkteBlock1 = static_cast<std::int32_t>(RundeHalbGerade(ErweitertProdukt(r.Block1Schnitt, 40.0L)));
        r.PflichtZahl = pflicht;
        r.GKGewertet = zahl;
        r.WahlGewertet = zahl - pflicht;
        r.NichtGewertet = z.freiw + z.belegt;
        r.FreiwZahl = z.freiw;
        r.KurseGesamt = zahl + r.NichtGewertet + 8;
        r.KurseGewertet = zahl + 8;
        const int grenze = DefizitGrenze(zahl);
        r.ZuVieleDefizite = r.DefiziteGewertet > grenze ? 1 : 0;
        // Admission needs at least 200 points, no zero mark, at most 3 LK deficits and no more
        // counted deficits than DefizitGrenze allows.
        r.ZulassungErreicht =
            r.PunkteBlock1 >= 200 && r.NullPunkte == 0 && r.DefiziteLK <= 3 && r.DefiziteGewertet <= grenze ? 1 : 0;
        if (m.Protokoll) {
            std::string zeile = "Cut nach " + std::to_string(c) + ": " + " Varianten:";
            for (int k = 1; k <= s.WahlDimZahl; ++k) {
                zeile += ' ';
                zeile += std::to_string(s.WahlZaehler[k]);
            }
            Protokollieren(m, zeile);
            Protokollieren(m,
                           std::to_string(zahl) + "GKs in der Wertung, " + std::to_string(r.PunkteBlock1) + " Punkte");
        }

        if (wertungszahl != 0) continue;
        auto& best = m.BestStand;
        bool uebernehmen = false;
        // The first trial is always kept. A later one replaces it only when it is admitted where
        // the best was not, when neither is admitted and only the best has too many deficits, or
        // when both are admitted and it has more points, so on a tie the earlier and smaller count
        // stays. Anzahl counts every trial.
        if (best.Anzahl == 0) {
            uebernehmen = true;
        } else {
            const bool bestZug = best.Zugelassen == 1, zug = r.ZulassungErreicht == 1;
            uebernehmen = (!bestZug && zug) ||
                          (!bestZug && !zug && m.BestSatz.W.ZuVieleDefizite == 1 && r.ZuVieleDefizite == 0) ||
                          (bestZug && zug && r.PunkteBlock1 > best.PunkteBlock1);
        }
        ++best.Anzahl;
        if (uebernehmen) {
            m.BestSatz = Sichern(s);
            best.Zugelassen = r.ZulassungErreicht;
            best.PunkteBlock1 = r.PunkteBlock1;
        }
    }
}

// Resets the search, groups again only for schuelerNr 0, classifies, and evaluates every
// combination of variants. Example: dimensions with 2 and 3 variants run (1,1), (2,1), (1,2),
// (2,2), (1,3), (2,3), six trials in all.
void AuswertungEinlesen(NotenSatz& s, Suchspeicher& m, int schuelerNr) {
    // Only one student is on screen; the number selects whether to group again.
    m.BestStand = {};
    m.Kombinationen = 0;
    s.WahlDimZahl = 0;
    Protokollieren(m, "Auswertungeinlesen gestartet");
    const Suchstand vorher = Sichern(s);
    if (schuelerNr == 0) Gruppieren(s);
    Klassifizieren(s);

    m.AusgangsSatz = Sichern(s);
    for (int k = 1; k <= s.WahlDimZahl; ++k) {
        s.WahlZaehler[k] = 1;
        if (s.WahlDim[k].VariantenZahl >= 1) VarianteAnwenden(s, s.WahlDim[k].Gruppennummer, 1);
    }
    while (true) {
        ++m.Kombinationen;
        AuswertungBeenden(s, m, 0);
        if (s.WahlDimZahl == 0) break;
        bool weiter = false;
        for (int k = 1; k <= s.WahlDimZahl; ++k) {
            // The first counter that can grow is advanced; every lower one is reset to 1 on the
            // way. The last counter is never reset, and when it is full too the loop ends.
            if (s.WahlZaehler[k] < s.WahlDim[k].VariantenZahl) {
                ++s.WahlZaehler[k];
                weiter = true;
                break;
            }
            if (k < s.WahlDimZahl) s.WahlZaehler[k] = 1;
        }
        if (!weiter) break;
        // Restoring undoes the previous trial's drops before the next combination's variants
        // overwrite the kinds of their groups.
        Zuruecksetzen(s, m.AusgangsSatz);
        for (int k = 1; k <= s.WahlDimZahl; ++k) {
            if (s.WahlDim[k].VariantenZahl >= 1) VarianteAnwenden(s, s.WahlDim[k].Gruppennummer, s.WahlZaehler[k]);
        }
    }

    if (m.BestStand.Anzahl > 0) {
        // BestSatz includes the totals, so the record ends showing the best trial's kinds and
        // points.
        Zuruecksetzen(s, m.BestSatz);
    } else {
        // No trial: nothing this run found may be presented as a result.
        Zuruecksetzen(s, vorher);
        s.W = {};
    }
}

}  // namespace kl
