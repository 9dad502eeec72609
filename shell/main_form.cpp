#include "main_form.h"

#include <QCursor>
#include <QExposeEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include "color_cycle.h"
#include "cursor_display.h"
#include "frame_step.h"
#include "frame_wait.h"
#include "main_icon.h"
#include "profile_file.h"
#include "saver_settings.h"

namespace veltra {

namespace {

QRect ToDevicePixels(const QRect& logical, qreal ratio) {
    return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect();
}

QRect ToLogicalPixels(const QRect& device, qreal ratio) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio).toAlignedRect();
}

}  // namespace

TMainForm::TMainForm(Application& application, TickSource& ticks, ScreenShape screen)
    : application_(application),
      ticks_(ticks),
      screen_(screen),
      canvas_(image_, [this] { return ClipBox(); }),
      pointer_(QCursor::pos()) {
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowIcon(MainIcon());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Movements without a button held count too.
    setMouseTracking(true);
    // Every paint covers its whole region from the image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TMainForm::~TMainForm() { FormDestroy(); }

void TMainForm::FormCreate() {
    // Without a window manager the full-screen state is ignored, so the window
    // takes the screen's geometry as well.
    setGeometry(screen_.geometry);
    setWindowState(Qt::WindowFullScreen);
    ShowCursor(false);
    const SaverSettings settings = ReadSaverSettings(ProfileFile(kSettingsFileName));
    dx = settings.dx;
    dy = settings.dy;
    dt1 = settings.dt1;
    dt2 = settings.dt2;
    Speed = static_cast<uint16_t>(settings.Speed);
    Interval = static_cast<uint16_t>(settings.Interval);
    const QSize screenSize = screen_.DeviceSize();
    PosX = static_cast<uint16_t>(static_cast<int16_t>(screenSize.width()) / 2);
    PosY = static_cast<uint16_t>(static_cast<int16_t>(screenSize.height()) / 2);
    Alpha = 0;
    Beta = 0;
    OldX = {};
    OldY = {};
    StartTick = ticks_.GetTickCount();
    ColorCount = Interval;
    ColorPhase = 1;
    LineColor = 0x00FFFFFF;
    application_.SetOnIdle([this](Application& sender, bool& done) { AppIdle(sender, done); });
}

void TMainForm::FormClick() { close(); }

void TMainForm::FormKeyDown() { close(); }

void TMainForm::FormMouseMove() {
    // The movements of the first second are the window appearing under the pointer.
    if (TicksSince(StartTick, ticks_.GetTickCount()) > 1000) close();
}

void TMainForm::FormDestroy() { ShowCursor(true); }

void TMainForm::AppIdle(Application&, bool& done) {
    AdvanceColorCycle(*this);
    StepFrame(*this, canvas_);
    // The frame goes to the screen before its wait, as if drawn on the window itself.
    ShowFrame();
    WaitFrame(Speed, ticks_);
    done = false;
}

void TMainForm::FormPaint(QPainter& canvas) { canvas.fillRect(rect(), Qt::black); }

void TMainForm::WMSysCommand(SysCommandMessage& message) {
    if ((message.CmdType & 0xFFF0) == SC_SCREENSAVE) {
        message.Result = 0;
        return;
    }
    DefaultSysCommand(*this, message);
}

void TMainForm::keyPressEvent(QKeyEvent*) { FormKeyDown(); }

void TMainForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A click is the left button pressed on the window and released over it.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) FormClick();
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
    // Before a button event Qt reports a movement to wherever the pointer is, if
    // it has not yet seen it there; only a change of position is a movement, so
    // that the right and middle buttons stay without effect.
    const QPoint at = event->globalPosition().toPoint();
    if (at == pointer_) return;
    pointer_ = at;
    FormMouseMove();
}

void TMainForm::paintEvent(QPaintEvent* event) {
    const QRegion asked = event->region().subtracted(showingFrame_);
    if (!asked.isEmpty()) {
        QPainter canvas(&image_);
        canvas.setClipRegion(asked);
        FormPaint(canvas);
    }
    QPainter screen(this);
    const QRect area = event->rect();
    screen.drawImage(area, image_, ToDevicePixels(area, image_.devicePixelRatio()));
}

void TMainForm::showEvent(QShowEvent*) { windowHandle()->installEventFilter(this); }

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Qt answers the window system's expose from its own copy of the window's
    // pixels and paints nothing. Here an uncovered part of the window is a
    // paint like any other, which blackens what it covers, so it is asked for.
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED  // the region is exactly what this paint needs
        repaint(static_cast<QExposeEvent*>(event)->region());
        QT_WARNING_POP
    }
    return false;
}

void TMainForm::resizeEvent(QResizeEvent*) {
    const qreal ratio = devicePixelRatioF();
    image_ = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::black);
}

ClipRect TMainForm::ClipBox() const {
    const QRect visible =
        ToDevicePixels(rect() & visibleRegion().boundingRect(), image_.devicePixelRatio());
    return {static_cast<int16_t>(visible.left()), static_cast<int16_t>(visible.top()),
            static_cast<int16_t>(visible.left() + visible.width()),
            static_cast<int16_t>(visible.top() + visible.height())};
}

void TMainForm::ShowFrame() {
    const QRect touched = canvas_.TakeTouchedRect();
    if (touched.isEmpty()) return;
    showingFrame_ = ToLogicalPixels(touched, image_.devicePixelRatio());
    repaint(showingFrame_);
    showingFrame_ = QRect();
}

}  // namespace veltra
