#include "stufe/wahlzettel_pdf.h"

#include <QGuiApplication>
#include <QString>
#include <memory>
#include <system_error>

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
    return [this](const Planer& p, const fs::path& ziel) -> std::optional<std::string> {
        AnwendungSicherstellen();
        // The sheet's date line shows the evaluation day, with the time of the run.
        DruckZeitpunkt jetzt = ui::JetztZeitpunkt();
        jetzt.datum = Datum{p.a.HeuteTag, p.a.HeuteMonat, p.a.HeuteJahr};

        // Drawn beside the target and renamed over it, so an old sheet is only
        // replaced by a complete new one.
        fs::path tmp = ziel;
        tmp += ".entsteht";
        QString fehler;
        const auto e = ui::WahlzettelAlsPdf(p, QString::fromStdString(tmp.string()), jetzt, &fehler);
        std::error_code ec;
        if (e != ui::DruckErgebnis::Gedruckt) {
            fs::remove(tmp, ec);
            return fehler.isEmpty() ? std::string("Die PDF-Datei kann nicht geschrieben werden.")
                                    : fehler.toStdString();
        }
        fs::rename(tmp, ziel, ec);
        if (ec) {
            fs::remove(tmp, ec);
            return "Die PDF-Datei kann nicht angelegt werden (" + ec.message() + ").";
        }
        return std::nullopt;
    };
}

}  // namespace kl::stufe
