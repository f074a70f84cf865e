#pragma once
// Fonts: the platform's negative height is the character height in pixels.
#include <string>

#include "platform/core/graphics/Color.h"
#include "platform/core/graphics/GraphicsObject.h"
#include "platform/core/rtl/Set.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, RUSSIAN_CHARSET = 204;
constexpr int ScreenPixelsPerInch = 96;
// No font is drawn taller, in pixels: bigger than any screen, small enough that no
// arithmetic on text sizes overflows.
constexpr int LargestFontPixels = 32767;

class TFont : public TGraphicsObject {
public:
    TFont() = default;
    DECLARE_CLASS_INFO

    const std::string& Name() const { return name_; }
    void SetName(const std::string& v);
    int Height() const { return height_; }
    void SetHeight(int v);
    int Size() const;
    void SetSize(int points);
    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles v);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset v);

    void Assign(const TFont& other);
    bool SameAs(const TFont& other) const;

private:
    std::string name_ = "MS Sans Serif";
    int height_ = -11;
    TColor color_ = clWindowText;
    TFontStyles style_;
    TFontCharset charset_ = DEFAULT_CHARSET;
};
