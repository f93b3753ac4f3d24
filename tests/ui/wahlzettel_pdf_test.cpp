// The selection sheet end to end: drawn by Qt into a PDF, read back like paper
// with the real tools (pdftoppm + zbarimg for the barcode, pdftotext for the
// texts, pdffonts for the embedded font), and printed through the printer dialog.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>

#include "check/pruefansicht.h"
#include "files/auswahlcode.h"
#include "gemeinsam/laufbahn_bauen.h"
#include "sheet/namenseingabe.h"
#include "sheet/wahlzettel.h"
#include "ui/druck.h"
#include "ui/qtflaeche.h"

namespace kl {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "wahlzettel_pdf_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct Ausgabe {
    int rc = -1;
    QByteArray out, err;
};

// Runs one of the tools the school uses to read sheets; a missing tool fails the test.
Ausgabe Werkzeug(const QString& name, const QStringList& argumente) {
    Ausgabe a;
    const QString pfad = QStandardPaths::findExecutable(name);
    EXPECT_FALSE(pfad.isEmpty()) << name.toStdString() << " fehlt (poppler-utils / zbar-tools installieren)";
    if (pfad.isEmpty()) return a;
    QProcess p;
    p.start(pfad, argumente);
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << name.toStdString() << " hängt";
        p.kill();
        return a;
    }
    a.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    a.out = p.readAllStandardOutput();
    a.err = p.readAllStandardError();
    return a;
}

QString Einfach(QString s) { return s.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

// A course path entered in the main window; the names and the alternative project
// course as the name-entry panel stores them.
Planer BeispielPlaner() {
    using R = RasterTyp;
    using F = FachTyp;
    Planer p = test::Laufbahnbau()
                   .Fach(R::FS1, F::E5)
                   .Fach(R::NW1, F::Bi)
                   .Fach(R::NW2, F::Ph)
                   .Fach(R::GW, F::Sw)
                   .Fach(R::Et, F::Pl)
                   .Fach(R::KM, F::Mu)
                   .Fach(R::Wa1, F::F7)
                   .Fach(R::Wa2, F::Inf)
                   .Fach(R::VK1, F::VKM)
                   .Fach(R::PK, F::PKPC)
                   .Abi(AbiDe, 1)
                   .Abi(AbiFS1, 2)
                   .Abi(AbiNW1, 3)
                   .Abi(AbiMa, 4)
                   .Schriftlich(R::NW1);
    p.z.Vorname = "Jean Luc";
    p.z.Nachname = "Müller-Özdemir";
    p.z.AlternativPK = FachTyp::PKTL;
    return p;
}

const DruckZeitpunkt kJetzt{Datum{9, 5, 2025}, 14, 30};

// What a scanner must read from the bars: the 27 printed symbol values as code set B characters.
std::string ErwarteteSymbole(const LaufbahnZustand& z) {
    const Auswahlcode code = AuswahlcodeBilden(z);
    std::string s;
    for (int i = 1; i <= AuswahlcodeLaenge; ++i)
        s += static_cast<char>(32 + TransportWert(i, code[static_cast<std::size_t>(i)]));
    return s;
}

// The page as a 300 dpi grey image, the way the school's scanner sees it.
QString Rastern(const QString& pdf, const QString& ziel) {
    const Ausgabe a =
        Werkzeug(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                              QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, ziel});
    EXPECT_EQ(a.rc, 0) << a.err.toStdString();
    return ziel + QStringLiteral(".png");
}

std::string Strichcode(const QString& png) {
    const Ausgabe a = Werkzeug(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"),
                                                           QStringLiteral("-Scode128.enable"), png});
    EXPECT_EQ(a.rc, 0) << "no barcode found: " << a.err.toStdString();
    std::string s = a.out.toStdString();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

