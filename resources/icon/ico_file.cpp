/*
 * Serialises indexed pictures into one byte array: a directory with one fixed-size entry per
 * image, then the bitmaps in the same order. The bitmaps are built before the directory, because
 * each entry records its bitmap's length and offset. An image that fails the checks throws, so no
 * partial file is returned.
 */
#include "ico_file.h"

#include <stdexcept>

namespace veltra {

namespace {

constexpr int kDirectorySize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;

void PutU8(QByteArray& out, int value) { out.append(static_cast<char>(value)); }

void PutU16(QByteArray& out, int value) {
    PutU8(out, value & 0xFF);
    PutU8(out, (value >> 8) & 0xFF);
}

// The low half goes first, so with PutU16 the bytes come out little-endian: 0x12345678 is written
// as 78 56 34 12.
void PutU32(QByteArray& out, qsizetype value) {
    PutU16(out, static_cast<int>(value & 0xFFFF));
    PutU16(out, static_cast<int>((value >> 16) & 0xFFFF));
}

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

int PaletteSize(int bitsPerPixel) { return 1 << bitsPerPixel; }

// The image as stored: header, palette, the colour indices bottom row first,
// then the one-bit mask (all zero: every pixel opaque).
QByteArray Bitmap(const IconGroupImage& icon) {
    const QImage& image = icon.pixels;
    const int bpp = icon.bitsPerPixel;
    const int w = image.width(), h = image.height();
    // A side stops at 255 because the directory stores it in a single byte.
    if (image.format() != QImage::Format_Indexed8 || (bpp != 4 && bpp != 8) ||
        image.colorCount() > PaletteSize(bpp) || w != h || w < 1 || w > 255)
        throw std::invalid_argument("an icon image must be square, indexed and fit its depth");

    // At 5 pixels and 4 bits a row is (20 + 31) / 32 * 4 = 4 bytes, so colours and mask take 20
    // bytes each.
    const int colorBytes = RowBytes(w, bpp) * h;
    const int maskBytes = RowBytes(w, 1) * h;
    QByteArray out;
    PutU32(out, kBitmapHeaderSize);
    PutU32(out, w);
    PutU32(out, 2 * h);  // the colour rows and the mask rows together
    PutU16(out, 1);      // planes
    PutU16(out, bpp);
    PutU32(out, 0);  // uncompressed
    PutU32(out, colorBytes + maskBytes);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, PaletteSize(bpp));
    PutU32(out, 0);

    const QList<QRgb> table = image.colorTable();
    // The palette is written at full length even when the colour table is shorter, to match the
    // count in the header; the missing entries are black.
    for (int i = 0; i < PaletteSize(bpp); ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        PutU8(out, qBlue(c));
        PutU8(out, qGreen(c));
        PutU8(out, qRed(c));
        PutU8(out, 0);
    }

    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(RowBytes(w, bpp), '\0');
        const uchar* indices = image.constScanLine(y);
        // At 4 bits two pixels share a byte, the even x in the high half: indices 3 and 10 make
        // 0x3A.
        for (int x = 0; x < w; ++x) {
            if (bpp == 8)
                row[x] = static_cast<char>(indices[x]);
            else
                row[x / 2] = static_cast<char>(row[x / 2] | (indices[x] << (x % 2 ? 0 : 4)));
        }
        out.append(row);
    }
    out.append(QByteArray(maskBytes, '\0'));
    return out;
}

}  // namespace

QByteArray IcoFile(const QList<IconGroupImage>& images) {
    QList<QByteArray> bitmaps;
    for (const IconGroupImage& image : images) bitmaps.append(Bitmap(image));

    QByteArray out;
    PutU16(out, 0);  // reserved
    PutU16(out, 1);  // an icon, not a cursor
    PutU16(out, static_cast<int>(images.size()));
    // The first bitmap follows the whole directory: with two images, at 6 + 16 * 2 = 38.
    qsizetype offset = kDirectorySize + kEntrySize * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int bpp = images[i].bitsPerPixel;
        PutU8(out, images[i].pixels.width());
        PutU8(out, images[i].pixels.height());
        PutU8(out, bpp == 4 ? 16 : 0);  // colour count; 0 stands for 256 or more
        PutU8(out, 0);
        PutU16(out, 1);  // planes
        PutU16(out, bpp);
        PutU32(out, bitmaps[i].size());
        PutU32(out, offset);
        offset += bitmaps[i].size();
    }
    for (const QByteArray& bitmap : bitmaps) out.append(bitmap);
    return out;
}

}  // namespace veltra
