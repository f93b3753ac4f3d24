// The PDF side of "--wahlzettel": the same drawing as the printed sheet, through
// Qt's PDF writer on an offscreen application that is started on first use.
// The only Qt in the year-group tool.
#pragma once

#include <memory>

#include "stufe/programm.h"

class QGuiApplication;

namespace kl::stufe {

// Owns the Qt application it starts; must outlive every use of its writer and
// end before main returns (Qt must not be torn down among the static objects).
class PdfZettel {
public:
    PdfZettel();
    ~PdfZettel();
    PdfZettel(const PdfZettel&) = delete;
    PdfZettel& operator=(const PdfZettel&) = delete;

    ZettelSchreiber Schreiber();
    // Starts the offscreen application when none runs (for other PDF writers of the tool).
    void AnwendungStarten() { AnwendungSicherstellen(); }

private:
    void AnwendungSicherstellen();

    int argc_ = 1;
    char name_[16] = "kurslotse-stufe";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace kl::stufe
