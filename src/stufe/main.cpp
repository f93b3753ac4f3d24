// kurslotse-stufe: the year-group evaluation for teachers. Reads the clock and
// hands everything else to the library.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "blockung/programm.h"
#include "stufe/kurslisten_pdf.h"
#include "stufe/programm.h"
#include "stufe/wahlzettel_pdf.h"

int main(int argc, char** argv) {
    // A closed standard channel would be taken by the next file opened (a sheet,
    // the student list) and the report written into it: occupy it first. A
    // closed standard output is then a report that cannot be written.
    bool ausgabeGeschlossen = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1) continue;
        if (fd == 1) ausgabeGeschlossen = true;
        const int ersatz = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (ersatz >= 0 && ersatz != fd) {
            ::dup2(ersatz, fd);
            ::close(ersatz);
        }
    }
    if (ausgabeGeschlossen) {
        std::cerr << "kurslotse-stufe: Die Standardausgabe ist geschlossen; der Bericht kann nicht geschrieben "
                     "werden.\n";
        return kl::stufe::ExitUngueltig;
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    const kl::Datum heute{lokal.tm_mday, lokal.tm_mon + 1, lokal.tm_year + 1900};
    kl::stufe::PdfZettel pdf;
    const auto wanduhr = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    if (kl::blockung::IstBlockungsAufruf(args))
        return kl::blockung::BlockungProgramm(args, std::cout, std::cerr, wanduhr, kl::stufe::KurslistenSchreiber(pdf));
    return kl::stufe::StufeProgramm(args, heute, std::cout, std::cerr, pdf.Schreiber());
}
