// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerkey.h"
#include "formlib/application/tapplication.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tradiogroup.h"
#include "pupil.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using Action = std::function<void()>;
// Drives the title and results windows the way a user would, checking their texts, the keyboard
// focus, the ways out of the program and how a score reaches the results labels. initTestCase
// starts the program once and the cases share its global windows, so captions, focus and LastScore
// carry over from one case to the next. Qt Test runs the slots in the order they are declared, and
// the last case relies on that. Modal windows block their opener, so pupil::WhileModal takes one
// action that opens the window and another to run while it is open.
Q_DECLARE_METATYPE(Action)

namespace {

// The size of a label that fits its text on one line.
QSize OneLine(const formlib::TLabel* label, const QString& text)
{
    // The label's own font gives the expected size, so no pixel counts are tied to one machine.
    // horizontalAdvance counts trailing spaces, such as the two that end Label2.
    const QFontMetrics metrics = label->fontMetrics();
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace

class TestTitleAndResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pupil::StartProgram(); }

    // Qt Test calls this after initTestCase, so Form1 and its labels exist when the rows copy
    // their pointers.
    void titleTexts_data()
    {
        QTest::addColumn<formlib::TLabel*>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << Form1->Label1 << "Электронный тест по химии";
        QTest::newRow("Label2") << Form1->Label2 << "Периодическая система  ";
        QTest::newRow("Label6") << Form1->Label6 << "химических элементов";
        QTest::newRow("Label3") << Form1->Label3 << " Д.И.Менделеева.";
        QTest::newRow("Label4") << Form1->Label4 << "Работа учителя химии";
        QTest::newRow("Label5") << Form1->Label5 << "Тальминой Р.А.";
        QTest::newRow("Label7") << Form1->Label7
                                << "Особую благодарность в создании теста выражаю: Олмосову "
                                   "Тимуру ученику 9 класса ЛСОШ, ";
        QTest::newRow("Label8") << Form1->Label8
                                << "а также учителю химии и биологии ТСОШ Кундиной Н.Г.";
    }

    void titleTexts()
    {
        QFETCH(formlib::TLabel*, label);
        QFETCH(QString, text);
        QCOMPARE(label->Caption(), text);
        QCOMPARE(label->text(), text);
        // One line, sized to the text, spaces included.
        QCOMPARE(label->size(), OneLine(label, text));
    }

    void titleCaptions()
    {
        QCOMPARE(Form1->Caption(), QString("Тест по химии КСОШ №3"));
        QCOMPARE(Form1->Button1->Caption(), QString("Выход"));
        QCOMPARE(Form1->Button2->Caption(), QString("Начать"));
        QCOMPARE(U_Res->Caption(), QString("Результат"));
        QCOMPARE(U_Res->Button1->Caption(), QString("Закрыть"));
    }

    // Each row ends the program in its own way; the loop must return and leave only
    // the title window ever shown.
    void endingTheProgram_data()
    {
        QTest::addColumn<Action>("leave");
        // The lambda is wrapped in Action because a row's value must have exactly the column's
        // type, and each lambda has a type of its own.
        QTest::newRow("Enter on the focused Выход") << Action([] { pupil::Press(Qt::Key_Return); });
        QTest::newRow("space on the focused Выход") << Action([] { pupil::Press(Qt::Key_Space); });
        QTest::newRow("click on Выход") << Action([] { pupil::Click(Form1->Button1); });
        // windowHandle() is null until the native window exists, which holds here because the
        // action runs only once Form1 is active.
        QTest::newRow("close box") << Action([] { Form1->windowHandle()->close(); });
    }

    void endingTheProgram()
    {
        QFETCH(Action, leave);
        bool checked = false;
        // Run() blocks, so the steps are queued first and start once the loop is running. A failed
        // check returns from this lambda only: leave() is then skipped and the loop goes on until
        // the watchdog calls exit.
        QTimer::singleShot(0, Form1, [&] {
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            checked = true;
            QCOMPARE(pupil::ShownWindows(), QList<QWidget*>{Form1});
            QCOMPARE(QApplication::focusWidget(), Form1->Button1);
            leave();
        });
        QTimer watchdog;
        watchdog.callOnTimeout(Form1, [] { QApplication::exit(1); });
        // Longer than the five seconds qWaitForWindowActive waits by default, so a slow activation
        // is not cut short.
        watchdog.start(10000);
        formlib::Application->Run();
        QVERIFY2(watchdog.isActive(), "the loop did not end");
        QVERIFY(checked);
        QVERIFY(!Form1->Visible());
        // The focus stays remembered on Выход for the next row.
        QCOMPARE(Form1->ActiveControl(), Form1->Button1);
    }

