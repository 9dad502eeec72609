#include "saver_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltra {
namespace {

using Kind = SaverPlacement::Kind;

std::variant<SaverPlacement, std::string> Placement(std::vector<const char*> arguments,
                                                    const char* hostVariable = nullptr) {
    arguments.insert(arguments.begin(), "veltra");
    return PlacementOf(static_cast<int>(arguments.size()), arguments.data(), hostVariable);
}

TEST(SaverPlacement, TheArgumentsAndTheHostsVariableChooseTheWindow) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        const char* hostVariable;
        SaverPlacement placement;
    };
    const Case cases[] = {
        {"nothing", {}, nullptr, {}},
        {"the run switch", {"/s"}, nullptr, {}},
        {"an empty host variable", {"/s"}, "", {}},
        {"--window-id in hex", {"--window-id", "0x1e00007"}, nullptr, {Kind::HostWindow, 0x1e00007}},
        {"-window-id in decimal", {"-window-id", "31457287"}, nullptr, {Kind::HostWindow, 31457287}},
        {"0X", {"--window-id", "0X1E"}, nullptr, {Kind::HostWindow, 0x1e}},
        {"after other arguments", {"/s", "--window-id", "42"}, nullptr, {Kind::HostWindow, 42}},
        {"the host's variable", {}, "0x400001", {Kind::HostWindow, 0x400001}},
        {"the host's variable in decimal", {"-root"}, "4194305", {Kind::HostWindow, 4194305}},
        {"--window-id before the variable", {"--window-id", "7"}, "8", {Kind::HostWindow, 7}},
        {"-root", {"-root"}, nullptr, {Kind::RootWindow}},
        {"--root", {"--root"}, nullptr, {Kind::RootWindow}},
        {"root is a word of its own", {"-rooted"}, nullptr, {}},
    };
    for (const Case& c : cases) {
        const auto placement = Placement(c.arguments, c.hostVariable);
        ASSERT_TRUE(std::holds_alternative<SaverPlacement>(placement)) << c.name;
        EXPECT_EQ(std::get<SaverPlacement>(placement), c.placement) << c.name;
    }
}

TEST(SaverPlacement, AWindowIdThatIsNoNumberIsAnErrorThatSaysWhere) {
    struct Case {
        std::vector<const char*> arguments;
        const char* hostVariable;
        const char* error;
    };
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
        const auto placement = Placement(c.arguments, c.hostVariable);
        ASSERT_TRUE(std::holds_alternative<std::string>(placement)) << c.error;
        EXPECT_EQ(std::get<std::string>(placement), c.error);
    }
}

}  // namespace
}  // namespace veltra
