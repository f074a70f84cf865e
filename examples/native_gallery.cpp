// A window of the standard controls read from a form file, with a tray icon and
// its menu, for looking at them on a real display. Events are logged on stderr.
//   native_gallery [--minimize-after MS] [--quit-after MS]
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/kernel/MenuItem.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/core/stdctrls/StaticText.h"
#include "platform/core/stdctrls/TrayIcon.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// The form text that main reads into an empty TForm. Each `object Name: TClass` block sets
// properties and nests its children up to `end`, and the outer block's properties go to the form
// itself. main looks up TrayIcon1, Show1, Hide1 and Exit1 by these exact names, so a renamed block
// here breaks those lookups. The tray's `PopupMenu = PopupMenu1` names a component declared
// further down; references are resolved after reading, so that order is allowed.
const char* kForm = R"(object GalleryForm: TForm
  Left = 60
  Top = 20
  Width = 640
  Height = 470
  Caption = 'Standard controls'
  Color = clBtnFace
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object Panel4: TPanel
    Left = 8
    Top = 8
    Width = 180
    Height = 47
    BevelOuter = bvNone
    BorderWidth = 1
    Color = clBtnShadow
    TabOrder = 1
    object Panel5: TPanel
      Left = 1
      Top = 1
      Width = 178
      Height = 45
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 0
      object RadioGroup2: TRadioGroup
        Left = -2
        Top = -10
        Width = 300
        Height = 57
        ItemIndex = 0
        Items.Strings = (
          'Shut down at:'
          'Shut down after:')
        TabOrder = 0
      end
      object StaticText2: TStaticText
        Left = 162
        Top = 25
        Width = 15
        Height = 17
        Caption = 'm.'
        TabOrder = 1
      end
      object StaticText4: TStaticText
        Left = 162
        Top = 6
        Width = 15
        Height = 17
        Caption = 'm.'
        TabOrder = 2
      end
      object StaticText3: TStaticText
        Left = 130
        Top = 25
        Width = 13
        Height = 17
        Caption = 'h.'
        TabOrder = 3
      end
      object StaticText1: TStaticText
        Left = 130
        Top = 6
        Width = 13
        Height = 17
        Caption = 'h.'
        TabOrder = 4
      end
      object Edit1: TEdit
        Left = 113
        Top = 5
        Width = 14
        Height = 15
        BorderStyle = bsNone
        Ctl3D = False
        MaxLength = 2
        Text = '7'
      end
      object Edit2: TEdit
        Left = 145
        Top = 5
        Width = 14
        Height = 15
        BorderStyle = bsNone
        Ctl3D = False
        MaxLength = 2
        Text = '0'
      end
      object Edit3: TEdit
        Left = 113
        Top = 24
        Width = 14
        Height = 15
        BorderStyle = bsNone
        Ctl3D = False
        MaxLength = 2
        Text = '1'
      end
      object Edit4: TEdit
        Left = 145
        Top = 24
        Width = 14
        Height = 15
        BorderStyle = bsNone
        Ctl3D = False
        MaxLength = 2
        Text = '30'
      end
    end
  end
  object Panel2: TPanel
    Left = 8
    Top = 63
    Width = 180
    Height = 100
    BevelOuter = bvNone
    BorderWidth = 1
    Color = clBtnShadow
    TabOrder = 0
    object Panel3: TPanel
      Left = 1
      Top = 1
      Width = 178
      Height = 98
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 0
      object RadioGroup1: TRadioGroup
        Left = -2
        Top = -10
        Width = 335
        Height = 110
        Color = clBtnFace
        Ctl3D = True
        ItemIndex = 4
        Items.Strings = (
          'forces processes to terminate.'
          'processes running.'
          'log off current user.'
          'reboot the system.'
          'turn off the power.')
        ParentColor = False
        ParentCtl3D = False
        TabOrder = 0
      end
    end
  end
  object StaticText5: TStaticText
    Left = 16
    Top = 1
    Width = 48
    Height = 11
    AutoSize = False
    Caption = 'Event on:'
    TabOrder = 2
  end
  object StaticText6: TStaticText
    Left = 16
    Top = 56
    Width = 56
    Height = 11
    AutoSize = False
    Caption = 'Shut down:'
    TabOrder = 3
  end
  object GroupWithFrame: TRadioGroup
    Left = 200
    Top = 8
    Width = 220
    Height = 80
    Caption = 'A group with its frame'
    Columns = 2
    ItemIndex = 1
    Items.Strings = (
      'One'
      'Two'
      'Three'
      'Four')
    TabOrder = 4
  end
  object PlainEdit: TEdit
    Left = 200
    Top = 100
    Width = 121
    Height = 21
    TabOrder = 5
    Text = 'A sunken edit'
  end
  object FlatEdit: TEdit
    Left = 200
    Top = 130
    Width = 121
    Height = 21
    Ctl3D = False
    TabOrder = 6
    Text = 'A flat one'
  end
  object PasswordEdit: TEdit
    Left = 200
    Top = 160
    Width = 121
    Height = 21
    PasswordChar = '*'
    TabOrder = 7
    Text = 'secret'
  end
  object UpperEdit: TEdit
    Left = 200
    Top = 190
    Width = 121
    Height = 21
    CharCase = ecUpperCase
    Color = clInfoBk
    TabOrder = 8
    Text = 'upper case'
  end
  object SunkenText: TStaticText
    Left = 330
    Top = 100
    Width = 90
    Height = 17
    Alignment = taCenter
    AutoSize = False
    BorderStyle = sbsSunken
    Caption = 'Sunken'
    TabOrder = 9
  end
  object DisabledText: TStaticText
    Left = 330
    Top = 130
    Caption = 'Disabled text'
    Enabled = False
    TabOrder = 10
  end
  object DateMaskEdit: TMaskEdit
    Left = 8
    Top = 380
    Width = 121
    Height = 21
    EditMask = '!99/99/0000;1; '
    TabOrder = 14
    Text = '05.03.2000'
  end
  object PhoneMaskEdit: TMaskEdit
    Left = 140
    Top = 380
    Width = 121
    Height = 21
    EditMask = '(999) 000-0000;1;_'
    TabOrder = 15
  end
  object HotKey1: THotKey
    Left = 8
    Top = 408
    Width = 121
    Height = 21
    TabOrder = 16
  end
  object Painted: TPanel
    Left = 440
    Top = 8
    Width = 190
    Height = 230
    BevelOuter = bvLowered
    Caption = ''
    object Label1: TLabel
      Left = 8
      Top = 8
      Caption = 'A &label, word wrapped over two lines'
      WordWrap = True
      AutoSize = False
      Width = 120
      Height = 30
    end
    object Shape1: TShape
      Left = 136
      Top = 8
      Width = 44
      Height = 30
      Pen.Color = clBtnShadow
      Brush.Color = clYellow
    end
    object Image1: TImage
      Left = 8
      Top = 46
      Width = 32
      Height = 32
      Stretch = True
      Transparent = True
      Picture.Data = {
        89504E470D0A1A0A0000000D4948445200000010000000100802000000909168
        360000006C4944415478DAA5925D0AC0200C8373F41E6D37CB368511D3FA030B
        7D10CCD7581504B44C4C850C90BC9A8E80CE985BD3B03D92F1456F5591666E8E
        CA93D4EE3E7A57447842EEAD80313F0035D97A9FF0769D8C3105947160C1D4B7
        F431CF9ECD60EEE2A563144E7EEBFA7BDFDEA361AEB9E6741F0000000049454E
        44AE426082}
    end
    object SpeedButton1: TSpeedButton
      Left = 48
      Top = 46
      Width = 40
      Height = 22
      Caption = 'One'
      Flat = True
      GroupIndex = 1
      Down = True
    end
    object SpeedButton2: TSpeedButton
      Left = 90
      Top = 46
      Width = 40
      Height = 22
      Caption = 'Two'
      Flat = True
      GroupIndex = 1
    end
    object SpeedButton3: TSpeedButton
      Left = 132
      Top = 46
      Width = 48
      Height = 22
      Caption = 'Off'
      Enabled = False
    end
    object Gauge1: TCGauge
      Left = 8
      Top = 90
      Width = 172
      Height = 18
      ForeColor = clBlue
      BackColor = clSilver
      Progress = 40
    end
    object Gauge2: TCGauge
      Left = 8
      Top = 114
      Width = 172
      Height = 18
      BorderStyle = bsNone
      Progress = 75
    end
  end
  object ListBox1: TListBox
    Left = 8
    Top = 250
    Width = 121
    Height = 95
    ItemHeight = 13
    ItemIndex = 2
    Items.Strings = (
      'Monday'
      'Tuesday'
      'Wednesday'
      'Thursday'
      'Friday'
      'Saturday'
      'Sunday'
      'Holiday')
    TabOrder = 11
  end
  object ScrollBox1: TScrollBox
    Left = 140
    Top = 250
    Width = 150
    Height = 120
    VertScrollBar.Style = ssFlat
    HorzScrollBar.Visible = False
    TabOrder = 12
    object InnerList: TListBox
      Left = 0
      Top = 0
      Width = 126
      Height = 200
      BorderStyle = bsNone
      Items.Strings = (
        'A list in a scroll box'
        'taller than the box,'
        'so the flat bar shows')
      TabOrder = 0
    end
  end
  object MonthCalendar1: TMonthCalendar
    Left = 300
    Top = 250
    AutoSize = True
    Date = 45352
    MaxDate = 45400
    WeekNumbers = True
    TabOrder = 13
  end
  object TrayIcon1: TTrayIcon
    Visible = True
    Hint = 'Gallery, right click for the menu'
    PopupMenu = PopupMenu1
    Hide = True
    RestoreOn = imLeftClickUp
    PopupMenuOn = imRightClickUp
  end
  object PopupMenu1: TPopupMenu
    object Show1: TMenuItem
      Caption = 'Sh&ow'
    end
    object Hide1: TMenuItem
      Caption = '&Hide'
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Exit1: TMenuItem
      Caption = 'E&xit'
    end
  end
