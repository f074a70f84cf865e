#pragma once
// The masked edit: a single-line edit whose text follows an edit mask (see MaskEngine.h
// for the mask language). The native edit shows EditText, the text with the mask's
// literals and blank characters; Text is derived from it. Typing overwrites one position
// at a time, refuses a character that does not fit with a beep and steps over literals;
// Backspace and Delete blank positions instead of moving the text. Without a mask it is
// a plain edit.
#include <functional>
#include <string>

#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/MaskEngine.h"
#include "platform/core/stdctrls/Edit.h"

// A text that does not satisfy its mask.
class EMaskEditError : public Exception {
public:
    EMaskEditError();
};

class TMaskEdit : public TCustomEdit {
public:
    explicit TMaskEdit(TComponent* owner);
    DECLARE_CLASS_INFO

    const std::string& EditMask() const { return editMask_; }
    // Refits the present Text to the new mask.
    void SetEditMask(const std::string& mask);
    bool IsMasked() const { return engine_.IsMasked(); }

    std::string EditText() const { return ShownText(); }
    void SetEditText(const std::string& v);
    std::string Text() const override;
    void SetText(const std::string& v) override;
    void SetSelText(const std::string& v) override;

    // Raises EMaskEditError, with the caret put on the first required position left
    // blank, when the text does not satisfy the mask.
    void ValidateEdit();

protected:
    void DoEnter() override;
    // Checks the text when the user has changed it; a failure beeps, keeps the focus and
    // stops the focus change before this control's exit notification.
    void DoExit() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void Change() override;

private:
    // The edit text with the characters put in from pos on, the literals among them
    // stepped over; false (and nothing changed) when one does not fit.
    bool Insert(std::u32string& shown, int& pos, const std::u32string& chars) const;
    void BlankRange(std::u32string& shown, int start, int length) const;
    // A change of the user's: undoable, sets Modified, the caret at pos.
    void ApplyEdit(const std::u32string& shown, int pos);
    // A write of this control's own: the change it brings is not taken as the user's.
    void AsCode(const std::function<void()>& write);
    void Beep();

    std::string editMask_;
    TMaskEngine engine_;
    std::string enterText_;
    std::string lastShown_;  // the text shown after the last change, masked
    bool applying_ = false;
};