class WahlzettelPdf : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(dir_.isValid());
    }
    QString Pfad(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(WahlzettelPdf, StrichcodeTexteUndSchriftWieAufPapier) {
    const Planer p = BeispielPlaner();
    const QString pdf = Pfad(QStringLiteral("wahlzettel.pdf"));
    QString fehler;
    ASSERT_EQ(ui::WahlzettelAlsPdf(p, pdf, kJetzt, &fehler), ui::DruckErgebnis::Gedruckt) << fehler.toStdString();

    // One A4 portrait page.
    const Ausgabe info = Werkzeug(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(QString::fromUtf8(info.out).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("(A4)")) << info.out.toStdString();

    // The barcode carries the 27 printed symbol values.
    const QString png = Rastern(pdf, Pfad(QStringLiteral("seite")));
    EXPECT_EQ(Strichcode(png), ErwarteteSymbole(p.z));

    // The texts can be read back.
    const Ausgabe text = Werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_EQ(text.rc, 0);
    const QString inhalt = Einfach(QString::fromUtf8(text.out));
    for (const char* erwartet : {
             "Wendrakisches Gymnasium Torvenau",
             "Name : Jean Luc Müller-Özdemir",
             "Abgabe bis Freitag,",
             "9. Mai, beim",
             "im Sekretariat.",
             "1. Englisch (ab 5) (schriftl.)",
             "Projektkurs: Podcast (JgSt Q1)",
             "09. 05. 2025, 14. 30 Uhr",
         }) {
        EXPECT_TRUE(inhalt.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << inhalt.toStdString();
    }
    const QString codeZeile = QString::fromStdString(AuswahlcodeText(AuswahlcodeBilden(p.z)));
    EXPECT_TRUE(inhalt.contains(codeZeile)) << codeZeile.toStdString();

    // Times New Roman is set as the embedded Liberation Serif, regular and bold.
    const Ausgabe fonts = Werkzeug(QStringLiteral("pdffonts"), {pdf});
    ASSERT_EQ(fonts.rc, 0);
    const QStringList zeilen = QString::fromUtf8(fonts.out).split('\n', Qt::SkipEmptyParts);
    int serif = 0;
    bool fett = false;
    for (const QString& z : zeilen.mid(2)) {
        const QStringList spalten = z.split(' ', Qt::SkipEmptyParts);
        if (spalten.size() < 5) continue;
        EXPECT_TRUE(z.contains(QStringLiteral(" yes "))) << "font not embedded: " << z.toStdString();
        if (spalten[0].contains(QStringLiteral("LiberationSerif"))) {
            ++serif;
            if (spalten[0].contains(QStringLiteral("Bold"))) fett = true;
        }
    }
    EXPECT_GE(serif, 2) << fonts.out.toStdString();
    EXPECT_TRUE(fett) << fonts.out.toStdString();

    // The emblem stands in the upper right corner (16.7 .. 19.7 units; 124 pixels per unit at 300 dpi).
    QImage seite(png);
    ASSERT_FALSE(seite.isNull());
    EXPECT_EQ(seite.width(), 2480);
    int dunkel = 0;
    for (int y = 124 + 10; y < 4 * 124 - 10; y += 4)
        for (int x = int(16.7 * 124) + 10; x < int(19.7 * 124) - 10; x += 4)
            if (qGray(seite.pixel(x, y)) < 128) ++dunkel;
    EXPECT_GT(dunkel, 500) << "emblem missing";
}

TEST_F(WahlzettelPdf, SeiteIstA4HochMitRund4960PixelnBreite) {
    QPdfWriter pdf(Pfad(QStringLiteral("mass.pdf")));
    pdf.setResolution(600);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    EXPECT_NEAR(pdf.width(), 4960, 3);  // Qt sets A4 as 595 x 842 points: 4958 x 7017
    EXPECT_NEAR(pdf.height(), 7016, 3);
}

TEST_F(WahlzettelPdf, EmblemIst312MalFarbig) {
    const QImage bild = ui::BildLaden(QStringLiteral("emblem"));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), QSize(312, 312));
    EXPECT_EQ(bild.depth(), 24);
    int bunt = 0;
    for (int y = 0; y < 312; y += 3)
        for (int x = 0; x < 312; x += 3) {
            const QColor c = bild.pixelColor(x, y);
            if (std::abs(c.red() - c.blue()) > 60 || std::abs(c.red() - c.green()) > 60) ++bunt;
        }
    EXPECT_GT(bunt, 1000) << "the emblem is a colour picture";
}

TEST_F(WahlzettelPdf, SchriftTimesNewRomanWirdLiberationSerif) {
    EXPECT_EQ(ui::SchriftFamilie(QStringLiteral("Times New Roman")).toLower().contains("liberation serif") ||
                  ui::SchriftFamilie(QStringLiteral("Times New Roman")) == QStringLiteral("Times New Roman"),
              true);
    QFont f(ui::SchriftFamilie(QStringLiteral("Times New Roman")));
    EXPECT_TRUE(QFontInfo(f).family().contains(QStringLiteral("Liberation Serif")))
        << QFontInfo(f).family().toStdString();
}

// The sheet's file name is made without Qt (the web page offers the same one);
// what counts as white space there must be what QString counts, for every
// character a name can hold, at its ends and inside.
TEST(WahlzettelDateiname, LeerraumWieInQt) {
    const auto teil = [](const QString& name) {
        QString t = name.trimmed();
        for (QChar& c : t) {
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c == QLatin1Char(':') ||
                c.isSpace())
                c = QLatin1Char('_');
        }
        return t;
    };
    int abweichend = 0;
    for (char32_t c = 1; c < 0x10000 && abweichend < 10; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const QString zeichen = QString::fromUcs4(&c, 1);
        LaufbahnZustand z;
        z.Nachname = (zeichen + QStringLiteral("a") + zeichen + QStringLiteral("b") + zeichen).toStdString();
        z.Vorname = zeichen.toStdString();
        const QString qt = QStringLiteral("Wahlzettel_%1_%2.pdf")
                               .arg(teil(QString::fromStdString(z.Nachname)), teil(QString::fromStdString(z.Vorname)));
        if (QString::fromStdString(WahlzettelDateiname(z)) != qt) {
            ++abweichend;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

TEST_F(WahlzettelPdf, NichtBeschreibbarerPfadMeldetFehler) {
    const QString pdf = Pfad(QStringLiteral("fehlt/unter/ordner.pdf"));
    QString fehler;
    EXPECT_EQ(ui::WahlzettelAlsPdf(BeispielPlaner(), pdf, kJetzt, &fehler), ui::DruckErgebnis::Fehler);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A full disk for this process while it lives: files cannot grow beyond
// `bytes` (writes then fail with EFBIG instead of ending the process).
class VollePlatte {
public:
    explicit VollePlatte(rlim_t bytes) {
        alt_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        ok_ = ::getrlimit(RLIMIT_FSIZE, &alt_) == 0;
        const rlimit neu{bytes, alt_.rlim_max};
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~VollePlatte() {
        ::setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alt_signal_);
    }
    bool ok() const { return ok_; }

private:
    rlimit alt_{};
    void (*alt_signal_)(int) = nullptr;
    bool ok_ = false;
};

// Both ways the planner writes a sheet to a file: a full disk is an error with
// the file named, and the sheet written before stays as it was.
TEST_F(WahlzettelPdf, VollePlatteMeldetFehlerUndBehaeltDenAltenZettel) {
    const QString pdf = Pfad(QStringLiteral("alt.pdf"));
    ASSERT_EQ(ui::WahlzettelAlsPdf(BeispielPlaner(), pdf, kJetzt), ui::DruckErgebnis::Gedruckt);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray alt = f.readAll();
    f.close();
    ASSERT_GT(alt.size(), 8000);

    const std::function<ui::DruckErgebnis(QString*)> wege[] = {
        [&](QString* fehler) { return ui::WahlzettelAlsPdf(BeispielPlaner(), pdf, kJetzt, fehler); },
        [&](QString* fehler) {
            QPrinter drucker(QPrinter::HighResolution);
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(pdf);
            return ui::WahlzettelAufDrucker(drucker, BeispielPlaner(), kJetzt, fehler);
        },
    };
    for (const auto& weg : wege) {
        QString fehler;
        ui::DruckErgebnis e;
        {
            VollePlatte voll(4096);
            ASSERT_TRUE(voll.ok());
            e = weg(&fehler);
        }
        EXPECT_EQ(e, ui::DruckErgebnis::Fehler);
        EXPECT_TRUE(fehler.contains(QStringLiteral("alt.pdf"))) << fehler.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), alt) << "the old sheet is kept whole";
        f.close();
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.pdf")});
    }
}

// The printer dialog, answered the way a user would.
void DialogBeantworten(bool bestaetigen, int* kopienImDialog) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no printer dialog shown";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            return;
        }
        if (kopienImDialog) *kopienImDialog = dialog->printer()->copyCount();
        if (bestaetigen) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST_F(WahlzettelPdf, DialogAbbrechenDrucktNichts) {
    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = Pfad(QStringLiteral("abgebrochen.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    DialogBeantworten(false, nullptr);
    EXPECT_EQ(ui::WahlzettelMitDialog(drucker, BeispielPlaner(), kJetzt), ui::DruckErgebnis::Abgebrochen);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(WahlzettelPdf, DruckenInDateiUeberDenDialogMitEinerKopie) {
    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = Pfad(QStringLiteral("dialog.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    drucker.setCopyCount(3);  // left over from an earlier print job
    int kopien = -1;
    DialogBeantworten(true, &kopien);
    const Planer p = BeispielPlaner();
    EXPECT_EQ(ui::WahlzettelMitDialog(drucker, p, kJetzt), ui::DruckErgebnis::Gedruckt);
    EXPECT_EQ(kopien, 1) << "the dialog is preset to one copy";
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(Strichcode(Rastern(pdf, Pfad(QStringLiteral("dialog")))), ErwarteteSymbole(p.z));
}

// "Drucken" on the name entry: names stored, the grade table prepared while no
// estimate exists, then the dialog and the sheet.
TEST_F(WahlzettelPdf, DruckenAusDerNamenseingabe) {
    Planer p = BeispielPlaner();
    p.z.Vorname.clear();
    p.z.Nachname.clear();
    PruefAnsicht v;
    v.OKBut.aktiv = true;
    v.VornameEdit.text = "Anne-Marie";
    v.NachnameEdit.text = "Jürgens";

    QPrinter drucker(QPrinter::HighResolution);
    const QString pdf = Pfad(QStringLiteral("namenseingabe.pdf"));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    int vorbereitet = 0;
    ui::DialogWahlzettelDrucker seam(
        nullptr, [&](Planer&) { ++vorbereitet; }, &drucker);

    DialogBeantworten(true, nullptr);
    EXPECT_TRUE(DruckenButClick(p, v, seam));
    EXPECT_EQ(vorbereitet, 1);
    EXPECT_EQ(p.z.Vorname, "Anne-Marie");
    EXPECT_EQ(p.z.Nachname, "Jürgens");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const Ausgabe text = Werkzeug(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(Einfach(QString::fromUtf8(text.out)).contains(QStringLiteral("Name : Anne-Marie Jürgens")));

    // A current estimate is printed as it stands, without preparing the table again.
    p.z.NotenBerechnet = 1;
    QFile::remove(pdf);
    DialogBeantworten(false, nullptr);
    EXPECT_FALSE(DruckenButClick(p, v, seam)) << "cancelled dialog: nothing printed";
    EXPECT_EQ(vorbereitet, 1);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace kl
