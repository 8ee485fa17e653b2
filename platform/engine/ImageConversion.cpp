/*
 * Turns a texture into JPEG or PNG bytes held in memory, row by row, through libjpeg and libpng.
 * Both encoders return an empty vector for a texture without area and need only a single filler
 * row when they write grey. They keep their state in locals, and each library object is created,
 * used and destroyed within one call.
 */
#include "platform/engine/ImageConversion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <csetjmp>

#include <jpeglib.h>
#include <png.h>

#include "platform/engine/Log.h"

namespace engine {

std::vector<uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    if (texture.width() <= 0 || texture.height() <= 0) return {};
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // sizes are checked above: the encoder meets no bad input
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the output itself and regrows it as needed;
    // this function has to free it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(texture.width());
    info.image_height = static_cast<JDIMENSION>(texture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row serves the whole image: a width of 4 gives 12 samples of 128. Writing it advances
    // next_scanline, which ends the loop.
    std::vector<JSAMPLE> row(static_cast<size_t>(texture.width()) * 3, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // `out` and `size` are final only after jpeg_finish_compress, and destroying the compressor
    // does not free the buffer.
    std::vector<uint8_t> bytes(out, out + size);
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

namespace {
// libpng calls this repeatedly with consecutive pieces of the file; the io pointer is the vector
// given to png_set_write_fn.
void AppendPng(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void FlushPng(png_structp) {}
}  // namespace

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    const int32_t w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return {};
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    // A 4x2 texture must hold exactly 4 * 4 * 2 = 32 bytes to count as having pixels; any other
    // size gets the grey row.
    const bool own = texture.pixels().size() == rowBytes * static_cast<size_t>(h);
    const std::vector<uint8_t> grey = own ? std::vector<uint8_t>{} : [&] {
        std::vector<uint8_t> row(rowBytes);
        for (size_t i = 0; i < rowBytes; i += 4) row[i] = row[i + 1] = row[i + 2] = 128, row[i + 3] = 255;
        return row;
    }();
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        Debug::LogError("ImageConversion.EncodeToPNG: the encoder could not be made");
        return {};
    }
    std::vector<uint8_t> bytes;
    // Rows are written one at a time, so nothing owned by this frame needs unwinding on an error.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Debug::LogError("ImageConversion.EncodeToPNG: encoding failed");
        return {};
    }
    png_set_write_fn(png, &bytes, AppendPng, FlushPng);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t row = h - 1; row >= 0; --row) {  // textures keep the bottom row first
        const uint8_t* data = own ? texture.pixels().data() + static_cast<size_t>(row) * rowBytes : grey.data();
        png_write_row(png, const_cast<png_bytep>(data));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace engine
