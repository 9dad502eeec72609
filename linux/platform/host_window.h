#pragma once

#include <QAbstractNativeEventFilter>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

class QWindow;

namespace veltra {

// A window of another program on the X display, such as the one a screen-saver
// host hands the saver: its size as it changes, and the moment it goes away.
class HostWindow : public QAbstractNativeEventFilter {
public:
    // The window with this id, watched from now on; null when there is none.
    static std::unique_ptr<HostWindow> Open(uint32_t id);
    // The id of the screen's root window.
    static uint32_t RootWindowId();

    ~HostWindow() override;

    // Qt's handle on the window, to put a window of ours inside it.
    QWindow* Window() const { return window_.get(); }
    // In device pixels.
    QSize Size() const { return size_; }
    // The root window is the desktop itself, beneath every other window.
    bool IsRoot() const { return id_ == RootWindowId(); }

    void OnResize(std::function<void()> handler) { onResize_ = std::move(handler); }
    void OnGone(std::function<void()> handler) { onGone_ = std::move(handler); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    HostWindow(uint32_t id, QSize size);

    uint32_t id_;
    QSize size_;
    std::unique_ptr<QWindow> window_;
    std::function<void()> onResize_;
    std::function<void()> onGone_;
};

}  // namespace veltra
