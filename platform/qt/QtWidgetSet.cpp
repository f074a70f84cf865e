#include "platform/qt/QtWidgetSet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEventLoop>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/DateUtils.h"
#include "platform/core/rtl/Translation.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtPeerRegistration.h"
#include "platform/qt/QtPixelImage.h"
#include "platform/qt/QtPopupMenu.h"
#include "platform/qt/QtResources.h"

QtWidgetSet::QtWidgetSet() {
    RegisterQtPeers(Peers());
    qApp->installEventFilter(this);
}

QtWidgetSet::~QtWidgetSet() {
    if (qApp) qApp->removeEventFilter(this);
}

void QtWidgetSet::PopupMenu(TPopupMenu& menu, int x, int y) { QtPopupMenu(menu, x, y); }

int QtWidgetSet::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    switch (flags & 0xF0) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon);
    }
    switch (flags & 0x0F) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); box.setEscapeButton(QMessageBox::Ok);
    }
    // The buttons speak the controls' catalog (Qt's own words are English without its
    // translations); in English they read as Qt writes them.
    const std::pair<QMessageBox::StandardButton, std::string> words[] = {
        {QMessageBox::Ok, ControlsTextInContext("message box button", "OK")},
        {QMessageBox::Cancel, ControlsTextInContext("message box button", "Cancel")},
        {QMessageBox::Yes, ControlsTextInContext("message box button", "&Yes")},
        {QMessageBox::No, ControlsTextInContext("message box button", "&No")}};
    for (const auto& [which, word] : words)
        if (QAbstractButton* button = box.button(which)) button->setText(QString::fromStdString(word));
    const int result = box.exec();
    switch (result) {
        case QMessageBox::Ok: return IDOK;
        case QMessageBox::Yes: return IDYES;
        case QMessageBox::No: return IDNO;
        case QMessageBox::Cancel: return IDCANCEL;
        default: return (flags & 0x0F) == MB_OK ? IDOK : IDCANCEL;
    }
}

void QtWidgetSet::Run() {
    if (Application && Application->Terminated()) return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void QtWidgetSet::Quit() {
    // Outside the main loop there is nothing to end, and Qt would refuse every later
    // nested loop (message boxes, modal windows) once told to quit.
    if (running_) QCoreApplication::exit(0);
}

void QtWidgetSet::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtWidgetSet::RunNested(const std::function<bool()>& done) {
    // Once the application is told to end, a modal window ends too: nothing more may run.
    while (!done() && !(Application && Application->Terminated()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

TPoint QtWidgetSet::CursorPos() const {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

TRect QtWidgetSet::ScreenRect() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0, 1024, 768};
    const QRect g = screen->geometry();
    return {g.left(), g.top(), g.right() + 1, g.bottom() + 1};
}

std::string QtWidgetSet::ClipboardText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtWidgetSet::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtWidgetSet::Beep() { QApplication::beep(); }

void QtWidgetSet::AfterFirstFrame(std::function<void()> fn) {
    // The window is mapped, exposed and painted within a few turns of the loop once shown;
    // the time below leaves them that, and is far shorter than anyone's reach for the mouse.
    constexpr int kFirstFrameMs = 40;
    QTimer::singleShot(kFirstFrameMs, Qt::PreciseTimer, this, std::move(fn));
}

bool QtWidgetSet::MeasureText(const TFont& font, const std::string& text, unsigned flags, TRect& rect) {
    // The same canvas code that paints the text measures it, on a scratch image.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    QtCanvas canvas(painter);
    canvas.Font.Assign(font);
    canvas.DrawText(text, rect, flags | DT_CALCRECT);
    return true;
}

bool QtWidgetSet::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (event->type() == QEvent::MouseButtonRelease &&
                static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton && Application)
                Application->SetCaptureControl(nullptr);
            TrackMouse();
            break;
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::Show:
            // These come a control at a time for one change (the mouse crossing nested
            // controls, a window showing or hiding all of its): the window system is asked
            // once, when they are all done.
            if (!trackPending_) {
                trackPending_ = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        trackPending_ = false;
                        TrackMouse();
                    },
                    Qt::QueuedConnection);
            }
            break;
        default: break;
    }
    return false;
}

void QtWidgetSet::TrackMouse() {
    if (!Application) return;
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    TControl* control = under ? QtWidgetPeer::ControlOf(under) : nullptr;
    Application->Guard([control] { Application->MouseOver(control); });
}

TQtPlatform::TQtPlatform(int& argc, char** argv) {
    if (!qApp) ownApp_ = new QApplication(argc, argv);
    // Dates are written and read in the user's order, as the regional settings give it
    // (LC_ALL, LC_TIME, LANG); the C locale keeps the platform's own. The names of months
    // and days and the week's first day come from the same settings (the C locale's are
    // the English names and Monday).
    const QLocale locale = QLocale::system();
    SetShortDateFormatFromLocale(locale.dateFormat(QLocale::ShortFormat).toStdString());
    for (int month = 1; month <= 12; ++month) {
        ShortMonthNames[static_cast<std::size_t>(month - 1)] = locale.monthName(month, QLocale::ShortFormat)
                                                                   .toStdString();
        LongMonthNames[static_cast<std::size_t>(month - 1)] = locale.monthName(month, QLocale::LongFormat)
                                                                  .toStdString();
    }
    for (int day = 1; day <= 7; ++day) {  // Monday 1 .. Sunday 7; the names start on Sunday
        ShortDayNames[static_cast<std::size_t>(day % 7)] = locale.dayName(day, QLocale::ShortFormat).toStdString();
        LongDayNames[static_cast<std::size_t>(day % 7)] = locale.dayName(day, QLocale::LongFormat).toStdString();
    }
    FirstDayOfWeek = static_cast<int>(locale.firstDayOfWeek());
    QApplication::setQuitOnLastWindowClosed(false);
    // Painted controls answer assistive technology as their controls say.
    QAccessible::installFactory(QtAccessibleFactory);
    widgetSet_ = new QtWidgetSet();
    SetWidgetSet(widgetSet_);
    resources_ = new QtResourceSource();
    SetResourceSource(resources_);
    // The program's icon, in the sizes it has, for its windows and its tray icon: stored as
    // pixels, or as PNG.
    QIcon icon;
    for (const char* name : {"MAINICON16", "MAINICON", "MAINICON64"}) {
        if (auto data = FindResource(name)) {
            QImage image = ImageFromPixelImage(data->data(), data->size());
            if (image.isNull()) image = ImageFromPng(data->data(), data->size());
            if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
    if (!Application) new TApplication(nullptr);
}

TQtPlatform::~TQtPlatform() {
    QAccessible::removeFactory(QtAccessibleFactory);
    delete Application;
    SetWidgetSet(nullptr);
    delete widgetSet_;
    SetResourceSource(nullptr);
    delete resources_;
    delete ownApp_;
}
