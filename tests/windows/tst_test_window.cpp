// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerkey.h"
#include "formlib/application/tapplication.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "pupil.h"
#include "quiz/points.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <array>
#include <functional>

using Action = std::function<void()>;
// Lets an Action travel through QVariant, which QTest::addColumn<Action> and QFETCH rely on to
// pass steps as test data. The macro specialises a Qt template, so it has to stay at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(Action)

namespace {

using Pattern = std::array<int, quiz::QuestionCount>;
using answerkey::RightChoice;

// The text of the point-bearing choice of each question.
const char* const RightText[quiz::QuestionCount] = {"K",
                                                    "магний",
                                                    "бериллия",
                                                    "+14",
                                                    "2",
                                                    "5",
                                                    "15",
                                                    "14",
                                                    "2",
                                                    "7",
                                                    "фосфора",
                                                    "2,8,7",
                                                    "1 S2 [2 S2 2 P6] 3 S2 3 P4",
                                                    "кислорода",
                                                    "алюминий",
                                                    "44",
                                                    "32 гр/моль",
                                                    "2 H2O",
                                                    "Rb",
                                                    "F"};

// A mix of right, wrong and missing answers: 1, 4, 6, 10, 13, 17 and 20 are right.
constexpr Pattern Mixed = {0, 0, -1, 1, 3, 0, -1, 1, 2, 1, -1, 3, 1, 0, 2, 1, 2, 3, -1, 1};
// Kept in step with Mixed by hand: answerOrderDoesNotMatter expects this number in the score line,
// so a changed entry in Mixed may need a change here.
constexpr int MixedScore = 7;

// The captions are copied while the results window is open. Both strings stay empty if that window
// is never reached, so a comparison with the expected text then fails.
struct Result {
    QString score;
    QString grade;
};

// Counts the presses of one key that reach a widget past the form's own key handling.
class KeyPresses : public QObject {
public:
    // Qt calls the most recently installed filter first, so this one sees a key before filters put
    // on the widget earlier. Qt removes the filter when this object is destroyed, so a local
    // instance is enough.
    KeyPresses(QWidget* widget, int key) : key_(key) { widget->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    // Returning false lets the event go on to the widget, so counting does not change what the key
    // does there.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is tested before the cast, because the cast is valid only for key events.
        // Releases are not counted.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_)
            ++count_;
        return false;
    }

private:
    int key_ = 0;
    int count_ = 0;
};

QTabBar* Tabs()
{
    return U_Test->PageControl1->tabBar();
}

// Questions are numbered from 1 and tabs from 0, so question 20 is tab 19. The index is set on the
// tab bar, and the check then confirms that the page control has followed. A failed check returns
// from this helper alone; the calling code carries on.
void ShowPage(int question)
{
    Tabs()->setCurrentIndex(question - 1);
    QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[question - 1]);
}

// The question counts from 1 but the choice from 0: ClickChoice(20, 1) clicks the second choice of
// the last question. The page comes to the front first, because the choices of the other pages are
// hidden.
void ClickChoice(int question, int choice)
{
    ShowPage(question);
    pupil::Click(U_Test->RadioGroup[question - 1]->ItemButton(choice));
}

// Entries of -1 are left unanswered. With backwards set, k = 0 gives question 20 and k = 19 gives
// question 1, so the same answers are given in the opposite order.
void ClickPattern(const Pattern& pattern, bool backwards)
{
    for (int k = 0; k < quiz::QuestionCount; ++k) {
        const int question = backwards ? quiz::QuestionCount - k : k + 1;
        if (pattern[question - 1] >= 0)
            ClickChoice(question, pattern[question - 1]);
    }
}

// Starts a test from the title window, lets `answer` act in the test window and `finish` end
// it; returns what the results window showed, closing it with Enter.
Result TakeTest(const Action& answer, const Action& finish)
{
    // The two modal windows nest: the results window opens while the test window's callback is
    // still running. That is why the second WhileModal is called inside the first, after the
    // answers are given, with `finish` as the step that brings the results up.
    Result result;
    pupil::WhileModal(
        U_Test, [] { pupil::Click(Form1->Button2); },
        [&] {
            answer();
            pupil::WhileModal(U_Res, finish, [&] {
                result = {U_Res->Label1->Caption(), U_Res->Label2->Caption()};
                pupil::Press(Qt::Key_Return);
            });
        });
    return result;
}

