#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPixmap>

#include "platform/core/Bitmap.h"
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
        for (int y = 0; y < image.height(); ++y)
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
    if (!(flags & DT_NOPREFIX)) qflags |= Qt::TextShowMnemonic;
    QString s = ToQ(text);
    if (flags & DT_NOPREFIX) s.replace("&", "&&");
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
