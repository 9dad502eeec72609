#pragma once

#include <QApplication>
#include <memory>

namespace veltra {

// Qt's application object for this process. It is given only the program's
// name, so that no command-line argument can switch on one of Qt's own
// options. When no window system can be reached it says so in one line on
// standard error and ends the process with exit code 1, where Qt would abort
// and dump core.
std::unique_ptr<QApplication> StartPlatform(const char* programName);

// Says in one line on standard error that no window system can be reached,
// with what the environment names.
void ReportNoWindowSystem();

}  // namespace veltra
