"""The flat gallery's combo box under Xvfb with a window manager, driven with xdotool: the
button opens the month list one pixel under the control, a click on a row puts the month
into the edit and closes the list, the wheel scrolls the open list by three rows a notch so
that a click then takes the row under the mouse, Escape and a click elsewhere close it
without taking anything, and the keys of the closed edit step through the months."""
import unittest

from desktop import wait_for
from gallery import GalleryCase

COMBO_BOX = (110, 390, 145, 17)  # left, top, width, height in the gallery's client area
WIDTH = COMBO_BOX[2] + 2  # the window is as wide as the control, with its frame
ROW = 13


def changed(month):
    """A month taken from the list: the edit's change, then the control's own."""
    return ["combobox changed " + month] * 2


class ComboBox(GalleryCase):
    def setUp(self):
        super().setUp()
        # The window manager activates a new window a little after mapping it: a list
        # opened before that would lose the activation to it at once and close.
        wait_for(lambda: self.x("getactivewindow").strip() == self.window, 5, "the gallery to be active")

    def open(self):
        self.click_button(COMBO_BOX)
        self.wait_events(["combobox click", "combobox dropdown"])
        self.assert_open(COMBO_BOX, True, WIDTH)

    def assert_closed(self):
        self.assert_open(COMBO_BOX, False, WIDTH)

    def click_row(self, row):
        left, top, _, height = COMBO_BOX
        self.click(left + 30, top + height + 2 + row * ROW + ROW // 2)

    def test_a_month_clicked_in_the_list_lands_in_the_edit(self):
        self.open()
        self.screenshot("COMBOBOX_SHOT", "/tmp/combobox-open.png")
        self.click_row(1)
        self.wait_events(changed("February") + ["combobox up", "combobox picked February"])
        self.assert_closed()

        self.open()
        self.click_row(6)
        self.wait_events(changed("July") + ["combobox up", "combobox picked July"])
        self.assert_closed()

    def test_the_wheel_scrolls_the_open_list_and_a_click_takes_the_row_under_the_mouse(self):
        self.open()
        left, top, _, height = COMBO_BOX
        # One notch towards the user over the list (X's button 5): rows 3 to 10 of the twelve
        # months show. The window system keeps the order, so the click comes after the scroll.
        self.click(left + 30, top + height + 2 + ROW // 2, button=5)
        self.click_row(1)
        self.wait_events(changed("May") + ["combobox up", "combobox picked May"])
        self.assert_closed()

    def test_escape_and_a_click_elsewhere_close_the_list_and_take_nothing(self):
        self.open()
        self.key("Down", "Down", "Escape")  # the selection moves, but Escape takes nothing
        self.wait_events(["combobox up"])
        self.assert_closed()

        self.open()
        self.click(600, 400)  # the gallery's empty area
        self.wait_events(["combobox up"])
        self.assert_closed()

    def test_the_closed_edits_keys_step_through_the_months(self):
        left, top, _, height = COMBO_BOX
        self.click(left + 40, top + height // 2)  # the keyboard into the edit
        self.key("Down")
        self.wait_events(changed("January"))
        self.key("Down", "Down")
        self.wait_events(changed("February") + changed("March"))
        self.key("End")
        self.wait_events(changed("December"))
        self.key("Up", "Prior")
        self.wait_events(changed("November") + changed("January"))
        self.key("Next")
        self.wait_events(changed("December"))
        self.key("Down")  # at the last month: nothing
        self.wait_events([])

        self.key("alt+Down")
        self.wait_events(["combobox dropdown"])
        self.assert_open(COMBO_BOX, True, WIDTH)
        self.key("Up", "Return")  # in the open list: the month above, taken
        self.wait_events(changed("November") + ["combobox up"])
        self.assert_closed()
        self.key("Down")  # the keyboard is back in the edit
        self.wait_events(changed("December"))


if __name__ == "__main__":
    unittest.main()
