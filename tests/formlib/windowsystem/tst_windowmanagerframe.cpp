// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system level on its own, with plain widgets, on X11 under openbox: the frame a
// window manager announces on a window, read side by side, and nothing where the announcement
// is malformed; where a frame's corner is in screen pixels; and the frame from Qt's own figure
// where none is announced.
#include "formlib/windowsystem/windowmanagerframe.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int DeadlineMs = 20000;

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t FrameAtom()
{
    static constexpr char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), false, sizeof name - 1, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// Announces values as a window manager does, on the program's own connection, so that what the
// program asks next comes after it.
void Announce(const QWidget& window, int format, const std::vector<quint32>& values)
{
    std::vector<quint8> data;
    for (const quint32 value : values) {
        for (int byte = 0; byte < format / 8; ++byte)
            data.push_back(quint8(value >> (8 * byte)));
    }
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()),
                        FrameAtom(), XCB_ATOM_CARDINAL, quint8(format),
                        quint32(data.size() / (format / 8)), data.data());
    xcb_flush(Connection());
}

void Withdraw(const QWidget& window)
{
    xcb_delete_property(Connection(), xcb_window_t(window.winId()), FrameAtom());
    xcb_flush(Connection());
}

// A window no window manager frames, so that what it announces is the test's alone.
class Unmanaged : public QWidget {
public:
    explicit Unmanaged(QPoint at) : QWidget(nullptr, Qt::X11BypassWindowManagerHint)
    {
        setGeometry(QRect(at, QSize(120, 80)));
        show();
    }
};

} // namespace

class TestWindowManagerFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }
    void announcedFrame_data();
    void announcedFrame();
    void framePlaceInScreenPixels();
    void frameFromQtWhereNoneIsAnnounced();
};

// _NET_FRAME_EXTENTS holds left, right, top and bottom, four 32-bit values.
void TestWindowManagerFrame::announcedFrame_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<std::vector<quint32>>("values");
    QTest::addColumn<std::optional<QMargins>>("frame");
    QTest::newRow("four sides") << 32 << std::vector<quint32>{1, 2, 3, 4}
                                << std::optional(QMargins(1, 3, 2, 4));
    QTest::newRow("five values, the first four read")
        << 32 << std::vector<quint32>{5, 6, 7, 8, 9} << std::optional(QMargins(5, 7, 6, 8));
    QTest::newRow("three values") << 32 << std::vector<quint32>{1, 2, 3}
                                  << std::optional<QMargins>();
    QTest::newRow("16-bit values")
        << 16 << std::vector<quint32>{1, 2, 3, 4, 5, 6, 7, 8} << std::optional<QMargins>();
    QTest::newRow("none") << 32 << std::vector<quint32>{} << std::optional<QMargins>();
}

void TestWindowManagerFrame::announcedFrame()
{
    QFETCH(int, format);
    QFETCH(std::vector<quint32>, values);
    QFETCH(std::optional<QMargins>, frame);
    Unmanaged window({40, 40});
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    if (values.empty())
        Withdraw(window);
    else
        Announce(window, format, values);
    QCOMPARE(formlib::ScreenFrame(window), frame);
}

// The X server puts the window's client at 100, 50: its frame's corner is a frame's width and
// height before that.
void TestWindowManagerFrame::framePlaceInScreenPixels()
{
    Unmanaged window({100, 50});
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    QCOMPARE(formlib::ScreenFramePlace(window, QMargins(3, 20, 5, 4)),
             std::optional(QPoint(97, 30)));
}

// A managed window whose announcement is gone: the frame is Qt's, side by side, which at scale 1
// is the frame geometry Qt reports.
void TestWindowManagerFrame::frameFromQtWhereNoneIsAnnounced()
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, DeadlineMs));
    const auto framed = [&window] { return window.frameGeometry().size() != window.size(); };
    QVERIFY(QTest::qWaitFor(framed, DeadlineMs));
    const QMargins qt = window.windowHandle()->frameMargins();
    QVERIFY2(qt.left() != qt.top(), "a frame of equal sides shows no swap");
    Withdraw(window);
    QCOMPARE(formlib::WindowManagerFrame(window),
             QSize(qt.left() + qt.right(), qt.top() + qt.bottom()));
}

QTEST_MAIN(TestWindowManagerFrame)
#include "tst_windowmanagerframe.moc"
