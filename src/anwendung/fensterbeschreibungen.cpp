// The info centre as data (the other windows are described in the modules
// that own their view states).
#include "anwendung/anwendung.h"
#include "core/bauplan.h"
#include "core/kontrast.h"

namespace kl {
namespace {

using namespace farben;

// A button's caption as a name: without the blanks some captions end with.
std::string Beschriftung(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return std::string(t);
}

FensterBeschreibung Infofenster() {
    Bauplan b("TForm3", "Ihr Info-Center", 1068, 608, 21);
    constexpr Farbe himmelblau{166, 202, 240};
    for (int i = 0; i < InfoThemenAnzahl; ++i) {
        const std::string name(InfoSteuerName(i));
        const bool liste = name.starts_with("ListBox");
        // A list shows one line per item; a memo scrolls. Readers may type into
        // the memos; nothing is kept beyond the run.
        auto& s = liste ? b.Liste(name, 8, 8, 1070, 565, 21) : b.Memo(name, 8, 8, 1070, 565, 21);
        s.farbe = himmelblau;
        s.sichtbar = false;
        s.ressource = "infos/" + name + ".txt";
        if (!liste) s.rollbalken = Rollbalken::Immer;
        // Each text is named like the main window's button that shows it.
        for (const InfoKnopf& k : InfoKnoepfe())
            if (k.thema == i) s.zugang.name = Beschriftung(k.text);
    }
    b.Knopf("OKButton", 8, 579, 75, 25, "OK", 16);
    // The switch of the guidance while choosing; here, so that the planner
    // with the guidance off looks exactly as designed.
    b.Kasten("HinweiseKasten", 100, 581, 300, 21, "Hinweise beim Wählen", 16).markiert = true;
    return b.Fertig();
}

}  // namespace

const FensterBeschreibung& InfofensterBeschreibung() {
    static const FensterBeschreibung b = Infofenster();
    return b;
}

}  // namespace kl
