/*
 * Draws one month as a six-week grid and turns keys and clicks into a new selected day. Every
 * layout rectangle is computed on demand from the font height, so painting, hit tests,
 * accessibility and AutoSize share one geometry. CellDate derives each cell's day from the month
 * of date_. User choices go through Pick, which clamps silently to MinDate, MaxDate and the
 * calendar's range, while SetDate throws on a day outside the limits. During loading, limits are
 * not enforced until Loaded clamps the date and sizes the control.
 */
#include "platform/core/stdctrls/MonthCalendar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/rtl/CalendarMath.h"
#include "platform/core/rtl/Translation.h"

namespace {
constexpr int kMargin = 4;
// The weekday of a column, Sunday 0 .. Saturday 6, for a week that starts on FirstDayOfWeek.
std::size_t WeekdayOfColumn(int column) { return static_cast<std::size_t>((FirstDayOfWeek - 1 + column) % 7 + 1) % 7; }
// Right and bottom edges are excluded, so adjacent cells never both contain a point, and a rect
// whose left equals its right contains none.
bool Inside(const TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }
std::string LimitText(TDateTime d) { return FormatDateTime("ddddd", d); }
}  // namespace

const TClassInfo& TMonthCalendar::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TMonthCalendar>(
        "TMonthCalendar", TCustomControl::StaticClass(), [](TClassBuilder<TMonthCalendar>& c) {
            c.Ord("AutoSize", &TMonthCalendar::AutoSize, &TMonthCalendar::SetAutoSize, false)
                .Float("Date", &TMonthCalendar::Date, &TMonthCalendar::SetDate)
                .Float("MaxDate", &TMonthCalendar::MaxDate, &TMonthCalendar::SetMaxDate, 0.0)
                .Float("MinDate", &TMonthCalendar::MinDate, &TMonthCalendar::SetMinDate, 0.0)
                .Ord("ShowToday", &TMonthCalendar::ShowToday, &TMonthCalendar::SetShowToday, true)
                .Ord("ShowTodayCircle", &TMonthCalendar::ShowTodayCircle, &TMonthCalendar::SetShowTodayCircle, true)
                .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
                .Ord("WeekNumbers", &TMonthCalendar::WeekNumbers, &TMonthCalendar::SetWeekNumbers, false);
        });
    return info;
}

TMonthCalendar::TMonthCalendar(TComponent* owner) : TCustomControl(owner) {
    date_ = std::trunc(::Date());
    SetTabStop(true);
    SetBounds(0, 0, 191, 154);
}

void TMonthCalendar::SetDate(TDateTime v) {
    // Limits are skipped while loading because a form file may hold Date before MinDate or
    // MaxDate; Loaded clamps instead. Limits are truncated before comparing, so a limit carrying a
    // time of day still admits its own day, and 0 means none.
    v = std::trunc(ValidDateTime(v));
    if (!Loading()) {
        if (maxDate_ != 0 && v > std::trunc(maxDate_))
            throw EDateTimeError(FormatText(ControlsText("Date exceeds maximum of %1"), {LimitText(maxDate_)}));
        if (minDate_ != 0 && v < std::trunc(minDate_))
            throw EDateTimeError(FormatText(ControlsText("Date is less than minimum of %1"), {LimitText(minDate_)}));
    }
    if (v == date_) return;
    date_ = v;
    Invalidate();
}

void TMonthCalendar::SetMinDate(TDateTime v) {
    ValidDateTime(v);
    // The cross check is skipped when either limit is 0. The limit is stored with any time of day,
    // and outside loading the selected day moves onto the new range at once.
    if (v != 0 && maxDate_ != 0 && std::trunc(v) > std::trunc(maxDate_))
        throw EDateTimeError(FormatText(ControlsText("Minimum date %1 is after the maximum date %2"),
                                        {LimitText(v), LimitText(maxDate_)}));
    minDate_ = v;
    if (!Loading()) date_ = ClampToLimits(date_, minDate_, maxDate_);
    Invalidate();
}

