#pragma once
// Message records and the message numbers the controls exchange.
#include <cstdint>

using Cardinal = std::uint32_t;

struct TMessage {
    Cardinal Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// Control messages: every one is CM_BASE + n, numbered as the platform numbers them, so
// a message map written for it reads the same here. A new message takes the platform's
// number where it has one; messages of our own start at CM_BASE + 0x100.
constexpr Cardinal CM_BASE = 0xB000;
// A character offered to a window's controls as an accelerator (Alt+letter, or the plain
// letter where the focused control takes no characters): WParam is the character, LParam
// has kAltKeyData set for Alt. The control whose caption has it acts and sets Result to 1.
constexpr Cardinal CM_DIALOGCHAR = CM_BASE + 6;
constexpr std::intptr_t kAltKeyData = 0x20000000;
constexpr Cardinal CM_MOUSEENTER = CM_BASE + 19;  // the mouse came over a control
constexpr Cardinal CM_MOUSELEAVE = CM_BASE + 20;  // and left it
// To every control of a parent when a grouped speed button went down or changed its
// group settings: WParam is the GroupIndex, LParam the button.
constexpr Cardinal CM_BUTTONPRESSED = CM_BASE + 24;
constexpr Cardinal CM_ENTER = CM_BASE + 26;  // focus-path enter notification
constexpr Cardinal CM_EXIT = CM_BASE + 27;   // focus-path exit notification
static_assert(CM_MOUSEENTER == 0xB013 && CM_MOUSELEAVE == 0xB014, "message maps compare these numbers");

// The window system's request for a control's context menu: LParam is the screen point
// (x in the low 16 bits, y in the high 16, both signed), or -1 from the keyboard.
constexpr Cardinal WM_CONTEXTMENU = 0x007B;

// Virtual-key numbers.
constexpr std::uint16_t VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
                        VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
                        VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28,
                        VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_APPS = 0x5D,
                        VK_F1 = 0x70, VK_F4 = 0x73, VK_F10 = 0x79, VK_F12 = 0x7B;
