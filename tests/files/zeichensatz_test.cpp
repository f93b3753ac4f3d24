// Windows-1252 <-> UTF-8 at the file and scan borders.
#include "files/zeichensatz.h"

#include <gtest/gtest.h>

namespace kl {
namespace {

TEST(Zeichensatz, JedesByteHinUndZurueck) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8NachCp1252(Cp1252NachUtf8(alle)), alle);
    EXPECT_EQ(Utf8Laenge(Cp1252NachUtf8(alle)), 256u);
}

TEST(Zeichensatz, BekannteZeichen) {
    EXPECT_EQ(Cp1252NachUtf8("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), "ÄÖÜäöüß");
    EXPECT_EQ(Cp1252NachUtf8("\x80\x8A\x9F"), "€ŠŸ");
    EXPECT_EQ(Utf8NachCp1252("Grüße €"),
              "Gr\xFC\xDF"
              "e \x80");
}

TEST(Zeichensatz, NichtDarstellbaresWirdFragezeichen) {
    EXPECT_EQ(Utf8NachCp1252("Łódź"),
              "?\xF3"
              "d?");
    EXPECT_EQ(Utf8NachCp1252("😀"), "?");
    EXPECT_EQ(Utf8NachCp1252("a\xFF"
                             "b"),
              "a?b");                            // invalid lead byte
    EXPECT_EQ(Utf8NachCp1252("a\xC3"), "a?");    // cut sequence
    EXPECT_EQ(Utf8NachCp1252("\xC3(x"), "?(x");  // broken sequence keeps the next character
    EXPECT_EQ(Utf8NachCp1252("\xC0\xAF"), "?");  // overlong "/" is not a slash
    EXPECT_EQ(Utf8NachCp1252("\xE0\x80\xAE\xE0\x80\xAE"), "??");
}

}  // namespace
}  // namespace kl
