/*
 * Runs the name panel of the check window. Preparing it fills the edit fields, the language boxes
 * and the alternative project-course controls from the state. The box and combo handlers then
 * write the answers back, and printing first runs DruckFehler's tests in a fixed order. The box
 * handlers depend on PanelBereit, which preparation clears while it sets the boxes. Names reach
 * the state only through NameSpeichern, on printing as on leaving, and a local UTF-8 decoder lets
 * the name tests judge characters rather than bytes.
 */
#include "sheet/namenseingabe.h"

#include <array>
#include <cstdint>
#include <optional>

#include "check/pruefung.h"
#include "check/regeln.h"
#include "check/sprachen.h"
#include "core/laufbahnfragen.h"
#include "files/zeichensatz.h"

namespace kl {

namespace {

using enum FachTyp;
using R = RasterTyp;

// ---- UTF-8 -------------------------------------------------------------------

inline constexpr char32_t Ungueltig = 0xFFFFFFFF;

// Decodes the character at s[i] and advances i; a malformed sequence yields
// Ungueltig and skips one byte, so that every byte is looked at exactly once.
char32_t NaechstesZeichen(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int laenge = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        laenge = 2;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        laenge = 3;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        laenge = 4;
        c = b0 & 0x07;
    } else {
        ++i;
        return Ungueltig;
    }
    // A sequence that would run past the end is rejected after one byte, so the caller's loop
    // still ends.
    if (i + static_cast<std::size_t>(laenge) > s.size()) {
        ++i;
        return Ungueltig;
    }
    for (int k = 1; k < laenge; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return Ungueltig;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Indexed by sequence length, this gives the smallest code point each length may carry. An
    // overlong form such as the bytes C0 80, decoding to 0, is rejected, as are values past
    // U+10FFFF and the surrogate range.
    constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kleinste[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return Ungueltig;
    }
    i += static_cast<std::size_t>(laenge);
    return c;
}

// Only A-Z and the three umlauts count as capitals.
bool Grossbuchstabe(char32_t c) { return (c >= U'A' && c <= U'Z') || c == U'Ä' || c == U'Ö' || c == U'Ü'; }

// Accepts blank, '*', '-', ASCII letters and the listed accented letters. Ungueltig matches none
// of them, so a malformed byte fails the name.
bool NamensZeichen(char32_t c) {
    if (c == U' ' || c == U'*' || c == U'-') return true;
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) return true;
    constexpr std::u32string_view buchstaben = U"ÄÖÜßàáäèéìíòóöùúü";
    return buchstaben.find(c) != std::u32string_view::npos;
}

std::string ErstwahlText(const LaufbahnZustand& z) {
    return "überbelegt ist (Erstwahl für den Projektkurs ist " + std::string(FachWahlName(z.Fach(R::PK))) + "):";
}

// The combo's texts and what choosing them stores, in the order they are compared.
struct AlternativEintrag {
    std::string_view text;
    FachTyp fach;
    std::string_view anzeige;  // text of PKEdit
};
// Searched in order by AlternativPKComboChange, and the first text equal to the combo's wins. Only
// the social-engagement entry shows a shorter text in PKEdit than in the combo.
constexpr AlternativEintrag AlternativTabelle[] = {
    {"Schüler experi.", PKSE, "Schüler experi."},     {"Schülerfirma", PKSF, "Schülerfirma"},
    {"Künstl. Gestalten", PKKG, "Künstl. Gestalten"}, {"Lerntraining", PKLT, "Lerntraining"},
    {"Theater und Lit.", PKTL, "Theater und Lit."},   {"Podcast", PKPC, "Podcast"},
    {"Soziales Engagem.", PKSO, "Soz. Engagem."},
};

// The five project-course controls are shown only when PKInQ1 holds. Otherwise the function
// returns at once and the combo keeps its old entries.
void AlternativeVorbereiten(const LaufbahnZustand& z, PruefAnsicht& v) {
    const bool pk = PKInQ1(z);
    for (Steuerelement* s : {&v.AlternativPKCombo, &v.PKUebLab, &v.PKLab1, &v.PKLab2, &v.PKEdit}) s->sichtbar = pk;
    if (!pk) return;
    Steuerelement& combo = v.AlternativPKCombo;
    combo.eintraege.clear();
    for (std::string_view t : PKListe.texte) {
        if (!t.empty()) combo.eintraege.emplace_back(t);
    }
    if (z.AlternativPK != leer) {
        const std::string name(FachWahlName(z.AlternativPK));
        combo.text = name;
        combo.index = -1;
        // There is no break, so with duplicate texts the last match is chosen. A name missing from
        // the list leaves index -1 while the text still shows it.
        for (std::size_t i = 0; i < combo.eintraege.size(); ++i) {
            if (combo.eintraege[i] == name) combo.index = static_cast<int>(i);
        }
        v.PKEdit.text = name;
        v.PKLab2.text = ErstwahlText(z);
    } else {
        // Shown as a suggestion only: nothing is chosen until the student picks an entry.
        combo.text = combo.eintraege.empty() ? std::string() : combo.eintraege.front();
        combo.index = -1;
        v.PKLab2.text = "überbelegt ist: bisher keine Alternativwahl getroffen";
        v.PKEdit.text.clear();
    }
}

// Both names pass through NameSpeichern, so the state holds only what the file format can keep.
void NamenUebernehmen(Planer& p, const PruefAnsicht& v) {
    p.z.Nachname = NameSpeichern(v.NachnameEdit.text);
    p.z.Vorname = NameSpeichern(v.VornameEdit.text);
}

}  // namespace

