// SPDX-License-Identifier: GPL-3.0-or-later
// A minimised test window on X11 under openbox comes back whenever the title window it blocks is
// in sight (brought back from a task bar where openbox minimised the two together), however the
// minimising and the restoring cross, however often: what the window system shows decides, not
// Qt's record of the state.
#include "formlib/form/tform.h"
#include "pupil.h"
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
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// What the X server says, whatever Qt believes.
bool Viewable(const QWidget* window)
{
    xcb_connection_t* const c = Connection();
    xcb_get_window_attributes_reply_t* const reply = xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, xcb_window_t(window->winId())), nullptr);
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

// Sends the window manager a request about a window as another program (a task bar, xdotool)
// sends it: Qt learns of its outcome only from the window manager.
void AskFromOutside(const QWidget* window, const char* request, quint32 argument)
{
    xcb_connection_t* const c = Connection();
    xcb_intern_atom_reply_t* const atom = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, false, uint16_t(qstrlen(request)), request), nullptr);
    QVERIFY(atom);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = atom->atom;
    message.data.data32[0] = argument;
    std::free(atom);
    xcb_send_event(c, false, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

void MinimiseFromOutside(const QWidget* window)
{
    AskFromOutside(window, "WM_CHANGE_STATE", 3); // IconicState
}

// As a task bar brings a window back.
void ActivateFromOutside(const QWidget* window)
{
    AskFromOutside(window, "_NET_ACTIVE_WINDOW", 2); // asked for by a pager or task bar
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
            QVERIFY(QTest::qWaitForWindowExposed(U_Test));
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
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // A restore asked for while the window manager is about to minimise the window again: openbox
    // brings it back and minimises it before the program reads either change, so Qt never hears
    // of them and believes the window restored. The title window coming into sight must still
    // bring it back.
    void minimisedWhileComingBack()
    {
        InTest([] {
            MinimiseFromOutside(Form1);
            QTRY_VERIFY(!Viewable(Form1));
            MinimiseFromOutside(U_Test);
            QTRY_VERIFY(U_Test->isMinimized() && !Viewable(U_Test));
            // Qt maps the window, and the window manager is told to minimise it again, before
            // the program looks at the window system's news.
            U_Test->setWindowState(Qt::WindowNoState);
            MinimiseFromOutside(U_Test);
            // The program busy meanwhile: the window manager does both before it looks.
            QThread::msleep(300);
            QTest::qWait(200);
            QVERIFY2(!U_Test->isMinimized() && !Viewable(U_Test),
                     "no window minimised behind Qt's back to start from");
            Form1->showNormal();
            QTRY_VERIFY2(Viewable(Form1), "the title window did not come back");
            QTRY_VERIFY2(Viewable(U_Test), "the test window stayed minimised");
            QTRY_COMPARE(QApplication::activeWindow(), U_Test);
        });
    }

    // Minimising from outside in bursts at random moments, some of them crossing a restore: each
    // time the test window is back on the screen before long, and active at the end.
    void minimisedAgainAndAgain()
    {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        InTest([&] {
            UnmapCount unmaps(U_Test);
            qint64 longest = 0;
            for (int round = 0; round < 100; ++round) {
                const int before = unmaps.count;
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
                // Time for the window manager to act on all of them.
                QTest::qWait(100);
                // The test window is tied to the title window, and openbox minimises the two
                // together: the pupil brings the title window back from the task bar.
                if (!Viewable(Form1))
                    ActivateFromOutside(Form1);
                QElapsedTimer clock;
                clock.start();
                while (!InSight(U_Test) && clock.elapsed() < 5000)
                    QTest::qWait(5);
                longest = std::max(longest, clock.elapsed());
                QVERIFY2(unmaps.count > before,
                         qPrintable(QString("round %1 minimised nothing").arg(round)));
                QVERIFY2(InSight(U_Test),
                         qPrintable(QString("round %1: not back after 5 s (viewable %2, "
                                            "minimised %3, exposed %4)")
                                        .arg(round)
                                        .arg(Viewable(U_Test))
                                        .arg(U_Test->isMinimized())
                                        .arg(U_Test->windowHandle()->isExposed())));
            }
            qInfo("back after %lld ms at the longest", longest);
            QTRY_COMPARE(QApplication::activeWindow(), U_Test);
        });
    }
};

QTEST_MAIN(TestMinimisedModal)
#include "tst_minimised_modal.moc"
