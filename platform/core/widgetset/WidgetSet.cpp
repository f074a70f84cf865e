#include "platform/core/WidgetSet.h"

namespace {
IWidgetSet* gWidgetSet = nullptr;
}

IWidgetSet* WidgetSet() { return gWidgetSet; }
void SetWidgetSet(IWidgetSet* widgetSet) { gWidgetSet = widgetSet; }
