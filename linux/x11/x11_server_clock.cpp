#include "x11_server_clock.h"

#include <cstring>
#include <string_view>

#include "x11_connection.h"

namespace veltra {

namespace {

// The counter named `name` among the server's system counters; 0 when there is none.
xcb_sync_counter_t SystemCounter(xcb_connection_t* connection, std::string_view name) {
    const X11Reply<xcb_sync_list_system_counters_reply_t> list(
        xcb_sync_list_system_counters_reply(connection, xcb_sync_list_system_counters(connection), nullptr));
    if (!list) return 0;
    // Read by hand: each counter is 14 bytes and its name, padded to 4 bytes,
    // which xcb's own iterator steps over wrongly, off by the padding.
    const auto* at = reinterpret_cast<const uint8_t*>(xcb_sync_list_system_counters_counters_iterator(list.get()).data);
    const auto* end = reinterpret_cast<const uint8_t*>(list.get()) + sizeof(*list) + 4 * std::size_t{list->length};
    constexpr std::size_t kFixed = 14;  // counter, resolution, name length
    for (uint32_t i = 0; i < list->counters_len && at + kFixed <= end; ++i) {
        xcb_sync_systemcounter_t counter;
        std::memcpy(&counter, at, kFixed);
        const std::size_t size = (kFixed + counter.name_len + 3) & ~std::size_t{3};
        if (at + kFixed + counter.name_len > end) break;
        if (std::string_view(reinterpret_cast<const char*>(at + kFixed), counter.name_len) == name)
            return counter.counter;
        at += size;
    }
    return 0;
}

}  // namespace

std::optional<X11ServerClock> X11ServerClock::Find(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* sync = xcb_get_extension_data(connection, &xcb_sync_id);
    if (!sync || !sync->present) return std::nullopt;
    const X11Reply<xcb_sync_initialize_reply_t> version(xcb_sync_initialize_reply(
        connection, xcb_sync_initialize(connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION), nullptr));
    if (!version) return std::nullopt;
    const xcb_sync_counter_t counter = SystemCounter(connection, "SERVERTIME");
    if (!counter) return std::nullopt;
    return X11ServerClock(connection, counter);
}

void X11ServerClock::HoldFor(uint32_t milliseconds) const {
    xcb_sync_waitcondition_t condition{};
    condition.trigger.counter = counter_;
    condition.trigger.wait_type = XCB_SYNC_VALUETYPE_RELATIVE;
    condition.trigger.wait_value = {0, milliseconds};
    condition.trigger.test_type = XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON;
    // No event when the hold ends: the threshold is beyond any lateness.
    condition.event_threshold = {INT32_MAX, UINT32_MAX};
    xcb_sync_await(connection_, 1, &condition);
}

}  // namespace veltra
