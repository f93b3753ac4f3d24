/*
 * Converts text between Windows-1252 bytes and UTF-8 in both directions, counts UTF-8 characters
 * and makes direction controls visible. Decoding looks up the bytes 0x80..0x9F in the upper-block
 * table, takes every other byte as its own code point, and lets Anhaengen write the UTF-8 form.
 * Encoding decodes each UTF-8 sequence by hand and maps the code point back through NachCp1252,
 * writing Ersatzzeichen for anything that does not fit. RichtungSichtbar uses RichtungsSteuer to
 * choose the characters it rewrites.
 */
#include "zeichensatz.h"

#include <array>
#include <cstdint>

namespace kl {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kObererBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Writes one, two or three bytes, so only code points below 0x10000 come out right; the callers
// here pass single bytes and table entries, all below that. Example: 0xE4 is below 0x800, which
// gives 0xC0|(0xE4>>6) = 0xC3 and then 0x80|(0xE4&0x3F) = 0xA4.
void Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        aus.push_back(static_cast<char>(0xC0 | (c >> 6)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        aus.push_back(static_cast<char>(0xE0 | (c >> 12)));
        aus.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        aus.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Code points up to 0x7F and from 0xA0 to 0xFF are their own byte; anything else is searched in
// the table. A value in 0x80..0x9F therefore maps back to its own byte only where the table holds
// that very value at its position, and this is how the undefined bytes survive a round trip.
char NachCp1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kObererBlock.size(); ++i) {
        if (kObererBlock[i] == c) return static_cast<char>(0x80 + i);
    }
    return Ersatzzeichen;
}

}  // namespace

std::string Cp1252NachUtf8(std::string_view cp1252) {
    std::string aus;
    aus.reserve(cp1252.size() + cp1252.size() / 4);
    for (const char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            aus.push_back(ch);
        } else if (b < 0xA0) {
            Anhaengen(aus, kObererBlock[b - 0x80u]);
        } else {
            Anhaengen(aus, b);
        }
    }
    return aus;
}

std::string Utf8NachCp1252(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            aus.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        // Four-byte sequences are decoded as well, but they always end as Ersatzzeichen, because
        // their code points are at least 0x10000 and are neither in NachCp1252's ranges nor in its
        // table.
        int folge = 0;
        char32_t c = 0;
        if ((b & 0xE0) == 0xC0) {
            folge = 1;
            c = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            c = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            c = b & 0x07u;
        } else {  // stray continuation byte or invalid lead byte
            aus.push_back(Ersatzzeichen);
            ++i;
            continue;
        }
        // The loop stops at the first byte that is no continuation byte without stepping past it,
        // so j then points at that byte. Example: C3 41 gives '?' and then 'A'.
        std::size_t j = i + 1;
        bool gut = true;
        for (int k = 0; k < folge; ++k, ++j) {
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                gut = false;
                break;
            }
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3Fu);
        }
        // Overlong forms would smuggle ASCII (for instance "/") past the checks.
        const bool ueberlang = (folge == 1 && c < 0x80) || (folge == 2 && c < 0x800) || (folge == 3 && c < 0x10000);
        aus.push_back(gut && !ueberlang ? NachCp1252(c) : Ersatzzeichen);
        i = j;  // a broken sequence resumes at the byte that broke it
    }
    return aus;
}

// Invalid lead bytes count as characters, and stray continuation bytes count as none.
std::size_t Utf8Laenge(std::string_view utf8) {
    std::size_t n = 0;
    for (const char ch : utf8) {
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    }
    return n;
}

bool RichtungsSteuer(char32_t cp) {
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

std::string RichtungSichtbar(std::string_view t) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        std::size_t n = 0;
        char32_t cp = 0;
        if (b == 0xE2 && i + 2 < t.size()) {
            n = 3;
            cp = (static_cast<char32_t>(b & 0x0F) << 12) |
                 (static_cast<char32_t>(static_cast<unsigned char>(t[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(t[i + 2]) & 0x3F);
        } else if (b == 0xD8 && i + 1 < t.size()) {
            n = 2;
            cp = (static_cast<char32_t>(b & 0x1F) << 6) | (static_cast<unsigned char>(t[i + 1]) & 0x3F);
        }
        if (n > 0 && RichtungsSteuer(cp)) {
            r += "\\u";
            // Four hex digits, from high to low, are enough because every control is below
            // 0x10000.
            for (int k = 3; k >= 0; --k) r += kHex[(cp >> (4 * k)) & 0xF];
            i += n;
            continue;
        }
        r += t[i++];
    }
    return r;
}

}  // namespace kl
