/*
 * Runs a single-line edit through a TMaskEngine: the native edit holds the edit text with its
 * literals and blanks, and Text, SetText and SetEditText convert through the engine. Typed keys,
 * Backspace and Delete, selection replacement, and changes that reach the native edit past the key
 * handlers all follow one cycle. The shown text is decoded into a char32_t string, BlankRange
 * clears the affected input positions, Insert fits new characters, and ApplyEdit writes the result
 * back. The control's own writes go through AsCode, which sets applying_ so Change does not take
 * them as the user's, and records lastShown_ as the base for the next comparison.
 */
#include "platform/core/stdctrls/MaskEdit.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Translation.h"
#include "platform/core/widgetset/WidgetSet.h"

EMaskEditError::EMaskEditError()
    : Exception(
          ControlsText("Invalid input value. Fill in every required position, or press Esc to abandon the changes")) {}

const TClassInfo& TMaskEdit::StaticClass() {
    // Color is written out only when ParentColor is off. PasswordChar passes through unsigned
    // char, so a character above 127 is stored as 128..255 rather than as a negative number, and
    // the setter casts it back.
    static const TClassInfo info = MakeClassInfo<TMaskEdit>(
        "TMaskEdit", TCustomEdit::StaticClass(), [](TClassBuilder<TMaskEdit>& c) {
            c.Ord("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true)
                .Enum("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle, BorderStyleIdents(),
                      bsSingle)
                .Enum("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase, EditCharCaseIdents(), ecNormal)
                .Ord("Color", &TControl::Color, &TControl::SetColor, clWindow, &ColorIdents())
                .StoredWhen([](TMaskEdit* o) { return !o->ParentColor(); })
                // Before Text, so that a form file's text is fitted to its mask.
                .Str(
                    "EditMask", [](TMaskEdit* o) { return o->EditMask(); },
                    [](TMaskEdit* o, const std::string& v) { o->SetEditMask(v); })
                .Ord("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection, true)
                .Ord("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0)
                .Ord(
                    "PasswordChar", [](TMaskEdit* o) { return static_cast<unsigned char>(o->PasswordChar()); },
                    [](TMaskEdit* o, int v) { o->SetPasswordChar(static_cast<char>(v)); }, 0)
                .Ord("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false)
                .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
                .Str(
                    "Text", [](TMaskEdit* o) { return o->Text(); },
                    [](TMaskEdit* o, const std::string& v) { o->SetText(v); })
                .Event("OnChange", &TCustomEdit::OnChange, &TCustomEdit::OnChange);
        });
    return info;
}

TMaskEdit::TMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TMaskEdit::SetEditMask(const std::string& mask) {
    // Text is read with the old engine before the new one replaces it; reading it afterwards would
    // interpret the old edit text through the new mask.
    if (mask == editMask_) return;
    const std::string text = Text();
    editMask_ = mask;
    engine_ = TMaskEngine(mask);
    SetText(text);
}

void TMaskEdit::SetEditText(const std::string& v) {
    AsCode([&] { TCustomEdit::SetText(IsMasked() ? engine_.EditTextOf(v) : v); });
}

std::string TMaskEdit::Text() const { return IsMasked() ? engine_.TextOf(ShownText()) : ShownText(); }

void TMaskEdit::SetText(const std::string& v) {
    AsCode([&] { TCustomEdit::SetText(IsMasked() ? engine_.EditTextFromText(v) : v); });
}

void TMaskEdit::AsCode(const std::function<void()>& write) {
    // applying_ is saved and restored rather than cleared, so a nested write leaves it set until
    // the outer one ends. When the write throws, lastShown_ keeps the text from before.
    const bool was = applying_;
    applying_ = true;
    try {
        write();
    } catch (...) {
        applying_ = was;
        throw;
    }
    applying_ = was;
    lastShown_ = ShownText();
}

void TMaskEdit::SetSelText(const std::string& v) {
    if (!IsMasked()) {
        TCustomEdit::SetSelText(v);
        return;
    }
    std::u32string shown = TMaskEngine::Decode(engine_.EditTextOf(ShownText()));
    const int start = SelStart();
    BlankRange(shown, start, SelLength());
    int pos = start;
    // The work is done on a local copy, so a selection text that does not fit only beeps and
    // leaves the shown text as it was.
    if (!Insert(shown, pos, TMaskEngine::Decode(v))) {
        Beep();
        return;
    }
    ApplyEdit(shown, pos);
}

void TMaskEdit::ValidateEdit() {
    if (!IsMasked()) return;
    const int missing = engine_.FirstMissing(ShownText());
    if (missing < 0) return;
    SetSelStart(missing);
    throw EMaskEditError();
}

void TMaskEdit::DoEnter() {
    enterText_ = ShownText();
    TCustomEdit::DoEnter();
}

void TMaskEdit::DoExit() {
    // An unmodified field is not checked, so leaving a blank required field untouched raises
    // nothing. On failure the beep is added and the exception passes on before TCustomEdit::DoExit
    // runs.
    if (IsMasked() && Modified()) {
        try {
            ValidateEdit();
        } catch (const EMaskEditError&) {
            Beep();
            throw;
        }
    }
    TCustomEdit::DoExit();
}

void TMaskEdit::KeyDown(Word& key, TShiftState shift) {
    TCustomEdit::KeyDown(key, shift);
    if (!IsMasked() || key == 0) return;
    const bool ctrl = shift.Contains(ssCtrl), shiftKey = shift.Contains(ssShift);
    if ((ctrl && key == 'V') || (shiftKey && key == VK_INSERT)) {
        PasteFromClipboard();
        key = 0;
        return;
    }
    if ((ctrl && key == 'X') || (shiftKey && key == VK_DELETE)) {
        CutToClipboard();
        key = 0;
        return;
    }
    if (key == VK_ESCAPE) {
        // Esc with nothing changed since entry is left for others to handle. Otherwise it is
        // consumed, and the entry text is restored, caret at 0 and Modified cleared, only when the
        // field is writable.
        if (ShownText() == enterText_) return;
        if (!ReadOnly()) {
            ApplyEdit(TMaskEngine::Decode(enterText_), 0);
            SetModified(false);
        }
        key = 0;
        return;
    }
    if (key != VK_BACK && key != VK_DELETE) return;
    if (ReadOnly()) {
        key = 0;
        return;
    }
    std::u32string shown = TMaskEngine::Decode(engine_.EditTextOf(ShownText()));
    int start = SelStart();
    // With a selection, both keys blank its input positions and leave the caret at its start.
    // Backspace alone blanks the position PrevInput finds from just before the caret and moves
    // there, swallowing the key when there is none. Delete blanks the position NextInput gives
    // without moving the caret; a negative result blanks nothing, since BlankRange(shown, -1, 1)
    // loops from 0 while i < 0.
    if (SelLength() > 0) {
        BlankRange(shown, start, SelLength());
    } else if (key == VK_BACK) {
        const int prev = engine_.PrevInput(start - 1);
        if (prev < 0) {
            key = 0;
            return;
        }
        BlankRange(shown, prev, 1);
        start = prev;
    } else {
        BlankRange(shown, engine_.NextInput(start), 1);
    }
    ApplyEdit(shown, start);
    key = 0;
}

void TMaskEdit::KeyPress(char& key) {
    TCustomEdit::KeyPress(key);
    const auto ch = static_cast<unsigned char>(key);
    // Every other character is cleared so the native edit never inserts it; the control writes it
    // itself, or just swallows it when read-only.
    if (!IsMasked() || ch < 0x20) return;  // control characters are the native edit's
    key = 0;
    if (ReadOnly()) return;
    std::u32string shown = TMaskEngine::Decode(engine_.EditTextOf(ShownText()));
    const int start = SelStart();
    std::u32string trial = shown;
    BlankRange(trial, start, SelLength());
    int pos = start;
    if (!Insert(trial, pos, std::u32string(1, static_cast<char32_t>(ch)))) {
        Beep();
        return;
    }
    const int next = engine_.NextInput(pos);
    // The caret goes on to the next input position after the one filled, past any literals, or
    // stays just after it when no input follows.
    ApplyEdit(trial, next < 0 ? pos : next);
}

void TMaskEdit::Change() {
    if (IsMasked() && !applying_ && !Loading()) {
        // Text that reached the native edit past the keys handled here (a character
        // beyond Latin-1, the native menu's paste, a drop) is taken as the user's edit of
        // the text shown before: what it removed is blanked, what it put in is fitted.
        const std::u32string now = TMaskEngine::Decode(ShownText());
        std::u32string before = TMaskEngine::Decode(engine_.EditTextOf(lastShown_));
        if (now != before) {
            // The native edit's change is found as the common prefix and suffix of the two texts.
            // Example, blank shown as _, digit inputs at 0, 1, 3, 4 and a literal / at 2: before
            // 1_/__, now 19_/__. The prefix is 1 and the suffix 4, capped by before's length less
            // the prefix, so nothing of before is blanked and 9 is inserted from position 1,
            // giving 19/__.
            size_t prefix = 0;
            while (prefix < now.size() && prefix < before.size() && now[prefix] == before[prefix]) ++prefix;
            size_t suffix = 0;
            while (suffix < now.size() - prefix && suffix < before.size() - prefix &&
                   now[now.size() - 1 - suffix] == before[before.size() - 1 - suffix])
                ++suffix;
            std::u32string fitted = before;
            BlankRange(fitted, static_cast<int>(prefix), static_cast<int>(before.size() - prefix - suffix));
            int pos = static_cast<int>(prefix);
            if (!Insert(fitted, pos, now.substr(prefix, now.size() - prefix - suffix))) {
                Beep();
                fitted = before;
                pos = static_cast<int>(prefix);
            }
            // A refused insertion has set fitted back to before, which still differs from now, so
            // it is written back. A native result that already fits falls through and is reported
            // as it is.
            if (fitted != now) {
                ApplyEdit(fitted, pos);
                return;
            }
        }
    }
    lastShown_ = ShownText();
    TCustomEdit::Change();
}

bool TMaskEdit::Insert(std::u32string& shown, int& pos, const std::u32string& chars) const {
    const std::u32string literals = TMaskEngine::Decode(engine_.EmptyEditText());
    auto isLiteral = [&](char32_t ch) {
        for (int i = 0; i < engine_.Length(); ++i)
            if (!engine_.IsInput(i) && literals[static_cast<size_t>(i)] == ch) return true;
        return false;
    };
    for (char32_t ch : chars) {
        const int at = engine_.NextInput(pos);
        char32_t fitted = ch;
        if (at >= 0 && engine_.Accepts(at, fitted)) {
            shown[static_cast<size_t>(at)] = fitted;
            pos = at + 1;
            continue;
        }
        // The literal that comes next is stepped past ("5." moves on to the month); another
        // of the mask's literals is passed over; anything else is refused.
        int next = std::max(pos, 0);
        while (next < engine_.Length() && engine_.IsInput(next)) ++next;
        // Example, digit inputs at 0 and 1 and a literal . at 2: after 5 went to 0, pos is 1. The
        // . does not fit there, the scan from 1 reaches the literal at 2, and pos becomes 3,
        // leaving position 1 blank.
        if (next < engine_.Length() && literals[static_cast<size_t>(next)] == ch)
            pos = next + 1;
        else if (!isLiteral(ch))
            return false;
    }
    return true;
}

void TMaskEdit::BlankRange(std::u32string& shown, int start, int length) const {
    // Literal positions keep their characters. The range is cut to 0 and to the string's end, so a
    // negative start or an overlong length blanks only what lies inside.
    for (int i = std::max(start, 0); i < start + length && i < static_cast<int>(shown.size()); ++i)
        if (engine_.IsInput(i)) shown[static_cast<size_t>(i)] = engine_.BlankChar();
}

void TMaskEdit::ApplyEdit(const std::u32string& shown, int pos) {
    // The text is replaced through a whole selection rather than SetText, so the change goes the
    // way a user's edit does. When nothing differs, only the caret moves.
    const std::string text = TMaskEngine::Encode(shown);
    AsCode([&] {
        if (text != ShownText()) {
            SelectAll();
            TCustomEdit::SetSelText(text);
        }
        SetSelStart(pos);
    });
}

void TMaskEdit::Beep() {
    if (Application)
        Application->Beep();
    else if (WidgetSet())
        WidgetSet()->Beep();
}
