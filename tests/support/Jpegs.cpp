#include "support/Jpegs.h"

#include <turbojpeg.h>

#include <array>
#include <cstdint>
#include <random>

namespace zelvor::jpeg {
namespace {

using Rgb = std::array<std::uint8_t, 3>;

constexpr Rgb kSquares[2][2] = {{Rgb{200, 100, 50}, Rgb{100, 200, 50}}, {Rgb{255, 255, 255}, Rgb{0, 0, 0}}};
constexpr int kBestQuality = 100;
constexpr int kNoiseSide = 300;
constexpr int kNoiseQuality = 75;

Rgb squareAt(int x, int y, int side) {
    return kSquares[y < side / 2 ? 0 : 1][x < side / 2 ? 0 : 1];
}

/// Rows from the top, three bytes a pixel.
std::string encode(const std::vector<std::uint8_t>& pixels, int side, int subsampling, int quality) {
    tjhandle encoder = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(encoder, pixels.data(), side, side * 3, side, TJPF_RGB, &out, &size,
                                   subsampling, quality, 0);
    std::string bytes = result == 0 ? std::string(reinterpret_cast<const char*>(out), size) : "";
    tjFree(out);
    tjDestroy(encoder);
    if (bytes.empty()) throw std::runtime_error("the JPEG could not be made");
    return bytes;
}

std::string noise() {
    std::minstd_rand chance(7);
    std::vector<std::uint8_t> pixels(std::size_t{kNoiseSide} * kNoiseSide * 3);
    for (auto& byte : pixels) byte = static_cast<std::uint8_t>(chance());
    return encode(pixels, kNoiseSide, TJSAMP_420, kNoiseQuality);
}

// Numbers of two bytes, big end first, as JPEG has them.
int numberAt(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}
void setNumber(std::string& bytes, std::size_t at, int number) {
    bytes[at] = static_cast<char>(number >> 8);
    bytes[at + 1] = static_cast<char>(number & 0xFF);
}

}  // namespace

std::string squares(int side) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) std::ranges::copy(squareAt(x, y, side), back_inserter(pixels));
    }
    return encode(pixels, side, TJSAMP_444, kBestQuality);
}

bool showsSquares(const engine::Image& image, int side) {
    if (image.width() != side || image.height() != side) return false;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const auto [red, green, blue, alpha] = image.pixel(x, y);
            if (Rgb{red, green, blue} != squareAt(x, y, side) || alpha != 255) return false;
        }
    }
    return true;
}

std::vector<Damaged> damaged() {
    const std::string whole = noise();
    const std::size_t frame = whole.find("\xFF\xC0");
    // Its height and its width follow the marker, the segment's length and the sample depth.
    std::string larger = whole;
    setNumber(larger, frame + 5, engine::kMaxImageSide);
    setNumber(larger, frame + 7, engine::kMaxImageSide);

    // A remark that holds the end marker, just after the frame header, where a search for that marker from
    // the header on would find it.
    const std::size_t afterFrame = frame + 2 + static_cast<std::size_t>(numberAt(whole, frame + 2));
    const std::string remarked =
        whole.substr(0, afterFrame) + std::string("\xFF\xFE\0\x04\xFF\xD9", 6) + whole.substr(afterFrame);

    std::string spoilt = whole;
    for (std::size_t at = spoilt.size() / 2; at < spoilt.size() / 2 + 64; ++at)
        spoilt[at] = static_cast<char>(~spoilt[at]);

    return {
        {"a header that claims more than the data holds", larger},
        {"cut short, with an end marker in a remark", remarked.substr(0, remarked.size() / 2)},
        {"damaged in the middle", spoilt},
        {"without its end marker", whole.substr(0, whole.size() - 2)},
    };
}

}  // namespace zelvor::jpeg
