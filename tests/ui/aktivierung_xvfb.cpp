// The main window's activation handler in a real X server without a window
// manager, where nobody activates a new window: it must still run when the
// window is first shown, and afterwards once for every real activation, never
// for the return from one of the program's own dialogs and never twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "ui/hauptfenster.h"
#include "ui/infofenster.h"
#include "ui/programm.h"

extern char** environ;

namespace kl::test {
namespace {

using namespace kl::ui;

void Warten(int ms) {
    for (int i = 0; i < ms / 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
}

TEST(AktivierungOhneFensterverwalter, ErstesZeigenUndJedeEchteAktivierungEinmal) {
    Programm programm(1280, 800);
    Hauptfenster* h = programm.fenster().haupt;
    ASSERT_EQ(h->Aktivierungen(), 0);
    programm.Starten();
    QTRY_COMPARE_WITH_TIMEOUT(h->Aktivierungen(), 1, 5000);
    Warten(500);
    EXPECT_EQ(h->Aktivierungen(), 1);
    EXPECT_TRUE(h->windowTitle().startsWith(QStringLiteral("Stufenlotse"))) << h->windowTitle().toStdString();
    for (const char* n :
         {"ScanBut", "VorherigerSchuelerBut", "NaechsterSchuelerBut", "DatumLab", "KennungsLab", "LehrerVersionsLab"}) {
        QWidget* w = h->findChild<QWidget*>(QString::fromLatin1(n));
        ASSERT_NE(w, nullptr) << n;
        EXPECT_TRUE(w->isHidden()) << n;
    }

    // The focus the program asks for itself belongs to the first show: no second run.
    h->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(h->isActiveWindow(), 5000);
    Warten(300);
    EXPECT_EQ(h->Aktivierungen(), 1);

    // Back from another window of the program: a real activation, one run.
    Infofenster* info = programm.fenster().info;
    info->show();
    info->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(info->isActiveWindow(), 5000);
    h->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(h->isActiveWindow(), 5000);
    Warten(300);
    EXPECT_EQ(h->Aktivierungen(), 2);

    // Back from a message box of the program: no run.
    QTimer::singleShot(300, [] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) m->accept();
    });
    QMessageBox::information(h, QStringLiteral("Kurslotse"), QStringLiteral("Hinweis"));
    Warten(500);
    EXPECT_EQ(h->Aktivierungen(), 2);
    info->hide();
}

}  // namespace
}  // namespace kl::test

int main(int argc, char** argv) {
    // A display number that no X server uses yet.
    int anzeige = -1;
    for (int n = 121; n < 180 && anzeige < 0; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            anzeige = n;
    }
    if (anzeige < 0) {
        std::fprintf(stderr, "keine freie X-Anzeige\n");
        return 1;
    }
    const std::string name = ":" + std::to_string(anzeige);
    const char* xargs[] = {"Xvfb", name.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp", nullptr};
    pid_t xvfb = 0;
    if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, const_cast<char**>(xargs), environ) != 0) {
        std::fprintf(stderr, "Xvfb fehlt\n");
        return 1;
    }
    const QString sockel = QStringLiteral("/tmp/.X11-unix/X%1").arg(anzeige);
    for (int i = 0; i < 200 && !QFile::exists(sockel); ++i) QThread::msleep(50);
    int ergebnis = 1;
    if (QFile::exists(sockel)) {
        setenv("DISPLAY", name.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        {
            QApplication app(argc, argv);
            kl::ui::AnwendungEinrichten();
            ::testing::InitGoogleTest(&argc, argv);
            ergebnis = RUN_ALL_TESTS();
        }
    } else {
        std::fprintf(stderr, "Xvfb startete nicht\n");
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return ergebnis;
}
