object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  Caption = 'Zuvex controls'
  ClientWidth = 640
  ClientHeight = 530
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
  object RowDropDown: TLabel
    Left = 8
    Top = 300
    Caption = 'Drop-down edit'
  end
  object DropEdit: TZuvexFlatComboForm
    Left = 110
    Top = 296
    Width = 145
    Height = 17
    Text = 'Wednesday'
  end
  object RowDropPanel: TLabel
    Left = 320
    Top = 300
    Caption = 'Drop-down panel'
  end
  object DropPanel: TZuFlatComboPanel
    Left = 425
    Top = 296
    Width = 90
    Height = 17
    AutosizeFormWidth = False
  end
  object RowMask: TLabel
    Left = 8
    Top = 332
    Caption = 'Flat masked edit'
  end
  object MaskNormal: TZuFlatMaskEdit
    Left = 110
    Top = 330
    Width = 100
    Height = 17
    EditMask = '!99/99/0000;1; '
    Text = '05.03.2000'
  end
  object MaskHot: TZuFlatMaskEdit
    Left = 215
    Top = 330
    Width = 100
    Height = 17
    EditMask = '(999) 000-0000;1;_'
    Text = '(555) 123-4567'
  end
  object MaskFocused: TZuFlatMaskEdit
    Left = 320
    Top = 330
    Width = 100
    Height = 17
    EditMask = '(999) 000-0000;1;_'
  end
  object MaskDisabled: TZuFlatMaskEdit
    Left = 530
    Top = 330
    Width = 100
    Height = 17
    EditMask = '!99/99/0000;1; '
    Text = '05.03.2000'
    Enabled = False
  end
  object RowHotKey: TLabel
    Left = 8
    Top = 362
    Caption = 'Flat hot-key box'
  end
  object HotKeyNormal: TZuHotKey
    Left = 110
    Top = 360
    Width = 100
    Height = 17
    HotKey = 32833
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
  end
  object HotKeyHot: TZuHotKey
    Left = 215
    Top = 360
    Width = 100
    Height = 17
    HotKey = 24651
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
  end
  object HotKeyFocused: TZuHotKey
    Left = 320
    Top = 360
    Width = 100
    Height = 17
    HotKey = 16500
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
  end
  object HotKeyDisabled: TZuHotKey
    Left = 530
    Top = 360
    Width = 100
    Height = 17
    HotKey = 32833
    InvalidKeys = [hcNone, hcShift]
    Modifiers = [hkAlt]
    Enabled = False
  end
  object RowComboBox: TLabel
    Left = 8
    Top = 392
    Caption = 'Flat combo box'
  end
  object ComboBox: TZuvexFlatComboBox
    Left = 110
    Top = 390
    Width = 145
    Height = 17
    Items.Strings = (
      'January'
      'February'
      'March'
      'April'
      'May'
      'June'
      'July'
      'August'
      'September'
      'October'
      'November'
      'December')
  end
  object RowComboCalendar: TLabel
    Left = 320
    Top = 392
    Caption = 'Combo calendar'
  end
  object ComboCalendar: TZuvexFlatComboCalendar
    Left = 425
    Top = 390
    Width = 90
    Height = 17
    Date = 46188
  end
  object RowDatePicker: TLabel
    Left = 8
    Top = 422
    Caption = 'Date picker'
  end
  object DatePicker: TZuDatePicker
    Left = 110
    Top = 420
    Date = 46188
  end
  object PaletteList: TLabel
    Left = 8
    Top = 456
    Width = 624
    WordWrap = True
  end
  object Note: TLabel
    Left = 8
    Top = 506
    Caption = 'Move the mouse over the "normal" column; Tab moves the focus.'
  end
end
