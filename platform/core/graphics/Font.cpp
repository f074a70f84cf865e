/*
 * Implements the font value. It registers its five properties for form streaming and keeps name,
 * pixel height, colour, style set and charset. Each setter calls Changed, and so fires OnChange,
 * only when the new value differs. The point size is not stored: it is derived from the negative
 * pixel height at ScreenPixelsPerInch. Assign copies all five fields and fires once, and does
 * nothing when SameAs already holds.
 */
#include "platform/core/graphics/Font.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"

namespace {
const TIdentMap kStyleNames{
    {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}};
const TIdentMap kCharsetNames{
    {{"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}, {"RUSSIAN_CHARSET", RUSSIAN_CHARSET}}};
}  // namespace

const TClassInfo& TFont::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TFont>(
        "TFont", TPersistent::StaticClass(), [](TClassBuilder<TFont>& c) {
            c.Ord("Charset", &TFont::Charset, &TFont::SetCharset, std::nullopt, &kCharsetNames)
                .Ord("Color", &TFont::Color, &TFont::SetColor, std::nullopt, &ColorIdents())
                .Ord("Height", &TFont::Height, &TFont::SetHeight)
                .Str("Name", &TFont::Name, &TFont::SetName)
                .Set("Style", &TFont::Style, &TFont::SetStyle, kStyleNames);
        });
    return info;
}

void TFont::SetName(const std::string& v) {
    if (v == name_) return;
    name_ = v;
    Changed();
}

void TFont::SetHeight(int v) {
    if (v == height_) return;
    height_ = v;
    Changed();
}

int TFont::Size() const { return SaturatedInt(-std::int64_t{height_} * 72 / ScreenPixelsPerInch); }

// Adding 36 before dividing by 72 rounds to the nearest pixel, and the result is stored negated.
// For example, 8 points gives -(8 * 96 + 36) / 72 = -804 / 72 = -11.
void TFont::SetSize(int points) { SetHeight(SaturatedInt(-(std::int64_t{points} * ScreenPixelsPerInch + 36) / 72)); }

void TFont::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    Changed();
}

void TFont::SetStyle(TFontStyles v) {
    if (v == style_) return;
    style_ = v;
    Changed();
}

void TFont::SetCharset(TFontCharset v) {
    if (v == charset_) return;
    charset_ = v;
    Changed();
}

void TFont::Assign(const TFont& other) {
    // Returning here keeps listeners from being notified when nothing would change.
    if (SameAs(other)) return;
    name_ = other.name_;
    height_ = other.height_;
    color_ = other.color_;
    style_ = other.style_;
    charset_ = other.charset_;
    Changed();
}

bool TFont::SameAs(const TFont& o) const {
    return name_ == o.name_ && height_ == o.height_ && color_ == o.color_ && style_ == o.style_ &&
           charset_ == o.charset_;
}
