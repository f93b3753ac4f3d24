// Accessible names from what a window shows, so that a screen reader says what
// a sighted student reads: the label beside a box, the row and column of a
// grid cell, a button's caption.
#include <string>
#include <string_view>

#include "core/beschreibung.h"

namespace kl {
namespace {

// A label's text as a name: without the colon and blanks that end it on screen.
std::string Beschriftungstext(std::string_view t) {
    while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.remove_suffix(1);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    return std::string(t);
}

std::string Tabellenname(const FensterBeschreibung& f, const SteuerBeschreibung& s) {
    const auto& t = f.tabelle;
    const auto zeile = static_cast<std::size_t>(s.zugang.zeile);
    const auto spalte = static_cast<std::size_t>(s.zugang.spalte);
    const std::string spaltenname = spalte < t.spalten.size() ? t.spalten[spalte] : std::string();
    if (zeile == 0) return spaltenname;
    const std::string zeilenname = zeile < t.zeilen.size() ? t.zeilen[zeile] : std::string();
    if (spalte == 0) return zeilenname;
    // A control with a caption of its own is named by it within its row.
    const std::string eigen = s.art == SteuerArt::Knopf ? Beschriftungstext(s.text) : std::string();
    std::string n = zeilenname;
    if (!eigen.empty()) return n + ", " + eigen;
    if (!spaltenname.empty()) n += ", " + spaltenname;
    if (!s.zugang.zusatz.empty()) n += ", " + s.zugang.zusatz;
    return n;
}

}  // namespace

bool Bedienbar(const SteuerBeschreibung& s) {
    switch (s.art) {
        case SteuerArt::Knopf:
        case SteuerArt::Auswahl:
        case SteuerArt::Kasten:
        case SteuerArt::Feld:
        case SteuerArt::Memo:
        case SteuerArt::Liste:
        case SteuerArt::Zeichenflaeche:
            return true;
        case SteuerArt::Label:
        case SteuerArt::Tafel:
        case SteuerArt::Bild:
            return false;
    }
    return false;
}

void ZugangAbleiten(FensterBeschreibung& f) {
    for (SteuerBeschreibung& s : f.steuer) {
        Zugang& z = s.zugang;
        if (z.beschreibung.empty()) z.beschreibung = s.hinweis;
        if (!z.name.empty()) continue;
        if (!z.beschriftung.empty()) {
            for (const std::string& l : z.beschriftung) {
                const SteuerBeschreibung* label = f.Finde(l);
                const std::string t = label ? Beschriftungstext(label->text) : std::string();
                if (t.empty()) continue;
                if (!z.name.empty()) z.name += ' ';
                z.name += t;
            }
        } else if (z.zeile >= 0 && z.spalte >= 0) {
            z.name = Tabellenname(f, s);
        } else if (s.art == SteuerArt::Knopf || s.art == SteuerArt::Kasten) {
            z.name = Beschriftungstext(s.text);
        }
    }
}

}  // namespace kl
