#include "config_form.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "application.h"
#include "dialog_face.h"
#include "horizontal_arrow_keys.h"
#include "main_icon.h"
#include "saver_settings.h"

namespace veltra {

TConfForm::TConfForm(Application& application) : application_(application) {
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

void TConfForm::FormCreate() {
    const SaverSettings settings = ReadSaverSettings(ProfileFile(kSettingsFileName));
    Bardx->setValue(settings.dx);
    Bardy->setValue(settings.dy);
    Bardt1->setValue(settings.dt1);
    bardt2->setValue(settings.dt2);
    BarSpeed->setValue(settings.Speed);
    BarColor->setValue(settings.Interval);
}

void TConfForm::btnOKClick() {
    // The bars' ranges lie within 16 bits, so the narrowing keeps every value.
    const SaverSettings shown{
        .dx = static_cast<int16_t>(Bardx->value()),
        .dy = static_cast<int16_t>(Bardy->value()),
        .dt1 = static_cast<int16_t>(Bardt1->value()),
        .dt2 = static_cast<int16_t>(bardt2->value()),
        .Speed = static_cast<int16_t>(BarSpeed->value()),
        .Interval = static_cast<int16_t>(BarColor->value()),
    };
    WriteSaverSettings(ProfileFile(kSettingsFileName), shown);
    close();
}

void TConfForm::btnCancelClick() { close(); }

}  // namespace veltra