end)";

// Prefixes each line and flushes at once, so a process reading the pipe sees each event as it
// happens rather than when a buffer fills.
void Log(const std::string& what) {
    std::fprintf(stderr, "gallery: %s\n", what.c_str());
    std::fflush(stderr);
}

}  // namespace

// The order is fixed: the platform object, then class registration, then the empty form, then the
// text read into it, and only then the handlers, because FindComponent finds only what
// ReadComponentText has created.
int main(int argc, char** argv) {
    // Constructed first from argc and argv and alive until main returns, so every later call in
    // main runs while it exists.
    TQtPlatform platform(argc, argv);
    // Sets the icon for all windows of the process; a path Qt cannot load gives a null icon rather
    // than an error.
    QApplication::setWindowIcon(QIcon(GALLERY_ICON));
    // The reader creates each block by its class name, so TPanel, TRadioGroup, TTrayIcon,
    // TMenuItem and the rest must be registered before ReadComponentText runs.
    RegisterStandardClasses();

    // The form is a plain TForm with no published fields, so its controls are reached by name
    // through FindComponent rather than through members.
    TForm* form = nullptr;
    Application->CreateForm(form);
    // Fills the existing form: its own caption, size and font come from the outer block, and every
    // nested block becomes one of its components.
    ReadComponentText(form, kForm);
    // dynamic_cast gives null if the component of that name is not a TTrayIcon.
    auto* tray = dynamic_cast<TTrayIcon*>(form->FindComponent("TrayIcon1"));
    // Looks a menu item up by its name in kForm. form is captured by reference, which holds
    // because the helper is used only inside main.
    auto item = [&](const char* name) { return dynamic_cast<TMenuItem*>(form->FindComponent(name)); };
    // The handlers copy the tray pointer into their lambdas. They run only from inside
    // Application->Run, while the form that holds the tray still exists.
    item("Show1")->OnClick = TNotifyEvent([tray](TObject*) {
        Log("menu Show");
        tray->Restore();
    });
    // Minimizing through the menu also fires OnMinimize below, so one click logs two lines.
    item("Hide1")->OnClick = TNotifyEvent([tray](TObject*) {
        Log("menu Hide");
        tray->Minimize();
    });
    // Captures nothing; Terminate makes Run return, so main reaches `return 0`.
    item("Exit1")->OnClick = TNotifyEvent([](TObject*) {
        Log("menu Exit");
        Application->Terminate();
    });
    // Logs the form's Visible value at the moment the tray reports minimizing, which shows on the
    // log whether the window was hidden.
    tray->OnMinimize = TNotifyEvent(
        [form](TObject*) { Log(std::string("minimized, window visible ") + (form->Visible() ? "yes" : "no")); });
    tray->OnRestore = TNotifyEvent([](TObject*) { Log("restored"); });
    // The button is logged as the integer value of its enum, followed by the coordinates the event
    // passes.
    tray->OnMouseDown = TMouseEvent([](TObject*, TMouseButton b, TShiftState, int x, int y) {
        Log("tray mouse down " + std::to_string(b) + " at " + std::to_string(x) + "," + std::to_string(y));
    });
    tray->OnMouseUp = TMouseEvent([](TObject*, TMouseButton b, TShiftState, int x, int y) {
        Log("tray mouse up " + std::to_string(b) + " at " + std::to_string(x) + "," + std::to_string(y));
    });
    // Checked once, before the event loop, right after the form text has set the icon Visible.
    Log(std::string("notification area ") + (tray->Shown() ? "present" : "absent"));
    // Options are read as name and value pairs. The loop stops at argc - 2 so that argv[i + 1]
    // always exists, and a trailing option with no value is ignored. Each index is also tried as a
    // name. For `--minimize-after 500 --quit-after 2000`: i=1 minimizes after 500 ms, i=2 ("500")
    // matches nothing, and i=3 quits after 2000 ms. atoi gives 0 for text that is not a number, so
    // such a timer fires on the first pass of the loop.
    for (int i = 1; i + 1 < argc; ++i) {
        const int ms = std::atoi(argv[i + 1]);
        // The single-shot timers start counting now but fire from the event loop, so they take
        // effect only once Run has started it.
        if (std::strcmp(argv[i], "--minimize-after") == 0) QTimer::singleShot(ms, [tray] { tray->Minimize(); });
        if (std::strcmp(argv[i], "--quit-after") == 0) QTimer::singleShot(ms, [] { Application->Terminate(); });
    }
    // Blocks until Terminate is called; the Exit item and the --quit-after timer both call it.
    Application->Run();
    return 0;
}
