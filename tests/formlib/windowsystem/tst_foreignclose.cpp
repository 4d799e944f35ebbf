// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on X11 under openbox: a window whose
// native window another program destroys hears of it through the hook it gave; one that is only
// hidden, one that Qt destroys itself, and one that is not watched, hear nothing.
#include "formlib/windowsystem/foreignclose.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <xcb/xcb.h>

namespace {

// Destroys the native window as another program (a task manager, xdotool) would.
void DestroyFromOutside(QWidget& window)
{
    xcb_connection_t* const c =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_destroy_window(c, xcb_window_t(window.winId()));
    xcb_flush(c);
}

// A shown window, watched or not, that counts what its hook tells it.
class Window : public QWidget {
public:
    explicit Window(bool watched)
    {
        if (watched)
            formlib::ForeignClose::Watch(this, [this] { ++told; });
        resize(120, 80);
        show();
    }
    using QWidget::destroy;

    int told = 0;
};

} // namespace

class TestForeignClose : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void destroyedByAnotherProgram();
    void hiddenOrDestroyedByQtOrUnwatched();
};

void TestForeignClose::destroyedByAnotherProgram()
{
    Window window(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DestroyFromOutside(window);
    QTRY_COMPARE_WITH_TIMEOUT(window.told, 1, 10000);
}

void TestForeignClose::hiddenOrDestroyedByQtOrUnwatched()
{
    Window hidden(true);
    Window byQt(true);
    Window unwatched(false);
    Window last(true);
    for (Window* window : {&hidden, &byQt, &unwatched, &last})
        QVERIFY(QTest::qWaitForWindowExposed(window));
    hidden.hide();
    byQt.destroy();
    DestroyFromOutside(unwatched);
    // The X server reports all this in this order: once the last window is told, the news of
    // the others has come and gone.
    DestroyFromOutside(last);
    QTRY_COMPARE_WITH_TIMEOUT(last.told, 1, 10000);
    QCOMPARE(hidden.told, 0);
    QCOMPARE(byQt.told, 0);
}

QTEST_MAIN(TestForeignClose)
#include "tst_foreignclose.moc"
