// What the teacher gets from a blocking: the band plan as text, the same as
// JSON for machines, and the course lists (one per course with its students)
// as CSV; the PDF of the lists is drawn by the program from KurslistenBilden.
#pragma once

#include <string>
#include <vector>

#include "blockung/blockung.h"
#include "blockung/loeser.h"

namespace kl::blockung {

struct Kurslistenzeile {
    std::string nachname, vorname, art;  // art: the choice's kind ("GKS", "LK1", ...)
};
struct Kursliste {
    std::string kurs;
    // Every band the course lies in, 0-based: two for a course over two bands, none when unplaced.
    std::vector<int> schienen;
    std::vector<Kurslistenzeile> schueler;
};
std::vector<Kursliste> KurslistenBilden(const Problem& p, const Plan& plan);

// The bands (0-based) as every output names them: "3", "3 und 7", "-" for none;
// with the word: "Schiene 3", "Schienen 3 und 7", "Schiene -".
std::string SchienenNummern(const std::vector<int>& schienen);
std::string SchienenText(const std::vector<int>& schienen);

// Seconds with a decimal comma: "1,2".
std::string Sekunden(double s);

std::string TextAusgabe(const Problem& p, const Ergebnis& e, const std::vector<std::string>& hinweise);
std::string JsonAusgabe(const Problem& p, const Ergebnis& e, const std::vector<std::string>& hinweise);
// UTF-8 with a byte-order mark (for spreadsheet programs), ";", CR LF.
std::string KurslisteCsv(const Kursliste& k);

}  // namespace kl::blockung
