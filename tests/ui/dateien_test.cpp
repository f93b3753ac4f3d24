// Files and teacher mode through the real windows: saving and opening with the
// file dialogs in a temporary directory, and a year-group directory with a
// student list, a scan typed into the scan field, the student chooser and the
// stepping buttons.
#include <QFile>
#include <QLabel>

#include "files/abidatei.h"
#include "files/auswahlcode.h"
#include "files/stufendaten.h"
#include "files/zeichensatz.h"
#include "ui_umgebung.h"

namespace kl::test {
namespace {

namespace fs = std::filesystem;

TEST_F(UiTest, SpeichernUndOeffnenUeberDieDateidialoge) {
    Starten();
    Waehlen("WahlWa1", QStringLiteral("Französisch (ab 7)"));
    Waehlen("AbiDeu", QStringLiteral("LK A"));
    // A name without a dot gets ".abi".
    const QString ziel = QDir(Verzeichnis()).filePath(QStringLiteral("Anna_Test"));
    DateiWaehlen(ziel);
    Klicken("Button5");
    const QString datei = ziel + QStringLiteral(".abi");
    ASSERT_TRUE(QFile::exists(datei)) << QDir(Verzeichnis()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(QFileInfo(datei).size(), 920);

    // "Fächer löschen" asks first, and opening over the cleared planning asks whether to keep it.
    BoxAntworten(QMessageBox::Yes);
    Klicken("Button2");
    ASSERT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::leer);
    BoxAntworten(QMessageBox::Discard);
    DateiWaehlen(datei);
    Klicken("Button3");
    EXPECT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::F7);
    EXPECT_EQ(P().z.AbiWahl[AbiDe], 1);
    EXPECT_EQ(H<QLineEdit>("Wa11")->text(), QStringLiteral("Französisch"));
    EXPECT_EQ(H<QComboBox>("AbiDeu")->currentText(), QStringLiteral("LK A"));
    EXPECT_EQ(programm_->stufe().AktDateiName, "Anna_Test.abi");

