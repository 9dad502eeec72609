/*
 * Drives the saver window with made-up input, paints and clock readings, then checks its state,
 * whether it is hidden and which pixels it leaves. The fixture's clock is shared with the form, so
 * a test moves it and the next event is judged by the new time. Tests of the starting state look
 * at a form just created; those of input and drawing show it first and let its first paint
 * through, since a paint still waiting would blacken a frame. The application owns the form, so a
 * pointer to it holds only until the next saver is created or the application ends.
 */
#include "x11_main_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "cursor_display.h"
#include "fake_tick_source.h"
#include "saver_window_probe.h"
#include "settings_options.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

// Both carry a full alpha byte, as QImage::pixel returns it for opaque pixels; without it no
// comparison would match.
constexpr QRgb kBlack = 0xFF000000, kGreen = 0xFF00FF00;
// A fixed shape keeps the expected numbers the same on every display, and the ratio of 1 makes
// logical and device pixels equal.
const ScreenShape kVga{QRect(0, 0, 640, 480), 1};

// An application with one saver window on a fake clock, in a private
// configuration directory.
class MainFormTest : public TempConfigHome {
protected:
    // Replaces the application of an earlier call, and the form with it, so a test that loops over
    // cases must not keep the old pointer. The form comes back hidden.
    X11MainForm* CreateSaver(ScreenShape screen = kVga) {
        app_ = std::make_unique<Application>();
        return app_->CreateForm<X11MainForm>(ticks_, screen);
    }
    // Shown on the whole screen and painted, as the message loop does first.
    X11MainForm* ShownSaver() {
        X11MainForm* saver = CreateSaver(X11DesktopShape());
        saver->show();
        // Showing only queues the first expose and paint. They are delivered here, so that a frame
        // drawn next is not painted over later.
        QCoreApplication::processEvents();
        return saver;
    }
    void EndApplication() { app_.reset(); }
    // Draws one frame at once: the due time that AppIdle returns is dropped, so frames follow each
    // other without a wait.
    void Frame(X11MainForm* saver) { saver->AppIdle(); }

    // Declared before the application, and so destroyed after it: the form reads this clock by
    // reference and must not outlive it.
    FakeTickSource ticks_{5000, 1};
    std::unique_ptr<Application> app_;
};

// Goes row by row and takes every pixel that differs from opaque black, so a faint or wrongly
// coloured one counts as lit too.
std::vector<QPoint> LitPixels(const QImage& image) {
    std::vector<QPoint> lit;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kBlack) lit.emplace_back(x, y);
    return lit;
}

