#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Owned.h"
#include "engine/storage/FileIo.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
/// `kFormat` byte by byte, as the JPEG decoder writes it.
constexpr TJPF kJpegFormat = SDL_BYTEORDER == SDL_LIL_ENDIAN ? TJPF_BGRA : TJPF_ARGB;
/// A warning already fails the decode, once it has run to the end: this stops it at the first one instead.
/// A progressive picture may not have it work through a great many scans.
constexpr int kJpegFlags = TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS;

using JpegDecoder = Owned<void, tjDestroy>;

SDL_Surface* createSurface(int width, int height, Uint32 format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (!surface) throw std::bad_alloc();
    return surface;
}

/// A big-endian number; bytes past the end read as 0.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t at = offset; at < offset + length; ++at) {
        number = number << 8 | (at < bytes.size() ? static_cast<std::uint8_t>(bytes[at]) : 0U);
    }
    return number;
}

Size sizeOf(std::uint32_t width, std::uint32_t height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

/// One that is cut short is refused here, or the decoder would complain on standard error itself.
Size measurePng(std::string_view bytes) {
    if (bytes.rfind("IEND") == std::string_view::npos) return {};
    return sizeOf(numberAt(bytes, 16, 4), numberAt(bytes, 20, 4));
}

const unsigned char* jpegData(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

/// As the decoder itself reads the header, so that it is the size that it decodes. Whether the rest is sound
/// only decoding tells.
Size measureJpeg(std::string_view bytes) {
    const JpegDecoder decoder(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    if (!decoder || tjDecompressHeader3(decoder.get(), jpegData(bytes), bytes.size(), &width, &height,
                                        &subsampling, &colourSpace) != 0) {
        return {};
    }
    return sizeOf(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
}

/// Fills a surface of the measured size. False for any fault the decoder meets, even one that it would step
/// over with some rows grey or wrong.
bool decodeJpegInto(std::string_view bytes, SDL_Surface& surface) {
    const JpegDecoder decoder(tjInitDecompress());
    if (!decoder) return false;
    const int result = tjDecompress2(decoder.get(), jpegData(bytes), bytes.size(),
                                     static_cast<unsigned char*>(surface.pixels), surface.w, surface.pitch,
                                     surface.h, kJpegFormat, kJpegFlags);
    return result == 0 && tjGetErrorCode(decoder.get()) != TJERR_WARNING;
}

bool isJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8"sv);
}

/// Averages two channels at a time: each has a spare byte above it for the sum.
std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kEveryOther = 0x00FF00FF;
    constexpr std::uint32_t kRounding = 0x00020002;
    const auto mean = [&](int shift) {
        const auto part = [shift](std::uint32_t pixel) { return pixel >> shift & kEveryOther; };
        return ((part(a) + part(b) + part(c) + part(d) + kRounding) >> 2 & kEveryOther) << shift;
    };
    return mean(0) | mean(8);
}

}  // namespace

Image::Image(SDL_Surface* surface, bool opaque) : surface_(surface, SDL_FreeSurface), opaque_(opaque) {}

std::optional<Image> Image::adopt(SDL_Surface* surface) {
    if (!surface) return std::nullopt;
    const Image original(surface, surface->format->BytesPerPixel == 3 && !SDL_HasColorKey(surface));
    // Any order of four channels will do, which spares a large sheet its copy.
    if (surface->format->BytesPerPixel == 4 && surface->format->Amask != 0) return original;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
    if (!converted) return std::nullopt;
    return Image(converted, original.opaque_);
}

Image Image::blank(int width, int height) {
    return {createSurface(width, height, kFormat), false};
}

int Image::width() const {
    return surface_->w;
}

int Image::height() const {
    return surface_->h;
}

std::uint32_t* Image::row(int y) const {
    return static_cast<std::uint32_t*>(surface_->pixels) + std::ptrdiff_t{y} * (surface_->pitch / 4);
}

Colour Image::pixel(int x, int y) const {
    Colour colour;
    SDL_GetRGBA(row(y)[x], surface_->format, &colour.red, &colour.green, &colour.blue, &colour.alpha);
    return colour;
}

Image Image::halved() const {
    const int lastX = width() - 1;
    const int lastY = height() - 1;
    Image half(createSurface(lastX / 2 + 1, lastY / 2 + 1, surface_->format->format), opaque_);
    for (int y = 0; y <= lastY; y += 2) {
        const std::uint32_t* upper = row(y);
        const std::uint32_t* lower = row(std::min(y + 1, lastY));
        std::uint32_t* out = half.row(y / 2);
        for (int left = 0; left <= lastX; left += 2) {
            const int right = std::min(left + 1, lastX);
            out[left / 2] = meanOf(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

Image Image::within(int side) const {
    const int longer = std::max(width(), height());
    if (longer <= side) return *this;
    const auto shrunk = [&](int length) {
        return std::max(1, static_cast<int>(std::lround(static_cast<double>(length) * side / longer)));
    };
    // A linear stretch reads only the four pixels nearest each that it makes, so past two to one it would
    // leave most of them out and shimmer; halving takes every pixel into account.
    Image source = *this;
    while (std::max(source.width(), source.height()) >= 2 * side) source = source.halved();
    Image fitted(createSurface(shrunk(width()), shrunk(height()), surface_->format->format), opaque_);
    // Where it cannot be stretched the picture is still sound as it came, only slower to upload.
    if (SDL_SoftStretchLinear(source.surface(), nullptr, fitted.surface(), nullptr) != 0) return *this;
    return fitted;
}

bool Image::savePng(const std::filesystem::path& path) const {
    return IMG_SavePNG(surface(), path.c_str()) == 0;
}

std::optional<Size> measureImage(std::string_view bytes) {
    Size size;
    if (bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) {
        size = measurePng(bytes);
    } else if (isJpeg(bytes)) {
        size = measureJpeg(bytes);
    }
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    if (shorter < 1 || longer > kMaxImageSide) return std::nullopt;
    return size;
}

std::string readImageFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return readFile(path, kLargestImageFile, ignored).value_or("");
}

std::optional<Image> decodeImage(std::string_view bytes) {
    const auto size = measureImage(bytes);
    if (!size) return std::nullopt;
    if (isJpeg(bytes)) {
        // The bounds are kept before a pixel is allocated.
        Image image(createSurface(static_cast<int>(size->width), static_cast<int>(size->height), kFormat),
                    true);
        if (!decodeJpegInto(bytes, *image.surface())) return std::nullopt;
        return image;
    }
    return Image::adopt(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

}  // namespace engine
