// Writes the program's icon into the directory given as the only argument:
// MAINICON.ico, the six-image icon group; icon-16.png, icon-32.png and
// icon-48.png, its 256-colour pictures, for the desktop's icon theme; and the
// same pictures as bare RGBA pixels (icon-16.rgba ...), which the program
// carries for its windows.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "ico_file.h"
#include "main_icon_group.h"
#include "solid_picture.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Row after row, four bytes a pixel in the order red, green, blue, alpha.
QByteArray RgbaPixels(const QImage& picture) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool written = WriteFile(out.filePath("MAINICON.ico"), veltra::IcoFile(veltra::MainIconGroup()));
    for (int size : {16, 32, 48}) {
        const QImage picture = veltra::IndexedSolidPicture(size, 256);
        written &= picture.save(out.filePath(QStringLiteral("icon-%1.png").arg(size)));
        written &= WriteFile(out.filePath(QStringLiteral("icon-%1.rgba").arg(size)), RgbaPixels(picture));
    }
    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icon into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
