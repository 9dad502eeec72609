#include "buffer_ring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace veltra {
namespace {

constexpr int kWidth = 40, kHeight = 30;

// A ring of `count` buffers of 32-bit pixels, all 0 at first.
struct Ring {
    explicit Ring(int count) : pixels(count, std::vector<uint32_t>(kWidth * kHeight)) {
        std::vector<PixelBuffer> buffers;
        for (auto& buffer : pixels) buffers.push_back({buffer.data(), kWidth, kHeight, kWidth, kXrgb8888});
        ring.emplace(std::move(buffers));
    }
    std::vector<std::vector<uint32_t>> pixels;
    std::optional<BufferRing> ring;
};

void Fill(std::vector<uint32_t>& pixels, const QRect& rect, uint32_t value) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) pixels[y * kWidth + x] = value;
}

// Frames of random rectangles, each written into the buffer that Next gives and
// shown after one frame or several, while the compositor lets buffers go at
// random: the buffer each frame is given holds, before the frame, every pixel
// of the frames before, and the latest one holds the pixels of all of them.
TEST(BufferRingTest, EveryBufferGivenHoldsEveryFrameWrittenBefore) {
    for (const int count : {2, 3}) {
        Ring buffers(count);
        std::vector<uint32_t> written(kWidth * kHeight);
        std::mt19937 random(count);
        std::optional<int> shown;
        for (uint32_t frame = 1; frame <= 300; ++frame) {
            // The compositor holds the buffer shown, and at times the one before too.
            for (int buffer = 0; buffer < count; ++buffer)
                if (buffer != shown && random() % 3 != 0) buffers.ring->Released(buffer);
            if (random() % 4 == 0 && shown) buffers.ring->Released(*shown);

            std::optional<int> next = buffers.ring->Next();
            if (!next) {
                buffers.ring->Released((*shown + 1) % count);
                next = buffers.ring->Next();
            }
            ASSERT_TRUE(next) << "frame " << frame;
            ASSERT_EQ(buffers.pixels[*next], written) << count << " buffers, frame " << frame;

            const int left = random() % kWidth, top = random() % kHeight;
            const QRect touched(left, top, 1 + random() % (kWidth - left), 1 + random() % (kHeight - top));
            Fill(buffers.pixels[*next], touched, frame);
            Fill(written, touched, frame);
            buffers.ring->Written(*next, touched);
            if (random() % 2 == 0) {
                buffers.ring->Shown();
                shown = next;
            }
        }
        EXPECT_EQ(buffers.pixels[*buffers.ring->Latest()], written);
    }
}

// The latest buffer takes the next frame as it stands while it is not shown,
// and once the compositor has let it go; while the compositor holds every
// buffer there is none to write.
TEST(BufferRingTest, ReleasedShownBufferIsReusedAndHeldBuffersAreNotGiven) {
    Ring buffers(2);
    BufferRing& ring = *buffers.ring;
    ASSERT_EQ(ring.Next(), 0);
    ring.Written(0, {0, 0, 5, 5});
    EXPECT_EQ(ring.Next(), 0);
    ring.Shown();
    ASSERT_EQ(ring.Next(), 1);
    ring.Written(1, {10, 10, 5, 5});
    ring.Shown();
    EXPECT_EQ(ring.Next(), std::nullopt);

    ring.Released(0);
    ring.Released(1);
    EXPECT_EQ(ring.Next(), 1);
}

// A buffer added while the compositor holds the others is the next one
// written, and holds every pixel of the latest before the frame.
TEST(BufferRingTest, BufferAddedWhileOthersAreHeldTakesTheLatestPixels) {
    Ring buffers(2);
    BufferRing& ring = *buffers.ring;
    Fill(buffers.pixels[0], {2, 3, 10, 4}, 7);
    ring.Written(0, {2, 3, 10, 4});
    ring.Shown();
    ASSERT_EQ(ring.Next(), 1);
    Fill(buffers.pixels[1], {20, 20, 5, 5}, 8);
    ring.Written(1, {20, 20, 5, 5});
    ring.Shown();
    ASSERT_EQ(ring.Next(), std::nullopt);

    std::vector<uint32_t> added(kWidth * kHeight, 0xDEAD);
    ring.Add({added.data(), kWidth, kHeight, kWidth, kXrgb8888});
    ASSERT_EQ(ring.Next(), 2);
    EXPECT_EQ(added, buffers.pixels[1]);
}

}  // namespace
}  // namespace veltra
