// The floor of the benchmarks: the least a Qt program with a window, one line of text and a
// notification-area icon costs. A fixed-size window of the main window's size with a label,
// a tray icon, nothing else: what any program with words pays.
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt floor"));
    window.setFixedSize(196, 234);
    QLabel line(QStringLiteral("Shut down after 1 h 30 min"), &window);
    line.move(8, 8);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.setToolTip(QStringLiteral("Bare Qt floor"));
    tray.show();
    window.show();
    return app.exec();
}
