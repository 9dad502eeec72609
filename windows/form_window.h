#pragma once

#include "win32.h"

namespace veltra {

// A form's window on Windows: its messages go to the object's OnMessage.
// Derived classes create it in their constructor and destroy it in their
// destructor, while they can still handle the messages that destroying sends.
class FormWindow {
public:
    FormWindow() = default;
    virtual ~FormWindow() = default;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Null when the window could not be made.
    HWND Window() const { return window_; }

protected:
    // Makes the window, hidden, of a class that carries the program's icon and
    // the arrow pointer and erases in `background` (none when null).
    void Create(const wchar_t* className, HBRUSH background, DWORD exStyle, const wchar_t* title,
                DWORD style, int x, int y, int width, int height, HWND parent);
    void Destroy();
    // Hides the window and ends the message loop: the form being the main
    // form, closing it ends the program, which destroys it on its way out.
    void CloseMainForm();

    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    HWND window_ = nullptr;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace veltra
