object MainWindow: TMainWindow
  Left = 40
  Top = 30
  Width = 300
  Height = 200
  Caption = 'Main window'
  object CloseButton: TButton
    Left = 10
    Top = 10
    Width = 75
    Height = 25
    Caption = 'Close'
    OnClick = CloseButtonClick
  end
end
