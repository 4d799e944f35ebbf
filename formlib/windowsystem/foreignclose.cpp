// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/foreignclose.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <utility>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace formlib {

namespace {

// One per watched window, its child, holding what the window asked to be told.
class ForeignCloseHook : public QObject {
    Q_OBJECT
public:
    ForeignCloseHook(QWidget* window, std::function<void()> destroyed)
        : QObject(window), destroyed_(std::move(destroyed))
    {
    }

    void Tell() const { destroyed_(); }

private:
    std::function<void()> destroyed_;
};

#if QT_CONFIG(xcb)
ForeignCloseHook* HookOf(const QWidget* window)
{
    return window->findChild<ForeignCloseHook*>(QString(), Qt::FindDirectChildrenOnly);
}
#endif

// Sees the window system's events before Qt does; it goes with the application.
class ForeignCloseFilter : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
#if QT_CONFIG(xcb)
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // A window Qt destroys itself is no longer any widget's by the time the news arrives.
        if (const QWidget* const window = QWidget::find(WId(destroyed->window))) {
            if (ForeignCloseHook* const hook = HookOf(window))
                QMetaObject::invokeMethod(
                    hook, [hook] { hook->Tell(); }, Qt::QueuedConnection);
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }
};

void InstallFilter()
{
    static QPointer<ForeignCloseFilter> filter;
    if (filter)
        return;
    filter = new ForeignCloseFilter(qApp);
    qApp->installNativeEventFilter(filter);
}

} // namespace

void ForeignClose::Watch(QWidget* window, std::function<void()> destroyed)
{
    InstallFilter();
    new ForeignCloseHook(window, std::move(destroyed));
}

} // namespace formlib

#include "foreignclose.moc"
