#include <algorithm>
#include <tuple>

#include "JpegDecodes.h"
#include "NetworkTest.h"
#include "host/FakeBrowser.h"
#include "services/DownloadLinkImageGame.h"
#include "support/Jpegs.h"
#include "support/WebLinks.h"
#include "ui/MButton.h"
#include "ui/PopupLayer.h"

namespace zelvor {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr const char* kLink = "/files/LinkGame.txt";
constexpr const char* kUpdate = "/files/checkUpdateGame.txt";
constexpr const char* kSwitch = "/files/EnableDownload.txt";
constexpr const char* kPicture = "/files/Image_Game.jpg";
constexpr int kTextFiles = 3;

constexpr Vec2 kOnPromotion{240, 635};
constexpr Vec2 kUpdateButton{240, 370};
constexpr Vec2 kShiftBelowPromotion{0, -104};
constexpr const char* kSomeLink = "https://example.org";
/// The scans of a progressive picture that the decoder works through, and no more.
constexpr int kScanLimit = 500;

/// The lower left and the upper right corner of a node's picture on the screen.
std::pair<Vec2, Vec2> cornersOf(const Node& node) {
    return {node.toWorld({}), node.toWorld({node.contentSize().width, node.contentSize().height})};
}

std::tuple<int, int, int, int> channels(Colour colour) {
    return {colour.red, colour.green, colour.blue, colour.alpha};
}

std::string moreGame(const std::string& members) {
    return R"({"calling_method_name":"moreGame","calling_method_params":{)" + members + "}}";
}

class RemoteFilesTest : public NetworkTest {
protected:
    /// Starts the game and has it hear the three text files, and then the picture if it asks for that, and
    /// waits for its decode.
    void launchAndHear(int files = kTextFiles) {
        launchAfresh();
        hear(kTextFiles);
        if (files > kTextFiles) {
            hear(1);
            awaitDecode();
        }
    }

    void launchAfresh() {
        visitsHeard_ = server.visitsEnded();
        launch();
    }

    /// Hands the game its next responses at this very moment. Responses come in the order in which their
    /// transfers ended, so once a later request is answered they have all been.
    void hear(int files) {
        awaitVisits(files);
        fetch(server.address("/marker"));
        awaitVisits(1);
    }

    std::string blankPng(int width, int height) const {
        const Path path = directory.path() / "blank.png";
        EXPECT_TRUE(Image::blank(width, height).savePng(path));
        return readFile(path).value();
    }
    std::string someJpeg() const { return readFile(options.resourceDirectory / "bg_home.jpg").value(); }

    static Sprite* promotion() { return DownloadLinkImageGame::getInstance()->getImageGame(); }
    /// Until the picture that has been heard is decoded, in the background.
    static void awaitDecode() {
        ASSERT_TRUE(eventually([] { return !DownloadLinkImageGame::getInstance()->isDecodingImage(); }));
    }

    /// Has the game hear the files, with the picture, and opens the pause panel of a play.
    void pauseWithPicture(const std::string& picture) {
        server.serve(kSwitch, ok("true"));
        server.serve(kPicture, ok(picture));
        launchAndHear(kTextFiles + 1);
        game->start(Mode::Arcade);
        pause();
    }

    void pause() {
        game->tap(at::kPause);
        game->frames(kPanelSteps);
    }

    /// Closes a pause panel that has no picture.
    void resume() {
        game->tap(at::kClosePopup);
        game->frames(kPanelSteps);
    }

    /// What the desktop host opens for the update screen's button.
    std::string openedByUpdateButton(const FakeBrowser& browser) {
        game->frames(kPanelSteps);
        game->takeSent();
        game->tap(kUpdateButton);
        const DesktopHost host("", [](const Dialog::Words&) { return true; });
        for (const std::string& envelope : game->takeSent()) host(envelope);
        return browser.takeOpened();
    }

private:
    void awaitVisits(int count) {
        visitsHeard_ += count;
        ASSERT_TRUE(eventually([&] { return server.visitsEnded() >= visitsHeard_; }));
    }

