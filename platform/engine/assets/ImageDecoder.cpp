// PNG goes through libpng's simplified reader (png_image), which contains its own error
// handling. JPEG goes through libjpeg(-turbo) with an error manager that jumps back to the
// decode function instead of exiting the process; that function keeps only plain data and a
// pointer to the output between setjmp and the jump, so nothing is leaked or left half-built.
// Both read the header first and check the size against the limits before allocating pixels.
#include "platform/engine/assets/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {
namespace {

bool CheckSize(int64_t w, int64_t h, const ImageLimits& limits, std::string& error) {
    if (w < 1 || h < 1 || w > limits.maxWidth || h > limits.maxHeight) {
        error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " outside 1x1.." +
                std::to_string(limits.maxWidth) + "x" + std::to_string(limits.maxHeight);
        return false;
    }
    return true;
}

// Rows arrive top first; textures keep the bottom row first.
void FlipRows(std::vector<uint8_t>& pixels, int32_t width, int32_t height) {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    for (int32_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = pixels.data() + stride * top;
        uint8_t* b = pixels.data() + stride * bottom;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

bool DecodePng(std::span<const uint8_t> bytes, const ImageLimits& limits, DecodedImage& out, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("PNG header: ") + image.message;
        png_image_free(&image);
        return false;
    }
    if (!CheckSize(image.width, image.height, limits, error)) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    DecodedImage result;
    result.width = static_cast<int32_t>(image.width);
    result.height = static_cast<int32_t>(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        error = std::string("PNG data: ") + image.message;
        png_image_free(&image);
        return false;
    }
    FlipRows(result.pixels, result.width, result.height);
    out = std::move(result);
    return true;
}

struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}
void JpegSilent(j_common_ptr, int) {}

// Plain data only between setjmp and longjmp; pixels are written through a pointer that the
// caller owns, sized after the header check.
bool DecodeJpegInto(std::span<const uint8_t> bytes, const ImageLimits& limits, DecodedImage* out, std::string* error) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegErrorExit;
    err.mgr.emit_message = JpegSilent;
    err.message[0] = 0;
    if (setjmp(err.jump)) {
        *error = std::string("JPEG: ") + err.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!CheckSize(info.image_width, info.image_height, limits, *error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    out->width = static_cast<int32_t>(info.output_width);
    out->height = static_cast<int32_t>(info.output_height);
    out->pixels.resize(static_cast<size_t>(out->width) * out->height * 4);
    const size_t stride = static_cast<size_t>(out->width) * 4;
    while (info.output_scanline < info.output_height) {
        // Written bottom row first, so no flip is needed afterwards.
        JSAMPROW row = out->pixels.data() + stride * (info.output_height - 1 - info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

ImageDecoder::Format ImageDecoder::Sniff(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0) return Format::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    return Format::Unknown;
}

bool ImageDecoder::Decode(std::span<const uint8_t> bytes, const ImageLimits& limits, DecodedImage& out,
                          std::string& error) {
    if (bytes.size() > limits.maxBytes) {
        error = "picture of " + std::to_string(bytes.size()) + " bytes above the limit of " +
                std::to_string(limits.maxBytes);
        return false;
    }
    switch (Sniff(bytes)) {
        case Format::Png: return DecodePng(bytes, limits, out, error);
        case Format::Jpeg: {
            DecodedImage result;
            if (!DecodeJpegInto(bytes, limits, &result, &error)) return false;
            out = std::move(result);
            return true;
        }
        case Format::Unknown: break;
    }
    error = "neither a PNG nor a JPEG picture (" + std::to_string(bytes.size()) + " bytes)";
    return false;
}

}  // namespace engine
