/*
 * Builds encoded pictures without files on disk: one function fills a raw pixel pattern, and the
 * PNG and JPEG functions run it through libpng and libjpeg and return the encoded bytes. Because
 * the pattern follows from the coordinates, a test can work out the colour to expect at a given
 * pixel.
 */
#pragma once
// Small PNG and JPEG files made in memory for tests and benchmarks: a w x h picture whose
// pixel (x, y) from the top-left is (x * 40, y * 40, 200, 255).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace noxtest {

// Red and green wrap at 256: x = 6 gives 240, but x = 7 gives 280, stored as 24. Rows are packed
// without padding, top row first.
inline std::vector<uint8_t> PatternPixels(int w, int h, int channels) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // For example, with w = 4 and 3 channels, pixel (2, 1) starts at byte (1 * 4 + 2) * 3
            // = 18.
            uint8_t* p = px.data() + (static_cast<size_t>(y) * w + x) * channels;
            p[0] = static_cast<uint8_t>(x * 40);
            p[1] = static_cast<uint8_t>(y * 40);
            p[2] = 200;
            if (channels == 4) p[3] = 255;
        }
    return px;
}

inline std::vector<uint8_t> PngBytes(int w, int h) {
    png_image image;
    // libpng's simplified API expects a zeroed structure with the version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> px = PatternPixels(w, h, 4);
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the size needed; the second call writes the data.
    png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, nullptr);
    // Trims the buffer to the size that the writing call reported.
    out.resize(size);
    return out;
}

inline std::vector<uint8_t> JpegBytes(int w, int h) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    // Starting from null and zero makes libjpeg allocate the buffer itself and grow it as needed,
    // which leaves the caller to free it.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // JPEG is lossy even at 95, so decoded pixels should be compared with a tolerance.
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> px = PatternPixels(w, h, 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = px.data() + static_cast<size_t>(info.next_scanline) * w * 3;
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Finishing flushes the last data and settles buffer and size, so the copy must come after it.
    jpeg_finish_compress(&info);
    std::vector<uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // Destroying the compressor does not release the memory destination's buffer.
    std::free(buffer);
    return out;
}

}  // namespace noxtest
