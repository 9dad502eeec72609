// The yardstick for the saver's start-up time and memory: the barest Qt
// program that covers the screen in black, what any Qt screen saver costs
// before it draws anything of its own.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class BlackWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), Qt::black);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BlackWindow window;
    window.setWindowTitle("BareWindow");
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.showFullScreen();
    return application.exec();
}
