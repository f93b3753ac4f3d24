/*
 * Registers the info and sheet resources once per process, however often RessourcenLaden is
 * called.
 */
#include "ui/ressourcen.h"

#include <QtGlobal>

static void RessourcenEinbinden() {
    Q_INIT_RESOURCE(infos);
    Q_INIT_RESOURCE(ressourcen_sheet);
}

namespace kl::ui {
void RessourcenLaden() {
    static const bool geladen = (RessourcenEinbinden(), true);
    (void)geladen;
}
}  // namespace kl::ui
