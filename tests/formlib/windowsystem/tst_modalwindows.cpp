// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on X11 under openbox: a modal window
// minimised from outside comes back, active, while a window it blocks is on the screen, a
// dialog as much as a plain window.
#include "formlib/windowsystem/modalwindows.h"
#include "windowmanager.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int DeadlineMs = 30000;

bool InSight(const QWidget* window)
{
    return windowmanager::Viewable(window) && !window->isMinimized() &&
           window->windowHandle()->isExposed();
}

} // namespace

class TestModalWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void minimisedModalComesBack_data();
    void minimisedModalComesBack();
};

void TestModalWindows::minimisedModalComesBack_data()
{
    QTest::addColumn<Qt::WindowType>("blockedType");
    QTest::newRow("over a window") << Qt::Window;
    QTest::newRow("over a dialog") << Qt::Dialog;
}

void TestModalWindows::minimisedModalComesBack()
{
    QFETCH(Qt::WindowType, blockedType);
    QWidget blocked(nullptr, blockedType);
    blocked.resize(300, 200);
    blocked.show();
    QVERIFY(QTest::qWaitForWindowExposed(&blocked, DeadlineMs));
    formlib::ModalWindows::Watch(&blocked);
    QWidget modal;
    modal.setWindowFlags(formlib::ModalWindows::ModalFrame(modal.windowFlags()));
    modal.setWindowModality(Qt::ApplicationModal);
    modal.resize(200, 100);
    modal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&modal, DeadlineMs));
    formlib::ModalWindows::Watch(&modal);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &modal, DeadlineMs);
    // Both minimised, as a task bar asks (IconicState); the blocked window first, so that
    // nothing the modal one blocks is in sight meanwhile.
    windowmanager::Ask(&blocked, "WM_CHANGE_STATE", 3);
    QTRY_VERIFY_WITH_TIMEOUT(!windowmanager::Viewable(&blocked), DeadlineMs);
    windowmanager::Ask(&modal, "WM_CHANGE_STATE", 3);
    QTRY_VERIFY_WITH_TIMEOUT(!windowmanager::Viewable(&modal), DeadlineMs);
    // The blocked window brought back from the task bar brings the modal one with it.
    windowmanager::Ask(&blocked, "_NET_ACTIVE_WINDOW", 2);
    QTRY_VERIFY_WITH_TIMEOUT(InSight(&blocked), DeadlineMs);
    QTRY_VERIFY2_WITH_TIMEOUT(InSight(&modal), "the modal window stayed minimised", DeadlineMs);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &modal, DeadlineMs);
}

QTEST_MAIN(TestModalWindows)
#include "tst_modalwindows.moc"
