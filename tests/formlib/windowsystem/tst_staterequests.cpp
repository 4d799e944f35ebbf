// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on Wayland under weston: a state a
// window cannot hold there is answered by mapping the window afresh in its normal state, a
// modal window minimised comes back at once, and any other minimised one when the program hands
// it the keyboard back.
#include "formlib/windowsystem/staterequests.h"
#include "formlib/windowsystem/windowsystem.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 20000;

// A shown window whose states StateRequests follows; it counts the times the program hides it.
class Window : public QWidget {
public:
    explicit Window(bool fixedSize, bool modal = false)
    {
        if (fixedSize)
            setFixedSize(300, 200);
        else
            resize(300, 200);
        if (modal)
            setWindowModality(Qt::ApplicationModal);
        show();
        formlib::StateRequests::Watch(this);
    }
    QWindow* Handle() const { return windowHandle(); }
    bool Normal() const
    {
        return windowState() == Qt::WindowNoState && Handle()->windowState() == Qt::WindowNoState;
    }

    int hidden = 0;

protected:
    void hideEvent(QHideEvent* event) override
    {
        if (!event->spontaneous())
            ++hidden;
    }
};

// Runs the event loop until everything queued so far, a zero timer's step among it, has run.
bool QueuedStepsDone()
{
    bool done = false;
    QTimer::singleShot(0, qApp, [&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, DeadlineMs);
}

} // namespace

class TestStateRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(formlib::OnWayland(), "this test needs Wayland"); }
    // The answers say nothing on the console.
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }
    void fixedSizeAskedIntoLargerState_data();
    void fixedSizeAskedIntoLargerState();
    void sizeableMaximisedStaysSo();
    void modalMinimisedComesBack();
    void otherMinimisedComesBackWithTheKeyboard();
    void shownAgainNeedsNoBringingBack();
};

void TestStateRequests::fixedSizeAskedIntoLargerState_data()
{
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// As a compositor's request, or Qt's own title bar's maximise button, comes: on the native
// window. The window is mapped afresh, at its own size and in its normal state.
void TestStateRequests::fixedSizeAskedIntoLargerState()
{
    QFETCH(Qt::WindowState, asked);
    Window window(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    window.Handle()->setWindowStates(asked);
    QTRY_VERIFY_WITH_TIMEOUT(window.Normal(), DeadlineMs);
    QCOMPARE(window.hidden, 1);
    QVERIFY(window.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    QCOMPARE(window.size(), QSize(300, 200));
}

// A window that can take any size keeps the state it is asked into.
void TestStateRequests::sizeableMaximisedStaysSo()
{
    Window window(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    window.Handle()->setWindowStates(Qt::WindowMaximized);
    QVERIFY(QueuedStepsDone());
    QCOMPARE(window.Handle()->windowState(), Qt::WindowMaximized);
    QCOMPARE(window.hidden, 0);
}

// Qt's title bar minimises a modal window on the native window; the windows it blocks cannot
// answer, so it comes back at once, each time, mapped afresh once each time.
void TestStateRequests::modalMinimisedComesBack()
{
    Window blocked(false);
    Window modal(true, true);
    for (int times = 1; times <= 2; ++times) {
        QVERIFY(QTest::qWaitForWindowExposed(&modal, DeadlineMs));
        modal.Handle()->setWindowStates(Qt::WindowMinimized);
        QTRY_VERIFY_WITH_TIMEOUT(modal.Normal(), DeadlineMs);
        QVERIFY(QueuedStepsDone());
        QCOMPARE(modal.hidden, times);
        QVERIFY(modal.isVisible());
    }
    QCOMPARE(blocked.hidden, 0);
}

// Another window stays minimised until the program hands it the keyboard back; then it is
// mapped afresh, once.
void TestStateRequests::otherMinimisedComesBackWithTheKeyboard()
{
    Window window(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    // The compositor hands a new window the keyboard, as it hands it to a window brought back.
    QTRY_VERIFY_WITH_TIMEOUT(window.Handle()->isActive(), DeadlineMs);
    formlib::StateRequests::BringBack(&window);
    QCOMPARE(window.hidden, 0);
    window.Handle()->setWindowStates(Qt::WindowMinimized);
    // A modal window's answer would have come by now.
    QVERIFY(QueuedStepsDone());
    QCOMPARE(window.hidden, 0);
    formlib::StateRequests::BringBack(&window);
    QCOMPARE(window.hidden, 1);
    QVERIFY(window.Normal());
    QVERIFY(window.isVisible());
    formlib::StateRequests::BringBack(&window);
    QCOMPARE(window.hidden, 1);
}

// A minimised window the program hides and shows again is back already: nothing more to do.
void TestStateRequests::shownAgainNeedsNoBringingBack()
{
    Window window(false);
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    window.Handle()->setWindowStates(Qt::WindowMinimized);
    window.hide();
    window.Handle()->setWindowStates(Qt::WindowNoState);
    window.show();
    QCOMPARE(window.hidden, 1);
    formlib::StateRequests::BringBack(&window);
    QCOMPARE(window.hidden, 1);
}

QTEST_MAIN(TestStateRequests)
#include "tst_staterequests.moc"