void TMonthCalendar::SetMaxDate(TDateTime v) {
    ValidDateTime(v);
    if (v != 0 && minDate_ != 0 && std::trunc(v) < std::trunc(minDate_))
        throw EDateTimeError(FormatText(ControlsText("Maximum date %1 is before the minimum date %2"),
                                        {LimitText(v), LimitText(minDate_)}));
    maxDate_ = v;
    if (!Loading()) date_ = ClampToLimits(date_, minDate_, maxDate_);
    Invalidate();
}

void TMonthCalendar::Loaded() {
    TCustomControl::Loaded();
    // Once all properties are read, the date is clamped to the limits, and AdjustSize, skipped
    // during loading, sizes the control.
    date_ = ClampToLimits(date_, minDate_, maxDate_);
    AdjustSize();
}

void TMonthCalendar::SetShowToday(bool v) {
    showToday_ = v;
    AdjustSize();
    Invalidate();
}

void TMonthCalendar::SetShowTodayCircle(bool v) {
    showTodayCircle_ = v;
    Invalidate();
}

void TMonthCalendar::SetWeekNumbers(bool v) {
    weekNumbers_ = v;
    AdjustSize();
    Invalidate();
}

void TMonthCalendar::SetAutoSize(bool v) {
    autoSize_ = v;
    AdjustSize();
}

void TMonthCalendar::FontChanged() {
    TCustomControl::FontChanged();
    AdjustSize();
}

void TMonthCalendar::AdjustSize() {
    if (!autoSize_ || Loading()) return;
    const TPoint size = MonthSize();
    SetBounds(Left(), Top(), size.x, size.y);
}

int TMonthCalendar::RowHeight() const { return FontPixels() + 5; }
int TMonthCalendar::ColumnWidth() const { return FontPixels() * 2 + 3; }
int TMonthCalendar::FontPixels() const {
    // The height is made absolute, since a font height may be negative, in 64 bits so negating the
    // smallest int cannot overflow, then capped at LargestFontPixels. Example: height -13 gives 13
    // pixels, a row of 18, a column of 29, a title band of 26 and a grid top of 26 + 18 + 2 = 46.
    return static_cast<int>(std::min<std::int64_t>(std::abs(std::int64_t{Font()->Height()}), LargestFontPixels));
}
int TMonthCalendar::TitleBandHeight() const { return RowHeight() + 8; }
int TMonthCalendar::GridLeft() const { return kMargin + (weekNumbers_ ? ColumnWidth() : 0); }
int TMonthCalendar::GridTop() const { return TitleBandHeight() + RowHeight() + 2; }

TPoint TMonthCalendar::MonthSize() const {
    const int width = GridLeft() + 7 * ColumnWidth() + kMargin;
    // With the font above, no week numbers and ShowToday on: width 4 + 7 * 29 + 4 = 211, height 46
    // + 6 * 18 + 20 + 4 = 178.
    const int height = GridTop() + 6 * RowHeight() + (showToday_ ? RowHeight() + 2 : 0) + kMargin;
    return {width, height};
}

TDateTime TMonthCalendar::CellDate(int row, int column) const {
    unsigned short y, m, d;
    DecodeDate(date_, y, m, d);
    // MonthGridStart gives the day in row 0, column 0 for the month of date_, and each later cell
    // adds one day. The 42 cells therefore always include days of a neighbouring month.
    return MonthGridStart(y, m, FirstDayOfWeek) + row * 7 + column;
}

TRect TMonthCalendar::CellRect(int row, int column) const {
    const int left = GridLeft() + column * ColumnWidth(), top = GridTop() + row * RowHeight();
    return {left, top, left + ColumnWidth(), top + RowHeight()};
}

TRect TMonthCalendar::PrevButtonRect() const {
    const int size = TitleBandHeight() - 6;
    return {kMargin, 3, kMargin + size, 3 + size};
}

TRect TMonthCalendar::NextButtonRect() const {
    const int size = TitleBandHeight() - 6;
    // The right-hand arrow is placed from Width() in 64-bit arithmetic and saturated, so an
    // extreme width cannot overflow int.
    return {SaturatedInt(std::int64_t{Width()} - kMargin - size), 3, SaturatedInt(std::int64_t{Width()} - kMargin),
            3 + size};
}

