object SonvaraMainForm: TSonvaraMainForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  BorderWidth = 1
  Caption = 'Sonvara 1.21'
  ClientHeight = 234
  ClientWidth = 196
  Color = clBtnShadow
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  Scaled = False
  PopupMenu = PopupMenu1
  OnClose = FormClose
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 196
    Height = 234
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 0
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
          // TRANSLATORS: the ways to end, in order: log off, forcing programs to close; log
          // off; power off; restart; power off (the default). Word each as what it does.
          Items.Strings = (
            'forces processes to terminate.'
            'processes running.'
            'power off the computer.'
            'reboot the system.'
            'turn off the power.')
          ItemIndex = 4
          ParentColor = False
          ParentCtl3D = False
          TabOrder = 0
        end
      end
    end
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
          Items.Strings = (
            'Shut down at:'
            'Shut down after:')
          ItemIndex = 0
          TabOrder = 0
        end
        object StaticText2: TStaticText
          Left = 162
          Top = 25
          Width = 15
          Height = 17
          Caption = 'm.'
          FocusControl = Edit4
          TabOrder = 1
        end
        object StaticText4: TStaticText
          Left = 162
          Top = 6
          Width = 15
          Height = 17
          Caption = 'm.'
          FocusControl = Edit2
          TabOrder = 2
        end
        object StaticText3: TStaticText
          Left = 130
          Top = 25
          Width = 13
          Height = 17
          Caption = 'h.'
          FocusControl = Edit3
          TabOrder = 3
        end
        object StaticText1: TStaticText
          Left = 130
          Top = 6
          Width = 13
          Height = 17
          Caption = 'h.'
          FocusControl = Edit1
          TabOrder = 4
        end
        object Edit1: TZuvexFlatEdit
          Left = 112
          Top = 4
          Width = 16
          Height = 17
          BevelOuter = bvNone
          BorderWidth = 1
          Caption = 'Edit1'
          AccessibleName = 'Shut down at: hours'
          Text = '7'
          Color = clWindow
          TabStop = True
          AutoSelect = True
          HideSelection = True
        end
        object Edit2: TZuvexFlatEdit
          Left = 144
          Top = 4
          Width = 16
          Height = 17
          BevelOuter = bvNone
          BorderWidth = 1
          Caption = 'Edit2'
          AccessibleName = 'Shut down at: minutes'
          Text = '0'
          Color = clWindow
          TabStop = True
          AutoSelect = True
          HideSelection = True
        end
        object Edit3: TZuvexFlatEdit
          Left = 112
          Top = 23
          Width = 16
          Height = 17
          BevelOuter = bvNone
          BorderWidth = 1
          Caption = 'Edit3'
          AccessibleName = 'Shut down after: hours'
          Text = '1'
          Color = clWindow
          TabStop = True
          AutoSelect = True
          HideSelection = True
        end
        object Edit4: TZuvexFlatEdit
          Left = 144
          Top = 23
          Width = 16
          Height = 17
          BevelOuter = bvNone
          BorderWidth = 1
          Caption = 'Edit4'
          AccessibleName = 'Shut down after: minutes'
          Text = '30'
          Color = clWindow
          TabStop = True
          AutoSelect = True
          HideSelection = True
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
      FocusControl = RadioGroup2
      TabOrder = 2
    end
    object StaticText6: TStaticText
      Left = 16
      Top = 56
      Width = 56
      Height = 11
      AutoSize = False
      Caption = 'Shut down:'
      FocusControl = RadioGroup1
      TabOrder = 3
    end
    object Panel6: TPanel
      Left = 8
      Top = 171
      Width = 180
      Height = 25
      BevelOuter = bvNone
      BorderWidth = 1
      Color = clBtnShadow
      TabOrder = 4
      object Panel7: TPanel
        Left = 1
        Top = 1
        Width = 178
        Height = 23
        Align = alClient
        BevelOuter = bvNone
        BorderWidth = 3
        TabOrder = 0
        object CGauge1: TCGauge
          Left = 3
          Top = 3
          Width = 172
          Height = 17
          Align = alClient
          BorderStyle = bsNone
          Color = clBtnFace
          ForeColor = clBlue
          BackColor = clSilver
          ParentColor = False
        end
      end
    end
    object StaticText7: TStaticText
      Left = 16
      Top = 164
      Width = 43
      Height = 11
      AutoSize = False
      Caption = 'Process:'
      FocusControl = Panel6
      TabOrder = 5
    end
    object OkBtn: TZuvexFlatButton
      Left = 102
      Top = 204
      Width = 86
      Height = 22
      BevelOuter = bvNone
      TabOrder = 6
      ShapeBrush.Style = bsClear
      ShapePen.Color = clBtnShadow
      Caption = '&Start'
      HotTrack = True
      HotTrackColor = 2147483646
      Enabled = True
      NumGlyphs = 1
      Margin = -1
      Spacing = 4
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clActiveCaption
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      OnClick = OkBtnClick
    end
    object BitBtn2: TZuvexFlatButton
      Left = 8
      Top = 204
      Width = 86
      Height = 22
      BevelOuter = bvNone
      TabOrder = 7
      ShapeBrush.Style = bsClear
      ShapePen.Color = clBtnShadow
      Caption = '&Reset'
      HotTrack = True
      HotTrackColor = 2147483646
      Enabled = True
      NumGlyphs = 1
      Margin = -1
      Spacing = 4
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clActiveCaption
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      OnClick = BitBtn1Click
    end
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 20000
    OnTimer = Timer1Timer
  end
  object PopupMenu1: TPopupMenu
    Images = ImageList1
    object About1: TMenuItem
      Caption = '&About'
      ImageIndex = 0
      OnClick = About1Click
    end
    object N3: TMenuItem
      Caption = '-'
    end
    object HideSonvara1: TMenuItem
      Caption = '&Hide'
      ImageIndex = 1
      OnClick = HideSonvara1Click
    end
    object ShowSonvara1: TMenuItem
      Caption = 'Sh&ow'
      ImageIndex = 2
      OnClick = ShowSonvara1Click
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object Resetprocess1: TMenuItem
      Caption = '&Reset'
      ImageIndex = 5
      OnClick = BitBtn1Click
    end
    object MenuItemStart: TMenuItem
      Caption = '&Start'
      ImageIndex = 4
      OnClick = OkBtnClick
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object Close1: TMenuItem
      Caption = 'E&xit'
      ImageIndex = 3
      ShortCut = 32883
      OnClick = Close1Click
    end
  end
  object TrayIcon1: TTrayIcon
    Visible = True
    Hint = 'Sonvara, Right click to menu'
    PopupMenu = PopupMenu1
    Hide = True
    RestoreOn = imLeftClickUp
    PopupMenuOn = imRightClickUp
  end
  object ImageList1: TImageList
    Bitmap = {
      89504E470D0A1A0A0000000D4948445200000070000000100806000000CE14FB
      110000000467414D410000B18F0BFC6105000000206348524D00007A26000080
      840000FA00000080E8000075300000EA6000003A98000017709CBA513C000000
      06624B4744000000000000F943BB7F0000000774494D4507EA0C0C153919842F
      841C0000001063614E76000000100000001000000000000000004BF1C3070000
      01824944415458C3ED98698E842010463F3A732FB89978B3F264353FA45A4490
      C55E2A33BEC4C4B0293C8B45833C9C4933B851C74F298399B12C0B00C039F7ED
      F7BC19808988718CC65CDAE5670D5E23EFD550CEF37AE9A714810CEC228FB14E
      A14C445A23D26093539AEE392A5B610AE57DC7D2D12ABDD4665A5FCA95D2F302
      99880E89CEB9589ED6F5F04C62873C618AEAB58A9C2AF97363FDB9293D15C844
      046BEDA1D90FC8EB6DB7F4B5E7240EC8139E423AA3F1333CE20149E519B3BDAF
      B516DEFBB381D3442CEE82BC98091AD74689C062E4EDBA30AD5FA3F7FE6C9DD1
      8244A2DCBF007DD1F8B8DE845AB870FFA7D8098CA7CC1CB57C45C49197AE8317
      98C3A523FA804420F3BE8FCC0C44D2D27CA5E4A6CD174814717AE401277F62B6
      E10812DBE5D50ABE7300CED6BC96736206D9B6EB1227884023E7BCEC4626C89B
      E75976A21A3BD3B261E99438325DD6CE79A3F5DBDA65EF3D0B009EF761E7D9F3
      ABAAE5F7576B9D9EB65E80BEE34289DCD7C521CAF65DD21B79FF9ADA3FC396B2
      375FE417571BC9D1BD6CA94D0000002574455874646174653A63726561746500
      323032362D31322D31325432313A34323A30312B30303A3030411B5AC6000000
      2574455874646174653A6D6F6469667900323032362D31322D31325432313A34
      323A30312B30303A30303046E27A0000000049454E44AE426082}
  end
end
