// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/windowsystem.h"

#include <QGuiApplication>

namespace formlib {

bool OnWayland()
{
    // Qt's Wayland plugins are "wayland" and variants such as "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace formlib
