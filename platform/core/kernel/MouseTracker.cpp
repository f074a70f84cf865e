/*
 * Tracks the control under the mouse and sends leave, then enter, each only when no control holds
 * the capture or the capturing control is the one concerned.
 */
#include "platform/core/kernel/MouseTracker.h"

#include "platform/core/kernel/WinControl.h"

void TMouseTracker::MouseOver(TControl* control) {
    if (control == mouseControl_) return;
    TControl* old = mouseControl_;
    mouseControl_ = control;
    // mouseControl_ is updated before the leave is sent, so the check below can tell whether the
    // leave handler moved it on.
    if (old && (!captureControl_ || captureControl_ == old)) old->Perform(CM_MOUSELEAVE, 0, 0);
    // The leave handler may have moved the mouse's control on; only a current one enters.
    if (control && mouseControl_ == control && (!captureControl_ || captureControl_ == control))
        control->Perform(CM_MOUSEENTER, 0, 0);
}

void TMouseTracker::ControlHidden(TControl* control) {
    // True for the control itself or for any control whose parent chain reaches it.
    auto inside = [control](TControl* c) {
        for (; c; c = c->Parent())
            if (c == control) return true;
        return false;
    };
    if (inside(mouseControl_)) mouseControl_ = nullptr;
    if (inside(captureControl_)) captureControl_ = nullptr;
}

void TMouseTracker::ControlDestroyed(TControl* control) {
    if (mouseControl_ == control) mouseControl_ = nullptr;
    if (captureControl_ == control) captureControl_ = nullptr;
}
