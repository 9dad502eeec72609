/*
 * Runs the loop against a private X server and checks how frames, events and timers take turns,
 * and how the loop ends. Two tests use a fake clock, so that due ticks are exact; the others use
 * the system's, because they really sleep or lose the server. Handlers end the loop through Quit,
 * except where the lost connection must do it.
 */
#include "x11_event_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_tick_source.h"
#include "private_x_server.h"
#include "tick_count.h"

namespace veltra {
namespace {

class X11EventLoopTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.Connected()) << "no Xvfb to run on"; }

    // A client message to this client, which the server sends back at once:
    // an event that comes while the loop runs.
    void SendEventToSelf() {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window_;
        message.type = XCB_ATOM_STRING;
        // With an empty event mask, the server delivers the event to the client that created the
        // window, whatever that client has selected.
        xcb_send_event(server_.Connection(), false, window_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(server_.Connection());
    }

    // Declared before window_, whose initializer already uses the connection.
    PrivateXServer server_;
    xcb_window_t window_ = [this] {
        const xcb_window_t window = xcb_generate_id(server_.Connection());
        xcb_create_window(server_.Connection(), XCB_COPY_FROM_PARENT, window, server_.Root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return window;
    }();
};

TEST_F(X11EventLoopTest, FramesDueAtOnceRunBackToBackAndEventsOnlyBetweenThem) {
    // The clock stands still at 5000, so a frame that returns ticks.now is due again at once and
    // the loop never has time to spare.
    FakeTickSource ticks(5000, 0);
    int frames = 0, framesAtEvent = 0;
    bool inFrame = false, eventDuringFrame = false;
    X11EventLoop loop(server_.Connection(), ticks, [&](const xcb_generic_event_t& event) {
        // The server sets the top bit of the type in events made by SendEvent; the mask takes it
        // off before comparing.
        if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE) return;
        // Would turn true if the loop called this handler from inside the frame callback.
        eventDuringFrame |= inFrame;
        framesAtEvent = frames;
        loop.Quit();
    });
    loop.SetFrameHandler([&] {
        inFrame = true;
        if (++frames == 3) SendEventToSelf();
        inFrame = false;
        return ticks.now;
    });
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_FALSE(eventDuringFrame);
    EXPECT_GE(framesAtEvent, 3) << "the event came after the frame that sent it";
}

TEST_F(X11EventLoopTest, AFrameRunsOnlyOnceTheTickCountHasReachedTheTickItIsDueAt) {
    // Each reading moves the clock on by 1 ms, so the loop reads it several
    // times before a frame 3 ms ahead is due; the wrap past 2^32 comes between.
    FakeTickSource ticks(0xFFFFFFF8, 1);
    // The clock starts 8 ms before the wrap, and three gaps of at least 3 ms make 9, so the fourth
    // frame runs past it.
    X11EventLoop loop(server_.Connection(), ticks, [](const xcb_generic_event_t&) {});
    std::vector<uint32_t> due, ranAt;
    loop.SetFrameHandler([&] {
        ranAt.push_back(ticks.lastReading);
        if (ranAt.size() == 4) loop.Quit();
        due.push_back(ticks.now + 3);
        return due.back();
    });
    EXPECT_EQ(loop.Run(), 0);
    ASSERT_EQ(ranAt.size(), 4u);
    // Each frame is held against the tick its predecessor returned; the signed difference stays
    // right across the wrap, where a plain comparison would not.
    for (std::size_t i = 1; i < ranAt.size(); ++i) EXPECT_GE(TicksSince(due[i - 1], ranAt[i]), 0) << "frame " << i;
}

TEST_F(X11EventLoopTest, BetweenFramesDueLaterTheLoopSleepsAndTimersFire) {
    int frames = 0, fired = 0;
    X11EventLoop loop(server_.Connection(), SystemTicks(), [](const xcb_generic_event_t&) {});
    LoopTimer second(loop, [&] {
        ++fired;
        loop.Quit(3);
    });
    LoopTimer first(loop, [&] {
        ++fired;
        // Starting a timer from another's callback must work: 20 ms and then 10 more, so the loop
        // quits after about 30 ms.
        second.Start(10);
    });
    LoopTimer stopped(loop, [&] { ADD_FAILURE() << "a stopped timer fired"; });
    loop.SetFrameHandler([&] {
        ++frames;
        // A loop that slept until the next frame and overlooked its timers would hang here for a
        // minute.
        return SystemTicks().GetTickCount() + 60000;
    });
    first.Start(20);
    stopped.Start(5);
    stopped.Stop();
    EXPECT_EQ(loop.Run(), 3) << "Quit's code";
    EXPECT_EQ(frames, 1) << "the next frame is a minute away";
    EXPECT_EQ(fired, 2);
}

TEST_F(X11EventLoopTest, TheServerGoneEndsTheLoopWithCode1) {
    X11EventLoop loop(server_.Connection(), SystemTicks(), [](const xcb_generic_event_t&) {});
    loop.SetFrameHandler([&] {
        server_.Kill();
        // Nothing here calls Quit, so Run can return only by noticing the dead connection.
        return SystemTicks().GetTickCount() + 5;
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(loop.Run(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "veltra: the connection to the X server was lost\n");
}

}  // namespace
}  // namespace veltra
