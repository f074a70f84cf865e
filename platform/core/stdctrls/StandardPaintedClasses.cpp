#include "platform/core/StandardPaintedClasses.h"

#include "platform/core/Gauge.h"
#include "platform/core/Image.h"
#include "platform/core/Label.h"
#include "platform/core/Shape.h"
#include "platform/core/SpeedButton.h"

void RegisterPaintedStandardClasses() {
    RegisterClass(TLabel::StaticClass());
    RegisterClass(TShape::StaticClass());
    RegisterClass(TImage::StaticClass());
    RegisterClass(TSpeedButton::StaticClass());
    RegisterClass(TCGauge::StaticClass());
}
