"""The flat gallery's combo calendar and date picker under Xvfb with a window manager,
driven with xdotool: the button opens the calendar one pixel under the control, a day
clicked lands in the text (and closes the combo calendar's window, not the picker's),
Escape closes the window with the calendar's date, a click elsewhere closes it, and a date
typed into the picker is the one its calendar drops down on."""
import unittest

from gallery import GalleryCase

COMBO_CALENDAR = (425, 390, 90, 17)  # left, top, width, height in the gallery's client area
DATE_PICKER = (110, 420, 145, 17)
# The calendar's layout at its 11-pixel font: a 24-pixel title band and a 16-pixel
# weekday row over six weeks of 25 x 16 cells from a 4-pixel margin. June 2026 starts on
# a Monday, so its first row is 1 to 7 June.
GRID_LEFT, GRID_TOP, COLUMN, ROW = 4, 42, 25, 16
ELSEWHERE = (600, 308)  # the gallery's empty area


class DateControls(GalleryCase):
    def day_point(self, rect, row, column):
        """The middle of a day's cell in the calendar under a control: the window's frame is
        one pixel, its top one pixel under the control."""
        left, top, _, height = rect
        return (left + 1 + GRID_LEFT + column * COLUMN + COLUMN // 2,
                top + height + 2 + GRID_TOP + row * ROW + ROW // 2)

    def open(self, rect, name, shot=None):
        self.click_button(rect)
        self.wait_events([name + " click", name + " dropdown"])
        window = self.assert_open(rect, True)
        geometry = window.get_geometry()
        self.assertEqual((geometry.width, geometry.height), (183 + 2, 160 + 2), "fitted to one month")
        if shot:
            self.screenshot(shot[0], shot[1])

    def test_the_combo_calendar(self):
        self.open(COMBO_CALENDAR, "calendar", ("CALENDAR_SHOT", "/tmp/combo-calendar-open.png"))
        self.click(*self.day_point(COMBO_CALENDAR, 1, 2))  # Wednesday 10 June
        self.wait_events(["calendar up 10.06.2026", "calendar picked 10.06.2026"])
        self.assert_open(COMBO_CALENDAR, False)

        self.open(COMBO_CALENDAR, "calendar")
        self.key("Right", "Escape")  # the calendar has the keyboard: a day on, then close
        self.wait_events(["calendar up 11.06.2026"])
        self.assert_open(COMBO_CALENDAR, False)

        self.open(COMBO_CALENDAR, "calendar")
        self.click(*ELSEWHERE)
        self.wait_events(["calendar up 11.06.2026"])
        self.assert_open(COMBO_CALENDAR, False)

    def test_the_date_picker(self):
        self.open(DATE_PICKER, "datepicker", ("DATEPICKER_SHOT", "/tmp/date-picker-open.png"))
        self.click(*self.day_point(DATE_PICKER, 3, 4))  # Friday 26 June
        self.wait_events(["datepicker picked 26.06.2026"])
        self.assert_open(DATE_PICKER, True)  # the picker's window stays open

        self.key("Left", "Escape")
        self.wait_events(["datepicker up 25.06.2026"])
        self.assert_open(DATE_PICKER, False)

        self.open(DATE_PICKER, "datepicker")
        self.click(*ELSEWHERE)
        self.wait_events(["datepicker up 25.06.2026"])
        self.assert_open(DATE_PICKER, False)

        # A date typed into the text is the one the calendar drops down on.
        left, top, _, height = DATE_PICKER
        self.click(left + 10, top + height // 2)
        self.key("Home", "2", "4", "1", "2", "2", "0", "2", "7")
        self.open(DATE_PICKER, "datepicker")
        self.key("Escape")
        self.wait_events(["datepicker up 24.12.2027"])


if __name__ == "__main__":
    unittest.main()
