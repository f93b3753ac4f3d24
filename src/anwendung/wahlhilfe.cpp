#include "anwendung/wahlhilfe.h"

#include <algorithm>
#include <array>
#include <bit>
#include <deque>
#include <stdexcept>

#include "anwendung/ereignistabellen.h"
#include "core/raster.h"

namespace kl {
namespace {

using R = RasterTyp;

// The view has no const look-up by name; the guidance only reads through it.
const Steuerelement* Steuer(const HauptAnsicht& v, std::string_view name) {
    return const_cast<HauptAnsicht&>(v).Finde(name);
}

struct Regeltabelle {
    std::array<const PruefRegel*, RegelAnzahl> regel{};
    int ersteStufe = 0;  // rules 0 .. ersteStufe-1 form the first stage
    Regelmenge offen = 0;
    Regelmenge erste = 0;
};

const Regeltabelle& Regeln() {
    static const Regeltabelle t = [] {
        Regeltabelle r;
        int i = 0;
        for (const PruefRegel& p : ErsteStufe()) {
            r.regel[static_cast<std::size_t>(i)] = &p;
            if (p.art == RegelArt::Offen) r.offen |= Regelmenge{1} << i;
            r.erste |= Regelmenge{1} << i;
            ++i;
        }
        r.ersteStufe = i;
        for (const PruefRegel& p : ZweiteStufe()) {
            r.regel[static_cast<std::size_t>(i)] = &p;
            if (p.art == RegelArt::Offen) r.offen |= Regelmenge{1} << i;
            ++i;
        }
        // Every rule has its bit; a rule added to a table needs a wider set.
        if (i != RegelAnzahl) throw std::logic_error("Regelzahl passt nicht zur Regelmenge");
        return r;
    }();
    return t;
}

// Rules whose bits are in `nur` and read nothing of `offen`, evaluated on l.
Regelmenge Feuernde(const PruefLage& l, Regelmenge nur) {
    Regelmenge m = 0;
    const auto& t = Regeln();
    for (Regelmenge rest = nur; rest != 0; rest &= rest - 1) {
        const int i = std::countr_zero(rest);
        if (t.regel[static_cast<std::size_t>(i)]->verletzt(l)) m |= Regelmenge{1} << i;
    }
    return m;
}

// Rules that read nothing of the open inputs.
Regelmenge Entschiedene(std::uint32_t offen) {
    Regelmenge m = 0;
    const auto& t = Regeln();
    for (int i = 0; i < RegelAnzahl; ++i) {
        if ((t.regel[static_cast<std::size_t>(i)]->liest & offen) == 0) m |= Regelmenge{1} << i;
    }
    return m;
}

// ---- the choice lists -------------------------------------------------------

struct Liste {
    enum Art : std::uint8_t { Zeile, Abi, Option } art;
    R raster = R::FS1;  // Zeile, Abi: the row
    AbiIndex abi = AbiDe;
    std::string_view name;
    std::string_view bezeichnung;  // Option: what the box decides
};

constexpr AbiIndex AbiVonZeile(R r) {
    switch (r) {
        case R::FS1:
            return AbiFS1;
        case R::FS2:
            return AbiFS2;
        case R::NW1:
            return AbiNW1;
        case R::NW2:
            return AbiNW2;
        case R::De:
            return AbiDe;
        case R::Ma:
            return AbiMa;
        case R::Sp:
            return AbiSp;
        case R::GW:
            return AbiGW;
        case R::Et:
            return AbiEt;
        case R::KM:
            return AbiKM;
        case R::Wa1:
            return AbiWa1;
        case R::Wa2:
        case R::VK1:
        case R::PK:
        case R::VK3:
            return AbiDe;  // no Abitur field
    }
    return AbiDe;
}

const std::vector<Liste>& AlleListen() {
    static const std::vector<Liste> listen = [] {
        std::vector<Liste> l;
        for (int i = 0; i < RasterTypAnzahl; ++i) {
            const auto r = static_cast<R>(i);
            const RasterZeile& z = RasterZeileVon(r);
            // Sport's substitute is chosen on its own panel, not in the grid.
            if (z.wahl == nullptr || r == R::Sp) continue;
            l.push_back({Liste::Zeile, r, AbiDe, HauptAnsicht::Name(z.wahl), {}});
        }
        for (int i = 0; i < RasterTypAnzahl; ++i) {
            const auto r = static_cast<R>(i);
            const RasterZeile& z = RasterZeileVon(r);
            if (z.abi == nullptr) continue;
            l.push_back({Liste::Abi, r, AbiVonZeile(r), HauptAnsicht::Name(z.abi), {}});
        }
        constexpr std::pair<std::string_view, std::string_view> optionen[] = {
            {"Schwerpunkt", "Schwerpunkt"},
            {"VK10EntBox", "Vertiefungskurse in der EF"},
            {"AbwEFBox", "Abwahl des Wahlfachs in der EF"},
            {"PKEntBox", "Projektkurs/Wahlfach in Q1"},
            {"LitJNBox", "künstlerisches Fach in Q2"},
            {"VK12JNBox", "Vertiefungskurs in Q2.2"},
            {"AbwKMBox", "Abwahl Kunst/Musik/Literatur"},
            {"AbwEtBox", "Abwahl Religion/Philosophie"},
            {"AbwWa1Box", "Abwahl 1. Wahlfach"},
        };
        for (auto [name, bez] : optionen) l.push_back({Liste::Option, R::FS1, AbiDe, name, bez});
        return l;
    }();
    return listen;
}

const Liste* ListeVon(std::string_view name) {
    for (const Liste& l : AlleListen())
        if (l.name == name) return &l;
    return nullptr;
}

// An Abitur field can be chosen while its row is part of the path, even when
// "leere Abiturfächer verbergen" hid it.
bool Nutzbar(const HauptAnsicht& v, const Liste& l) {
    const Steuerelement* s = Steuer(v, l.name);
    if (s == nullptr || !s->aktiv || s->eintraege.empty()) return false;
    if (l.art == Liste::Abi) return TitelSteuer(const_cast<HauptAnsicht&>(v), l.raster).sichtbar;
    return s->sichtbar;
}

// What changing a list can change of the inputs the rules read.
std::uint32_t Wirkung(const Liste& l) {
    switch (l.art) {
        case Liste::Zeile:
            return liest::Zeile(l.raster) | liest::Abwahl | liest::Stunden | liest::Schriftlich;
        case Liste::Abi:
            return liest::Abi(l.abi) | liest::Schriftlich;
        case Liste::Option:
            return liest::Alles;
    }
    return liest::Alles;
}

// A scratch planner per depth, assigned from its parent: the strings and lists
// keep their buffers, so a trial costs no allocation. A deque, because the
// planners of the depths above stay referenced while a new depth is added.
class Probe {
public:
    Planer& Von(const Planer& basis, std::size_t tiefe) {
        while (stufen_.size() <= tiefe) stufen_.emplace_back();
        stufen_[tiefe] = basis;
        return stufen_[tiefe];
    }

private:
    std::deque<Planer> stufen_;
};

Wahl Auswahl(std::string_view steuer, int index) {
    return {std::string(steuer), EreignisArt::Aenderung, Eingabe::Index(index)};
}

// The written boxes whose tick can satisfy rules 59 and 60 (Schriftlich index).
constexpr int kSchriftlFelder[] = {Nr(R::NW1), Nr(R::NW2), Nr(R::GW), Nr(R::Wa1), Nr(R::Wa2), 12};

}  // namespace

const PruefRegel& RegelVon(int index) { return *Regeln().regel[static_cast<std::size_t>(index)]; }

int RegelIndex(std::string_view nr) {
    for (int i = 0; i < RegelAnzahl; ++i)
        if (RegelVon(i).nr == nr) return i;
    return -1;
}

Regelmenge OffeneRegeln() { return Regeln().offen; }

Regelmenge AlleVerletzten(const Laufbahn& l) {
    const PruefLage lage(l.z, l.a, l.d);
    return Feuernde(lage, ~Regelmenge{0});
}

Regelmenge GemeldeteRegeln(const Laufbahn& l) {
    const PruefLage lage(l.z, l.a, l.d);
    const Regelmenge erste = Feuernde(lage, Regeln().erste);
    // The basic faults come first; the combinations only make sense without them.
    if (erste != 0) return erste;
    return Feuernde(lage, ~Regeln().erste);
}

std::vector<int> Regelliste(Regelmenge m) {
    std::vector<int> l;
    for (; m != 0; m &= m - 1) l.push_back(std::countr_zero(m));
    return l;
}

std::vector<std::string_view> BetroffeneSteuer(int regel) {
    std::vector<std::string_view> namen;
    const std::uint32_t liest = RegelVon(regel).liest;
    for (const Liste& l : AlleListen()) {
        const bool betroffen = (l.art == Liste::Zeile && (liest & liest::Zeile(l.raster)) != 0) ||
                               (l.art == Liste::Abi && (liest & liest::Abi(l.abi)) != 0);
        if (betroffen) namen.push_back(l.name);
    }
    return namen;
}

bool WahlAnwenden(Planer& p, const Wahl& w) {
    switch (w.art) {
        case EreignisArt::Aenderung:
            if (w.wert.wert == Wertart::Index) return IndexWaehlen(p, w.steuer, w.wert.index);
            return TextAendern(p, w.steuer, w.wert.text);
        case EreignisArt::Markierung:
            return Markieren(p, w.steuer, w.wert.an);
        case EreignisArt::Klick:
            return Klicken(p, w.steuer);
        case EreignisArt::Aktivierung:
        case EreignisArt::Anzeige:
        case EreignisArt::Maus:
        case EreignisArt::Mausbewegung:
        case EreignisArt::Zelle:
            return false;
    }
    return false;
}

std::vector<std::string_view> Wahllisten(const HauptAnsicht& v) {
    std::vector<std::string_view> namen;
    for (const Liste& l : AlleListen())
        if (Nutzbar(v, l)) namen.push_back(l.name);
    return namen;
}

namespace {

// The item a list shows for the current state; a row's box may show a text
// while the row is still empty.
bool IstAktuell(const Planer& p, const Liste& l, const Steuerelement& s, std::size_t i) {
    switch (l.art) {
        case Liste::Zeile:
            return p.z.Fach(l.raster) != FachTyp::leer && s.eintraege[i] == FachWahlName(p.z.Fach(l.raster));
        case Liste::Abi:
            return static_cast<int>(i) == p.z.AbiWahl[static_cast<std::size_t>(l.abi)];
        case Liste::Option:
            return s.eintraege[i] == s.text;
    }
    return false;
}

// A conflict that reads a row still empty may only be waiting for that row
// (two empty rows count as equal, an elective still to come may carry the
// language): it counts once no single choice in such a row removes it.
bool WartetAufLeereZeile(const Planer& q, int regel, Probe& probe) {
    const std::uint32_t liest = RegelVon(regel).liest;
    for (const Liste& l : AlleListen()) {
        if (l.art != Liste::Zeile || (liest & liest::Zeile(l.raster)) == 0) continue;
        if (q.z.Fach(l.raster) != FachTyp::leer || !Nutzbar(q.v, l)) continue;
        const Steuerelement& s = *Steuer(q.v, l.name);
        for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
            Planer& r = probe.Von(q, 1);
            if (!IndexWaehlen(r, l.name, static_cast<int>(i))) continue;
            if (!RegelVon(regel).verletzt(PruefLage(r.z, r.a, r.d))) return true;
        }
    }
    return false;
}

}  // namespace

