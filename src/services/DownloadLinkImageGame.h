#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "Common.h"
#include "engine/graphics/Image.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Sprite.h"

namespace zelvor {

/// Fetches the remote files, once a run, and keeps the promotion link and picture. Every failure is silent,
/// and with no base address configured nothing is fetched at all. The update notice waits for a link that the
/// host opens.
class DownloadLinkImageGame : public Node {
public:
    /// The first call starts the fetches.
    static DownloadLinkImageGame* getInstance();
    ~DownloadLinkImageGame() override { instance = nullptr; }

    std::string getLinkGame() const { return linkGame; }
    /// Always the same sprite, or null until the picture has been decoded. Whoever shows it first takes it
    /// from its last parent.
    Sprite* getImageGame();
    /// The picture has come, and its decode in the background has not yet ended.
    bool isDecodingImage() const;

private:
    using Response = HttpClient::Response;
    /// The pixels to upload, and the size that the picture came in, which its sprite keeps in points: it is
    /// fitted as if it had all its pixels.
    struct Picture {
        Image pixels;
        Size size;
    };

    static DownloadLinkImageGame* create();
    /// Safe on any thread.
    static std::optional<Picture> decodePicture(std::string_view bytes);

    void fetch(const std::string& fileName, void (DownloadLinkImageGame::*handler)(const Response&));
    void initDownloadFileTxt();
    void initCheckUpdateGame();
    void initCheckEnableDownload();
    void initDownloadImage();
    void onFileTxtDownLoaded(const Response& response);
    void onFileTxtUpdateGame(const Response& response);
    void onFileTxtCheckEnableDownload(const Response& response);
    void onImageDownLoaded(const Response& response);
    void showUpdateOnceLinked();

    static inline DownloadLinkImageGame* instance = nullptr;

    RefPtr<Sprite> imageGame;
    /// The picture that has come, until `getImageGame` takes it. Closing the game waits for its decode, once
    /// the window has gone.
    std::future<std::optional<Picture>> decodingImage;
    std::string linkGame;
    /// The update notice has come, and waits for a link that the host opens.
    bool isUpdateWaiting = false;
};

}  // namespace zelvor
