// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/points.h"

#include <stdexcept>
#include <string>

namespace quiz {

const PointsTable Points{{
    {1, 0, 0, 0}, //  1
    {0, 0, 1, 0}, //  2
    {0, 1, 0, 0}, //  3
    {0, 1, 0, 0}, //  4
    {0, 0, 1, 0}, //  5
    {1, 0, 0, 0}, //  6
    {0, 1, 0, 0}, //  7
    {0, 0, 1, 0}, //  8
    {1, 0, 0, 0}, //  9
    {0, 1, 0, 0}, // 10
    {0, 1, 0, 0}, // 11
    {1, 0, 0, 0}, // 12
    {0, 1, 0, 0}, // 13
    {0, 1, 0, 0}, // 14
    {0, 1, 0, 0}, // 15
    {0, 0, 1, 0}, // 16
    {0, 0, 1, 0}, // 17
    {1, 0, 0, 0}, // 18
    {0, 1, 0, 0}, // 19
    {0, 1, 0, 0}, // 20
}};

std::uint8_t PointsFor(int question, int choice)
{
    // Rows count from 0, so question 0 would index row -1 below, and std::array's operator[] does
    // not check.
    if (question < 1 || question > QuestionCount)
        throw std::out_of_range("question " + std::to_string(question) + " is not 1 to 20");
    // Tested before the range check, which would reject -1 as below 0.
    if (choice == NoChoice)
        return 0;
    if (choice < 0 || choice >= ChoiceCount)
        throw std::out_of_range("choice " + std::to_string(choice) + " of question " +
                                std::to_string(question) + " is not -1 to 3");
    // Question 2 with choice 2 reads Points[1][2] and gives 1; its other three choices give 0.
    return Points[question - 1][choice];
}

} // namespace quiz