std::vector<Listenbefund> EintraegeBewerten(const Planer& p) {
    std::vector<Listenbefund> befunde;
    const Regelmenge vorher = AlleVerletzten(p);
    const Regelmenge konflikte = ~OffeneRegeln();
    Probe probe;
    for (std::string_view name : Wahllisten(p.v)) {
        const Liste& l = *ListeVon(name);
        const Steuerelement& s = *Steuer(p.v, name);
        Listenbefund b{std::string(name), s.eintraege, std::vector<Regelmenge>(s.eintraege.size(), 0)};
        for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
            if (IstAktuell(p, l, s, i)) continue;
            Planer& q = probe.Von(p, 0);
            if (!IndexWaehlen(q, name, static_cast<int>(i))) continue;
            Regelmenge neu = AlleVerletzten(q) & ~vorher & konflikte;
            for (Regelmenge rest = neu; rest != 0; rest &= rest - 1) {
                const int regel = std::countr_zero(rest);
                if (WartetAufLeereZeile(q, regel, probe)) neu &= ~(Regelmenge{1} << regel);
            }
            b.neu[i] = neu;
        }
        befunde.push_back(std::move(b));
    }
    return befunde;
}

// ---- can the open choices still be completed? -------------------------------

namespace {

class Vervollstaendiger {
public:
    Vervollstaendiger(const Planer& p, long grenze) : grenze_(grenze) {
        for (const Liste& l : AlleListen()) {
            if (l.art != Liste::Zeile || !Nutzbar(p.v, l) || p.z.Fach(l.raster) != FachTyp::leer) continue;
            zeilen_.push_back(&l);
        }
        std::array<int, 5> k{};
        for (std::int32_t w : p.z.AbiWahl)
            if (w >= 1 && w <= 4) ++k[static_cast<std::size_t>(w)];
        for (int rolle = 1; rolle <= 4; ++rolle)
            if (k[static_cast<std::size_t>(rolle)] == 0) rollen_.push_back(rolle);
        for (const Liste& l : AlleListen()) {
            if (l.art == Liste::Abi && Nutzbar(p.v, l) && p.z.AbiWahl[static_cast<std::size_t>(l.abi)] == 0)
                abiFelder_.push_back(&l);
        }
    }

