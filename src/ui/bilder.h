// The pictures of the windows, drawn here rather than shipped as bitmaps: the
// decorative picture of the main window and the happy and sad faces of the
// grade window.
#pragma once

#include <QPixmap>
#include <QSize>

namespace kl::ui {

QPixmap DekoBild(QSize groesse);
// A winking smiley with a raised thumb (Abitur passed).
QPixmap FreudeBild(QSize groesse);
// A crying smiley (not passed).
QPixmap TrauerBild(QSize groesse);

}  // namespace kl::ui
