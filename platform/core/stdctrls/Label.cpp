/*
 * Draws a caption straight onto its parent's canvas with alignment, vertical layout, word wrap and
 * accelerator marks, and can size the control to its text. Setters that change how the text
 * measures call AdjustBounds, which measures through the widget set and calls SetBounds. SetBounds
 * in turn measures again when the width changes under word wrap, and adjusting_ stops that loop.
 * Accelerator messages and accessibility text go through the focus-control link, which sees each
 * message before the base class.
 */
#include "platform/core/stdctrls/Label.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/widgetset/WidgetSet.h"

const TIdentMap& TextLayoutIdents() {
    static const TIdentMap map{{{"tlTop", tlTop}, {"tlCenter", tlCenter}, {"tlBottom", tlBottom}}};
    return map;
}

const TClassInfo& TLabel::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TLabel>(
        "TLabel", TGraphicControl::StaticClass(), [](TClassBuilder<TLabel>& c) {
            c.Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, AlignmentIdents(), taLeftJustify)
                .Ord("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true)
                .Str("Caption", &TControl::Caption, &TControl::SetCaption)
                .Ref<TWinControl>("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl)
                .Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, TextLayoutIdents(), tlTop)
                .Ord("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true)
                .Ord("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true)
                .Ord("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false)
                .Ord("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
        });
    return info;
}

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TLabel::SetAlignment(TAlignment v) {
    if (v == alignment_) return;
    alignment_ = v;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
    if (v == layout_) return;
    layout_ = v;
    Invalidate();
}

void TLabel::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    AdjustBounds();
}

// Wrapping changes both the measured size and how the text is drawn, so the label resizes and
// repaints.
void TLabel::SetWordWrap(bool v) {
    if (v == wordWrap_) return;
    wordWrap_ = v;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
    if (v == showAccelChar_) return;
    showAccelChar_ = v;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetBounds(int left, int top, int width, int height) {
    // The width is compared before the base call, because that call changes Width().
    const bool widthChanged = width != Width();
    TGraphicControl::SetBounds(left, top, width, height);
    // Wrapped text takes a different number of lines at a new width.
    if (widthChanged && wordWrap_) AdjustBounds();
}

void TLabel::SetFocusControl(TWinControl* v) { focusControl_.SetTarget(v); }

void TLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    // The link drops its target when that component is removed.
    if (operation == opRemove) focusControl_.Forget(component);
}

void TLabel::Dispatch(void* message) {
    // Only messages the link does not handle go on to the base class; showAccelChar_ tells it
    // whether '&' marks an accelerator.
    if (!focusControl_.Dispatch(message, showAccelChar_)) TGraphicControl::Dispatch(message);
}

TAccessibleInfo TLabel::AccessibleInfo() const {
    TAccessibleInfo info = TGraphicControl::AccessibleInfo();
    focusControl_.Describe(info, showAccelChar_);
    return info;
}

void TLabel::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while loading, so the label is sized once here after all its
    // properties are read.
    AdjustBounds();
}

// Alignment picks the horizontal flag, WordWrap adds word breaking, and DT_NOPREFIX makes '&'
// print as itself when accelerators are off.
unsigned TLabel::TextFlags() const {
    unsigned flags = alignment_ == taCenter ? DT_CENTER : alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
    if (wordWrap_) flags |= DT_WORDBREAK;
    if (!showAccelChar_) flags |= DT_NOPREFIX;
    return flags;
}

void TLabel::AdjustBounds() {
    // Nothing is measured when AutoSize is off, during the label's own SetBounds, while loading,
    // or without a widget set.
    if (!autoSize_ || adjusting_ || Loading() || !WidgetSet()) return;
    // An empty caption (or a lone accelerator mark) still has the height of a line.
    std::string text = Caption();
    if (text.empty() || (showAccelChar_ && text == "&")) text += ' ';
    // Wrapped text is measured inside the current width so that only the height comes out;
    // unwrapped text starts at width 0 and takes its width from the measured rectangle.
    TRect r{0, 0, wordWrap_ ? std::max(0, Width()) : 0, 0};
    // Alignment flags are left out because only the size is wanted; a failed measurement leaves
    // the bounds unchanged.
    if (!WidgetSet()->MeasureText(*Font(), text, TextFlags() & ~(DT_CENTER | DT_RIGHT), r)) return;
    const int width = wordWrap_ ? Width() : r.Width();
    int left = Left();
    // A right-justified label keeps its right edge where it was.
    if (alignment_ == taRightJustify && !wordWrap_) left = SaturatedInt(std::int64_t{left} + Width() - width);
    // adjusting_ is cleared on both the normal and the throwing path, so an exception from
    // SetBounds does not leave AdjustBounds switched off.
    adjusting_ = true;
    try {
        SetBounds(left, Top(), width, r.Height());
    } catch (...) {
        adjusting_ = false;
        throw;
    }
    adjusting_ = false;
}

void TLabel::DrawLabelText(TRect r, unsigned flags) {
    TCanvas& c = *Canvas();
    if (Enabled()) {
        c.DrawText(Caption(), r, flags);
        return;
    }
    // Disabled: the text embossed, a highlight copy one pixel down-right under a shadow one.
    const TColor saved = c.Font.Color();
    TRect shifted = r.Offset(1, 1);
    c.Font.SetColor(clBtnHighlight);
    c.DrawText(Caption(), shifted, flags);
    c.Font.SetColor(clBtnShadow);
    c.DrawText(Caption(), r, flags);
    // Restores the canvas font colour that the two embossed passes changed.
    c.Font.SetColor(saved);
}

void TLabel::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    if (!transparent_) {
        c.Brush.SetColor(Color());
        c.Brush.SetStyle(bsSolid);
        c.FillRect(r);
    }
    c.Brush.SetStyle(bsClear);
    const unsigned flags = TextFlags();
    // Centre and bottom layouts first measure the text with DT_CALCRECT on a copy, and the spare
    // height moves the top down; for example a client 40 high with text 16 high moves it 24 for
    // bottom or 12 for centre. A negative spare moves the text up.
    if (layout_ != tlTop) {
        TRect calc = r;
        c.DrawText(Caption(), calc, flags | DT_CALCRECT);
        const std::int64_t spare = std::int64_t{r.Height()} - calc.Height();
        r.Top = SaturatedInt(r.Top + (layout_ == tlBottom ? spare : spare / 2));
    }
    DrawLabelText(r, flags);
}
