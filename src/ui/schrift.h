// Fonts of the windows: registers the Tahoma that ships with the system's wine
// fonts once and hands out Tahoma (or the platform's sans serif) by pixel height.
#pragma once

#include <QFont>
#include <QString>

namespace kl::ui {

// Registers Tahoma regular and bold from the usual font folders; returns the
// family the windows use (Tahoma, or the platform's sans serif without it).
QString SchriftRegistrieren();
// The window font at a character height in pixels.
QFont Tahoma(int pixel, bool fett = false);

}  // namespace kl::ui
