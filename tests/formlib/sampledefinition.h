// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A definition that uses every kind of value and every control class, for the reader's and the
// loader's tests.

namespace sample {

// Everything TSample needs; the broken texts below each spoil one thing.
inline const char* const complete = R"(object Sample: TSample
  Caption = 'It''s ' +
    'joined'
  KeyPreview = True
  OnKeyDown = FormKeyDown
  object Label1: TLabel
    Caption = 'a'#1078'b'
  end
  object Button1: TButton
    OnClick = ButtonClick
  end
  object Image1: TImage
  end
  object Pages: TPageControl
    ActivePage = Sheet2
    object Sheet1: TTabSheet
      object Group1: TRadioGroup
        ItemIndex = 1
        Items.Strings = (
          'x'
          'y')
      end
    end
    object Sheet2: TTabSheet
      object Group2: TRadioGroup
      end
    end
  end
end
)";

} // namespace sample
