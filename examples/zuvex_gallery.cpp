// A window showing every flat control in its normal, hot, focused, down and disabled
// states, read from a form file. The "hot" samples are made hot through the same mouse
// notifications the platform sends; the rest follow the real mouse.
#include <cstdlib>
#include <string>

#include "controls/edit/ZuvexFlatEdit.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexCaption.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "controls/flat/ZuvexLabel.h"
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

const char* const kGalleryForm = R"(object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  Caption = 'Zuvex controls'
  ClientWidth = 640
  ClientHeight = 330
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Font.Color = clWindowText
  object HeadNormal: TLabel
    Left = 110
    Top = 10
    Caption = 'normal'
  end
  object HeadHot: TLabel
    Left = 215
    Top = 10
    Caption = 'hot'
  end
  object HeadFocused: TLabel
    Left = 320
    Top = 10
    Caption = 'focused'
  end
  object HeadDown: TLabel
    Left = 425
    Top = 10
    Caption = 'down'
  end
  object HeadDisabled: TLabel
    Left = 530
    Top = 10
    Caption = 'disabled'
  end
  object RowSpeed: TLabel
    Left = 8
    Top = 40
    Caption = 'Speed button'
  end
  object SpeedNormal: TZuvexSimpleSpeedButton
    Left = 110
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    Enabled = True
  end
  object SpeedHot: TZuvexSimpleSpeedButton
    Left = 215
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    Enabled = True
  end
  object SpeedDown: TZuvexSimpleSpeedButton
    Left = 425
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    GroupIndex = 1
    AllowAllUp = True
    Down = True
    Enabled = True
  end
  object SpeedDisabled: TZuvexSimpleSpeedButton
    Left = 530
    Top = 36
    Width = 90
    Height = 22
    Caption = '&Options'
    Enabled = False
  end
  object RowButton: TLabel
    Left = 8
    Top = 84
    Caption = 'Flat button'
  end
  object ButtonNormal: TZuvexFlatButton
    Left = 110
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
    Font.Color = clActiveCaption
  end
  object ButtonHot: TZuvexFlatButton
    Left = 215
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
  end
  object ButtonDown: TZuvexFlatButton
    Left = 425
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
    GroupIndex = 2
    AllowAllUp = True
    Down = True
  end
  object ButtonDisabled: TZuvexFlatButton
    Left = 530
    Top = 80
    Width = 86
    Height = 22
    Caption = '&Start'
    Enabled = False
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
  end
  object RowEdit: TLabel
    Left = 8
    Top = 128
    Caption = 'Flat edit'
  end
  object EditNormal: TZuvexFlatEdit
    Left = 110
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '12'
  end
  object EditHot: TZuvexFlatEdit
    Left = 215
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '12'
  end
  object EditFocused: TZuvexFlatEdit
    Left = 320
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '12'
  end
  object EditDisabled: TZuvexFlatEdit
    Left = 530
    Top = 126
    Width = 90
    Height = 17
    Color = clWindow
    TabStop = True
    Enabled = False
    Text = '12'
  end
  object RowLabel: TLabel
    Left = 8
    Top = 170
    Caption = 'Link label'
  end
  object LinkNormal: TZuvexLabel
    Left = 110
    Top = 170
    Caption = 'mail the author'
    Font.Color = clNavy
    HotTrackColor = clBlue
  end
  object LinkHot: TZuvexLabel
    Left = 215
    Top = 170
    Caption = 'mail the author'
    Font.Color = clNavy
    HotTrackColor = clBlue
  end
  object LinkDisabled: TZuvexLabel
    Left = 530
    Top = 170
    Caption = 'mail the author'
    Font.Color = clNavy
    Enabled = False
  end
  object RowCaption: TLabel
    Left = 8
    Top = 212
    Caption = 'Caption bar'
  end
  object BarNormal: TZuvexCaption
    Left = 110
    Top = 208
    Width = 95
    Height = 20
    Caption = 'Heading'
  end
  object BarHot: TZuvexCaption
    Left = 215
    Top = 208
    Width = 95
    Height = 20
    Caption = 'Heading'
  end
  object BarDown: TZuvexCaption
    Left = 425
    Top = 208
    Width = 95
    Height = 20
    Caption = 'Heading'
  end
  object RowPanel: TLabel
    Left = 8
    Top = 256
    Caption = 'Flat panel'
  end
  object PanelNormal: TZuFlatPanel
    Left = 110
    Top = 250
    Width = 90
    Height = 28
    Caption = 'panel'
    TabStop = True
  end
  object PanelHot: TZuFlatPanel
    Left = 215
    Top = 250
    Width = 90
    Height = 28
    Caption = 'panel'
  end
  object PanelFocused: TZuFlatPanel
    Left = 320
    Top = 250
    Width = 90
    Height = 28
    Caption = 'panel'
    TabStop = True
  end
  object PanelFixed: TZuFlatPanel
    Left = 425
    Top = 250
    Width = 90
    Height = 28
    Caption = 'HotTrack off'
    HotTrack = False
  end
  object Note: TLabel
    Left = 8
    Top = 300
    Caption = 'Move the mouse over the "normal" column; Tab moves the focus.'
  end
