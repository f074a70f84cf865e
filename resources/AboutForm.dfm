object AboutForm: TAboutForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsSingle
  BorderWidth = 3
  Caption = 'About program'
  ClientHeight = 215
  ClientWidth = 215
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Scaled = False
  // The title line, the author's name, the messenger number and the link captions are
  // made from the author's details when the box is created.
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 215
    Height = 190
    Align = alTop
    BorderWidth = 5
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
    ParentFont = False
    TabOrder = 0
    object Panel2: TPanel
      Left = 6
      Top = 6
      Width = 203
      Height = 178
      Align = alClient
      BevelOuter = bvNone
      Color = clBtnShadow
      object Panel3: TPanel
        Left = 1
        Top = 1
        Width = 201
        Height = 79
        BevelOuter = bvNone
        TabOrder = 0
        object Label1: TLabel
          Left = 47
          Top = 7
          Width = 126
          Height = 14
          Color = clBtnFace
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWhite
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentColor = False
          ParentFont = False
        end
        object Label2: TLabel
          Left = 44
          Top = 24
          Width = 113
          Height = 14
          Caption = 'The program written by'
          Transparent = True
        end
        object Label3: TLabel
          Left = 29
          Top = 36
          Width = 143
          Height = 14
          Transparent = True
        end
        object Label4: TLabel
          Left = 75
          Top = 48
          Width = 50
          Height = 14
          Caption = 'Freeware!'
          Transparent = True
        end
        object Label5: TLabel
          Left = 24
          Top = 60
          Width = 153
          Height = 14
          Caption = 'Thank you for using Sonvara.'
          Font.Charset = RUSSIAN_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          Transparent = True
        end
        object ZuvexLabel3: TZuvexLabel
          Left = 48
          Top = 6
          Width = 126
          Height = 14
          Hint = 'Visit the Web-site of programme!'
          Color = clBtnFace
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clNavy
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentColor = False
          ParentFont = False
          ParentShowHint = False
          ShowHint = True
          Transparent = True
          OnClick = ZuvexLabel3Click
          HotTrackColor = clBlue
        end
        object Panel6: TPanel
          Left = 6
          Top = 6
          Width = 18
          Height = 18
          BevelOuter = bvNone
          Color = clBtnShadow
          TabOrder = 0
          object Panel4: TPanel
            Left = 1
            Top = 1
            Width = 16
            Height = 16
            BevelOuter = bvNone
            TabOrder = 0
            object Image1: TImage
              Left = 0
              Top = 0
              Width = 16
              Height = 16
              Align = alClient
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
          end
        end
      end
      object Panel5: TPanel
        Left = 1
        Top = 81
        Width = 201
        Height = 96
        BevelOuter = bvNone
        TabOrder = 1
        object Label10: TLabel
          Left = 34
          Top = 6
          Width = 133
          Height = 14
          Caption = 'Your comments and offers:'
          Transparent = True
        end
        object Label13: TLabel
          Left = 49
          Top = 20
          Width = 31
          Height = 14
          Caption = 'E-mail:'
          Transparent = True
        end
        object Label14: TLabel
          Left = 65
          Top = 32
          Width = 71
          Height = 14
          Font.Charset = RUSSIAN_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          Transparent = True
        end
        object Label15: TLabel
          Left = 82
          Top = 52
          Width = 37
          Height = 14
          Caption = 'Update:'
          Font.Charset = RUSSIAN_CHARSET
          Font.Color = clWindowText
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = []
          ParentFont = False
          Transparent = True
        end
        object ZuvexLabel1: TZuvexLabel
          Left = 81
          Top = 20
          Width = 71
          Height = 14
          Hint = 'Write Your comments and offers!'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clNavy
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsUnderline]
          ParentFont = False
          ParentShowHint = False
          ShowHint = True
          Transparent = True
          OnClick = ZuvexLabel1Click
          HotTrackColor = clBlue
        end
        object ZuvexLabel2: TZuvexLabel
          Left = 21
          Top = 64
          Width = 159
          Height = 42
          Hint = 'Download a latest version of programme!'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clNavy
          Font.Height = -11
          Font.Name = 'Arial'
          Font.Style = [fsUnderline]
          ParentFont = False
          ParentShowHint = False
          ShowHint = True
          Transparent = True
          WordWrap = True
          OnClick = ZuvexLabel2Click
          HotTrackColor = clBlue
        end
      end
    end
  end
  object OkBtn: TZuvexFlatButton
    Left = 0
    Top = 193
    Width = 215
    Height = 22
    BevelOuter = bvNone
    TabOrder = 1
    ShapeBrush.Style = bsClear
    ShapePen.Color = clBtnShadow
    Caption = '&Ok'
    HotTrack = True
    HotTrackColor = 2147483646
    Enabled = True
    NumGlyphs = 1
    Margin = -1
    Spacing = 4
    Font.Charset = RUSSIAN_CHARSET
    Font.Color = clActiveCaption
    Font.Height = -11
    Font.Name = 'Arial'
    Font.Style = []
    OnClick = OkBtnClick
  end
end
