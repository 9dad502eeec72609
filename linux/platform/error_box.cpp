/*
 * Builds the critical message box without showing it; the caller owns it.
 */
#include "error_box.h"

namespace veltra {

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& caption, const QString& text) {
    return std::make_unique<QMessageBox>(QMessageBox::Critical, caption, text, QMessageBox::Ok);
}

}  // namespace veltra
