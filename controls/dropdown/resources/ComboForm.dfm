object ComboForm: TComboForm
  Left = 303
  Top = 131
  BorderIcons = []
  BorderStyle = bsNone
  BorderWidth = 1
  Caption = 'ComboForm'
  ClientHeight = 126
  ClientWidth = 300
  Color = clBtnShadow
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  HorzScrollBar.Visible = False
  OldCreateOrder = False
  Position = poDefault
  VertScrollBar.Style = ssFlat
  PixelsPerInch = 96
  TextHeight = 13
end
