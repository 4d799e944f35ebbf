// SPDX-License-Identifier: GPL-3.0-or-later
// Where forms land and which is on top on X11, read from the X server itself, with no window
// manager: nobody but the program places or raises a window, and no frame is ever known.
#include "testform.h"

#include <QGuiApplication>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 30000;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The top-left corner of the form's native window on the root, as the server has it.
std::optional<QPoint> PlaceOnServer(const QWidget& form)
{
    xcb_connection_t* const c = Connection();
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> reply(
        xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, xcb_window_t(form.winId()), Root(), 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

// The root's children, bottom first: with no window manager, the forms' own windows.
QList<xcb_window_t> StackingOrder()
{
    xcb_connection_t* const c = Connection();
    const std::unique_ptr<xcb_query_tree_reply_t, FreeReply> reply(
        xcb_query_tree_reply(c, xcb_query_tree(c, Root()), nullptr));
    if (!reply)
        return {};
    const xcb_window_t* const ids = xcb_query_tree_children(reply.get());
    return QList<xcb_window_t>(ids, ids + xcb_query_tree_children_length(reply.get()));
}

// Whether the server stacks `upper` above `lower`, both of them listed.
bool Above(const QWidget& upper, const QWidget& lower)
{
    const QList<xcb_window_t> order = StackingOrder();
    const qsizetype up = order.indexOf(xcb_window_t(upper.winId()));
    const qsizetype low = order.indexOf(xcb_window_t(lower.winId()));
    return up >= 0 && low >= 0 && up > low;
}

} // namespace

class TestXPlacement : public QObject {
    Q_OBJECT
private slots:
    void placedWithoutWindowManager_data();
    void placedWithoutWindowManager();
    void shownAgainComesOnTop();
};

void TestXPlacement::placedWithoutWindowManager_data()
{
    // The server's screen is 1280 x 1024; with no window manager a window has no frame.
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("centred by its outer size")
        << "Position = poScreenCenter\n  Width = 400\n  Height = 300" << QPoint(440, 362);
    QTest::newRow("centred by its client size")
        << "Position = poScreenCenter\n  ClientWidth = 400\n  ClientHeight = 300"
        << QPoint(440, 362);
    QTest::newRow("centred, taller than wide")
        << "Position = poScreenCenter\n  Width = 200\n  Height = 700" << QPoint(540, 162);
    QTest::newRow("stored past the bottom right")
        << "Left = 1100\n  Top = 900\n  Width = 400\n  Height = 300" << QPoint(880, 724);
    QTest::newRow("stored past the top left")
        << "Left = -50\n  Top = -20\n  ClientWidth = 400\n  ClientHeight = 300" << QPoint(0, 0);
}

void TestXPlacement::placedWithoutWindowManager()
{
    QFETCH(QString, properties);
    QFETCH(QPoint, place);
    TestForm form;
    form.Load("object F: TTestForm\n  " + properties + "\nend");
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, DeadlineMs));
    QTRY_COMPARE_WITH_TIMEOUT(PlaceOnServer(form), std::optional<QPoint>(place), DeadlineMs);
    QCOMPARE(QPoint(form.Left(), form.Top()), place);
}

void TestXPlacement::shownAgainComesOnTop()
{
    TestForm first;
    first.Load("object F: TTestForm\n  Left = 100\n  Top = 100\n  Width = 300\n  Height = 200\n"
               "end");
    TestForm second;
    second.Load("object F: TTestForm\n  Left = 200\n  Top = 150\n  Width = 300\n  Height = 200\n"
                "end");
    first.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&first, DeadlineMs));
    second.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&second, DeadlineMs));
    QTRY_VERIFY_WITH_TIMEOUT(Above(second, first), DeadlineMs);
    // Shown again while shown, the form behind comes in front (activation alone raises nothing
    // here).
    first.Show();
    QTRY_VERIFY_WITH_TIMEOUT(Above(first, second), DeadlineMs);
}

QTEST_MAIN(TestXPlacement)
#include "tst_xplacement.moc"