void NamenseingabeVorbereiten(Planer& p, PruefAnsicht& v) {
    v.NachnameEdit.text = p.z.Nachname;
    v.VornameEdit.text = p.z.Vorname;
    v.NeueFSGewaehlt = NeueFSGewaehltBerechnen(p.z);
    v.I9Gewaehlt = I9GewaehltBerechnen(p.z);
    // Every notice is moved to the place of the first one, so whichever notice
    // WertZweiteFSSek1Setzen shows appears at the same spot.
    for (Platz& platz : v.HinweisPlatz) platz = v.HinweisPlatz[0];
    // Setting the boxes raises their click events; the cleared flag makes those do nothing.
    v.PanelBereit = false;
    v.I9Sek1Box.markiert = p.z.ZweiteFSSek1 == ZweiteFSTyp::ItalienischAb9 || p.z.ZweiteFSSek1 == ZweiteFSTyp::Beide;
    v.ZweiteFSSek1Box.markiert = p.z.ZweiteFSSek1 == ZweiteFSTyp::ZweiteFS || p.z.ZweiteFSSek1 == ZweiteFSTyp::Beide;
    // Called directly once, because the suppressed click events did not run it. This derives
    // ZweiteFSSek1 and the visible notice from the boxes just set.
    WertZweiteFSSek1Setzen(p.z, v);
    v.PanelBereit = true;
    AlternativeVorbereiten(p.z, v);
}

void PruefFensterAktivieren(Planer& p, PruefAnsicht& v) {
    v.NameneingabePanel.sichtbar = false;
    NamenseingabeVorbereiten(p, v);
    // Returning to the main window must not repeat its start-up action.
    p.a.StartModus = StartModusTyp::NachPruefung;
    v.FensterSichtbar = true;
    MeldungAnzeigen(p, v);
}

void WertZweiteFSSek1Setzen(LaufbahnZustand& z, PruefAnsicht& v) {
    const bool zweite = v.ZweiteFSSek1Box.markiert;
    const bool i9 = v.I9Sek1Box.markiert;
    // The byte is 1 for the second-language box plus 2 for the Italian box, e.g. both checked give
    // 3.
    z.ZweiteFSSek1 = AusByte<ZweiteFSTyp>(static_cast<std::uint8_t>((zweite ? 1 : 0) + (i9 ? 2 : 0)));
    // All notices are hidden first, so at most one is visible afterwards.
    for (int h = 0; h < HinweisAnzahl; ++h) HinweisMemo(v, static_cast<Hinweis>(h)).sichtbar = false;
    const SprachUrteil urteil = SprachAntwort({z, v.I9Gewaehlt, v.NeueFSGewaehlt, zweite, i9});
    if (urteil.hinweis) HinweisMemo(v, *urteil.hinweis).sichtbar = true;
    // DruckenButClick does nothing while this stays disabled.
    v.OKBut.aktiv = urteil.drucken;
}

void ZweiteFSSek1BoxClick(Planer& p, PruefAnsicht& v) {
    if (v.PanelBereit) WertZweiteFSSek1Setzen(p.z, v);
}

void I9Sek1BoxClick(Planer& p, PruefAnsicht& v) {
    if (v.PanelBereit) WertZweiteFSSek1Setzen(p.z, v);
}

