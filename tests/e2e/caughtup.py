#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Returns once the window manager and the program owning a window have acted on everything
asked of them before, so that a check of what did not happen comes after the moment it would
have happened. The proof is two later requests and their answers: the window manager answers a
state request by writing the window's state (and handles its requests in order), and the program
answers a ping from its event loop once it has read the events before it (the window system's
own "is it responding" request). The window manager is asked again last, for what the program
asked of it meanwhile. Exits 1, saying which did not answer, after 30 s.

usage: caughtup.py WINDOW_ID   (on $DISPLAY)"""

import select
import sys
import time

from Xlib import X, display, protocol

DEADLINE_S = 30


class Session:
    def __init__(self, window_id):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.window = self.display.create_resource_object("window", window_id)
        self.atom = self.display.intern_atom
        self.deadline = time.monotonic() + DEADLINE_S
        self.window.change_attributes(event_mask=X.PropertyChangeMask)
        # The program sends its answer to a ping to the root window, for its structure's listeners.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.display.sync()

    def wait(self, answered, who):
        while True:
            while self.display.pending_events():
                if answered(self.display.next_event()):
                    return
            left = self.deadline - time.monotonic()
            if left <= 0:
                sys.exit(f"caughtup.py: {who} did not answer within {DEADLINE_S} s")
            select.select([self.display], [], [], left)

    def client_message(self, destination, mask, kind, data):
        event = protocol.event.ClientMessage(window=self.window, client_type=self.atom(kind),
                                             data=(32, data + [0] * (5 - len(data))))
        destination.send_event(event, event_mask=mask)
        self.display.flush()

    def skip_pager(self):
        state = self.window.get_full_property(self.atom("_NET_WM_STATE"), X.AnyPropertyType)
        return state is not None and self.atom("_NET_WM_STATE_SKIP_PAGER") in state.value

    # A state nothing else here touches, added and taken away again.
    def window_manager(self):
        for action in (1, 0):
            self.client_message(self.root, X.SubstructureRedirectMask | X.SubstructureNotifyMask,
                                "_NET_WM_STATE", [action, self.atom("_NET_WM_STATE_SKIP_PAGER")])
            self.wait(lambda event: event.type == X.PropertyNotify and
                      self.skip_pager() == bool(action), "the window manager")

    def program(self):
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        protocols = self.atom("WM_PROTOCOLS")
        ping = self.atom("_NET_WM_PING")
        self.client_message(self.window, X.NoEventMask, "WM_PROTOCOLS",
                            [ping, stamp, self.window.id])
        self.wait(lambda event: event.type == X.ClientMessage and
                  event.client_type == protocols and event.data[1][0] == ping and
                  event.data[1][1] == stamp, "the program")


def main():
    session = Session(int(sys.argv[1], 0))
    session.window_manager()
    session.program()
    session.window_manager()


if __name__ == "__main__":
    main()
