#include "platform/qt/QtEditPeer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QValidator>
#include <limits>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtConvert.h"

namespace {

QString ToQ(const std::string& s) { return QString::fromStdString(s); }

// The password character is a style hint in Qt; a per-widget style supplies ours.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return character.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
    QChar character;
};

}  // namespace

// Case conversion of everything that enters, and the length limit for the user's input:
// a change that grows the text past the limit is refused, code's writes are not.
class QtEditValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        if (charCase != ecNormal) {
            for (QChar& ch : input) {
                const char16_t u = ch.unicode();
                if (charCase == ecUpperCase && u >= 'a' && u <= 'z') ch = QChar(u - 'a' + 'A');
                if (charCase == ecLowerCase && u >= 'A' && u <= 'Z') ch = QChar(u - 'A' + 'a');
            }
        }
        if (maxLength <= 0 || input.size() <= maxLength) return Acceptable;
        if (!codeWrite && input.size() > lastLength) return Invalid;
        return Intermediate;
    }
    TEditCharCase charCase = ecNormal;
    int maxLength = 0;
    bool codeWrite = false;
    qsizetype lastLength = 0;
};

// Q_OBJECT gives the widget a class name of its own: Qt asks the accessibility factories
// class by class from the most derived, so the control's answer comes before Qt's for
// QLineEdit (QtNativeAccessible).
class QtEditWidget : public QLineEdit {
    Q_OBJECT

public:
    QtEditWidget(TCustomEdit& control, QWidget* parent) : QLineEdit(parent), control_(control) {
        // First: setting it up already tells assistive technology, which asks whose it is.
        QtWidgetPeer::Mark(this, control);
        validator_ = new QtEditValidator(this);
        setValidator(validator_);
        setMaxLength(std::numeric_limits<int>::max());
        setFrame(false);
        setAutoFillBackground(true);
        setAttribute(Qt::WA_MacShowFocusRect, false);
    }

    void SetBorder(int width) {
        border_ = width;
        setContentsMargins(width, width, width, width);
        update();
    }
    void SetColors(TColor back, TColor text) {
        back_ = back;
        text_ = text;
        UpdatePalette();
    }
    void SetOwnEnabled(bool enabled) {
        ownEnabled_ = enabled;
        UpdatePalette();
    }
    void SetHideSelection(bool hide) {
        hideSelection_ = hide;
        UpdatePalette();
    }
    void SetPasswordChar(char ch) {
        if (ch == 0) {
            setEchoMode(Normal);
            return;
        }
        if (!passwordStyle_) {
            passwordStyle_ = new PasswordStyle(QStyleFactory::create(style()->name()));
            passwordStyle_->setParent(this);
            passwordStyle_->character = QChar(static_cast<unsigned char>(ch));
            setStyle(passwordStyle_);
        } else {
            // QLineEdit reads the character from its style when the style changes.
            passwordStyle_->character = QChar(static_cast<unsigned char>(ch));
            QEvent change(QEvent::StyleChange);
            QApplication::sendEvent(this, &change);
        }
        setEchoMode(Password);
    }

    // Runs a write of code's: no length limit, no change report until it is done.
    template <class F>
    bool CodeWrite(F&& fn) {
        const QString before = text();
        validator_->codeWrite = true;
        {
            QSignalBlocker block(this);
            fn();
        }
        validator_->codeWrite = false;
        validator_->lastLength = text().size();
        return text() != before;
    }

    QtEditValidator* validator_;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (border_ == 0) return;
        QPainter painter(this);
        QtCanvas canvas(painter);
        TRect r{0, 0, width(), height()};
        if (border_ == 2) {
            // The sunken edge of the platform's 3-D controls.
            canvas.Frame3D(r, clBtnShadow, clBtnHighlight, 1);
            canvas.Frame3D(r, cl3DDkShadow, cl3DLight, 1);
        } else {
            canvas.Frame3D(r, clWindowFrame, clWindowFrame, 1);
        }
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        UpdatePalette();
    }
    void focusOutEvent(QFocusEvent* event) override {
        // Qt drops the selection when the focus leaves; the platform's edit keeps it.
        const bool had = hasSelectedText();
        const int start = selectionStart(), length = selectionLength(), caret = cursorPosition();
        QLineEdit::focusOutEvent(event);
        if (had && !hasSelectedText()) {
            QSignalBlocker block(this);
            if (caret == start)
                setSelection(start + length, -length);
            else
                setSelection(start, length);
        }
        UpdatePalette();
    }
    // Keys stop at the focused control; Qt would hand unused ones on to the parent.
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        QLineEdit::keyReleaseEvent(event);
        event->accept();
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        // A pop-up menu of the control (or above it) replaces the native one.
        for (TControl* c = &control_; c; c = c->Parent())
            if (c->PopupMenu()) {
                event->accept();
                return;
            }
        QLineEdit::contextMenuEvent(event);
    }

