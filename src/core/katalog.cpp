/*
 * Implements the lookups and choice lists declared in katalog.h. Every name accessor checks
 * Gueltig and returns an empty view for a subject beyond the enumeration. The Abitur field and
 * half-year tables are indexed directly by the caller's number, with an empty slot 0. The lists
 * are built at compile time by Liste from subject sequences, and FachAusListe maps a shown text
 * back to its subject by scanning one of them.
 */
#include "katalog.h"

#include <initializer_list>

namespace kl {
namespace {

// Slot 0 is empty, so AbiFeldName(0) gives an empty text, the same as an index out of range;
// AbiFeldName(1) gives "LK A".
constexpr std::array<std::string_view, 5> kAbiFeldName{"", "LK A", "LK B", "3. Abifach, schriftlich",
                                                       "4. Abifach, mündlich"};
// Slot 0 is empty, so the half-years 1..6 index directly: HalbjahrName(3) gives "Q1.1".
constexpr std::array<std::string_view, 7> kHalbjahrName{"", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};

using F = FachTyp;

// A choice list from its subjects in list order: each shows its choice text, `leer`
// shows `leerText` (the "no subject" entry some lists end with).
constexpr Auswahlliste Liste(std::initializer_list<FachTyp> faecher, std::string_view leerText = {}) {
    // At most 22 subjects fit, the size of texte and faecher; anzahl counts the filled slots, and
    // the slots after it stay empty.
    Auswahlliste l;
    for (FachTyp f : faecher) {
        // Only a leer entry takes leerText; every other subject takes its wahlName, so a list's
        // texts follow the catalogue rows.
        l.texte[static_cast<std::size_t>(l.anzahl)] = f == F::leer ? leerText : FachEintrag(f).wahlName;
        l.faecher[static_cast<std::size_t>(l.anzahl)] = f;
        ++l.anzahl;
    }
    return l;
}

}  // namespace

// FachEintrag itself does not check its index, so these wrappers guard values read from outside
// before indexing kFaecher.
std::string_view FachName(FachTyp f) { return Gueltig(f) ? FachEintrag(f).name : std::string_view{}; }
std::string_view FachWahlName(FachTyp f) { return Gueltig(f) ? FachEintrag(f).wahlName : std::string_view{}; }
std::string_view FachLangName(FachTyp f) { return Gueltig(f) ? FachEintrag(f).langName : std::string_view{}; }
std::string_view FachKuerzel(FachTyp f) { return Gueltig(f) ? FachEintrag(f).kuerzel : std::string_view{}; }

std::string_view AbiFeldName(int i) {
    return i >= 0 && i < 5 ? kAbiFeldName[static_cast<std::size_t>(i)] : std::string_view{};
}
std::string_view HalbjahrName(int h) {
    return h >= 1 && h <= 6 ? kHalbjahrName[static_cast<std::size_t>(h)] : std::string_view{};
}

// Item order is the order given to Liste; FSListe shows Englisch (ab 5) first and Italienisch (ab
// 11) last.
constexpr Auswahlliste FSListe = Liste({F::E5, F::F7, F::I9, F::I0});
constexpr Auswahlliste NWListe = Liste({F::Bi, F::Ch, F::Ph, F::Inf});
constexpr Auswahlliste ErsatzfachListe =
    Liste({F::Bi, F::Ch, F::Ph, F::E5, F::F7, F::L7, F::I9, F::I0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu, F::leer},
          "kein weiteres Ersatzfach");
constexpr Auswahlliste GWListe = Liste({F::Ge, F::Sw, F::Erd});
constexpr Auswahlliste EtListe = Liste({F::kR, F::eR, F::Pl});
constexpr Auswahlliste KMListe = Liste({F::Ku, F::Mu});
constexpr Auswahlliste WaListe =
    Liste({F::Bi, F::Ch, F::Ph, F::Inf, F::E5, F::F7, F::L7, F::I9, F::I0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu});
constexpr Auswahlliste VKListe = Liste({F::VKD, F::VKM, F::VKE});
constexpr Auswahlliste PKListe = Liste({F::PKSE, F::PKSF, F::PKKG, F::PKLT, F::PKPC, F::PKTL});
// Each Bekannt list repeats its offered list in the same order and appends the extra subjects, so
// the shared entries keep the same index in both lists; here Inf follows the leer entry at
// position 14.
constexpr Auswahlliste ErsatzfachBekannt =
    Liste({F::Bi, F::Ch, F::Ph, F::E5, F::F7, F::L7, F::I9, F::I0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu, F::leer, F::Inf},
          "kein weiteres Ersatzfach");
constexpr Auswahlliste VKBekannt = Liste({F::VKD, F::VKM, F::VKE, F::VKL, F::VKF});
constexpr Auswahlliste PKBekannt = Liste({F::PKSE, F::PKSF, F::PKKG, F::PKLT, F::PKPC, F::PKTL, F::PKSO});

// Only the first anzahl entries are compared, and the first equal text wins; for example, FSListe
// with "Französisch (ab 7)" gives {true, F7}.
ListenTreffer FachAusListe(const Auswahlliste& liste, std::string_view text) {
    for (int i = 0; i < liste.anzahl; ++i) {
        if (liste.texte[static_cast<std::size_t>(i)] == text) return {true, liste.faecher[static_cast<std::size_t>(i)]};
    }
    // A text that is none of the entries gives gefunden = false with fach leer.
    return {};
}

}  // namespace kl
