#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel fenster("Kurslotse - Abiturjahrgang 2028 G9");
    fenster.setObjectName("TForm1");
    fenster.resize(640, 200);
    fenster.show();
    return app.exec();
}
