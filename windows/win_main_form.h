#pragma once

#include "form_window.h"
#include "main_form.h"
#include "win32.h"
#include "win_application.h"

namespace veltra {

// The saver window on Windows, host of TMainForm. As the saver, it is a black
// topmost popup over the whole virtual screen (every monitor) that hands the
// form its keys, buttons, pointer positions and system commands. As the
// preview that Windows' screen-saver settings ask for, it is a child of their
// window that fills it and takes no input and leaves the pointer alone; it
// ends when that window goes away.
//
// Frames are drawn with GDI straight on the window; a paint that the system
// asks for blackens what it asks for.
class WinMainForm : public FormWindow, private SaverWindowHost {
public:
    // `previewParent` null: the saver.
    WinMainForm(WinApplication& application, TickSource& ticks, HWND previewParent);
    ~WinMainForm() override { Destroy(); }

    void FormCreate() { form_.FormCreate(); }

private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // What the saver does with input; the preview takes none.
    bool OnInput(UINT message, LPARAM lParam);
    // The pointer of a mouse message, in screen coordinates.
    PointerPosition PointerOnScreen(LPARAM lParam) const;
    void Paint();
    // A preview takes its parent's new size, as the settings page resizes.
    void FollowParentsSize();
    bool Preview() const { return previewParent_ != nullptr; }

    void Maximize() override;
    void ShowCursor(bool show) override;
    PixelSize ScreenSize() override;
    void SetFrameHandler(FrameHandler frame) override;
    void DrawOnCanvas(const std::function<void(DrawingSurface&)>& draw) override;
    void Close() override { CloseMainForm(); }

    WinApplication& application_;
    TickSource& ticks_;
    HWND previewParent_;
    TMainForm form_;
};

}  // namespace veltra
