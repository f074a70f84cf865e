#include "GreeterForm.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/Resources.h"

const TClassInfo& TGreeterForm::StaticClass() {
    using F = TGreeterForm;
    static const TClassInfo info = MakeClassInfo<F>("TGreeterForm", TForm::StaticClass(), [](TClassBuilder<F>& c) {
        c.Field("NameLabel", &F::NameLabel)
            .Field("NameEdit", &F::NameEdit)
            .Field("Greeting", &F::Greeting)
            .Field("CloseButton", &F::CloseButton)
            .Method("NameEditChange", &F::NameEditChange)
            .Method("CloseButtonClick", &F::CloseButtonClick);
    });
    return info;
}

TGreeterForm::TGreeterForm(TComponent* owner) : TForm(owner) { ReadFormResource(this, "TGreeterForm"); }

void TGreeterForm::NameEditChange(TObject*) { Greeting->SetCaption("Hello, " + NameEdit->GetText() + "!"); }

void TGreeterForm::CloseButtonClick(TObject*) { Close(); }
