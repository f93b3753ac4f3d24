#include "core/fenstergroesse.h"

namespace kl {

Fenstergroesse HauptfensterInnengroesse(int innenBreite, int innenHoehe, int bildschirmBreite, int bildschirmHoehe) {
    if (bildschirmBreite <= 0 || bildschirmHoehe <= 0) return {innenBreite, innenHoehe};
    // 64-bit products: a huge reported screen must not overflow; the result is clamped.
    const auto masz = [](long long innen, long long bild, long long entwurf) {
        const long long wert = innen * bild / entwurf;
        return static_cast<int>(wert > 1'000'000 ? 1'000'000 : wert);
    };
    return {masz(innenBreite, bildschirmBreite, 1280), masz(innenHoehe, bildschirmHoehe, 800)};
}

}  // namespace kl
