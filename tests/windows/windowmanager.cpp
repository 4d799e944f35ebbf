// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowmanager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace windowmanager {

namespace {

// A loaded machine may take seconds for what takes milliseconds alone.
constexpr int DeadlineMs = 30000;

constexpr quint32 StateRemove = 0;
constexpr quint32 StateAdd = 1;

xcb_connection_t* ProgramConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void SendClientMessage(xcb_connection_t* c, xcb_window_t destination, uint32_t mask,
                       xcb_window_t window, xcb_atom_t type, quint32 first, quint32 second)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    message.data.data32[0] = first;
    message.data.data32[1] = second;
    xcb_send_event(c, false, destination, mask, reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

void SendToWindowManager(xcb_connection_t* c, xcb_window_t window, xcb_atom_t type, quint32 first,
                         quint32 second)
{
    SendClientMessage(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                      XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                      window, type, first, second);
}

// A connection of the test's own to the same server. What it asks reaches the server after
// what the program asked before it, and waiting on it leaves the program's events unread.
class Watcher {
public:
    explicit Watcher(xcb_window_t window) : window_(window)
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, window_, XCB_CW_EVENT_MASK, &mask);
    }
    ~Watcher() { xcb_disconnect(c_); }
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;

    bool Usable() const { return !xcb_connection_has_error(c_) && skipPager_ != XCB_ATOM_NONE; }

    // Asks the window manager to add or remove a state that nothing else here touches, and
    // waits until the window's state says it has.
    bool MarkState(quint32 action, QDeadlineTimer deadline)
    {
        SendToWindowManager(c_, window_, Atom(c_, "_NET_WM_STATE"), action, skipPager_);
        const bool wanted = action == StateAdd;
        while (HasSkipPager() != wanted) {
            if (!WaitForStateChange(deadline))
                return false;
        }
        return true;
    }

    // Sends the program's window a message of the test's own, behind everything the server
    // has sent the program so far.
    void SendMark(xcb_atom_t type, quint32 serial)
    {
        SendClientMessage(c_, window_, XCB_EVENT_MASK_NO_EVENT, window_, type, serial, 0);
    }

private:
    bool HasSkipPager()
    {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                c_, xcb_get_property(c_, false, window_, state_, XCB_ATOM_ATOM, 0, 64), nullptr),
            &std::free);
        if (!reply || reply->format != 32)
            return false;
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(atoms, atoms + count, skipPager_) != atoms + count;
    }

    bool WaitForStateChange(QDeadlineTimer deadline)
    {
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
                const bool change =
                    (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                    reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == state_;
                std::free(event);
                if (change)
                    return true;
            }
            if (xcb_connection_has_error(c_) || deadline.hasExpired())
                return false;
            pollfd readable{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&readable, 1, int(deadline.remainingTime()));
        }
    }

    xcb_connection_t* c_ = xcb_connect(nullptr, nullptr);
    xcb_window_t window_;
    xcb_atom_t state_ = Atom(c_, "_NET_WM_STATE");
    xcb_atom_t skipPager_ = Atom(c_, "_NET_WM_STATE_SKIP_PAGER");
};

// Sees the test's own message arrive in the program.
class MarkSeen : public QAbstractNativeEventFilter {
public:
    MarkSeen(xcb_atom_t type, quint32 serial) : type_(type), serial_(serial)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MarkSeen() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool seen = false;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        if (client->type != type_ || client->data.data32[0] != serial_)
            return false;
        seen = true;
        return true;
    }

private:
    xcb_atom_t type_;
    quint32 serial_;
};

} // namespace

bool Viewable(const QWidget* window)
{
    xcb_connection_t* const c = ProgramConnection();
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(
            c, xcb_get_window_attributes(c, xcb_window_t(window->winId())), nullptr),
        &std::free);
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

void Ask(const QWidget* window, const char* request, quint32 first, quint32 second)
{
    xcb_connection_t* const c = ProgramConnection();
    SendToWindowManager(c, xcb_window_t(window->winId()), Atom(c, request), first, second);
}

bool CaughtUp(const QWidget* managed)
{
    static quint32 serial = 0;
    const QDeadlineTimer deadline(DeadlineMs);
    xcb_connection_t* const program = ProgramConnection();
    // A round trip: the server has handled everything the program sent, so the window manager
    // has those requests in hand before ours.
    std::free(xcb_get_input_focus_reply(program, xcb_get_input_focus(program), nullptr));
    const auto window = xcb_window_t(managed->winId());
    Watcher watcher(window);
    if (!watcher.Usable() || !watcher.MarkState(StateAdd, deadline) ||
        !watcher.MarkState(StateRemove, deadline))
        return false;
    const xcb_atom_t markType = Atom(program, "_CHEMTEST_CAUGHT_UP");
    MarkSeen mark(markType, ++serial);
    watcher.SendMark(markType, serial);
    if (!QTest::qWaitFor([&] { return mark.seen; }, int(deadline.remainingTime())))
        return false;
    // The events read before the mark may have left window-system events queued in Qt.
    QCoreApplication::processEvents();
    return true;
}

} // namespace windowmanager
