// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Turns the pupil's twenty choices into a score, and a score into the two lines of the
// results window.

#include "quiz/points.h"

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

using Score = std::uint8_t;
// One choice index per question, in question order 1..20; NoChoice where none was made.
using ChoiceSet = std::array<int, QuestionCount>;

Score ComputeScore(const ChoiceSet& choices);

// UTF-8 texts.
std::string ScoreText(Score score);
std::string GradeText(Score score);

} // namespace quiz
