#pragma once

#include <QWidget>

#include "sys_command.h"

namespace veltra {

// What any form does with a system command it does not handle itself: the
// window commands act on the window, the rest are ignored; the result is 0.
void DefaultSysCommand(QWidget& form, SysCommandMessage& message);

}  // namespace veltra