    Vervollstaendigung Suchen(const Planer& p) {
        Vervollstaendigung e;
        const bool gefunden = Schritt(p, 0);
        if (abgebrochen_) {
            e.ergebnis = Vollstaendigkeit::Unbekannt;
        } else {
            e.ergebnis = gefunden ? Vollstaendigkeit::Ja : Vollstaendigkeit::Nein;
            if (gefunden) e.beispiel = weg_;
            if (!gefunden && gesichert_) e.blockierend = schnitt_;
        }
        e.versuche = versuche_;
        return e;
    }

private:
    std::size_t Tiefen() const { return zeilen_.size() + rollen_.size(); }

    // The inputs later steps from `tiefe` on can still change.
    std::uint32_t Offen(std::size_t tiefe) const {
        std::uint32_t o = liest::Schriftlich;  // the written boxes come last
        if (tiefe < zeilen_.size()) {
            o |= liest::Abwahl | liest::Stunden;
            for (std::size_t i = tiefe; i < zeilen_.size(); ++i) o |= liest::Zeile(zeilen_[i]->raster);
        }
        if (tiefe < Tiefen()) {
            for (const Liste* l : abiFelder_) o |= liest::Abi(l->abi);
        }
        return o;
    }

    // Past the limit the search unwinds by plain returns, not by an exception:
    // the web edition is built without exception catching, where a throw would
    // end the whole page.
    bool Anwenden(Planer& q, const Wahl& w) {
        if (++versuche_ > grenze_) abgebrochen_ = true;
        return !abgebrochen_ && WahlAnwenden(q, w);
    }

