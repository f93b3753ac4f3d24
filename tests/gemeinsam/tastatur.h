// What a barcode scanner that works as a keyboard delivers: the printed
// characters as they arrive under the keyboard layouts the school meets.
#pragma once

#include <string>

namespace kl::test {

// What a computer with a German keyboard layout receives when a scanner types
// `c` as a US keyboard would (same physical key), as UTF-8.
inline std::string UsAufDeutsch(char c) {
    switch (c) {
        case 'y':
            return "z";
        case 'z':
            return "y";
        case 'Y':
            return "Z";
        case 'Z':
            return "Y";
        case '`':
            return "^";
        case '~':
            return "°";
        case '-':
            return "ß";
        case '_':
            return "?";
        case '=':
            return "´";
        case '+':
            return "`";
        case '@':
            return "\"";
        case '#':
            return "§";
        case '^':
            return "&";
        case '&':
            return "/";
        case '*':
            return "(";
        case '(':
            return ")";
        case ')':
            return "=";
        case '[':
            return "ü";
        case '{':
            return "Ü";
        case ']':
            return "+";
        case '}':
            return "*";
        case '\\':
            return "#";
        case '|':
            return "'";
        case ';':
            return "ö";
        case ':':
            return "Ö";
        case '\'':
            return "ä";
        case '"':
            return "Ä";
        case '/':
            return "-";
        case '?':
            return "_";
        case '<':
            return ";";
        case '>':
            return ":";
        default:
            return std::string(1, c);
    }
}

// A scanner whose layout equals the computer's (US on US, German on German).
inline std::string WieTastatur(char c) { return std::string(1, c); }

}  // namespace kl::test
