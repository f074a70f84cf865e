/*
 * Draws the core's canvas operations through a QPainter held by reference, so the painter must
 * outlive the canvas. Drawing calls read the pen, brush and font the core holds at that moment and
 * turn them into Qt's. Rectangle, Ellipse and RoundRect leave the painter with no brush when they
 * finish. Every rectangle passes through ToQRect, which clamps coordinates and turns an inverted
 * rectangle into an empty one. Outlines are inset so the pen stays inside the figure. A bitmap is
 * decoded from PNG on first use and kept as a QPixmap in its NativeCache, where every later draw
 * finds it.
 */
#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include "platform/core/graphics/Bitmap.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/qt/QtConvert.h"

namespace {
// The UTF-8 bytes are read with an explicit length, so an embedded zero byte does not end the
// string.
QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

// The first call decodes the PNG and stores the pixmap in NativeCache; later calls return the
// stored pixmap without looking at the transparency settings again.
const QPixmap& PixmapOf(const TBitmap& bitmap) {
    if (auto cached = std::static_pointer_cast<QPixmap>(bitmap.NativeCache)) return *cached;
    const auto& data = bitmap.Data();
    QImage image = ImageFromPng(data.data(), data.size());
    if (bitmap.Transparent() && !image.isNull()) {
        // The image is converted to ARGB32 so that a keyed pixel can become fully transparent when
        // it is set to 0.
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = bitmap.TransparentColor() == clDefault ? image.pixel(0, image.height() - 1)
                                                                : ToQColor(bitmap.TransparentColor()).rgb();
        // A bottom-left pixel that is already see-through means the picture brings its
        // own mask; keying its colour would cut out opaque pixels of that colour.
        const bool ownMask = bitmap.TransparentColor() == clDefault && qAlpha(key) == 0;
        // When ownMask is set, the outer condition skips the whole loop. Only RGB is compared, so
        // a pixel of the key's colour is cleared whatever its alpha. A matched pixel becomes 0,
        // which is transparent black.
        for (int y = 0; y < image.height() && !ownMask; ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) image.setPixel(x, y, 0);
    }
    // A failed decode gives a null image and so a null pixmap, which is cached like any other.
    auto pixmap = std::make_shared<QPixmap>(QPixmap::fromImage(image));
    bitmap.NativeCache = pixmap;
    return *pixmap;
}

void QtCanvas::UsePen() {
    if (Pen.Style() == psClear) {
        p_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(Pen.Color()));
    // A width below 1 is drawn as 1 pixel, so a zero-width pen still shows a line.
    pen.setWidth(std::max(1, Pen.Width()));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (Pen.Style()) {
        case psDash: pen.setStyle(Qt::DashLine); break;
        case psDot: pen.setStyle(Qt::DotLine); break;
        case psDashDot: pen.setStyle(Qt::DashDotLine); break;
        case psDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: pen.setStyle(Qt::SolidLine);
    }
    p_.setPen(pen);
}

// A null clip stands for the whole paint device; on a painter without a device it stays null.
QtCanvas::QtCanvas(QPainter& painter, const QRect& clip)
    : p_(painter),
      clip_(clip.isNull() && painter.device() ? QRect(0, 0, painter.device()->width(), painter.device()->height())
                                              : clip) {}

// QRect's right() is left + width - 1, so the exclusive edges are rebuilt from the width and
// height: a clip at (0,0) sized 100x50 gives {0, 0, 100, 50}.
TRect QtCanvas::ClipRect() const {
    return {clip_.left(), clip_.top(), clip_.left() + clip_.width(), clip_.top() + clip_.height()};
}

void QtCanvas::FillRect(const TRect& r) {
    // A clear brush, or an empty or inverted rectangle, fills nothing. fillRect leaves the
    // painter's own brush as it was.
    if (Brush.Style() == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
    p_.fillRect(ToQRect(r), ToQColor(Brush.Color()));
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // The inside is filled first so that the outline lands on top of it.
    FillRect({left, top, right, bottom});
    if (Pen.Style() == psClear) return;
    UsePen();
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(InsetForPen(ToQRect({left, top, right, bottom})));
}

void QtCanvas::MoveTo(int x, int y) { pos_ = {x, y}; }

void QtCanvas::LineTo(int x, int y) {
    UsePen();
    // The end point itself is not drawn.
    const double dx = static_cast<double>(x) - pos_.x, dy = static_cast<double>(y) - pos_.y;
    // A zero-length line draws nothing but still moves the position. Otherwise the line stops one
    // step short along its longer axis: from (0,0) to (10,5), steps is 10 and the drawn end is (9,
    // 4.5).
    if (dx != 0 || dy != 0) {
        const double steps = std::max(std::abs(dx), std::abs(dy));
        const double ex = x - dx / steps, ey = y - dy / steps;
        p_.drawLine(QPointF(pos_.x, pos_.y), QPointF(ex, ey));
    }
    pos_ = {x, y};
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    p_.setFont(ToQFont(Font));
    const QFontMetrics fm(p_.font());
    // The background box spans the text's advance and the font's full height from (x, y). The sums
    // are widened to 64 bits and saturated so that coordinates near the int limits do not
    // overflow.
    if (Brush.Style() != bsClear)
        p_.fillRect(ToQRect({x, y, SaturatedInt(std::int64_t{x} + fm.horizontalAdvance(ToQ(text))),
                             SaturatedInt(std::int64_t{y} + fm.height())}),
                    ToQColor(Brush.Color()));
    p_.setPen(ToQColor(Font.Color()));
    // y is the top of the text, but Qt draws at the baseline, so the ascent is added.
    p_.drawText(x, y + fm.ascent(), ToQ(text));
}

int QtCanvas::DrawText(const std::string& text, TRect& r, unsigned flags) {
    p_.setFont(ToQFont(Font));
    int qflags = 0;
    // Centre takes precedence over right, and vertical centre over bottom; without either flag the
    // text sits at the left and top.
    qflags |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    qflags |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (flags & DT_WORDBREAK) qflags |= Qt::TextWordWrap;
    // Without TextShowMnemonic Qt shows every '&' as it is.
    if (!(flags & DT_NOPREFIX)) qflags |= Qt::TextShowMnemonic;
    QString s = ToQ(text);
    const QRect rect = ToQRect(r);
    // This only measures; nothing is drawn. The alignment is stripped so the box starts at the
    // rectangle's top-left. Without word-wrapping the width is effectively unbounded, so lines are
    // not broken. r keeps its left and top and gets the right and bottom that fit the text.
    if (flags & DT_CALCRECT) {
        const QFontMetrics fm(p_.font());
        const QRect bound = fm.boundingRect(
            QRect(rect.left(), rect.top(), (flags & DT_WORDBREAK) ? rect.width() : 100000, 100000),
            qflags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom), s);
        r.Right = SaturatedInt(std::int64_t{r.Left} + bound.width());
        r.Bottom = SaturatedInt(std::int64_t{r.Top} + bound.height());
        return bound.height();
    }
    p_.setPen(ToQColor(Font.Color()));
    QRect used;
    // used receives the area the text took, and its height is returned.
    p_.drawText(rect, qflags, s, &used);
    return used.height();
}

int QtCanvas::TextWidth(const std::string& text) { return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQ(text)); }

