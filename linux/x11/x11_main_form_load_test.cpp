#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QWheelEvent>
#include <QWindow>
#include <string>

#include "color_cycle.h"
#include "fake_tick_source.h"
#include "x11_main_form.h"
#include "saver_window_probe.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

const ScreenShape kVga{QRect(0, 0, 640, 480), 1};
constexpr int kFrames = 300;
constexpr int kEventsAFrame = 100;

// A settings file of over a megabyte: a thousand other sections and a line of
// half a megabyte before the saver's own, and more after it.
std::string MegabyteSettingsFile() {
    std::string text = "; " + std::string(512 * 1024, '#') + "\n";
    for (int i = 0; i < 1000; ++i)
        text +=
            "[Other" + std::to_string(i) + "]\ndx=99\nSpeed=99\n" + std::string(500, ';') + "\n";
    text += "[VELTRA]\r\ndx=7\r\ndy=-5\r\ndt1=3\r\ndt2=2\r\nSpeed=0\r\nInterval=3\r\n";
    return text + "[After]\nx=" + std::string(64 * 1024, 'y') + "\n";
}

// Everything that may reach the saver between two frames without ending it:
// mouse movements within its first second, the right and middle buttons, the
// wheel, keys going up, paints asked for by the program and exposes by the
// window system, all over the window and beyond it.
void Flood(X11MainForm* saver, QRandomGenerator& random) {
    const auto anywhere = [&] {
        return QPointF(random.bounded(-50, 700), random.bounded(-50, 530));
    };
    const auto someRect = [&] {
        return QRect(random.bounded(-50, 640), random.bounded(-50, 480), random.bounded(1, 400),
                     random.bounded(1, 300));
    };
    for (int i = 0; i < kEventsAFrame; ++i) {
        const QPointF at = anywhere();
        switch (random.bounded(7)) {
            case 0:
                QCoreApplication::postEvent(
                    saver, new QMouseEvent(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                                           Qt::NoModifier));
                break;
            case 1:
                for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
                    QCoreApplication::postEvent(
                        saver, new QMouseEvent(QEvent::MouseButtonPress, at, at, button, button,
                                               Qt::NoModifier));
                    QCoreApplication::postEvent(
                        saver, new QMouseEvent(QEvent::MouseButtonRelease, at, at, button,
                                               Qt::NoButton, Qt::NoModifier));
                }
                break;
            case 2:
                QCoreApplication::postEvent(
                    saver, new QWheelEvent(at, at, QPoint(), QPoint(0, 120), Qt::NoButton,
                                           Qt::NoModifier, Qt::NoScrollPhase, false));
                break;
            case 3:
                QCoreApplication::postEvent(
                    saver, new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier));
                break;
            case 4:
            case 5:
                saver->update(someRect());
                break;
            default:
                QCoreApplication::postEvent(saver->windowHandle(),
                                            new QExposeEvent(QRegion(someRect())));
                break;
        }
    }
}

using MainFormLoadTest = TempConfigHome;

// Frame after frame with a flood of events in between, from a settings file
// of a megabyte: every frame leaves exactly its own edges on black, the centre
// keeps its margins, nothing but a key ends the saver, and a key still does.
TEST_F(MainFormLoadTest, AFloodOfEventsAndAMegabyteSettingsFileLeaveEveryFrameToItsRules) {
    WriteText("VELTRA.INI", MegabyteSettingsFile());
    FakeTickSource ticks(5000, 0);  // the clock stands still: every movement comes early
    Application app;
    X11MainForm* saver = app.CreateForm<X11MainForm>(ticks, kVga);
    const AnimationState& s = saver->State();
    ASSERT_EQ(s.dx, 7);
    ASSERT_EQ(s.dy, -5);
    ASSERT_EQ(s.Speed, 0);
    ASSERT_EQ(s.Interval, 3);

    QRandomGenerator random(7);
    int frames = 0;
    // One frame and what must hold after it; a failure ends the run.
    const auto frame = [&](uint32_t& due) {
        const int16_t phase = s.ColorPhase;
        due = saver->AppIdle();
        ++frames;
        EXPECT_EQ(s.LineColor, PhaseColor(phase)) << "frame " << frames;
        // The margins of the window as it is: full screen may have resized it.
        const QSize size = OnScreen(*saver).size();
        EXPECT_TRUE(s.PosX >= 96 && s.PosX <= size.width() - 96)
            << s.PosX << " in frame " << frames;
        EXPECT_TRUE(s.PosY >= 96 && s.PosY <= size.height() - 96)
            << s.PosY << " in frame " << frames;
        ASSERT_EQ(OnScreen(*saver), OnlyTheFramesEdges(s, size)) << "frame " << frames;
        if (frames % 50 == 0) {
            ASSERT_EQ(OnScreen(*saver), OnScreen(*saver)) << "frame " << frames;
        }
        if (frames < kFrames) {
            Flood(saver, random);
        } else {
            QCoreApplication::postEvent(
                saver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        }
    };
    app.SetOnFrame(
        [&] {
            uint32_t due = 0;
            frame(due);
            if (::testing::Test::HasFatalFailure()) app.Terminate(1);
            return due;
        },
        ticks);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frames, kFrames) << "the key ended the saver right after the frame it came in";
    EXPECT_TRUE(saver->isHidden());
    EXPECT_TRUE(s.dx == 7 || s.dx == -7) << "only a bounce changes a step, and only its sign";
    EXPECT_TRUE(s.dy == 5 || s.dy == -5);
}

}  // namespace
}  // namespace veltra
