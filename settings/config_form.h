#pragma once

#include <QWidget>

#include "ui_config_form.h"

namespace veltra {

class Application;

// The settings dialog that `veltra /c` shows. Six scroll bars hold the six
// settings from FormCreate until OK; they are the form's only state, and no
// number is shown anywhere. The controls, laid out in config_form.ui, are the
// form's fields under their names there (btnOK, Bardx, ...).
//
// In the .ui, the texts' faces and pixel heights are in the form's style sheet,
// since a .ui font has only a size in points. The buttons are auto-default,
// which outside a QDialog only lets Enter press the button that has the focus;
// being a plain window, the form gives Escape no meaning.
class TConfForm : public QWidget, public Ui::ConfForm {
    Q_OBJECT

public:
    explicit TConfForm(Application& application);

    // Puts the settings file's values into the bars, each clamped by its range.
    void FormCreate();
    // Writes all six bars' values and closes. A failed write leaves the form open
    // with its bars as they were, so OK can be pressed again.
    void btnOKClick();
    // Closes without writing anything.
    void btnCancelClick();

private:
    Application& application_;
};

}  // namespace veltra
