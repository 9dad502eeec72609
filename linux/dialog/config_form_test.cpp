/*
 * Drives the settings dialog with mouse and key events and checks its scroll bars against a
 * settings file in a temporary configuration directory. OpenDialog creates, shows and activates a
 * form; PositionsOf then reads what the bars show and StoredValues what the file holds, in the
 * same order, so that the two compare directly. Error boxes are collected in reports_. Cases
 * looped over within one test share its directory, so a file written by one is still there for the
 * next unless it is removed.
 */
#include "config_form.h"
#include "error_box_watch.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "application.h"
#include "saver_settings.h"
#include "temp_config_home.h"

namespace veltra {
namespace {

// The six bars' positions, in the order of the dialog's rows: dx, dy, dt1,
// dt2, Speed, Interval.
using BarPositions = std::array<int, 6>;

QScrollBar* BarNamed(const QtConfForm& form, const char* name) {
    return form.findChild<QScrollBar*>(name);
}

BarPositions PositionsOf(const QtConfForm& form) {
    // These must follow the order of BarPositions and match the object names exactly, case
    // included, hence bardt2 with a small b.
    const char* const names[] = {"Bardx", "Bardy", "Bardt1", "bardt2", "BarSpeed", "BarColor"};
    BarPositions positions{};
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = BarNamed(form, names[i])->value();
    return positions;
}

// What the settings file holds under each key, in the same order; kMissing
// for a key that is not there.
constexpr int32_t kMissing = -99999;

BarPositions StoredValues() {
    // kMissing lies below every bar's range, so a key that was not written cannot pass for a
    // position.
    const IntegerKey keys[] = {{"dx", kMissing},    {"dy", kMissing},    {"dt1", kMissing},
                               {"dt2", kMissing},   {"Speed", kMissing}, {"Interval", kMissing}};
    const std::vector<int32_t> values = ProfileFile(kSettingsFileName).ReadIntegers(kSettingsSection, keys);
    BarPositions stored{};
    std::copy(values.begin(), values.end(), stored.begin());
    return stored;
}

class ConfFormTest : public TempConfigHome {
protected:
    void SetUp() override {
        TempConfigHome::SetUp();
        application_.SetTitle("Veltra Screen Saver");
    }

    // The dialog as the program opens it: created by the application, which
    // runs FormCreate, then shown and given the keyboard.
    QtConfForm* OpenDialog() {
        QtConfForm* form = application_.CreateForm<QtConfForm>();
        form->show();
        form->activateWindow();
        // Key events and QApplication::focusWidget need an active window. An ASSERT cannot stand
        // in a function that returns a value, so a failure is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        return form;
    }

    bool SettingsFileExists() const { return std::filesystem::exists(PathOf(kSettingsFileName)); }