TRect TMonthCalendar::TodayRect() const {
    if (!showToday_) return {};
    const int top = GridTop() + 6 * RowHeight() + 2;
    return {GridLeft(), top, GridLeft() + 7 * ColumnWidth(), top + RowHeight()};
}

void TMonthCalendar::Pick(TDateTime date) {
    // Past the calendar's first or last day, the step stops there.
    date = std::clamp(ClampToLimits(std::trunc(date), minDate_, maxDate_), FirstDate, LastDate);
    // Unlike SetDate, a step out of range is clamped rather than refused; an unchanged day skips
    // the repaint.
    if (date == date_) return;
    date_ = date;
    Invalidate();
}

void TMonthCalendar::KeyDown(Word& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    // The key is acted on but never cleared, so handlers after this one still see it.
    switch (key) {
        case VK_LEFT: Pick(date_ - 1); break;
        case VK_RIGHT: Pick(date_ + 1); break;
        case VK_UP: Pick(date_ - 7); break;
        case VK_DOWN: Pick(date_ + 7); break;
        case VK_PRIOR: Pick(IncMonthClamped(date_, -1)); break;
        case VK_NEXT: Pick(IncMonthClamped(date_, 1)); break;
        case VK_HOME: Pick(FirstOfMonth(date_)); break;
        case VK_END: Pick(LastOfMonth(date_)); break;
        default: break;
    }
}

void TMonthCalendar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        if (CanFocus() && !Focused()) SetFocus();
        if (Inside(PrevButtonRect(), x, y)) {
            Pick(IncMonthClamped(date_, -1));
        } else if (Inside(NextButtonRect(), x, y)) {
            Pick(IncMonthClamped(date_, 1));
        } else if (Inside(TodayRect(), x, y)) {
            Pick(::Date());
        } else {
            // Cells holding a neighbouring month's days are clickable too, so picking one moves
            // the calendar to that month.
            for (int row = 0; row < 6; ++row)
                for (int column = 0; column < 7; ++column)
                    if (Inside(CellRect(row, column), x, y)) {
                        const TDateTime d = CellDate(row, column);
                        // A day outside the limits cannot be picked.
                        if (ClampToLimits(d, minDate_, maxDate_) == d) Pick(d);
                    }
        }
    }
    // OnMouseDown, and OnClick at the release, see the date already changed.
    TCustomControl::MouseDown(button, shift, x, y);
}

