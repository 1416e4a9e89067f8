#pragma once

#include <future>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/View.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/storage/FileIo.h"

namespace engine {

/// The frames of the loaded sprite sheets and of whole image files, by name. One that is missing is reported
/// and draws nothing.
class FrameCache {
public:
    /// The view is told how soon the sheet's texture is wanted.
    void addSheet(const std::string& propertyListName, Need need = Need::Soon);

    FramePtr frame(const std::string& name);
    /// The frames PREFIXfirst.png to PREFIXlast.png.
    std::vector<FramePtr> numberedFrames(const std::string& prefix, int first, int last);
    FramePtr wholeImage(const std::string& fileName);

    /// Starts decoding the texture of a sheet, or a whole image, on a worker thread, for the view to take
    /// over once `addSheet` or `wholeImage` has made it. It spares the first frame a wait while there is no
    /// view yet to decode it.
    void decodeSheetAhead(const std::string& propertyListName);
    void decodeImageAhead(const std::string& fileName);

private:
    struct ImageFile {
        TexturePtr texture;
        Size pixels;
    };

    /// Pixels decoded ahead, which are handed over once: after that they are decoded afresh, so that they are
    /// not kept beside the view's copy.
    class Ahead {
    public:
        explicit Ahead(const Path& path);
        std::optional<std::optional<Image>> take();

    private:
        std::mutex mutex_;
        std::future<std::optional<Image>> decoding_;
    };

    std::optional<ImageFile> openImageFile(const std::string& name, Need need);

    std::unordered_map<std::string, FramePtr> frames_;
    std::unordered_map<std::string, std::shared_ptr<Ahead>> ahead_;
    /// That has been reported, and explains any frame that is missing.
    bool hasLostSheet_ = false;
};

FrameCache& frameCache();

/// A frame of a picture from outside, `size` points whatever its pixels.
FramePtr pictureFrame(const Image& image, Size size);

}  // namespace engine
