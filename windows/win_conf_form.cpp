#include "win_conf_form.h"

#include <algorithm>
#include <string>

#include "conf_form_layout.h"
#include "dialog_face.h"
#include "wide_text.h"

namespace veltra {
namespace {

constexpr wchar_t kWindowClass[] = L"VeltraConfForm";

// Where the settings are kept on Windows.
const ConfFormLines kLines{"Settings: VELTRA.INI", "in the folder %APPDATA%"};

// Not IDOK and IDCANCEL, which Enter and Escape stand for.
enum ControlId { kCancelId = 101, kOkId, kFirstBarId };

// A bar's new value, before clamping, for a scroll request: line and page
// steps move it by one, the thumb to wherever it is dragged, the ends to the
// range's ends; the end of scrolling leaves it where it is.
int RequestedPosition(HWND bar, WORD request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_TRACKPOS | SIF_RANGE;
    GetScrollInfo(bar, SB_CTL, &info);
    switch (request) {
    case SB_LINELEFT:
    case SB_PAGELEFT: return info.nPos - 1;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: return info.nPos + 1;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return info.nTrackPos;
    case SB_LEFT: return info.nMin;
    case SB_RIGHT: return info.nMax;
    default: return info.nPos;  // the end of scrolling
    }
}

HFONT DialogFont(int pixels) {
    static const std::wstring face = DialogFace();
    return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace

WinConfForm::WinConfForm(WinApplication& application, HWND owner)
    : application_(application), owner_(owner), form_(*this), dpi_(ScreenDpi()) {
    // A captioned window of fixed size with the system menu and the
    // minimise and maximise boxes; the system chooses its place.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                        WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, Scaled(kConfFormClientWidth), Scaled(kConfFormClientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Modal to its owner from the moment it exists, as a dialog box is.
    if (owner_) EnableWindow(owner_, FALSE);
    Create(kWindowClass, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0,
           WideText(kConfFormCaption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
           frame.right - frame.left, frame.bottom - frame.top, owner);
    if (!window_) {
        if (owner_) EnableWindow(owner_, TRUE);
        return;
    }
    for (const ConfControl& control : ConfFormControls(kLines)) CreateControl(control);
    // The first control in the tab order has the focus when the window opens.
    SetFocus(btnCancel_);
    application_.SetDialogWindow(window_);
}

WinConfForm::~WinConfForm() {
    Destroy();
    for (const auto& [pixels, font] : fonts_) DeleteObject(font);
}

HFONT WinConfForm::FontOf(int pixels) {
    HFONT& font = fonts_[pixels];
    if (!font) font = DialogFont(Scaled(pixels));
    return font;
}

void WinConfForm::CreateControl(const ConfControl& control) {
    const std::wstring text = WideText(control.text);
    HFONT font = text.empty() ? nullptr : FontOf(control.fontPixels);
    // `width` and `height` in device pixels, the place at 96 dpi.
    auto create = [&](const wchar_t* windowClass, DWORD style, int width, int height, int id) {
        HWND made = CreateWindowExW(0, windowClass, text.empty() ? nullptr : text.c_str(),
                                    WS_CHILD | WS_VISIBLE | style, Scaled(control.rect.left),
                                    Scaled(control.rect.top), width, height, window_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                    GetModuleHandleW(nullptr), nullptr);
        if (font) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return made;
    };
    const int width = Scaled(control.rect.width), height = Scaled(control.rect.height);
    // Created in the table's order, which is the tab order of the buttons and bars.
    switch (control.kind) {
    case ControlKind::Bevel:
        bevel_ = {Scaled(control.rect.left), Scaled(control.rect.top),
                  Scaled(control.rect.left + control.rect.width),
                  Scaled(control.rect.top + control.rect.height)};
        break;
    case ControlKind::Label: {
        // The label follows its text in whatever face stands in for the dialog's own.
        HDC dc = GetDC(window_);
        SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        ReleaseDC(window_, dc);
        create(L"STATIC", SS_LEFT | SS_NOPREFIX, size.cx, size.cy, -1);
        break;
    }
    case ControlKind::CancelButton:
        btnCancel_ = create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, width, height, kCancelId);
        break;
    case ControlKind::OkButton:
        btnOK_ = create(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, width, height, kOkId);
        break;
    case ControlKind::ScrollBar: {
        const int index = static_cast<int>(control.bar);
        bars_[index] = create(L"SCROLLBAR", WS_TABSTOP | SBS_HORZ, width, height, kFirstBarId + index);
        // No page: the thumb reaches Max, and a page step is a step of one.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = control.range.Min;
        info.nMax = control.range.Max;
        info.nPos = control.position;
        SetScrollInfo(bars_[index], SB_CTL, &info, FALSE);
        break;
    }
    }
}

LRESULT WinConfForm::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kOkId: application_.RunGuarded(window_, [this] { form_.btnOKClick(); }); return 0;
        case kCancelId: application_.RunGuarded(window_, [this] { form_.btnCancelClick(); }); return 0;
        case IDOK:
        case IDCANCEL: DialogKey(LOWORD(wParam)); return 0;
        }
        break;
    case WM_HSCROLL:
        Scroll(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
        // The labels: black text on the window's own colour.
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_PAINT:
        PaintBevel();
        return 0;
    case WM_GETMINMAXINFO: {
        // A fixed size, maximised or not.
        RECT frame;
        GetWindowRect(window_, &frame);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMaxSize = limits->ptMinTrackSize = limits->ptMaxTrackSize = {
            frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    case WM_CLOSE:
        // The window's close is the cancel button.
        application_.RunGuarded(window_, [this] { form_.btnCancelClick(); });
        return 0;
    case WM_DESTROY:
        if (owner_) EnableWindow(owner_, TRUE);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void WinConfForm::PaintBevel() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    // A sunken box: the shadow at the top and left, the light at the bottom and right.
    DrawEdge(dc, &bevel_, BDR_SUNKENOUTER, BF_RECT);
    EndPaint(window_, &paint);
}

void WinConfForm::Scroll(HWND bar, WORD request) {
    for (int i = 0; i < kSettingsBarCount; ++i) {
        if (bars_[i] != bar) continue;
        const int wanted = RequestedPosition(bar, request);
        // What the thumb can ask for lies within 16 bits.
        SetBarPosition(static_cast<SettingsBar>(i), static_cast<int16_t>(wanted));
    }
}

void WinConfForm::DialogKey(WORD command) {
    // Enter presses a button only while that button has the focus; Escape
    // presses neither.
    if (command != IDOK) return;
    const HWND focused = GetFocus();
    if (focused == btnOK_ || focused == btnCancel_) {
        SendMessageW(focused, BM_CLICK, 0, 0);
    }
}

int16_t WinConfForm::BarPosition(SettingsBar bar) {
    // The ranges lie within 16 bits, so the narrowing keeps every position.
    return static_cast<int16_t>(GetScrollPos(bars_[static_cast<int>(bar)], SB_CTL));
}

void WinConfForm::SetBarPosition(SettingsBar bar, int16_t position) {
    const HWND control = bars_[static_cast<int>(bar)];
    int min = 0, max = 0;
    GetScrollRange(control, SB_CTL, &min, &max);
    SetScrollPos(control, SB_CTL, std::clamp<int>(position, min, max), TRUE);
}

}  // namespace veltra
