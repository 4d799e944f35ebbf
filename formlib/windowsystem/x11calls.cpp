// SPDX-License-Identifier: GPL-3.0-or-later
#include "formlib/windowsystem/x11calls.h"

#if QT_CONFIG(xcb)
#include <QGuiApplication>
#include <dlfcn.h>
#include <optional>

namespace formlib {

namespace {

template <typename Function> bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The calls, or nullopt when no libxcb is loaded. The handle is kept, so the library stays for
// the program's life whatever becomes of Qt's plugin.
std::optional<X11Calls> ResolveCalls()
{
    void* const library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return std::nullopt;
    X11Calls calls{};
    const bool all =
        Resolve(library, "xcb_intern_atom", calls.internAtom) &&
        Resolve(library, "xcb_intern_atom_reply", calls.internAtomReply) &&
        Resolve(library, "xcb_get_property", calls.getProperty) &&
        Resolve(library, "xcb_get_property_reply", calls.getPropertyReply) &&
        Resolve(library, "xcb_get_property_value", calls.getPropertyValue) &&
        Resolve(library, "xcb_get_property_value_length", calls.getPropertyValueLength) &&
        Resolve(library, "xcb_map_window", calls.mapWindow) &&
        Resolve(library, "xcb_flush", calls.flush);
    return all ? std::optional(calls) : std::nullopt;
}

} // namespace

const X11Calls* X11()
{
    // The offscreen platform answers as X11 too, with no connection.
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return nullptr;
    static std::optional<X11Calls> calls = ResolveCalls();
    if (!calls)
        return nullptr;
    calls->connection = x11->connection();
    return &*calls;
}

} // namespace formlib
#endif