    void tabMovesBetweenTheTwoButtons()
    {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The focus may be anywhere after earlier cases, so the walk starts from a known button.
        Form1->Button1->setFocus();
        // Three steps from Button1 show that the focus wraps round and that nothing else in the
        // window is a tab stop.
        const QList<QWidget*> expected = {Form1->Button2, Form1->Button1, Form1->Button2};
        for (QWidget* next : expected) {
            pupil::Press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        pupil::Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        Form1->Hide();
    }

    void resultsWindowClosesOnEnterOnly()
    {
        Form1->Show();
        // Set directly, without taking a test, so LastScore stays untouched. The texts remain in
        // the window for later cases.
        U_Res->Label1->SetCaption("Ваш балл 7");
        U_Res->Label2->SetCaption("Удовлетворительно");
        pupil::WhileModal(
            U_Res, [] { U_Res->ShowModal(); },
            [] {
                QCOMPARE(QApplication::focusWidget(), U_Res->Button1);
                // Esc comes first: if it closed the window, the check after it would see that
                // before Enter could hide the difference.
                pupil::Press(Qt::Key_Escape);
                QVERIFY2(U_Res->Visible(), "Esc closed the results window");
                pupil::Press(Qt::Key_Return);
            });
        QVERIFY(!U_Res->Visible());
        Form1->Hide();
    }

    void gradeLabelWidensOnOneLine()
    {
        formlib::TLabel* grade = U_Res->Label2;
        grade->SetCaption("Отлично");
        // Measured from the 7-letter word, so the 17-letter one has to make the label grow.
        const int shortWidth = grade->width();
        const QString longest = "Удовлетворительно";
        grade->SetCaption(longest);
        QCOMPARE(grade->size(), OneLine(grade, longest));
        QVERIFY(grade->width() > shortWidth);
        // The label grows to the right and its top left corner stays put.
        QCOMPARE(grade->pos(), QPoint(40, 96));
    }

    // Only a finished test sets LastScore and the results: not the start of the program, not a
    // test closed by its close box, however it was answered, nor the start of the next test.
    // Runs after the other cases, none of which finishes a test.
    void onlyAFinishedTestScores()
    {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // Remembered rather than spelled out, because earlier cases have already changed these
        // captions.
        const QString scoreLine = U_Res->Label1->Caption();
        const QString gradeLine = U_Res->Label2->Caption();
        const auto answerAllRight = [] {
            for (int n = 1; n <= quiz::QuestionCount; ++n)
                U_Test->RadioGroup[n - 1]->SetItemIndex(answerkey::RightChoice[n - 1]);
        };
        const auto closeBox = [] { U_Test->windowHandle()->close(); };
        // First run: every answer is right, but the window is closed without finishing, so the
        // score stays 0 and both captions stay as they were.
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                QCOMPARE(int(LastScore), 0);
                answerAllRight();
                closeBox();
            });
        QCOMPARE(int(LastScore), 0);
        QCOMPARE(U_Res->Label1->Caption(), scoreLine);
        QCOMPARE(U_Res->Label2->Caption(), gradeLine);

        // Second run: only question 1 is answered, and rightly. The score of 1 also shows that the
        // full set of right answers left by the first run was cleared at the start.
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                U_Test->RadioGroup[0]->SetItemIndex(answerkey::RightChoice[0]);
                // Esc in the test window is what finishes the test here and opens the results;
                // Enter then closes them.
                pupil::WhileModal(
                    U_Res, [] { pupil::Press(Qt::Key_Escape); },
                    [] { pupil::Press(Qt::Key_Return); });
            });
        QCOMPARE(int(LastScore), 1);

        // Third run: the score is still 1 on opening, and a full set of right answers dropped by
        // the close box leaves both it and the score line alone.
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                QCOMPARE(int(LastScore), 1);
                answerAllRight();
                closeBox();
            });
        QCOMPARE(int(LastScore), 1);
        QCOMPARE(U_Res->Label1->Caption(), QString("Ваш балл 1"));
        Form1->Hide();
    }
};

// Creates the QApplication before the test object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTitleAndResults)
#include "tst_title_results.moc"
