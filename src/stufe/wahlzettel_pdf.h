// The PDF side of "--wahlzettel": the same drawing as the printed sheet, through
// Qt's PDF writer on an offscreen application that is started on first use.
// The only Qt in the year-group tool.
#pragma once

#include "stufe/programm.h"

namespace kl::stufe {

ZettelSchreiber PdfZettelSchreiber();

}  // namespace kl::stufe
