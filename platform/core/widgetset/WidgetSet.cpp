/*
 * Holds the installed widget set; null until SetWidgetSet.
 */
#include "platform/core/widgetset/WidgetSet.h"

namespace {
IWidgetSet* gWidgetSet = nullptr;
}

IWidgetSet* WidgetSet() { return gWidgetSet; }
void SetWidgetSet(IWidgetSet* widgetSet) { gWidgetSet = widgetSet; }
