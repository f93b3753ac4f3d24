// The view state of the main window: one Steuerelement per named control,
// plus the window caption. Handlers change it; the window mirrors it.
#pragma once

#include <string>
#include <string_view>

#include "steuerelement.h"

namespace kl {

struct HauptAnsicht {
#define KL_STEUER(n) Steuerelement n;
#include "hauptfenster.def"
#undef KL_STEUER
    std::string Fenstertitel;

    // Calls f(name, control) for every control, in declaration order.
    template <class F>
    void FuerAlle(F&& f) {
#define KL_STEUER(n) f(std::string_view(#n), n);
#include "hauptfenster.def"
#undef KL_STEUER
    }
    template <class F>
    void FuerAlle(F&& f) const {
#define KL_STEUER(n) f(std::string_view(#n), n);
#include "hauptfenster.def"
#undef KL_STEUER
    }
    Steuerelement* Finde(std::string_view name);
    // The name of a control given as a member (for tables that point at controls).
    static std::string_view Name(Steuerelement HauptAnsicht::*steuer);
};

}  // namespace kl
