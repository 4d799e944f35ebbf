object U_Test: TU_Test
  BorderStyle = bsDialog
  Caption = 'Тальмина Р.А.'
  ClientHeight = 300
  ClientWidth = 710
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  KeyPreview = True
  Position = poScreenCenter
  OnKeyDown = FormKeyDown
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Align = alClient
    BevelOuter = bvNone
    BorderWidth = 5
    TabOrder = 0
    object PageControl1: TPageControl
      Align = alClient
      ActivePage = TabSheet1
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      TabOrder = 0
      object TabSheet1: TTabSheet
        Caption = 'В 1'
        object Label1: TLabel
          Left = 40
          Top = 32
          Width = 68
          Height = 16
          Caption = 'Символ химического элемента калия:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup1: TRadioGroup
          Left = 48
          Top = 64
          Width = 105
          Height = 113
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'K'
            'Ca'
            'Kr'
            'Cd')
          TabOrder = 0
        end
      end
      object TabSheet2: TTabSheet
        Caption = 'В 2'
        object Label2: TLabel
          Left = 48
          Top = 24
          Width = 192
          Height = 16
          Caption = 'Название химического элемента Mg:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup2: TRadioGroup
          Left = 48
          Top = 64
          Width = 129
          Height = 105
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'молибден'
            'марганец'
            'магний'
            'менделевий')
          TabOrder = 0
        end
      end
      object TabSheet3: TTabSheet
        Caption = 'В 3'
        object Label3: TLabel
          Left = 40
          Top = 16
          Width = 250
          Height = 16
          Caption = ' Порядклвый номер (№) равен 4 у химического элемента:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup3: TRadioGroup
          Left = 40
          Top = 56
          Width = 185
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'гелия'
            'бериллия'
            'углерода'
            'водорода')
          TabOrder = 0
        end
      end
      object TabSheet4: TTabSheet
        Caption = 'В 4'
        object Label4: TLabel
          Left = 40
          Top = 24
          Width = 189
          Height = 16
          Caption = ' Заряд ядра атома кремния:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup4: TRadioGroup
          Left = 40
          Top = 56
          Width = 393
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '+28'
            '+14'
            '+24'
            '+6')
          TabOrder = 0
        end
      end
      object TabSheet5: TTabSheet
        Caption = 'В 5'
        object Label5: TLabel
          Left = 48
          Top = 16
          Width = 601
          Height = 33
          AutoSize = False
          WordWrap = True
          Caption = 'Число электронных слоев у химического элемента фтора равен:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup5: TRadioGroup
          Left = 48
          Top = 64
          Width = 129
          Height = 145
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '4'
            '3'
            '2'
            '1')
          TabOrder = 0
        end
      end
      object TabSheet6: TTabSheet
        Caption = 'В 6'
        object Label6: TLabel
          Left = 40
          Top = 32
          Width = 138
          Height = 16
          Caption = 'Сколько электронов на последнем энрготическом уровне у атома азота:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup6: TRadioGroup
          Left = 40
          Top = 56
          Width = 617
          Height = 113
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '5'
            '7'
            '9'
            '3')
          TabOrder = 0
        end
      end
      object TabSheet7: TTabSheet
        Caption = 'В 7'
        object Label7: TLabel
          Left = 32
          Top = 32
          Width = 243
          Height = 16
          Caption = 'Сколько электронов в атоме фосфора:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup7: TRadioGroup
          Left = 24
          Top = 72
          Width = 561
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '16'
            '15'
            '31'
            '30')
          TabOrder = 0
        end
      end
      object TabSheet8: TTabSheet
        Caption = 'В 8'
        object Label8: TLabel
          Left = 32
          Top = 32
          Width = 243
          Height = 16
          Caption = 'Число нейтронов в атоме алюминия:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup8: TRadioGroup
          Left = 40
          Top = 64
          Width = 529
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '27'
            '13'
            '14'
            '13,5')
          TabOrder = 0
        end
      end
      object TabSheet9: TTabSheet
        Caption = 'В 9'
        object Label9: TLabel
          Left = 56
          Top = 16
          Width = 561
          Height = 41
          AutoSize = False
          WordWrap = True
          Caption = 'Максимальное число электронов на S-подуровне: '
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup9: TRadioGroup
          Left = 40
          Top = 64
          Width = 73
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '2'
            '1'
            '4'
            '6')
          TabOrder = 0
        end
      end
      object TabSheet10: TTabSheet
        Caption = 'В 10'
        object Label10: TLabel
          Left = 40
          Top = 24
          Width = 569
          Height = 41
          AutoSize = False
          WordWrap = True
          Caption = 'Сумма Р-электронов в атоме алюминия:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup10: TRadioGroup
          Left = 40
          Top = 72
          Width = 257
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '1'
            '7'
            '5'
            '8')
          TabOrder = 0
        end
      end
      object TabSheet11: TTabSheet
        Caption = 'В 11'
        object Label11: TLabel
          Left = 24
          Top = 24
          Width = 661
          Height = 41
          AutoSize = False
          WordWrap = True
          Caption = 'Ряд чисел 2,8,5 соответствует распределению электронов по энергетическим уровням атома:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup11: TRadioGroup
          Left = 24
          Top = 64
          Width = 177
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'алюминия'
            'фосфора'
            'азота'
            'хлора')
          TabOrder = 0
        end
      end
      object TabSheet12: TTabSheet
        Caption = 'В 12'
        object Label12: TLabel
          Left = 40
          Top = 24
          Width = 537
          Height = 73
          AutoSize = False
          WordWrap = True
          Caption = ' Распределению электронов по энергетическимуровням атома хлора соответствует ряд чисел:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup12: TRadioGroup
          Left = 40
          Top = 104
          Width = 201
          Height = 105
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '2,8,7'
            '2,8,5'
            '2,7'
            '2,5')
          TabOrder = 0
        end
      end
      object TabSheet13: TTabSheet
        Caption = 'В 13'
        object Label13: TLabel
          Left = 40
          Top = 24
          Width = 601
          Height = 65
          AutoSize = False
          WordWrap = True
          Caption = 'Электронное строение атома серы:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup13: TRadioGroup
          Left = 40
          Top = 80
          Width = 289
          Height = 97
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '1 S2 [2 S2 2 P8] 3 S2 3 P4'
            '1 S2 [2 S2 2 P6] 3 S2 3 P4'
            '1 S2 [2 S2 2 P6] 3 S2'
            '1 S2 [2 S2 2 P6] 3 S2 3 P6')
          TabOrder = 0
        end
      end
      object TabSheet14: TTabSheet
        Caption = 'В 14'
        object Label14: TLabel
          Left = 24
          Top = 32
          Width = 558
          Height = 16
          Caption = 'Электронная формула внешнего энергетического уровня2 S2 2 P4 соответствует атому:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup14: TRadioGroup
          Left = 32
          Top = 72
          Width = 153
          Height = 105
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'серы'
            'кислорода'
            'углерода'
            'кремния')
          TabOrder = 0
        end
      end
      object TabSheet15: TTabSheet
        Caption = 'В 15'
        object Label15: TLabel
          Left = 40
          Top = 24
          Width = 580
          Height = 33
          AutoSize = False
          WordWrap = True
          Caption = 'Химический элемент, с относительной атомной массой, равен 27:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup15: TRadioGroup
          Left = 40
          Top = 80
          Width = 337
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'кремний'
            'алюминий'
            'натрий'
            'кобальт')
          TabOrder = 0
        end
      end
      object TabSheet16: TTabSheet
        Caption = 'В 16'
        object Label16: TLabel
          Left = 40
          Top = 24
          Width = 606
          Height = 49
          AutoSize = False
          WordWrap = True
          Caption = 'Относительная малекулярная масса углекислого газа равна:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup16: TRadioGroup
          Left = 40
          Top = 72
          Width = 217
          Height = 113
          Caption = ' Ответы'
          ItemIndex = -1
          Items.Strings = (
            '30'
            '56'
            '44'
            '28')
          TabOrder = 0
        end
      end
      object TabSheet17: TTabSheet
        Caption = 'В 17'
        object Label17: TLabel
          Left = 64
          Top = 16
          Width = 537
          Height = 33
          AutoSize = False
          WordWrap = True
          Caption = 'Малярная масса кислорода:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup17: TRadioGroup
          Left = 48
          Top = 64
          Width = 313
          Height = 97
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '32кг'
            '16'
            '32 гр/моль'
            '16 гр/моль')
          TabOrder = 0
        end
      end
      object TabSheet18: TTabSheet
        Caption = 'В 18'
        object Label18: TLabel
          Left = 40
          Top = 32
          Width = 577
          Height = 41
          AutoSize = False
          WordWrap = True
          Caption = 'Формула две молекулы воды'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup18: TRadioGroup
          Left = 40
          Top = 88
          Width = 89
          Height = 121
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            '2 H2O'
            '3 H2O'
            'H2O'
            '2 H2')
          TabOrder = 0
        end
      end
      object TabSheet19: TTabSheet
        Caption = 'В 19'
        object Label19: TLabel
          Left = 32
          Top = 24
          Width = 606
          Height = 49
          AutoSize = False
          WordWrap = True
          Caption = 'Металические свойства болле выражены у атома:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup19: TRadioGroup
          Left = 32
          Top = 72
          Width = 89
          Height = 113
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'Li'
            'Rb'
            'K'
            'Na')
          TabOrder = 0
        end
      end
      object TabSheet20: TTabSheet
        Caption = 'B 20'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -13
        Font.Name = 'MS Sans Serif'
        Font.Style = []
        ParentFont = False
        object Label20: TLabel
          Left = 40
          Top = 24
          Width = 569
          Height = 41
          AutoSize = False
          WordWrap = True
          Caption = 'Неметалические свойства более выражены у атома:'
          Font.Charset = DEFAULT_CHARSET
          Font.Color = clWindowText
          Font.Height = -13
          Font.Name = 'MS Sans Serif'
          Font.Style = [fsBold]
          ParentFont = False
        end
        object RadioGroup20: TRadioGroup
          Left = 40
          Top = 72
          Width = 81
          Height = 129
          Caption = 'Ответы'
          ItemIndex = -1
          Items.Strings = (
            'N'
            'F'
            'C'
            'O')
          TabOrder = 0
        end
      end
    end
  end
  object Panel2: TPanel
    Height = 34
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 1
    object OKBtn: TButton
      Left = 160
      Top = 2
      Width = 249
      Height = 25
      Cancel = True
      Caption = 'Результат'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -13
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      ModalResult = 2
      TabOrder = 0
      OnClick = OKBtnClick
    end
  end
end
