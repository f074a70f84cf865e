#include "platform/qt/QtScrollBoxPeer.h"

#include "platform/core/kernel/WinControl.h"
#include "platform/qt/QtConvert.h"

QtScrollBoxPeer::QtScrollBoxPeer(TControl& control)
    : QtWidgetPeer(control, new QtPaintedWidget(control, ContainerOf(control.Parent()))),
      viewport_(new QWidget(widget_)) {
    // The viewport belongs to the control: the mouse over its empty parts is the control's.
    Mark(viewport_, control);
    viewport_->setAttribute(Qt::WA_NoMousePropagation);
    viewport_->setMouseTracking(true);
    viewportBridge_ = new QtInputBridge(control, viewport_);
    widget_->setFocusPolicy(Qt::NoFocus);
}

void QtScrollBoxPeer::SetViewport(const TRect& rect) {
    viewport_->setGeometry(ToQRect(rect));
    // The bridge reports positions in the control's coordinates.
    viewportBridge_->SetOffset(QPoint(rect.Left, rect.Top));
}
