// Shared support of the window tests: a GoogleTest main with a QApplication
// (offscreen platform), the program in a temporary working directory, and
// helpers that answer the modal dialogs the windows open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "ui/auswahlfenster.h"
#include "ui/hauptfenster.h"
#include "ui/infofenster.h"
#include "ui/notenfenster.h"
#include "ui/programm.h"
#include "ui/pruefenster.h"

// Screen sizes of parameterised tests as "1280x800" in failure messages. Beside
// QSize in the global namespace, where GoogleTest looks for it.
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }

namespace kl::test {

using namespace kl::ui;

// The program with its five windows, run from a fresh temporary directory
// (the directory the planner looks for its year group in).
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        alt_ = std::filesystem::current_path();
        std::filesystem::current_path(temp_.path().toStdString());
    }
    void TearDown() override {
        programm_.reset();
        std::filesystem::current_path(alt_);
    }
    // Creates the program for a screen of w x h pixels; `zeigen`: main window shown and active.
    Programm& Starten(int w = 1280, int h = 800, bool zeigen = true) {
        programm_ = std::make_unique<Programm>(w, h);
        if (zeigen) {
            programm_->Starten();
            Haupt()->activateWindow();
            QApplication::processEvents();
        }
        return *programm_;
    }
    Planer& P() { return programm_->planer(); }
    Hauptfenster* Haupt() { return programm_->fenster().haupt; }
    Pruefenster* Pruef() { return programm_->fenster().pruef; }
    Infofenster* Info() { return programm_->fenster().info; }
    Notenfenster* Noten() { return programm_->fenster().noten; }
    Auswahlfenster* Auswahl() { return programm_->fenster().auswahl; }
    QString Verzeichnis() const { return temp_.path(); }

    template <class T = QWidget>
    T* W(QWidget* fenster, const char* name) {
        T* w = fenster->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    template <class T = QWidget>
    T* H(const char* name) {
        return W<T>(Haupt(), name);
    }

    // What a user does: pick an item from a choice box's list.
    void Waehlen(QWidget* fenster, const char* name, const QString& text) {
        auto* c = W<QComboBox>(fenster, name);
        ASSERT_NE(c, nullptr);
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << name << ": " << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
        QApplication::processEvents();
    }
    void Waehlen(const char* name, const QString& text) { Waehlen(Haupt(), name, text); }
    // Types into a choice box's text field, key by key.
    void Tippen(QWidget* fenster, const char* name, const QString& text) {
        QWidget* w = W(fenster, name);
        ASSERT_NE(w, nullptr);
        if (auto* c = qobject_cast<QComboBox*>(w)) w = c->lineEdit();
        Eintippen(w, text);
    }
    // Key presses carrying their text, so that umlauts arrive as a keyboard types them.
    static void Eintippen(QWidget* w, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QApplication::processEvents();
    }
    void Klicken(QWidget* fenster, const char* name) {
        auto* k = W<QAbstractButton>(fenster, name);
        ASSERT_NE(k, nullptr);
        ASSERT_TRUE(k->isEnabled()) << name;
        QTest::mouseClick(k, Qt::LeftButton);
        QApplication::processEvents();
    }
    void Klicken(const char* name) { Klicken(Haupt(), name); }

    std::unique_ptr<Programm> programm_;

private:
    QTemporaryDir temp_;
    std::filesystem::path alt_;
};

// Runs `antwort` on the next modal dialog of type T as soon as it is open.
template <class T>
void DialogBeantworten(std::function<void(T*)> antwort) {
    auto* zeit = new QTimer(qApp);
    zeit->setInterval(20);
    QObject::connect(zeit, &QTimer::timeout, qApp, [zeit, antwort] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget())) {
            zeit->stop();
            zeit->deleteLater();
            antwort(d);
        }
    });
    zeit->start();
}

// How the chosen file is taken: as the dialog's own Save/Open button takes it,
// with the dialog's checks (an Open dialog refuses a file that is not there),
// or as chosen without them, for files a test wants the program itself to meet.
enum class DialogPruefung : std::uint8_t { Mit, Ohne };

// Chooses `pfad` in the next file dialog as a user does: goes to its directory,
// types the name into the file-name box and presses the accept button.
// QFileDialog::selectFile leaves that box alone while it has the keyboard focus,
// and the box takes the focus when the dialog becomes active, which on the
// offscreen platform happens at a varying moment; writing the box itself makes
// the choice the same either way. A dialog that does not take the name within
// a second is cancelled and the test fails instead of waiting for ever.
inline void DateiWaehlen(const QString& pfad, DialogPruefung pruefung = DialogPruefung::Mit) {
    auto* zeit = new QTimer(qApp);
    zeit->setInterval(20);
    auto versuche = std::make_shared<int>(0);
    QObject::connect(zeit, &QTimer::timeout, qApp, [zeit, pfad, pruefung, versuche] {
        QWidget* oben = QApplication::activeModalWidget();
        // The dialog's own complaint (e.g. "file not found") would block the test.
        if (auto* m = qobject_cast<QMessageBox*>(oben); m && qobject_cast<QFileDialog*>(m->parentWidget())) {
            ADD_FAILURE() << "Der Dateidialog lehnte " << pfad.toStdString() << " ab: " << m->text().toStdString();
            static_cast<QDialog*>(m)->done(QDialog::Rejected);
            return;
        }
        auto* d = qobject_cast<QFileDialog*>(oben);
        if (!d) return;
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name && ++*versuche <= 50) {
            const QFileInfo info(pfad);
            d->setDirectory(info.absolutePath());
            name->setText(info.fileName());
            if (pruefung == DialogPruefung::Ohne) {
                static_cast<QDialog*>(d)->done(QDialog::Accepted);
            } else {
                // Through QDialog: the file dialog's own accept() (its checks) is protected but virtual.
                static_cast<QDialog*>(d)->accept();
            }
            if (d->isVisible()) return;
        } else {
            ADD_FAILURE() << "Der Dateidialog nahm " << pfad.toStdString() << " nicht an"
                          << (name ? "" : " (kein Dateinamenfeld)");
            d->reject();
        }
        zeit->stop();
        zeit->deleteLater();
    });
    zeit->start();
}

inline void BoxAntworten(QMessageBox::StandardButton knopf, QString* text = nullptr) {
    DialogBeantworten<QMessageBox>([knopf, text](QMessageBox* m) {
        if (text) *text = m->text();
        m->button(knopf)->click();
    });
}

}  // namespace kl::test

// Every window test program runs GoogleTest inside a QApplication.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own file dialog on every platform, so that the tests can type into it.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    kl::ui::AnwendungEinrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
