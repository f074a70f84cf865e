object GreeterForm: TGreeterForm
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Greeter'
  ClientWidth = 260
  ClientHeight = 96
  Color = clBtnFace
  Font.Name = 'MS Sans Serif'
  Font.Height = -11
  Font.Color = clWindowText
  object NameLabel: TLabel
    Left = 12
    Top = 14
    Caption = 'Your name:'
  end
  object NameEdit: TZuvexFlatEdit
    Left = 84
    Top = 12
    Width = 160
    Height = 17
    Color = clWindow
    TabStop = True
    Text = 'world'
    OnChange = NameEditChange
  end
  object Greeting: TZuvexLabel
    Left = 12
    Top = 40
    Caption = 'Hello, world!'
    Font.Color = clNavy
    HotTrackColor = clBlue
  end
  object CloseButton: TZuvexFlatButton
    Left = 158
    Top = 64
    Width = 86
    Height = 22
    Caption = '&Close'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
    OnClick = CloseButtonClick
  end
  object Mood: TZuvexFlatComboForm
    Left = 12
    Top = 68
    Width = 130
    Height = 17
    Text = 'cheerful'
  end
end
