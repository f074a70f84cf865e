#pragma once
// The greeter's window, read from its form file: a name to type, a greeting that follows
// it, and a mood picked from a drop-down list.
#include "controls/dropdown/ComboFormUnit.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"
#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Label.h"

class TGreeterForm : public TForm {
public:
    explicit TGreeterForm(TComponent* owner);
    DECLARE_CLASS_INFO

    TLabel* NameLabel = nullptr;
    TZuvexFlatEdit* NameEdit = nullptr;
    TZuvexLabel* Greeting = nullptr;
    TZuvexFlatButton* CloseButton = nullptr;
    TZuvexFlatComboForm* Mood = nullptr;
    TComboForm* MoodWindow = nullptr;

    void NameEditChange(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
};
