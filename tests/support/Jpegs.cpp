#include "support/Jpegs.h"

// clang-format off
#include <cstdio>  // before the older interface, which needs it and does not include it
#include <jpeglib.h>
// clang-format on
#include <turbojpeg.h>

#include <array>
#include <cstdint>
#include <cstdlib>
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

/// The finest steps that the encoder takes a coefficient's bits in: its top bits, and then one bit a scan.
constexpr int kLowestBitFirst = 10;
constexpr int kCoefficients = 64;

/// Every coefficient of the one component, from the top bits down, in an order of which any start is sound.
std::vector<jpeg_scan_info> scanScript(int scans) {
    std::vector<jpeg_scan_info> script;
    for (int coefficient = 0; coefficient < kCoefficients; ++coefficient) {
        const auto scan = [&](int high, int low) {
            script.push_back({1, {0}, coefficient, coefficient, high, low});
        };
        scan(0, kLowestBitFirst);
        for (int bit = kLowestBitFirst; bit > 0; --bit) scan(bit, bit - 1);
    }
    if (scans < 1 || scans > std::ssize(script)) throw std::invalid_argument("no such number of scans");
    script.resize(static_cast<std::size_t>(scans));
    return script;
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

std::string progressive(int side, int scans) {
    const std::vector<jpeg_scan_info> script = scanScript(scans);
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &out, &size);
    encoder.image_width = static_cast<JDIMENSION>(side);
    encoder.image_height = static_cast<JDIMENSION>(side);
    encoder.input_components = 1;
    encoder.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&encoder);
    encoder.scan_info = script.data();
    encoder.num_scans = scans;
    jpeg_start_compress(&encoder, TRUE);
    // A slope from black to white, which stays small however large the picture.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>(255 * (x + y) / (2 * side));
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return bytes;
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
