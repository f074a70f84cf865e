#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include "platform/core/graphics/Bitmap.h"
#include "platform/qt/QtConvert.h"

namespace {
QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

const QPixmap& PixmapOf(const TBitmap& bitmap) {
    if (auto cached = std::static_pointer_cast<QPixmap>(bitmap.NativeCache)) return *cached;
    QImage image;
    const auto& data = bitmap.Data();
    image.loadFromData(data.data(), static_cast<int>(data.size()), "PNG");
    if (bitmap.Transparent() && !image.isNull()) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = bitmap.TransparentColor() == clDefault
                             ? image.pixel(0, image.height() - 1)
                             : ToQColor(bitmap.TransparentColor()).rgb();
        // A bottom-left pixel that is already see-through means the picture brings its
        // own mask; keying its colour would cut out opaque pixels of that colour.
        const bool ownMask = bitmap.TransparentColor() == clDefault && qAlpha(key) == 0;
        for (int y = 0; y < image.height() && !ownMask; ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) image.setPixel(x, y, 0);
    }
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

void QtCanvas::FillRect(const TRect& r) {
    if (Brush.Style() == bsClear || r.Width() <= 0 || r.Height() <= 0) return;
    p_.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(Brush.Color()));
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    FillRect({left, top, right, bottom});
    if (Pen.Style() == psClear) return;
    UsePen();
    p_.setBrush(Qt::NoBrush);
    const int w = std::max(1, Pen.Width());
    const int inset = w / 2;
    p_.drawRect(QRect(left + inset, top + inset, right - left - w, bottom - top - w));
}

void QtCanvas::MoveTo(int x, int y) { pos_ = {x, y}; }

void QtCanvas::LineTo(int x, int y) {
    UsePen();
    // The end point itself is not drawn.
    const int dx = x - pos_.x, dy = y - pos_.y;
    if (dx != 0 || dy != 0) {
        const int steps = std::max(std::abs(dx), std::abs(dy));
        const double ex = x - static_cast<double>(dx) / steps, ey = y - static_cast<double>(dy) / steps;
        p_.drawLine(QPointF(pos_.x, pos_.y), QPointF(ex, ey));
    }
    pos_ = {x, y};
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    p_.setFont(ToQFont(Font));
    const QFontMetrics fm(p_.font());
    if (Brush.Style() != bsClear)
        p_.fillRect(QRect(x, y, fm.horizontalAdvance(ToQ(text)), fm.height()), ToQColor(Brush.Color()));
    p_.setPen(ToQColor(Font.Color()));
    p_.drawText(x, y + fm.ascent(), ToQ(text));
}

int QtCanvas::DrawText(const std::string& text, TRect& r, unsigned flags) {
    p_.setFont(ToQFont(Font));
    int qflags = 0;
    qflags |= (flags & DT_CENTER) ? Qt::AlignHCenter : (flags & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    qflags |= (flags & DT_VCENTER) ? Qt::AlignVCenter : (flags & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    if (flags & DT_WORDBREAK) qflags |= Qt::TextWordWrap;
    // Without TextShowMnemonic Qt shows every '&' as it is.
    if (!(flags & DT_NOPREFIX)) qflags |= Qt::TextShowMnemonic;
    QString s = ToQ(text);
    const QRect rect(r.Left, r.Top, std::max(0, r.Width()), std::max(0, r.Height()));
    if (flags & DT_CALCRECT) {
        const QFontMetrics fm(p_.font());
        const QRect bound = fm.boundingRect(QRect(r.Left, r.Top, (flags & DT_WORDBREAK) ? rect.width() : 100000, 100000),
                                            qflags & ~(Qt::AlignHCenter | Qt::AlignRight | Qt::AlignVCenter | Qt::AlignBottom), s);
        r.Right = r.Left + bound.width();
        r.Bottom = r.Top + bound.height();
        return bound.height();
    }
    p_.setPen(ToQColor(Font.Color()));
    QRect used;
    p_.drawText(rect, qflags, s, &used);
    return used.height();
}

int QtCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(ToQFont(Font)).horizontalAdvance(ToQ(text));
}

int QtCanvas::TextHeight(const std::string&) { return QFontMetrics(ToQFont(Font)).height(); }

void QtCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    p_.drawPixmap(x, y, PixmapOf(bitmap));
}

void QtCanvas::StretchDraw(const TRect& r, const TBitmap& bitmap) {
    if (bitmap.Empty()) return;
    p_.drawPixmap(QRect(r.Left, r.Top, r.Width(), r.Height()), PixmapOf(bitmap));
}

QRect QtCanvas::PrepareFigure(int left, int top, int right, int bottom) {
    p_.setBrush(Brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color())));
    if (Pen.Style() == psClear) {
        p_.setPen(Qt::NoPen);
        return QRect(left, top, right - left, bottom - top);
    }
    UsePen();
    const int w = std::max(1, Pen.Width());
    const int inset = w / 2;
    return QRect(left + inset, top + inset, right - left - w, bottom - top - w);
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    p_.drawEllipse(PrepareFigure(left, top, right, bottom));
    p_.setBrush(Qt::NoBrush);
}

void QtCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    if (right <= left || bottom <= top) return;
    p_.drawRoundedRect(PrepareFigure(left, top, right, bottom), std::max(0, cornerWidth) / 2.0,
                       std::max(0, cornerHeight) / 2.0, Qt::AbsoluteSize);
    p_.setBrush(Qt::NoBrush);
}

void QtCanvas::DrawPart(int x, int y, const TBitmap& bitmap, const TRect& source, bool greyed) {
    if (bitmap.Empty() || source.Width() <= 0 || source.Height() <= 0) return;
    const QPixmap& pixmap = PixmapOf(bitmap);
    const QRect src(source.Left, source.Top, source.Width(), source.Height());
    if (!greyed) {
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
                if (qAlpha(v) >= 128 && (qRed(v) < 0xF0 || qGreen(v) < 0xF0 || qBlue(v) < 0xF0)) out.setPixel(px, py, ink);
            }
        return out;
    };
    p_.drawImage(QPoint(x + 1, y + 1), stamp(clBtnHighlight));
    p_.drawImage(QPoint(x, y), stamp(clBtnShadow));
}
