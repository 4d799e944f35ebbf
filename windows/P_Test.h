#pragma once

#include "quiz/scoring.h"
#include "vcl/tform.h"

#include <array>

namespace vcl {
class TButton;
class TLabel;
class TPageControl;
class TPanel;
class TRadioGroup;
class TTabSheet;
} // namespace vcl

// The test window: one page per question, each with its question label and choice group.
class TU_Test : public vcl::TForm {
    Q_OBJECT

public:
    template <class T> using PerQuestion = std::array<T*, quiz::QuestionCount>;

    vcl::TPanel* Panel1 = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    PerQuestion<vcl::TTabSheet> TabSheet{}; // TabSheet[n - 1] is TabSheet<n>
    PerQuestion<vcl::TLabel> Label{};
    PerQuestion<vcl::TRadioGroup> RadioGroup{};
    vcl::TPanel* Panel2 = nullptr;
    vcl::TButton* OKBtn = nullptr;

    // Finishes the test: scores the choices and shows the results window over this one.
    void OKBtnClick();
    // Keys 1 to 4 choose a choice of the front page, so the test can be taken without a mouse.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);

private:
    quiz::ChoiceSet Choices() const;
    vcl::TRadioGroup* FrontGroup() const;
    const vcl::TBindings& Bindings() const override;
};

extern TU_Test* U_Test;
