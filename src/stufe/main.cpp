// kurslotse-stufe: the year-group evaluation for teachers. Reads the clock and
// hands everything else to the library.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "stufe/programm.h"
#include "stufe/wahlzettel_pdf.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    const kl::Datum heute{lokal.tm_mday, lokal.tm_mon + 1, lokal.tm_year + 1900};
    kl::stufe::PdfZettel pdf;
    return kl::stufe::StufeProgramm(args, heute, std::cout, std::cerr, pdf.Schreiber());
}
