// Test names from the rows of a case table. GoogleTest accepts only letters,
// digits and '_' in a parameterised test's name; every other byte (blanks,
// dots, the bytes of umlauts) becomes '_'.
#pragma once

#include <string>
#include <string_view>

namespace kl::test {

inline std::string TestName(std::string_view text) {
    std::string n;
    for (unsigned char c : text)
        n += (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? static_cast<char>(c) : '_';
    return n.empty() ? std::string("leer") : n;
}

}  // namespace kl::test
