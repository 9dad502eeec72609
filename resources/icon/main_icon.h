#pragma once

#include <QIcon>

namespace veltra {

// The icon group "MAINICON" as the windows show it, built into the program as
// a Qt resource, for every window's setWindowIcon.
QIcon MainIcon();

}  // namespace veltra
