/*
 * Turns Left and Right on a horizontal bar into single steps and consumes the key press, so the
 * bar's own handling does not move it as well; other events pass through.
 */
#include "horizontal_arrow_keys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace veltra {

bool HorizontalArrowKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (!bar || bar->orientation() != Qt::Horizontal || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right) return false;
    // Right in a left-to-right layout is true != false, so forward; in a right-to-left one true !=
    // true, so back.
    const bool forward = (key->key() == Qt::Key_Right) != bar->isRightToLeft();
    bar->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd
                               : QAbstractSlider::SliderSingleStepSub);
    return true;
}

}  // namespace veltra
