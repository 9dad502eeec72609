/*
 * Runs the saver on its host's reports. FormCreate fills the inherited animation state from the
 * settings and hands AppIdle to the host, which then gets a frame drawn per call and the tick of
 * the next. Mouse reports are sorted into clicks and movements before they may close the window.
 */
#include "main_form.h"

#include "color_cycle.h"
#include "frame_step.h"
#include "profile_file.h"
#include "saver_settings.h"
#include "settings_options.h"

namespace veltra {

TMainForm::TMainForm(SaverWindowHost& window, TickSource& ticks) : window_(window), ticks_(ticks) {}

void TMainForm::FormCreate() {
    window_.Maximize();
    window_.ShowCursor(false);
    const SaverSettings settings =
        RunOverrides().AppliedTo(ReadSaverSettings(ProfileFile(kSettingsFileName)));
    dx = settings.dx;
    dy = settings.dy;
    dt1 = settings.dt1;
    dt2 = settings.dt2;
    // The cast wraps a negative setting: -1 becomes a wait of 65535 ms.
    Speed = static_cast<uint16_t>(settings.Speed);
    Interval = static_cast<uint16_t>(settings.Interval);
    const PixelSize screen = window_.ScreenSize();
    PosX = static_cast<uint16_t>(static_cast<int16_t>(screen.width) / 2);
    PosY = static_cast<uint16_t>(static_cast<int16_t>(screen.height) / 2);
    Alpha = 0;
    Beta = 0;
    OldX = {};
    OldY = {};
    StartTick = ticks_.GetTickCount();
    ColorCount = Interval;
    ColorPhase = 1;
    LineColor = 0x00FFFFFF;
    // The handler holds a bare `this`, so the form must outlive the host's last call of it.
    window_.SetFrameHandler([this] { return AppIdle(); });
}

void TMainForm::FormClick() { window_.Close(); }

void TMainForm::FormKeyDown() { window_.Close(); }

void TMainForm::FormMouseMove() {
    if (TicksSince(StartTick, ticks_.GetTickCount()) > 1000) window_.Close();
}

void TMainForm::ButtonDown(MouseButton button) {
    if (button == MouseButton::Left) leftPressed_ = true;
}

void TMainForm::ButtonUp(MouseButton button, bool overWindow) {
    if (button != MouseButton::Left) return;
    // Read before the reset below, since any left release uses up the press, even one beyond the
    // window.
    const bool click = leftPressed_ && overWindow;
    leftPressed_ = false;
    if (click) FormClick();
}

void TMainForm::PointerAt(PointerPosition at) {
    const bool moved = pointer_ && at != *pointer_;
    // Stored even in the first second, when no movement closes, so a later report is compared with
    // the latest position.
    pointer_ = at;
    if (moved) FormMouseMove();
}

void TMainForm::FormDestroy() { window_.ShowCursor(true); }

uint32_t TMainForm::AppIdle() {
    AdvanceColorCycle(*this);
    // The frame reaches the screen before its wait, as if drawn on the window itself.
    window_.DrawOnCanvas([this](DrawingSurface& canvas) { StepFrame(*this, canvas); });
    // The wait is measured from the end of the drawing, modulo 2^32 as the count itself.
    return ticks_.GetTickCount() + Speed;
}

bool TMainForm::WMSysCommand(SysCommandMessage& message) {
    // The low four bits don't count: 0xF145 is masked to 0xF140 and matches.
    if ((message.CmdType & 0xFFF0) != SC_SCREENSAVE) return false;
    message.Result = 0;
    return true;
}

}  // namespace veltra