    ScopedVariable base_{"ZELVOR_REMOTE_URL", server.address("/files")};
    int visitsHeard_ = 0;
};

TEST_F(RemoteFilesTest, TheFirstMenuAloneAsksForTheThreeTexts) {
    launchAndHear();
    game->start(Mode::Arcade);
    pause();
    tapThrough(at::kPauseHome);
    ASSERT_EQ(state().scene, "menu");
    hear(0);

    const std::string query = "?dl=1";
    EXPECT_THAT(server.requests(),
                UnorderedElementsAre(kLink + query, kUpdate + query, kSwitch + query, "/marker", "/marker"));
}

TEST_F(RemoteFilesTest, TheLinkGoesToTheHostExactlyAsItCame) {
    const std::pair<std::string, std::string> cases[] = {
        {ok(" https://example.org/a?b=\"c\"\r\n"), R"("IdMoreGame":" https://example.org/a?b=\"c\"\r\n")"},
        {ok("café 😀"), R"("IdMoreGame":"caf\u00e9 \ud83d\ude00")"},
        {ok("https://a\0b"s), R"("IdMoreGame":"https://a\u0000b")"},
        {ok("not UTF-8 \xFF"), ""},
        {WebServer::response(404, "<html>Not found</html>"), R"("IdMoreGame":"")"},
    };
    for (const auto& [response, members] : cases) {
        server.serve(kLink, response);
        pauseWithPicture(someJpeg());
        game->takeSent();
        game->tap(kOnPromotion);
        EXPECT_THAT(game->takeSent(), ElementsAre(moreGame(members)));
    }
}

TEST_F(RemoteFilesTest, ASwitchSaysYesOnlyWithExactlyTrue) {
    for (const std::string& no : {ok("true\n"), ok("TRUE"), ok(""), WebServer::response(500, "true")}) {
        server.serve(kUpdate, no);
        server.serve(kSwitch, no);
        launchAndHear();
        hear(0);
        EXPECT_EQ(state().scene, "menu") << no;
        EXPECT_THAT(server.requests(), Not(Contains(testing::StartsWith(kPicture)))) << no;
    }
}

TEST_F(RemoteFilesTest, EveryPausePanelShowsThePictureAndATouchOnItSendsTheLink) {
    server.serve(kLink, ok(kSomeLink));
    server.serve(kSwitch, ok("true"));
    server.serve(kPicture, ok(someJpeg()));
    launchAndHear(kTextFiles + 1);
    ASSERT_TRUE(promotion());

    for (const Mode mode : {Mode::Arcade, Mode::Puzzle}) {
        game->start(mode);
        pause();
        ASSERT_THAT(shown<Sprite>(), Contains(promotion()));
        // The picture is 480 by 800, and so 192 by 320 points.
        game->takeSent();
        for (const Vec2 outside : {Vec2{101, 0}, Vec2{0, 165}}) game->tap(kOnPromotion + outside);
        EXPECT_THAT(game->takeSent(), IsEmpty());
        game->tap(kOnPromotion + Vec2{91, 155});
        EXPECT_THAT(game->takeSent(), ElementsAre(moreGame(R"("IdMoreGame":"https://example.org")")));
        tapThrough(at::kPauseHome + kShiftBelowPromotion);
        EXPECT_EQ(state().scene, "menu");
    }
}

TEST_F(RemoteFilesTest, ABrokenOrAbsurdPictureIsNoPicture) {
    server.serve(kSwitch, ok("true"));
    const std::string sound = blankPng(64, 32);
    struct Case {
        const char* what;
        std::string response;
        bool isKept = false;
    };
    std::vector<Case> cases = {
        {"a sound one", ok(sound), true},
        {"an error page", WebServer::response(404, sound)},
        {"text", ok("<html>Sign in</html>")},
        {"only a header", ok(sound.substr(0, 40))},
        {"too wide to decode", ok(blankPng(kMaxImageSide + 1, 1))},
        {"a JPEG cut short", ok(someJpeg().substr(0, someJpeg().size() / 2))},
        {"a JPEG in as many scans as are decoded", ok(jpeg::progressive(16, kScanLimit)), true},
        {"a JPEG in more scans than are decoded", ok(jpeg::progressive(16, kScanLimit + 1))},
    };
    for (auto& [what, bytes] : jpeg::damaged()) cases.push_back({what, ok(bytes)});
    for (const auto& [what, response, isKept] : cases) {
        server.serve(kPicture, response);
        launchAndHear(kTextFiles + 1);
        EXPECT_EQ(promotion() != nullptr, isKept) << what;
    }
}

// The harness steps the game on this thread, as the frame loop would on its own.
TEST_F(RemoteFilesTest, ThePictureIsDecodedAwayFromTheFramesThread) {
    constexpr int kSide = 64;
    server.serve(kSwitch, ok("true"));
    server.serve(kPicture, ok(jpeg::squares(kSide)));
    takeJpegDecodes();
    launchAndHear(kTextFiles + 1);
    ASSERT_TRUE(promotion());
    EXPECT_THAT(takeJpegDecodes(),
                ElementsAre(AllOf(Field(&JpegDecode::width, kSide),
                                  Field(&JpegDecode::thread, Ne(std::this_thread::get_id())))));
}

TEST_F(RemoteFilesTest, APictureThatComesDuringAPlayIsInThePausePanelsThatOpenOnceItIsDecoded) {
    WebServer slow;
    writeFile(options.network.trustedCertificates, server.certificatePem() + slow.certificatePem());
    slow.serve("/picture", ok(someJpeg()));
    server.serve(kSwitch, ok("true"));
    server.serve(kPicture, WebServer::redirectTo(slow.address("/picture")));
    const struct {
        const char* what;
        std::function<void()> reach;
        std::function<void()> pauseNext;
    } moments[] = {
        {"with the pause panel open", [this] { pause(); },
         [this] {
             resume();
             pause();
         }},
        {"with the pause panel closed again",
         [this] {
             pause();
             resume();
         },
         [this] { pause(); }},
        {"after the play has been left",
         [this] {
             pause();
             tapThrough(at::kPauseHome);
         },
         [this] {
             game->start(Mode::Puzzle);
             pause();
         }},
    };
    int pictures = 0;
    for (const auto& [moment, reach, pauseNext] : moments) {
        SCOPED_TRACE(moment);
        {
            const auto held = slow.holdBack();
            launchAndHear();
            game->start(Mode::Arcade);
            reach();
        }
        const GameState before = state();
        ASSERT_TRUE(eventually([&] { return slow.visitsEnded() == pictures + 1; }));
        ++pictures;
        hear(0);
        awaitDecode();
        game->frames(kPanelSteps);
        ASSERT_TRUE(promotion());
        EXPECT_THAT(shown<Sprite>(), Not(Contains(promotion())));
        EXPECT_EQ(state().scene, before.scene);
        EXPECT_EQ(state().popups, before.popups);

        pauseNext();
        EXPECT_THAT(shown<Sprite>(), Contains(promotion()));
    }
}

TEST_F(RemoteFilesTest, APausePanelThatOpensWhileThePictureIsDecodingOpensAtOnceWithoutIt) {
    server.serve(kSwitch, ok("true"));
    server.serve(kPicture, ok(someJpeg()));
    {
        const HeldJpegDecodes held;
        launchAndHear();
        hear(1);
        game->start(Mode::Arcade);
        pause();
        EXPECT_TRUE(DownloadLinkImageGame::getInstance()->isDecodingImage());
        EXPECT_FALSE(promotion());
        EXPECT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));
    }
    awaitDecode();
    resume();
    pause();
    EXPECT_THAT(shown<Sprite>(), Contains(promotion()));
}

TEST_F(RemoteFilesTest, APictureWhoseDecodeThrowsIsNoPictureAndThePausePanelOpensWithoutIt) {
    server.serve(kSwitch, ok("true"));
    server.serve(kPicture, ok(someJpeg()));
    takeJpegDecodes();
    {
        const FailingJpegDecodes failing;
        launchAndHear(kTextFiles + 1);
    }
    ASSERT_THAT(takeJpegDecodes(), SizeIs(1));
    game->start(Mode::Arcade);
    pause();
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));
    EXPECT_FALSE(promotion());
}

TEST_F(RemoteFilesTest, ASoundJpegIsKeptPixelForPixel) {
    constexpr int kSide = 64;
    server.serve(kSwitch, ok("true"));
    server.serve(kPicture, ok(jpeg::squares(kSide)));
    launchAndHear(kTextFiles + 1);
    ASSERT_TRUE(promotion());
    EXPECT_TRUE(jpeg::showsSquares(promotion()->frame()->texture->load().value(), kSide));
}

// The panel shows a picture at most 320 points across, and its densest art has 2.5 pixels a point.
TEST_F(RemoteFilesTest, APictureLargerThanCanBeShownIsUploadedShrunkToItsShapeAndShownTheSame) {
    constexpr int kLargestSide = 800;
    const struct {
        const char* what;
        std::string bytes;
        int width;
        int height;
        int uploadedWidth;
        int uploadedHeight;
    } cases[] = {
        {"small", blankPng(90, 60), 90, 60, 90, 60},
        {"at the bound", blankPng(kLargestSide, 400), kLargestSide, 400, kLargestSide, 400},
        {"just over it", blankPng(kLargestSide + 1, 400), kLargestSide + 1, 400, kLargestSide, 400},
        {"the largest there is", jpeg::squares(kMaxImageSide), kMaxImageSide, kMaxImageSide, kLargestSide,
         kLargestSide},
        {"wide", blankPng(kMaxImageSide, 1024), kMaxImageSide, 1024, kLargestSide, 200},
        {"tall", blankPng(1000, 3000), 1000, 3000, 267, kLargestSide},
        {"a thread", blankPng(1, kMaxImageSide), 1, kMaxImageSide, 1, kLargestSide},
    };
    for (const auto& [what, bytes, width, height, uploadedWidth, uploadedHeight] : cases) {
        SCOPED_TRACE(what);
        pauseWithPicture(bytes);
        ASSERT_THAT(shown<Sprite>(), Contains(promotion()));
        EXPECT_EQ(promotion()->contentSize().width, static_cast<float>(width));
        EXPECT_EQ(promotion()->contentSize().height, static_cast<float>(height));
        const Image uploaded = promotion()->frame()->texture->load().value();
        EXPECT_EQ(uploaded.width(), uploadedWidth);
        EXPECT_EQ(uploaded.height(), uploadedHeight);
        // The middle of each quarter, where the squares are flat.
        const Image original = decodeImage(bytes).value();
        for (const auto& [across, down] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) {
            EXPECT_EQ(channels(uploaded.pixel(uploadedWidth * across / 4, uploadedHeight * down / 4)),
                      channels(original.pixel(width * across / 4, height * down / 4)))
                << across << "/4 across, " << down << "/4 down";
        }
    }
}

TEST_F(RemoteFilesTest, APictureOfAnyShapeKeepsItAndLeavesEveryButtonOfThePanelInSight) {
    const struct {
        const char* what;
        int width;
        int height;
    } shapes[] = {{"square", 90, 90}, {"wide", 200, 50}, {"tall", 50, 200}, {"a thread", 1, 1000}};
    for (const auto& [what, width, height] : shapes) {
        SCOPED_TRACE(what);
        pauseWithPicture(blankPng(width, height));
        ASSERT_THAT(shown<Sprite>(), Contains(promotion()));
        const auto [low, high] = cornersOf(*promotion());
        const Size size{high.x - low.x, high.y - low.y};
        const float widthPerHeight = static_cast<float>(width) / static_cast<float>(height);
        EXPECT_NEAR(size.width / size.height, widthPerHeight, widthPerHeight / 1000);
        EXPECT_FLOAT_EQ(std::max(size.width, size.height), 320);
        EXPECT_LE(high.y, kDesignSize.height);
        for (MButton* button : shown<MButton>(shown<PopupLayer>().at(0))) {
            for (const Sprite* picture : shown<Sprite>(button))
                EXPECT_LT(cornersOf(*picture).second.y, low.y);
        }
    }
}

TEST_F(RemoteFilesTest, TheUpdateScreenComesOnlyWithALinkThatTheHostOpensAndItsButtonOpensIt) {
    server.serve(kUpdate, ok("true"));
    const FakeBrowser browser;
    const ScopedVariable path("PATH", browser.directory());
    struct Case {
        std::string response;
        std::optional<std::string> opened;  // none: the menu stays
    };
    std::vector<Case> cases = {
        {ok(kSomeLink), kSomeLink},
        {ok("http://user@example.org:8080/zelvor?id=7\n"), "http://user@example.org:8080/zelvor?id=7"},
        {WebServer::response(404, kSomeLink), {}},
        {ok(""), {}},
        {ok(" \r\n"), {}},
        {ok("Zelvor 2 is out!"), {}},
        {ok("file:///etc/passwd"), {}},
        {ok("https://example.org\0/a"s), {}},
        {ok("\u00a0"), {}},
    };
    for (const std::string& link : openedLinks()) cases.push_back({ok(link), link});
    for (const std::string& link : unopenedLinks()) cases.push_back({ok(link), {}});
    for (const auto& [response, opened] : cases) {
        SCOPED_TRACE(response.substr(response.find("\r\n\r\n") + 4, 100));
        server.serve(kLink, response);
        launchAndHear();
        EXPECT_EQ(state().scene, opened ? "update" : "menu");
        if (opened && state().scene == "update") {
            EXPECT_EQ(openedByUpdateButton(browser), *opened);
        }
    }
}

TEST_F(RemoteFilesTest, AnUpdateNoticeThatComesBeforeTheLinkWaitsForIt) {
    WebServer slow;
    writeFile(options.network.trustedCertificates, server.certificatePem() + slow.certificatePem());
    slow.serve("/link", ok(kSomeLink));
    server.serve(kLink, WebServer::redirectTo(slow.address("/link")));
    server.serve(kUpdate, ok("true"));
    {
        const auto held = slow.holdBack();
        launchAndHear();
        EXPECT_EQ(state().scene, "menu");
    }
    ASSERT_TRUE(eventually([&] { return slow.visitsEnded() == 1; }));
    hear(0);
    EXPECT_EQ(state().scene, "update");
    game->frames(kPanelSteps);
    game->tap(kUpdateButton);
    EXPECT_THAT(game->takeSent(), ElementsAre(moreGame(R"("IdMoreGame":"https://example.org")")));
}

TEST_F(RemoteFilesTest, TheUpdateNoticeEndsAnySceneAtOnceAndForGood) {
    server.serve(kLink, ok(kSomeLink));
    server.serve(kUpdate, ok("true"));
    const std::pair<const char*, std::function<bool()>> moments[] = {
        {"in the menu", [] { return state().scene == "menu"; }},
        {"during a fade",
         [this] {
             game->tap(at::kArcadeMode);
             game->frames(10);
             return stage().isFading();
         }},
        {"with a shot in flight",
         [this] {
             game->start(Mode::Arcade);
             game->tap(kScreenCentre);
             return play().flying;
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        {
            const auto held = server.holdBack();
            launchAfresh();
            ASSERT_TRUE(reach());
        }
        hear(kTextFiles);
        EXPECT_EQ(state().scene, "update");
        EXPECT_FALSE(stage().isFading());

        game->frames(10 * kPanelSteps);
        game->back();
        for (const Vec2 point : {at::kPuzzleMode, at::kQuit, at::kPause}) game->tap(point);
        EXPECT_EQ(state().scene, "update");
        EXPECT_THAT(game->takeSent(), IsEmpty());
        EXPECT_THAT(game->takeSounds(), IsEmpty());
    }
}

}  // namespace
}  // namespace zelvor
