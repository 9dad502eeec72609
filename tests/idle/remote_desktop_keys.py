# Keys for a headless mutter, which has no keyboard of its own: a session of
# Mutter's RemoteDesktop interface on the session bus, kept for as long as this
# program runs (mutter ends it when its caller leaves the bus). Prints "ready"
# once the session has started, then for each line read ("key") presses and
# releases a key and prints "done".
import sys

import dbus

KEY_X = 45  # the evdev code of the x key

bus = dbus.SessionBus()
service = "org.gnome.Mutter.RemoteDesktop"
manager = dbus.Interface(bus.get_object(service, "/org/gnome/Mutter/RemoteDesktop"), service)
session = dbus.Interface(bus.get_object(service, manager.CreateSession()), service + ".Session")
session.Start()
print("ready", flush=True)
for line in sys.stdin:
    session.NotifyKeyboardKeycode(dbus.UInt32(KEY_X), True)
    session.NotifyKeyboardKeycode(dbus.UInt32(KEY_X), False)
    print("done", flush=True)
