#pragma once

#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>

#include "conf_form.h"
#include "conf_form_layout.h"

namespace veltra {

class Application;

// The settings dialog on Qt, host of TConfForm, which `veltra /c` shows, built
// from the dialog's layout (conf_form_layout.h): each control a widget under
// the layout's name for it. Six scroll bars hold the six settings from
// FormCreate until OK; no number is shown anywhere.
//
// The buttons are auto-default, which outside a QDialog only lets Enter press
// the button that has the focus; being a plain window, the form gives Escape
// no meaning.
class QtConfForm : public QWidget, private ConfFormHost {
    Q_OBJECT

public:
    explicit QtConfForm(Application& application);

    void FormCreate() { form_.FormCreate(); }
    void btnOKClick() { form_.btnOKClick(); }
    void btnCancelClick() { form_.btnCancelClick(); }

    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    QScrollBar* Bar(SettingsBar bar) const { return bars_[static_cast<int>(bar)]; }
    // A widget for the control, in its place, with its text in the dialog's face.
    void AddControl(const ConfControl& control);
    // The widget of the control's kind, with what its kind needs.
    QWidget* NewWidget(const ConfControl& control);
    int16_t BarPosition(SettingsBar bar) override;
    void SetBarPosition(SettingsBar bar, int16_t position) override { Bar(bar)->setValue(position); }
    void Close() override { close(); }

    Application& application_;
    TConfForm form_;
    QObject* arrowKeys_;  // the bars' event filter
    std::array<QScrollBar*, kSettingsBarCount> bars_{};
};

}  // namespace veltra
