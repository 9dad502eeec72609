/*
 * Sends system commands to freshly shown widgets and checks window state, visibility and result.
 */
#include "system_command.h"

#include <gtest/gtest.h>

namespace veltra {
namespace {

TEST(DefaultSysCommand, ActsOnTheWindowCommandsIgnoresTheRestAndAnswersZero) {
    struct Case {
        const char* name;
        uint16_t command;
        bool minimized, hidden;
    };
    const Case cases[] = {
        {"minimise", SC_MINIMIZE, true, false},
        {"the low four bits do not count", SC_MINIMIZE | 0x3, true, false},
        {"close", SC_CLOSE, false, true},
        {"an unknown command changes nothing", 0xF100, false, false},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that one command's effect does not carry into the next.
        QWidget form;
        form.show();
        // The result starts at -1, so a 0 afterwards must come from the call.
        SysCommandMessage message{c.command, 10, 20, -1};
        DefaultSysCommand(form, message);
        EXPECT_EQ(message.Result, 0) << c.name;
        EXPECT_EQ(form.windowState().testFlag(Qt::WindowMinimized), c.minimized) << c.name;
        // A minimised widget does not count as hidden in Qt, while a closed one does.
        EXPECT_EQ(form.isHidden(), c.hidden) << c.name;
    }
}

}  // namespace
}  // namespace veltra