void TMonthCalendar::Paint() {
    TCanvas& c = *Canvas();
    c.Brush.SetColor(Color());
    c.FillRect({0, 0, Width(), Height()});
    c.Font.Assign(*Font());
    unsigned short year, month, day;
    DecodeDate(date_, year, month, day);

    // Title band: month and year between the two arrows.
    const TRect band{0, 0, Width(), TitleBandHeight()};
    c.Brush.SetColor(clActiveCaption);
    c.FillRect(band);
    c.Font.SetColor(clCaptionText);
    c.Font.SetStyle(TFontStyles{fsBold});
    TRect title = band;
    c.DrawText(FormatDateTime("mmmm yyyy", date_), title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // Each arrow is four vertical lines of 1, 3, 5 and 7 pixels. For the previous button they grow
    // rightwards from cx - 2 to cx + 1, forming a triangle pointing left. For the next button they
    // grow leftwards from cx + 1 to cx - 2, pointing right.
    for (const bool next : {false, true}) {
        TRect b = next ? NextButtonRect() : PrevButtonRect();
        c.Brush.SetColor(clBtnFace);
        c.FillRect(b);
        c.Frame3D(b, clBtnHighlight, clBtnShadow, 1);
        c.Pen.SetColor(clBtnText);
        const int cx = b.Center().x, cy = b.Center().y;
        for (int i = 0; i < 4; ++i) {
            const int x = next ? cx + 1 - i : cx - 2 + i;
            c.MoveTo(x, cy - i);
            c.LineTo(x, cy + i + 1);
        }
    }

    // Weekday row and its rule.
    c.Font.Assign(*Font());
    c.Brush.SetColor(Color());
    for (int column = 0; column < 7; ++column) {
        TRect r{GridLeft() + column * ColumnWidth(), TitleBandHeight(), GridLeft() + (column + 1) * ColumnWidth(),
                TitleBandHeight() + RowHeight()};
        c.DrawText(ShortDayNames[WeekdayOfColumn(column)], r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    c.Pen.SetColor(clBtnShadow);
    // The rule sits in the 2-pixel gap that GridTop leaves below the weekday row.
    c.MoveTo(GridLeft(), GridTop() - 2);
    c.LineTo(GridLeft() + 7 * ColumnWidth(), GridTop() - 2);

    const TDateTime today = std::trunc(::Date());
    for (int row = 0; row < 6; ++row) {
        if (weekNumbers_) {
            // (8 - FirstDayOfWeek) % 7 is Monday's column: 0 when FirstDayOfWeek is 1, 1 when it
            // is 7.
            TRect r{kMargin, GridTop() + row * RowHeight(), GridLeft() - 2, GridTop() + (row + 1) * RowHeight()};
            c.Font.SetColor(clGrayText);
            // None for a week past the calendar's last day.
            // The week of the row's Monday, the day ISO weeks start on.
            if (const int week = IsoWeekNumber(CellDate(row, (8 - FirstDayOfWeek) % 7)))
                c.DrawText(std::to_string(week), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
        for (int column = 0; column < 7; ++column) {
            const TDateTime d = CellDate(row, column);
            unsigned short dy, dm, dd;
            DecodeDate(d, dy, dm, dd);
            TRect r = CellRect(row, column);
            const bool selected = d == date_;
            // Days of another month and days outside the limits are grayed, and the selected day
            // takes the highlight colours instead.
            const bool outside = ClampToLimits(d, minDate_, maxDate_) != d;
            c.Brush.SetColor(selected ? clHighlight : Color());
            if (selected) c.FillRect(r);
            c.Font.SetColor(selected ? clHighlightText : (dm != month || outside) ? clGrayText : Font()->Color());
            TRect text = r;
            if (dd) c.DrawText(std::to_string(dd), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (showTodayCircle_ && d == today) {
                c.Pen.SetColor(clRed);
                // A clear brush keeps the day's number visible inside the circle; the brush goes
                // back to solid for the next cell's fill.
                c.Brush.SetStyle(bsClear);
                c.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
                c.Brush.SetStyle(bsSolid);
            }
        }
    }
    if (weekNumbers_) {
        c.Pen.SetColor(clBtnShadow);
        c.MoveTo(GridLeft() - 1, GridTop());
        c.LineTo(GridLeft() - 1, GridTop() + 6 * RowHeight());
    }

    if (showToday_) {
        TRect r = TodayRect();
        c.Font.Assign(*Font());
        c.Font.SetStyle(TFontStyles{fsBold});
        c.Brush.SetColor(Color());
        int left = r.Left + 4;
        // With the circle on, a sample circle takes the first column's width and the text starts
        // one column further right.
        if (showTodayCircle_) {
            c.Pen.SetColor(clRed);
            c.Brush.SetStyle(bsClear);
            c.Ellipse(left, r.Top + 1, left + ColumnWidth() - 4, r.Bottom - 1);
            c.Brush.SetStyle(bsSolid);
            left += ColumnWidth();
        }
        TRect text{left, r.Top, r.Right, r.Bottom};
        // TRANSLATORS: the calendar's foot; %1 is today's date in the short date format.
        c.DrawText(FormatText(ControlsText("Today: %1"), {FormatDateTime("ddddd", today)}), text,
                   DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

TAccessibleInfo TMonthCalendar::AccessibleInfo() const {
    // A table named by the month it shows, a cell per day of its six weeks, the chosen day
    // the selected cell.
    TAccessibleInfo info = TCustomControl::AccessibleInfo();
    info.Role = arTable;
    info.Name = FormatDateTime("mmmm yyyy", date_);
    info.Selectable = true;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 7; ++column) {
            const TDateTime day = CellDate(row, column);
            TAccessibleItem& cell = info.Items.emplace_back();
            cell.Role = arCell;
            cell.Name = FormatDateTime("d mmmm yyyy", day);
            // The comparison is on whole days, matching the truncation applied to date_.
            cell.Selected = static_cast<int>(day) == static_cast<int>(date_);
            cell.Bounds = CellRect(row, column);
        }
    return info;
}
