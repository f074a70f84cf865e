#pragma once
// One month as a calendar, painted by the platform: a title band with the month and year
// and arrows to the previous and next month, the weekday row, six weeks of days (Monday
// first), optional ISO week numbers and a "Today:" line. The arithmetic is CalendarMath's.
#include "platform/core/kernel/CustomControl.h"
#include "platform/core/rtl/DateUtils.h"
#include "platform/core/rtl/Exceptions.h"

class EDateTimeError : public Exception {
    using Exception::Exception;
};

class TMonthCalendar : public TCustomControl {
public:
    explicit TMonthCalendar(TComponent* owner);
    DECLARE_CLASS_INFO

    // The selected day (whole days). Outside the limits: EDateTimeError
    // "Date exceeds maximum of <limit>" / "Date is less than minimum of <limit>"; outside
    // the years 1 to 9999, as for the limits, the EConvertError of ValidDateTime.
    TDateTime Date() const { return date_; }
    void SetDate(TDateTime v);
    // 0: no limit. A limit that would cross the other one is refused (EDateTimeError);
    // a date outside a new limit moves onto it.
    TDateTime MinDate() const { return minDate_; }
    void SetMinDate(TDateTime v);
    TDateTime MaxDate() const { return maxDate_; }
    void SetMaxDate(TDateTime v);
    bool ShowToday() const { return showToday_; }
    void SetShowToday(bool v);
    bool ShowTodayCircle() const { return showTodayCircle_; }
    void SetShowTodayCircle(bool v);
    bool WeekNumbers() const { return weekNumbers_; }
    void SetWeekNumbers(bool v);
    // AutoSize: the control keeps the size one month needs.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);

    // The layout, from the font: the title band's height (a click below it picks a day),
    // a row's height, a day column's width, and the size one month needs.
    int TitleBandHeight() const;
    int RowHeight() const;
    int ColumnWidth() const;
    TPoint MonthSize() const;
    // The day drawn in a grid cell (row 0..5, column 0..6).
    TDateTime CellDate(int row, int column) const;
    // Where a grid cell lies, in the control's coordinates.
    TRect CellRect(int row, int column) const;
    TRect PrevButtonRect() const;
    TRect NextButtonRect() const;
    TRect TodayRect() const;  // empty without ShowToday

    TAccessibleInfo AccessibleInfo() const override;

protected:
    void Paint() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void FontChanged() override;
    void Loaded() override;

private:
    // The font's character height in pixels, as tall as a font is ever drawn at most.
    int FontPixels() const;
    void Pick(TDateTime date);  // a user's choice: clamped to the limits
    void AdjustSize();
    int GridLeft() const;
    int GridTop() const;

    TDateTime date_ = 0;
    TDateTime minDate_ = 0, maxDate_ = 0;
    bool showToday_ = true;
    bool showTodayCircle_ = true;
    bool weekNumbers_ = false;
    bool autoSize_ = false;
};
