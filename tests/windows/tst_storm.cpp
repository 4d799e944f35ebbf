// SPDX-License-Identifier: GPL-3.0-or-later
// A storm of random pupil actions on the real windows: clicks anywhere on the windows that take
// input, close boxes, the keys a pupil hammers (with and without modifiers), and now and then a
// key delivered to a hidden window or to one under a modal window, as a window system sometimes
// does. The stream comes from a printed seed; CHEMTEST_STORM_SEED replays it and
// CHEMTEST_STORM_ACTIONS sets its length. The actions run from zero timers, so they go on
// inside the modal loops the windows nest. After every action and every finished test the
// program's promises are checked; the first one broken ends the storm with the seed, the
// action and the actions before it.

#include "answerkey.h"
#include "formlib/application/tapplication.h"
#include "formlib/controls/tbutton.h"
#include "formlib/controls/tlabel.h"
#include "formlib/controls/tpagecontrol.h"
#include "formlib/controls/tradiogroup.h"
#include "pupil.h"
#include "windows/P_Res.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"
#include "windows/windowset.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <deque>
#include <random>

namespace {

constexpr int DefaultActions = 50000;
constexpr int RecentKept = 12;
// Closing the windows one per tick takes a handful of ticks; far more is a window that stays.
constexpr int MostClosingTicks = 50;

quint64 Setting(const char* name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// The grade word for each score from 0 to 20, as the design gives them.
const char* const GradeFor[] = {"Повторите тему",
                                "Повторите тему",
                                "Повторите тему",
                                "Повторите тему",
                                "Повторите тему",
                                "Повторите тему",
                                "Повторите тему",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Удовлетворительно",
                                "Хорошо",
                                "Хорошо",
                                "Хорошо",
                                "Хорошо",
                                "Отлично",
                                "Отлично"};
static_assert(std::size(GradeFor) == quiz::QuestionCount + 1);

QString KeyName(int key, Qt::KeyboardModifiers modifiers)
{
    return QKeySequence(key | int(modifiers)).toString();
}

class Storm : public QObject {
public:
    Storm(quint64 seed, int actions) : random_(seed), actionsLeft_(actions)
    {
        for (QWidget* form : Forms())
            form->installEventFilter(this);
    }

    // Runs the program's loop again and again (an action may end it) until the storm is over.
    QString Run()
    {
        QTimer::singleShot(0, this, &Storm::Tick);
        while (!done_) {
            formlib::Application->Run();
            Check("after the message loop ended");
            if (!done_ && Form1->isVisible())
                Breach("the message loop ended with the title window shown");
        }
        return failure_;
    }

    int Finished() const { return finished_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == U_Test) {
            scoreAtStart_ = LastScore;
            resultSeen_ = false;
        } else if (event->type() == QEvent::Show && watched == U_Res) {
            ResultShown();
        } else if (event->type() == QEvent::Hide && watched == U_Test && !resultSeen_ &&
                   int(LastScore) != int(scoreAtStart_)) {
            Breach(QString("a test ended without a result changed LastScore from %1 to %2")
                       .arg(scoreAtStart_)
                       .arg(LastScore));
        }
        return false;
    }

private:
    static QList<QWidget*> Forms()
    {
        const QList<formlib::TForm*> set = WindowSet();
        return {set.begin(), set.end()};
    }

    // The results window has just opened: it must show the points of the choices on screen.
    void ResultShown()
    {
        resultSeen_ = true;
        ++finished_;
        if (!U_Test->isVisible()) {
            Breach("the results window opened without the test window on screen");
            return;
        }
        int score = 0;
        for (int n = 0; n < quiz::QuestionCount; ++n)
            score += U_Test->RadioGroup[n]->ItemButton(answerkey::RightChoice[n])->isChecked();
        const QString line = QString("Ваш балл %1").arg(score);
        if (U_Res->Label1->text() != line)
            Breach(QString("the results read \"%1\" for %2 right choices on screen")
                       .arg(U_Res->Label1->text())
                       .arg(score));
        else if (int(LastScore) != score)
            Breach(QString("LastScore is %1 for %2 right choices").arg(LastScore).arg(score));
        else if (U_Res->Label2->text() != QString::fromUtf8(GradeFor[score]))
            Breach(QString("the grade for %1 reads \"%2\"").arg(score).arg(U_Res->Label2->text()));
    }

    void Check(const char* when)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || Forms().contains(widget))
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                Breach(QString("an error reached the application object %1: %2")
                           .arg(when, box->text()));
                box->done(0);
            } else {
                Breach(QString("a window not of the program's set is shown %1: %2 \"%3\"")
                           .arg(when, widget->metaObject()->className(), widget->windowTitle()));
                widget->hide();
            }
        }
        if (U_Res->isVisible() && !U_Test->isVisible())
            Breach(QString("the results window is shown without the test window %1").arg(when));
        if (U_Test->isVisible() && !Form1->isVisible())
            Breach(QString("the test window is shown without the title window %1").arg(when));
        // The message loop and one modal loop for each modal window shown: a loop more is one
        // that no window can end. A loop may take a tick to wind down after its window closes.
        const int loops = 1 + U_Test->isVisible() + U_Res->isVisible();
        strayLoopTicks_ = QThread::currentThread()->loopLevel() > loops ? strayLoopTicks_ + 1 : 0;
        if (strayLoopTicks_ > 2)
            Breach(QString("%1 event loops run with %2 windows up %3")
                       .arg(QThread::currentThread()->loopLevel())
                       .arg(loops)
                       .arg(when));
        if (!QApplication::activeModalWidget()) {
            for (QWidget* form : Forms()) {
                if (!form->isEnabled())
                    Breach(QString("%1 is disabled with no modal window up %2")
                               .arg(form->objectName(), when));
                if (form != Form1 && form->isVisible())
                    Breach(QString("%1 is shown but not modal %2").arg(form->objectName(), when));
            }
        }
    }

    void Breach(const QString& what)
    {
        if (!failure_.isEmpty())
            return;
        failure_ = QString("action %1: %2\nthe actions before it, latest last:\n  %3")
                       .arg(actionsDone_)
                       .arg(what, QStringList(recent_.begin(), recent_.end()).join("\n  "));
    }

    void Tick()
    {
        // A new timer each time: Qt fires no timer again while its own handler still runs, and
        // an action may open a modal loop that the next actions must reach.
        QTimer::singleShot(0, this, &Storm::Tick);
        Check("after the last action");
        if (failure_.isEmpty() && actionsLeft_-- > 0) {
            ++actionsDone_;
            Act();
            return;
        }
        // Over: close the windows from the top down, one per tick, until the loop ends. A
        // modal loop left running for a hidden form ends when that form is closed.
        done_ = true;
        if (++closingTicks_ > MostClosingTicks) {
            Breach(QString("the windows do not close: %1 event loops still run")
                       .arg(QThread::currentThread()->loopLevel()));
            QCoreApplication::exit(1); // ends every loop, so the storm can report
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            return;
        }
        for (QWidget* form : {static_cast<QWidget*>(U_Res), static_cast<QWidget*>(U_Test),
                              static_cast<QWidget*>(Form1)})
            form->close();
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool OneIn(int n) { return Below(n) == 0; }

    void Log(const QString& action)
    {
        recent_.push_back(action);
        if (recent_.size() > RecentKept)
            recent_.pop_front();
    }

    // The windows that take mouse and close boxes: the modal one if there is one.
    QList<QWidget*> OpenWindows() const
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            return {modal};
        QList<QWidget*> open;
        for (QWidget* form : Forms()) {
            if (form->isVisible())
                open << form;
        }
        return open;
    }

    void Act()
    {
        const int roll = Below(100);
        if (roll < 30)
            Click();
        else if (roll < 32)
            CloseBox();
        else if (roll < 94)
            Key(nullptr);
        else
            StrayKey();
    }

    void Click()
    {
        const QList<QWidget*> open = OpenWindows();
        if (open.isEmpty())
            return;
        QWidget* window = open.at(Below(int(open.size())));
        QWidget* target = nullptr;
        QPoint at;
        // Half the clicks aim at something that takes them, half land anywhere.
        const QList<QWidget*> aims = Aims(window);
        if (OneIn(2) && !aims.isEmpty()) {
            target = aims.at(Below(int(aims.size())));
            at = target->rect().center();
        } else {
            const QPoint point(Below(window->width()), Below(window->height()));
            target = window->childAt(point);
            if (!target)
                target = window;
            at = target->mapFrom(window, point);
        }
        Log(QString("click %1 at %2,%3 (%4)")
                .arg(window->objectName())
                .arg(at.x())
                .arg(at.y())
                .arg(target->metaObject()->className()));
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }

    static QList<QWidget*> Aims(QWidget* window)
    {
        QList<QWidget*> aims;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && (qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w)))
                aims << w;
        }
        return aims;
    }

    void CloseBox()
    {
        const QList<QWidget*> open = OpenWindows();
        if (open.isEmpty())
            return;
        QWidget* window = open.at(Below(int(open.size())));
        Log(QString("close box of %1").arg(window->objectName()));
        window->close();
    }

    struct Stroke {
        int key;
        Qt::KeyboardModifiers modifiers;
    };

    Stroke RandomStroke()
    {
        static const int named[] = {Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Return,
                                    Qt::Key_Enter, Qt::Key_Space,   Qt::Key_Left,   Qt::Key_Right,
                                    Qt::Key_Up,    Qt::Key_Down};
        int key;
        switch (Below(3)) {
        case 0:
            key = named[Below(std::size(named))];
            break;
        case 1:
            key = Qt::Key_0 + Below(10);
            break;
        default:
            key = Qt::Key_A + Below(26);
            break;
        }
        static const Qt::KeyboardModifiers modifiers[] = {
            Qt::ControlModifier, Qt::ShiftModifier, Qt::AltModifier,
            Qt::ControlModifier | Qt::ShiftModifier, Qt::KeypadModifier};
        Qt::KeyboardModifiers held;
        if (OneIn(3))
            held = modifiers[Below(std::size(modifiers))];
        // Shift+Tab arrives as Backtab with Shift held, as the window system sends it.
        if (key == Qt::Key_Backtab)
            held |= Qt::ShiftModifier;
        return {key, held};
    }

    // A key where the keyboard is, or (with `window`) on that window whatever its state, as
    // a test's direct delivery passes by Qt's own check for windows under a modal one.
    void Key(QWidget* window)
    {
        const Stroke stroke = RandomStroke();
        // Qt itself drops a key the window system gives a window under a modal one; the
        // pupil's key goes where the modal window has its focus.
        if (!window)
            window = QApplication::activeModalWidget();
        QWidget* target = window ? window->focusWidget() : QApplication::focusWidget();
        if (!target)
            target = window ? window : QApplication::activeWindow();
        if (!target)
            return;
        Log(QString("key %1 to %2 in %3")
                .arg(KeyName(stroke.key, stroke.modifiers), target->metaObject()->className(),
                     target->window()->objectName()));
        QTest::keyClick(target, Qt::Key(stroke.key), stroke.modifiers);
    }

    // A key delivered to a window that is hidden or under a modal window.
    void StrayKey()
    {
        QList<QWidget*> away;
        for (QWidget* form : Forms()) {
            if (!form->isVisible() ||
                (QApplication::activeModalWidget() && QApplication::activeModalWidget() != form))
                away << form;
        }
        if (!away.isEmpty())
            Key(away.at(Below(int(away.size()))));
    }

    std::mt19937_64 random_;
    int actionsLeft_;
    int actionsDone_ = 0;
    int finished_ = 0;
    int strayLoopTicks_ = 0;
    int closingTicks_ = 0;
    bool done_ = false;
    bool resultSeen_ = false;
    quiz::Score scoreAtStart_ = 0;
    std::deque<QString> recent_;
    QString failure_;
};

} // namespace

class TestStorm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pupil::StartProgram(); }

    void randomPupil()
    {
        const quint64 seed = Setting("CHEMTEST_STORM_SEED", std::random_device()());
        const int actions = int(Setting("CHEMTEST_STORM_ACTIONS", DefaultActions));
        qInfo("storm seed %llu, %d actions (CHEMTEST_STORM_SEED=%llu replays it)", seed, actions,
              seed);
        Storm storm(seed, actions);
        const QString failure = storm.Run();
        qInfo("%d tests finished with a result", storm.Finished());
        QVERIFY2(failure.isEmpty(), qPrintable(QString("seed %1, %2").arg(seed).arg(failure)));
    }
};

QTEST_MAIN(TestStorm)
#include "tst_storm.moc"
