/*
 * Draws each course list on fresh pages obtained from the caller's page factory, scaling every
 * distance to millimetres of an A4 width. A header with title, half-year text, bands and student
 * count comes first, then one numbered row per student. A further page is requested whenever the
 * next row would cross the bottom margin.
 */
#include "blockung/kurslisten_zeichnen.h"

namespace kl::blockung {

void KurslistenZeichnen(const std::vector<Kursliste>& listen, const std::string& titel,
                        const std::function<Zeichenflaeche&()>& neueSeite) {
    for (const Kursliste& l : listen) {
        Zeichenflaeche* f = &neueSeite();
        // 20 mm margins on A4 (210 mm wide), lines about 6 mm apart.
        const double mm = f->Breite() / 210.0;
        const double rand = 20 * mm;
        const double breite = f->Breite() - 2 * rand;
        const double zeile = 6 * mm;
        double y = rand;
        f->SchriftSetzen(SchriftArt{"Tahoma", 16, true, farben::Schwarz});
        f->Text(rand, y, "Kursliste " + l.kurs);
        y += 1.5 * zeile;
        f->SchriftSetzen(SchriftArt{"Tahoma", 10, false, farben::Schwarz});
        f->Text(rand, y,
                titel + ", " + SchienenText(l.schienen) + ", " + std::to_string(l.schueler.size()) + " Schüler");
        y += zeile;
        f->StiftSetzen(farben::Schwarz, mm / 4);
        f->Linie(rand, y, rand + breite, y);
        y += zeile / 2;
        f->SchriftSetzen(SchriftArt{"Tahoma", 11, false, farben::Schwarz});
        int nr = 0;
        for (const auto& s : l.schueler) {
            // The check runs before each student row, so a row never starts inside the bottom
            // margin; the follow-up page gets no header, only the 11-point font set again on its
            // new surface, and y restarts at the top margin.
            if (y > f->Hoehe() - rand - zeile) {
                f = &neueSeite();
                f->SchriftSetzen(SchriftArt{"Tahoma", 11, false, farben::Schwarz});
                y = rand;
            }
            ++nr;
            f->Text(rand, y, std::to_string(nr) + ".");
            // Name at one twelfth of the text width and kind of choice at three quarters.
            f->Text(rand + breite / 12, y, s.nachname + ", " + s.vorname);
            f->Text(rand + breite * 3 / 4, y, s.art);
            y += zeile;
        }
    }
}

}  // namespace kl::blockung
