#pragma once
// Top-level windows: caption, border, position, closing, modal showing and the focus path.
#include "platform/core/kernel/BorderStyle.h"
#include "platform/core/kernel/ControlScrollBar.h"
#include "platform/core/widgetset/FormPeer.h"
#include "platform/core/rtl/Set.h"
#include "platform/core/kernel/WinControl.h"

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7;

// Window styles a form may ask for before its window is made.
constexpr unsigned WS_EX_TOOLWINDOW = 0x80;
constexpr unsigned WS_POPUP = 0x80000000u;
struct TCreateParams {
    unsigned Style = 0;
    unsigned ExStyle = 0;
};

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    DECLARE_CLASS_INFO

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle v);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons v);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition v) { position_ = v; }
    bool Scaled() const { return scaled_; }
    void SetScaled(bool v) { scaled_ = v; }
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool v) { keyPreview_ = v; }
    // Kept as the form file gives them: the window system decides the scaling, and a
    // form does not scroll.
    bool OldCreateOrder() const { return oldCreateOrder_; }
    void SetOldCreateOrder(bool v) { oldCreateOrder_ = v; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int v) { pixelsPerInch_ = v; }
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int v) { textHeight_ = v; }
    TControlScrollBar* HorzScrollBar() { return &horzScrollBar_; }
    TControlScrollBar* VertScrollBar() { return &vertScrollBar_; }
    TWinControl* ActiveControl() const { return focused_; }
    void SetActiveControl(TWinControl* control);

    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    void SetClientSize(int width, int height) override;

    void Show();
    void Close();
    int ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult v) { modalResult_ = v; }
    bool Modal() const { return modal_; }
    bool Active() const { return active_; }
    // A tool window: no taskbar entry, kept above its owner's form, and left alone when
    // the application hides its windows.
    bool ToolWindow();
    // The form a tool window stays above: the nearest form among its owners, or the
    // main form.
    TCustomForm* OwnerForm() const;

    TCloseEvent OnClose;
    TNotifyEvent OnCreate, OnDestroy, OnShow, OnHide, OnActivate, OnDeactivate;

    // The focus path: exit notifications innermost first, then enter notifications
    // outermost first, the new control last.
    void SetFocusedControl(TWinControl* control);
    TWinControl* FocusedControl() const { return focused_; }
    void ControlRemoved(TControl* control);
    // Moves the focus to the next (or previous) control in tab order that can take it.
    void SelectNext(TWinControl* current, bool forward);
    std::vector<TWinControl*> TabOrderList() const;

    // From the peer.
    void CloseFromPeer();
    void ActivatedFromPeer(bool active);
    // Input reached this inactive form: whichever form of the application is active
    // loses the activation first, then this one gains it.
    void ActivatedByInput();
    void MinimizedFromPeer();
    void FrameChangedFromPeer();
    bool KeyDownForForm(Word& key, TShiftState shift);

    void HandleNeeded() override;
    TAccessibleInfo AccessibleInfo() const override;
    IFormPeer* FormPeer() const { return dynamic_cast<IFormPeer*>(Peer()); }

protected:
    virtual void CreateParams(TCreateParams& params);
    void TextChanged() override;
    void VisibleChanged() override;
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;
    virtual bool CloseQuery() { return true; }
    void DoClose(TCloseAction& action);

private:
    TFormStyleFlags StyleFlags();
    void ApplyPosition();
    TRect Frame() const;
    // The outer size for a client size: frame and border on both sides added.
    int OuterWidth(int clientWidth, const TRect& frame) const;
    int OuterHeight(int clientHeight, const TRect& frame) const;

    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
    TPosition position_ = poDesigned;
    bool scaled_ = true;
    bool keyPreview_ = false;
    bool oldCreateOrder_ = false;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    TControlScrollBar horzScrollBar_{sbHorizontal}, vertScrollBar_{sbVertical};
    bool positioned_ = false;
    bool modal_ = false;
    bool active_ = false;
    TModalResult modalResult_ = mrNone;
    TWinControl* focused_ = nullptr;
    TRect frame_{};  // window-manager frame as last reported
};

// The form class of the program's windows (published interface only).
class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* owner) : TCustomForm(owner) {}
    DECLARE_CLASS_INFO
};
