#pragma once

#include "quiz/scoring.h"
#include "vcl/tform.h"

namespace vcl {
class TButton;
class TLabel;
} // namespace vcl

// The results window: the score line and the grade word of the last finished test.
class TU_Res : public vcl::TForm {
    Q_OBJECT

public:
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TButton* Button1 = nullptr;

    void Button1Click();

private:
    const vcl::TBindings& Bindings() const override;
};

extern TU_Res* U_Res;

// The score of the most recently finished test; a new test does not reset it.
extern quiz::Score LastScore;
