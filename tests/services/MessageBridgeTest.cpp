#include "state/SettingKeys.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MessageBridgeTest : public GameTest {
protected:
    /// The handler notes its group and what it was given.
    void listen(const std::string& group, Node* target = runningLayer()) {
        const auto handler = [=, this](Node* node, const Value& parameters) {
            EXPECT_EQ(node, target);
            heard_.emplace_back(group, parameters);
        };
        bridge().addReplyHandler(group, "reply", handler, *target);
    }

    std::vector<std::pair<std::string, Value>> heardAfter(const std::string& envelope) {
        bridge().receiveReply(envelope);
        EXPECT_THAT(heard_, IsEmpty()) << "a handler waits for the next step";
        game->frames(2);
        return std::exchange(heard_, {});
    }

    static constexpr const char* kBareReply = R"({"calling_method_name":"reply"})";

private:
    std::vector<std::pair<std::string, Value>> heard_;
};

TEST_F(MessageBridgeTest, TheButtonsSendTheirEnvelopesByteForByte) {
    game->tap(at::kRate);
    game->tap(at::kTopScore);
    settings().setInt(setting::kBestArcadeScore, 12340);
    game->tap(at::kTopScore);
    game->tap(at::kQuit);
    game->frames(kPanelSteps);
    game->tap(at::kQuitYes);
    game->start(Mode::Puzzle);
    EXPECT_THAT(
        game->takeSent(),
        ElementsAre(
            R"({"calling_method_name":"rateGame","calling_method_params":{}})",
            R"({"calling_method_name":"submitHighScoreLeaderboard","calling_method_params":{"key_heighScore":"0"}})",
            R"({"calling_method_name":"submitHighScoreLeaderboard","calling_method_params":{"key_heighScore":"12340"}})",
            R"({"calling_method_name":"exitGameNow","calling_method_params":{}})",
            R"({"calling_method_name":"showAdFullScreen","calling_method_params":{}})"));
}

TEST_F(MessageBridgeTest, TextIsWrittenInAsciiWithSmallEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"ÿ€😀", R"("k":"\u00ff\u20ac\ud83d\ude00")"},
        {"\"/\b\f\n\r\t\x1F\0"s, R"("k":"\"/\b\f\n\r\t\u001f\u0000")"},
        {R"(\uABCD\)"
         "ÿABCD",
         R"("k":"\\uABCD\\\u00ffABCD")"},
        {"cut short \xC3", ""},
        {"a surrogate \xED\xA0\xBD", ""},
    };
    for (const auto& [text, member] : cases) {
        bridge().send({"m", ValueMap{{"k", text}}});
        EXPECT_THAT(game->takeSent(),
                    ElementsAre(R"({"calling_method_name":"m","calling_method_params":{)" + member + "}}"));
    }
}

TEST_F(MessageBridgeTest, NullParametersAreLeftOutAndANamelessMessageIsNotSent) {
    bridge().send({"reply", {}});
    bridge().send({"", ValueMap()});
    EXPECT_THAT(game->takeSent(), ElementsAre(kBareReply));
}

TEST_F(MessageBridgeTest, TheParametersOfAReplyAreConverted) {
    listen("group");
    const std::pair<std::string, Value> cases[] = {
        {"null", {}},
        {R"("\ud83d\ude00 😀")", "😀 😀"},
        {R"("a\u0000b")", "a\0b"s},
        {R"({"a": [1, 1.0, true, false, null], "b": {}})",
         ValueMap{{"a", ValueList{1, 1.0, true, false, Value()}}, {"b", ValueMap()}}},
        {"-99999999999", std::numeric_limits<int>::min()},
    };
    for (const auto& [json, value] : cases) {
        EXPECT_THAT(
            heardAfter(R"({"calling_method_params": )" + json + R"(, "calling_method_name": "reply"})"),
            ElementsAre(Pair("group", value)))
            << json;
    }
    EXPECT_THAT(heardAfter(kBareReply), ElementsAre(Pair("group", Value())));
}

TEST_F(MessageBridgeTest, AMalformedOrUnknownReplyReachesNobody) {
    listen("group");
    const std::string start = R"({"calling_method_name":"reply","calling_method_params":)";
    constexpr std::size_t kAbsurdDepth = 1'000'000;
    for (const std::string& text : {
             ""s,
             "{}"s,
             R"(["reply"])"s,
             R"({"calling_method_name":["reply"]})"s,
             R"({"calling_method_name":"Reply"})"s,
             R"({"calling_method_name":"reply\u0000"})"s,
             kBareReply + "\0 and more"s,
             start,
             start + "\"\xFF\"}",
             start + "1e999}",
             start + std::string(kAbsurdDepth, '[') + std::string(kAbsurdDepth, ']') + '}',
         }) {
        EXPECT_THAT(heardAfter(text), IsEmpty()) << text.substr(0, 80);
    }
}

TEST_F(MessageBridgeTest, TheEarliestRegistrationHearsUntilItsGroupIsRemoved) {
    for (const char* group : {"first", "first", "second", "third"}) listen(group);
    EXPECT_THAT(heardAfter(kBareReply), ElementsAre(Pair("first", Value())));
    EXPECT_THAT(heardAfter(kBareReply), ElementsAre(Pair("first", Value())));
    bridge().removeGroup("first");
    EXPECT_THAT(heardAfter(kBareReply), ElementsAre(Pair("second", Value())));
}

TEST_F(MessageBridgeTest, ATargetThatHasGoneHearsNothingAndSwallowsNothing) {
    listen("never on stage", make<Node>());
    Node* leaving = runningLayer()->addChild(make<Node>());
    listen("leaving", leaving);
    listen("staying");
    game->frames(1);

    bridge().receiveReply(kBareReply);
    leaving->removeFromParent();
    EXPECT_THAT(heardAfter(kBareReply), ElementsAre(Pair("staying", Value())));
}

}  // namespace
}  // namespace zelvor
