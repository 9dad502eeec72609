#include "win_conf_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_face.h"
#include "module_identity.h"
#include "wide_text.h"

namespace veltra {
namespace {

constexpr wchar_t kWindowClass[] = L"VeltraConfForm";
constexpr int kClientWidth = 230, kClientHeight = 353;
constexpr int kRowFontPixels = 15, kLineFontPixels = 13;

// Not IDOK and IDCANCEL, which Enter and Escape stand for.
enum ControlId { kCancelId = 101, kOkId, kFirstBarId };

struct Label {
    int left, top;
    std::wstring text;
    int fontPixels;
};

// The labels size themselves to their texts; only their top left is laid out.
const std::vector<Label>& Labels() {
    static const std::vector<Label> kLabels = {
        {33, 26, L"dｘ", kRowFontPixels},
        {33, 59, L"dｙ", kRowFontPixels},
        {33, 92, L"dα", kRowFontPixels},
        {33, 124, L"dβ", kRowFontPixels},
        {26, 157, L"速度", kRowFontPixels},
        {16, 190, L"色周期", kRowFontPixels},
        {18, 267, L"Settings: VELTRA.INI", kLineFontPixels},
        {21, 229, WideText(kApplicationTitle), kLineFontPixels},
        {67, 249, L"Version " + WideText(kModuleVersion), kLineFontPixels},
        {26, 284, L"in the folder %APPDATA%", kLineFontPixels},
    };
    return kLabels;
}

struct Box {
    int left, top, width, height;
};

constexpr Box kBevel{13, 15, 204, 203};
constexpr Box kCancelBox{131, 321, 66, 20};
constexpr Box kOkBox{33, 321, 66, 21};
// In the order of SettingsBar.
constexpr Box kBarBoxes[] = {{65, 25, 140, 19},  {65, 57, 140, 21},  {65, 90, 140, 20},
                             {65, 123, 140, 20}, {65, 155, 140, 21}, {65, 188, 140, 21}};

// A bar's new value, before clamping, for a scroll request: line and page
// steps move it by one, the thumb to wherever it is dragged, the ends to the
// range's ends; the end of scrolling leaves it where it is.
int RequestedPosition(HWND bar, WORD request, BarRange range) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_TRACKPOS;
    GetScrollInfo(bar, SB_CTL, &info);
    switch (request) {
    case SB_LINELEFT:
    case SB_PAGELEFT: return info.nPos - 1;
    case SB_LINERIGHT:
    case SB_PAGERIGHT: return info.nPos + 1;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return info.nTrackPos;
    case SB_LEFT: return range.Min;
    case SB_RIGHT: return range.Max;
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
    : application_(application),
      form_(*this),
      dpi_(ScreenDpi()),
      rowFont_(DialogFont(Scaled(kRowFontPixels))),
      lineFont_(DialogFont(Scaled(kLineFontPixels))) {
    // A captioned window of fixed size with the system menu and the
    // minimise and maximise boxes; the system chooses its place.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                        WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, Scaled(kClientWidth), Scaled(kClientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    Create(kWindowClass, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), 0, L"Veltra", style,
           CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner);
    if (!window_) return;
    CreateControls();
    application_.SetDialogWindow(window_);
}

WinConfForm::~WinConfForm() {
    Destroy();
    DeleteObject(rowFont_);
    DeleteObject(lineFont_);
}

void WinConfForm::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // `width` and `height` in device pixels, the place at 96 dpi.
    auto create = [&](const wchar_t* windowClass, const wchar_t* text, DWORD style, int left,
                      int top, int width, int height, int id, HFONT font) {
        HWND control = CreateWindowExW(
            0, windowClass, text, WS_CHILD | WS_VISIBLE | style, Scaled(left), Scaled(top), width,
            height, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (font) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        return control;
    };
    auto createBoxed = [&](const wchar_t* windowClass, const wchar_t* text, DWORD style, Box box,
                           int id, HFONT font) {
        return create(windowClass, text, style, box.left, box.top, Scaled(box.width),
                      Scaled(box.height), id, font);
    };

    // The labels follow their texts in whatever face stands in for the dialog's own.
    HDC dc = GetDC(window_);
    for (const Label& label : Labels()) {
        HFONT font = label.fontPixels == kRowFontPixels ? rowFont_ : lineFont_;
        SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, label.text.c_str(), static_cast<int>(label.text.size()), &size);
        create(L"STATIC", label.text.c_str(), SS_LEFT | SS_NOPREFIX, label.left, label.top, size.cx,
               size.cy, -1, font);
    }
    ReleaseDC(window_, dc);

    // Created in the tab order: the buttons, then the bars from the top down.
    btnCancel_ = createBoxed(L"BUTTON", L"ｷｬﾝｾﾙ", WS_TABSTOP | BS_PUSHBUTTON, kCancelBox,
                             kCancelId, rowFont_);
    btnOK_ = createBoxed(L"BUTTON", L"OK", WS_TABSTOP | BS_PUSHBUTTON, kOkBox, kOkId, rowFont_);
    for (int i = 0; i < kSettingsBarCount; ++i) {
        bars_[i] = createBoxed(L"SCROLLBAR", nullptr, WS_TABSTOP | SBS_HORZ, kBarBoxes[i],
                               kFirstBarId + i, nullptr);
        const BarRange range = kBarRanges[i];
        // No page: the thumb reaches Max, and a page step is a step of one.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = range.Min;
        info.nMax = range.Max;
        SetScrollInfo(bars_[i], SB_CTL, &info, FALSE);
    }
    // The first control in the tab order has the focus when the window opens.
    SetFocus(btnCancel_);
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
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void WinConfForm::PaintBevel() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    // A sunken box: the shadow at the top and left, the light at the bottom and right.
    RECT bevel{Scaled(kBevel.left), Scaled(kBevel.top), Scaled(kBevel.left + kBevel.width),
               Scaled(kBevel.top + kBevel.height)};
    DrawEdge(dc, &bevel, BDR_SUNKENOUTER, BF_RECT);
    EndPaint(window_, &paint);
}

void WinConfForm::Scroll(HWND bar, WORD request) {
    for (int i = 0; i < kSettingsBarCount; ++i) {
        if (bars_[i] != bar) continue;
        const int wanted = RequestedPosition(bar, request, kBarRanges[i]);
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
    const BarRange range = RangeOf(bar);
    const int clamped = std::clamp(position, range.Min, range.Max);
    SetScrollPos(bars_[static_cast<int>(bar)], SB_CTL, clamped, TRUE);
}

}  // namespace veltra
