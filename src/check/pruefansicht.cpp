#include "check/pruefansicht.h"

#include <cstddef>

#include "core/kontrast.h"

namespace kl {

PruefAnsicht::PruefAnsicht() {
    Textfeld.aktiv = false;  // read-only and never focused
    OKButton.text = "OK";
    Wahlzetteldrucken.text = "Wahlzettel ausdrucken";
    NotenBerechnungBut.text = "Abiturnotenberechnung";
    SpeedButton1.sichtbar = false;  // only carries the emblem for the sheet

    NameneingabePanel.sichtbar = false;
    Label3.text = "Name des Schülers oder der Schülerin:";
    Label1.text = "Vorname:";
    Label2.text = "Nachname:";
    Label6.text = "Fremdsprachen in der Sekundarstufe I:";
    ZweiteFSSek1Box.text = "von Klasse 7 bis 10 wurde eine zweite Fremdsprache belegt";
    I9Sek1Box.text = "Italienisch wurde ab Klasse 9 belegt";
    PKUebLab.text = "Alternativwahl für den Projektkurs:";
    PKLab1.text = "Alternativwahl für den Projektkurs, falls dieser nicht zu Stande kommt bzw. ";
    PKEdit.farbe = farben::Silber;
    OKBut.text = "Drucken";
    ZurueckBut.text = "Zurück";
    HilfeLab.sichtbar = false;
    HilfeLab.schriftfarbe = farben::RotSchrift;

    keinezweiteFSMemo.eintraege = {
        "Wenn Sie in Klasse 7 bis 10 keine zweite Fremdsprache belegt haben, ",
        "und Italienisch nicht ab Klasse 9 gelernt haben,",
        "müssen Sie bis zur Jahrgangstufe Q2 die neueinsetzende ",
        "Fremsprache Italinisch (ab 11)  lernen. ",
        "Wählen Sie Italienisch (ab 11) oder setzen Sie oben das Häkchen ",
        "für eine weitere belegte Fremdsprache in der Sekundarstufe 1.",
    };
    keinI9Memo.eintraege = {
        "Wenn Sie in Klasse 7 bis 10 keine zweite Fremdsprache belegt haben, ",
        "jedoch Italienisch ab Klasse 9 gelernt haben,",
        "müssen Sie bis zum Ende der Einführungsphase (EF)  ",
        "die Fremsprache Italinisch (ab 9) fortsetzen.",
        "Wählen Sie Italienisch (ab 9) oder setzen Sie oben das Häkchen ",
        "für die zweite belegte Fremdsprache in der Sekundarstufe 1.",
    };
    I0falschgewähltMemo.eintraege = {
        "Sie hasben Italienisch ab Klasse 11 gewählt, obwohl Sie laut ",
        "obigen Angaben seit Klasse 9 Italiensch belegt haben.",
        "Wählen Sie Italienisch (ab 9) oder nehmen Sie oben das Häkchen ",
        "für die Belegung von Italienisch (ab 9) weg.",
    };
    I9falschgewähltMemo.eintraege = {
        "Sie haben die Fortsetzung von Italienisch ab Klasse 9 gewählt, ",
        "obwohl Sie laut obigen Angaben Italiensch nicht ab Klasse 9 ",
        "belegt haben.",
        "Wählen Sie Italienisch (ab 11) oder setzen Sie oben das Häkchen ",
        "für die Belegung von Italienisch (ab 9).",
    };
    for (int i = 0; i < HinweisAnzahl; ++i) {
        Steuerelement& m = HinweisMemo(*this, static_cast<Hinweis>(i));
        m.sichtbar = false;
        m.farbe = farben::Menue;
        m.schriftfarbe = farben::RotSchrift;
        HinweisPlatz[static_cast<std::size_t>(i)] = Platz{32, 434};
    }
}

Steuerelement* PruefAnsicht::Finde(std::string_view name) {
    Steuerelement* treffer = nullptr;
    FuerAlle([&](std::string_view n, Steuerelement& s) {
        if (!treffer && n == name) treffer = &s;
    });
    return treffer;
}

Steuerelement& HinweisMemo(PruefAnsicht& v, Hinweis h) {
    switch (h) {
        case Hinweis::keinezweiteFS:
            return v.keinezweiteFSMemo;
        case Hinweis::keinI9:
            return v.keinI9Memo;
        case Hinweis::I0falschgewaehlt:
            return v.I0falschgewähltMemo;
        case Hinweis::I9falschgewaehlt:
            return v.I9falschgewähltMemo;
    }
    return v.keinezweiteFSMemo;  // an out-of-range value never indexes anything
}

const Steuerelement& HinweisMemo(const PruefAnsicht& v, Hinweis h) {
    return HinweisMemo(const_cast<PruefAnsicht&>(v), h);
}

PruefSkalierung PruefFensterSkalieren(int W, int H, int aussenBreite, int aussenHoehe, int innenBreite,
                                      int innenHoehe) {
    PruefSkalierung s;
    s.aussenBreite = aussenBreite;
    s.aussenHoehe = aussenHoehe;
    if (W == PruefEntwurfBildschirmBreite && H == PruefEntwurfBildschirmHoehe) return s;
    // A platform that reports no screen size would otherwise shrink the window to nothing.
    if (W <= 0 || H <= 0) return s;
    // 64-bit products: a huge reported screen must not overflow; the result is clamped back.
    auto masz = [](long long bild, long long innen, long long entwurf, long long rahmen) {
        const long long wert = bild * innen / entwurf + rahmen;
        return static_cast<int>(wert > 1'000'000 ? 1'000'000 : wert);
    };
    s.geaendert = true;
    s.aussenHoehe = masz(H, innenHoehe, PruefEntwurfBildschirmHoehe, aussenHoehe - innenHoehe);
    s.aussenBreite = masz(W, innenBreite, PruefEntwurfBildschirmBreite, aussenBreite - innenBreite);
    s.zaehler = W;
    s.nenner = PruefEntwurfBildschirmBreite;
    return s;
}

void PruefFensterErzeugen(PruefAnsicht& v, int W, int H, int aussenBreite, int aussenHoehe) {
    const PruefSkalierung s = PruefFensterSkalieren(W, H, aussenBreite, aussenHoehe);
    v.AussenBreite = s.aussenBreite;
    v.AussenHoehe = s.aussenHoehe;
    v.SkalierungZaehler = s.zaehler;
    v.SkalierungNenner = s.nenner;
}

}  // namespace kl
