// Runs in a process of its own: the dispatcher must be installed before Qt's
// application object exists.
#include "wake_noting_dispatcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <thread>

namespace veltra {
namespace {

using namespace std::chrono_literals;

// Dereferenced unchecked, because main() installs the dispatcher before a test can run.
const WakeNotingDispatcher& Dispatcher() { return *WakeNotingDispatcher::Installed(); }

// A pass over the pending events, as the loop makes it.
void Pass() { QCoreApplication::processEvents(); }

// Passes until one finds nothing more to do, as after the application's start.
void Settle() {
    // Ten passes at most, since a source that keeps asking, such as a registered notifier, would
    // otherwise hold the loop for ever. A test that needs quiet must still check MayHaveWork()
    // itself.
    for (int pass = 0; pass < 10 && Dispatcher().MayHaveWork(); ++pass) Pass();
}

// Counts the user events it receives, and posts itself another for each of
// the first `reposts`, as a handler may during a pass.
struct EventCounter : QObject {
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        // With reposts at 1, the first event makes received 1 and posts a second; the second makes
        // it 2 and posts nothing.
        if (++received <= reposts) QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        return true;
    }
    int received = 0;
    int reposts = 0;
};

TEST(WakeNotingDispatcher, IsTheApplicationsDispatcher) { ASSERT_NE(WakeNotingDispatcher::Installed(), nullptr); }

TEST(WakeNotingDispatcher, AskForAPassAfterAPostedEventAndNotOnceItIsHandled) {
    EventCounter counter;
    Settle();
    ASSERT_FALSE(Dispatcher().MayHaveWork());
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    EXPECT_TRUE(Dispatcher().MayHaveWork());
    Pass();
    EXPECT_EQ(counter.received, 1);
    EXPECT_FALSE(Dispatcher().MayHaveWork());
}

TEST(WakeNotingDispatcher, AsksForAnotherPassForAnEventPostedDuringOne) {
    EventCounter counter;
    counter.reposts = 1;
    Settle();
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    Pass();
    ASSERT_EQ(counter.received, 1);
    // The handler's post raised the flag after processEvents() had lowered it. Lowering it after
    // the pass instead would lose this request.
    EXPECT_TRUE(Dispatcher().MayHaveWork());
    Pass();
    EXPECT_EQ(counter.received, 2);
    EXPECT_FALSE(Dispatcher().MayHaveWork());
}

TEST(WakeNotingDispatcher, NotesAnEventPostedFromAnotherThread) {
    EventCounter counter;
    Settle();
    ASSERT_FALSE(Dispatcher().MayHaveWork());
    // Joined before the check, so the post is complete by then. The counter belongs to the main
    // thread, so the event still waits for Pass() there.
    std::thread([&counter] { QCoreApplication::postEvent(&counter, new QEvent(QEvent::User)); }).join();
    EXPECT_TRUE(Dispatcher().MayHaveWork());
    Pass();
    EXPECT_EQ(counter.received, 1);
}

TEST(WakeNotingDispatcher, AsksForAPassWhenATimerComesDue) {
    QTimer timer;
    timer.setSingleShot(true);
    // Qt may shift a coarse timer by some percent of its interval; a precise one keeps to the
    // millisecond, which the short margins here need.
    timer.setTimerType(Qt::PreciseTimer);
    bool fired = false;
    QObject::connect(&timer, &QTimer::timeout, [&fired] { fired = true; });
    timer.start(30);
    Settle();
    // Starting the timer has set the due time about 30 ms ahead, which is not reached yet.
    EXPECT_FALSE(Dispatcher().MayHaveWork());
    std::this_thread::sleep_for(40ms);
    EXPECT_TRUE(Dispatcher().MayHaveWork());
    Pass();
    EXPECT_TRUE(fired);
}

TEST(WakeNotingDispatcher, AsksForAPassAtLeastEveryLongestSkip) {
    Settle();
    ASSERT_FALSE(Dispatcher().MayHaveWork());
    // The due time is never more than kLongestSkip after the last pass, so a sleep of that length
    // reaches it.
    std::this_thread::sleep_for(WakeNotingDispatcher::kLongestSkip);
    EXPECT_TRUE(Dispatcher().MayHaveWork());
}

TEST(WakeNotingDispatcher, AsksForEveryPassWhileASocketNotifierIsRegistered) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    {
        QSocketNotifier notifier(ends[0], QSocketNotifier::Read);
        // Uses up all ten passes. Nothing is ever written to the pipe, so it is the registration
        // alone that keeps asking.
        Settle();
        EXPECT_TRUE(Dispatcher().MayHaveWork());
    }
    // The notifier went with its scope, before the pipe is closed, and its count with it.
    Settle();
    EXPECT_FALSE(Dispatcher().MayHaveWork());
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
}  // namespace veltra

int main(int argc, char** argv) {
    // Must be set before the application object is made, which reads it. A platform chosen from
    // outside is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    veltra::WakeNotingDispatcher::Install();
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
