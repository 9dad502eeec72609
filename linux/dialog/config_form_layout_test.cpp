// The dialog as the Qt host builds it from the layout, read back from its widgets.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <string>
#include <vector>

#include "application.h"
#include "config_form.h"
#include "dialog_face.h"
#include "main_icon.h"

namespace veltra {
namespace {

// Labels size themselves to their texts, so only their top left is laid out.
constexpr int kByText = -1;

// One expected widget. The class name is compared with the exact one in the widget's meta-object,
// so a derived class with a meta-object of its own would fail even if it looked the same.
struct Control {
    const char* name;
    const char* className;
    int left, top, width, height;
    const char* text;  // "" when the control shows none
    int fontPixels;    // 0 when the control shows no text
};

// In the order in which the form creates them, the first lowest.
const Control kLayout[] = {
    {"Bevel1", "QFrame", 13, 15, 204, 203, "", 0},
    {"Label1", "QLabel", 33, 26, kByText, kByText, "dｘ", 15},
    {"Label2", "QLabel", 33, 59, kByText, kByText, "dｙ", 15},
    {"Label3", "QLabel", 33, 92, kByText, kByText, "dα", 15},
    {"Label4", "QLabel", 33, 124, kByText, kByText, "dβ", 15},
    {"Label5", "QLabel", 26, 157, kByText, kByText, "速度", 15},
    {"Label6", "QLabel", 16, 190, kByText, kByText, "色周期", 15},
    {"Label7", "QLabel", 18, 267, kByText, kByText, "Settings are kept in VELTRA.INI", 13},
    {"Label8", "QLabel", 21, 229, kByText, kByText, "Veltra Screen Saver", 13},
    {"Label9", "QLabel", 67, 249, kByText, kByText, "Version 1.02", 13},
    {"Label10", "QLabel", 26, 284, kByText, kByText, "Help: see man veltra", 13},
    {"btnCancel", "QPushButton", 131, 321, 66, 20, "ｷｬﾝｾﾙ", 15},
    {"btnOK", "QPushButton", 33, 321, 66, 21, "OK", 15},
    {"Bardx", "QScrollBar", 65, 25, 140, 19, "", 0},
    {"Bardy", "QScrollBar", 65, 57, 140, 21, "", 0},
    {"Bardt1", "QScrollBar", 65, 90, 140, 20, "", 0},
    {"bardt2", "QScrollBar", 65, 123, 140, 20, "", 0},
    {"BarSpeed", "QScrollBar", 65, 155, 140, 21, "", 0},
    {"BarColor", "QScrollBar", 65, 188, 140, 21, "", 0},
};

struct BarStart {
    const char* name;
    int min, max;
    int position;  // the position before FormCreate: the default
};

const BarStart kBars[] = {
    {"Bardx", 0, 10, 4},       {"Bardy", 0, 10, 4},      {"Bardt1", 0, 10, 3},
    {"bardt2", 0, 10, 1},      {"BarSpeed", 2, 50, 10},  {"BarColor", 5, 5000, 500},
};

// The form sets no tab order of its own and Qt appends each new child to the focus chain, so this
// is the order of creation in kLayout without the bevel and the labels. That is why btnCancel
// comes before btnOK although it stands to its right.
const char* const kTabOrder[] = {"btnCancel", "btnOK",  "Bardx",    "Bardy",
                                 "Bardt1",    "bardt2", "BarSpeed", "BarColor"};

// The bevel is a QFrame but no QLabel, so it falls through with the scroll bars to the empty text
// that kLayout gives them.
std::string TextOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
    if (auto* button = qobject_cast<const QPushButton*>(widget)) {
        return button->text().toStdString();
    }
    return "";
}

class ConfFormLayoutTest : public ::testing::Test {
protected:
    // The form is never shown, so it is polished by hand to settle style and fonts before they are
    // read. FormCreate is not run either, which leaves the bars at the layout's defaults.
    ConfFormLayoutTest() : form_(application_) { form_.ensurePolished(); }