end
)";

class TGalleryForm : public TForm {
public:
    explicit TGalleryForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO

    TZuvexSimpleSpeedButton* SpeedHot = nullptr;
    TZuvexFlatButton* ButtonHot = nullptr;
    TZuvexFlatEdit* EditHot = nullptr;
    TZuvexFlatEdit* EditFocused = nullptr;
    TZuvexLabel* LinkHot = nullptr;
    TZuvexCaption* BarHot = nullptr;
    TZuvexCaption* BarDown = nullptr;
    TZuFlatPanel* PanelHot = nullptr;
    TZuFlatPanel* PanelFocused = nullptr;

    // The states a still picture cannot get from the mouse, set the way the platform would.
    // One sample holds the focus: the flat edit, or the flat panel when asked.
    void ShowStates(bool focusPanel) {
        SpeedHot->Perform(CM_MOUSEENTER, 0, 0);
        ButtonHot->Controls(1)->Perform(CM_MOUSEENTER, 0, 0);
        EditHot->Controls(0)->Perform(CM_MOUSEENTER, 0, 0);
        LinkHot->Perform(CM_MOUSEENTER, 0, 0);
        BarHot->Controls(4)->Perform(CM_MOUSEENTER, 0, 0);
        static_cast<TSpeedButton*>(BarDown->Controls(4))->SetDown(true);
        PanelHot->Perform(CM_MOUSEENTER, 0, 0);
        if (focusPanel)
            PanelFocused->SetFocus();
        else
            static_cast<TWinControl*>(EditFocused->Controls(0))->SetFocus();
    }
};

const TClassInfo& TGalleryForm::StaticClass() {
    using T = TGalleryForm;
    static const TClassInfo info = MakeClassInfo<T>("TGalleryForm", TForm::StaticClass(), [](TClassBuilder<T>& c) {
        c.Field("SpeedHot", &T::SpeedHot)
            .Field("ButtonHot", &T::ButtonHot)
            .Field("EditHot", &T::EditHot)
            .Field("EditFocused", &T::EditFocused)
            .Field("LinkHot", &T::LinkHot)
            .Field("BarHot", &T::BarHot)
            .Field("BarDown", &T::BarDown)
            .Field("PanelHot", &T::PanelHot)
            .Field("PanelFocused", &T::PanelFocused);
    });
    return info;
}

}  // namespace

// Usage: zuvex_gallery [--focus-panel]
int main(int argc, char** argv) {
    TQtPlatform platform(argc, argv);
    const bool focusPanel = argc > 1 && std::string(argv[1]) == "--focus-panel";
    Application->SetTitle("Zuvex gallery");
    RegisterClass(TLabel::StaticClass());
    Zuflatpanel::Register();
    Zuvexsimplespeedbutton::Register();
    Zuvexflatbutton::Register();
    Zuvexlabel::Register();
    Zuvexcaption::Register();
    Zuvexflatedit::Register();
    Application->Guard([&] {
        TGalleryForm* form = nullptr;
        Application->CreateForm(form);
        ReadComponentText(form, kGalleryForm);
        form->Show();
        form->ShowStates(focusPanel);
        Application->Run();
    });
    return EXIT_SUCCESS;
}
