// Rebuilds the whole main-window view from the course-path state alone, after a
// plan was loaded from a file or decoded from a scan (and at the end of clearing).
// Reading the file and decoding the scan live in the files module.
#pragma once

#include <string_view>

#include "core/planer.h"

namespace kl {

// What showing a loaded plan changes besides the view: the derived values, the
// written-course flags that follow from the subjects, the later-deselection
// memory and the Abitur fields shown again. Needs no window.
void LaufbahnAbleiten(Laufbahn& l);

// Rebuilds every row, option box, caption, choice box and Abitur field from p.z.
// In teacher mode VersionsLab keeps the text its caller gave it (see VersionsLabSetzen).
void LaufbahnDarstellen(Planer& p);
// The same, with the teacher-mode heading (student's name or file name) for VersionsLab.
void LaufbahnDarstellen(Planer& p, std::string_view lehrerKopf);

// Version labels: outside teacher mode the edition text, LehrerVersionsLab hidden;
// in teacher mode lehrerKopf in VersionsLab and the version in LehrerVersionsLab.
void VersionsLabSetzen(Planer& p, std::string_view lehrerKopf);

}  // namespace kl