    // Cancelling the dialog changes nothing.
    DialogBeantworten<QFileDialog>([](QFileDialog* d) { d->reject(); });
    Klicken("Button3");
    EXPECT_EQ(P().z.Fach(RasterTyp::Wa1), FachTyp::F7);
}

// "Speichern" starts beside the opened file with the student's own name and
// asks before it replaces a file; "Nein" leaves the old file as it was.
TEST_F(UiTest, SpeichernSchlaegtDenSchuelernamenVorUndFragtVorDemErsetzen) {
    Starten();
    const QString ordner = QDir(Verzeichnis()).filePath(QStringLiteral("Klasse"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    LaufbahnZustand z;
    z.Nachname = "Müller";
    z.Vorname = "Anna";
    const QString alt = QDir(ordner).filePath(QStringLiteral("alt.abi"));
    ASSERT_FALSE(SatzSchreiben(SatzBilden(z), alt.toStdString()));
    DateiWaehlen(alt);
    Klicken("Button3");
    ASSERT_EQ(P().z.Nachname, "Müller");
    Waehlen("WahlWa1", QStringLiteral("Geschichte"));

    QString verzeichnis, name;
    bool fragt = false;
    DialogBeantworten<QFileDialog>([&](QFileDialog* d) {
        verzeichnis = d->directory().absolutePath();
        if (auto* feld = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = feld->text();
        fragt = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->reject();
    });
    Klicken("Button5");
    EXPECT_EQ(verzeichnis, QDir(ordner).absolutePath());
    EXPECT_EQ(name, QStringLiteral("Müller_Anna.abi"));
    EXPECT_TRUE(fragt);

    // Choosing the existing file: the dialog asks; "Nein" keeps it and the planning stays unsaved.
    QFile datei(alt);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();
    QString frage;
    DialogBeantworten<QFileDialog>([&](QFileDialog* d) {
        BoxAntworten(QMessageBox::No, &frage);
        d->setDirectory(ordner);
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("alt.abi"));
        static_cast<QDialog*>(d)->accept();
        if (d->isVisible()) d->reject();
    });
    Klicken("Button5");
    EXPECT_FALSE(frage.isEmpty()) << "keine Frage vor dem Ersetzen";
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    datei.close();
    EXPECT_TRUE(Haupt()->Geaendert());
}

TEST_F(UiTest, EinLesefehlerErscheintAlsDeutscheMeldung) {
    Starten();
    // A file the program may list but not read: a broken symbolic link.
    const QString kaputt = QDir(Verzeichnis()).filePath(QStringLiteral("weg.abi"));
    QFile::link(QDir(Verzeichnis()).filePath(QStringLiteral("gibtesnicht")), kaputt);
    P().a.StartModus = StartModusTyp::Fertig;
    programm_->stufe().AktDateiPfad = kaputt.toStdString();
    programm_->stufe().StufenverzeichnisAktiv = false;
    QString meldung;
    BoxAntworten(QMessageBox::Ok, &meldung);
    // Qt's dialog would refuse the broken link itself; the program must meet it.
    DateiWaehlen(kaputt, DialogPruefung::Ohne);
    Klicken("Button3");
    QTRY_VERIFY_WITH_TIMEOUT(!meldung.isEmpty(), 2000);
    EXPECT_FALSE(meldung.isEmpty());
}

// The 27 characters a scanner would type for a state on this keyboard layout.
QString ScanZeichen(const LaufbahnZustand& z) {
    const Auswahlcode code = AuswahlcodeBilden(z);
    QString text;
    for (int pos = 1; pos <= AuswahlcodeLaenge; ++pos) {
        const int wert = code[static_cast<std::size_t>(pos)];
        int gefunden = -1;
        for (int c = 32; c < 256 && gefunden < 0; ++c) {
            int v = LayoutKorrektur(c - 32);
            if (pos >= 17) v = NamenZeichen(v);
            if (v == wert) gefunden = c;
        }
        EXPECT_GE(gefunden, 0) << "Position " << pos;
        const std::string byte(1, static_cast<char>(gefunden));
        text += QString::fromStdString(Cp1252NachUtf8(byte));
    }
    return text;
}

class LehrerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        fs::create_directories(fs::path(Verzeichnis().toStdString()) / "EF");
        const std::string liste =
            "Nr;Klasse;Kurs;Stufe;Id;Name;Vorname;\n"
            "1;a;b;\"EF\";5;\"Musterfrau\";\"Erika\";\n"
            "2;a;b;\"EF\";6;\"Berg\";\"Jonas\";\n";
        QFile f(QDir(Verzeichnis()).filePath(QString::fromUtf8("EF/Sch\xc3\xbcler EF.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(Utf8NachCp1252(liste)));
    }
};

TEST_F(LehrerTest, ScanSchuelerwahlUndLehrermodusAus) {
    Starten();
    ASSERT_EQ(P().a.Lehrermodus, 1);
    for (const char* n : {"ScanBut", "VorherigerSchuelerBut", "NaechsterSchuelerBut"})
        EXPECT_FALSE(H(n)->isHidden()) << n;

    Klicken("ScanBut");
    ASSERT_FALSE(H("ScanPanel")->isHidden());
    auto* scan = H<QLineEdit>("ScanEdit");
    EXPECT_TRUE(scan->hasFocus());

    LaufbahnZustand bogen;
    bogen.Fach(RasterTyp::FS1) = FachTyp::E5;
    bogen.Fach(RasterTyp::NW1) = FachTyp::Bi;
    bogen.Fach(RasterTyp::NW2) = FachTyp::Ph;
    bogen.Fach(RasterTyp::GW) = FachTyp::Sw;
    bogen.Fach(RasterTyp::Et) = FachTyp::Pl;
    bogen.Fach(RasterTyp::KM) = FachTyp::Mu;
    bogen.Fach(RasterTyp::Wa1) = FachTyp::Ch;
    bogen.Fach(RasterTyp::Wa2) = FachTyp::Ge;
    bogen.Fach(RasterTyp::VK1) = FachTyp::VKD;
    bogen.Fach(RasterTyp::PK) = FachTyp::PKSF;
    bogen.AlternativPK = FachTyp::PKLT;
    bogen.Nachname = "Muste";
    bogen.Vorname = "Erika";
    const QString zeichen = ScanZeichen(bogen);
    ASSERT_EQ(zeichen.size(), 27);

    // 26 characters do nothing; the 27th decodes, saves and empties the field.
    Eintippen(scan, zeichen.left(26));
    EXPECT_EQ(scan->text(), zeichen.left(26));
    EXPECT_EQ(P().z.Fach(RasterTyp::Et), FachTyp::leer);
    Eintippen(scan, zeichen.mid(26));
    EXPECT_TRUE(scan->text().isEmpty());
    EXPECT_EQ(P().z.Fach(RasterTyp::Et), FachTyp::Pl);
    EXPECT_EQ(P().z.Fach(RasterTyp::PK), FachTyp::PKSF);
    EXPECT_EQ(P().z.Nachname, "Musterfrau");
    EXPECT_EQ(H<QLineEdit>("Et1")->text(), QStringLiteral("Philosophie"));
    EXPECT_EQ(H("ScanPanel")->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_TRUE(H<QLabel>("ScanLab")->text().startsWith(QStringLiteral("Letzter Scan: ")));
    EXPECT_TRUE(fs::exists(fs::path(Verzeichnis().toStdString()) / "EF" / "Muste_Erika.abi"));
    EXPECT_TRUE(scan->hasFocus());

    // A scan with a wrong end mark is refused and turns the panel red.
    Eintippen(scan, zeichen.left(26) + QStringLiteral("C"));
    EXPECT_TRUE(H<QLabel>("ScanLab")->text().startsWith(QStringLiteral("Fehlscan ! ")));
    EXPECT_EQ(H("ScanPanel")->palette().color(QPalette::Window), QColor(255, 0, 0));
    Klicken("Button7");
    EXPECT_TRUE(H("ScanPanel")->isHidden());

    // "Öffnen" now shows the student chooser with the scanned student.
    BoxAntworten(QMessageBox::Yes);
    Klicken("Button2");
    BoxAntworten(QMessageBox::Discard);
    Klicken("Button3");
    ASSERT_TRUE(Auswahl()->isVisible());
    QApplication::processEvents();
    auto* combo = W<QComboBox>(Auswahl(), "SchuelerCombo");
    // The chooser fills itself when it becomes active, which after the question
    // before opening comes a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), QStringLiteral("Erika Musterfrau"), 2000);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Erika Musterfrau"));
    EXPECT_EQ(W<QLabel>(Auswahl(), "SchuelerzahlLab")->text(), QStringLiteral("Schülerzahl der Stufe: 2"));
    Klicken(Auswahl(), "OeffnenBut");
    EXPECT_FALSE(Auswahl()->isVisible());
    // The main window loads the chosen file when it becomes active again.
    Haupt()->activateWindow();
    QApplication::processEvents();
    QTRY_COMPARE_WITH_TIMEOUT(P().z.Fach(RasterTyp::Et), FachTyp::Pl, 2000);
    EXPECT_TRUE(H<QLabel>("VersionsLab")->text().startsWith(QStringLiteral("Erika Musterfrau")));

    // "Lehrermodus ausschalten" keeps the student on screen and hides the teacher controls.
    Klicken("Button3");
    ASSERT_TRUE(Auswahl()->isVisible());
    Klicken(Auswahl(), "LehrerModusBut");
    Haupt()->activateWindow();
    QApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(H("ScanBut")->isHidden(), 2000);
    EXPECT_TRUE(H("NaechsterSchuelerBut")->isHidden());
    EXPECT_EQ(P().z.Fach(RasterTyp::Et), FachTyp::Pl);
}

}  // namespace
}  // namespace kl::test
