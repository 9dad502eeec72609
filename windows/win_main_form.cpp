#include "win_main_form.h"

#include "gdi_canvas.h"
#include "win32.h"
// After windows.h, which it needs:
#include <windowsx.h>

namespace veltra {
namespace {

constexpr wchar_t kWindowClass[] = L"VeltraMainForm";
// The timer by which a preview looks after its parent window, and how often:
// whether it is still there, and its size, which a child hears nothing of.
constexpr UINT_PTR kParentWatch = 1;
constexpr UINT kParentWatchMilliseconds = 250;

// The button of a button message.
MouseButton ButtonOf(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return MouseButton::Middle;
    default: return MouseButton::Other;
    }
}

}  // namespace

WinMainForm::WinMainForm(WinApplication& application, TickSource& ticks, HWND previewParent)
    : application_(application), ticks_(ticks), previewParent_(previewParent), form_(*this, ticks) {
    // Where the pointer stands as the window is made, when the system can say:
    // where it is first seen.
    POINT at;
    if (GetCursorPos(&at)) form_.PointerAt({at.x, at.y});
    // Made empty, without a background (every paint blackens what it covers
    // itself); Maximize places it, the message loop shows it.
    Create(kWindowClass, nullptr, Preview() ? 0 : WS_EX_TOPMOST, L"MainForm",
           Preview() ? WS_CHILD : WS_POPUP, 0, 0, 0, 0, previewParent_);
    // The parent's end normally takes the child with it; should that not
    // reach the preview (a host that dies, Wine under load), it still ends.
    if (Preview() && window_) SetTimer(window_, kParentWatch, kParentWatchMilliseconds, nullptr);
}

LRESULT WinMainForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Preview() && OnInput(message, lParam)) return 0;
    switch (message) {
    case WM_SYSCOMMAND: {
        SysCommandMessage command{static_cast<uint16_t>(wParam),
                                  static_cast<int16_t>(GET_X_LPARAM(lParam)),
                                  static_cast<int16_t>(GET_Y_LPARAM(lParam)), 0};
        if (form_.WMSysCommand(command)) return command.Result;
        break;
    }
    case WM_ERASEBKGND:
        return 1;  // the paint itself blackens
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CLOSE:
        Close();
        return 0;
    case WM_TIMER:
        if (wParam != kParentWatch) return 0;
        if (!IsWindow(previewParent_)) {
            Close();
        } else {
            FollowParentsSize();
        }
        return 0;
    case WM_DESTROY:
        // At the program's end, or when a preview's window goes away first.
        form_.FormDestroy();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

bool WinMainForm::OnInput(UINT message, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        form_.FormKeyDown();
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // Held until the button goes up, so that its release is heard wherever it happens.
        SetCapture(window_);
        form_.ButtonDown(ButtonOf(message));
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        RECT client;
        GetClientRect(window_, &client);
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ReleaseCapture();
        form_.ButtonUp(ButtonOf(message), PtInRect(&client, at));
        return true;
    }
    case WM_MOUSEMOVE:
        form_.PointerAt(PointerOnScreen(lParam));
        return true;
    }
    return false;
}

PointerPosition WinMainForm::PointerOnScreen(LPARAM lParam) const {
    POINT at;
    // Where the pointer is now; should the system not say, where the message
    // saw it, from the window's client area.
    if (!GetCursorPos(&at)) {
        at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window_, &at);
    }
    return {at.x, at.y};
}

void WinMainForm::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    // The paint's context is clipped to what needs repainting, so only that turns black.
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(window_, &paint);
}

void WinMainForm::Maximize() {
    if (Preview()) {
        RECT area;
        GetClientRect(previewParent_, &area);
        SetWindowPos(window_, nullptr, 0, 0, area.right, area.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    SetWindowPos(window_, HWND_TOPMOST, GetSystemMetrics(SM_XVIRTUALSCREEN),
                 GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                 GetSystemMetrics(SM_CYVIRTUALSCREEN), SWP_NOACTIVATE);
}

void WinMainForm::FollowParentsSize() {
    RECT area, own;
    GetClientRect(previewParent_, &area);
    GetClientRect(window_, &own);
    if (area.right != own.right || area.bottom != own.bottom) Maximize();
}

void WinMainForm::ShowCursor(bool show) {
    // Over the settings page the pointer is theirs to show or hide.
    if (!Preview()) ::ShowCursor(show);
}

PixelSize WinMainForm::ScreenSize() {
    if (Preview()) {
        RECT area;
        GetClientRect(previewParent_, &area);
        return {area.right, area.bottom};
    }
    return {GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

void WinMainForm::SetFrameHandler(FrameHandler frame) { application_.SetOnFrame(std::move(frame), ticks_); }

void WinMainForm::DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) {
    HDC dc = GetDC(window_);
    GdiCanvas canvas(dc);
    draw(canvas);
    // The frame reaches the screen now, before its wait: GDI's batch goes
    // out, and asking for the queue's state, which runs no handler, lets a
    // system that copies windows to the screen when their thread looks at its
    // messages (Wine) do so.
    GdiFlush();
    GetQueueStatus(QS_ALLINPUT);
    ReleaseDC(window_, dc);
}

}  // namespace veltra
