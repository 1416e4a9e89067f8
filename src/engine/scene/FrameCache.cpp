#include "engine/scene/FrameCache.h"

#include "engine/graphics/Decoding.h"
#include "engine/graphics/View.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::optional<Image> decodeFile(const Path& path) {
    return decodeImage(readImageFile(path));
}

// An absent or mistyped number reads as 0, so a malformed entry yields an odd frame and no
// failure.
float numberAt(const Value& list, std::size_t index) {
    const auto* numbers = list.getIf<ValueList>();
    return numbers && index < numbers->size() ? (*numbers)[index].asFloat() : 0;
}

Rect rectOf(const Value& list) {
    return {numberAt(list, 0), numberAt(list, 1), numberAt(list, 2), numberAt(list, 3)};
}

FramePtr sheetFrame(const std::string& name, const Value& entry, const TexturePtr& texture, Size pixels) {
    const Size size{numberAt(entry["size"], 0), numberAt(entry["size"], 1)};
    Rect bounds = rectOf(entry["bounds"]);
    // For a height of 100, a box 30 high whose top is 10 from the upper edge gets y = 100 - 10 -
    // 30 = 60.
    bounds.y = size.height - bounds.y - bounds.height;  // the file measures from the top
    const auto [width, height] = pixels;
    const Rect place = rectOf(entry["pixels"]);
    // The area is in fractions of the texture: 256 of 1024 pixels is 0.25. For a lost texture
    // addSheet passes 1 by 1, which keeps the divisor from being 0.
    const Rect area{place.x / width, place.y / height, place.width / width, place.height / height};
    return frozen(SpriteFrame{name, texture, size, bounds, area});
}

FramePtr wholeFrame(const TexturePtr& texture, Size size) {
    return frozen(SpriteFrame{texture->name, texture, size, {0, 0, size.width, size.height}});
}

FramePtr missingFrame(const std::string& name) {
    // It has a size, since callers scale by it.
    return frozen(SpriteFrame{name, nullptr, {1, 1}, {}});
}

}  // namespace

FrameCache::Ahead::Ahead(const Path& path)
    : decoding_(decodeInBackground([path] { return decodeFile(path); })) {}

// The outer optional tells whether a decoding was left to take, the inner one whether it
// succeeded. Taking the result leaves the future invalid, so a second call returns nothing. If the
// decoding still runs, this waits for it with the lock held, and other callers wait behind it.
std::optional<std::optional<Image>> FrameCache::Ahead::take() {
    const std::scoped_lock lock(mutex_);
    if (!decoding_.valid()) return std::nullopt;
    return decoding_.get();
}

/// Reads only the picture's size; the view decodes the rest in the background.
std::optional<FrameCache::ImageFile> FrameCache::openImageFile(const std::string& name, Need need) {
    const Path path = resources().pathOf(name);
    const auto pixels = measureImage(readImageFile(path));
    // Extracting removes the job from the map, so it goes to this one texture, and is dropped if
    // the file turns out to be broken.
    const auto ahead = ahead_.extract(name);
    if (!pixels) {
        resources().reportBroken(name);
        return std::nullopt;
    }
    const auto load = [path, ahead = ahead ? ahead.mapped() : nullptr] {
        if (ahead) {
            // A decoding that was taken but failed is returned as a failure, without a second try
            // from the file.
            if (auto image = ahead->take()) return *image;
        }
        return decodeFile(path);
    };
    const auto texture = frozen(Texture{name, load});
    view()->prefetch(texture, need);
    return ImageFile{texture, *pixels};
}

void FrameCache::decodeSheetAhead(const std::string& propertyListName) {
    decodeImageAhead(resources().readPropertyList(propertyListName)["texture"].asText());
}

void FrameCache::decodeImageAhead(const std::string& fileName) {
    if (!fileName.empty())
        ahead_.try_emplace(fileName, std::make_shared<Ahead>(resources().pathOf(fileName)));
}

void FrameCache::addSheet(const std::string& propertyListName, Need need) {
    const Value sheet = resources().readPropertyList(propertyListName);
    const auto* entries = sheet["frames"].getIf<ValueMap>();
    const std::string textureName = sheet["texture"].asText();
    if (!entries || textureName.empty()) {
        resources().reportBroken(propertyListName);
        // From here on frame reports no missing names, since this sheet may be what held them.
        hasLostSheet_ = true;
        return;
    }
    const auto image = openImageFile(textureName, need);
    // Without their texture the frames still have their sizes, and are not each reported again.
    const ImageFile source = image.value_or(ImageFile{nullptr, {1, 1}});
    for (const auto& [name, entry] : *entries) {
        frames_[name] = sheetFrame(name, entry, source.texture, source.pixels);
    }
}

FramePtr FrameCache::frame(const std::string& name) {
    FramePtr& found = frames_[name];
    if (found) return found;
    if (!hasLostSheet_) resources().reportBroken(name);
    return found = missingFrame(name);
}

// Numbers are not padded: prefix "run" from 1 to 3 gives run1.png, run2.png and run3.png. A
// missing frame still takes its place, and a last below first gives an empty list.
std::vector<FramePtr> FrameCache::numberedFrames(const std::string& prefix, int first, int last) {
    std::vector<FramePtr> frames;
    for (int number = first; number <= last; ++number) {
        frames.push_back(frame(prefix + std::to_string(number) + ".png"));
    }
    return frames;
}

FramePtr FrameCache::wholeImage(const std::string& fileName) {
    if (!frames_.contains(fileName)) {
        if (const auto image = openImageFile(fileName, Need::Soon)) {
            const auto [width, height] = image->pixels;
            frames_[fileName] =
                wholeFrame(image->texture, {width / kPixelsPerPoint, height / kPixelsPerPoint});
        }
    }
    return frame(fileName);
}

FramePtr pictureFrame(const Image& image, Size size) {
    // The load function owns a copy of the image, so the texture can be loaded again after the
    // caller's image is gone.
    const Texture texture{
        .name = "a decoded picture", .load = [image] { return std::optional(image); }, .isDense = false};
    return wholeFrame(frozen(texture), size);
}

}  // namespace engine
