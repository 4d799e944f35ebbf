// SPDX-License-Identifier: GPL-3.0-or-later
// A minimised test window on X11 under openbox comes back whenever the title window it blocks is
// in sight (brought back from a task bar where openbox minimised the two together), however the
// minimising and the restoring cross, however often: what the window system shows decides, not
// Qt's record of the state.
#include "formlib/form/tform.h"
#include "pupil.h"
#include "windowmanager.h"
#include "windows/P_Test.h"
#include "windows/P_Titul.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace {

using windowmanager::Viewable;

// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 30000;

void MinimiseFromOutside(const QWidget* window)
{
    windowmanager::Ask(window, "WM_CHANGE_STATE", 3); // IconicState
}

// As a task bar brings a window back.
void ActivateFromOutside(const QWidget* window)
{
    windowmanager::Ask(window, "_NET_ACTIVE_WINDOW", 2); // asked for by a pager or task bar
}

// Back on the screen as the X server and Qt both see it.
bool InSight(const QWidget* window)
{
    return Viewable(window) && !window->isMinimized() && window->windowHandle()->isExposed();
}

// Counts the times a window is taken off the screen.
class UnmapCount : public QObject {
public:
    explicit UnmapCount(QWidget* window) { window->windowHandle()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !static_cast<QWindow*>(watched)->isExposed())
            ++count;
        return false;
    }
};

// Runs `inside` while the test window is shown modally over the title window.
void InTest(const std::function<void()>& inside)
{
    pupil::WhileModal(
        U_Test, [] { U_Test->StartTest(); },
        [&] {
            QVERIFY(QTest::qWaitForWindowExposed(U_Test, DeadlineMs));
            inside();
            U_Test->Close();
        });
}

} // namespace

class TestMinimisedModal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "this test needs X11");
        pupil::StartProgram();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowActive(Form1, DeadlineMs));
    }

    // A restore asked for while the window manager is about to minimise the window again: openbox
    // brings it back and minimises it before the program reads either change, so Qt never hears
    // of them and believes the window restored. The title window coming into sight must still
    // bring it back.
    void minimisedWhileComingBack()
    {
        InTest([] {
            MinimiseFromOutside(Form1);
            QTRY_VERIFY_WITH_TIMEOUT(!Viewable(Form1), DeadlineMs);
            MinimiseFromOutside(U_Test);
            QTRY_VERIFY_WITH_TIMEOUT(U_Test->isMinimized() && !Viewable(U_Test), DeadlineMs);
            // Qt maps the window, and the window manager is told to minimise it again, before
            // the program looks at the window system's news.
            U_Test->setWindowState(Qt::WindowNoState);
            MinimiseFromOutside(U_Test);
            // The program busy meanwhile: the window manager does both before it looks.
            QVERIFY2(windowmanager::CaughtUp(U_Test), "the window manager did not answer");
            QVERIFY2(!U_Test->isMinimized() && !Viewable(U_Test),
                     "no window minimised behind Qt's back to start from");
            Form1->showNormal();
            QTRY_VERIFY2_WITH_TIMEOUT(Viewable(Form1), "the title window did not come back",
                                      DeadlineMs);
            QTRY_VERIFY2_WITH_TIMEOUT(Viewable(U_Test), "the test window stayed minimised",
                                      DeadlineMs);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), U_Test, DeadlineMs);
        });
    }

    // Minimising from outside in bursts at random moments, some of them crossing a restore: each
    // time the test window is back on the screen before long, and active at the end.
    void minimisedAgainAndAgain()
    {
        bool given = false;
        const quint32 givenSeed = qEnvironmentVariable("CHEMTEST_MINIMISE_SEED").toUInt(&given);
        const quint32 seed = given ? givenSeed : QRandomGenerator::global()->generate();
        qInfo("seed %u (CHEMTEST_MINIMISE_SEED=%u replays it)", seed, seed);
        QRandomGenerator random(seed);
        InTest([&] {
            UnmapCount unmaps(U_Test);
            qint64 longest = 0;
            for (int round = 0; round < 100; ++round) {
                const int before = unmaps.count;
                // Random pauses space the requests so that they cross the window manager's work
                // differently each round; nothing is asserted of the pauses themselves.
                for (int k = random.bounded(1, 4); k > 0; --k) {
                    if (random.bounded(2)) {
                        // A restore asked for as the program itself asks, with a minimise
                        // coming in behind it while the program is busy.
                        U_Test->setWindowState(Qt::WindowNoState);
                        MinimiseFromOutside(U_Test);
                        QThread::msleep(random.bounded(30));
                    } else {
                        MinimiseFromOutside(U_Test);
                        QTest::qWait(random.bounded(30));
                    }
                }
                QVERIFY2(
                    windowmanager::CaughtUp(U_Test),
                    qPrintable(QString("round %1: the window manager did not answer").arg(round)));
                QVERIFY2(unmaps.count > before,
                         qPrintable(QString("round %1 minimised nothing").arg(round)));
                // The test window is tied to the title window, and openbox minimises the two
                // together: the pupil brings the title window back from the task bar.
                if (!Viewable(Form1))
                    ActivateFromOutside(Form1);
                QElapsedTimer clock;
                clock.start();
                const bool back = QTest::qWaitFor([] { return InSight(U_Test); }, DeadlineMs);
                longest = std::max(longest, clock.elapsed());
                QVERIFY2(back, qPrintable(QString("round %1: not back after 30 s (viewable %2, "
                                                  "minimised %3, exposed %4)")
                                              .arg(round)
                                              .arg(Viewable(U_Test))
                                              .arg(U_Test->isMinimized())
                                              .arg(U_Test->windowHandle()->isExposed())));
            }
            qInfo("back after %lld ms at the longest", longest);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), U_Test, DeadlineMs);
        });
    }
};

QTEST_MAIN(TestMinimisedModal)
#include "tst_minimised_modal.moc"
