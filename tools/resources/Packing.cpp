/*
 * Packs rectangles by trying many texture widths and keeping the result with the smallest area.
 * For one width, the boxes are placed from the tallest down into a list of free gaps, which starts
 * as a single column and is split as boxes land. Results are stored under the original indices, so
 * callers can match them to their input.
 */
#include "Packing.h"

#include <algorithm>
#include <numeric>

namespace resources {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kWidthStep = 8;

std::vector<std::size_t> tallestFirst(const std::vector<PixelRect>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) { return boxes[index].height; });
    return order;
}

// Each box takes the top left of the shallowest gap that holds it, and leaves a gap beside it and one below.
std::optional<Packing> packInWidth(const std::vector<PixelRect>& boxes, int width) {
    Packing packing{.boxes = boxes};
    std::vector<PixelRect> gaps{{0, 0, width, kLongestSide}};
    for (const auto index : tallestFirst(boxes)) {
        PixelRect& box = packing.boxes[index];
        // Sorted again for each box, because the last placement changed the gaps; the first that
        // fits is then the shallowest.
        std::ranges::stable_sort(gaps, {}, &PixelRect::height);
        const auto found = std::ranges::find_if(
            gaps, [&](const PixelRect& gap) { return gap.width >= box.width && gap.height >= box.height; });
        if (found == gaps.end()) return std::nullopt;

        // Copied because the next lines overwrite the gap and may reallocate the list. A 10 by 12
        // box in a 16 by 4096 gap at the origin leaves 6 by 12 at (10, 0) and 16 by 4084 at (0,
        // 12).
        const PixelRect gap = *found;
        box.x = gap.x;
        box.y = gap.y;
        *found = {gap.x + box.width, gap.y, gap.width - box.width, box.height};
        gaps.push_back({gap.x, gap.y + box.height, gap.width, gap.height - box.height});
        // Records the extent really used, which can be less than the width being tried.
        packing.width = std::max(packing.width, box.x + box.width);
        packing.height = std::max(packing.height, box.y + box.height);
    }
    return packing;
}

}  // namespace

std::optional<Packing> pack(const std::vector<PixelRect>& boxes) {
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kLongestSide; width += kWidthStep) {
        auto packing = packInWidth(boxes, width);
        // The strict comparison keeps the narrower attempt when two areas are equal.
        if (packing && (!best || packing->width * packing->height < best->width * best->height)) {
            best = std::move(packing);
        }
    }
    return best;
}

}  // namespace resources
