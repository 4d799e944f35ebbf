// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formlib/form/tform.h"
#include "quiz/scoring.h"

namespace formlib {
class TButton;
class TLabel;
} // namespace formlib

// The results window: the score line and the grade word of the last finished test.
class TU_Res : public formlib::TForm {
    Q_OBJECT

public:
    formlib::TLabel* Label1 = nullptr;
    formlib::TLabel* Label2 = nullptr;
    formlib::TButton* Button1 = nullptr;

    void Button1Click();

private:
    const formlib::FormBindings& Bindings() const override;
};

extern TU_Res* U_Res;

// The score of the most recently finished test; a new test does not reset it.
extern quiz::Score LastScore;
