#pragma once
// The Qt widget set: peers, the message loop, message boxes, and the application-wide
// watch of which control the mouse is over.
#include <QObject>

#include "platform/core/classes/Resources.h"
#include "platform/core/widgetset/WidgetSet.h"

class QApplication;

class QtWidgetSet : public IWidgetSet, public QObject {
public:
    QtWidgetSet();
    ~QtWidgetSet() override;

    void PopupMenu(TPopupMenu& menu, int x, int y) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void Run() override;
    void Quit() override;
    void ProcessMessages() override;
    void RunNested(const std::function<bool()>& done) override;
    TPoint CursorPos() const override;
    TRect ScreenRect() const override;
    bool MeasureText(const TFont& font, const std::string& text, unsigned flags, TRect& rect) override;
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    void Beep() override;
    void AfterFirstFrame(std::function<void()> fn) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Looks again at what is under the mouse (after input, or a window change).
    void TrackMouse();

private:
    bool running_ = false;
    bool trackPending_ = false;
};

// Creates the QApplication (if there is none), the widget set and the application
// object; the returned object ends them all when destroyed.
class TQtPlatform {
public:
    TQtPlatform(int& argc, char** argv);
    ~TQtPlatform();
    TQtPlatform(const TQtPlatform&) = delete;
    TQtPlatform& operator=(const TQtPlatform&) = delete;

private:
    QApplication* ownApp_ = nullptr;
    TResourceSource* resources_ = nullptr;
    QtWidgetSet* widgetSet_ = nullptr;
};
