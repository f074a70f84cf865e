#include "platform/qt/QtButtonPeer.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/qt/QtConvert.h"

// The check mark changes only when the control says so.
template <class B>
class ControlledButton : public B {
public:
    explicit ControlledButton(QWidget* parent) : B(parent) { this->setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
    // The whole button is its click area, as on the platform, not just mark and text.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
    // Qt clicks the button in its own handling of the release, after the input bridge.
    bool event(QEvent* event) override {
        const TInputMomentScope moment(InputMomentFromQt(*event));
        return B::event(event);
    }
    // Keys stop at the focused control; Qt would hand unused ones on to the parent.
    void keyPressEvent(QKeyEvent* event) override {
        B::keyPressEvent(event);
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        B::keyReleaseEvent(event);
        event->accept();
    }
};

// Class names of their own: Qt asks the accessibility factories class by class from the
// most derived, so the control's answer comes before Qt's (QtNativeAccessible).
class QtRadioButton : public ControlledButton<QRadioButton> {
    Q_OBJECT

public:
    using ControlledButton::ControlledButton;
};

class QtCheckBox : public ControlledButton<QCheckBox> {
    Q_OBJECT

public:
    using ControlledButton::ControlledButton;
};

namespace {

QAbstractButton* MakeButton(TButtonControl& button) {
    QWidget* parent = QtWidgetPeer::ContainerOf(button.Parent());
    if (button.RadioStyle()) return new QtRadioButton(parent);
    return new QtCheckBox(parent);
}

}  // namespace

QtButtonPeer::QtButtonPeer(TButtonControl& button)
    : QtWidgetPeer(button, MakeButton(button)),
      control_(button),
      button_(static_cast<QAbstractButton*>(widget_.data())) {
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this] {
        TButtonControl* control = &control_;
        if (Application)
            Application->Guard([control] { control->ClickFromPeer(); });
        else
            control->ClickFromPeer();
    });
}

QtButtonPeer::~QtButtonPeer() {
    // Only this peer's own handlers: others (the accessibility cache) must still hear the
    // widget go.
    if (widget_) QObject::disconnect(widget_.data(), nullptr, widget_.data(), nullptr);
}

void QtButtonPeer::SetFocus() {
    // As the keyboard's: the button then shows its focus rectangle, as on the platform.
    button_->setFocus(Qt::TabFocusReason);
}

void QtButtonPeer::FontChanged() {
    QtWidgetPeer::FontChanged();
    QPalette pal = button_->palette();
    const QColor text = ToQColor(control_.Font()->Color());
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::ButtonText, text);
    }
    // Greyed as the platform greys text; Qt's own disabled grey vanishes on the button face.
    const QColor grey = ToQColor(clGrayText);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    pal.setColor(QPalette::Disabled, QPalette::Text, grey);
    button_->setPalette(pal);
}

void QtButtonPeer::SetCaption(const std::string& caption) {
    button_->setText(QString::fromStdString(caption));
    // The accelerator is the control's, offered in the window's order with the others';
    // Qt's own mnemonic would take the key before them.
    button_->setShortcut(QKeySequence());
}

void QtButtonPeer::SetChecked(bool checked) { button_->setChecked(checked); }

#include "QtButtonPeer.moc"
