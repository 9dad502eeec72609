/*
 * Has the X server watch the user's idle time and passes its alarms on as IdleEvents. Open
 * connects, finds the IDLETIME counter by name, sets one alarm for reaching the idle time and one
 * for falling back from it, then hands the socket to a QSocketNotifier. From then on ReadEvents
 * tells the two alarms apart by their ids and calls idle or active, or gone once the connection
 * fails.
 */
#include "x11_idle_alarm.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace veltra {

namespace {

std::optional<xcb_sync_counter_t> IdleCounter(xcb_connection_t* connection) {
    auto* reply = xcb_sync_list_system_counters_reply(connection, xcb_sync_list_system_counters(connection), nullptr);
    if (reply == nullptr) return std::nullopt;
    // Read from the reply's bytes: libxcb's own walk over the list puts each
    // name two bytes late (its entry struct is padded to 16 bytes, the wire's
    // is 14). Each entry: counter (4), resolution (8), name length (2), the
    // name, padding to four bytes.
    const auto* bytes = reinterpret_cast<const uint8_t*>(reply + 1);
    // The reply gives its length in units of four bytes, not counting the fixed 32-byte head. The
    // loop stops at this bound as well as at the entry count, so a wrong count or name length
    // cannot lead it past the reply.
    const std::size_t size = std::size_t{reply->length} * 4;
    std::optional<xcb_sync_counter_t> found;
    std::size_t at = 0;
    for (uint32_t i = 0; i < reply->counters_len && at + 14 <= size; ++i) {
        uint32_t counter;
        uint16_t length;
        std::memcpy(&counter, bytes + at, sizeof counter);
        std::memcpy(&length, bytes + at + 12, sizeof length);
        if (at + 14 + length > size) break;
        if (std::string_view(reinterpret_cast<const char*>(bytes + at + 14), length) == "IDLETIME") {
            found = counter;
            break;
        }
        // An eight-letter name makes an entry of 14 + 8 = 22 bytes, so the next one starts 24
        // bytes on.
        at += (14 + length + 3) & ~std::size_t{3};
    }
    std::free(reply);
    return found;
}

// Splits the value into the signed high and unsigned low halves that SYNC takes: 300000 becomes 0
// and 300000, while -1 becomes -1 and 0xFFFFFFFF.
xcb_sync_int64_t SyncValue(int64_t value) {
    return {static_cast<int32_t>(value >> 32), static_cast<uint32_t>(value & 0xFFFFFFFF)};
}

}  // namespace

X11IdleAlarm::X11IdleAlarm(xcb_connection_t* connection, IdleEvents events)
    : connection_(connection), events_(std::move(events)) {}

std::variant<std::monostate, std::unique_ptr<X11IdleAlarm>, std::string> X11IdleAlarm::Open(uint32_t seconds,
                                                                                           IdleEvents events) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return std::monostate{};
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect gives a connection object even when it fails, and that one too must be
    // disconnected to be freed.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return std::monostate{};
    }
    std::unique_ptr<X11IdleAlarm> alarm(new X11IdleAlarm(connection, std::move(events)));
    const xcb_query_extension_reply_t* sync = xcb_get_extension_data(connection, &xcb_sync_id);
    if (sync == nullptr || !sync->present) return std::string("the X server has no SYNC extension");
    // SYNC wants this request before any other of its own. The version in the answer is not used.
    auto* version = xcb_sync_initialize_reply(connection, xcb_sync_initialize(connection, 3, 1), nullptr);
    std::free(version);
    const auto counter = IdleCounter(connection);
    if (!counter) return std::string("the X server has no IDLETIME counter");
    // The server allots extension event codes at run time, so the alarm's code is known only as an
    // offset from the first.
    alarm->alarmNotify_ = sync->first_event + XCB_SYNC_ALARM_NOTIFY;

    // For 300 seconds the alarms stand at 300000 and 299999. The second is raised when the counter
    // goes from above 299999 to that or below, so it must have reached 300000 before.
    const int64_t idleMs = int64_t{seconds} * 1000;
    // Raised each time the counter climbs to the idle time...
    alarm->idleAlarm_ = alarm->CreateAlarm(*counter, idleMs, XCB_SYNC_TESTTYPE_POSITIVE_TRANSITION);
    // ...and each time input sets it back from there, which is only while
    // idle: input before the idle time sets it back from below this value.
    alarm->resetAlarm_ = alarm->CreateAlarm(*counter, idleMs - 1, XCB_SYNC_TESTTYPE_NEGATIVE_TRANSITION);
    // Creating the alarms only queued the requests; the server must have them before the wait
    // begins.
    xcb_flush(connection);
    alarm->readable_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(alarm->readable_.get(), &QSocketNotifier::activated, [raw = alarm.get()] { raw->ReadEvents(); });
    return alarm;
}

// The id is chosen on this side, so it can be compared with incoming events without waiting for an
// answer.
xcb_sync_alarm_t X11IdleAlarm::CreateAlarm(xcb_sync_counter_t counter, int64_t value, xcb_sync_testtype_t test) {
    const xcb_sync_alarm_t alarm = xcb_generate_id(connection_);
    xcb_sync_create_alarm_value_list_t attributes{};
    attributes.counter = counter;
    attributes.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    attributes.value = SyncValue(value);
    attributes.testType = test;
    // A transition alarm with no step stays armed after it is raised.
    attributes.delta = SyncValue(0);
    attributes.events = 1;
    xcb_sync_create_alarm_aux(connection_, alarm,
                              XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE |
                                  XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS,
                              &attributes);
    return alarm;
}

void X11IdleAlarm::ReadEvents() {
    // Empties the queue, because xcb may already have read several events off the socket, and
    // those would not make it readable again.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit only marks an event that a client sent, so it is masked off before the
        // comparison.
        if ((event->response_type & 0x7F) == alarmNotify_) {
            const auto* notify = reinterpret_cast<const xcb_sync_alarm_notify_event_t*>(event);
            if (notify->alarm == idleAlarm_)
                events_.idle();
            else if (notify->alarm == resetAlarm_)
                events_.active();
        }
        std::free(event);
    }
    // The poll returns null for an empty queue and for a broken connection alike; only this tells
    // them apart.
    if (xcb_connection_has_error(connection_)) {
        readable_->setEnabled(false);
        events_.gone();
    }
}

X11IdleAlarm::~X11IdleAlarm() {
    readable_.reset();
    // The server destroys a client's alarms when its connection closes, so they are not destroyed
    // one by one.
    xcb_disconnect(connection_);
}

}  // namespace veltra
