/*
 * Registers the five self-painted standard controls, so form files can create them by class name.
 */
#include "platform/core/stdctrls/StandardPaintedClasses.h"

#include "platform/core/stdctrls/Gauge.h"
#include "platform/core/stdctrls/Image.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Shape.h"
#include "platform/core/stdctrls/SpeedButton.h"

void RegisterPaintedStandardClasses() {
    RegisterClass(TLabel::StaticClass());
    RegisterClass(TShape::StaticClass());
    RegisterClass(TImage::StaticClass());
    RegisterClass(TSpeedButton::StaticClass());
    RegisterClass(TCGauge::StaticClass());
}
