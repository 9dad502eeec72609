/*
 * Exercises the application object with small probe forms: which form becomes the main one, where
 * thrown errors go, and how the loop and the forms end. ProbeForm writes into a Log held by the
 * test, which is how the last test learns the form's state at its destruction. Reported errors are
 * read back through ErrorBoxWatch as "caption / text".
 */
#include "application.h"
#include "error_box_watch.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>
#include <vector>

#include "error_box.h"

namespace veltra {
namespace {

// A form that records what happens to it.
struct ProbeForm : QWidget {
    struct Log {
        int creations = 0;
        // Starts true, so only a destructor that finds the form off the screen turns it false.
        bool visibleWhenDestroyed = true;
    };

    ProbeForm(Application&, Log& log, bool failInFormCreate = false)
        : log(log), failInFormCreate(failInFormCreate) {}
    ~ProbeForm() override { log.visibleWhenDestroyed = isVisible(); }

    void FormCreate() {
        ++log.creations;
        if (failInFormCreate) throw std::runtime_error("VELTRA.INI を読めません");
    }

    Log& log;
    bool failInFormCreate;
};

struct FailingForm : QWidget {
    explicit FailingForm(Application&) { throw std::runtime_error("no form description"); }
    void FormCreate() {}
};

TEST(Application, TheFirstFormCreatedIsTheMainFormAndFormCreateRuns) {
    Application app;
    ProbeForm::Log first, second;
    ProbeForm* main = app.CreateForm<ProbeForm>(first);
    app.CreateForm<ProbeForm>(second);
    EXPECT_EQ(app.MainForm(), main);
    EXPECT_EQ(first.creations, 1);
    EXPECT_EQ(second.creations, 1);
    EXPECT_TRUE(main->isHidden()) << "a form is first shown by Run";
}

TEST(Application, AnErrorInFormCreateIsReportedAndTheFormIsCreatedAllTheSame) {
    Application app;
    app.SetTitle("Veltra Screen Saver");
    // Set up before the form, since the report's modal box runs inside CreateForm.
    ErrorBoxWatch boxes;
    ProbeForm::Log log;
    ProbeForm* form = app.CreateForm<ProbeForm>(log, true);
    // Adopt takes the form before FormCreate runs, so the throw cannot undo it.
    EXPECT_EQ(app.MainForm(), form);
    EXPECT_EQ(boxes.seen, std::vector<std::string>{"Veltra Screen Saver / VELTRA.INI を読めません。"});
}

TEST(Application, AnErrorInTheConstructorPassesOnAndLeavesNoForm) {
    Application app;
    // The constructor throws inside make_unique, before Adopt and outside RunGuarded, so no form
    // is stored and no box appears.
    EXPECT_THROW(app.CreateForm<FailingForm>(), std::runtime_error);
    EXPECT_EQ(app.MainForm(), nullptr);
    EXPECT_EQ(app.Run(), 0) << "with no form there is nothing to run";
}

TEST(Application, RunGuardedSendsWhatAHandlerThrowsToTheReport) {
    Application app;
    app.SetTitle("Veltra");
    ErrorBoxWatch boxes;
    bool ran = false;
    app.RunGuarded([&] { ran = true; });
    app.RunGuarded([] { throw std::runtime_error("VELTRA.INI に書き込めません"); });
    EXPECT_TRUE(ran);
    EXPECT_EQ(boxes.seen, std::vector<std::string>{"Veltra / VELTRA.INI に書き込めません。"});
}

TEST(Application, TheErrorBoxIsCriticalWithTheCaptionTheTextAndOneOkButton) {
    const auto box = MakeErrorBox("Veltra Screen Saver", QString::fromUtf8("失敗。"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->windowTitle(), "Veltra Screen Saver");
    EXPECT_EQ(box->text(), QString::fromUtf8("失敗。"));
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

TEST(Application, TerminateEndsTheLoopWithItsExitCode) {
    // 0 is also the default exit code; 1 shows that the given code is passed on.
    for (const int code : {0, 1}) {
        Application app;
        ProbeForm::Log log;
        ProbeForm* form = app.CreateForm<ProbeForm>(log);
        // A zero timer fires only once events are processed, so Terminate arrives after Run has
        // shown the form and entered its loop.
        QTimer::singleShot(0, form, [&] { app.Terminate(code); });
        EXPECT_EQ(app.Run(), code);
        EXPECT_TRUE(form->isVisible()) << "Terminate ends the loop without closing the form";
    }
}

TEST(Application, FormsAreHiddenBeforeTheyAreDestroyed) {
    ProbeForm::Log log;
    {
        Application app;
        app.CreateForm<ProbeForm>(log)->show();
    }
    EXPECT_FALSE(log.visibleWhenDestroyed);
}

}  // namespace
}  // namespace veltra
