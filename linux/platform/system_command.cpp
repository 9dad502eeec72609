/*
 * Carries out minimise, maximise, restore and close on a Qt widget, and sets the result to 0
 * whatever the command.
 */
#include "system_command.h"

namespace veltra {

void DefaultSysCommand(QWidget& form, SysCommandMessage& message) {
    // Clears the low four bits before comparing, so 0xF103 is treated as 0xF100.
    switch (message.CmdType & 0xFFF0) {
        case SC_MINIMIZE:
            form.showMinimized();
            break;
        case SC_MAXIMIZE:
            form.showMaximized();
            break;
        case SC_RESTORE:
            form.showNormal();
            break;
        case SC_CLOSE:
            form.close();
            break;
        default:
            break;
    }
    message.Result = 0;
}

}  // namespace veltra
