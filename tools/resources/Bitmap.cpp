/*
 * Finds the visible part of a picture, spreads colour into its clear pixels and writes it to disk
 * through GdkPixbuf. All of this works on one pixel array, stored row by row without padding.
 * Bleeding leaves alpha as it was, so it does not change what visibleArea finds.
 */
#include "Bitmap.h"

#include "Owned.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <queue>
#include <stdexcept>

namespace resources {
namespace {

constexpr int kBitsPerChannel = 8;
constexpr int kLeastTrustedAlpha = 6;  // Below this, premultiplying has rounded most of the colour away.

// A file format, with the one setting we give its encoder.
struct Format {
    const char* name;
    const char* option;
    const char* value;
};
constexpr Format kJpeg{"jpeg", "quality", "92"};
constexpr Format kPng{"png", "compression", "4"};  // Harder squeezing costs seconds and saves little.

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

PixelRect Bitmap::visibleArea(int margin) const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // right and bottom lie one past the last visible pixel: pixels 3 to 5 in a row of 7,
            // with a margin of 2, give left 1 and width 6.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) left = top = 0;  // Nothing is visible: keep just a margin's worth of the corner.
    left = std::max(left - margin, 0);
    top = std::max(top - margin, 0);
    return {left, top, std::min(right + margin, width_) - left, std::min(bottom + margin, height_) - top};
}

// Floods outwards breadth first from all trusted pixels at once, so every other pixel takes its
// colour from one the fewest steps away. With no trusted pixel the queue stays empty and nothing
// changes.
void Bitmap::bleedColour() {
    std::vector<bool> coloured(pixels_.size());
    std::queue<std::pair<int, int>> front;
    const auto spread = [&](Pixel colour, int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || coloured[indexOf(x, y)]) return;
        at(x, y) = {colour.red, colour.green, colour.blue, at(x, y).alpha};
        // Marked as soon as it is queued, so no pixel enters the queue twice.
        coloured[indexOf(x, y)] = true;
        front.emplace(x, y);
    };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).alpha >= kLeastTrustedAlpha) spread(at(x, y), x, y);
        }
    }
    for (; !front.empty(); front.pop()) {
        const auto [x, y] = front.front();
        for (const int step : {-1, 1}) {
            spread(at(x, y), x + step, y);
            spread(at(x, y), x, y + step);
        }
    }
}

void Bitmap::save(const Path& file) const {
    // The view borrows pixels_ without copying, and frees nothing there when it goes.
    const Owned<GdkPixbuf, g_object_unref> view(gdk_pixbuf_new_from_data(
        reinterpret_cast<const guchar*>(pixels_.data()), GDK_COLORSPACE_RGB, true, kBitsPerChannel, width_,
        height_, width_ * int{sizeof(Pixel)}, nullptr, nullptr));
    const Format format = file.extension() == ".jpg" ? kJpeg : kPng;
    if (!gdk_pixbuf_save(view.get(), file.c_str(), format.name, nullptr, format.option, format.value,
                         nullptr)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace resources
