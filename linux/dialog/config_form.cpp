#include "config_form.h"

#include <QFrame>
#include <QLabel>

#include "application.h"
#include "dialog_face.h"
#include "horizontal_arrow_keys.h"
#include "main_icon.h"

namespace veltra {
namespace {

// Where the settings are kept, and where help is found, on Linux.
const ConfFormLines kLines{"Settings are kept in VELTRA.INI", "Help: see man veltra"};

}  // namespace

QtConfForm::QtConfForm(Application& application)
    : application_(application), form_(*this), arrowKeys_(new HorizontalArrowKeys(this)) {
    SubstituteDialogFace();
    setWindowTitle(QString::fromUtf8(kConfFormCaption));
    setFixedSize(kConfFormClientWidth, kConfFormClientHeight);
    setWindowIcon(MainIcon());
    for (const ConfControl& control : ConfFormControls(kLines)) AddControl(control);
    // The first control in the tab order has the focus when the window opens;
    // a window manager's activation would give it that, but not every screen has one.
    btnCancel->setFocus();
}

void QtConfForm::AddControl(const ConfControl& control) {
    QWidget* widget = NewWidget(control);
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setGeometry(control.rect.left, control.rect.top, control.rect.width, control.rect.height);
    if (!control.text.empty()) {
        QFont font(QString::fromUtf8(kDialogFace));
        font.setPixelSize(control.fontPixels);
        widget->setFont(font);
        // Black whatever the desktop's colours.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        widget->setPalette(palette);
    }
    // Labels follow their texts in whatever face stands in for the dialog's own.
    if (control.kind == ControlKind::Label) widget->adjustSize();
}

QWidget* QtConfForm::NewWidget(const ConfControl& control) {
    const QString text = QString::fromStdString(control.text);
    switch (control.kind) {
        case ControlKind::Bevel: {
            auto* bevel = new QFrame(this);
            bevel->setFrameShape(QFrame::Box);
            bevel->setFrameShadow(QFrame::Sunken);
            return bevel;
        }
        case ControlKind::Label:
            return new QLabel(text, this);
        case ControlKind::OkButton:
        case ControlKind::CancelButton: {
            auto* button = new QPushButton(text, this);
            button->setAutoDefault(true);
            const bool ok = control.kind == ControlKind::OkButton;
            (ok ? btnOK : btnCancel) = button;
            connect(button, &QPushButton::clicked, this, [this, ok] {
                application_.RunGuarded([this, ok] { ok ? btnOKClick() : btnCancelClick(); });
            });
            return button;
        }
        case ControlKind::ScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, this);
            bar->setFocusPolicy(Qt::StrongFocus);
            bar->setRange(control.range.Min, control.range.Max);
            bar->setPageStep(1);
            bar->setValue(control.position);
            bar->installEventFilter(arrowKeys_);
            bars_[static_cast<int>(control.bar)] = bar;
            return bar;
        }
    }
    return nullptr;
}

int16_t QtConfForm::BarPosition(SettingsBar bar) {
    // The bars' ranges lie within 16 bits, so the narrowing keeps every value.
    return static_cast<int16_t>(Bar(bar)->value());
}

}  // namespace veltra
