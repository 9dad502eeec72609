#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

namespace veltra {

// Each error box the program opens, as the user meets it: its caption and
// text, as "caption / text", kept in `seen`, and then its OK button pressed,
// so that the test goes on past the box's own modal loop. Watches while it lives.
class ErrorBoxWatch : public QObject {
public:
    ErrorBoxWatch() {
        connect(&check_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            seen.push_back((box->windowTitle() + " / " + box->text()).toStdString());
            box->button(QMessageBox::Ok)->click();
        });
        check_.start(0);
    }

    std::vector<std::string> seen;

private:
    QTimer check_;
};

}  // namespace veltra