// Being a mouse click, this also leaves the focus on the button, which enterEndsTheNextTestAtOnce
// and ctrlTabAfterResultClickedAnswersPageTwo depend on. Tests that end with Escape do not have
// that effect.
void PressResult()
{
    pupil::Click(U_Test->OKBtn);
}

void Nothing() {}

// A test window shaped like the real one, of twenty questions with four choices each, but for
// the first question, which has only two.
QString TwoChoicesFirstDefinition()
{
    // The first arg() replaces each %1 with the question number, and the second fills %2 with the
    // extra choices. For n = 1 the list is 'a', 'b'; for n = 2 it is 'a', 'b', 'c', 'd'. The
    // closing bracket stands after %2, so the added lines fall inside the list.
    QString pages;
    for (int n = 1; n <= quiz::QuestionCount; ++n) {
        pages += QString("      object TabSheet%1: TTabSheet\n"
                         "        object Label%1: TLabel\n        end\n"
                         "        object RadioGroup%1: TRadioGroup\n"
                         "          Width = 200\n          Height = 120\n"
                         "          Items.Strings = (\n            'a'\n            'b'%2)\n"
                         "        end\n      end\n")
                     .arg(n)
                     .arg(n == 1 ? "" : "\n            'c'\n            'd'");
    }
    // KeyPreview and OnKeyDown are part of the text because digitKeysNeedTheirChoice tests the
    // form's own key handling on this window.
    return "object U_Test: TU_Test\n  KeyPreview = True\n  OnKeyDown = FormKeyDown\n"
           "  object Panel1: TPanel\n    object PageControl1: TPageControl\n"
           "      Width = 400\n      Height = 200\n" +
           pages +
           "    end\n  end\n  object Panel2: TPanel\n    object OKBtn: TButton\n"
           "      OnClick = OKBtnClick\n    end\n  end\nend\n";
}

} // namespace

