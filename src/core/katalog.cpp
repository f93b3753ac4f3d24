#include "katalog.h"

#include <initializer_list>

namespace kl {
namespace {

constexpr std::array<std::string_view, FachTypAnzahl> kFachName{
    "",  // 0 leer
    "Englisch",  // 1 E5
    "Französisch",  // 2 F6
    "Latein",  // 3 L6
    "Italienisch",  // 4 I8
    "Italienisch",  // 5 I0
    "Italienisch",  // 6 I1
    "Biologie",  // 7 Bi
    "Chemie",  // 8 Ch
    "Physik",  // 9 Ph
    "Mathematik",  // 10 Mat
    "Deutsch",  // 11 Deu
    "Sport",  // 12 Spo
    "Geschichte",  // 13 Ge
    "Sozialwiss.",  // 14 Sw
    "Erdkunde",  // 15 Erd
    "kath. Religion",  // 16 kR
    "evan. Religion",  // 17 eR
    "Philosophie",  // 18 Pl
    "Kunst",  // 19 Ku
    "Musik",  // 20 Mu
    "Literatur",  // 21 Lit
    "VK Deutsch",  // 22 VKD
    "VK Mathem.",  // 23 VKM
    "VK Englisch",  // 24 VKE
    "Schüler experi.",  // 25 PKSE
    "Schülerfirma",  // 26 PKSF
    "Künstl. Gestalten",  // 27 PKKG
    "Lerntraining",  // 28 PKLT
    "Israelprojekt",  // 29 PKIA
    "VK Latein",  // 30 VKL
    "VK Französ.",  // 31 VKF
    "Asienprojekt",  // 32 PKAP
    "Vokalpraktischer Grundkurs",  // 33 Vo
    "Informatik",  // 34 Inf
    "Podcast",  // 35 PKPC
    "Soz. Engagem.",  // 36 PKSO
    "Theater und Lit.",  // 37 PKTL
    "Französisch",  // 38 F7
    "Latein",  // 39 L7
    "Italienisch",  // 40 I9
};
static_assert(std::size(kFachName) == FachTypAnzahl);

constexpr std::array<std::string_view, FachTypAnzahl> kFachWahlName{
    "",  // 0 leer
    "Englisch (ab 5)",  // 1 E5
    "Französisch (ab 7)",  // 2 F6
    "Latein (ab 7)",  // 3 L6
    "Italienisch (ab 9)",  // 4 I8
    "Italienisch (ab 11)",  // 5 I0
    "Italienisch (ab 11)",  // 6 I1
    "Biologie",  // 7 Bi
    "Chemie",  // 8 Ch
    "Physik",  // 9 Ph
    "Mathematik",  // 10 Mat
    "Deutsch",  // 11 Deu
    "Sport",  // 12 Spo
    "Geschichte",  // 13 Ge
    "Sozialwiss.",  // 14 Sw
    "Erdkunde",  // 15 Erd
    "kath. Religion",  // 16 kR
    "evan. Religion",  // 17 eR
    "Philosophie",  // 18 Pl
    "Kunst",  // 19 Ku
    "Musik",  // 20 Mu
    "Literatur",  // 21 Lit
    "VK Deutsch",  // 22 VKD
    "VK Mathem.",  // 23 VKM
    "VK Englisch",  // 24 VKE
    "Schüler experi.",  // 25 PKSE
    "Schülerfirma",  // 26 PKSF
    "Künstl. Gestalten",  // 27 PKKG
    "Lerntraining",  // 28 PKLT
    "Israelprojekt",  // 29 PKIA
    "VK Latein",  // 30 VKL
    "VK Französ.",  // 31 VKF
    "Asienprojekt",  // 32 PKAP
    "Vokalpraktischer Grundkurs",  // 33 Vo
    "Informatik",  // 34 Inf
    "Podcast",  // 35 PKPC
    "Soziales Engagem.",  // 36 PKSO
    "Theater und Lit.",  // 37 PKTL
    "Französisch (ab 7)",  // 38 F7
    "Latein (ab 7)",  // 39 L7
    "Italienisch (ab 9)",  // 40 I9
};
static_assert(std::size(kFachWahlName) == FachTypAnzahl);

constexpr std::array<std::string_view, FachTypAnzahl> kFachLangName{
    "",  // 0 leer
    "Englisch (ab 5)",  // 1 E5
    "Französisch (ab 7)",  // 2 F6
    "Latein (ab 7)",  // 3 L6
    "Italienisch (ab 9)",  // 4 I8
    "Italienisch (ab 11)",  // 5 I0
    "Italienisch (ab 11)",  // 6 I1
    "Biologie",  // 7 Bi
    "Chemie",  // 8 Ch
    "Physik",  // 9 Ph
    "Mathematik",  // 10 Mat
    "Deutsch",  // 11 Deu
    "Sport",  // 12 Spo
    "Geschichte",  // 13 Ge
    "Sozialwissenschaften",  // 14 Sw
    "Erdkunde",  // 15 Erd
    "kath. Religion",  // 16 kR
    "evan. Religion",  // 17 eR
    "Philosophie",  // 18 Pl
    "Kunst",  // 19 Ku
    "Musik",  // 20 Mu
    "Literatur",  // 21 Lit
    "Vertiefungskurs Deutsch",  // 22 VKD
    "Vertiefungskurs Mathematik",  // 23 VKM
    "Vertiefungskurs Englisch",  // 24 VKE
    "Schüler experimentieren",  // 25 PKSE
    "Schülerfirma",  // 26 PKSF
    "Künstlerisches Gestalten",  // 27 PKKG
    "Lerntraining",  // 28 PKLT
    "Israelprojekt",  // 29 PKIA
    "Vertiefungskurs Latein",  // 30 VKL
    "Vertiefungskurs Französisch",  // 31 VKF
    "Asienprojekt",  // 32 PKAP
    "Vokalpraktischer Grundkurs",  // 33 Vo
    "Informatik",  // 34 Inf
    "Podcast",  // 35 PKPC
    "Soziales Engagement",  // 36 PKSO
    "Theater und Literatur",  // 37 PKTL
    "Französisch (ab 7)",  // 38 F7
    "Latein (ab 7)",  // 39 L7
    "Italienisch (ab 9)",  // 40 I9
};
static_assert(std::size(kFachLangName) == FachTypAnzahl);

constexpr std::array<std::string_view, FachTypAnzahl> kFachKuerzel{
    "",  // 0 leer
    "Eng",  // 1 E5
    "Fra",  // 2 F6
    "Lat",  // 3 L6
    "Ita",  // 4 I8
    "It0",  // 5 I0
    "It1",  // 6 I1
    "Bio",  // 7 Bi
    "Che",  // 8 Ch
    "Phy",  // 9 Ph
    "Mat",  // 10 Mat
    "Deu",  // 11 Deu
    "Spo",  // 12 Spo
    "Ge",  // 13 Ge
    "Sowi",  // 14 Sw
    "Erd",  // 15 Erd
    "ka.Rel",  // 16 kR
    "ev.Rel",  // 17 eR
    "Phil",  // 18 Pl
    "Kun",  // 19 Ku
    "Mu",  // 20 Mu
    "Lit",  // 21 Lit
    "VTK Deu",  // 22 VKD
    "VTK Mat",  // 23 VKM
    "VTK Eng",  // 24 VKE
    "Sch.ex.",  // 25 PKSE
    "Sch.fi.",  // 26 PKSF
    "Kün.Gest.",  // 27 PKKG
    "Lerntr.",  // 28 PKLT
    "Isr-Aust.",  // 29 PKIA
    "VTK La",  // 30 VKL
    "VTK Frz",  // 31 VKF
    "Asienp.",  // 32 PKAP
    "vo.pa.GK",  // 33 Vo
    "Inf",  // 34 Inf
    "Podca.",  // 35 PKPC
    "Soz.Eng.",  // 36 PKSO
    "The.Lit.",  // 37 PKTL
    "Fra",  // 38 F7
    "Lat",  // 39 L7
    "Ita",  // 40 I9
};
static_assert(std::size(kFachKuerzel) == FachTypAnzahl);

constexpr std::array<std::string_view, 5> kAbiFeldName{
    "", "LK A", "LK B", "3. Abifach, schriftlich", "4. Abifach, mündlich"};
constexpr std::array<std::string_view, 7> kHalbjahrName{"", "EF.1", "EF.2", "Q1.1", "Q1.2", "Q2.1", "Q2.2"};
constexpr std::array<std::string_view, RasterTypAnzahl> kRasterTitel{
    "1. Fremdspr.", "2. Fremdspr.", "1. Naturwiss.", "2. Naturwiss.", "Deutsch",
    "Mathematik", "Sport", "Gesell.wiss.", "Ethisches Fach", "Künstleri. Fach",
    "1. WahlFach", "2. WahlFach", "Vertief.ku. Jg10", "Projektkurs", "Vertief.ku. Jg12"};

std::string_view Nachschlagen(const std::array<std::string_view, FachTypAnzahl>& t, FachTyp f) {
    return Gueltig(f) ? t[static_cast<std::size_t>(Nr(f))] : std::string_view{};
}

using F = FachTyp;
constexpr Auswahlliste Liste(std::initializer_list<std::string_view> texte, std::initializer_list<FachTyp> faecher) {
    Auswahlliste l;
    auto f = faecher.begin();
    for (std::string_view t : texte) {
        l.texte[static_cast<std::size_t>(l.anzahl)] = t;
        l.faecher[static_cast<std::size_t>(l.anzahl)] = *f++;
        ++l.anzahl;
    }
    return l;
}

}  // namespace

std::string_view FachName(FachTyp f) { return Nachschlagen(kFachName, f); }
std::string_view FachWahlName(FachTyp f) { return Nachschlagen(kFachWahlName, f); }
std::string_view FachLangName(FachTyp f) { return Nachschlagen(kFachLangName, f); }
std::string_view FachKuerzel(FachTyp f) { return Nachschlagen(kFachKuerzel, f); }

std::string_view AbiFeldName(int i) {
    return i >= 0 && i < 5 ? kAbiFeldName[static_cast<std::size_t>(i)] : std::string_view{};
}
std::string_view HalbjahrName(int h) {
    return h >= 1 && h <= 6 ? kHalbjahrName[static_cast<std::size_t>(h)] : std::string_view{};
}
std::string_view RasterTitel(RasterTyp r) {
    return Gueltig(r) ? kRasterTitel[static_cast<std::size_t>(Nr(r))] : std::string_view{};
}

constexpr Auswahlliste FSListe = Liste({"Englisch (ab 5)", "Französisch (ab 7)", "Italienisch (ab 9)", "Italienisch (ab 11)"}, {F::E5, F::F7, F::I9, F::I0});
constexpr Auswahlliste NWListe = Liste({"Biologie", "Chemie", "Physik", "Informatik"}, {F::Bi, F::Ch, F::Ph, F::Inf});
constexpr Auswahlliste ErsatzfachListe = Liste({"Biologie", "Chemie", "Physik", "Englisch (ab 5)", "Französisch (ab 7)", "Latein (ab 7)", "Italienisch (ab 9)", "Italienisch (ab 11)", "Geschichte", "Sozialwiss.", "Erdkunde", "Kunst", "Musik", "kein weiteres Ersatzfach"}, {F::Bi, F::Ch, F::Ph, F::E5, F::F7, F::L7, F::I9, F::I0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu, F::leer});
constexpr Auswahlliste GWListe = Liste({"Geschichte", "Sozialwiss.", "Erdkunde"}, {F::Ge, F::Sw, F::Erd});
constexpr Auswahlliste EtListe = Liste({"kath. Religion", "evan. Religion", "Philosophie"}, {F::kR, F::eR, F::Pl});
constexpr Auswahlliste KMListe = Liste({"Kunst", "Musik"}, {F::Ku, F::Mu});
constexpr Auswahlliste WaListe = Liste({"Biologie", "Chemie", "Physik", "Informatik", "Englisch (ab 5)", "Französisch (ab 7)", "Latein (ab 7)", "Italienisch (ab 9)", "Italienisch (ab 11)", "Geschichte", "Sozialwiss.", "Erdkunde", "Kunst", "Musik"}, {F::Bi, F::Ch, F::Ph, F::Inf, F::E5, F::F7, F::L7, F::I9, F::I0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu});
constexpr Auswahlliste VKListe = Liste({"VK Deutsch", "VK Mathem.", "VK Englisch"}, {F::VKD, F::VKM, F::VKE});
constexpr Auswahlliste PKListe = Liste({"Schüler experi.", "Schülerfirma", "Künstl. Gestalten", "Lerntraining", "Podcast", "Theater und Lit."}, {F::PKSE, F::PKSF, F::PKKG, F::PKLT, F::PKPC, F::PKTL});
constexpr Auswahlliste Wa3Liste = Liste({"Biologie", "Chemie", "Physik", "Informatik", "Englisch (ab 5)", "Französisch (ab 7)", "Latein (ab 7)", "Italienisch (ab 9)", "Italienisch (ab 11)", "Geschichte", "Sozialwiss.", "Erdkunde", "Kunst", "Musik"}, {F::Bi, F::Ch, F::Ph, F::Inf, F::E5, F::F7, F::L7, F::I9, F::I0, F::Ge, F::Sw, F::Erd, F::Ku, F::Mu});
constexpr Auswahlliste VK3Liste = Liste({"VK Deutsch", "VK Mathem.", "VK Englisch"}, {F::VKD, F::VKM, F::VKE});

ListenTreffer FachAusListe(const Auswahlliste& liste, std::string_view text) {
    for (int i = 0; i < liste.anzahl; ++i) {
        if (liste.texte[static_cast<std::size_t>(i)] == text) return {true, liste.faecher[static_cast<std::size_t>(i)]};
    }
    return {};
}

}  // namespace kl
