#pragma once
// Which control the mouse is over, and the enter and leave notifications as it moves:
// the leave to the control it left first, then the enter to the new one; while a
// control holds the capture, only that control hears of either.
class TControl;

class TMouseTracker {
public:
    // The widget set reports the control under the mouse after every mouse event.
    void MouseOver(TControl* control);
    TControl* MouseControl() const { return mouseControl_; }
    void SetCaptureControl(TControl* control) { captureControl_ = control; }
    TControl* CaptureControl() const { return captureControl_; }
    // A hidden or freed control (or one inside it) is forgotten without a notification.
    void ControlHidden(TControl* control);
    void ControlDestroyed(TControl* control);

private:
    TControl* mouseControl_ = nullptr;
    TControl* captureControl_ = nullptr;
};
