#include "backing_store_frame.h"

#include <QBackingStore>
#include <utility>

#include "device_pixels.h"

namespace veltra {

BackingStoreFrame::BackingStoreFrame(QWidget& window, const QRegion& begun,
                                     std::function<ClipRect()> clipBox, QPoint origin)
    : window_(window), canvas_(BeginPaint(begun), std::move(clipBox), origin) {}

QImage& BackingStoreFrame::BeginPaint(const QRegion& begun) {
    QBackingStore* store = window_.backingStore();
    // Until the window's first paint, or after a resize, Qt may not yet have
    // given the backing store the window's size, or any pixels at all.
    if (store->size() != window_.size()) store->resize(window_.size());
    store->beginPaint(begun);
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return nothing_;
    QImage& pixels = *static_cast<QImage*>(device);
    undrawable_ = !ImageCanvas::CanDrawOn(pixels);
    if (!undrawable_) pixels_ = &pixels;
    return *pixels_;
}

BackingStoreFrame::~BackingStoreFrame() {
    QBackingStore* store = window_.backingStore();
    const QRect touched = canvas_.TakeTouchedRect();
    store->endPaint();
    if (!touched.isEmpty())
        store->flush(ToLogicalPixels(touched, window_.devicePixelRatioF()), window_.windowHandle());
}

}  // namespace veltra
