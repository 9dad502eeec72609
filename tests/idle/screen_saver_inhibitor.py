# A player that keeps the screen saver away: holds an org.freedesktop.ScreenSaver
# inhibitor on the session bus and prints its cookie. Each line on standard
# input is a command: "uninhibit" ends the inhibitor and stays on the bus
# (printing "uninhibited"); the end of the input leaves the bus, the inhibitor
# still held, as a crashed player would.
#
#   python3 screen_saver_inhibitor.py [OBJECT_PATH]
import sys

import dbus

path = sys.argv[1] if len(sys.argv) > 1 else "/org/freedesktop/ScreenSaver"
saver = dbus.Interface(dbus.SessionBus().get_object("org.freedesktop.ScreenSaver", path),
                       "org.freedesktop.ScreenSaver")
cookie = saver.Inhibit("screen_saver_inhibitor", "a film plays")
print(cookie, flush=True)
for line in sys.stdin:
    if line.strip() == "uninhibit":
        saver.UnInhibit(cookie)
        print("uninhibited", flush=True)
