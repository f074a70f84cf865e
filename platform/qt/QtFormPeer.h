/*
 * Declares the form peer, which serves both the shared widget peer interface and the form peer
 * interface over a QtFormWindow, and hands the inner client widget out as the container for child
 * widgets.
 */
#pragma once
// A top-level window: the outer widget shows the form's border in its colour, the
// client widget inside it holds the children.
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/widgetset/FormPeer.h"
#include "platform/qt/QtPeer.h"

class QtFormWindow;

class QtFormPeer : public QtWidgetPeer, public IFormPeer {
public:
    explicit QtFormPeer(TCustomForm& form);

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    void Invalidate() override;
    void Repaint() override;
    void SetFocus() override;
    bool HasFocus() const override;
    void SetCaption(const std::string& caption) override;
    void SetStyle(const TFormStyleFlags& style) override;
    void SetClientOffset(int borderWidth) override;
    void Activate() override;
    void ShowMinimized() override;
    bool IsMinimized() const override;
    TRect FrameExtents() const override;
    TPoint ClientScreenOrigin() const override;
    void SetModal(bool modal) override;

    // ContainerOf on the form returns this, so children's widgets sit inside the border.
    QWidget* Container() const override { return client_; }

private:
    TCustomForm& form_;
    // The same object as the base's widget, kept here as its concrete type.
    QtFormWindow* window_;
    QWidget* client_;
    // The client's inset on each side; zero until SetClientOffset sets it.
    int borderWidth_ = 0;
};
