/*
 * Greets the name typed into an edit box and offers a mood picked from a drop-down list. The
 * layout comes from the TGreeterForm resource, whose objects and handlers are bound by the names
 * in the class description. The drop-down window is built in code and then handed to the Mood
 * control.
 */
#include "GreeterForm.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/Resources.h"
#include "platform/core/stdctrls/ListBox.h"

const TClassInfo& TGreeterForm::StaticClass() {
    using F = TGreeterForm;
    static const TClassInfo info = MakeClassInfo<F>("TGreeterForm", TForm::StaticClass(), [](TClassBuilder<F>& c) {
        c.Field("NameLabel", &F::NameLabel)
            .Field("NameEdit", &F::NameEdit)
            .Field("Greeting", &F::Greeting)
            .Field("CloseButton", &F::CloseButton)
            .Field("Mood", &F::Mood)
            .Method("NameEditChange", &F::NameEditChange)
            .Method("CloseButtonClick", &F::CloseButtonClick);
    });
    return info;
}

TGreeterForm::TGreeterForm(TComponent* owner) : TForm(owner) {
    ReadFormResource(this, "TGreeterForm");
    // The drop-down window comes from the controls' own resources, not the program's.
    MoodWindow = new TComboForm(this);
    auto* moods = new TListBox(MoodWindow);
    moods->SetParent(MoodWindow);
    moods->SetAlign(alClient);
    moods->SetBorderStyle(bsNone);
    for (const char* mood : {"cheerful", "calm", "curious"}) moods->Items()->Add(mood);
    // Sizes the window to fit the list: three items 16 pixels high each give 48.
    MoodWindow->SetClientHeight(moods->Items()->Count() * moods->ItemHeight());
    moods->OnMouseUp = TMouseEvent([this, moods](TObject*, TMouseButton, TShiftState, int, int) {
        // ItemIndex is -1 when nothing is selected, which leaves the text unchanged; the window is
        // hidden either way.
        if (moods->ItemIndex() >= 0) Mood->SetText(moods->Items()->operator[](moods->ItemIndex()));
        Mood->ComboFormHide();
    });
    Mood->SetComboForm(MoodWindow);
}

// Typing world shows "Hello, world!".
void TGreeterForm::NameEditChange(TObject*) { Greeting->SetCaption("Hello, " + NameEdit->GetText() + "!"); }

void TGreeterForm::CloseButtonClick(TObject*) { Close(); }
