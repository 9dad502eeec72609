#pragma once

#include <QScrollBar>
#include <QWidget>

#include "conf_form.h"
#include "ui_config_form.h"

namespace veltra {

class Application;

// The settings dialog on Qt, host of TConfForm, which `veltra /c` shows. Six
// scroll bars hold the six settings from FormCreate until OK; no number is
// shown anywhere. The controls, laid out in config_form.ui, are the form's
// fields under their names there (btnOK, Bardx, ...).
//
// In the .ui, the texts' faces and pixel heights are in the form's style sheet,
// since a .ui font has only a size in points. The buttons are auto-default,
// which outside a QDialog only lets Enter press the button that has the focus;
// being a plain window, the form gives Escape no meaning.
class QtConfForm : public QWidget, public Ui::ConfForm, private ConfFormHost {
    Q_OBJECT

public:
    explicit QtConfForm(Application& application);

    void FormCreate() { form_.FormCreate(); }
    void btnOKClick() { form_.btnOKClick(); }
    void btnCancelClick() { form_.btnCancelClick(); }

private:
    QScrollBar* Bar(SettingsBar bar) const;
    int16_t BarPosition(SettingsBar bar) override;
    void SetBarPosition(SettingsBar bar, int16_t position) override { Bar(bar)->setValue(position); }
    void Close() override { close(); }

    Application& application_;
    TConfForm form_;
};

}  // namespace veltra
