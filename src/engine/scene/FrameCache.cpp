#include "engine/scene/FrameCache.h"

#include "engine/graphics/View.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

struct ImageFile {
    TexturePtr texture;
    Size pixels;
};

/// Reads only the picture's size; the view decodes the rest in the background.
std::optional<ImageFile> openImageFile(const std::string& name) {
    const Path path = resources().pathOf(name);
    const auto pixels = measureImage(readFile(path).value_or(""));
    if (!pixels) {
        resources().reportBroken(name);
        return std::nullopt;
    }
    const auto texture = frozen(Texture{name, [path] { return decodeImage(readFile(path).value_or("")); }});
    view()->prefetch(texture);
    return ImageFile{texture, *pixels};
}

float numberAt(const Value& list, std::size_t index) {
    const auto* numbers = list.getIf<ValueList>();
    return numbers && index < numbers->size() ? (*numbers)[index].asFloat() : 0;
}

Rect rectOf(const Value& list) {
    return {numberAt(list, 0), numberAt(list, 1), numberAt(list, 2), numberAt(list, 3)};
}

FramePtr sheetFrame(const std::string& name, const Value& entry, const ImageFile& image) {
    const Size size{numberAt(entry["size"], 0), numberAt(entry["size"], 1)};
    Rect bounds = rectOf(entry["bounds"]);
    bounds.y = size.height - bounds.y - bounds.height;  // the file measures from the top
    const Rect pixels = rectOf(entry["pixels"]);
    const auto [width, height] = image.pixels;
    const Rect area{pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    return frozen(SpriteFrame{name, image.texture, size, bounds, area});
}

FramePtr wholeFrame(const TexturePtr& texture, Size size) {
    return frozen(SpriteFrame{texture->name, texture, size, {0, 0, size.width, size.height}});
}

FramePtr missingFrame(const std::string& name) {
    // It has a size, since callers scale by it.
    return frozen(SpriteFrame{name, nullptr, {1, 1}, {}});
}

}  // namespace

void FrameCache::addSheet(const std::string& propertyListName) {
    const Value sheet = resources().readPropertyList(propertyListName);
    const auto* entries = sheet["frames"].getIf<ValueMap>();
    const std::string textureName = sheet["texture"].asText();
    if (!entries || textureName.empty()) {
        resources().reportBroken(propertyListName);
        hasLostSheet_ = true;
        return;
    }
    const auto image = openImageFile(textureName);
    // Without their texture the frames still have their sizes, and are not each reported again.
    const ImageFile source = image.value_or(ImageFile{nullptr, {1, 1}});
    for (const auto& [name, entry] : *entries) frames_[name] = sheetFrame(name, entry, source);
}

FramePtr FrameCache::frame(const std::string& name) {
    FramePtr& found = frames_[name];
    if (found) return found;
    if (!hasLostSheet_) resources().reportBroken(name);
    return found = missingFrame(name);
}

std::vector<FramePtr> FrameCache::numberedFrames(const std::string& prefix, int first, int last) {
    std::vector<FramePtr> frames;
    for (int number = first; number <= last; ++number) {
        frames.push_back(frame(prefix + std::to_string(number) + ".png"));
    }
    return frames;
}

FramePtr FrameCache::wholeImage(const std::string& fileName) {
    if (!frames_.contains(fileName)) {
        if (const auto image = openImageFile(fileName)) {
            const auto [width, height] = image->pixels;
            frames_[fileName] =
                wholeFrame(image->texture, {width / kPixelsPerPoint, height / kPixelsPerPoint});
        }
    }
    return frame(fileName);
}

FramePtr decodeFrame(std::string_view bytes) {
    auto image = decodeImage(bytes);
    if (!image) return nullptr;
    const Texture texture{.name = "a decoded picture", .load = [image] { return image; }, .isDense = false};
    return wholeFrame(frozen(texture), image->size());
}

}  // namespace engine
