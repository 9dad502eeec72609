/*
 * Ties a window to its C++ object: Create passes `this` as the creation parameter, Procedure
 * stores it in the window's user data at WM_NCCREATE, and messages from then on find their way to
 * OnMessage through it.
 */
#include "form_window.h"

namespace veltra {

void FormWindow::Create(const wchar_t* className, HBRUSH background, DWORD exStyle,
                        const wchar_t* title, DWORD style, int x, int y, int width, int height,
                        HWND parent) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    // A second registration of the same class fails harmlessly.
    RegisterClassExW(&windowClass);
    // Known from the first message on, and null again should the making fail after it.
    window_ = CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, nullptr,
                              instance, this);
}

void FormWindow::Destroy() {
    // window_ keeps its value after the system has destroyed the window, so the handle is tested
    // first.
    if (IsWindow(window_)) DestroyWindow(window_);
}

void FormWindow::CloseMainForm() {
    ShowWindow(window_, SW_HIDE);
    PostQuitMessage(0);
}

LRESULT CALLBACK FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages such as WM_GETMINMAXINFO can arrive before WM_NCCREATE, when no object is stored
    // yet.
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    // The object is forgotten with the window's last message, which still reaches OnMessage
    // because `form` was read beforehand.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return form->OnMessage(message, wParam, lParam);
}

}  // namespace veltra
