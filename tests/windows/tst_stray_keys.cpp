// SPDX-License-Identifier: GPL-3.0-or-later
// Keys that reach a window which should not answer them: one just hidden (a window system may
// still deliver keys to it), one whose modal showing has ended but which waits for its handler
// to return before it closes, or one blocked by a modal window. Each key is sent straight to the
// window or to one of its controls, as the window system's delivery would route it.
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tradiogroup.h"
#include "formlib/controls/ttabsheet.h"
#include "pupil.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

enum class Situation { TestHidden, ResultsHidden, TestEnding, TitleUnderTest, TestUnderResults };
enum class Receiver { Window, RememberedFocus, ResultButton, Choice };

// What a stray key must leave as it was.
struct State {
    std::array<int, quiz::QuestionCount> choices{};
    formlib::TTabSheet* page = nullptr;
    int lastScore = 0;
    QString scoreLine;
    QList<QWidget*> visible;
    QWidget* modal = nullptr;

    static State Now()
    {
        State s;
        for (int n = 0; n < quiz::QuestionCount; ++n)
            s.choices[n] = U_Test->RadioGroup[n]->ItemIndex();
        s.page = U_Test->PageControl1->ActivePage();
        s.lastScore = LastScore;
        s.scoreLine = U_Res->Label1->Caption();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                s.visible << w;
        }
        s.modal = QApplication::activeModalWidget();
        return s;
    }
};

