#include "stufe/wahlzettel_pdf.h"

#include <QGuiApplication>
#include <QString>
#include <memory>

#include "ui/druck.h"

namespace kl::stufe {
namespace fs = std::filesystem;
PdfZettel::PdfZettel() = default;
PdfZettel::~PdfZettel() = default;

// Qt needs an application object for fonts and painting; a report without
// sheets never starts one, and the tool never needs a display.
void PdfZettel::AnwendungSicherstellen() {
    if (QGuiApplication::instance() != nullptr) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

ZettelSchreiber PdfZettel::Schreiber() {
    return [this](const Laufbahn& p, const fs::path& ziel) -> std::optional<std::string> {
        AnwendungSicherstellen();
        // The sheet's date line shows the evaluation day, with the time of the run.
        DruckZeitpunkt jetzt = ui::JetztZeitpunkt();
        jetzt.datum = Datum{p.a.HeuteTag, p.a.HeuteMonat, p.a.HeuteJahr};

        // Drawn in memory and written through the checked writer: an old sheet
        // is only replaced by a new one that is on disk completely.
        QString fehler;
        if (ui::WahlzettelAlsPdf(p, ziel, jetzt, &fehler) != ui::DruckErgebnis::Gedruckt)
            return fehler.isEmpty() ? std::string("Die PDF-Datei kann nicht geschrieben werden.")
                                    : fehler.toStdString();
        return std::nullopt;
    };
}

}  // namespace kl::stufe
