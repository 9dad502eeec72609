#pragma once

#include <QSocketNotifier>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <xcb/sync.h>
#include <xcb/xcb.h>

#include "idle_source.h"

namespace veltra {

// The X server's own idle time, the SYNC extension's IDLETIME counter, with two
// alarms the server raises itself: one when the counter passes the idle time,
// one when input sets it back from there. The user's screen-saver settings
// (`xset s`) stay as they are.
class X11IdleAlarm : public IdleSource {
public:
    // Nothing when no X server is reached; an error when one is, but it has
    // no idle counter.
    static std::variant<std::monostate, std::unique_ptr<X11IdleAlarm>, std::string> Open(uint32_t seconds,
                                                                                       IdleEvents events);
    ~X11IdleAlarm() override;

private:
    X11IdleAlarm(xcb_connection_t* connection, IdleEvents events);
    xcb_sync_alarm_t CreateAlarm(xcb_sync_counter_t counter, int64_t value, xcb_sync_testtype_t test);
    void ReadEvents();

    xcb_connection_t* connection_;
    IdleEvents events_;
    uint8_t alarmNotify_ = 0;  // the event code of an alarm's notice
    xcb_sync_alarm_t idleAlarm_ = 0;
    xcb_sync_alarm_t resetAlarm_ = 0;
    std::unique_ptr<QSocketNotifier> readable_;
};

}  // namespace veltra
