#pragma once
// What assistive technology is told of a control: its role, the name it reads, its state
// and value, and the labels that name it, whatever the widget set.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/rtl/Types.h"

class TControl;

enum TAccessibleRole {
    arPane,
    arClient,
    arWindow,
    arDialog,
    arPopup,
    arStaticText,
    arPushButton,
    arRadioButton,
    arCheckBox,
    arLink,
    arProgressBar,
    arGraphic,
    arGrouping,
    arList,
    arListItem,
    arTable,
    arCell,
    arScrollBar
};

struct TAccessibleValue {
    int Min = 0, Max = 0, Current = 0;
};

// A part of a control that is an object of its own to assistive technology: a list's row,
// a calendar's day, a scroll box's bar.
struct TAccessibleItem {
    TAccessibleRole Role = arListItem;
    std::string Name;
    bool Selected = false;
    TRect Bounds{};  // in the control's coordinates; empty while it does not show
    std::optional<TAccessibleValue> Value;
};

struct TAccessibleInfo {
    // None: the widget set's own for a native control, a plain pane for a painted one.
    std::optional<TAccessibleRole> Role;
    std::string Name;         // as it reads: without accelerator marks
    std::string Accelerator;  // "Alt+S", or empty
    bool Disabled = false;
    bool Pressed = false;    // held down, or a grouped button that stays down
    bool Checkable = false;  // a grouped button: checked while it is down
    bool Checked = false;
    bool Selected = false;
    bool ReadOnly = false;   // shows a value the user cannot change
    bool Pressable = false;  // has a default action, run by TControl::AccessiblePress
    // The inner controls are the control's look, not objects of their own.
    bool ChildrenPresentational = false;
    std::optional<TAccessibleValue> Value;
    std::string ValueText;                    // the value as it reads, when a number alone says too little
    const TControl* LabelFor = nullptr;       // a label: the control it names
    std::vector<const TControl*> LabelledBy;  // filled in by TControl::Accessible
    std::vector<TAccessibleItem> Items;       // after the child controls
    bool Selectable = false;                  // the items are chosen (a list, a calendar)
};
