// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/form/tform.h"
#include "quiz/scoring.h"

#include <array>

namespace formlib {
class TButton;
class TLabel;
class TPageControl;
class TPanel;
class TRadioGroup;
class TTabSheet;
} // namespace formlib

// The test window: one page per question, each with its question label and choice group.
class TU_Test : public formlib::TForm {
    Q_OBJECT

public:
    template <class T> using PerQuestion = std::array<T*, quiz::QuestionCount>;

    formlib::TPanel* Panel1 = nullptr;
    formlib::TPageControl* PageControl1 = nullptr;
    PerQuestion<formlib::TTabSheet> TabSheet{}; // TabSheet[n - 1] is TabSheet<n>
    PerQuestion<formlib::TLabel> Label{};
    PerQuestion<formlib::TRadioGroup> RadioGroup{};
    formlib::TPanel* Panel2 = nullptr;
    formlib::TButton* OKBtn = nullptr;

    // Clears every choice, brings page 1 to the front and shows this window modally.
    void StartTest();
    // Scores the choices and shows the results window over this one.
    void FinishTest();

    void OKBtnClick();
    // Keys 1 to 4 and the arrows choose on the front page wherever the focus is, so the test
    // can be taken without a mouse.
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);

private:
    quiz::ChoiceSet Choices() const;
    // The group of the question in front, or nullptr when the front page is none of them.
    formlib::TRadioGroup* FrontGroup() const;
    const formlib::FormBindings& Bindings() const override;
};

extern TU_Test* U_Test;
