object Extreme: TForm
  Left = 2147483647
  Top = -2147483648
  Width = 2147483647
  BorderWidth = 2147483647
  ClientHeight = 2147483647
  object Wide: TPanel
    Left = 2147483647
    Width = 2147483647
    Height = 2147483647
    BorderWidth = -2147483648
    BevelWidth = 2147483647
    Font.Height = -2147483648
    object Inner: TPanel
      Align = alClient
      BevelInner = bvLowered
      BevelWidth = 2147483647
    end
    object Bottom: TPanel
      Align = alBottom
      Top = 2147483647
      Height = 2147483647
    end
    object Right: TPanel
      Align = alRight
      Left = 2147483647
      Width = 2147483647
    end
  end
  object Tall: TLabel
    Top = -2147483648
    Height = 2147483647
    Font.Height = 2147483647
    AutoSize = True
    Caption = 'tall'
  end
  object Text: TStaticText
    Font.Height = -2147483648
    AutoSize = True
    Caption = 'text'
  end
  object Group: TRadioGroup
    Height = -2147483648
    Font.Height = -2147483648
    Columns = 2
    Items.Strings = (
      'one'
      'two'
      'three')
  end
  object Calendar: TMonthCalendar
    Left = 2147483647
    Font.Height = -2147483648
    AutoSize = True
  end
  object Flat: TZuvexFlatButton
    Width = -2147483648
    Height = 2147483647
    ShapeIndent = -2147483648
  end
  object FlatEdit: TZuvexFlatEdit
    Left = -2147483648
    Width = 2147483647
  end
end