    // Whether a completion exists below `p`; also narrows schnitt_ while no
    // completion is known.
    bool Schritt(const Planer& p, std::size_t tiefe) {
        const PruefLage lage(p.z, p.a, p.d);
        const std::uint32_t offen = Offen(tiefe);
        const Regelmenge entschieden = Entschiedene(offen);
        const Regelmenge feuern = Feuernde(lage, entschieden);
        if (feuern != 0) {
            // No completion below; the rules firing on all of them are known when
            // every rule still in the intersection is decided here.
            gesichert_ = true;
            if ((schnitt_ & ~entschieden) == 0) {
                schnitt_ &= feuern;
                return false;
            }
        }
        if (tiefe == Tiefen()) return Blatt(p, feuern);
        const bool moeglich = feuern == 0;
        if (tiefe < zeilen_.size()) {
            const Liste& l = *zeilen_[tiefe];
            const Steuerelement& s = *Steuer(p.v, l.name);
            for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
                Planer& q = probe_.Von(p, tiefe);
                const Wahl w = Auswahl(l.name, static_cast<int>(i));
                const bool angewandt = Anwenden(q, w);
                if (abgebrochen_) return false;
                if (!angewandt || q.z.Fach(l.raster) == FachTyp::leer) continue;
                weg_.push_back(w);
                if (Schritt(q, tiefe + 1) && moeglich) return true;
                if (abgebrochen_) return false;
                weg_.pop_back();
                if (Erledigt(moeglich, entschieden, feuern)) return false;
            }
            return false;
        }
        const int rolle = rollen_[tiefe - zeilen_.size()];
        for (const Liste* l : abiFelder_) {
            if (p.z.AbiWahl[static_cast<std::size_t>(l->abi)] != 0) continue;
            Planer& q = probe_.Von(p, tiefe);
            const Wahl w = Auswahl(l->name, rolle);
            const bool angewandt = Anwenden(q, w);
            if (abgebrochen_) return false;
            if (!angewandt) continue;
            weg_.push_back(w);
            if (Schritt(q, tiefe + 1) && moeglich) return true;
            if (abgebrochen_) return false;
            weg_.pop_back();
            if (Erledigt(moeglich, entschieden, feuern)) return false;
        }
        return false;
    }

