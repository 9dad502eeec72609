#pragma once

#include <QRect>
#include <QRectF>

namespace veltra {

// A window's rectangles between Qt's logical pixels and the device pixels that
// its canvas draws, `ratio` device pixels to a logical one: each the smallest
// rectangle of whole pixels that holds the other.
inline QRect ToDevicePixels(const QRect& logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

inline QRect ToLogicalPixels(const QRect& device, qreal ratio) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

}  // namespace veltra
