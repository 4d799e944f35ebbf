// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/foreignclose.h"

#include "formlib/form/tform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace formlib {

namespace {

// Sees the window system's events before Qt does; it goes with the application.
class ForeignClose : public QObject, public QAbstractNativeEventFilter {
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
        if (auto* form = qobject_cast<TForm*>(QWidget::find(WId(destroyed->window))))
            QMetaObject::invokeMethod(form, &TForm::NativeWindowDestroyed, Qt::QueuedConnection);
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }
};

} // namespace

void WatchForeignClose()
{
    static QPointer<ForeignClose> filter;
    if (filter)
        return;
    filter = new ForeignClose(qApp);
    qApp->installNativeEventFilter(filter);
}

} // namespace formlib