    // Below a state without completion the rest of the branches need no visit
    // once every rule still in the intersection is decided: they all fire `feuern`.
    bool Erledigt(bool moeglich, Regelmenge entschieden, Regelmenge feuern) {
        if (moeglich || (schnitt_ & ~entschieden) != 0) return false;
        schnitt_ &= feuern;
        return true;
    }

    // All rows and roles given: tick the written boxes that can still help, then the whole check.
    bool Blatt(const Planer& p, Regelmenge feuern) {
        Planer& q = probe_.Von(p, Tiefen());
        std::vector<Wahl> haken;
        for (int index : kSchriftlFelder) {
            const Steuerelement& box = SchriftlSteuer(q.v, index);
            if (!box.sichtbar || !box.aktiv || box.markiert) continue;
            const Wahl w{std::string(SteuerName(q.v, box)), EreignisArt::Markierung, Eingabe::Haken(true)};
            if (Anwenden(q, w)) haken.push_back(w);
        }
        if (abgebrochen_) return false;
        const Regelmenge alle = AlleVerletzten(q);
        schnitt_ &= alle;
        gesichert_ = true;
        if (alle != 0 || feuern != 0) return false;
        weg_.insert(weg_.end(), haken.begin(), haken.end());
        return true;
    }

    static std::string_view SteuerName(const HauptAnsicht& v, const Steuerelement& s) {
        std::string_view name;
        v.FuerAlle([&](std::string_view n, const Steuerelement& e) {
            if (&e == &s) name = n;
        });
        return name;
    }

    std::vector<const Liste*> zeilen_;
    std::vector<int> rollen_;
    std::vector<const Liste*> abiFelder_;
    long grenze_;
    long versuche_ = 0;
    bool abgebrochen_ = false;  // the limit was reached: the answer is unknown
    Regelmenge schnitt_ = ~Regelmenge{0};
    bool gesichert_ = false;  // schnitt_ has met a completion or a branch without one
    std::vector<Wahl> weg_;
    Probe probe_;
};

}  // namespace

Vervollstaendigung VervollstaendigungSuchen(const Planer& p, long grenze) {
    Vervollstaendiger v(p, grenze);
    return v.Suchen(p);
}

// ---- repair -----------------------------------------------------------------

