// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on X11 under openbox: the frame a
// window manager announces on a window is read side by side, anything but four sides is no
// frame, and the frame's name is asked of the X server once, not for every frame read; a shown
// window's frame is found and put where it belongs on the screen.
#include "formlib/windowsystem/windowmanagerframe.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 30000;

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t FrameAtom()
{
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(Connection(),
                              xcb_intern_atom(Connection(), false, sizeof name - 1, name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A native window no window manager knows of (never mapped): what its frame property says is
// the test's alone.
class Unmapped : public QWidget {
public:
    Unmapped() { winId(); }
    xcb_window_t Id() const { return xcb_window_t(winId()); }
};

// Writes the frame property as a window manager would, of cardinals of `format` bits.
void Announce(const Unmapped& window, uint8_t format, const QList<quint32>& values)
{
    QByteArray bytes;
    for (const quint32 value : values)
        for (int byte = 0; byte < format / 8; ++byte)
            bytes.append(char(value >> (8 * byte)));
    const auto count = uint32_t(bytes.size() / (format / 8));
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, window.Id(), FrameAtom(),
                        XCB_ATOM_CARDINAL, format, count, bytes.constData());
}

// The sequence number of a request sent now: the requests sent before it are counted by it.
unsigned int NextRequest()
{
    return xcb_no_operation(Connection()).sequence;
}

} // namespace

class TestWindowManagerFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void announcedSides();
    void notFourSides_data();
    void notFourSides();
    void oneRequestForEachFrameRead();
    void framePlacedInScreenPixels();
    void frameWhereNoneIsAnnounced();
};

// _NET_FRAME_EXTENTS is left, right, top, bottom: each side distinct, so that no two can be
// taken for each other.
void TestWindowManagerFrame::announcedSides()
{
    Unmapped window;
    Announce(window, 32, {3, 5, 7, 11});
    QCOMPARE(formlib::ScreenFrame(window), std::optional(QMargins(3, 7, 5, 11)));
}

void TestWindowManagerFrame::notFourSides_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<quint32>>("values");
    QTest::addColumn<bool>("read");
    QTest::newRow("empty") << 32 << QList<quint32>{} << false;
    QTest::newRow("three") << 32 << QList<quint32>{3, 5, 7} << false;
    QTest::newRow("sixteen bytes") << 8 << QList<quint32>(16, 3) << false;
    // A longer list keeps its first four as the sides.
    QTest::newRow("five") << 32 << QList<quint32>{3, 5, 7, 11, 13} << true;
}

void TestWindowManagerFrame::notFourSides()
{
    QFETCH(int, format);
    QFETCH(QList<quint32>, values);
    QFETCH(bool, read);
    Unmapped window;
    Announce(window, uint8_t(format), values);
    QCOMPARE(formlib::ScreenFrame(window),
             read ? std::optional(QMargins(3, 7, 5, 11)) : std::optional<QMargins>());
}

// A frame is read for every size set: after the first, it takes the one request that reads the
// property, not another to learn the property's name.
void TestWindowManagerFrame::oneRequestForEachFrameRead()
{
    Unmapped window;
    Announce(window, 32, {3, 5, 7, 11});
    QVERIFY(formlib::ScreenFrame(window));
    for (int read = 0; read < 2; ++read) {
        const unsigned int before = NextRequest();
        QCOMPARE(formlib::ScreenFrame(window), std::optional(QMargins(3, 7, 5, 11)));
        QCOMPARE(NextRequest() - before, 2u);
    }
}

// A shown window's frame where Qt put it, placed by its client as the layer places its forms,
// and where the layer puts it itself: its top-left corner on the screen, x and y apart. openbox's
// frame is a border of 1 and a title bar of 20.
void TestWindowManagerFrame::framePlacedInScreenPixels()
{
    QWidget window;
    window.setGeometry(131, 90, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    std::optional<QMargins> frame;
    QVERIFY(QTest::qWaitFor([&] { return (frame = formlib::ScreenFrame(window)).has_value(); },
                            DeadlineMs));
    QCOMPARE(frame->left(), 1);
    QCOMPARE(frame->top(), 20);
    QTRY_COMPARE_WITH_TIMEOUT(formlib::ScreenFramePlace(window, *frame).value_or(QPoint()),
                              QPoint(130, 70), DeadlineMs);
    formlib::PlaceFrameInScreenPixels(window, *frame, QPoint(211, 97));
    QTRY_COMPARE_WITH_TIMEOUT(formlib::ScreenFramePlace(window, *frame).value_or(QPoint()),
                              QPoint(211, 97), DeadlineMs);
}

// openbox's frame of a sizeable window is 1 each side, a title bar of 20 and a bottom edge of 5,
// announced or not: where the window manager says nothing, Qt's own figure gives it side by side.
void TestWindowManagerFrame::frameWhereNoneIsAnnounced()
{
    QWidget window;
    window.setGeometry(131, 90, 200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    QVERIFY(QTest::qWaitFor([&] { return formlib::ScreenFrame(window).has_value(); }, DeadlineMs));
    QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry().size() != window.size(), DeadlineMs);
    QCOMPARE(formlib::WindowManagerFrame(window), QSize(2, 25));
    xcb_delete_property(Connection(), xcb_window_t(window.winId()), FrameAtom());
    QVERIFY(!formlib::ScreenFrame(window));
    QCOMPARE(formlib::WindowManagerFrame(window), QSize(2, 25));
}

QTEST_MAIN(TestWindowManagerFrame)
#include "tst_windowmanagerframe.moc"