// Qt Test runs the private slots in the order they are declared, running a test once per row of
// its _data slot. The tests share the same forms and LastScore, so position, focus and choices
// left by one test are there when the next begins.
class TestTestWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the tests. Form1 is touched only after StartProgram. It must also be
    // active, since the tests start from its button and QApplication::focusWidget() is null while
    // no window of the program is active.
    void initTestCase()
    {
        pupil::StartProgram();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // Must run first: only the first showing is centred.
    void firstShowingIsCentredThenStaysWhereMoved()
    {
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("the figures are those of offscreen's screen and frame");
        // The offscreen platform's screen is 800x800 and its frame 2 pixels on each side, so
        // the 710x300 client makes a 714x304 window, centred at 43,248.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
        // (800 - 714) / 2 = 43 across and (800 - 304) / 2 = 248 down.
        const QPoint centred(43, 248);
        // Differs from the centred point on both axes, so a second centring would show in either
        // coordinate.
        const QPoint moved(17, 29);
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                QCOMPARE(QSize(U_Test->Width(), U_Test->Height()), QSize(714, 304));
                QCOMPARE(QPoint(U_Test->Left(), U_Test->Top()), centred);
                QCOMPARE(QSize(U_Test->ClientWidth(), U_Test->ClientHeight()), QSize(710, 300));
                // The two checks name different widgets for one focus: a QTabWidget passes its
                // focus on to its tab bar, so the form's active control is the page control while
                // Qt reports the bar.
                QCOMPARE(U_Test->ActiveControl(), U_Test->PageControl1);
                QCOMPARE(QApplication::focusWidget(), Tabs());
                U_Test->SetLeft(moved.x());
                U_Test->SetTop(moved.y());
                U_Test->Close();
            });
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                QCOMPARE(QPoint(U_Test->Left(), U_Test->Top()), moved);
                U_Test->Close();
            });
    }

    void pageTexts()
    {
        for (int n = 1; n <= quiz::QuestionCount; ++n) {
            // The two letters look alike but are different characters: page 20 has a Latin B, the
            // other pages a Cyrillic В. Retyping either literal on the wrong keyboard layout makes
            // the comparison fail.
            const QString tab = (n == 20 ? QString("B %1") : QString("В %1")).arg(n);
            QCOMPARE(U_Test->TabSheet[n - 1]->PageIndex(), n - 1);
            QCOMPARE(U_Test->TabSheet[n - 1]->Caption(), tab);
            QCOMPARE(Tabs()->tabText(n - 1), tab);
            // Group 16 alone has a leading space in its caption, and the comparison is exact.
            QCOMPARE(U_Test->RadioGroup[n - 1]->Caption(), n == 16 ? " Ответы" : "Ответы");
            QCOMPARE(U_Test->RadioGroup[n - 1]->ItemCount(), quiz::ChoiceCount);
        }
        QCOMPARE(U_Test->Caption(), QString("Тальмина Р.А."));
        QCOMPARE(U_Test->OKBtn->Caption(), QString("Результат"));
    }

    void questionTextsKeepTheirSpaces_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("text");
        // These literals are compared character for character, with their leading or trailing
        // spaces and their spelling, so tidying one here without changing the window breaks the
        // test.
        QTest::newRow("3") << 3 << " Порядклвый номер (№) равен 4 у химического элемента:";
        QTest::newRow("4") << 4 << " Заряд ядра атома кремния:";
        QTest::newRow("9") << 9 << "Максимальное число электронов на S-подуровне: ";
        QTest::newRow("12") << 12
                            << " Распределению электронов по энергетическимуровням атома хлора "
                               "соответствует ряд чисел:";
    }

    void questionTextsKeepTheirSpaces()
    {
        QFETCH(int, question);
        QFETCH(QString, text);
        QCOMPARE(U_Test->Label[question - 1]->Caption(), text);
        // Checked as well as Caption(), so that the form's property and the text held by the Qt
        // label cannot drift apart.
        QCOMPARE(U_Test->Label[question - 1]->text(), text);
    }

    // Ties the texts of the window to the points table: the point sits on the right answer.
    void pointBearingChoiceIsTheRightAnswer()
    {
        for (int n = 1; n <= quiz::QuestionCount; ++n) {
            // RightChoice is indexed by question - 1 and holds a choice counted from 0, while
            // PointsFor takes the question counted from 1. Mixing the two bases would pair a
            // question with its neighbour's answer.
            const int right = RightChoice[n - 1];
            QCOMPARE(quiz::PointsFor(n, right), 1);
            QCOMPARE(U_Test->RadioGroup[n - 1]->Items().at(right), QString(RightText[n - 1]));
        }
    }

    void noQuestionOffersTheSameTextTwice()
    {
        for (const formlib::TRadioGroup* group : U_Test->RadioGroup) {
            const QStringList items = group->Items();
            // A set drops repeats, so the sizes agree only if the texts all differ: four choices
            // with two alike would give 3 against 4.
            QCOMPARE(QSet<QString>(items.begin(), items.end()).size(), items.size());
        }
    }

    // Each page in front in turn, as the pupil sees it.
    void questionsFitTheirPages()
    {
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                for (int n = 1; n <= quiz::QuestionCount; ++n) {
                    ShowPage(n);
                    const formlib::TLabel* label = U_Test->Label[n - 1];
                    // A child's geometry is given in its parent's coordinates, and rect() starts
                    // at 0,0 in the sheet's own, so the two can be compared without mapping.
                    const QRect page = U_Test->TabSheet[n - 1]->rect();
                    QVERIFY2(page.contains(label->geometry()), qPrintable(label->objectName()));
                    QVERIFY(page.contains(U_Test->RadioGroup[n - 1]->geometry()));
                    if (label->WordWrap()) {
                        // The caption is laid out at the label's real width in a rectangle 10000
                        // high, far more than it needs, so the result is the full height of the
                        // wrapped text. More than the label's own height means that lines are cut
                        // off.
                        const QRect needed = label->fontMetrics().boundingRect(
                            QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->Caption());
                        QVERIFY2(needed.height() <= label->height(),
                                 qPrintable(label->objectName() + " is clipped"));
                    }
                }
                U_Test->Close();
            });
    }

    void resultAtOnce()
    {
        // No choice is made, so this is the lowest score and its grade.
        const Result result = TakeTest(Nothing, PressResult);
        QCOMPARE(result.score, QString("Ваш балл 0"));
        QCOMPARE(result.grade, QString("Повторите тему"));
        QCOMPARE(int(LastScore), 0);
        QCOMPARE(pupil::ShownWindows(), QList<QWidget*>{Form1});
        // Activation arrives asynchronously from the window system, so the focus can be read only
        // after this wait.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QCOMPARE(QApplication::focusWidget(), Form1->Button2);
    }

    // The keyboard alone: digits choose, Ctrl+Tab turns the page.
    void everyRightAnswerFromTheKeyboard()
    {
        const Result result = TakeTest(
            [] {
                for (int n = 1; n <= quiz::QuestionCount; ++n) {
                    QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[n - 1]);
                    // The digit key constants are consecutive, so choice 0 becomes key 1 and
                    // choice 3 becomes key 4. The Ctrl+Tab after question 20 turns back to page 1,
                    // which changes no answer.
                    pupil::Press(Qt::Key(Qt::Key_1 + RightChoice[n - 1]));
                    pupil::Press(Qt::Key_Tab, Qt::ControlModifier);
                }
            },
            [] { pupil::Press(Qt::Key_Escape); });
        QCOMPARE(result.score, QString("Ваш балл 20"));
        QCOMPARE(result.grade, QString("Отлично"));
        QCOMPARE(int(LastScore), 20);
    }

    void answerOrderDoesNotMatter()
    {
        const Result forwards = TakeTest([] { ClickPattern(Mixed, false); }, PressResult);
        const Result backwards = TakeTest([] { ClickPattern(Mixed, true); }, PressResult);
        // For Mixed this expects "Ваш балл 7", with the grade checked next. The backward run is
        // then compared with the forward one.
        QCOMPARE(forwards.score, QString("Ваш балл %1").arg(MixedScore));
        QCOMPARE(forwards.grade, QString("Удовлетворительно"));
        QCOMPARE(backwards.score, forwards.score);
        QCOMPARE(backwards.grade, forwards.grade);
    }

    // Question 1 is answered right first; `place` may answer one more and moves the focus.
    void escapeAnywhereActsAsResult_data()
    {
        // The rows that only move the focus expect 1, the point for question 1. The last two rows
        // also answer a question rightly, on page 20 by mouse and on page 13 by key 2, which is
        // choice 1, and so expect 2.
        QTest::addColumn<Action>("place");
        QTest::addColumn<int>("score");
        QTest::newRow("tab strip") << Action([] { Tabs()->setFocus(); }) << 1;
        QTest::newRow("result button") << Action([] { U_Test->OKBtn->setFocus(); }) << 1;
        QTest::newRow("chosen choice on page 20") << Action([] { ClickChoice(20, 1); }) << 2;
        QTest::newRow("page 13 chosen by key") << Action([] {
            ShowPage(13);
            pupil::Press(Qt::Key_2);
        }) << 2;
    }

    void escapeAnywhereActsAsResult()
    {
        QFETCH(Action, place);
        QFETCH(int, score);
        const Result result = TakeTest(
            [&] {
                ClickChoice(1, 0);
                place();
            },
            [] { pupil::Press(Qt::Key_Escape); });
        QCOMPARE(result.score, QString("Ваш балл %1").arg(score));
        QVERIFY(!U_Test->Visible());
    }

    void closeBoxEndsWithoutResult()
    {
        // A known result comes first: question 2 answered rightly leaves LastScore at 1. The
        // second test has all twenty answers right before it is closed, so if closing scored it,
        // LastScore would be 20.
        TakeTest([] { ClickChoice(2, 2); }, PressResult);
        QCOMPARE(int(LastScore), 1);
        const QString scoreLine = U_Res->Label1->Caption();
        bool resultsShown = false;
        // The results window would be modal and gone again by the time the test could look for it,
        // so the focus is watched meanwhile. The flag stays set once the focus has entered any
        // widget of U_Res.
        QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, this,
                    [&](QWidget*, QWidget* now) { resultsShown |= now && now->window() == U_Res; });
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                for (int n = 1; n <= quiz::QuestionCount; ++n)
                    ClickChoice(n, RightChoice[n - 1]);
                // Closes the native window, as the title bar's close box does, without going
                // through the form's own Close(). The handle exists because the window is showing.
                U_Test->windowHandle()->close();
            });
        // The lambda holds a reference to the local flag, so the connection must not outlast this
        // function.
        disconnect(watch);
        QVERIFY(!resultsShown);
        QCOMPARE(pupil::ShownWindows(), QList<QWidget*>{Form1});
        QCOMPARE(int(LastScore), 1);
        QCOMPARE(U_Res->Label1->Caption(), scoreLine);
    }

    void nextTestStartsClearedOnPageOne()
    {
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                ClickPattern(Mixed, false);
                // Mixed already has this choice, but its last click was on page 20. Clicking again
                // puts page 13 in front with the focus on its choice, so the next test has a page,
                // a focus and choices to reset.
                ClickChoice(13, 1);
                U_Test->Close();
            });
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[0]);
                for (const formlib::TRadioGroup* group : U_Test->RadioGroup)
                    QCOMPARE(group->ItemIndex(), -1);
                // The chosen choice on page 13 had the focus; page 1's group takes it over.
                QCOMPARE(QApplication::focusWidget(), U_Test->RadioGroup[0]);
                U_Test->Close();
            });
    }

    void secondResultReplacesTheFirst()
    {
        TakeTest([] { ClickPattern(RightChoice, false); }, PressResult);
        QCOMPARE(int(LastScore), 20);
        // One right answer after a full score must give 1; 21 would mean that points were added to
        // the earlier result.
        const Result second = TakeTest([] { ClickChoice(5, 2); }, PressResult);
        QCOMPARE(second.score, QString("Ваш балл 1"));
        QCOMPARE(int(LastScore), 1);
    }

    // After a click on Результат the button keeps the focus into the next test.
    void enterEndsTheNextTestAtOnce()
    {
        TakeTest([] { ClickChoice(1, 0); }, PressResult);
        // Enter goes to the focused button and ends the test. The score is 0, not 1, because the
        // answer clicked in the first test was cleared.
        const Result result = TakeTest([] { QCOMPARE(QApplication::focusWidget(), U_Test->OKBtn); },
                                       [] { pupil::Press(Qt::Key_Return); });
        QCOMPARE(result.score, QString("Ваш балл 0"));
    }

    void ctrlTabWrapsRound()
    {
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [] {
                Tabs()->setFocus();
                // Qt reports Shift+Tab as Key_Backtab, so the backward turn is sent with that key
                // and both modifiers.
                pupil::Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[19]);
                pupil::Press(Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[0]);
                // Answering question 7 puts the focus on a choice inside a page. The next turn
                // leads to index 7, which is page 8.
                ClickChoice(7, 3);
                pupil::Press(Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[7]);
                U_Test->Close();
            });
    }

    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages wherever the focus is in the test window.
    void ctrlTabFromAnywhere_data()
    {
        QTest::addColumn<Action>("place");
        QTest::newRow("tab strip") << Action([] { Tabs()->setFocus(); });
        QTest::newRow("result button") << Action([] { U_Test->OKBtn->setFocus(); });
        QTest::newRow("group, nothing chosen") << Action([] { U_Test->RadioGroup[0]->setFocus(); });
        QTest::newRow("chosen choice") << Action([] { ClickChoice(1, 2); });
    }

    void ctrlTabFromAnywhere()
    {
        QFETCH(Action, place);
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                place();
                pupil::Press(Qt::Key_Tab, Qt::ControlModifier);
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[1]);
                // From outside the pages the focus comes to them, where the page is heard.
                QVERIFY(U_Test->PageControl1->isAncestorOf(QApplication::focusWidget()));
                // Two turns back from page 2 pass page 1 and wrap to page 20, so both directions
                // and the wrap are tried from each starting focus.
                pupil::Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                pupil::Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[19]);
                U_Test->Close();
            });
    }

    // A test ended by a click on «Результат» leaves the focus there for the next one; Ctrl+Tab
    // still turns to page 2, so the digit that follows answers page 2.
    void ctrlTabAfterResultClickedAnswersPageTwo()
    {
        TakeTest(Nothing, PressResult);
        const Result result = TakeTest(
            [] {
                QCOMPARE(QApplication::focusWidget(), U_Test->OKBtn);
                pupil::Press(Qt::Key_Tab, Qt::ControlModifier);
                pupil::Press(Qt::Key(Qt::Key_1 + RightChoice[1]));
            },
            [] { pupil::Press(Qt::Key_Escape); });
        QCOMPARE(result.score, QString("Ваш балл 1"));
        // Reads the group after the window has closed: the choices remain until the next test
        // starts and clears them.
        QCOMPARE(U_Test->RadioGroup[1]->ItemIndex(), RightChoice[1]);
    }

    // The arrows choose on the front page wherever the focus is, one rule for all four on an
    // answered page and an unanswered one: Down and Right the next choice, Up and Left the
    // previous one, round the ends; the focus goes to the choice chosen.
    void arrowsChooseAnywhere_data()
    {
        QTest::addColumn<Action>("place");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        const Action strip([] { Tabs()->setFocus(); });
        const Action result([] { U_Test->OKBtn->setFocus(); });
        // Keys 3 and 4 answer the front page first, giving index 2 or 3 to start from. Down from 2
        // leads to 3 and Up to 1; Down from 3 goes round to 0. With nothing chosen, Down begins at
        // 0 and Up at 3.
        const Action third([] { pupil::Press(Qt::Key_3); });
        const Action last([] { pupil::Press(Qt::Key_4); });
        QTest::newRow("strip, down") << strip << int(Qt::Key_Down) << 0;
        QTest::newRow("strip, right") << strip << int(Qt::Key_Right) << 0;
        QTest::newRow("strip, up") << strip << int(Qt::Key_Up) << 3;
        QTest::newRow("strip, left") << strip << int(Qt::Key_Left) << 3;
        QTest::newRow("result button, down") << result << int(Qt::Key_Down) << 0;
        QTest::newRow("third chosen, down") << third << int(Qt::Key_Down) << 3;
        QTest::newRow("third chosen, right") << third << int(Qt::Key_Right) << 3;
        QTest::newRow("third chosen, up") << third << int(Qt::Key_Up) << 1;
        QTest::newRow("third chosen, left") << third << int(Qt::Key_Left) << 1;
        QTest::newRow("last chosen, down round") << last << int(Qt::Key_Down) << 0;
    }

    void arrowsChooseAnywhere()
    {
        QFETCH(Action, place);
        QFETCH(int, key);
        QFETCH(int, chosen);
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                // Comes before `place`, because the digits pressed there answer whichever page is
                // in front.
                ShowPage(6);
                place();
                pupil::Press(Qt::Key(key));
                for (int n = 1; n <= quiz::QuestionCount; ++n)
                    QCOMPARE(U_Test->RadioGroup[n - 1]->ItemIndex(), n == 6 ? chosen : -1);
                QCOMPARE(QApplication::focusWidget(), U_Test->RadioGroup[5]->ItemButton(chosen));
                // Left and Right on a focused tab bar normally switch tabs, so this confirms that
                // the arrow chose an answer and did not turn the page.
                QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[5]);
                U_Test->Close();
            });
    }

    // A digit names no choice where the front page has no question, or its question has fewer
    // choices: nothing is chosen.
    void digitKeysNeedTheirChoice_data()
    {
        QTest::addColumn<bool>("questionInFront");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("chosen");
        QTest::newRow("2, of two choices") << true << int(Qt::Key_2) << 1;
        QTest::newRow("3, of two choices") << true << int(Qt::Key_3) << -1;
        QTest::newRow("4, of two choices") << true << int(Qt::Key_4) << -1;
        QTest::newRow("1, no question in front") << false << int(Qt::Key_1) << -1;
        QTest::newRow("4, no question in front") << false << int(Qt::Key_4) << -1;
    }

    void digitKeysNeedTheirChoice()
    {
        QFETCH(bool, questionInFront);
        QFETCH(int, key);
        QFETCH(int, chosen);
        // Static, so the window is built on the first data row and used again by the later ones;
        // the test function runs once for each row.
        static TU_Test* fixture = nullptr;
        static QWidget* otherPage = nullptr;
        if (!fixture) {
            formlib::Application->CreateFormFrom(fixture, TwoChoicesFirstDefinition());
            // addTab makes the tab widget the owner of this page, so it is not deleted here. Being
            // a plain QWidget, it gives the window a page without a question.
            otherPage = new QWidget;
            fixture->PageControl1->addTab(otherPage, "other");
        }
        QCOMPARE(fixture->RadioGroup[0]->ItemCount(), 2);
        if (questionInFront)
            fixture->PageControl1->SetActivePage(fixture->TabSheet[0]);
        else
            fixture->PageControl1->setCurrentWidget(otherPage);
        // Shown directly, because the button on the title window opens U_Test and not this window.
        pupil::WhileModal(
            fixture, [] { fixture->ShowModal(); },
            [&] {
                fixture->PageControl1->tabBar()->setFocus();
                pupil::Press(Qt::Key(key));
                for (int n = 1; n <= quiz::QuestionCount; ++n)
                    QCOMPARE(fixture->RadioGroup[n - 1]->ItemIndex(), n == 1 ? chosen : -1);
                // When a digit names no choice the focus has to stay on the tab bar, where it was
                // set before the key press.
                QWidget* const focus =
                    chosen >= 0 ? fixture->RadioGroup[0]->ItemButton(chosen) : nullptr;
                QCOMPARE(QApplication::focusWidget(),
                         focus ? focus : fixture->PageControl1->tabBar());
                // The next row uses the same window. Without this, the choice made in the first
                // row would still be there in the second, which expects -1.
                fixture->RadioGroup[0]->SetItemIndex(-1);
                fixture->Close();
            });
    }

    void digitKeysChooseOnTheFrontPage_data()
    {
        QTest::addColumn<int>("key");
        // The column type must match exactly what is streamed into it, hence the explicit
        // Qt::KeyboardModifiers(...) and int(...) in the rows. The keypad flag only tells where
        // the digit came from and still chooses; Shift, Ctrl and Alt stop it. Keys 5 and 0 lie
        // outside the four choices.
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("chosen");
        QTest::newRow("1") << int(Qt::Key_1) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("4") << int(Qt::Key_4) << Qt::KeyboardModifiers() << 3;
        QTest::newRow("keypad 2") << int(Qt::Key_2) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
        QTest::newRow("shift 3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << -1;
        QTest::newRow("ctrl 3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << -1;
        QTest::newRow("alt 3") << int(Qt::Key_3) << Qt::KeyboardModifiers(Qt::AltModifier) << -1;
        QTest::newRow("5") << int(Qt::Key_5) << Qt::KeyboardModifiers() << -1;
        QTest::newRow("0") << int(Qt::Key_0) << Qt::KeyboardModifiers() << -1;
    }

    void digitKeysChooseOnTheFrontPage()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, chosen);
        pupil::WhileModal(
            U_Test, [] { pupil::Click(Form1->Button2); },
            [&] {
                ShowPage(6);
                Tabs()->setFocus();
                // Watches the tab bar, which has just been given the focus, and so counts the
                // presses that the window let through to the focused control.
                const KeyPresses reached(Tabs(), key);
                pupil::Press(Qt::Key(key), modifiers);
                for (int n = 1; n <= quiz::QuestionCount; ++n)
                    QCOMPARE(U_Test->RadioGroup[n - 1]->ItemIndex(), n == 6 ? chosen : -1);
                if (chosen >= 0)
                    QCOMPARE(QApplication::focusWidget(),
                             U_Test->RadioGroup[5]->ItemButton(chosen));
                // A digit that chose is the window's; any other key goes on to the control.
                QCOMPARE(reached.Count(), chosen >= 0 ? 0 : 1);
                U_Test->Close();
            });
    }
};

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestTestWindow)
#include "tst_test_window.moc"
