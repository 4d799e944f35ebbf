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

} // namespace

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
    return QSize(pixels(m.left()) + pixels(m.right()), pixels(m.top()) + pixels(m.bottom()));
}

} // namespace formlib