    Application application_;
    ErrorBoxWatch errorBoxes_;
    const std::vector<std::string>& reports_ = errorBoxes_.seen;
};

TEST_F(ConfFormTest, BarsShowTheFileClampedIntoTheirRanges) {
    struct Case {
        const char* file;  // nullptr: no settings file
        BarPositions shown;
    };
    // Interval is cut to 16 bits before it is clamped to 5 to 5000: 70000 - 65536 = 4464 is in
    // range and shown as it is, while 99999 - 131072 = -31073 is too low and becomes 5. Clamping
    // alone would show 5000 for both. Text that is no number, as in dt1=abc, leaves the default.
    const Case cases[] = {
        {nullptr, {4, 4, 3, 1, 10, 500}},
        {"[VELTRA]\ndx=7\ndy=0\ndt1=10\ndt2=2\nSpeed=50\nInterval=5000\n", {7, 0, 10, 2, 50, 5000}},
        {"[VELTRA]\ndx=25\n", {10, 4, 3, 1, 10, 500}},
        {"[VELTRA]\ndx=-3\n", {0, 4, 3, 1, 10, 500}},
        {"[VELTRA]\nSpeed=1\n", {4, 4, 3, 1, 2, 500}},
        {"[VELTRA]\nInterval=0\n", {4, 4, 3, 1, 10, 5}},
        {"[VELTRA]\nInterval=70000\n", {4, 4, 3, 1, 10, 4464}},  // low 16 bits: 4464
        {"[VELTRA]\nInterval=99999\n", {4, 4, 3, 1, 10, 5}},     // low 16 bits: -31073
        {"[VELTRA]\ndt1=abc\n", {4, 4, 3, 1, 10, 500}},
    };
    for (const Case& c : cases) {
        // Without this, a case would read the file of the one before. The form is built directly,
        // not through CreateForm, so FormCreate has to be called by hand.
        std::filesystem::remove(PathOf(kSettingsFileName));
        if (c.file) WriteText(kSettingsFileName, c.file);
        QtConfForm form(application_);
        form.FormCreate();
        EXPECT_EQ(PositionsOf(form), c.shown) << (c.file ? c.file : "no file");
    }
}

TEST_F(ConfFormTest, OkWritesAllSixValuesShownAndCloses) {
    WriteText(kSettingsFileName, "[VELTRA]\ndx=25\ndt1=abc\nInterval=99999\n");
    QtConfForm* form = OpenDialog();
    BarNamed(*form, "BarSpeed")->triggerAction(QAbstractSlider::SliderSingleStepAdd);

    QTest::mouseClick(form->btnOK, Qt::LeftButton);

    EXPECT_TRUE(form->isHidden());
    // dx=25 was clamped to 10, the unreadable dt1 fell back to 3 and Interval became 5; Speed is
    // one step above its default of 10. dy and dt2, absent from the file, are written with their
    // defaults 4 and 1.
    EXPECT_EQ(StoredValues(), (BarPositions{10, 4, 3, 1, 11, 5}));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(ConfFormTest, CancelAndTheWindowsCloseWriteNothing) {
    struct Case {
        const char* way;
        void (*close)(QtConfForm&);
    };
    const Case cases[] = {
        {"the cancel button", [](QtConfForm& f) { QTest::mouseClick(f.btnCancel, Qt::LeftButton); }},
        {"the window's close", [](QtConfForm& f) { f.close(); }},
    };
    for (const Case& c : cases) {
        QtConfForm* form = OpenDialog();
        for (QScrollBar* bar : form->findChildren<QScrollBar*>()) {
            bar->triggerAction(QAbstractSlider::SliderToMaximum);
        }
        c.close(*form);
        EXPECT_TRUE(form->isHidden()) << c.way;
        EXPECT_FALSE(SettingsFileExists()) << c.way;
    }
}

TEST_F(ConfFormTest, APageStepMovesABarByOne) {
    QtConfForm* form = OpenDialog();
    for (QScrollBar* bar : form->findChildren<QScrollBar*>()) {
        const std::string name = bar->objectName().toStdString();
        // A click in the groove beside the thumb is a page step.
        bar->setValue(bar->minimum());
        // At the minimum the thumb lies at the left end, so a click at 105 of the bar's 140 pixels
        // hits the groove to its right; at the maximum, one at 35 hits the groove to its left.
        QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() * 3 / 4, bar->height() / 2});
        EXPECT_EQ(bar->value(), bar->minimum() + 1) << name << " forward";
        bar->setValue(bar->maximum());
        QTest::mouseClick(bar, Qt::LeftButton, {}, {bar->width() / 4, bar->height() / 2});
        EXPECT_EQ(bar->value(), bar->maximum() - 1) << name << " back";
    }
}

TEST_F(ConfFormTest, KeysMoveTheFocusedBarByLineAndPageStepsOfOneOrToAnEnd) {
    enum Move { kBack, kForward, kToStart, kToEnd };
    struct Case {
        Qt::Key key;
        Move move;
    };
    const Case cases[] = {
        {Qt::Key_Left, kBack},     {Qt::Key_Right, kForward},   {Qt::Key_Up, kBack},
        {Qt::Key_Down, kForward},  {Qt::Key_PageUp, kBack},     {Qt::Key_PageDown, kForward},
        {Qt::Key_Home, kToStart},  {Qt::Key_End, kToEnd},
    };
    QtConfForm* form = OpenDialog();
    for (QScrollBar* bar : {BarNamed(*form, "Bardx"), BarNamed(*form, "BarColor")}) {
        bar->setFocus();
        // Midway, a step has room both ways and cannot be mistaken for a jump to an end: Bardx
        // starts at 5, so Left gives 4, Right 6, Home 0 and End 10. BarColor starts at 2502, the
        // half of 5005 rounded down.
        const int from = (bar->minimum() + bar->maximum()) / 2;
        for (const Case& c : cases) {
            bar->setValue(from);
            // Sent to the window and not to the bar, so that the key reaches the bar through the
            // focus, as real input does.
            QTest::keyClick(form->windowHandle(), c.key);
            // Indexed by Move, so both must keep the same order.
            const int expected[] = {from - 1, from + 1, bar->minimum(), bar->maximum()};
            EXPECT_EQ(bar->value(), expected[c.move])
                << bar->objectName().toStdString() << " "
                << QKeySequence(c.key).toString().toStdString();
        }
    }
}

// Also where no window manager activates the window, so Enter presses cancel.
TEST_F(ConfFormTest, OpensWithTheFocusOnTheFirstControlInTabOrder) {
    // OpenDialog would activate the window and so hide the case tested here. The form's own
    // focusWidget names its focus child even while the window is inactive, which
    // QApplication::focusWidget does not.
    QtConfForm* form = application_.CreateForm<QtConfForm>();
    form->show();
    EXPECT_EQ(form->focusWidget(), form->btnCancel);
}

TEST_F(ConfFormTest, EnterPressesOnlyTheFocusedButtonAndEscapeNothing) {
    struct Case {
        const char* focused;
        Qt::Key key;
        bool closes;
        bool writes;
    };
    // The case that writes has to stay last: nothing removes the file between cases, so a later
    // one would find it and seem to have written.
    const Case cases[] = {
        {"btnOK", Qt::Key_Escape, false, false},
        {"Bardx", Qt::Key_Escape, false, false},
        {"Bardx", Qt::Key_Return, false, false},
        {"btnCancel", Qt::Key_Enter, true, false},
        {"btnOK", Qt::Key_Return, true, true},
    };
    for (const Case& c : cases) {
        const std::string what = (c.focused + (" " + QKeySequence(c.key).toString())).toStdString();
        QtConfForm* form = OpenDialog();
        auto* focused = form->findChild<QWidget*>(c.focused);
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused) << what;

        QTest::keyClick(form->windowHandle(), c.key);

        EXPECT_EQ(form->isHidden(), c.closes) << what;
        EXPECT_EQ(SettingsFileExists(), c.writes) << what;
        form->hide();
    }
}

TEST_F(ConfFormTest, AFailedWriteReportsOnceAndLeavesTheDialogAsItWas) {
    QtConfForm* form = OpenDialog();
    // 7 differs from the default of 4, so a dialog reset by the failed write would be noticed.
    BarNamed(*form, "Bardx")->setValue(7);
    const BarPositions shown = PositionsOf(*form);
    // A configuration directory that is a plain file can hold no settings file.
    std::filesystem::remove_all(home_);
    // The stream is a temporary and closes at the end of the statement, so the plain file is in
    // place before the click.
    std::ofstream(home_).put('\n');

    QTest::mouseClick(form->btnOK, Qt::LeftButton);

    EXPECT_EQ(reports_, std::vector<std::string>{"Veltra Screen Saver / VELTRA.INI に書き込めません。"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(PositionsOf(*form), shown);

    // OK again, once the directory can take the file, writes and closes.
    std::filesystem::remove(home_);
    std::filesystem::create_directory(home_);
    QTest::mouseClick(form->btnOK, Qt::LeftButton);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(StoredValues(), shown);
    EXPECT_EQ(reports_.size(), 1u);
}

}  // namespace
}  // namespace veltra