// Every string gets the font's line height; the text itself is not measured.
int QtCanvas::TextHeight(const std::string&) { return QFontMetrics(ToQFont(Font)).height(); }

void QtCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    p_.drawPixmap(x, y, PixmapOf(bitmap));
}

void QtCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    p_.drawPixmap(ToQRect(r), PixmapOf(bitmap));
}

QRect QtCanvas::PrepareFigure(int left, int top, int right, int bottom) {
    // The fill is set on the painter and drawn with the figure, not filled separately as Rectangle
    // does. Without a pen the figure keeps its full size.
    p_.setBrush(Brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color())));
    if (Pen.Style() == psClear) {
        p_.setPen(Qt::NoPen);
        return ToQRect({left, top, right, bottom});
    }
    UsePen();
    return InsetForPen(ToQRect({left, top, right, bottom}));
}

QRect QtCanvas::InsetForPen(const QRect& r) const {
    // The pen's line is centred on the outline; it must stay inside the figure.
    const int w = std::max(1, Pen.Width());
    const int inset = w / 2;
    // The inset is half the pen width, rounded down, and the size shrinks by the whole width. With
    // a 3-pixel pen, a rectangle at (0,0) sized 10x10 becomes one at (1,1) sized 7x7.
    return QRect(r.left() + inset, r.top() + inset, r.width() - w, r.height() - w);
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    p_.drawEllipse(PrepareFigure(left, top, right, bottom));
    // The brush is cleared so that the fill does not carry into later painter calls.
    p_.setBrush(Qt::NoBrush);
}

void QtCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    if (right <= left || bottom <= top) return;
    // The corner sizes are the full width and height of the corner ellipse, but Qt takes radii, so
    // they are halved: 8 and 6 give 4.0 and 3.0. A negative size counts as 0, which gives a square
    // corner.
    p_.drawRoundedRect(PrepareFigure(left, top, right, bottom), std::max(0, cornerWidth) / 2.0,
                       std::max(0, cornerHeight) / 2.0, Qt::AbsoluteSize);
    p_.setBrush(Qt::NoBrush);
}

void QtCanvas::DrawPart(int x, int y, const TBitmap& bitmap, const TRect& source, bool greyed) {
    // An empty bitmap, or an empty or inverted source rectangle, draws nothing.
    if (bitmap.Empty() || source.Width() <= 0 || source.Height() <= 0) return;
    const QPixmap& pixmap = PixmapOf(bitmap);
    const QRect src = ToQRect(source);
    if (!greyed) {
        // source is given in the bitmap's pixels and is drawn unscaled, with its top-left at (x,
        // y).
        p_.drawPixmap(QPoint(x, y), pixmap, src);
        return;
    }
    // Every visible pixel that is not white is ink; the ink is stamped in the highlight
    // colour one pixel down and right, then in the shadow colour on top.
    const QImage part = pixmap.copy(src).toImage().convertToFormat(QImage::Format_ARGB32);
    auto stamp = [&](TColor colour) {
        QImage out(part.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        const QRgb ink = ToQColor(colour).rgb();
        for (int py = 0; py < part.height(); ++py)
            for (int px = 0; px < part.width(); ++px) {
                const QRgb v = part.pixel(px, py);
                // A pixel that is at least half opaque and below 0xF0 in some channel counts as
                // ink. So (0xF5,0xF5,0xF5) is taken as white and left out, while (0xF5,0xF5,0x20)
                // is ink.
                if (qAlpha(v) >= 128 && (qRed(v) < 0xF0 || qGreen(v) < 0xF0 || qBlue(v) < 0xF0))
                    out.setPixel(px, py, ink);
            }
        return out;
    };
    // The highlight copy goes first, so the shadow copy drawn over it leaves the highlight showing
    // only along the offset edges.
    p_.drawImage(QPoint(x + 1, y + 1), stamp(clBtnHighlight));
    p_.drawImage(QPoint(x, y), stamp(clBtnShadow));
}
