/*
 * Registers the class info of every standard component listed below with the class registry. This
 * covers everything the native and painted registration functions register, plus the panel, timer,
 * popup menu and menu item, image list, list box, scroll box, calendar, masked edit and hot key.
 * Each StaticClass() builds its info on first use.
 */
#include "platform/core/stdctrls/StandardClasses.h"

#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/graphics/ImageList.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/Gauge.h"
#include "platform/core/stdctrls/HotKey.h"
#include "platform/core/stdctrls/Image.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/MaskEdit.h"
#include "platform/core/stdctrls/MonthCalendar.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/ScrollBox.h"
#include "platform/core/stdctrls/Shape.h"
#include "platform/core/stdctrls/SpeedButton.h"
#include "platform/core/stdctrls/StaticText.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/core/stdctrls/TrayIcon.h"

void RegisterStandardClasses() {
    for (const TClassInfo* c :
         {&TPanel::StaticClass(), &TTimer::StaticClass(), &TPopupMenu::StaticClass(), &TMenuItem::StaticClass(),
          &TImageList::StaticClass(), &TEdit::StaticClass(), &TStaticText::StaticClass(), &TRadioGroup::StaticClass(),
          &TTrayIcon::StaticClass(), &TLabel::StaticClass(), &TShape::StaticClass(), &TImage::StaticClass(),
          &TSpeedButton::StaticClass(), &TCGauge::StaticClass(), &TListBox::StaticClass(), &TScrollBox::StaticClass(),
          &TMonthCalendar::StaticClass(), &TMaskEdit::StaticClass(), &THotKey::StaticClass()})
        RegisterClass(*c);
}
