/*
 * Converts between Picture and encoded image bytes through stb, with file versions built on the
 * in-memory ones. Encode and Decode apply the same limit on each side, so a picture Encode accepts
 * is also within Decode's size range. WriteFile hands the encoded bytes to AtomicFile, and
 * ReadFile loads the whole file before decoding it.
 */
#include "engine/platform/PngCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/platform/AtomicFile.h"

namespace eng {
namespace {

// stb may deliver the PNG in several pieces, so each call appends to the vector passed as context.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> PngCodec::Encode(const Picture& picture) {
    std::vector<uint8_t> out;
    if (!picture.valid() || picture.width > kMaxDimension || picture.height > kMaxDimension) return out;
    // The last argument is the row stride in bytes: width times 4, as the rows have no padding. A
    // failed encode drops partial output, so empty is the one sign of failure.
    if (!stbi_write_png_to_func(AppendBytes, &out, picture.width, picture.height, 4, picture.rgba.data(),
                                picture.width * 4))
        out.clear();
    return out;
}

std::optional<Picture> PngCodec::Decode(std::span<const uint8_t> bytes, std::string& error) {
    // stb takes the length as an int, so a larger buffer must be refused before the cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = bytes.empty() ? "no data" : "too large";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int comp = 0;
    // Read the header first so a hostile size never gets its pixels allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &comp)) {
        error = "not a picture";
        return std::nullopt;
    }
    // With both sides at the limit of 8192 the pixels take 8192 * 8192 * 4 = 268435456 bytes,
    // which still fits an int.
    if (w <= 0 || h <= 0 || w > kMaxDimension || h > kMaxDimension) {
        error = "picture size " + std::to_string(w) + "x" + std::to_string(h) + " is out of range";
        return std::nullopt;
    }
    // The final 4 makes stb expand or convert to RGBA whatever the source holds; comp only
    // receives the source's own channel count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &comp, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = std::string("picture cannot be decoded: ") + (reason ? reason : "unknown");
        return std::nullopt;
    }
    // The pixels are copied into the vector because stb's buffer has to be released with
    // stbi_image_free.
    Picture picture{w, h, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
    stbi_image_free(pixels);
    return picture;
}

bool PngCodec::WriteFile(const std::filesystem::path& file, const Picture& picture, std::string& error) {
    const std::vector<uint8_t> png = Encode(picture);
    if (png.empty()) {
        error = "the picture cannot be encoded";
        return false;
    }
    return AtomicFile::Write(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), error);
}

std::optional<Picture> PngCodec::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives an empty vector, which Decode reports as "no data".
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

}  // namespace eng
