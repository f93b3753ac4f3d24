/*
 * Builds the course-list PDF writer for the block tool. The returned function draws all lists with
 * Qt into a byte buffer and only then hands the bytes to DateiErsetzen, so a failure while drawing
 * leaves the target file as it was.
 */
#include "stufe/kurslisten_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "blockung/kurslisten_zeichnen.h"
#include "files/ersetzen.h"
#include "ui/qtflaeche.h"

namespace kl::stufe {

blockung::KurslistenPdf KurslistenSchreiber(PdfZettel& anwendung) {
    // The PdfZettel is captured by reference, so it must outlive the returned function; its Qt
    // application is started on each call before any Qt object is made.
    return [&anwendung](const std::vector<blockung::Kursliste>& listen, const std::string& titel,
                        const std::filesystem::path& ziel) -> std::optional<std::string> {
        anwendung.AnwendungStarten();
        QByteArray daten;
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&puffer);
            pdf.setCreator(QStringLiteral("Kurslotse"));
            pdf.setTitle(QString::fromStdString(titel));
            // At 300 dpi an A4 page is about 2480 by 3508 device pixels (210 mm and 297 mm at 300
            // per 25.4 mm), the size the drawing surface receives.
            pdf.setResolution(300);
            // The drawing keeps its own margins.
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
            QPainter maler;
            if (!maler.begin(&pdf)) return std::string("Die PDF-Datei kann nicht angelegt werden.");
            ui::QtFlaeche flaeche(maler, pdf.width(), pdf.height());
            bool erste = true;
            // The first request draws on the page the writer already opened; every later request
            // starts a new page first.
            blockung::KurslistenZeichnen(listen, titel, [&]() -> Zeichenflaeche& {
                if (!erste) pdf.newPage();
                erste = false;
                return flaeche;
            });
            if (!maler.end()) return std::string("Die PDF-Datei kann nicht gezeichnet werden.");
        }
        return DateiErsetzen(ziel, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
    };
}

}  // namespace kl::stufe
