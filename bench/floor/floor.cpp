// The floor of the benchmarks: the least a Qt program with a window and a notification-area
// icon costs. A fixed-size window of the main window's size, a tray icon, nothing else.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt floor"));
    window.setFixedSize(196, 234);
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkBlue);
    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.setToolTip(QStringLiteral("Bare Qt floor"));
    tray.show();
    window.show();
    return app.exec();
}
