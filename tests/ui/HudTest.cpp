/*
 * Measures the captions and counters drawn over a running play. Helpers find a label by its text
 * and turn its position, anchor and width into left and right edges, from which gaps and middles
 * follow. One test compares a short and a long value of the same counter; the other starts the
 * modes in turn and checks the gun's base and its shot label.
 */
#include "play/GameScene.h"
#include "play/PlayScene.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::SizeIs;

/// Where a label's text reaches across its parent.
struct Extent {
    float left;
    float right;
    float middle() const { return (left + right) / 2; }
};

class HudTest : public GameTest {
protected:
    // Returns the first label with exactly this text, and throws if there is none, so that the
    // failure names the missing text.
    static Label& showing(const std::string& text) {
        for (Label* label : shown<Label>()) {
            if (label->text() == text) return *label;
        }
        throw std::runtime_error("no label shows " + text);
    }

    static Extent extentOf(Label& label) {
        const float width = label.textSize().width;
        // The anchor is the fraction of the width that lies left of the position: at 100, with
        // anchor 0.5 and width 40, the text runs from 80 to 120.
        const float left = label.position().x - label.anchor().x * width;
        return {left, left + width};
    }

    /// The middle of the plate that the puzzle and arcade plays give their caption.
    static float boxMiddle() { return shownSprites("container_text.png").at(0)->position().x; }
};

/// A caption and its value, as a player sees them together.
struct Phrase {
    Extent word;
    Extent value;
    // The height of the caption's text, the yardstick for the gap.
    float capital;

    float gap() const { return value.left - word.right; }
    float middle() const { return (word.left + value.right) / 2; }
};

TEST_F(HudTest, ACaptionAndItsValueReadAsOnePhraseCentredOnTheirPlateWhateverTheValue) {
    struct Case {
        const char* what;
        std::function<void()> show;  ///< starts the play and shows the value
        const char* word;
        std::string shortValue;
        std::string longValue;
        std::function<void()> lengthen;  ///< from the short value to the long
        bool onTheBox;
    };
    const Case kCases[] = {
        {"puzzle level", [&] { game->start(Mode::Puzzle, 1); }, "Level", "1", "510",
         [&] { game->start(Mode::Puzzle, 510); }, true},
        {"arcade score", [&] { game->start(Mode::Arcade); }, "Score", "0", "999999",
         [] { GameScene::getInstance()->setScoreGame(999999); }, true},
        {"action level", [&] { game->start(Mode::Action, 1); }, "Level", "1", "300",
         [&] { game->start(Mode::Action, 300); }, false},
    };
    for (const Case& test : kCases) {
        const auto phrase = [&](const std::string& value) {
            Label& word = showing(test.word);
            return Phrase{extentOf(word), extentOf(showing(value)), word.textSize().height};
        };
        test.show();
        // Measured into plain numbers now, because lengthening changes the label or starts a new
        // play.
        const Phrase brief = phrase(test.shortValue);
        test.lengthen();
        const Phrase full = phrase(test.longValue);

        EXPECT_NEAR(brief.gap(), full.gap(), 0.01f) << test.what;
        // For a text height of 20 the gap has to lie between 5 and 12.
        EXPECT_GT(brief.gap(), 0.25f * brief.capital) << test.what;
        EXPECT_LT(brief.gap(), 0.6f * brief.capital) << test.what << ": apart, they read as two";
        // A longer value has to move the caption too, as the phrase widens about its middle.
        EXPECT_NEAR(brief.middle(), full.middle(), 0.01f) << test.what;
        if (test.onTheBox) {
            EXPECT_NEAR(full.middle(), boxMiddle(), 0.01f) << test.what;
        }
    }
}

TEST_F(HudTest, OnlyAPlayThatCountsShotsShowsAWindowForTheCountOnTheGunsBase) {
    struct Case {
        Mode mode;
        bool countsShots;
    };
    for (const auto [mode, countsShots] :
         {Case{Mode::Puzzle, true}, Case{Mode::Action, true}, Case{Mode::Arcade, false}}) {
        game->start(mode, 1);
        const auto& scene = *shown<PlayScene>().at(0);
        EXPECT_THAT(shownSprites("bg_gun.png"), SizeIs(countsShots ? 1 : 0)) << state().scene;
        EXPECT_THAT(shownSprites("bg_gun_arcade.png"), SizeIs(countsShots ? 0 : 1)) << state().scene;
        // Arcade has no label at all, rather than an empty one.
        EXPECT_EQ(scene.getShotsLabel() != nullptr, countsShots) << state().scene;
    }
}

}  // namespace
}  // namespace zelvor
