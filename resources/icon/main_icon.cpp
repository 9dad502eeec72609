#include "main_icon.h"

#include <QPixmap>
#include <QResource>

// A resource linked in from a static library is registered only when asked for
// by name, and only from the global namespace.
static bool RegisterMainIconResource() {
    Q_INIT_RESOURCE(main_icon);
    return true;
}

namespace veltra {

QIcon MainIcon() {
    static const bool registered = RegisterMainIconResource();
    (void)registered;
    // What the group offers the windows at each size is its deepest picture, in
    // the order the sizes first come in the group. They are kept as bare RGBA
    // pixels: to decode any image file, even a PNG, Qt first loads every image
    // plugin it finds and asks whether it reads that file.
    QIcon icon;
    for (int size : {32, 16, 48}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/icon-%1.rgba").arg(size)).uncompressedData();
        if (pixels.size() != size * size * 4) continue;
        const QImage picture(reinterpret_cast<const uchar*>(pixels.constData()), size, size,
                             QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(picture.copy()));
    }
    return icon;
}

}  // namespace veltra
