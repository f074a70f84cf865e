#pragma once
// The native widget set behind the controls. One is installed at start-up (the Qt one
// in the program and in the tests of controls); without one, controls live without
// peers, which is how the pure tests of the core run.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/rtl/Types.h"
#include "platform/core/widgetset/PeerRegistry.h"

class TFont;
class TPopupMenu;

class IWidgetSet {
public:
    virtual ~IWidgetSet() = default;

    // The peer each component class gets; the widget set fills it when it starts.
    TPeerRegistry& Peers() { return peers_; }
    const TPeerRegistry& Peers() const { return peers_; }

    // Shows the menu with its top-left corner at a screen point; returns when it closes.
    virtual void PopupMenu(TPopupMenu& menu, int x, int y) = 0;
    // A modal message box; flags and result as the platform's MB_ and ID values.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;

    virtual void Run() = 0;  // the message loop, until Quit
    virtual void Quit() = 0;
    virtual void ProcessMessages() = 0;  // handles what is pending, then returns
    // Runs a nested loop until done() holds.
    virtual void RunNested(const std::function<bool()>& done) = 0;
    virtual TPoint CursorPos() const = 0;
    virtual TRect ScreenRect() const = 0;
    // Measures text in a font as TCanvas::DrawText with DT_CALCRECT and these flags
    // would, without a canvas (controls that size themselves to their text). False when
    // this widget set cannot measure; rect is then unchanged.
    virtual bool MeasureText(const TFont&, const std::string&, unsigned /*flags*/, TRect& /*rect*/) { return false; }
    // The system clipboard's text (UTF-8); empty when it holds none.
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    // The desktop's simple beep, for input a control refuses.
    virtual void Beep() = 0;
    // fn once the windows shown so far have had time to reach the screen and be drawn;
    // a widget set without a loop of its own runs it at once.
    virtual void AfterFirstFrame(std::function<void()> fn) { fn(); }

private:
    TPeerRegistry peers_;
};

IWidgetSet* WidgetSet();
void SetWidgetSet(IWidgetSet* widgetSet);
