// Makes the resources compiled into the window library (info texts, pictures)
// available; a static library needs this before the first use.
#pragma once

namespace kl::ui {
void RessourcenLaden();
}
