// Writing a window description the way the windows were laid out: one call per
// control with the values that differ between controls; the rest are the
// defaults of each kind. Controls made inside an Auf block sit on that panel.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/beschreibung.h"

namespace kl {

class Bauplan {
public:
    Bauplan(std::string name, std::string titel, int breite, int hoehe, int pixel) {
        f_.name = std::move(name);
        f_.titel = std::move(titel);
        f_.breite = breite;
        f_.hoehe = hoehe;
        f_.schrift.pixel = pixel;
    }

    // Controls made while it lives sit on the panel `eltern`.
    class Auf {
    public:
        Auf(Bauplan& b, std::string eltern) : b_(b), vorher_(std::exchange(b.eltern_, std::move(eltern))) {}
        ~Auf() { b_.eltern_ = std::move(vorher_); }
        Auf(const Auf&) = delete;
        Auf& operator=(const Auf&) = delete;

    private:
        Bauplan& b_;
        std::string vorher_;
    };

    // A label that grows with its text.
    SteuerBeschreibung& Label(std::string name, int x, int y, std::string text, int pixel, bool fett = false,
                              std::optional<Farbe> schriftfarbe = std::nullopt) {
        auto& s = Neu(std::move(name), SteuerArt::Label, x, y, 0, 0, pixel);
        s.text = std::move(text);
        s.schrift.fett = fett;
        s.schriftfarbe = schriftfarbe;
        return s;
    }
    SteuerBeschreibung& Knopf(std::string name, int x, int y, int b, int h, std::string text, int pixel,
                              std::string hinweis = {}) {
        auto& s = Neu(std::move(name), SteuerArt::Knopf, x, y, b, h, pixel);
        s.text = std::move(text);
        s.hinweis = std::move(hinweis);
        return s;
    }
    // A combo box whose text may be typed, as most of the planner's boxes are.
    SteuerBeschreibung& Auswahl(std::string name, int x, int y, int b, int h, int pixel) {
        auto& s = Neu(std::move(name), SteuerArt::Auswahl, x, y, b, h, pixel);
        s.editierbar = true;
        return s;
    }
    // An edit field; a read-only one takes the focus by click only.
    SteuerBeschreibung& Feld(std::string name, int x, int y, int b, int h, int pixel, bool nurLesen,
                             std::optional<Farbe> hintergrund = std::nullopt) {
        auto& s = Neu(std::move(name), SteuerArt::Feld, x, y, b, h, pixel);
        s.nurLesen = nurLesen;
        if (nurLesen) s.fokus = Fokusart::Klick;
        s.farbe = hintergrund;
        return s;
    }
    SteuerBeschreibung& Kasten(std::string name, int x, int y, int b, int h, std::string text, int pixel) {
        auto& s = Neu(std::move(name), SteuerArt::Kasten, x, y, b, h, pixel);
        s.text = std::move(text);
        return s;
    }
    SteuerBeschreibung& Tafel(std::string name, int x, int y, int b, int h,
                              std::optional<Farbe> hintergrund = std::nullopt) {
        auto& s = Neu(std::move(name), SteuerArt::Tafel, x, y, b, h, 0);
        s.farbe = hintergrund;
        return s;
    }
    SteuerBeschreibung& Liste(std::string name, int x, int y, int b, int h, int pixel) {
        return Neu(std::move(name), SteuerArt::Liste, x, y, b, h, pixel);
    }
    SteuerBeschreibung& Memo(std::string name, int x, int y, int b, int h, int pixel) {
        return Neu(std::move(name), SteuerArt::Memo, x, y, b, h, pixel);
    }
    SteuerBeschreibung& Bild(std::string name, int x, int y, int b, int h, std::string bild) {
        auto& s = Neu(std::move(name), SteuerArt::Bild, x, y, b, h, 0);
        s.bild = std::move(bild);
        s.fokus = Fokusart::Keiner;
        return s;
    }
    SteuerBeschreibung& Zeichenflaeche(std::string name, int x, int y, int b, int h) {
        auto& s = Neu(std::move(name), SteuerArt::Zeichenflaeche, x, y, b, h, 0);
        s.fokus = Fokusart::Keiner;
        return s;
    }

    FensterBeschreibung& Fenster() { return f_; }
    FensterBeschreibung Fertig() {
        ZugangAbleiten(f_);
        return std::move(f_);
    }

private:
    SteuerBeschreibung& Neu(std::string name, SteuerArt art, int x, int y, int b, int h, int pixel) {
        SteuerBeschreibung s;
        s.name = std::move(name);
        s.art = art;
        s.eltern = eltern_;
        s.x = x;
        s.y = y;
        s.breite = b;
        s.hoehe = h;
        s.schrift.pixel = pixel;
        s.tabFolge = static_cast<int>(f_.steuer.size());
        if (art == SteuerArt::Label || art == SteuerArt::Tafel) s.fokus = Fokusart::Keiner;
        f_.steuer.push_back(std::move(s));
        return f_.steuer.back();
    }

    FensterBeschreibung f_;
    std::string eltern_;
};

}  // namespace kl
