#pragma once
// TCanvas drawing with a QPainter.
#include <QPainter>

#include "platform/core/graphics/Canvas.h"

class QtCanvas : public TCanvas {
public:
    // clip: the part being repainted, in the painter's coordinates; by default the whole device.
    explicit QtCanvas(QPainter& painter, const QRect& clip = {});

    void FillRect(const TRect& r) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const std::string& text) override;
    int DrawText(const std::string& text, TRect& r, unsigned flags) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void Draw(int x, int y, const TBitmap& bitmap) override;
    void StretchDraw(const TRect& r, const TBitmap& bitmap) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void DrawPart(int x, int y, const TBitmap& bitmap, const TRect& source, bool greyed) override;
    TRect ClipRect() const override;

private:
    void UsePen();
    // Pen and brush set up for a closed figure; returns the rectangle to trace so that
    // the outline lies inside left..right, top..bottom.
    QRect PrepareFigure(int left, int top, int right, int bottom);
    QRect InsetForPen(const QRect& r) const;
    QPainter& p_;
    QRect clip_;
    TPoint pos_;
};

// The bitmap as Qt draws it, with its transparent colour keyed out when asked.
const QPixmap& PixmapOf(const TBitmap& bitmap);
