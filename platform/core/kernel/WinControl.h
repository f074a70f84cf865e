#pragma once
// Windowed controls: children, alignment, the tab order, focus and keys.
#include <vector>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Control.h"

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;
    DECLARE_CLASS_INFO

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }
    bool ContainsControl(const TControl* control) const;  // itself or any descendant
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void MoveToFront(TControl* control);

    void SetBounds(int left, int top, int width, int height) override;
    void Realign();
    void DisableAlign() { ++alignDisabled_; }
    void EnableAlign();

    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);

    short TabOrder() const;
    void SetTabOrder(short v);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { tabStop_ = v; }
    // Windowed children in tab order.
    std::vector<TWinControl*> TabList() const;

    // Whether the control takes typed characters itself (an edit); where it does not, a
    // plain character may be another control's accelerator.
    virtual bool TakesCharacters() const { return false; }
    // Whether a click gives the control the focus; some take it from the keyboard only.
    virtual bool FocusOnClick() const { return true; }
    virtual bool Focused() const;
    virtual bool CanFocus() const;
    virtual void SetFocus();

    // The sunken 3-D look of native controls; a control follows its parent's by default.
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool v);
    bool ParentCtl3D() const { return parentCtl3D_; }
    void SetParentCtl3D(bool v);

    TNotifyEvent OnEnter, OnExit;
    // Every windowed control raises these, and code may set them on any; only the controls
    // that take typing (the edits, the list box, forms) publish them, with PublishKeyEvents,
    // so that a form file cannot give them to a panel.
    TKeyEvent OnKeyDown, OnKeyUp;
    TKeyPressEvent OnKeyPress;
    template <class T>
    static void PublishKeyEvents(TClassBuilder<T>& c) {
        c.Event("OnKeyDown", &TWinControl::OnKeyDown, &TWinControl::OnKeyDown)
            .Event("OnKeyPress", &TWinControl::OnKeyPress, &TWinControl::OnKeyPress)
            .Event("OnKeyUp", &TWinControl::OnKeyUp, &TWinControl::OnKeyUp);
    }

    void Dispatch(void* message) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    bool InsertChild(TComponent* child) override;
    void HandleNeeded() override;
    void DestroyHandle() override;

    // Keys from the peer. Returns false when the key was consumed (set to 0, or run
    // as a shortcut) and the native control must not process it.
    bool KeyDownFromPeer(Word& key, TShiftState shift);
    bool KeyPressFromPeer(char& key);
    bool KeyUpFromPeer(Word& key, TShiftState shift);
    // The peer got the keyboard focus (a click, or the window system).
    void FocusFromPeer();

protected:
    virtual void AlignControls(TRect rect);
    virtual void AdjustClientRect(TRect& rect) const;
    virtual void DoEnter();
    virtual void DoExit();
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void KeyUp(Word& key, TShiftState shift);
    void FontChanged() override;
    void ColorChanged() override;
    void EnabledChanged() override;
    void Loaded() override;
    void CreateChildPeers();
    virtual void Ctl3DChanged() { Invalidate(); }

private:
    // Tells the form and the mouse tracker that control and everything in it goes.
    void SubtreeLeaving(TControl* control) const;

    std::vector<TControl*> controls_;  // z-order, bottom first
    int alignDisabled_ = 0;
    bool realigning_ = false;
    int borderWidth_ = 0;
    bool tabStop_ = false;
    bool ctl3D_ = true, parentCtl3D_ = true;
};