// A mouse event at `at`, by default somewhere the pointer has not been.
void Send(X11MainForm* saver, QEvent::Type type, Qt::MouseButton button,
          QPointF at = QCursor::pos() + QPoint(10, 10)) {
    // Qt's button state is the one after the event: a press lists its button as held, a release
    // lists none, and a movement sent with NoButton has none either.
    QMouseEvent event(type, saver->mapFromGlobal(at), at, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    // Sent, not posted: the handlers have run when this returns, so a test can look at the window
    // in its next line.
    QCoreApplication::sendEvent(saver, &event);
}

void Key(X11MainForm* saver, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(saver, &event);
}

TEST_F(MainFormTest, WithoutASettingsFileTheStateStartsFromTheDefaults) {
    const X11MainForm* saver = CreateSaver();
    const AnimationState& s = saver->State();
    EXPECT_EQ(s.dx, 4);
    EXPECT_EQ(s.dy, 4);
    EXPECT_EQ(s.dt1, 3);
    EXPECT_EQ(s.dt2, 1);
    EXPECT_EQ(s.Speed, 10);
    EXPECT_EQ(s.Interval, 500);
    // The count starts at the interval: 500 by default, and 0 in the next test, where the file
    // stores Interval=0.
    EXPECT_EQ(s.ColorCount, 500);
    EXPECT_EQ(s.ColorPhase, 1);
    EXPECT_EQ(s.LineColor, 0x00FFFFFFu);
    EXPECT_EQ(s.Alpha, 0);
    EXPECT_EQ(s.Beta, 0);
    EXPECT_EQ(s.OldX, VertexPoints{});
    EXPECT_EQ(s.OldY, VertexPoints{});
    EXPECT_EQ(s.StartTick, 5000u);
    EXPECT_EQ(saver->windowTitle(), "MainForm");
    EXPECT_TRUE(saver->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(saver->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(saver->geometry(), kVga.geometry) << "also where full screen means nothing";
    EXPECT_TRUE(saver->isHidden()) << "the message loop shows it";
}

TEST_F(MainFormTest, StoredSettingsAreTakenAsTheirLow16BitsWithNoRangeApplied) {
    // 70000 is 65536 + 4464, so dx keeps 4464; -1 has all 16 low bits set, which the unsigned
    // Speed reads as 65535. 259 would become 3 if only a byte were kept.
    WriteText("VELTRA.INI", "[VELTRA]\ndx=70000\ndy=-3\ndt1=259\nSpeed=-1\nInterval=0\n");
    const AnimationState& s = CreateSaver()->State();
    EXPECT_EQ(s.dx, 4464);
    EXPECT_EQ(s.dy, -3);
    EXPECT_EQ(s.dt1, 259);
    EXPECT_EQ(s.dt2, 1) << "a missing key keeps its default";
    EXPECT_EQ(s.Speed, 65535);
    EXPECT_EQ(s.Interval, 0);
    EXPECT_EQ(s.ColorCount, 0);
}

// What a host's command line gives holds over the file, for this run alone.
TEST_F(MainFormTest, TheCommandLinesSettingsTakeThePlaceOfTheFilesAndAreNotWritten) {
    const std::string file = "[VELTRA]\ndx=9\nSpeed=30\nInterval=700\n";
    WriteText("VELTRA.INI", file);
    SetRunOverrides({.dx = 2, .Interval = 40});
    const AnimationState& s = CreateSaver()->State();
    // The overrides belong to the process, not to the form, and would reach the tests that follow.
    // The form has taken its settings at creation, so clearing them here changes nothing in its
    // state.
    SetRunOverrides({});
    EXPECT_EQ(s.dx, 2);
    EXPECT_EQ(s.Interval, 40);
    EXPECT_EQ(s.Speed, 30) << "a setting that no option gives keeps the file's";
    EXPECT_EQ(TextOf("VELTRA.INI"), file);
}

TEST_F(MainFormTest, TheSolidStartsAtHalfTheScreenInDevicePixels) {
    struct Case {
        ScreenShape screen;
        uint16_t x, y;
    };
    // Halves are rounded down: 1023 gives 511 and 767 gives 383. At a ratio of 2 the 640 by 480
    // logical pixels are 1280 by 960 of the device, so the middle is 640, 480.
    const Case cases[] = {
        {kVga, 320, 240},
        {{QRect(0, 0, 1023, 767), 1}, 511, 383},
        {{QRect(0, 0, 640, 480), 2}, 640, 480},
    };
    for (const Case& c : cases) {
        const AnimationState& s = CreateSaver(c.screen)->State();
        EXPECT_EQ(s.PosX, c.x) << c.screen.geometry.width() << " at " << c.screen.devicePixelRatio;
        EXPECT_EQ(s.PosY, c.y);
    }
}

TEST_F(MainFormTest, ThePointerIsHiddenFromCreationToDestruction) {
    CreateSaver();
    // Stops the test here if there is no override cursor, since the next line dereferences it.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    EndApplication();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainFormTest, AnyKeyAndALeftClickCloseAtOnceTheOtherButtonsDoNot) {
    struct Case {
        const char* name;
        std::function<void(X11MainForm*)> input;
        bool closes;
    };
    // Tab and Shift+Tab have cases of their own because QWidget tries them as a change of focus
    // before it passes them to keyPressEvent; Qt reports the second as Key_Backtab. The two halves
    // of a left click stand alone to show that it takes both to close.
    const Case cases[] = {
        {"a letter", [](X11MainForm* w) { Key(w, Qt::Key_A, Qt::NoModifier); }, true},
        {"a shifted letter", [](X11MainForm* w) { Key(w, Qt::Key_A, Qt::ShiftModifier); }, true},
        {"Escape", [](X11MainForm* w) { Key(w, Qt::Key_Escape, Qt::NoModifier); }, true},
        {"Tab", [](X11MainForm* w) { Key(w, Qt::Key_Tab, Qt::NoModifier); }, true},
        {"Shift+Tab", [](X11MainForm* w) { Key(w, Qt::Key_Backtab, Qt::ShiftModifier); }, true},
        {"Alt alone", [](X11MainForm* w) { Key(w, Qt::Key_Alt, Qt::AltModifier); }, true},
        {"Alt+F4", [](X11MainForm* w) { Key(w, Qt::Key_F4, Qt::AltModifier); }, true},
        {"left click",
         [](X11MainForm* w) {
             Send(w, QEvent::MouseButtonPress, Qt::LeftButton);
             Send(w, QEvent::MouseButtonRelease, Qt::LeftButton);
         },
         true},
        {"left button only pressed",
         [](X11MainForm* w) { Send(w, QEvent::MouseButtonPress, Qt::LeftButton); }, false},
        {"left button only released",
         [](X11MainForm* w) { Send(w, QEvent::MouseButtonRelease, Qt::LeftButton); }, false},
        {"right click",
         [](X11MainForm* w) {
             Send(w, QEvent::MouseButtonPress, Qt::RightButton);
             Send(w, QEvent::MouseButtonRelease, Qt::RightButton);
         },
         false},
        {"middle click",
         [](X11MainForm* w) {
             Send(w, QEvent::MouseButtonPress, Qt::MiddleButton);
             Send(w, QEvent::MouseButtonRelease, Qt::MiddleButton);
         },
         false},
    };
    for (const Case& c : cases) {
        // Each case needs a new window, as one that closed would stay hidden and pass for the next
        // case's result.
        X11MainForm* saver = ShownSaver();
        c.input(saver);
        EXPECT_EQ(saver->isHidden(), c.closes) << c.name;
    }
}

TEST_F(MainFormTest, AMouseMovementClosesOnlyMoreThan1000msAfterCreation) {
    struct Case {
        const char* name;
        uint32_t created;
        uint32_t elapsed;
        bool closes;
    };
    // The limit itself does not close, one millisecond more does. From 0xFFFFFE00 the counter
    // wraps after 512 ms, so 1000 ms later it reads 488; only an unsigned difference still gives
    // 1000.
    const Case cases[] = {
        {"at once", 5000, 0, false},
        {"at 1000 ms", 5000, 1000, false},
        {"at 1001 ms", 5000, 1001, true},
        {"across the wrap, at 1000 ms", 0xFFFFFE00, 1000, false},
        {"across the wrap, at 1001 ms", 0xFFFFFE00, 1001, true},
    };
    for (const Case& c : cases) {
        // A step of 0 makes the clock stand still, so that readings during creation and the first
        // paint add nothing to the elapsed time under test.
        ticks_ = FakeTickSource(c.created, 0);
        X11MainForm* saver = ShownSaver();
        ticks_.now = c.created + c.elapsed;
        Send(saver, QEvent::MouseMove, Qt::NoButton);
        EXPECT_EQ(saver->isHidden(), c.closes) << c.name;
    }
}

TEST_F(MainFormTest, AMovementReportedToWhereThePointerAlreadyIsIsNoMovement) {
    // Qt reports one before a button event when it has not yet seen the pointer.
    X11MainForm* saver = ShownSaver();
    // Well past the first 1000 ms, so that time alone no longer keeps a movement from closing the
    // window.
    ticks_.now += 5000;
    Send(saver, QEvent::MouseMove, Qt::NoButton, QCursor::pos());
    Send(saver, QEvent::MouseButtonPress, Qt::RightButton, QCursor::pos());
    Send(saver, QEvent::MouseButtonRelease, Qt::RightButton, QCursor::pos());
    EXPECT_FALSE(saver->isHidden());
    Send(saver, QEvent::MouseMove, Qt::NoButton, QCursor::pos() + QPoint(1, 0));
    EXPECT_TRUE(saver->isHidden()) << "one pixel is a movement";
}

// Records the regions of the paints a widget receives.
struct PaintLog : QObject {
    std::vector<QRegion> regions;
    // Returning false passes the event on, so the window still paints as it would without the log.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

TEST_F(MainFormTest, AFrameIsDrawnIntoTheWindowsOwnPixelsWithoutAPaint) {
    X11MainForm* saver = ShownSaver();
    EXPECT_EQ(LitPixels(OnScreen(*saver)), std::vector<QPoint>{}) << "the first paint is black";
    PaintLog paints;
    // Installed after the first paint, so the log holds only what the frame itself brings about.
    saver->installEventFilter(&paints);
    Frame(saver);
    const std::vector<QPoint> lit = LitPixels(OnScreen(*saver));
    // The loop below would pass on a window with nothing drawn, so there must be lit pixels first.
    ASSERT_FALSE(lit.empty());
    for (const QPoint& p : lit) ASSERT_EQ(OnScreen(*saver).pixel(p), kGreen);
    EXPECT_TRUE(paints.regions.empty()) << "a paint would blacken the frame";
}

// Asked for by the program or by the window system uncovering part of the window.
TEST_F(MainFormTest, APaintOfPartOfTheWindowBlackensExactlyThatPart) {
    struct Way {
        const char* name;
        void (*ask)(X11MainForm&, const QRect&);
    };
    const Way ways[] = {
        {"update", [](X11MainForm& w, const QRect& r) { w.update(r); }},
        {"expose",
         [](X11MainForm& w, const QRect& r) {
             QExposeEvent expose{QRegion(r)};
             QCoreApplication::sendEvent(w.windowHandle(), &expose);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        X11MainForm* saver = ShownSaver();
        Frame(saver);
        Frame(saver);
        const QImage before = OnScreen(*saver);
        // As wide as that corner's x, the rectangle covers columns 0 to OldX[1] - 1 and leaves the
        // corner's own column as it was.
        const QRect asked(0, 0, saver->State().OldX[1], saver->height());  // cuts through the solid
        way.ask(*saver, asked);
        // An update only queues its paint, which arrives here.
        QCoreApplication::processEvents();
        const QImage after = OnScreen(*saver);
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                ASSERT_EQ(after.pixel(x, y), asked.contains(x, y) ? kBlack : before.pixel(x, y))
                    << x << "," << y;
        // Shows that the rectangle did take lit pixels away; over plain black the loop above would
        // prove nothing.
        EXPECT_NE(after, before);

        // The next frame erases black on black and draws the whole solid again,
        // as a frame drawn on a black window would.
        Frame(saver);
        EXPECT_EQ(OnScreen(*saver), OnlyTheFramesEdges(saver->State(), after.size()));
        saver->close();
    }
}

// A clock on which a key is pressed at its first reading once the first
// frame has begun: while that frame is drawn, or else before the next.
struct KeyDuringTheFrame : FakeTickSource {
    using FakeTickSource::FakeTickSource;
    // Null until the test arms the clock, so the readings made while the form is created press no
    // key.
    X11MainForm* window = nullptr;
    int16_t alphaBefore = 0;
    bool pressed = false;
    uint32_t GetTickCount() override {
        // A changed Alpha is the sign that the frame has begun, as each frame turns the solid.
        if (window && !pressed && window->State().Alpha != alphaBefore) {
            // Posted, so the key waits in the queue until the message loop takes events again;
            // sending it would close the window in the middle of the frame.
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
            pressed = true;
        }
        return FakeTickSource::GetTickCount();
    }
};

TEST_F(MainFormTest, AKeyDuringAFrameClosesTheWindowOnlyAfterTheFrame) {
    KeyDuringTheFrame ticks(5000, 1);
    Application app;
    X11MainForm* saver = app.CreateForm<X11MainForm>(ticks, kVga);
    ticks.alphaBefore = saver->State().Alpha;
    // Arms the clock, with the angle to compare against already in place.
    ticks.window = saver;
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(ticks.pressed);
    EXPECT_TRUE(saver->isHidden());
    // One frame adds dt1 once: with the defaults Alpha goes from 0 to 3, and a second frame would
    // have made it 6.
    EXPECT_EQ(saver->State().Alpha, static_cast<int16_t>(ticks.alphaBefore + saver->State().dt1))
        << "the frame ran to its end, and no second frame began";
}

}  // namespace
}  // namespace veltra
