/*
 * Sends touches to image buttons and checks which callbacks ran, which picture is drawn and at
 * what scale. The callbacks append a priority to one vector in the fixture, so its contents give
 * both who acted and in what order. Raw touches let a test look at a button while the finger is
 * still down; elsewhere a whole tap is enough.
 */
#include "support/GameTest.h"
#include "ui/MButton.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A corner of the menu with nothing in it.
constexpr Vec2 kPlace{60, 740};
constexpr Vec2 kOutside{60, 500};
constexpr float kRest = 0.5f;
constexpr float kPressed = 0.8f;

class ButtonTest : public GameTest {
protected:
    /// A button that notes its priority in `pressed`, and has no parent yet.
    MButton* makeButton(int priority = -1) {
        MButton* button = MButton::createButtonWithFrameNameScaleTotal(
            "sound_on.png", "sound_off.png", [this, priority](Ref*) { pressed.push_back(priority); },
            priority, kRest, kPressed);
        button->setPosition(kPlace);
        return button;
    }
    MButton* addButton(int priority = -1) { return runningLayer()->addChild(makeButton(priority)); }

    static std::pair<std::string, float> look(MButton* button) {
        const Sprite* sprite = shown<Sprite>(button).at(0);
        return {sprite->frame()->name, sprite->scale().x};
    }

    std::vector<int> pressed;
};

TEST_F(ButtonTest, ActsOnlyOnATouchThatBeginsAndEndsInside) {
    struct Case {
        Vec2 down;
        Vec2 via;
        Vec2 up;
        bool acts;
    };
    MButton* button = addButton();
    // The content size is unscaled, so the resting scale has to be applied: a picture 100 wide
    // drawn at 0.5 reaches 25 from its centre, and the two points lie at 24 and 26.
    const float halfWidth = shown<Sprite>(button).at(0)->contentSize().width * kRest / 2;
    const Vec2 justInside = kPlace + Vec2{halfWidth - 1, 0};
    const Vec2 justOutside = kPlace + Vec2{halfWidth + 1, 0};

    // A finger that strays outside and returns still acts, while one that slides in from outside
    // does not.
    for (const auto [down, via, up, acts] : {
             Case{justInside, justInside, justInside, true},
             Case{kPlace, kOutside, kPlace, true},
             Case{kPlace, kPlace, justOutside, false},
             Case{justOutside, kPlace, kPlace, false},
         }) {
        input().touchBegan(0, down);
        input().touchMoved(0, via);
        input().touchEnded(0, up);
        EXPECT_EQ(std::exchange(pressed, {}).size(), acts ? 1 : 0) << down.x << " to " << up.x;
        EXPECT_THAT(look(button), testing::Pair("sound_on.png", kRest));
    }
}

TEST_F(ButtonTest, APressShowsByPictureAndScaleButOnAToggleByScaleAlone) {
    MButton* button = addButton();
    input().touchBegan(0, kPlace);
    EXPECT_THAT(look(button), testing::Pair("sound_off.png", kPressed));
    input().touchEnded(0, kPlace);

    button->enableToggleButton();
    input().touchBegan(0, kPlace);
    EXPECT_THAT(look(button), testing::Pair("sound_on.png", kPressed));
    // The state changes while the finger is down. The release then restores the scale but keeps
    // the second picture.
    button->setState2();
    input().touchEnded(0, kPlace);
    EXPECT_THAT(look(button), testing::Pair("sound_off.png", kRest));
}

TEST_F(ButtonTest, ATouchCancelledByGoingToTheBackgroundLeavesTheButtonAtRestAndUnpressed) {
    MButton* button = addButton();
    input().touchBegan(0, kPlace);
    Engine::get().enterBackground();
    EXPECT_THAT(look(button), testing::Pair("sound_on.png", kRest));

    Engine::get().enterForeground();
    input().touchEnded(0, kPlace);
    EXPECT_THAT(pressed, IsEmpty());
}

TEST_F(ButtonTest, TheLowestPriorityTakesTheTouchUnlessItLetsItThrough) {
    // Neither the first nor the last button added has the lowest priority, so the order of adding
    // cannot explain the result.
    addButton(-1);
    MButton* first = addButton(-3);
    addButton(-2);
    game->tap(kPlace);
    EXPECT_THAT(std::exchange(pressed, {}), ElementsAre(-3));

    first->setSwallowTouchesButton(false);
    game->tap(kPlace);
    // -3 acts and lets the touch on to -2, which keeps it, so -1 hears nothing.
    EXPECT_THAT(pressed, ElementsAre(-3, -2));
}

TEST_F(ButtonTest, TakesItsListenerWithItHoweverItGoes) {
    makeButton();  // never comes on stage
    MButton* returned = addButton();
    returned->removeFromParent();
    // Back on stage, this button still hears nothing: leaving its parent ended its listening, and
    // being added again does not renew it.
    runningLayer()->addChild(returned);
    MButton* held = addButton();
    game->frames(1);

    input().touchBegan(0, kPlace);
    held->removeFromParent();
    game->frames(1);
    input().touchEnded(0, kPlace);
    game->tap(kPlace);
    EXPECT_THAT(pressed, IsEmpty());
}

}  // namespace
}  // namespace zelvor
