// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/form/windowsystem.h"

#include <QGuiApplication>

namespace formlib {

bool OnWayland()
{
    // Qt's Wayland plugins are "wayland" and variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

xcb_connection_t* X11Connection()
{
#if QT_CONFIG(xcb)
    // The offscreen platform answers as X11 too, with no connection.
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
#else
    return nullptr;
#endif
}

} // namespace formlib