namespace {

// "Physik statt Chemie als 2. Naturwissenschaft" and its kin.
std::string Zeilenrolle(const Planer& p, R r) {
    switch (r) {
        case R::FS1:
            return "1. Fremdsprache";
        case R::FS2:
            return "2. Fremdsprache";
        case R::NW1:
            return "1. Naturwissenschaft";
        case R::NW2:
            return "2. Naturwissenschaft";
        case R::GW:
            return "Gesellschaftswissenschaft";
        case R::Et:
            return "ethisches Fach";
        case R::KM:
            return "künstlerisches Fach";
        case R::Wa1:
            return "1. Wahlfach";
        case R::Wa2:
            return p.z.VK10Art == VK10ArtTyp::ZweiVK ? "1. Vertiefungskurs der EF" : "2. Wahlfach";
        case R::VK1:
            if (p.z.VK10Art == VK10ArtTyp::KeinVK12) return "3. Wahlfach";
            if (p.z.VK10Art == VK10ArtTyp::ZweiVK) return "2. Vertiefungskurs der EF";
            return "Vertiefungskurs der EF";
        case R::PK:
            return "Projektkurs";
        case R::VK3:
            return "Vertiefungskurs in Q2.2";
        case R::De:
            return "Deutsch";
        case R::Ma:
            return "Mathematik";
        case R::Sp:
            return "Sport";
    }
    return {};
}

std::string Zitat(std::string_view t) { return "„" + std::string(t) + "“"; }

// One change as a phrase after "Mit".
std::string Teil(const Planer& vorher, const Wahl& w) {
    const Liste* l = ListeVon(w.steuer);
    const Steuerelement& s = *Steuer(vorher.v, w.steuer);
    const int i = w.wert.index;
    const std::string neu =
        i >= 0 && i < static_cast<int>(s.eintraege.size()) ? s.eintraege[static_cast<std::size_t>(i)] : w.wert.text;
    if (l == nullptr) return neu;
    std::string alt = s.text;
    if (l->art == Liste::Zeile) {
        const FachTyp f = vorher.z.Fach(l->raster);
        alt = f == FachTyp::leer ? std::string() : std::string(FachWahlName(f));
    }
    switch (l->art) {
        case Liste::Zeile:
            if (alt.empty()) return neu + " als " + Zeilenrolle(vorher, l->raster);
            return neu + " statt " + alt + " als " + Zeilenrolle(vorher, l->raster);
        case Liste::Abi: {
            const std::string fach = l->raster == R::De || l->raster == R::Ma
                                         ? Zeilenrolle(vorher, l->raster)
                                         : std::string(FachName(vorher.z.Fach(l->raster)));
            const std::string neuText = neu.empty() ? std::string("keinem Abiturfach") : Zitat(neu);
            if (alt.empty()) return neuText + " in " + fach;
            return neuText + " statt " + Zitat(alt) + " in " + fach;
        }
        case Liste::Option:
            return Zitat(neu) + " statt " + Zitat(alt) + " bei " + std::string(l->bezeichnung);
    }
    return neu;
}

struct Kandidat {
    Wahl wahl;
    std::uint32_t wirkung;
    std::string_view liste;
};

std::vector<Kandidat> Kandidaten(const Planer& p) {
    std::vector<Kandidat> k;
    for (std::string_view name : Wahllisten(p.v)) {
        const Liste& l = *ListeVon(name);
        const Steuerelement& s = *Steuer(p.v, name);
        for (std::size_t i = 0; i < s.eintraege.size(); ++i) {
            if (IstAktuell(p, l, s, i)) continue;
            k.push_back({Auswahl(name, static_cast<int>(i)), Wirkung(l), l.name});
        }
    }
    return k;
}

// The Abitur roles (LK A, LK B, 3rd, 4th) no field has. A valid path has
// all four, and only an Abitur field's own choice gives a role (every other
// handler at most takes one away): each missing role costs one change of an
// Abitur field.
int FehlendeRollen(const LaufbahnZustand& z) {
    std::array<bool, 5> da{};
    for (std::int32_t w : z.AbiWahl)
        if (w >= 1 && w <= 4) da[static_cast<std::size_t>(w)] = true;
    return static_cast<int>(std::count(da.begin() + 1, da.end(), false));
}

// Each rule of `feuern` reads something the change can move.
bool KannBeheben(Regelmenge feuern, std::uint32_t wirkung) {
    for (; feuern != 0; feuern &= feuern - 1) {
        if ((RegelVon(std::countr_zero(feuern)).liest & wirkung) == 0) return false;
    }
    return true;
}

}  // namespace

