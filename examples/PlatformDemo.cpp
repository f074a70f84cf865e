// A window built from the platform layer alone: a form file with panels, a timer that
// counts in a panel's caption, and a modal box on a click. For looking at the layer.
#include <string>

#include "platform/core/kernel/Application.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// This form text is read at construction. Each object line names a class the reader must know,
// nested objects become children, and the OnClick and OnTimer values name methods listed in
// TDemoForm's class description.
const char* kDemoForm = R"(object DemoForm: TDemoForm
  Caption = 'Platform demo'
  BorderStyle = bsSingle
  BorderIcons = [biSystemMenu, biMinimize]
  BorderWidth = 1
  ClientWidth = 240
  ClientHeight = 150
  Color = clBtnShadow
  Position = poScreenCenter
  object Panel1: TPanel
    Align = alClient
    BevelOuter = bvNone
    object Frame: TPanel
      Left = 8
      Top = 8
      Width = 224
      Height = 60
      BevelOuter = bvNone
      BorderWidth = 1
      Color = clBtnShadow
      object Counter: TPanel
        Align = alClient
        BevelOuter = bvNone
        Color = clWhite
        Caption = 'Ticks: 0'
      end
    end
    object Raised: TPanel
      Left = 8
      Top = 76
      Width = 108
      Height = 66
      BevelInner = bvLowered
      BevelWidth = 2
      Caption = '&Click me'
      OnClick = RaisedClick
    end
    object Lowered: TPanel
      Left = 124
      Top = 76
      Width = 108
      Height = 66
      BevelOuter = bvLowered
      Caption = 'Lowered'
    end
  end
  object Timer1: TTimer
    Interval = 1000
    OnTimer = Timer1Timer
  end
end
)";

class TDemoForm : public TForm {
public:
    // The form reads its own text, which creates the panels and the timer and fills Counter from
    // the object of that name.
    explicit TDemoForm(TComponent* owner) : TForm(owner) { ReadComponentText(this, kDemoForm); }
    DECLARE_CLASS_INFO

    TPanel* Counter = nullptr;
    int ticks = 0;

    // The pre-increment makes the first tick, after the 1000 ms interval, show "Ticks: 1".
    void Timer1Timer(TObject*) { Counter->SetCaption("Ticks: " + std::to_string(++ticks)); }
    // The box lives on the stack for the length of ShowModal, and the OK panel is owned and
    // parented by it. A click sets mrOk, which ends ShowModal. The lambda's reference to box stays
    // valid because box outlives the modal loop.
    void RaisedClick(TObject*) {
        TCustomForm box(this);
        box.SetCaption("A modal box");
        box.SetBorderStyle(bsDialog);
        box.SetPosition(poScreenCenter);
        box.SetClientSize(200, 60);
        auto* ok = new TPanel(&box);
        ok->SetParent(&box);
        ok->SetBounds(60, 16, 80, 28);
        ok->SetCaption("OK");
        ok->OnClick = TNotifyEvent([&box](TObject*) { box.SetModalResult(mrOk); });
        box.ShowModal();
    }
};

// Publishes Counter and the two handlers by name so the form reader can bind them.
const TClassInfo& TDemoForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TDemoForm>("TDemoForm", TForm::StaticClass(),
                                                            [](TClassBuilder<TDemoForm>& c) {
                                                                c.Field("Counter", &TDemoForm::Counter)
                                                                    .Method("Timer1Timer", &TDemoForm::Timer1Timer)
                                                                    .Method("RaisedClick", &TDemoForm::RaisedClick);
                                                            });
    return info;
}

}  // namespace

// The Qt platform object is created first and lives for the whole run.
int main(int argc, char** argv) {
    TQtPlatform platform(argc, argv);
    // The reader looks classes up by name, so each class used in the form text is registered
    // before the form is created.
    RegisterClass(TPanel::StaticClass());
    RegisterClass(TTimer::StaticClass());
    try {
        Application->Initialize();
        Application->SetTitle("Platform demo");
        TDemoForm* form = nullptr;
        // CreateForm builds the form and stores it in form.
        Application->CreateForm(form);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
