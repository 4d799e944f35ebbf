// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The point-bearing choice of each question (0 to 3, question 1 first), written out apart from
// the points table so that the tests catch a wrong row.

#include "quiz/points.h"

#include <array>

namespace answerkey {

inline constexpr std::array<int, quiz::QuestionCount> RightChoice = {0, 2, 1, 1, 2, 0, 1, 2, 0, 1,
                                                                     1, 0, 1, 1, 1, 2, 2, 0, 1, 1};

} // namespace answerkey