    Application application_;
    // Keeps a reference to application_, so it must be declared after it and is destroyed before
    // it.
    QtConfForm form_;
};

TEST_F(ConfFormLayoutTest, IsAFixedWindowCaptionedVeltraWithTheProgramsIcon) {
    EXPECT_EQ(form_.windowTitle().toStdString(), "Veltra");
    // QIcon has no comparison of its own, so the sizes stand in for one; the next check keeps two
    // empty icons from passing as equal.
    EXPECT_EQ(form_.windowIcon().availableSizes(), MainIcon().availableSizes());
    EXPECT_FALSE(form_.windowIcon().availableSizes().isEmpty());
    // A plain window, not a dialog with its own keys, whose title bar has the
    // system menu and the minimise and maximise buttons.
    EXPECT_EQ(form_.windowType(), Qt::Window);
    EXPECT_TRUE(form_.windowFlags().testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                              Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(form_.size(), QSize(230, 353));
    EXPECT_EQ(form_.minimumSize(), form_.size());
    EXPECT_EQ(form_.maximumSize(), form_.size());
}

TEST_F(ConfFormLayoutTest, ControlsStandAsLaidOut) {
    const QList<QWidget*> created = form_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The loop indexes kLayout by the child's position, so a differing count has to end the test
    // here: one child more would read past the array.
    ASSERT_EQ(created.size(), std::ssize(kLayout));
    for (qsizetype i = 0; i < created.size(); ++i) {
        const Control& expected = kLayout[i];
        const QWidget* widget = created[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(widget->objectName().toStdString(), expected.name);
        EXPECT_STREQ(widget->metaObject()->className(), expected.className);
        EXPECT_EQ(widget->pos(), QPoint(expected.left, expected.top));
        if (expected.width == kByText) {
            EXPECT_EQ(widget->size(), widget->sizeHint());
        } else {
            EXPECT_EQ(widget->size(), QSize(expected.width, expected.height));
        }
        EXPECT_EQ(TextOf(widget), expected.text);
        if (expected.fontPixels != 0) {
            EXPECT_EQ(widget->font().family(), kDialogFace);
            EXPECT_EQ(widget->font().pixelSize(), expected.fontPixels);
        }
    }
}

// The form description spells them out, as the program's identity does.
TEST_F(ConfFormLayoutTest, NamesTheProgramAndItsVersion) {
    EXPECT_EQ(form_.findChild<QLabel*>("Label8")->text(), QStringLiteral("Veltra Screen Saver"));
    EXPECT_EQ(form_.findChild<QLabel*>("Label9")->text(), QStringLiteral("Version 1.02"));
}

TEST_F(ConfFormLayoutTest, BevelIsASunkenBox) {
    const auto* bevel = form_.findChild<QFrame*>("Bevel1");
    EXPECT_EQ(bevel->frameShape(), QFrame::Box);
    EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);
}

TEST_F(ConfFormLayoutTest, ButtonsAreNeitherDefaultNorCancel) {
    for (const QPushButton* button : {form_.btnCancel, form_.btnOK}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->isDefault());
        // Outside a QDialog this only lets Enter press the button that has the focus.
        EXPECT_TRUE(button->autoDefault());
    }
}

TEST_F(ConfFormLayoutTest, BarsAreHorizontalWithStepsOfOne) {
    for (const BarStart& expected : kBars) {
        const auto* bar = form_.findChild<QScrollBar*>(expected.name);
        ASSERT_NE(bar, nullptr) << expected.name;
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(bar->minimum(), expected.min);
        EXPECT_EQ(bar->maximum(), expected.max);
        // NewWidget sets the range before the value. The other way round, Qt's initial range of 0
        // to 99 would cut BarColor's 500 to 99, and the wider range set afterwards would not bring
        // it back.
        EXPECT_EQ(bar->value(), expected.position);
        // The form leaves the single step at Qt's default of 1 but has to set the page step, whose
        // default is 10.
        EXPECT_EQ(bar->singleStep(), 1);
        EXPECT_EQ(bar->pageStep(), 1);
    }
}

TEST_F(ConfFormLayoutTest, TabRunsFromTheButtonsDownTheBars) {
    std::vector<std::string> order;
    QWidget* widget = &form_;
    // The focus chain is a ring, so the walk ends when it comes back to the form. It also passes
    // the bevel and the labels, which take no tab focus and are skipped; the bars count because
    // NewWidget gives them Qt::StrongFocus, which includes Qt::TabFocus.
    while ((widget = widget->nextInFocusChain()) != &form_) {
        if (widget->focusPolicy() & Qt::TabFocus) order.push_back(widget->objectName().toStdString());
    }
    EXPECT_EQ(order, std::vector<std::string>(std::begin(kTabOrder), std::end(kTabOrder)));
}

}  // namespace
}  // namespace veltra
