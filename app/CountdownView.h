#pragma once
// What the countdown needs of the window it shows in: the fields it reads its moment and
// ending from, and the places its state shows (captions, gauge, tool tip, the window itself).
// The main window is one; tests drive the countdown with a recorder instead.
#include <string>

// The inputs as the window holds them: the mode (0 a time of day, 1 a delay), the hour and
// minute texts of each, and the kind of ending (the list position, -1 for none).
struct TCountdownFields {
    int mode = 0;
    std::string atHours, atMinutes, afterHours, afterMinutes;
    int kind = 4;
};

class TCountdownView {
public:
    virtual ~TCountdownView() = default;

    virtual TCountdownFields Fields() const = 0;
    // Fills the fields as the user would type and choose them.
    virtual void SetFields(const TCountdownFields& fields) = 0;
    // The Start/Pause/Resume command's caption and menu picture.
    virtual void ShowCommand(const std::string& caption, int imageIndex) = 0;
    virtual void EnableInputs(bool enabled) = 0;
    virtual void ShowProgress(int percent) = 0;
    virtual void ShowHint(const std::string& text) = 0;
    virtual void HideToTray() = 0;
    virtual void BringBack() = 0;
    virtual void Redraw() = 0;
    // A message box with the program's title; flags as MessageBox takes them, and so does
    // the answer (IDOK, IDYES, IDNO...).
    virtual int Tell(const std::string& text, unsigned flags) = 0;
    virtual void Balloon(const std::string& title, const std::string& text) = 0;
    // Closes the window, which ends the program.
    virtual void Finish() = 0;
};
