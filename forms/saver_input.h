#pragma once

namespace veltra {

// The raw input that a window system reports to the saver's window, before
// TMainForm decides what of it ends the saver.

// Which of the mouse's buttons went down or up.
enum class MouseButton { Left, Right, Middle, Other };

// Where the pointer stands, in the coordinates of the whole desktop; a host
// may use any unit it likes, as long as it keeps to it.
struct PointerPosition {
    int x = 0;
    int y = 0;

    friend bool operator==(const PointerPosition&, const PointerPosition&) = default;
};

}  // namespace veltra
