#pragma once
// The date routines together, for their users: the type and its arithmetic (DateTime),
// writing (DateFormat), reading (DateScan) and the settings from a locale (DateLocale).
#include "platform/core/rtl/DateFormat.h"
#include "platform/core/rtl/DateLocale.h"
#include "platform/core/rtl/DateScan.h"
#include "platform/core/rtl/DateTime.h"
