#include "qt_main_form.h"

#include <QBackingStore>
#include <QCursor>
#include <QExposeEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "cursor_display.h"
#include "image_canvas.h"
#include "main_icon.h"
#include "system_command.h"

namespace veltra {

namespace {

QRect ToDevicePixels(const QRect& logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

QRect ToLogicalPixels(const QRect& device, qreal ratio) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

}  // namespace

QtMainForm::QtMainForm(Application& application, TickSource& ticks, ScreenShape screen)
    : application_(application), screen_(screen), form_(*this, ticks), pointer_(QCursor::pos()) {
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowIcon(MainIcon());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Movements without a button held count too.
    setMouseTracking(true);
    // A paint covers its whole region itself, and Qt erases nothing before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QtMainForm::~QtMainForm() { form_.FormDestroy(); }

QImage QtMainForm::Image() const {
    QBackingStore* store = backingStore();
    if (!store || store->paintDevice()->devType() != QInternal::Image) return {};
    // A copy of its own: the window goes on drawing into the backing store's pixels.
    return static_cast<const QImage*>(store->paintDevice())->copy();
}

void QtMainForm::Maximize() {
    // Without a window manager the full-screen state is ignored, so the window
    // takes the screen's geometry as well.
    setGeometry(screen_.geometry);
    setWindowState(Qt::WindowFullScreen);
    // The window and its backing store exist from creation on, hidden until the loop shows them.
    create();
}

void QtMainForm::ShowCursor(bool show) { veltra::ShowCursor(show); }

DesktopSize QtMainForm::ScreenSize() {
    const QSize size = screen_.DeviceSize();
    return {size.width(), size.height()};
}

void QtMainForm::SetOnIdle(std::function<void(bool& done)> handler) {
    application_.SetOnIdle([handler = std::move(handler)](Application&, bool& done) { handler(done); });
}

void QtMainForm::DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) {
    QBackingStore* store = backingStore();
    const QRegion whole(rect());
    store->beginPaint(whole);
    auto* pixels = static_cast<QImage*>(store->paintDevice());
    ImageCanvas canvas(*pixels, [this] { return ClipBox(); });
    draw(canvas);
    store->endPaint();
    framesDrawn_ = true;
    const QRect touched = canvas.TakeTouchedRect();
    if (!touched.isEmpty())
        store->flush(ToLogicalPixels(touched, devicePixelRatioF()), windowHandle());
}

void QtMainForm::DefaultSysCommand(SysCommandMessage& message) { veltra::DefaultSysCommand(*this, message); }

void QtMainForm::keyPressEvent(QKeyEvent*) { form_.FormKeyDown(); }

void QtMainForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void QtMainForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click is the left button pressed on the window and released over it.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) form_.FormClick();
}

void QtMainForm::mouseMoveEvent(QMouseEvent* event) {
    // Before a button event Qt reports a movement to wherever the pointer is, if
    // it has not yet seen it there; only a change of position is a movement, so
    // that the right and middle buttons stay without effect.
    const QPoint at = event->globalPosition().toPoint();
    if (at == pointer_) return;
    pointer_ = at;
    form_.FormMouseMove();
}

void QtMainForm::paintEvent(QPaintEvent* event) {
    // The paint of the window system: it blackens what it asks for, edges included.
    QPainter canvas(this);
    canvas.fillRect(event->rect(), Qt::black);
}

void QtMainForm::showEvent(QShowEvent*) { windowHandle()->installEventFilter(this); }

bool QtMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Qt answers the window system's expose from its backing store and paints
    // nothing. Here an uncovered part of the window is a paint like any other,
    // which blackens what it covers, so it is asked for. Until a frame has been
    // drawn the window is black from its first paint, and that paint is enough.
    if (framesDrawn_ && watched == windowHandle() && event->type() == QEvent::Expose) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED  // the region is exactly what this paint needs
        repaint(static_cast<QExposeEvent*>(event)->region());
        QT_WARNING_POP
    }
    return false;
}

ClipRect QtMainForm::ClipBox() const {
    const QRect visible = ToDevicePixels(rect() & visibleRegion().boundingRect(), devicePixelRatioF());
    return {static_cast<int16_t>(visible.left()), static_cast<int16_t>(visible.top()),
            static_cast<int16_t>(visible.left() + visible.width()),
            static_cast<int16_t>(visible.top() + visible.height())};
}

}  // namespace veltra
