// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/scoring.h"

namespace quiz {

Score ComputeScore(const ChoiceSet& choices)
{
    // A question left unanswered adds 0 and a right choice adds 1, so the sum stays within 0 to
    // 20.
    Score sum = 0;
    for (int question = 1; question <= QuestionCount; ++question)
        sum += PointsFor(question, choices[question - 1]);
    return sum;
}

std::string ScoreText(Score score)
{
    return "Ваш балл " + std::to_string(score);
}

std::string GradeText(Score score)
{
    // Tested from the top band down.
    if (score > 18)
        return "Отлично";
    // 18 falls here, since the top band starts at 19.
    if (score >= 15)
        return "Хорошо";
    // Takes 7 to 14.
    if (score >= 7)
        return "Удовлетворительно";
    return "Повторите тему";
}

} // namespace quiz
