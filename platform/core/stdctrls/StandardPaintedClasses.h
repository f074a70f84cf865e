#pragma once
// Makes the painted standard controls (label, shape, image, speed button, gauge)
// known to form files.
void RegisterPaintedStandardClasses();
