#include "ui/logik.h"

#if __has_include("core/ereignisse.h")
#include "core/ereignisse.h"
#define KL_EREIGNISSE 1
#endif
#if __has_include("core/start.h")
#include "core/start.h"
#define KL_START 1
#endif

namespace kl::ui::logik {

bool Klicken(Planer& p, std::string_view steuer) {
#ifdef KL_EREIGNISSE
    return kl::Klicken(p, steuer);
#else
    (void)p, (void)steuer;
    return false;
#endif
}
bool TextAendern(Planer& p, std::string_view steuer, std::string_view text) {
#ifdef KL_EREIGNISSE
    return kl::TextAendern(p, steuer, text);
#else
    if (auto* s = p.v.Finde(steuer)) s->text = std::string(text);
    return false;
#endif
}
bool IndexWaehlen(Planer& p, std::string_view steuer, int index) {
#ifdef KL_EREIGNISSE
    return kl::IndexWaehlen(p, steuer, index);
#else
    if (auto* s = p.v.Finde(steuer)) s->Waehle(index);
    return false;
#endif
}
bool Markieren(Planer& p, std::string_view steuer, bool an) {
#ifdef KL_EREIGNISSE
    return kl::Markieren(p, steuer, an);
#else
    if (auto* s = p.v.Finde(steuer)) s->markiert = an;
    return false;
#endif
}
void Erzeugen(Planer& p, Datum heute, int breite, int hoehe, char dezimaltrenner) {
#ifdef KL_START
    kl::HauptfensterErzeugen(p, heute, breite, hoehe, dezimaltrenner);
#else
    p.a.Dezimaltrenner = dezimaltrenner;
    KalenderSetzen(p.a, heute);
    (void)breite, (void)hoehe;
#endif
}
void AbiFaecherPruefen(Planer& p) {
#ifdef KL_START
    kl::AbiFaecherPruefenClick(p);
#else
    (void)p;
#endif
}

}  // namespace kl::ui::logik