private:
    void UpdatePalette() {
        QPalette pal = palette();
        const QColor back = ToQColor(back_), text = ToQColor(text_);
        const bool showSelection = hasFocus() || !hideSelection_;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, back);
            pal.setColor(group, QPalette::Window, back);
            pal.setColor(group, QPalette::Text, text);
            pal.setColor(group, QPalette::Highlight, showSelection ? ToQColor(clHighlight) : back);
            pal.setColor(group, QPalette::HighlightedText, showSelection ? ToQColor(clHighlightText) : text);
        }
        // A disabled edit greys its text; one that is only inside a disabled parent
        // looks as usual (it just takes no input).
        if (!ownEnabled_) pal.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
        setPalette(pal);
    }

    TCustomEdit& control_;
    int border_ = 2;
    TColor back_ = clWindow, text_ = clWindowText;
    bool ownEnabled_ = true;
    bool hideSelection_ = true;
    PasswordStyle* passwordStyle_ = nullptr;
};

namespace {
// QLineEdit lays its empty text out in the application font while it is constructed: that
// alone would load the desktop's font family beside the one the form asks for. The
// control's own font stands in for that moment.
QtEditWidget* NewEditWidget(TCustomEdit& edit) {
    struct FontStandIn {
        const QFont desktopFont = QGuiApplication::font();
        explicit FontStandIn(const QFont& font) { QGuiApplication::setFont(font); }
        ~FontStandIn() { QGuiApplication::setFont(desktopFont); }
    } standIn(ToQFont(*edit.Font()));
    return new QtEditWidget(edit, QtWidgetPeer::ContainerOf(edit.Parent()));
}
}  // namespace

QtEditPeer::QtEditPeer(TCustomEdit& edit)
    : QtWidgetPeer(edit, NewEditWidget(edit)),
      control_(edit),
      edit_(static_cast<QtEditWidget*>(widget_.data())) {
    edit_->setFocusPolicy(Qt::StrongFocus);
    edit_->SetBorder(2);
    edit_->SetColors(edit.Color(), edit.Font()->Color());
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        edit_->validator_->lastLength = edit_->text().size();
        TCustomEdit* control = &control_;
        if (Application)
            Application->Guard([control] { control->ChangedFromPeer(); });
        else
            control->ChangedFromPeer();
    });
}

QtEditPeer::~QtEditPeer() {
    // Only this peer's own handlers: others (the accessibility cache) must still hear the
    // widget go.
    if (widget_) QObject::disconnect(widget_.data(), nullptr, widget_.data(), nullptr);
}

void QtEditPeer::SetEnabled(bool enabled) {
    edit_->SetOwnEnabled(enabled);
    QtWidgetPeer::SetEnabled(enabled);
}

void QtEditPeer::FontChanged() {
    QtWidgetPeer::FontChanged();
    edit_->SetColors(control_.Color(), control_.Font()->Color());
}

void QtEditPeer::SetText(const std::string& text) {
    const bool changed = edit_->CodeWrite([&] {
        edit_->setText(ToQ(text));
        edit_->setCursorPosition(0);
    });
    // Reported once the caret is in place, so that a handler sees the final state.
    if (changed) emit edit_->textChanged(edit_->text());
}

QLineEdit* QtEditPeer::LineEdit() const { return edit_; }

std::string QtEditPeer::Text() const { return edit_->text().toStdString(); }

void QtEditPeer::SetColor(TColor color) { edit_->SetColors(color, control_.Font()->Color()); }

void QtEditPeer::SetBorder(bool single, bool ctl3D) { edit_->SetBorder(!single ? 0 : ctl3D ? 2 : 1); }

void QtEditPeer::SetMaxLength(int length) { edit_->validator_->maxLength = length; }

void QtEditPeer::SetReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }

void QtEditPeer::SetCharCase(TEditCharCase charCase) { edit_->validator_->charCase = charCase; }

void QtEditPeer::SetPasswordChar(char ch) { edit_->SetPasswordChar(ch); }

void QtEditPeer::SetHideSelection(bool hide) { edit_->SetHideSelection(hide); }

void QtEditPeer::GetSelection(int& start, int& length) const {
    if (edit_->hasSelectedText()) {
        start = edit_->selectionStart();
        length = edit_->selectionLength();
    } else {
        start = edit_->cursorPosition();
        length = 0;
    }
}

void QtEditPeer::SetSelection(int start, int length) {
    if (length == 0)
        edit_->setCursorPosition(start);
    else
        edit_->setSelection(start, length);
}

void QtEditPeer::ReplaceSelection(const std::string& text) {
    const bool changed = edit_->CodeWrite([&] {
        // QLineEdit takes this from code also when read-only, as the platform's edit does.
        edit_->insert(ToQ(text));
    });
    if (changed) emit edit_->textChanged(edit_->text());
}

bool QtEditPeer::Modified() const { return edit_->isModified(); }

void QtEditPeer::SetModified(bool modified) { edit_->setModified(modified); }

bool QtEditPeer::CanUndo() const { return edit_->isUndoAvailable(); }

void QtEditPeer::Undo() { edit_->undo(); }

void QtEditPeer::ClearUndo() {
    // Qt clears its history only with a new text: write the same one back and keep
    // the selection and the modified flag.
    int start = 0, length = 0;
    GetSelection(start, length);
    const bool modified = edit_->isModified();
    edit_->CodeWrite([&] { edit_->setText(edit_->text()); });
    SetSelection(start, length);
    edit_->setModified(modified);
}

#include "QtEditPeer.moc"
