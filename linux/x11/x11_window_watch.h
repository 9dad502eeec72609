#pragma once

#include <QAbstractNativeEventFilter>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

namespace veltra {

// A window on the X display that is not ours (a foreign window, or the root
// window), watched through the X connection that Qt opened: its size as it
// changes, and the moment it goes away. The watch asks to be told of both before it
// reads the size, so that a change in between is told of, not missed.
class X11WindowWatch : public QAbstractNativeEventFilter {
public:
    // The window with this id, watched from now on; null when there is no such
    // window, or no X11 display.
    static std::unique_ptr<X11WindowWatch> Open(uint32_t id);

    ~X11WindowWatch() override;

    uint32_t Id() const { return id_; }
    // In device pixels.
    QSize Size() const { return size_; }

    void OnResize(std::function<void()> handler) { onResize_ = std::move(handler); }
    void OnGone(std::function<void()> handler) { onGone_ = std::move(handler); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11WindowWatch(uint32_t id, QSize size);

    uint32_t id_;
    QSize size_;
    std::function<void()> onResize_;
    std::function<void()> onGone_;
};

}  // namespace veltra
