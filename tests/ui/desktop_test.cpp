// The planner as a desktop program: Qt's own dialogs in German, the question
// before unsaved work is lost (closing, opening, clearing), the start with a
// file or a directory from the command line, and printing to a file.
#include <QDialogButtonBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "files/abidatei.h"
#include "ui/druck.h"
#include "ui_umgebung.h"

namespace kl::test {
namespace {

namespace fs = std::filesystem;

// Removes every '&' mnemonic marker from a button text, so "&Ja" compares equal to "Ja" whatever
// letter the translation underlines.
QString OhneKuerzel(QString t) { return t.remove(QLatin1Char('&')); }

// Answers every message box that opens while it lives with `knopf` and keeps
// what it asked; unlike BoxAntworten it also notices when no box came.
class Fragen {
public:
    // Polls every 20 ms for the active modal widget instead of using a single shot, so it keeps
    // answering boxes that open inside a nested modal loop for as long as the object lives.
    explicit Fragen(QMessageBox::StandardButton knopf) {
        zeit_.setInterval(20);
        // The timer is a member, so the connection dies with the object and a scope block ends the
        // answering.
        QObject::connect(&zeit_, &QTimer::timeout, [this, knopf] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A clicked box can still be the active modal widget on the next tick before it
            // closes; without the letzte_ guard the same question would be recorded and clicked
            // twice. QPointer turns null when the box is deleted, so a later box at the same
            // address is not taken for the old one.
            if (!m || m == letzte_) return;
            letzte_ = m;
            texte.append(m->text());
            QStringList k;
            // All button texts of one box are joined with '|' into one entry, so knoepfe[i]
            // belongs to texte[i]; the tests split it again.
            for (QAbstractButton* b : m->buttons()) k.append(OhneKuerzel(b->text()));
            knoepfe.append(k.join(u'|'));
            // When the wanted standard button is missing, the failure is recorded and the box
            // rejected, so the test does not hang in the box's modal loop.
            QAbstractButton* b = m->button(knopf);
            if (b) {
                b->click();
            } else {
                ADD_FAILURE() << "Knopf fehlt in: " << m->text().toStdString();
                m->reject();
            }
        });
        zeit_.start();
    }
    // Filled in the order the boxes appeared; both lists always have the same length.
    QStringList texte, knoepfe;

private:
    QTimer zeit_;
    QPointer<QMessageBox> letzte_;
};

// ---- Qt's own texts --------------------------------------------------------

TEST(Deutsch, KnoepfeUndDruckdialog) {
    // Five standard buttons in one box check that Qt's German translation is installed, not just
    // one word.
    QMessageBox m(QMessageBox::Question, QStringLiteral("T"), QStringLiteral("F"),
                  QMessageBox::Save | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No | QMessageBox::Close);
    EXPECT_EQ(OhneKuerzel(m.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    EXPECT_EQ(OhneKuerzel(m.button(QMessageBox::Save)->text()), QStringLiteral("Speichern"));
    EXPECT_EQ(OhneKuerzel(m.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    EXPECT_EQ(OhneKuerzel(m.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
    EXPECT_EQ(OhneKuerzel(m.button(QMessageBox::Close)->text()), QStringLiteral("Schließen"));
    QPrinter drucker;
    QPrintDialog dialog(&drucker);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Drucken"));
    // A save-mode file dialog; the test expects Qt's widget dialog, where the buttons sit in a
    // QDialogButtonBox child.
    QFileDialog datei(nullptr);
    datei.setAcceptMode(QFileDialog::AcceptSave);
    auto* knoepfe = datei.findChild<QDialogButtonBox*>();
    ASSERT_NE(knoepfe, nullptr);
    EXPECT_EQ(OhneKuerzel(knoepfe->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
}

// ---- closing with and without unsaved work ---------------------------------

enum class Vorher { Nichts, Wahl, Gespeichert, Geoeffnet, Geprueft, NotenAngesehen, NoteEingetragen };
// One closing scenario: what is done before closing, how the question is answered and what must
// follow.
struct SchliessFall {
    const char* name;
    Vorher vorher;
    QMessageBox::StandardButton antwort;  // to the question, if one comes
    bool speicherdialogAbbrechen;         // "Speichern" leads to a cancelled save dialog
    bool frage;                           // the question is expected
    // Whether close() must return true and the main window end up hidden.
    bool geschlossen;
};

// Lets gtest print a case readably, e.g. "NachEinerWahlAbbrechen (mit Frage, bleibt offen)".
void PrintTo(const SchliessFall& f, std::ostream* os) {
    *os << f.name << (f.frage ? " (mit Frage" : " (ohne Frage") << (f.geschlossen ? ", schließt)" : ", bleibt offen)");
}

class Schliessen : public UiTest, public ::testing::WithParamInterface<SchliessFall> {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Closing the main window is the thing under test, so it must not also quit the
        // application.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    // Paths inside the test's temporary directory; the name is read as Latin-1, which suits the
    // plain ASCII names used here.
    QString Datei(const char* name) const { return QDir(Verzeichnis()).filePath(QString::fromLatin1(name)); }
};

// Only a changed choice or an entered mark brings the question; only Cancel or a cancelled save
// dialog keeps the window open.
const SchliessFall kSchliessFaelle[] = {
    {"FrischGestartet", Vorher::Nichts, QMessageBox::Cancel, false, false, true},
    {"NachDerPruefung", Vorher::Geprueft, QMessageBox::Cancel, false, false, true},
    {"NotenNurAngesehen", Vorher::NotenAngesehen, QMessageBox::Cancel, false, false, true},
    {"NachEinerNote", Vorher::NoteEingetragen, QMessageBox::Discard, false, true, true},
    {"NachEinerWahlNichtSpeichern", Vorher::Wahl, QMessageBox::Discard, false, true, true},
    {"NachEinerWahlAbbrechen", Vorher::Wahl, QMessageBox::Cancel, false, true, false},
    {"NachEinerWahlSpeichern", Vorher::Wahl, QMessageBox::Save, false, true, true},
    {"SpeicherdialogAbgebrochen", Vorher::Wahl, QMessageBox::Save, true, true, false},
    {"NachDemSpeichern", Vorher::Gespeichert, QMessageBox::Cancel, false, false, true},
    {"NachDemOeffnen", Vorher::Geoeffnet, QMessageBox::Cancel, false, false, true},
};

TEST_P(Schliessen, FragtNurBeiUngespeicherterArbeit) {
    const SchliessFall& f = GetParam();
    Starten();
    switch (f.vorher) {
        case Vorher::Nichts:
            break;
        case Vorher::Wahl:
            Waehlen("WahlFS1", QStringLiteral("Englisch (ab 5)"));
            break;
        // Saving clears the changed flag, so closing afterwards must not ask.
        case Vorher::Gespeichert:
            Waehlen("WahlFS1", QStringLiteral("Englisch (ab 5)"));
            DateiWaehlen(Datei("vorher.abi"));
            Klicken("Button5");
            ASSERT_TRUE(QFile::exists(Datei("vorher.abi")));
            break;
        // The record is written with QFile straight from SatzBilden's bytes, and then opened
        // through the open dialog.
        case Vorher::Geoeffnet: {
            LaufbahnZustand z;
            z.Fach(RasterTyp::FS1) = FachTyp::E5;
            z.Nachname = "Muster";
            const auto satz = SatzBilden(z);
            QFile d(Datei("offen.abi"));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(reinterpret_cast<const char*>(satz.data()), static_cast<qint64>(satz.size()));
            d.close();
            DateiWaehlen(Datei("offen.abi"));
            Klicken("Button3");
            ASSERT_EQ(P().z.Nachname, "Muster");
            break;
        }
        // Opening and closing the check window must not count as a change.
        case Vorher::Geprueft:
            Klicken("AbiFaecherPruefen");
            ASSERT_TRUE(Pruef()->isVisible());
            Pruef()->close();
            break;
        // Both cases save first, so only the marks window decides whether the question comes.
        case Vorher::NotenAngesehen:
        case Vorher::NoteEingetragen:
            Waehlen("WahlFS1", QStringLiteral("Englisch (ab 5)"));
            DateiWaehlen(Datei("vorher.abi"));
            Klicken("Button5");
            Noten()->Oeffnen();
            QApplication::processEvents();
            // Sets the mark directly in the state, as the comment says a click would, and bypasses
            // the cell widget.
            if (f.vorher == Vorher::NoteEingetragen) P().z.Noten[0][0] = 12;  // what a click on a mark cell stores
            Noten()->close();
            break;
    }

    // The save dialog's answer is registered before close(), since the question and the dialog
    // open while close() runs.
    if (f.antwort == QMessageBox::Save) {
        if (f.speicherdialogAbbrechen) {
            DialogBeantworten<QFileDialog>([](QFileDialog* d) { d->reject(); });
        } else {
            DateiWaehlen(Datei("beim_schliessen.abi"));
        }
    }
    // Created just before close(), so only the question from closing is recorded.
    Fragen fragen(f.antwort);
    // close() returns false when the main window refuses the close event.
    const bool geschlossen = Haupt()->close();
    EXPECT_EQ(geschlossen, f.geschlossen);
    EXPECT_EQ(Haupt()->isVisible(), !f.geschlossen);
    if (f.frage) {
        // Exactly one question, with exactly the three buttons save, don't save and cancel.
        ASSERT_EQ(fragen.texte.size(), 1);
        EXPECT_EQ(fragen.texte.front(), QStringLiteral("Ihre Planung wurde geändert. Vor dem Beenden speichern?"));
        EXPECT_EQ(fragen.knoepfe.front().split(u'|').size(), 3);
        for (const char* k : {"Speichern", "Nicht speichern", "Abbrechen"})
            EXPECT_TRUE(fragen.knoepfe.front().split(u'|').contains(QString::fromUtf8(k)))
                << fragen.knoepfe.front().toStdString();
    } else {
        EXPECT_TRUE(fragen.texte.isEmpty()) << fragen.texte.join(u'/').toStdString();
    }
    if (f.antwort == QMessageBox::Save && !f.speicherdialogAbbrechen) {
        // A completed save on closing writes the same 920 bytes as the saves elsewhere in these
        // tests.
        EXPECT_EQ(QFileInfo(Datei("beim_schliessen.abi")).size(), 920);
    }
    // A refused close must keep the changed flag, or the next close would lose the work silently.
    if (!f.geschlossen) {
        EXPECT_TRUE(Haupt()->Geaendert());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schliessen, ::testing::ValuesIn(kSchliessFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, OeffnenUeberUngespeicherteArbeitFragtZuerst) {
    QApplication::setQuitOnLastWindowClosed(false);
    Starten();
    Waehlen("WahlFS1", QStringLiteral("Englisch (ab 5)"));
    {
        Fragen fragen(QMessageBox::Cancel);
        Klicken("Button3");
        ASSERT_EQ(fragen.texte.size(), 1);
        EXPECT_EQ(fragen.texte.front(), QStringLiteral("Ihre Planung wurde geändert. Vor dem Öffnen speichern?"));
    }
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::E5);
    // After "Nicht speichern" the open dialog comes; cancelling it keeps the planning.
    DialogBeantworten<QFileDialog>([](QFileDialog* d) { d->reject(); });
    // "Nicht speichern" is reached as QMessageBox::Discard; the open dialog that follows is
    // rejected by DialogBeantworten.
    Fragen fragen(QMessageBox::Discard);
    Klicken("Button3");
    // Still one question: the rejected dialog adds none and brings no second question.
    EXPECT_EQ(fragen.texte.size(), 1);
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::E5);
}

// ---- clearing --------------------------------------------------------------

struct LoeschFall {
    const char* name;
    const char* knopf;
    const char* frage;
};
void PrintTo(const LoeschFall& f, std::ostream* os) { *os << f.name << " (Knopf " << f.knopf << ")"; }
class Loeschen : public UiTest, public ::testing::WithParamInterface<LoeschFall> {};

// Button2 clears the chosen subjects, Button1 only the Abitur subjects.
const LoeschFall kLoeschFaelle[] = {
    {"Faecher", "Button2", "Alle gewählten Fächer löschen?"},
    {"Abifaecher", "Button1", "Alle Abiturfächer löschen?"},
};

TEST_P(Loeschen, FragtNurWennEtwasGewaehltIst) {
    const LoeschFall& f = GetParam();
    Starten();
    {
        Fragen fragen(QMessageBox::Cancel);
        Klicken(f.knopf);
        EXPECT_TRUE(fragen.texte.isEmpty()) << "leere Planung";
    }
    Waehlen("WahlFS1", QStringLiteral("Englisch (ab 5)"));
    Waehlen("AbiFS1", QStringLiteral("LK A"));
    {
        Fragen fragen(QMessageBox::Cancel);
        Klicken(f.knopf);
        ASSERT_EQ(fragen.texte.size(), 1);
        EXPECT_EQ(fragen.texte.front(), QString::fromUtf8(f.frage));
        QStringList knoepfe = fragen.knoepfe.front().split(u'|');
        // Sorted, so the order of the buttons in the box does not matter.
        knoepfe.sort();
        EXPECT_EQ(knoepfe, QStringList({QStringLiteral("Abbrechen"), QStringLiteral("Löschen")}));
    }
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::E5);
    EXPECT_EQ(H<QComboBox>("AbiFS1")->currentText(), QStringLiteral("LK A"));
    {
        // "Löschen" is reached as the Yes button, so the box gives it the Yes standard role.
        Fragen fragen(QMessageBox::Yes);
        Klicken(f.knopf);
        EXPECT_EQ(fragen.texte.size(), 1);
    }
    EXPECT_TRUE(H<QComboBox>("AbiFS1")->currentText().isEmpty());
    // Only Button2 also clears the subject itself; Button1 leaves FS1 chosen.
    if (QLatin1String(f.knopf) == QLatin1String("Button2")) {
        EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::leer);
    }
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, Loeschen, ::testing::ValuesIn(kLoeschFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- command line ----------------------------------------------------------

TEST_F(UiTest, StartMitDateiOeffnetSieImSchuelermodus) {
    QApplication::setQuitOnLastWindowClosed(false);
    // A year group in the working directory does not make a file start a teacher's one.
    QDir(Verzeichnis()).mkpath(QStringLiteral("EF"));
    QFile liste(QDir(Verzeichnis()).filePath(QStringLiteral("EF/Schüler EF.txt")));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("Kopf\r\n");
    liste.close();
    LaufbahnZustand z;
    z.Fach(RasterTyp::FS1) = FachTyp::E5;
    z.Nachname = "Muster";
    ASSERT_FALSE(SatzSchreiben(SatzBilden(z), fs::path(Verzeichnis().toStdString()) / "Muster_Max.abi"));

    const std::optional<Startwunsch> w = StartwunschErmitteln({QStringLiteral("Muster_Max.abi")});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->art, StartArt::Datei);
    // Built by hand instead of with Starten(), because the start wish from the command line must
    // be handed over.
    programm_ = std::make_unique<Programm>(1280, 800);
    programm_->Starten(*w);
    QApplication::processEvents();
    // The file is loaded once the event loop runs, hence the waiting check.
    QTRY_VERIFY_WITH_TIMEOUT(P().z.Nachname == "Muster", 2000);
    EXPECT_EQ(P().z.Nachname, "Muster");
    EXPECT_EQ(H<QLineEdit>("FS11")->text(), QStringLiteral("Englisch"));
    // Student mode: teacher mode off, no scan button, and the freshly loaded file counts as
    // unchanged.
    EXPECT_EQ(P().a.Lehrermodus, 0);
    EXPECT_TRUE(H("ScanBut")->isHidden());
    EXPECT_TRUE(Haupt()->windowTitle().startsWith(QStringLiteral("Stufenlotse")));
    EXPECT_FALSE(Haupt()->Geaendert());
}

// A file named in Windows-1252 (copied from the school's share): Qt holds
// names as Unicode text, yet the planner opens it from the command line as the
// system hands the bytes over, and from the open dialog by the name as it reads.
TEST_F(UiTest, DateiMitNamenAusserhalbVonUtf8OeffnetSich) {
    QApplication::setQuitOnLastWindowClosed(false);
    LaufbahnZustand z;
    z.Fach(RasterTyp::FS1) = FachTyp::E5;
    z.Nachname = "Müller";
    // The raw byte 0xFC is ü in Windows-1252 and is not valid UTF-8, so the name cannot pass
    // through a QString unchanged.
    const std::string roh = "M\xFCller.abi";
    const fs::path datei = fs::path(Verzeichnis().toStdString()) / roh;
    ASSERT_FALSE(SatzSchreiben(SatzBilden(z), datei));

    // Handed over as std::string bytes, as the system passes arguments, rather than as
    // QStringList.
    const std::optional<Startwunsch> w = StartwunschErmitteln(std::vector<std::string>{roh});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->art, StartArt::Datei) << w->fehler.value_or("");
    programm_ = std::make_unique<Programm>(1280, 800);
    programm_->Starten(*w);
    QApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(P().z.Nachname == "Müller", 2000);

    // Rewritten with another surname, so the second open is told apart from the first.
    z.Nachname = "Müller2";
    ASSERT_FALSE(SatzSchreiben(SatzBilden(z), datei));
    // The dialog cannot list the name; the student types it as it reads.
    DateiWaehlen(QDir(Verzeichnis()).filePath(QStringLiteral("Müller.abi")), DialogPruefung::Ohne);
    Klicken("Button3");
    EXPECT_EQ(P().z.Nachname, "Müller2");
    // The stored path is the raw byte path on disk, not the Unicode name typed into the dialog.
    EXPECT_EQ(programm_->stufe().AktDateiPfad, datei);
}

TEST_F(UiTest, StartInEinemStufenverzeichnis) {
    const QString stufe = QDir(Verzeichnis()).filePath(QStringLiteral("Stufe"));
    QDir().mkpath(stufe + QStringLiteral("/EF"));
    QFile liste(stufe + QStringLiteral("/EF/Schüler EF.txt"));
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write("Kopf\r\n");
    liste.close();
    const std::optional<Startwunsch> w = StartwunschErmitteln({stufe});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->art, StartArt::Verzeichnis);
    // Finding a year-group directory also makes it the current directory.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(stufe).canonicalFilePath());
    programm_ = std::make_unique<Programm>(1280, 800);
    programm_->Starten(*w);
    QApplication::processEvents();
    // A directory start switches teacher mode on and shows the scan button.
    QTRY_VERIFY_WITH_TIMEOUT(P().a.Lehrermodus == 1, 2000);
    EXPECT_EQ(P().a.Lehrermodus, 1);
    EXPECT_FALSE(H("ScanBut")->isHidden());
}

TEST_F(UiTest, FalscherAufrufMeldetSichUndStartetLeer) {
    QStringList texte;
    // Owned by qApp, yet deleted by hand before the function ends, because the lambda holds a
    // reference to the local texte.
    auto* zeit = new QTimer(qApp);
    zeit->setInterval(20);
    QObject::connect(zeit, &QTimer::timeout, [&texte] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texte.append(m->text());
            m->accept();
        }
    });
    zeit->start();
    const std::optional<Startwunsch> w =
        StartwunschErmitteln({QStringLiteral("gibt_es_nicht.abi"), QStringLiteral("auch_nicht")});
    ASSERT_TRUE(w);
    // Two arguments are refused: one message, then an empty, unchanged planning.
    EXPECT_EQ(w->art, StartArt::Leer);
    programm_ = std::make_unique<Programm>(1280, 800);
    programm_->Starten(*w);
    QTRY_VERIFY_WITH_TIMEOUT(texte.size() == 1, 2000);
    delete zeit;
    ASSERT_EQ(texte.size(), 1);
    EXPECT_TRUE(texte.front().contains(QStringLiteral("nur eine Datei oder ein Verzeichnis")))
        << texte.front().toStdString();
    EXPECT_EQ(P().z.Fach(RasterTyp::FS1), FachTyp::leer);
    EXPECT_FALSE(Haupt()->Geaendert());
}

// ---- printing to a file ----------------------------------------------------

TEST_F(UiTest, DruckInDateiSchlaegtDenDokumentenordnerVorUndNenntDieDatei) {
    // A home of its own with a documents folder, so that nothing lands in the real one.
    const QByteArray altHome = qgetenv("HOME"), altConfig = qgetenv("XDG_CONFIG_HOME");
    // A home of its own whose user-dirs.dirs points the documents folder to heim/Dokumente, read
    // through XDG_CONFIG_HOME.
    const QString home = QDir(Verzeichnis()).filePath(QStringLiteral("heim"));
    QDir().mkpath(home + QStringLiteral("/Dokumente"));
    QDir().mkpath(home + QStringLiteral("/.config"));
    QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    dirs.close();
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
    // Restores HOME and XDG_CONFIG_HOME on every way out, also after a failed ASSERT; an empty old
    // value unsets the variable again.
    struct Zurueck {
        QByteArray h, c;
        ~Zurueck() {
            qputenv("HOME", h);
            if (c.isEmpty())
                qunsetenv("XDG_CONFIG_HOME");
            else
                qputenv("XDG_CONFIG_HOME", c);
        }
    } zurueck{altHome, altConfig};

    Starten();
    P().z.Nachname = "Muster";
    P().z.Vorname = "Max Peter";
    // Spaces in the names become underscores: "Max Peter" gives Wahlzettel_Muster_Max_Peter.pdf.
    const QString erwartet = home + QStringLiteral("/Dokumente/Wahlzettel_Muster_Max_Peter.pdf");
    EXPECT_EQ(WahlzettelDateivorschlag(P()), erwartet);

    QString vorgeschlagen;
    DialogBeantworten<QPrintDialog>([&vorgeschlagen](QPrintDialog* d) {
        // The file printer is the last entry of the printer list.
        if (auto* drucker = d->findChild<QComboBox*>(QStringLiteral("printers"))) {
            // Picks the last printer entry, taken as the file printer, so the filename field holds
            // the suggestion.
            drucker->setCurrentIndex(drucker->count() - 1);
        }
        if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"))) vorgeschlagen = name->text();
        d->accept();
    });
    // Answers the notice after printing, which must name the written file.
    Fragen hinweis(QMessageBox::Ok);
    EXPECT_EQ(WahlzettelDrucken(P(), Haupt()), DruckErgebnis::Gedruckt);
    EXPECT_EQ(vorgeschlagen, erwartet);
    ASSERT_TRUE(QFile::exists(erwartet));
    QFile pdf(erwartet);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A real PDF starts with the five bytes "%PDF-".
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    ASSERT_EQ(hinweis.texte.size(), 1);
    EXPECT_TRUE(hinweis.texte.front().contains(erwartet)) << hinweis.texte.front().toStdString();
}

}  // namespace
}  // namespace kl::test
