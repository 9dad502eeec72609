// A screenshot of a KWin's whole workspace, in its device pixels, through its
// ScreenShot2 D-Bus interface (which KWin serves to anyone when started with
// KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1), written as a PNG file:
//
//   kwin_screenshot FILE
//
// on the session bus that DBUS_SESSION_BUS_ADDRESS names. KWin writes the
// image's raw pixels into a pipe and answers with their size and format.
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QVariantMap>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kwin_screenshot FILE\n");
        return 2;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    QDBusInterface screenShot(QStringLiteral("org.kde.KWin"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
                              QStringLiteral("org.kde.KWin.ScreenShot2"));
    const QVariantMap options{{QStringLiteral("native-resolution"), true}};
    const QDBusReply<QVariantMap> reply =
        screenShot.call(QStringLiteral("CaptureWorkspace"), options, QVariant::fromValue(QDBusUnixFileDescriptor(pipeEnds[1])));
    close(pipeEnds[1]);
    if (!reply.isValid()) {
        std::fprintf(stderr, "kwin_screenshot: %s\n", qPrintable(reply.error().message()));
        return 1;
    }
    QByteArray pixels;
    char chunk[1 << 16];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) pixels.append(chunk, got);
    const QVariantMap image = reply.value();
    const int width = image.value(QStringLiteral("width")).toInt();
    const int height = image.value(QStringLiteral("height")).toInt();
    const int stride = image.value(QStringLiteral("stride")).toInt();
    const auto format = static_cast<QImage::Format>(image.value(QStringLiteral("format")).toInt());
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<qsizetype>(stride) * height) {
        std::fprintf(stderr, "kwin_screenshot: an image of %dx%d in %lld bytes\n", width, height,
                     static_cast<long long>(pixels.size()));
        return 1;
    }
    const QImage shot(reinterpret_cast<const uchar*>(pixels.constData()), width, height, stride, format);
    return shot.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
