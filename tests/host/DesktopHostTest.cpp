/*
 * Checks how DesktopHost answers the game's messages. dialogsFor hands an envelope to a host built
 * for that one call, whose dialog callback notes the text and answers with accepts; a link that
 * the host opens goes to the fake xdg-open on the PATH, which tells the test what it got.
 * storePage and accepts are read at each call, so a test changes them between messages to play
 * another case. The reply to the rate prompt takes another path, through a handler on the bridge
 * that replyToRatePrompt sets up and removes.
 */
#include <set>

#include "FakeBrowser.h"
#include "host/desktop/DesktopHost.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"
#include "support/WebLinks.h"

namespace zelvor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kStore = "https://store.example/zelvor";

/// The host with a player who answers every dialog at once, and a browser that only takes notes.
class DesktopHostTest : public GameTest {
protected:
    /// The texts of the dialogs that the message brings up.
    std::vector<std::string> dialogsFor(const std::string& envelope) {
        std::vector<std::string> texts;
        DesktopHost(storePage, [&](const Dialog::Words& words) {
            texts.push_back(words.text);
            return accepts;
        })(envelope);
        return texts;
    }
    std::vector<std::string> dialogsFor(const Message& message) { return dialogsFor(message.toEnvelope()); }

    static Message moreGame(const std::string& link) { return {"moreGame", ValueMap{{"IdMoreGame", link}}}; }

    std::string replyToRatePrompt() {
        // This stays if the handler is never called, which is how a skipped prompt is told from an
        // answered one.
        std::string answer = "no reply";
        const auto note = [&](Node*, const Value& reply) { answer = reply["callbackRate"].asText(); };
        bridge().addReplyHandler("test", "callBackRequestGame", note, *runningLayer());
        // With a store page there must be a dialog, and without one there must be none.
        EXPECT_EQ(dialogsFor({"requestRateGame", ValueMap()}).empty(), storePage.empty());
        game->frames(1);
        // The handler writes to the local answer, so it has to go before this method returns.
        bridge().removeGroup("test");
        return answer;
    }

    std::string storePage = kStore;
    bool accepts = true;
    FakeBrowser browser;
    // Declared after browser, whose directory has to exist first. PATH holds that one directory
    // alone, so a real xdg-open elsewhere is not found.
    ScopedVariable path{"PATH", browser.directory()};
};

TEST_F(DesktopHostTest, TheAnswerThatActsHasTheGamesGreenButtonAndTheOtherAQuieterOne) {
    struct Case {
        Dialog::Words words;
        std::vector<std::string> accepting;
        std::vector<std::string> declining;
    };
    const Case kCases[] = {
        {{"Enjoying Zelvor?", "Please take a moment to rate it.", "Rate", "Later"}, {"Rate"}, {"Later"}},
        {{"Best score", "4210 points in Arcade"}, {"OK"}, {}},
    };
    const auto captionsOn = [](const char* frame) {
        // The set sorts the captions and drops repeats, so a text that several labels share is
        // listed once.
        std::set<std::string> captions;
        for (Sprite* button : shownSprites(frame)) {
            for (Label* label : shown<Label>(button)) captions.insert(label->text());
        }
        return std::vector(captions.begin(), captions.end());
    };
    for (const Case& test : kCases) {
        Node* dialog = runningLayer()->addChild(make<Dialog>(test.words));
        EXPECT_EQ(captionsOn("button_dialog_accept.png"), test.accepting) << test.words.heading;
        EXPECT_EQ(captionsOn("button_dialog_decline.png"), test.declining) << test.words.heading;
        // Else this dialog's buttons would still be there when the next case looks for its own.
        dialog->removeFromParent();
    }
}

TEST_F(DesktopHostTest, ShowsTheBestScoreAndNoAdvertisement) {
    EXPECT_THAT(dialogsFor({"submitHighScoreLeaderboard", ValueMap{{"key_heighScore", "4210"}}}),
                ElementsAre(HasSubstr("4210")));
    EXPECT_THAT(dialogsFor({"showAdFullScreen", ValueMap()}), IsEmpty());
}

