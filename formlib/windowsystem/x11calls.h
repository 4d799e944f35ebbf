// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

namespace formlib {

// The connection to the X server and the few libxcb calls the layer makes itself, where Qt's
// own figures fall short. The calls are taken from the libxcb that Qt's X11 platform has
// loaded: the program does not link it, since every library linked lengthens the dynamic
// linker's search for each symbol of every library at start-up, on every platform.
struct X11Calls {
    xcb_connection_t* connection;
    decltype(&xcb_intern_atom) internAtom;
    decltype(&xcb_intern_atom_reply) internAtomReply;
    decltype(&xcb_get_property) getProperty;
    decltype(&xcb_get_property_reply) getPropertyReply;
    decltype(&xcb_get_property_value) getPropertyValue;
    decltype(&xcb_get_property_value_length) getPropertyValueLength;
    decltype(&xcb_map_window) mapWindow;
    decltype(&xcb_flush) flush;
};

// nullptr unless the program runs on X11.
const X11Calls* X11();

} // namespace formlib
#endif