void AlternativPKComboChange(Planer& p, PruefAnsicht& v) {
    Steuerelement& combo = v.AlternativPKCombo;
    // With nothing selected, the combo is asked to choose entry 0, so its text names a listed
    // entry before the table lookup.
    if (combo.index < 0) combo.Waehle(0);
    // A text found nowhere in the table leaves AlternativPK and PKEdit unchanged.
    for (const AlternativEintrag& e : AlternativTabelle) {
        if (combo.text == e.text) {
            p.z.AlternativPK = e.fach;
            v.PKEdit.text = e.anzeige;
            break;
        }
    }
    if (p.z.AlternativPK != leer) v.PKLab2.text = ErstwahlText(p.z);
}

bool NurNamensZeichen(std::string_view name) {
    // NaechstesZeichen advances i by at least one byte per call, so the loop ends. A single bad
    // character fails the whole name.
    for (std::size_t i = 0; i < name.size();) {
        if (!NamensZeichen(NaechstesZeichen(name, i))) return false;
    }
    return true;
}

bool BeginntMitGrossbuchstabe(std::string_view name) {
    // Tested before decoding because NaechstesZeichen reads s[i] without checking the size.
    if (name.empty()) return false;
    std::size_t i = 0;
    return Grossbuchstabe(NaechstesZeichen(name, i));
}

// The first failing test's message is returned, and the texts are literals, so the view stays
// valid after return. Empty names are caught first, which is what lets back() be called further
// down.
std::string_view DruckFehler(const LaufbahnZustand& z, std::string_view vorname, std::string_view nachname) {
    if (vorname.empty()) return "Es wurde kein Vorname eingegeben.";
    if (nachname.empty()) return "Es wurde kein Nachname eingegeben.";
    if (PKInQ1(z)) {
        const FachTyp alt = z.AlternativPK;
        if (alt == leer) return "Es wurde kein alternativer Projektkurs gewählt.";
        // The alternative must differ from the first choice. For these three courses the path also
        // needs its reference: art in the KM row for PKKG, and what EnglischOderGeschichteReferenz
        // checks for PKIA and PKAP.
        if (alt == z.Fach(R::PK)) return "Erstwahl nund Alternativwahl für den Projektkurs sind identisch.";
        if ((alt == PKKG && z.Fach(R::KM) != Ku) ||
            ((alt == PKIA || alt == PKAP) && !EnglischOderGeschichteReferenz(z))) {
            return "Es fehlt ein Referenzfach zum alternativen Projektkurs.";
        }
    }
    if (!NurNamensZeichen(vorname) || !NurNamensZeichen(nachname)) {
        return "Vor- und Nachnamen dürfen nur Buchstaben, Leerzeichen oder - enthalten !";
    }
    if (!BeginntMitGrossbuchstabe(vorname) || !BeginntMitGrossbuchstabe(nachname)) {
        return "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !";
    }
    // Only an ASCII blank is tested here, since the character test above allows blanks anywhere.
    if (vorname.back() == ' ' || nachname.back() == ' ')
        return "Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !";
    return {};
}

std::string NameSpeichern(std::string_view eingabe) {
    // Only what the course-path file can hold is stored, so the stored name and the
    // saved one never differ.
    return AufZeichenKuerzen(Cp1252NachUtf8(Utf8NachCp1252(eingabe)), 50);
}

bool DruckenButClick(Planer& p, PruefAnsicht& v, WahlzettelDrucker& drucker) {
    if (!v.OKBut.aktiv) return false;  // disabled while the language answers contradict the path
    const std::string_view fehler = DruckFehler(p.z, v.VornameEdit.text, v.NachnameEdit.text);
    if (!fehler.empty()) {
        v.HilfeLab.text = fehler;
        v.HilfeLab.sichtbar = true;
        return false;
    }
    v.HilfeLab.sichtbar = false;
    // Names are stored before printing so that the sheet's name line reads them from the state.
    NamenUebernehmen(p, v);
    v.NameneingabePanel.sichtbar = false;
    // The table is built only when no current estimate exists; NotenBerechnet 1 keeps the existing
    // one.
    if (p.z.NotenBerechnet == 0) drucker.BerechnungVorbereiten(p);
    // The printer's result is returned as is. After a cancelled dialog it is false, yet the names
    // are already stored and the panel hidden.
    return drucker.Drucken(p);
}

void ZurueckButClick(Planer& p, PruefAnsicht& v) {
    // Names are kept even when they would fail DruckFehler.
    NamenUebernehmen(p, v);
    v.FensterSichtbar = false;
}

}  // namespace kl
