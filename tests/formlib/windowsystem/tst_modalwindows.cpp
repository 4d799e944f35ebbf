// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on X11 under openbox: a modal window's
// frame is a dialog's without minimise and maximise boxes; minimised, it comes back to the front
// while a window it blocks is on the screen, and stays minimised while none is; it is tied to
// no window where no tie can be.
#include "formlib/windowsystem/modalparent.h"
#include "formlib/windowsystem/modalwindows.h"
#include "windowmanager.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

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
    windowmanager::Ask(window, "_NET_ACTIVE_WINDOW", 2);
}

bool InSight(const QWidget* window)
{
    return Viewable(window) && !window->isMinimized() && window->windowHandle()->isExposed();
}

// Counts the times a window is taken off the screen: the watcher may bring it back before a
// look at the X server would see it gone.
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

// Runs the event loop until everything queued so far has run.
bool QueuedStepsDone()
{
    bool done = false;
    QTimer::singleShot(0, qApp, [&done] { done = true; });
    return QTest::qWaitFor([&done] { return done; }, DeadlineMs);
}

// A window the modal one blocks, and the modal window, tied to it or not, both watched and in
// sight.
struct Windows {
    QWidget blocked;
    QWidget modal;

    explicit Windows(bool tied)
    {
        blocked.resize(300, 200);
        blocked.show();
        modal.setWindowModality(Qt::ApplicationModal);
        modal.setWindowFlags(formlib::ModalWindows::ModalFrame(modal.windowFlags()));
        modal.resize(200, 100);
        modal.winId();
        if (tied)
            formlib::ModalParent::Tie(modal, &blocked);
        modal.show();
        formlib::ModalWindows::Watch(&blocked);
        formlib::ModalWindows::Watch(&modal);
    }
};

} // namespace

class TestModalWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void modalFrame_data();
    void modalFrame();
    void minimisedComesBack();
    void minimisedBehindQtsBackComesBack();
    void staysMinimisedWhileNothingItBlocksIsInSight_data();
    void staysMinimisedWhileNothingItBlocksIsInSight();
    void tiedWhereNoTieCanBe();
};

void TestModalWindows::modalFrame_data()
{
    QTest::addColumn<Qt::WindowFlags>("flags");
    QTest::addColumn<Qt::WindowFlags>("modal");
    const Qt::WindowFlags kept =
        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QTest::newRow("window") << (Qt::Window | kept | Qt::WindowMinMaxButtonsHint)
                            << (Qt::Dialog | kept);
    QTest::newRow("tool, minimise box")
        << (Qt::Tool | kept | Qt::WindowMinimizeButtonHint) << (Qt::Dialog | kept);
    QTest::newRow("dialog, maximise box")
        << (Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowStaysOnTopHint)
        << (Qt::Dialog | Qt::WindowStaysOnTopHint);
}

void TestModalWindows::modalFrame()
{
    QFETCH(Qt::WindowFlags, flags);
    QFETCH(Qt::WindowFlags, modal);
    QCOMPARE(formlib::ModalWindows::ModalFrame(flags), modal);
}

// Minimised from outside (a task bar, a shortcut), the modal window is back in front with the
// keyboard, as the window it blocks is in sight. Not tied to it: openbox minimises a window
// together with the one it is tied to, and brings the two back together.
void TestModalWindows::minimisedComesBack()
{
    Windows windows(false);
    QVERIFY(QTest::qWaitForWindowExposed(&windows.modal, DeadlineMs));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &windows.modal, DeadlineMs);
    UnmapCount unmaps(&windows.modal);
    MinimiseFromOutside(&windows.modal);
    QTRY_VERIFY_WITH_TIMEOUT(unmaps.count > 0, DeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(InSight(&windows.modal), DeadlineMs);
    QVERIFY(InSight(&windows.blocked));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &windows.modal, DeadlineMs);
}

// A restore asked for while the window manager is about to minimise the window again: openbox
// brings it back and minimises it before the program reads either change, so Qt believes it
// restored. The window it blocks coming into sight still brings it back.
void TestModalWindows::minimisedBehindQtsBackComesBack()
{
    Windows windows(false);
    QVERIFY(QTest::qWaitForWindowExposed(&windows.modal, DeadlineMs));
    MinimiseFromOutside(&windows.blocked);
    QTRY_VERIFY_WITH_TIMEOUT(!Viewable(&windows.blocked), DeadlineMs);
    MinimiseFromOutside(&windows.modal);
    QTRY_VERIFY_WITH_TIMEOUT(windows.modal.isMinimized() && !Viewable(&windows.modal), DeadlineMs);
    windows.modal.setWindowState(Qt::WindowNoState);
    MinimiseFromOutside(&windows.modal);
    QVERIFY(windowmanager::CaughtUp(&windows.modal));
    QVERIFY2(!windows.modal.isMinimized() && !Viewable(&windows.modal),
             "no window minimised behind Qt's back to start from");
    ActivateFromOutside(&windows.blocked);
    QTRY_VERIFY_WITH_TIMEOUT(InSight(&windows.blocked), DeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(InSight(&windows.modal), DeadlineMs);
}

void TestModalWindows::staysMinimisedWhileNothingItBlocksIsInSight_data()
{
    QTest::addColumn<bool>("toolTip");
    QTest::newRow("nothing else shown") << false;
    // A tool tip is no window a pupil answers.
    QTest::newRow("a tool tip in sight") << true;
}

// The blocked window minimised takes the modal window with it (openbox minimises the two
// together): nothing of the program is left on the screen, and the modal window stays minimised
// until the blocked window is brought back.
void TestModalWindows::staysMinimisedWhileNothingItBlocksIsInSight()
{
    QFETCH(bool, toolTip);
    Windows windows(true);
    QVERIFY(QTest::qWaitForWindowExposed(&windows.modal, DeadlineMs));
    std::unique_ptr<QWidget> tip;
    if (toolTip) {
        tip = std::make_unique<QWidget>(nullptr, Qt::ToolTip);
        tip->resize(80, 20);
        tip->show();
        QVERIFY(QTest::qWaitForWindowExposed(tip.get(), DeadlineMs));
    }
    MinimiseFromOutside(&windows.blocked);
    QTRY_VERIFY_WITH_TIMEOUT(!Viewable(&windows.blocked) && !Viewable(&windows.modal), DeadlineMs);
    // Every answer the program could give has been given, and acted on by the window manager.
    QVERIFY(windowmanager::CaughtUp(&windows.blocked));
    QVERIFY(QueuedStepsDone());
    QVERIFY(windowmanager::CaughtUp(&windows.blocked));
    QVERIFY(!Viewable(&windows.modal));
    ActivateFromOutside(&windows.blocked);
    QTRY_VERIFY_WITH_TIMEOUT(InSight(&windows.blocked), DeadlineMs);
    QTRY_VERIFY_WITH_TIMEOUT(InSight(&windows.modal), DeadlineMs);
}

// Tied before its native window exists, or to itself, a window is left as it is, and Qt has
// nothing to warn of.
void TestModalWindows::tiedWhereNoTieCanBe()
{
    QTest::failOnWarning(QRegularExpression("."));
    QWidget opener;
    opener.winId();
    QWidget early;
    formlib::ModalParent::Tie(early, &opener);
    QVERIFY(!early.windowHandle());
    QWidget itself;
    itself.winId();
    formlib::ModalParent::Tie(itself, &itself);
    QVERIFY(!itself.windowHandle()->transientParent());
}

QTEST_MAIN(TestModalWindows)
#include "tst_modalwindows.moc"