// Runs `deliver` and tells whether it showed a window or ran an event loop of its own (a
// window shown modally, an error box); such a loop is ended at once, so that a fault fails
// the test instead of hanging it.
class Sentinel : public QObject {
public:
    bool Quiet(const std::function<void()>& deliver)
    {
        qApp->installEventFilter(this);
        QTimer loopWatch;
        QObject::connect(&loopWatch, &QTimer::timeout, this, [this] {
            loopRan_ = true;
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        loopWatch.start(0);
        deliver();
        loopWatch.stop();
        qApp->removeEventFilter(this);
        return !shown_ && !loopRan_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            shown_ = true;
        return false;
    }

private:
    bool shown_ = false;
    bool loopRan_ = false;
};

void ClickChoice(int question, int choice)
{
    U_Test->PageControl1->tabBar()->setCurrentIndex(question - 1);
    pupil::Click(U_Test->RadioGroup[question - 1]->ItemButton(choice));
}

// A pupil's test so far: some choices made, then Ctrl+Tab to page 6, where nothing is chosen
// (so that any digit would show) and whose choice group now has the focus.
void AnswerSome()
{
    ClickChoice(1, 0);
    ClickChoice(3, 2);
    ClickChoice(5, 1);
    pupil::Press(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(U_Test->PageControl1->ActivePage(), U_Test->TabSheet[5]);
    QCOMPARE(U_Test->RememberedFocus(), U_Test->RadioGroup[5]);
}

// Brings the windows into the situation and runs `inside` there.
void InSituation(Situation situation, const std::function<void()>& inside)
{
    const auto startTest = [] { pupil::Click(Form1->Button2); };
    const auto escape = [] { pupil::Press(Qt::Key_Escape); };
    switch (situation) {
    case Situation::TestHidden:
    case Situation::ResultsHidden:
        pupil::WhileModal(U_Test, startTest, [&] {
            AnswerSome();
            pupil::WhileModal(U_Res, escape, [] { pupil::Press(Qt::Key_Return); });
        });
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        inside();
        return;
    case Situation::TestEnding:
        // Результат has set the test window's result and opened the results window; once that
        // is closed, the test window closes only when the click's handler has returned.
        pupil::WhileModal(U_Test, startTest, [&] {
            AnswerSome();
            pupil::WhileModal(
                U_Res,
                [&] {
                    pupil::Click(U_Test->OKBtn);
                    inside();
                },
                [] { pupil::Press(Qt::Key_Return); });
        });
        return;
    case Situation::TitleUnderTest:
        pupil::WhileModal(U_Test, startTest, [&] {
            AnswerSome();
            inside();
            U_Test->Close();
        });
        return;
    case Situation::TestUnderResults:
        pupil::WhileModal(U_Test, startTest, [&] {
            AnswerSome();
            pupil::WhileModal(U_Res, escape, [&] {
                inside();
                pupil::Press(Qt::Key_Return);
            });
        });
        return;
    }
}

formlib::TForm* WindowOf(Situation situation)
{
    switch (situation) {
    case Situation::TestHidden:
    case Situation::TestEnding:
    case Situation::TestUnderResults:
        return U_Test;
    case Situation::ResultsHidden:
        return U_Res;
    case Situation::TitleUnderTest:
        return Form1;
    }
    return nullptr;
}

QWidget* ReceiverIn(formlib::TForm* window, Receiver receiver)
{
    switch (receiver) {
    case Receiver::Window:
        return window;
    case Receiver::RememberedFocus:
        return window->RememberedFocus();
    case Receiver::ResultButton:
        return U_Test->OKBtn;
    case Receiver::Choice:
        return U_Test->RadioGroup[0]->ItemButton(0);
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Situation)
Q_DECLARE_METATYPE(Receiver)

class TestStrayKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        pupil::StartProgram();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    void windowThatShouldNotAnswerActsOnNoKey_data()
    {
        QTest::addColumn<Situation>("situation");
        QTest::addColumn<Receiver>("receiver");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

        const struct {
            const char* name;
            Situation situation;
            std::vector<std::pair<const char*, Receiver>> receivers;
        } situations[] = {
            {"hidden test window",
             Situation::TestHidden,
             {{"window", Receiver::Window},
              {"its focus", Receiver::RememberedFocus},
              {"Результат", Receiver::ResultButton}}},
            {"hidden results window",
             Situation::ResultsHidden,
             {{"window", Receiver::Window}, {"its focus", Receiver::RememberedFocus}}},
            {"test window ending",
             Situation::TestEnding,
             {{"window", Receiver::Window},
              {"its focus", Receiver::RememberedFocus},
              {"a choice", Receiver::Choice}}},
            {"title window under the test window",
             Situation::TitleUnderTest,
             {{"window", Receiver::Window}, {"its focus", Receiver::RememberedFocus}}},
            {"test window under the results window",
             Situation::TestUnderResults,
             {{"window", Receiver::Window},
              {"its focus", Receiver::RememberedFocus},
              {"Результат", Receiver::ResultButton}}},
        };
        const struct {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            {"Esc", Qt::Key_Escape, {}},
            {"Return", Qt::Key_Return, {}},
            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
            {"space", Qt::Key_Space, {}},
            {"1", Qt::Key_1, {}},
            {"2", Qt::Key_2, {}},
            {"3", Qt::Key_3, {}},
            {"4", Qt::Key_4, {}},
            {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier},
            {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
            {"Tab", Qt::Key_Tab, {}},
            {"Down", Qt::Key_Down, {}},
            {"Right", Qt::Key_Right, {}},
        };
        for (const auto& s : situations) {
            for (const auto& [receiverName, receiver] : s.receivers) {
                for (const auto& k : keys) {
                    QTest::addRow("%s, %s: %s", s.name, receiverName, k.name)
                        << s.situation << receiver << int(k.key) << k.modifiers;
                }
            }
        }
    }

    void windowThatShouldNotAnswerActsOnNoKey()
    {
        QFETCH(Situation, situation);
        QFETCH(Receiver, receiver);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        InSituation(situation, [&] {
            formlib::TForm* window = WindowOf(situation);
            QWidget* target = ReceiverIn(window, receiver);
            QVERIFY(target);
            const State before = State::Now();
            Sentinel sentinel;
            const bool quiet = sentinel.Quiet([&] {
                // The window itself, then the control the key would go to inside it.
                QTest::keyClick(target, Qt::Key(key), modifiers);
                if (target != window)
                    QTest::keyClick(window, Qt::Key(key), modifiers);
            });
            const State after = State::Now();
            QVERIFY2(quiet, "a window opened");
            QCOMPARE(after.visible, before.visible);
            QCOMPARE(after.modal, before.modal);
            QCOMPARE(after.choices, before.choices);
            QCOMPARE(after.page, before.page);
            QCOMPARE(after.lastScore, before.lastScore);
            QCOMPARE(after.scoreLine, before.scoreLine);
        });
    }
};

QTEST_MAIN(TestStrayKeys)
#include "tst_stray_keys.moc"
