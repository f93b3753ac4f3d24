#include "stufe/kurslisten_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include "files/ersetzen.h"

namespace kl::stufe {

blockung::KurslistenPdf KurslistenSchreiber(PdfZettel& anwendung) {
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
            pdf.setResolution(300);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                          QPageLayout::Millimeter));
            QPainter maler;
            if (!maler.begin(&pdf)) return std::string("Die PDF-Datei kann nicht angelegt werden.");
            const int breite = pdf.width();
            const int zeile = pdf.resolution() * 6 / 25;  // about 6 mm
            bool erste = true;
            for (const auto& l : listen) {
                if (!erste) pdf.newPage();
                erste = false;
                QFont kopf(QStringLiteral("Liberation Sans"), 16, QFont::Bold);
                maler.setFont(kopf);
                int y = zeile;
                maler.drawText(0, y, QString::fromStdString("Kursliste " + l.kurs));
                y += zeile;
                maler.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
                maler.drawText(0, y,
                               QString::fromStdString(titel + ", Schiene " +
                                                      (l.schiene >= 0 ? std::to_string(l.schiene + 1) : "-") + ", " +
                                                      std::to_string(l.schueler.size()) + " Schüler"));
                y += zeile / 2;
                maler.drawLine(0, y, breite, y);
                y += zeile;
                maler.setFont(QFont(QStringLiteral("Liberation Sans"), 11));
                int nr = 0;
                for (const auto& s : l.schueler) {
                    if (y > pdf.height() - zeile) {
                        pdf.newPage();
                        y = zeile;
                    }
                    ++nr;
                    maler.drawText(0, y, QString::number(nr) + QStringLiteral("."));
                    maler.drawText(breite / 12, y, QString::fromStdString(s.nachname + ", " + s.vorname));
                    maler.drawText(breite * 3 / 4, y, QString::fromStdString(s.art));
                    y += zeile;
                }
            }
            if (!maler.end()) return std::string("Die PDF-Datei kann nicht gezeichnet werden.");
        }
        return DateiErsetzen(ziel, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
    };
}

}  // namespace kl::stufe
