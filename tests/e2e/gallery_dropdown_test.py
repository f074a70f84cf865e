"""The flat gallery's drop-down edit under Xvfb with a window manager, driven with xdotool:
the button opens a framed window one pixel under the control, the button closes it again,
a click elsewhere closes it, the next click opens it, and a row picked from it lands in
the edit."""
import unittest

from gallery import GalleryCase

DROP_EDIT = (110, 296, 145, 17)  # left, top, width, height in the gallery's client area
WIDTH = DROP_EDIT[2] + 2  # the window is as wide as the edit, with its frame


class DropDownEdit(GalleryCase):
    def click_button(self):
        super().click_button(DROP_EDIT)

    def assert_open(self, is_open):
        super().assert_open(DROP_EDIT, is_open, WIDTH)

    def test_the_button_opens_and_closes_and_a_click_elsewhere_closes(self):
        self.click_button()
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)
        self.screenshot("DROPDOWN_SHOT", "/tmp/dropdown-open.png")

        self.click_button()
        self.wait_events(["edit up", "edit click", "edit up"])
        self.assert_open(False)

        self.click_button()
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)
        self.click(600, 308)  # the gallery's empty area
        self.wait_events(["edit up"])
        self.assert_open(False)

        self.click_button()  # the mouse came back onto the control: one click opens
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)

    def test_a_row_picked_from_the_list_lands_in_the_edit(self):
        self.click_button()
        self.wait_events(["edit click", "edit dropdown"])
        self.assert_open(True)
        left, top, width, height = DROP_EDIT
        self.click(left + 20, top + height + 2 + 13 + 6)  # the second row
        self.wait_events(["picked Tuesday", "edit up"])
        self.assert_open(False)


if __name__ == "__main__":
    unittest.main()