TEST_F(DesktopHostTest, OpensAWebAddressTrimmedAndAsOneArgument) {
    // Only the white space around a link goes; capitals, letters beyond ASCII and characters
    // special to a shell must come through as they are. The fake joins its arguments with #, so a
    // link split at a space or a semicolon would not match.
    std::vector<std::pair<std::string, std::string>> cases = {
        {" \thttps://example.org/a?b=c\r\n", "https://example.org/a?b=c"},
        {"HTTP://example.org/é", "HTTP://example.org/é"},
        {"https://example.org/$(id);`id`|'\"*", "https://example.org/$(id);`id`|'\"*"},
        {"https://user:secret@[::1]:8080", "https://user:secret@[::1]:8080"},
    };
    for (const std::string& link : openedLinks()) cases.emplace_back(link, link);
    for (const auto& [link, opened] : cases) {
        SCOPED_TRACE(link.substr(0, 80));
        const bool opens = DesktopHost::opensLink(link);
        EXPECT_TRUE(opens);
        EXPECT_THAT(dialogsFor(moreGame(link)), IsEmpty());
        // A refused link starts no browser, which it would be no use to wait for.
        if (opens) {
            EXPECT_EQ(browser.takeOpened(), opened);
        }
    }
}

TEST_F(DesktopHostTest, RefusesAnyOtherLinkAndSaysSo) {
    auto links = unopenedLinks();
    links.insert(links.end(),
                 {""s, " \n"s, "https://"s, "http:///a"s, "https://user@:8080/a"s, "https://[::1"s, "\u00a0"s,
                  "example.org"s, "file:///etc/passwd"s, "javascript:alert(1)//https://a"s, "--manual"s,
                  "https://a --flag"s, "https://a\nfile:///b"s, "https://a\0b"s, "not UTF-8 \xFF"s});
    for (const std::string& link : links) {
        SCOPED_TRACE(link.substr(0, 80));
        EXPECT_FALSE(DesktopHost::opensLink(link));
        // What the update screen's button and the pause panel's picture send.
        EXPECT_THAT(dialogsFor(moreGame(link)), ElementsAre(HasSubstr("no web page")));
    }
}

TEST_F(DesktopHostTest, WhatIsNoEnvelopeIsDroppedWithOneLine) {
    for (const std::string& text : {""s, "moreGame"s, R"({"calling_method_name":"moreGame")"s}) {
        EXPECT_THAT(dialogsFor(text), IsEmpty()) << text;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Dropped a message"))) << text;
    }
}

TEST_F(DesktopHostTest, TheRateButtonOpensTheStorePageOrSaysThatThereIsNone) {
    EXPECT_THAT(dialogsFor({"rateGame", ValueMap()}), IsEmpty());
    EXPECT_EQ(browser.takeOpened(), kStore);
    storePage.clear();
    EXPECT_THAT(dialogsFor({"rateGame", ValueMap()}), ElementsAre(HasSubstr("no store page")));
}

TEST_F(DesktopHostTest, TheRatePromptRepliesAsThePlayerAnswersAndIsSkippedWithNoStorePage) {
    EXPECT_EQ(replyToRatePrompt(), "rate");
    EXPECT_EQ(browser.takeOpened(), kStore);
    accepts = false;
    EXPECT_EQ(replyToRatePrompt(), "remind");
    storePage.clear();
    EXPECT_EQ(replyToRatePrompt(), "no reply");
}

TEST_F(DesktopHostTest, WithNoBrowserThePlayerIsToldAndHasNotRated) {
    // A directory with no xdg-open in it. The player still accepts, so the reply "remind" comes
    // from the browser that could not be started, not from the player's answer.
    const ScopedVariable emptyPath("PATH", directory.path());
    EXPECT_THAT(dialogsFor(moreGame(kStore)), ElementsAre(HasSubstr("No browser")));
    EXPECT_EQ(replyToRatePrompt(), "remind");
}

}  // namespace
}  // namespace zelvor
