#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

namespace veltra {

// The message box of the application's default error report: stop icon, the
// caption and text as given, one OK button.
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text);

}  // namespace veltra
