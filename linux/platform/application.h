#pragma once

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QWidget>
#include <exception>
#include <memory>
#include <utility>
#include <vector>


namespace veltra {

// The program's application object on Qt, for the dialog: its title, its
// forms and the message loop that runs them. Qt's own application object must exist
// first and outlive this one.
class Application : private QObject {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Kept here and not in Qt's display name, which X11 would append to every
    // window title.
    void SetTitle(QString title) { title_ = std::move(title); }

    // Builds a form of class Form from (*this, args...), keeps it until the
    // application ends, and runs its FormCreate with errors going to
    // HandleException. The first form becomes the main form; an error from the
    // constructor passes on and leaves no form behind.
    template <class Form, class... Args>
    Form* CreateForm(Args&&... args) {
        auto form = std::make_unique<Form>(*this, std::forward<Args>(args)...);
        Form* created = form.get();
        Adopt(std::move(form));
        RunGuarded([created] { created->FormCreate(); });
        return created;
    }

    QWidget* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until the main form is
    // closed or Terminate is called; returns the exit code: 0, or the one
    // that Terminate was given.
    int Run();
    void Terminate(int exitCode = 0);

    // The default error report: a critical message box captioned with the
    // title, the message followed by "。", one OK button.
    void HandleException(const std::exception& error);

    // Runs an event handler; whatever it throws goes to HandleException.
    template <class F>
    void RunGuarded(F&& handler) {
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    }

private:
    void Adopt(std::unique_ptr<QWidget> form);
    bool Ended() const;
    // The main form hidden, by a close or otherwise, ends the loop.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QString title_;
    std::vector<std::unique_ptr<QWidget>> forms_;
    QWidget* mainForm_ = nullptr;
    QEventLoop loop_;
    bool terminated_ = false;
    int exitCode_ = 0;
};

}  // namespace veltra
