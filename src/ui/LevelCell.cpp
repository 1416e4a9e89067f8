/*
 * Builds a cell's look from the style that its subclass passes in: a bare picture and number when
 * locked, a button when open. The number and stars of an open cell hang on the button's picture
 * and so scale with a press. Stars therefore need the button to exist first.
 */
#include "ui/LevelCell.h"

namespace zelvor {
namespace {

constexpr int kZStar = 11;
constexpr int kZNumber = 70;
constexpr float kPressedScale = 0.95f;

}  // namespace

Label* LevelCell::initLabel(Vec2 place) const {
    return makeLabel({style.fontSize, place, kZNumber}, std::to_string(levelNumber));
}

void LevelCell::disableItem() {
    addChild(makePicture({style.lockedFrame, {}, kZButton}));
    addChild(initLabel(style.numberWhenLocked));
}

void LevelCell::enableItem() {
    button = addChild(makeButton({style.openFrame, {}, kPriorityScreenButton, 1, kPressedScale, kZButton},
                                 [this] { handleClickItem(); }));
    // A swipe that begins on a cell must still reach the view that scrolls the cells.
    button->setSwallowTouchesButton(false);
    button->addChildToButton(initLabel(style.numberWhenOpen));
}

void LevelCell::enableItemWithStar(int stars) {
    enableItem();
    showCountStarLevel(stars);
}

void LevelCell::showCountStarLevel(int stars) {
    if (stars > std::ssize(style.stars)) return;  // no win gives that many
    // Two stars fill the left and middle places. The count must not be negative, as the cast would
    // make it huge.
    for (const Star& place : std::span(style.stars).first(static_cast<std::size_t>(stars))) {
        Sprite* star = makePicture({style.starFrame, place.position, kZStar});
        star->setRotation(place.rotation);
        star->setScale(starScale(*star));
        button->addChildToButton(star);
    }
}

}  // namespace zelvor
