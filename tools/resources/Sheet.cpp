/*
 * Turns a list of pictures into one texture and a property list that describes it. The pictures
 * are painted and trimmed in parallel, then packed and copied on one thread, and finally described
 * in XML. Frames carry the results from step to step and share their indices with the pictures and
 * the packed boxes. Packing fills in where a frame lies, so it has to come before the description.
 */
#include "Sheet.h"

#include "Packing.h"
#include "Parallel.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace resources {
namespace {

constexpr int kClearMargin = 2;  // Left around a trimmed picture, so that its outline is filtered softly.
constexpr int kPadding = 4;      // Repeated edge pixels around each frame, enough for a halved texture too.

// A painted picture on its way into the texture.
struct Frame {
    Bitmap bitmap;
    PixelRect kept;    // What trimming left of the bitmap.
    PixelRect placed;  // Where that lies in the texture.
};

Frame paintFrame(const Picture& picture) {
    Bitmap bitmap = picture.render();
    const PixelRect kept = bitmap.visibleArea(kClearMargin);
    // The bitmap stays whole and only the kept area is noted, since describe needs the full size
    // to convert pixels to points.
    return {std::move(bitmap), kept, {}};
}

// Even sides put every frame on even coordinates, so halving the texture never mixes two frames.
PixelRect paddedBox(const Frame& frame) {
    // A side of 33 becomes 33 + 1 + 8 = 42. Gaps start at 0 and are split by these even sides, so
    // box positions stay even, and so do the frames inside them because the padding is even too.
    const auto padded = [](int side) { return side + side % 2 + 2 * kPadding; };
    return {0, 0, padded(frame.kept.width), padded(frame.kept.height)};
}

// Fills the whole box, repeating the frame's edge through the padding so that a bar shows no seam.
void place(Frame& frame, const PixelRect& box, Bitmap& texture) {
    const PixelRect& kept = frame.kept;
    frame.placed = {box.x + kPadding, box.y + kPadding, kept.width, kept.height};
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            // For a kept width of 33 in a box of 42, columns 0 to 3 repeat the first kept column,
            // 4 to 36 hold the picture, and 37 to 41 repeat the last one.
            texture.at(box.x + x, box.y + y) =
                frame.bitmap.at(kept.x + std::clamp(x - kPadding, 0, kept.width - 1),
                                kept.y + std::clamp(y - kPadding, 0, kept.height - 1));
        }
    }
}

Bitmap packTexture(std::vector<Frame>& frames, const std::string& name) {
    std::vector<PixelRect> boxes(frames.size());
    std::ranges::transform(frames, boxes.begin(), paddedBox);
    const auto packing = pack(boxes);
    if (!packing) throw std::runtime_error(name + " has outgrown the largest texture");
    Bitmap texture(packing->width, packing->height);
    // The packing keeps the order of its input, so box i belongs to frame i although the tallest
    // were placed first.
    for (std::size_t i = 0; i < frames.size(); ++i) place(frames[i], packing->boxes[i], texture);
    return texture;
}

// A property list's dict holds keys and values as alternating siblings, so the key goes in first
// and the value's node is returned for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

template <class Number>
void addNumbers(pugi::xml_node dict, const char* key, std::initializer_list<Number> numbers) {
    auto array = addEntry(dict, key, "array");
    for (const Number number : numbers) {
        // The element type follows the template argument: the int coordinates in the texture
        // become integers, and measures in points become reals even when they are whole.
        array.append_child(std::is_integral_v<Number> ? "integer" : "real").text() = number;
    }
}

void describe(pugi::xml_node dict, const Frame& frame, Size size) {
    const auto& [bitmap, kept, placed] = frame;
    // The scale comes from the bitmap's real width: if 100 points were painted on 200 pixels, 10
    // pixels across are 5 points.
    const auto across = [&](int pixels) { return pixels * size.width / frame.bitmap.width(); };
    const auto down = [&](int pixels) { return pixels * size.height / frame.bitmap.height(); };
    addNumbers(dict, "size", {size.width, size.height});
    addNumbers(dict, "bounds", {across(kept.x), down(kept.y), across(kept.width), down(kept.height)});
    addNumbers(dict, "pixels", {placed.x, placed.y, placed.width, placed.height});
}

std::string propertyList(const std::string& texture, const std::vector<Picture>& pictures,
                         const std::vector<Frame>& frames) {
    pugi::xml_document document;
    document.append_child(pugi::node_doctype)
        .set_value(
            R"(plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")");
    auto plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    auto root = plist.append_child("dict");
    addEntry(root, "texture", "string").text() = texture.c_str();
    auto entries = addEntry(root, "frames", "dict");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        describe(addEntry(entries, pictures[i].name + ".png", "dict"), frames[i], pictures[i].size);
    }
    std::ostringstream text;
    document.save(text);
    return std::move(text).str();
}

}  // namespace

Bitmap Picture::render() const {
    Canvas canvas(size, density);
    paint(canvas);
    Bitmap bitmap = canvas.toBitmap();
    bitmap.bleedColour();
    return bitmap;
}

void writeSheet(const Path& folder, const std::string& name, const std::vector<Picture>& pictures) {
    if (pictures.empty()) throw std::runtime_error(name + " has no pictures");
    std::vector<Frame> frames(pictures.size());
    // The vector already has its full size and a task writes only its own element, so the tasks
    // need no lock. The paint functions do run at the same time, so whatever they share must allow
    // that.
    inParallel(frames.size(), [&](std::size_t i) { frames[i] = paintFrame(pictures[i]); });
    const std::string texture = name + ".png";
    // This also sets the placed rectangles that propertyList reads on the next line, so the two
    // cannot be swapped.
    packTexture(frames, name).save(folder / texture);
    writeFile(folder / (name + ".plist"), propertyList(texture, pictures, frames));
}

}  // namespace resources
