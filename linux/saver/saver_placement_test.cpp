/*
 * Checks PlacementOf with two tables, one of inputs that give a placement and one of inputs that
 * give an error text. Each test passes its rows through a helper that puts a program name in
 * front. The variant's alternative is asserted before it is read, since std::get on the wrong one
 * throws.
 */
#include "saver_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltra {
namespace {

using Kind = SaverPlacement::Kind;

std::variant<SaverPlacement, std::string> Placement(std::vector<const char*> arguments,
                                                    const char* xscreensaverWindow = nullptr) {
    // PlacementOf starts reading at index 1, so without this entry the first real argument would
    // be skipped.
    arguments.insert(arguments.begin(), "veltra");
    return PlacementOf(static_cast<int>(arguments.size()), arguments.data(), xscreensaverWindow);
}

TEST(SaverPlacement, TheArgumentsAndXScreenSaverWindowChooseTheWindow) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        const char* xscreensaverWindow;
        SaverPlacement placement;
    };
    // An empty placement {} means the default, the saver's own window. 31457287 is 0x1e00007 in
    // decimal, so those two rows name the same id. The row with -root and 4194305 shows the
    // variable winning over the root switch.
    const Case cases[] = {
        {"nothing", {}, nullptr, {}},
        {"the run switch", {"/s"}, nullptr, {}},
        {"an empty XSCREENSAVER_WINDOW", {"/s"}, "", {}},
        {"--window-id in hex", {"--window-id", "0x1e00007"}, nullptr, {Kind::ForeignWindow, 0x1e00007}},
        {"-window-id in decimal", {"-window-id", "31457287"}, nullptr, {Kind::ForeignWindow, 31457287}},
        {"0X", {"--window-id", "0X1E"}, nullptr, {Kind::ForeignWindow, 0x1e}},
        {"after other arguments", {"/s", "--window-id", "42"}, nullptr, {Kind::ForeignWindow, 42}},
        {"XSCREENSAVER_WINDOW", {}, "0x400001", {Kind::ForeignWindow, 0x400001}},
        {"XSCREENSAVER_WINDOW in decimal", {"-root"}, "4194305", {Kind::ForeignWindow, 4194305}},
        {"--window-id before the variable", {"--window-id", "7"}, "8", {Kind::ForeignWindow, 7}},
        {"-root", {"-root"}, nullptr, {Kind::RootWindow}},
        {"--root", {"--root"}, nullptr, {Kind::RootWindow}},
        {"root is a word of its own", {"-rooted"}, nullptr, {}},
    };
    for (const Case& c : cases) {
        const auto placement = Placement(c.arguments, c.xscreensaverWindow);
        ASSERT_TRUE(std::holds_alternative<SaverPlacement>(placement)) << c.name;
        EXPECT_EQ(std::get<SaverPlacement>(placement), c.placement) << c.name;
    }
}

TEST(SaverPlacement, AWindowIdThatIsNoNumberIsAnErrorThatSaysWhere) {
    struct Case {
        std::vector<const char*> arguments;
        const char* xscreensaverWindow;
        const char* error;
    };
    // 0x100000000 is one more than the largest 32-bit id, and -5 fails because std::from_chars
    // takes no minus sign for an unsigned type.
    const Case cases[] = {
        {{"--window-id"}, nullptr, "--window-id needs a window id"},
        {{"--window-id", "0"}, nullptr, "--window-id is not a window id: \"0\""},
        {{"-window-id", "0x"}, nullptr, "-window-id is not a window id: \"0x\""},
        {{"--window-id", "12ab"}, nullptr, "--window-id is not a window id: \"12ab\""},
        {{"--window-id", "-5"}, nullptr, "--window-id is not a window id: \"-5\""},
        {{"--window-id", "0x100000000"}, nullptr, "--window-id is not a window id: \"0x100000000\""},
        {{}, "window", "XSCREENSAVER_WINDOW is not a window id: \"window\""},
    };
    for (const Case& c : cases) {
        const auto placement = Placement(c.arguments, c.xscreensaverWindow);
        ASSERT_TRUE(std::holds_alternative<std::string>(placement)) << c.error;
        // The whole text is compared, so rewording a message in PlacementOf means changing its
        // rows here too.
        EXPECT_EQ(std::get<std::string>(placement), c.error);
    }
}

}  // namespace
}  // namespace veltra
