/*
 * Drives the form through a fake window and a clock set by hand, so that timing is exact and no
 * real window is needed. Three tables of cases cover which input closes the window, when the next
 * frame is due, and which system command is swallowed. Each case builds a fresh form, window and
 * clock, so no press, pointer position or count carries over to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fake_tick_source.h"
#include "main_form.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

// A saver window that counts how often the form closed it, keeps the frame
// handler, and takes `drawing` milliseconds of its clock to show a frame.
class CountingWindow : public SaverWindowHost {
public:
    int closes = 0;
    FrameHandler frame;
    // Borrowed, and may stay null: then showing a frame takes no time.
    FakeTickSource* clock = nullptr;
    uint32_t drawing = 0;

private:
    // The overrides can be private because the form calls them through SaverWindowHost, where they
    // are public.
    void Maximize() override {}
    void ShowCursor(bool) override {}
    PixelSize ScreenSize() override { return {640, 480}; }
    void SetFrameHandler(FrameHandler handler) override { frame = std::move(handler); }
    // The drawing callback is dropped, so no frame is computed. The clock moves on inside this
    // call, which lets a test tell a wait measured after the drawing from one measured before it.
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>&) override {
        if (clock) clock->now += drawing;
    }
    // Only counts, so the form goes on taking input after a close and a second close would show.
    void Close() override { ++closes; }
};

// One raw fact, as a host reports it.
using Input = std::function<void(TMainForm&)>;

Input Key() {
    return [](TMainForm& form) { form.FormKeyDown(); };
}
Input Down(MouseButton button) {
    // The button is captured by copy, since the input runs long after this function has returned.
    return [=](TMainForm& form) { form.ButtonDown(button); };
}
Input Up(MouseButton button, bool overWindow = true) {
    return [=](TMainForm& form) { form.ButtonUp(button, overWindow); };
}
Input At(int x, int y) {
    return [=](TMainForm& form) { form.PointerAt({x, y}); };
}

constexpr MouseButton kLeft = MouseButton::Left, kRight = MouseButton::Right,
                      kMiddle = MouseButton::Middle, kOther = MouseButton::Other;

using MainFormInputTest = TempConfigHome;

// Each case replays its inputs in order at one instant, `elapsed` ms after creation. The case
// across the wrap starts 512 ticks before 2^32, so 1001 ms later the count reads 489, and the form
// must still see 1001 ms gone by.
TEST_F(MainFormInputTest, AKeyALeftClickAndALateMovementEndTheSaverNothingElseDoes) {
    struct Case {
        const char* name;
        std::optional<PointerPosition> seenAtCreation;
        uint32_t createdAt;
        uint32_t elapsed;  // from creation to the input
        std::vector<Input> input;
        bool closes;
    };
    // Empty: the case reports no position at creation, so its first At is the one that is only
    // remembered.
    const std::optional<PointerPosition> unknown;
    const PointerPosition middle{320, 240};
    const Case cases[] = {
        {"any key, at once", middle, 5000, 0, {Key()}, true},
        {"a left click, at once", middle, 5000, 0, {Down(kLeft), Up(kLeft)}, true},
        {"the left button released beyond the window", middle, 5000, 0,
         {Down(kLeft), Up(kLeft, false)}, false},
        {"the left button only pressed", middle, 5000, 0, {Down(kLeft)}, false},
        {"the left button only released", middle, 5000, 0, {Up(kLeft)}, false},
        {"released, then pressed", middle, 5000, 0, {Up(kLeft), Down(kLeft)}, false},
        {"a release beyond the window uses up the press", middle, 5000, 0,
         {Down(kLeft), Up(kLeft, false), Up(kLeft)}, false},
        {"a right click", middle, 5000, 5000, {Down(kRight), Up(kRight)}, false},
        {"a middle click", middle, 5000, 5000, {Down(kMiddle), Up(kMiddle)}, false},
        {"another button's click", middle, 5000, 5000, {Down(kOther), Up(kOther)}, false},
        {"the right button down, the left one up", middle, 5000, 0, {Down(kRight), Up(kLeft)}, false},
        {"the left button down across a right click", middle, 5000, 0,
         {Down(kLeft), Down(kRight), Up(kRight), Up(kLeft)}, true},
        {"a movement at 1000 ms", middle, 5000, 1000, {At(321, 240)}, false},
        {"a movement at 1001 ms", middle, 5000, 1001, {At(321, 240)}, true},
        {"a movement at 1001 ms, across the wrap", middle, 0xFFFFFE00, 1001, {At(321, 240)}, true},
        {"the pointer reported where it stood", middle, 5000, 5000, {At(320, 240)}, false},
        {"...and before a right click there", middle, 5000, 5000,
         {At(320, 240), Down(kRight), Up(kRight), At(320, 240)}, false},
        {"one pixel down", middle, 5000, 5000, {At(320, 241)}, true},
        {"the first position, where none was known, is no movement", unknown, 5000, 5000,
         {At(10, 10), At(10, 10)}, false},
        {"...a change from it is", unknown, 5000, 5000, {At(10, 10), At(11, 10)}, true},
    };
    for (const Case& c : cases) {
        CountingWindow window;
        FakeTickSource ticks(c.createdAt, 0);
        TMainForm form(window, ticks);
        // Gives the form its starting position. Without it the single At of the movement cases
        // would be a first sighting and close nothing.
        if (c.seenAtCreation) form.PointerAt(*c.seenAtCreation);
        form.FormCreate();
        // Set after FormCreate, which has taken createdAt as the start tick by then.
        ticks.now = c.createdAt + c.elapsed;
        for (const Input& input : c.input) input(form);
        // Compares the exact count, so a case that closes must do so once: a press and its release
        // together make one close, not two.
        EXPECT_EQ(window.closes, c.closes ? 1 : 0) << c.name;
    }
}

// The due tick is the start, plus the drawing time, plus Speed: 1000 + 7 + 10 = 1017. In the last
// case 0xFFFFFFFA is 6 short of 2^32, so 2 ms of drawing and 10 of waiting end at 6.
TEST_F(MainFormInputTest, TheNextFrameIsDueSpeedMillisecondsAfterTheFrameWasShown) {
    struct Case {
        const char* name;
        const char* speed;  // as the settings file holds it
        uint32_t start;
        uint32_t drawing;  // how long the frame took to show
        uint32_t due;
    };
    const Case cases[] = {
        {"Speed 0: the next frame at once", "0", 1000, 0, 1000},
        {"Speed 10, measured from the end of the drawing", "10", 1000, 7, 1017},
        {"Speed -1 is 65535 ms", "-1", 1000, 0, 1000 + 65535},
        {"across the wrap past 2^32", "10", 0xFFFFFFFA, 2, 6},
    };
    for (const Case& c : cases) {
        // Written before FormCreate, which reads the settings once; the form keeps that Speed
        // afterwards.
        WriteText("VELTRA.INI", std::string("[VELTRA]\nSpeed=") + c.speed + "\n");
        FakeTickSource ticks(c.start, 0);
        CountingWindow window;
        window.clock = &ticks;
        window.drawing = c.drawing;
        TMainForm form(window, ticks);
        form.FormCreate();
        // Asserted rather than expected, because calling an empty std::function on the next line
        // would throw.
        ASSERT_TRUE(window.frame) << "creation installs the frame handler";
        EXPECT_EQ(window.frame(), c.due) << c.name;
    }
}

// Needs neither the settings fixture nor FormCreate, as WMSysCommand works on the message alone.
TEST(MainFormSysCommand, TheScreenSaveCommandIsSwallowedAndEveryOtherPassedOn) {
    struct Case {
        uint16_t command;
        bool swallowed;
    };
    // The swallowed commands differ only in their low four bits; 0xF130 and 0xF150 are the nearest
    // neighbours on either side once those bits are masked off.
    const Case cases[] = {
        {0xF140, true},  {0xF145, true},  {0xF14F, true},
        {0xF020, false}, {0xF060, false}, {0xF130, false}, {0xF150, false},
    };
    for (const Case& c : cases) {
        CountingWindow window;
        FakeTickSource ticks;
        TMainForm form(window, ticks);
        // Result starts at -1 so that a written 0 can be told from a field left alone.
        SysCommandMessage message{c.command, 10, 20, -1};
        EXPECT_EQ(form.WMSysCommand(message), c.swallowed) << std::hex << c.command;
        // What is passed on goes on unchanged, to the window system's own handling.
        EXPECT_EQ(message.Result, c.swallowed ? 0 : -1) << std::hex << c.command;
        EXPECT_EQ(message.CmdType, c.command);
        EXPECT_EQ(message.XPos, 10);
        EXPECT_EQ(message.YPos, 20);
        EXPECT_EQ(window.closes, 0) << std::hex << c.command;
    }
}

}  // namespace
}  // namespace veltra
