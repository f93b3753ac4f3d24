#include "hauptansicht.h"

#include <unordered_map>

namespace kl {

Steuerelement* HauptAnsicht::Finde(std::string_view name) {
    using Mitglied = Steuerelement HauptAnsicht::*;
    // Built once, on the first call; keys view string literals, so they stay valid.
    static const std::unordered_map<std::string_view, Mitglied> karte = [] {
        std::unordered_map<std::string_view, Mitglied> k;
#define KL_STEUER(n) k.emplace(std::string_view(#n), &HauptAnsicht::n);
#include "hauptfenster.def"
#undef KL_STEUER
        return k;
    }();
    const auto it = karte.find(name);
    // An unknown name yields nullptr.
    return it == karte.end() ? nullptr : &(this->*(it->second));
}

std::string_view HauptAnsicht::Name(Steuerelement HauptAnsicht::*steuer) {
    // The member is found by comparing addresses within one static default instance; no match
    // leaves the name empty.
    static const HauptAnsicht muster{};
    const Steuerelement* gesucht = &(muster.*steuer);
    std::string_view name;
    muster.FuerAlle([&](std::string_view n, const Steuerelement& s) {
        if (&s == gesucht) name = n;
    });
    return name;
}

}  // namespace kl
