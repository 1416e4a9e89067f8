#include "services/DownloadLinkImageGame.h"

#include "engine/Engine.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/core/Environment.h"
#include "engine/graphics/Decoding.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

/// A switch file says yes with exactly this, not even a line end after it.
constexpr const char* kYes = "true";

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
/// freeze the play; so it is decoded as the pictures at launch are.
void DownloadLinkImageGame::onImageDownLoaded(const Response& response) {
    if (!response || imageGame || decodingImage.valid()) return;
    decodingImage = decodeInBackground([bytes = *response] { return decodeImage(bytes); });
}

Sprite* DownloadLinkImageGame::getImageGame() {
    if (decodingImage.valid() && !isDecodingImage()) {
        if (const auto image = decodingImage.get()) imageGame = RefPtr(make<Sprite>(pictureFrame(*image)));
    }
    return imageGame.get();
}

bool DownloadLinkImageGame::isDecodingImage() const {
    return decodingImage.valid() &&
           decodingImage.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

}  // namespace zelvor
