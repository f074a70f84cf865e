#pragma once
// A geometric figure drawn with a pen and a brush.
#include "platform/core/graphics/Brush.h"
#include "platform/core/kernel/GraphicControl.h"
#include "platform/core/graphics/Pen.h"

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
const TIdentMap& ShapeTypeIdents();

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* owner);
    DECLARE_CLASS_INFO

    TAccessibleInfo AccessibleInfo() const override;

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType v);
    // The shape's own pen and brush; changing them repaints. The setters copy.
    TPen* Pen() { return &pen_; }
    const TPen* Pen() const { return &pen_; }
    void SetPen(TPen* v);
    TBrush* Brush() { return &brush_; }
    const TBrush* Brush() const { return &brush_; }
    void SetBrush(TBrush* v);

protected:
    void Paint() override;

private:
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};
