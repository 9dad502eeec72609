#pragma once

#include <QObject>

namespace veltra {

// Qt's scroll bars invert their keys so that Up and Page Up move a vertical
// bar's thumb up, towards its minimum; on a horizontal bar that leaves Left
// moving the thumb right and Right moving it left. Installed as an event filter
// on horizontal scroll bars, this makes Left a line step back and Right a line
// step forward (the other way round in a right-to-left layout), as on every
// other horizontal control.
class HorizontalArrowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace veltra
