// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The points table of the question bank. The question and choice texts live in the test
// window's definition; question n there is row n here, and that shared numbering is the
// only link between a choice's text and its points.

#include <array>
#include <cstdint>

namespace quiz {

inline constexpr int QuestionCount = 20;
inline constexpr int ChoiceCount = 4;
inline constexpr int NoChoice = -1;

using PointsRow = std::array<std::uint8_t, ChoiceCount>;
using PointsTable = std::array<PointsRow, QuestionCount>;

// Row n-1 holds question n; each row has exactly one point-bearing choice.
extern const PointsTable Points;

// Points of choice `choice` (0..3, or NoChoice for 0) of question `question` (1..20).
// Any other argument is a programming error and throws std::out_of_range.
std::uint8_t PointsFor(int question, int choice);

} // namespace quiz
