/*
 * Resolves text typed into a choice box to an item by case-insensitive prefix match, falling back
 * to the first item.
 */
#include "core/getippt.h"

#include <cstddef>
#include <string>

namespace kl {

namespace {

// Only ASCII A–Z is folded; other bytes, such as UTF-8 umlauts, must match exactly.
unsigned char Klein(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 'A' && b <= 'Z' ? static_cast<unsigned char>(b + ('a' - 'A')) : b;
}

bool Beginnt(const std::string& eintrag, const std::string& text) {
    // Empty text, or text longer than the item, never matches.
    if (text.empty() || text.size() > eintrag.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Klein(text[i]) != Klein(eintrag[i])) return false;
    return true;
}

}  // namespace

void GetipptWaehlen(Steuerelement& wahl) {
    for (std::size_t i = 0; i < wahl.eintraege.size(); ++i) {
        if (Beginnt(wahl.eintraege[i], wahl.text)) {
            wahl.Waehle(static_cast<int>(i));
            return;
        }
    }
    wahl.Waehle(0);
}

}  // namespace kl
