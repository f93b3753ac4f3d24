// Fonts of the windows: registers the Tahoma that ships with the system's wine
// fonts once and hands out Tahoma (or the platform's sans serif) by pixel height,
// bold texts in a face that draws bold.
#pragma once

#include <QFont>
#include <QString>

namespace kl::ui {

// Registers Tahoma regular and bold from the usual font folders; returns the
// family the windows use (Tahoma, or the platform's sans serif without it).
QString SchriftRegistrieren();
// The window font at a character height in pixels.
QFont Tahoma(int pixel, bool fett = false);
// The family that draws bold text of `familie`: Tahoma's own bold face where
// it really is bold, else Liberation Sans (Bold); other families unchanged.
QString FetteFamilie(const QString& familie);

}  // namespace kl::ui
