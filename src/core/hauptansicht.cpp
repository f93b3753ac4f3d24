#include "hauptansicht.h"

namespace kl {

Steuerelement* HauptAnsicht::Finde(std::string_view name) {
    Steuerelement* treffer = nullptr;
    FuerAlle([&](std::string_view n, Steuerelement& s) {
        if (!treffer && n == name) treffer = &s;
    });
    return treffer;
}

}  // namespace kl
