/*
 * Draws a rectangle, rounded rectangle or ellipse, or the square version of each, with a pen and
 * brush the control owns. A change to the pen, the brush or the shape type repaints the control.
 * Paint copies the pen and brush onto the canvas before drawing. The square figures use the
 * shorter side and sit centred in the longer direction. The ident map gives each TShapeType value
 * its name for the Shape property.
 */
#include "platform/core/stdctrls/Shape.h"
#include "platform/core/classes/ClassBuilder.h"

#include <algorithm>

const TIdentMap& ShapeTypeIdents() {
    static const TIdentMap map{{{"stRectangle", stRectangle},
                                {"stSquare", stSquare},
                                {"stRoundRect", stRoundRect},
                                {"stRoundSquare", stRoundSquare},
                                {"stEllipse", stEllipse},
                                {"stCircle", stCircle}}};
    return map;
}

const TClassInfo& TShape::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TShape>(
        "TShape", TGraphicControl::StaticClass(), [](TClassBuilder<TShape>& c) {
            // Brush and Pen are published as sub-objects; Shape defaults to stRectangle.
            c.Obj("Brush", [](TShape* o) { return o->Brush(); })
                .Obj("Pen", [](TShape* o) { return o->Pen(); })
                .Enum("Shape", &TShape::Shape, &TShape::SetShape, ShapeTypeIdents(), stRectangle);
        });
    return info;
}

TShape::TShape(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 65, 65);
    // A change to the pen or the brush repaints the shape.
    pen_.OnChange = [this] { Invalidate(); };
    brush_.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType v) {
    if (v == shape_) return;
    shape_ = v;
    Invalidate();
}

void TShape::SetPen(TPen* v) {
    // A null pointer or the shape's own pen is ignored; any other pen's settings are copied in.
    if (v && v != &pen_) pen_.Assign(*v);
}

void TShape::SetBrush(TBrush* v) {
    if (v && v != &brush_) brush_.Assign(*v);
}

void TShape::Paint() {
    TCanvas& c = *Canvas();
    c.Pen.Assign(pen_);
    c.Brush.Assign(brush_);
    int x = 0, y = 0, w = Width(), h = Height();
    // A shape with no width or no height draws nothing.
    if (w <= 0 || h <= 0) return;
    const int side = std::min(w, h);
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        // The square figures sit centred in the longer direction.
        x = (w - side) / 2;
        y = (h - side) / 2;
        w = h = side;
    }
    // The canvas keeps the outline inside the rectangle it is given.
    switch (shape_) {
        case stRectangle:
        case stSquare: c.Rectangle(x, y, x + w, y + h); break;
        case stRoundRect:
        // The corner radius is a quarter of the shorter side: 60 gives 15.
        case stRoundSquare: c.RoundRect(x, y, x + w, y + h, side / 4, side / 4); break;
        case stEllipse:
        case stCircle: c.Ellipse(x, y, x + w, y + h); break;
    }
}

TAccessibleInfo TShape::AccessibleInfo() const {
    TAccessibleInfo info = TGraphicControl::AccessibleInfo();
    info.Role = arGraphic;
    return info;
}