Reparatur ReparaturSuchen(const Planer& p, long grenze) {
    Reparatur r;
    const Regelmenge jetzt = AlleVerletzten(p);
    if (jetzt == 0) return r;
    Probe probe;
    const std::vector<Kandidat> erste = Kandidaten(p);
    auto zuViel = [&] {
        if (++r.versuche <= grenze) return false;
        r.abgeschlossen = false;
        return true;
    };
    // Roles missing now: more than two changes away, or only Abitur fields can close the gap.
    const int fehlend = FehlendeRollen(p.z);
    if (fehlend > 2) return r;
    const auto abifeld = [](const Kandidat& k) { return ListeVon(k.liste)->art == Liste::Abi; };
    // One change.
    for (const Kandidat& k : erste) {
        if (fehlend > 1 || (fehlend == 1 && !abifeld(k))) continue;
        if (!KannBeheben(jetzt, k.wirkung)) continue;
        if (zuViel()) return r;
        Planer& q = probe.Von(p, 0);
        if (!WahlAnwenden(q, k.wahl) || AlleVerletzten(q) != 0) continue;
        r.vorschlag = Vorschlag{{k.wahl}, "Mit " + Teil(p, k.wahl) + " wäre die Laufbahn gültig."};
        return r;
    }
    // Two changes, on different lists; the second is offered by the state after the first.
    for (const Kandidat& k1 : erste) {
        if (fehlend == 2 && !abifeld(k1)) continue;
        if (zuViel()) return r;
        Planer& q1 = probe.Von(p, 0);
        if (!WahlAnwenden(q1, k1.wahl)) continue;
        const int fehlend1 = FehlendeRollen(q1.z);
        if (fehlend1 > 1) continue;
        const Regelmenge nach1 = AlleVerletzten(q1);
        for (const Kandidat& k2 : Kandidaten(q1)) {
            if (k2.liste == k1.liste || !KannBeheben(nach1, k2.wirkung)) continue;
            if (fehlend1 == 1 && !abifeld(k2)) continue;
            if (zuViel()) return r;
            Planer& q2 = probe.Von(q1, 1);
            if (!WahlAnwenden(q2, k2.wahl) || AlleVerletzten(q2) != 0) continue;
            r.vorschlag =
                Vorschlag{{k1.wahl, k2.wahl},
                          "Mit " + Teil(p, k1.wahl) + " und " + Teil(q1, k2.wahl) + " wäre die Laufbahn gültig."};
            return r;
        }
    }
    return r;
}

// ---- the whole guidance -------------------------------------------------------

Wahlhilfe WahlhilfeErmitteln(const Planer& p, long grenze) {
    Wahlhilfe w;
    w.gemeldet = GemeldeteRegeln(p);
    w.offen = std::popcount(w.gemeldet & OffeneRegeln());
    w.konflikte = std::popcount(w.gemeldet & ~OffeneRegeln());
    w.listen = EintraegeBewerten(p);
    if (w.gemeldet != 0)
        w.vollstaendig = VervollstaendigungSuchen(p, grenze);
    else
        w.vollstaendig.ergebnis = Vollstaendigkeit::Ja;
    return w;
}

std::string StatusText(const Wahlhilfe& w) {
    if (w.gemeldet == 0) return "Laufbahn gültig";
    std::string t;
    if (w.offen > 0) t = std::to_string(w.offen) + (w.offen == 1 ? " offene Wahl" : " offene Wahlen");
    if (w.konflikte > 0) {
        if (!t.empty()) t += ", ";
        t += std::to_string(w.konflikte) + (w.konflikte == 1 ? " Konflikt" : " Konflikte");
    }
    if (w.vollstaendig.ergebnis == Vollstaendigkeit::Nein) {
        t += " – so nicht mehr gültig zu vervollständigen";
        const std::vector<int> regeln = Regelliste(w.vollstaendig.blockierend);
        if (!regeln.empty()) {
            t += regeln.size() == 1 ? " (Regel " : " (Regeln ";
            for (std::size_t i = 0; i < regeln.size(); ++i) {
                if (i > 0) t += ", ";
                t += RegelVon(regeln[i]).nr;
            }
            t += ")";
        }
    }
    return t;
}

std::string Markierungstext(Regelmenge neu) {
    std::string t;
    for (int i : Regelliste(neu)) {
        if (!t.empty()) t += '\n';
        t += RegelVon(i).meldung;
    }
    return t;
}

}  // namespace kl
