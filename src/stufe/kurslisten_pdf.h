// The PDF side of "--blockung --kurslisten": one A4 page per course with its
// band and students, drawn by Qt's PDF writer into memory and written through
// the checked writer. Needs the Qt application that PdfZettel starts.
#pragma once

#include "blockung/programm.h"
#include "stufe/wahlzettel_pdf.h"

namespace kl::stufe {

blockung::KurslistenPdf KurslistenSchreiber(PdfZettel& anwendung);

}  // namespace kl::stufe
