#include "config_form.h"

#include <QLabel>
#include <QPushButton>

#include "application.h"
#include "dialog_face.h"
#include "horizontal_arrow_keys.h"
#include "main_icon.h"

namespace veltra {

QtConfForm::QtConfForm(Application& application) : application_(application), form_(*this) {
    SubstituteDialogFace();
    setupUi(this);
    // The first control in the tab order has the focus when the window opens;
    // a window manager's activation would give it that, but not every screen has one.
    btnCancel->setFocus();
    setWindowIcon(MainIcon());
    // Labels follow their texts in whatever face stands in for the dialog's one.
    for (QLabel* label : findChildren<QLabel*>()) label->adjustSize();
    auto* arrowKeys = new HorizontalArrowKeys(this);
    for (QScrollBar* bar : findChildren<QScrollBar*>()) bar->installEventFilter(arrowKeys);
    connect(btnOK, &QPushButton::clicked, this,
            [this] { application_.RunGuarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this,
            [this] { application_.RunGuarded([this] { btnCancelClick(); }); });
}

QScrollBar* QtConfForm::Bar(SettingsBar bar) const {
    QScrollBar* const bars[] = {Bardx, Bardy, Bardt1, bardt2, BarSpeed, BarColor};
    return bars[static_cast<int>(bar)];
}

int16_t QtConfForm::BarPosition(SettingsBar bar) {
    // The bars' ranges lie within 16 bits, so the narrowing keeps every value.
    return static_cast<int16_t>(Bar(bar)->value());
}

}  // namespace veltra
