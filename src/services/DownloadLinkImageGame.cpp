#include "services/DownloadLinkImageGame.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Environment.h"
#include "engine/graphics/Decoding.h"
#include "ui/MenuScene.h"
#include "ui/PopupLayer.h"

namespace zelvor {
namespace {

/// A switch file says yes with exactly this, not even a line end after it.
constexpr const char* kYes = "true";

/// Pixels a point of the game's densest pictures shown at their own size, the lettering of its panels: the
/// rest have the 2 that a window of 960 by 1600 shows pixel for pixel. A promotion picture with more than
/// this across its room would be no sharper in any window, and only longer to upload on the frame's thread.
constexpr float kDensestArt = 2.5f;
constexpr int kLargestSide =
    static_cast<int>(std::max(kPromotionRoom.width, kPromotionRoom.height) * kDensestArt);

}  // namespace

DownloadLinkImageGame* DownloadLinkImageGame::getInstance() {
    if (!instance) instance = create();
    return instance;
}

DownloadLinkImageGame* DownloadLinkImageGame::create() {
    auto* fetcher = make<DownloadLinkImageGame>();
    fetcher->initDownloadFileTxt();
    fetcher->initCheckUpdateGame();
    fetcher->initCheckEnableDownload();
    Engine::get().keepForever(fetcher);
    return fetcher;
}

void DownloadLinkImageGame::fetch(const std::string& fileName,
                                  void (DownloadLinkImageGame::*handler)(const Response&)) {
    std::string base = environmentOr("ZELVOR_REMOTE_URL", ZELVOR_REMOTE_URL);
    if (base.empty()) return;
    if (!base.ends_with('/')) base += '/';
    // The query asks a file-sharing service for the file itself instead of a page about it.
    httpClient().get(base + fileName + "?dl=1", std::bind_front(handler, this));
}

void DownloadLinkImageGame::initDownloadFileTxt() {
    fetch("LinkGame.txt", &DownloadLinkImageGame::onFileTxtDownLoaded);
}

void DownloadLinkImageGame::initCheckUpdateGame() {
    fetch("checkUpdateGame.txt", &DownloadLinkImageGame::onFileTxtUpdateGame);
}

void DownloadLinkImageGame::initCheckEnableDownload() {
    fetch("EnableDownload.txt", &DownloadLinkImageGame::onFileTxtCheckEnableDownload);
}

void DownloadLinkImageGame::initDownloadImage() {
    fetch("Image_Game.jpg", &DownloadLinkImageGame::onImageDownLoaded);
}

void DownloadLinkImageGame::onFileTxtDownLoaded(const Response& response) {
    if (response && linkGame.empty()) linkGame = *response;
    showUpdateOnceLinked();
}

void DownloadLinkImageGame::onFileTxtUpdateGame(const Response& response) {
    isUpdateWaiting = response == kYes;
    showUpdateOnceLinked();
}

/// The update screen has no way back but its button, which is of no use without a link that the host opens.
void DownloadLinkImageGame::showUpdateOnceLinked() {
    if (!isUpdateWaiting || !bridge().opensLink(linkGame)) return;
    isUpdateWaiting = false;
    stage().replaceScene(MenuScene::sceneUpdateGame());
}

void DownloadLinkImageGame::onFileTxtCheckEnableDownload(const Response& response) {
    if (response == kYes) initDownloadImage();
}

/// A large progressive picture can take a good part of a second to decode, which on the frame's thread would
/// freeze the play; so it is decoded as the pictures at launch are, and shrunk there to what can be shown.
void DownloadLinkImageGame::onImageDownLoaded(const Response& response) {
    if (!response || imageGame || decodingImage.valid()) return;
    decodingImage = decodeInBackground([bytes = *response] { return decodePicture(bytes); });
}

std::optional<DownloadLinkImageGame::Picture> DownloadLinkImageGame::decodePicture(std::string_view bytes) {
    const auto image = decodeImage(bytes);
    if (!image) return std::nullopt;
    return Picture{image->within(kLargestSide), image->size()};
}

Sprite* DownloadLinkImageGame::getImageGame() {
    if (decodingImage.valid() && !isDecodingImage()) {
        if (const auto picture = decodingImage.get()) {
            imageGame = RefPtr(make<Sprite>(pictureFrame(picture->pixels, picture->size)));
        }
    }
    return imageGame.get();
}

bool DownloadLinkImageGame::isDecodingImage() const {
    return decodingImage.valid() &&
           decodingImage.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace zelvor
