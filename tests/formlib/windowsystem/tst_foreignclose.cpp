// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on X11 under openbox: a window whose
// native window another program destroys hears of it through the hook it gave; one that is only
// hidden, one that Qt destroys itself, and one that is not watched, hear nothing; and the news
// goes on to the rest of the program.
#include "formlib/windowsystem/foreignclose.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSet>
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

// The windows whose destruction the rest of the program heard of, after the layer.
class DestroyedNews : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_DESTROY_NOTIFY)
            heard.insert(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
        return false;
    }

    QSet<xcb_window_t> heard;
};

} // namespace

class TestForeignClose : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        // Installed before the layer's filter, so it sees what that one lets through.
        QCoreApplication::instance()->installNativeEventFilter(&news_);
    }
    void destroyedByAnotherProgram();
    void hiddenOrDestroyedByQtOrUnwatched();
    void otherKindsOfNewsGoOn();

private:
    DestroyedNews news_;
};

void TestForeignClose::destroyedByAnotherProgram()
{
    Window window(true);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto id = xcb_window_t(window.winId());
    DestroyFromOutside(window);
    QTRY_COMPARE_WITH_TIMEOUT(window.told, 1, 10000);
    QVERIFY(news_.heard.contains(id));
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

// News of a kind other than X11's (another platform's) is none of the layer's business.
void TestForeignClose::otherKindsOfNewsGoOn()
{
    Window window(true);
    xcb_generic_event_t message{};
    qintptr result = 0;
    QVERIFY(!QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG",
                                                                     &message, &result));
}

QTEST_MAIN(TestForeignClose)
#include "tst_foreignclose.moc"
