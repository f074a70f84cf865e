#pragma once
// What assistive technology is told of a control: its role, the name it reads, its state
// and value, whatever the widget set.
#include <optional>
#include <string>

enum TAccessibleRole { arPane, arClient, arStaticText, arPushButton, arLink, arProgressBar, arGraphic, arGrouping };

struct TAccessibleValue {
    int Min = 0, Max = 0, Current = 0;
};

struct TAccessibleInfo {
    TAccessibleRole Role = arPane;
    std::string Name;         // as it reads: without accelerator marks
    std::string Accelerator;  // "Alt+S", or empty
    bool Disabled = false;
    bool Pressed = false;     // held down, or a grouped button that stays down
    bool Checkable = false;   // a grouped button: checked while it is down
    bool Checked = false;
    bool Pressable = false;   // has a default action, run by TControl::AccessiblePress
    // The inner controls are the control's look, not objects of their own.
    bool ChildrenPresentational = false;
    std::optional<TAccessibleValue> Value;
};
