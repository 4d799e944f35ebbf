// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/windowmanagerframe.h"

#include "formlib/windowsystem/windowsystem.h"
#include "formlib/windowsystem/x11calls.h"

#include <QMargins>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace formlib {

namespace {

#if QT_CONFIG(xcb)
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

// The frame as the X11 window manager announces it, in screen pixels: Qt rounds its own
// figure to logical pixels, which at scale 2 loses a pixel of every odd border.
std::optional<QMargins> AnnouncedFrame(const QWidget& window)
{
    const X11Calls* const x11 = X11();
    if (!x11)
        return std::nullopt;
    // An atom stays the same for the connection's life: one round trip to learn it, not one for
    // every size set. None while the window manager has not made it yet, so asked for again.
    static xcb_connection_t* atomConnection = nullptr;
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atomConnection != x11->connection || atom == XCB_ATOM_NONE) {
        static constexpr char name[] = "_NET_FRAME_EXTENTS";
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(x11->internAtomReply(
            x11->connection, x11->internAtom(x11->connection, true, sizeof name - 1, name),
            nullptr));
        atomConnection = x11->connection;
        atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        x11->getPropertyReply(x11->connection,
                              x11->getProperty(x11->connection, false, xcb_window_t(window.winId()),
                                               atom, XCB_ATOM_CARDINAL, 0, 4),
                              nullptr));
    if (!reply || reply->format != 32 || x11->getPropertyValueLength(reply.get()) != 16)
        return std::nullopt;
    const auto* extents = static_cast<const uint32_t*>(x11->getPropertyValue(reply.get()));
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}
#else
std::optional<QMargins> AnnouncedFrame(const QWidget&)
{
    return std::nullopt;
}
#endif

#ifdef Q_OS_WIN
// Windows draws a frame at the window's dots per inch, its borders and caption each scaled its
// own way rather than by the scale factor, and a window system may leave a side out (Wine, where
// the X11 window manager draws the borders). The frame at 100 % is each side of the frame `drawn`
// (screen pixels) scaled back as Windows' own frame for the window's style scales from 96 dpi.
QMargins FrameAtHundredPercent(const QWidget& window, QMargins drawn)
{
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const UINT dpi = GetDpiForWindow(handle);
    const auto style = DWORD(GetWindowLongPtrW(handle, GWL_STYLE));
    const auto extendedStyle = DWORD(GetWindowLongPtrW(handle, GWL_EXSTYLE));
    RECT hundred{};
    RECT now{};
    if (dpi == 0 || dpi == USER_DEFAULT_SCREEN_DPI ||
        !AdjustWindowRectExForDpi(&hundred, style, FALSE, extendedStyle, USER_DEFAULT_SCREEN_DPI) ||
        !AdjustWindowRectExForDpi(&now, style, FALSE, extendedStyle, dpi))
        return drawn;
    const auto back = [](int side, LONG atHundred, LONG atDpi) {
        return atDpi == 0 ? side : qRound(side * double(atHundred) / double(atDpi));
    };
    return QMargins(back(drawn.left(), -hundred.left, -now.left),
                    back(drawn.top(), -hundred.top, -now.top),
                    back(drawn.right(), hundred.right, now.right),
                    back(drawn.bottom(), hundred.bottom, now.bottom));
}
#else
QMargins FrameAtHundredPercent(const QWidget&, QMargins drawn)
{
    return drawn;
}
#endif

} // namespace

std::optional<QMargins> ScreenFrame(const QWidget& window)
{
    return AnnouncedFrame(window);
}

std::optional<QPoint> ScreenFramePlace(const QWidget& window, const QMargins& frame)
{
#if QT_CONFIG(xcb)
    const X11Calls* const x11 = X11();
    if (!x11)
        return std::nullopt;
    const auto id = xcb_window_t(window.winId());
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> reply(
        x11->translateCoordinatesReply(
            x11->connection,
            x11->translateCoordinates(
                x11->connection, id,
                x11->setupRootsIterator(x11->getSetup(x11->connection)).data->root, 0, 0),
            nullptr));
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x - frame.left(), reply->dst_y - frame.top());
#else
    Q_UNUSED(window);
    Q_UNUSED(frame);
    return std::nullopt;
#endif
}

std::optional<QSize> ScreenSizeInPixels(const QWidget& window)
{
#if QT_CONFIG(xcb)
    const X11Calls* const x11 = X11();
    if (!x11 || !window.windowHandle())
        return std::nullopt;
    const xcb_screen_t* const screen = x11->setupRootsIterator(x11->getSetup(x11->connection)).data;
    return QSize(screen->width_in_pixels, screen->height_in_pixels);
#else
    Q_UNUSED(window);
    return std::nullopt;
#endif
}

void PlaceFrameInScreenPixels(const QWidget& window, const QMargins& frame, QPoint at)
{
#if QT_CONFIG(xcb)
    const X11Calls* const x11 = X11();
    if (!x11)
        return;
    // Qt asks for its windows' places with static gravity: the place of the client itself.
    const uint32_t place[] = {uint32_t(at.x() + frame.left()), uint32_t(at.y() + frame.top())};
    x11->configureWindow(x11->connection, xcb_window_t(window.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    x11->flush(x11->connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(frame);
    Q_UNUSED(at);
#endif
}

QSize WindowManagerFrame(const QWidget& window)
{
    const QSize logical = window.frameGeometry().size() - window.size();
    if (logical.isNull() || OnWayland())
        return logical;
    if (const std::optional<QMargins> frame = AnnouncedFrame(window))
        return QSize(frame->left() + frame->right(), frame->top() + frame->bottom());
    // Elsewhere Qt's figure is all there is: each border back in screen pixels.
    const qreal ratio = window.devicePixelRatioF();
    const QMargins m = window.windowHandle()->frameMargins();
    const auto pixels = [ratio](int border) { return qRound(border * ratio); };
    const QMargins frame = FrameAtHundredPercent(
        window, QMargins(pixels(m.left()), pixels(m.top()), pixels(m.right()), pixels(m.bottom())));
    return QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

} // namespace formlib
