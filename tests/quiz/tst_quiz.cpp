// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerkey.h"
#include "quiz/points.h"
#include "quiz/scoring.h"

#include <QTest>
#include <numeric>
#include <stdexcept>

using answerkey::RightChoice;
using quiz::ChoiceSet;
using quiz::NoChoice;
using quiz::QuestionCount;

// Checks the points table, the score computed from a set of choices, and the score and grade
// texts. The expected values come from a separate answer key, so the table is not compared with
// itself. Small helpers build whole choice sets, and the data slots vary them one question at a
// time. Questions count from 1 and choices from 0, so a set is indexed with question - 1. The
// metatype declaration lets a ChoiceSet be a column of test data.
Q_DECLARE_METATYPE(ChoiceSet)

namespace {

ChoiceSet Unanswered()
{
    ChoiceSet choices;
    choices.fill(NoChoice);
    return choices;
}

ChoiceSet AllRight()
{
    ChoiceSet choices;
    // Relies on the key having one entry for each question: a longer key would write past the set,
    // and a shorter one would leave choices unset.
    std::copy(RightChoice.begin(), RightChoice.end(), choices.begin());
    return choices;
}

ChoiceSet AllWrong()
{
    ChoiceSet choices = AllRight();
    // Moving each right choice on by one, with wrap-around, gives a valid but wrong index: of four
    // choices, 1 becomes 2 and 3 becomes 0.
    for (int& choice : choices)
        choice = (choice + 1) % quiz::ChoiceCount;
    return choices;
}

QString Utf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class TestQuiz : public QObject {
    Q_OBJECT

private slots:
    void everyRowHoldsExactlyOnePoint()
    {
        int total = 0;
        for (const quiz::PointsRow& row : quiz::Points) {
            QCOMPARE(std::count(row.begin(), row.end(), 1), 1);
            QCOMPARE(std::count(row.begin(), row.end(), 0), 3);
            total += std::accumulate(row.begin(), row.end(), 0);
        }
        // Each row adds exactly 1, so a total of 20 also fixes the number of rows.
        QCOMPARE(total, 20);
    }

    void pointsFor_data()
    {
        QTest::addColumn<int>("question");
        for (int question = 1; question <= QuestionCount; ++question)
            QTest::addRow("question %d", question) << question;
    }

    void pointsFor()
    {
        QFETCH(int, question);
        // The comparison gives true, or 1, for the right choice and false, or 0, for the others.
        for (int choice = 0; choice < quiz::ChoiceCount; ++choice)
            QCOMPARE(quiz::PointsFor(question, choice), choice == RightChoice[question - 1]);
        QCOMPARE(quiz::PointsFor(question, NoChoice), 0);
    }

    void pointsForRejectsOutOfRange_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("choice");
        QTest::newRow("choice 4") << 1 << 4;
        QTest::newRow("choice -2") << 1 << -2;
        QTest::newRow("choice 99") << 20 << 99;
        QTest::newRow("question 0") << 0 << 0;
        QTest::newRow("question 21") << 21 << 0;
        // The question is checked even when nothing was chosen; NoChoice must not return 0 early.
        QTest::newRow("question 0, no choice") << 0 << NoChoice;
    }

    void pointsForRejectsOutOfRange()
    {
        QFETCH(int, question);
        QFETCH(int, choice);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, quiz::PointsFor(question, choice));
    }

    void computeScore_data()
    {
        QTest::addColumn<ChoiceSet>("choices");
        QTest::addColumn<int>("score");
        QTest::newRow("nothing chosen") << Unanswered() << 0;
        QTest::newRow("all right") << AllRight() << 20;
        QTest::newRow("all wrong") << AllWrong() << 0;
        for (int question = 1; question <= QuestionCount; ++question) {
            // Starting from an empty set shows that each question adds its own point; starting
            // from a full one, below, shows that leaving it out costs one, 20 - 1 = 19.
            ChoiceSet alone = Unanswered();
            alone[question - 1] = RightChoice[question - 1];
            QTest::addRow("only question %d right", question) << alone << 1;
            ChoiceSet allButOne = AllRight();
            allButOne[question - 1] = NoChoice;
            QTest::addRow("question %d left out", question) << allButOne << 19;
        }
    }

    void computeScore()
    {
        QFETCH(ChoiceSet, choices);
        QFETCH(int, score);
        QCOMPARE(int(quiz::ComputeScore(choices)), score);
    }

    void computeScoreRejectsABadIndex()
    {
        ChoiceSet choices = AllRight();
        // Index 6 is question 7. One invalid choice among right answers must throw, not just score
        // 19.
        choices[6] = 4;
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, quiz::ComputeScore(choices));
    }

    void scoreText_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Ваш балл 0";
        QTest::newRow("7") << 7 << "Ваш балл 7";
        QTest::newRow("10") << 10 << "Ваш балл 10";
        QTest::newRow("20") << 20 << "Ваш балл 20";
    }

    void scoreText()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        QCOMPARE(Utf8(quiz::ScoreText(quiz::Score(score))), text);
    }

    // Scores on both sides of each boundary are tested: 19 and 18, 15 and 14, 7 and 6, together
    // with the ends 20 and 0.
    void gradeText_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("grade");
        QTest::newRow("20") << 20 << "Отлично";
        QTest::newRow("19") << 19 << "Отлично";
        QTest::newRow("18") << 18 << "Хорошо";
        QTest::newRow("15") << 15 << "Хорошо";
        QTest::newRow("14") << 14 << "Удовлетворительно";
        QTest::newRow("7") << 7 << "Удовлетворительно";
        QTest::newRow("6") << 6 << "Повторите тему";
        QTest::newRow("0") << 0 << "Повторите тему";
    }

    void gradeText()
    {
        QFETCH(int, score);
        QFETCH(QString, grade);
        QCOMPARE(Utf8(quiz::GradeText(quiz::Score(score))), grade);
    }
};

// These tests call plain functions and use no widgets or event loop, so no application object is
// created.
QTEST_APPLESS_MAIN(TestQuiz)
#include "tst_quiz.moc"
