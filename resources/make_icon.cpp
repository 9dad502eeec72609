// Writes the program's icon into the directory given as the only argument:
// MAINICON.ico, the six-image icon group the windows carry, and
// icon-16.png, icon-32.png and icon-48.png for the desktop's icon theme.
#include <QDir>
#include <QFile>
#include <cstdio>

#include "ico_file.h"
#include "main_icon_group.h"
#include "solid_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool written = true;

    QFile ico(out.filePath("MAINICON.ico"));
    written &= ico.open(QIODevice::WriteOnly) &&
               ico.write(veltra::IcoFile(veltra::MainIconGroup())) == ico.size() && ico.flush();

    for (int size : {16, 32, 48})
        written &= veltra::IndexedSolidPicture(size, 256)
                       .save(out.filePath(QStringLiteral("icon-%1.png").arg(size)));

    if (!written) {
        std::fprintf(stderr, "%s: cannot write the icon into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
