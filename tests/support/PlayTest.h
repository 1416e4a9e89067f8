#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/DescendingField.h"
#include "support/GameTest.h"

namespace zelvor {

namespace sound {

inline constexpr const char* kDestroy = "sounds/destroyBall.wav";
inline constexpr const char* kStick = "sounds/stick.wav";
inline constexpr const char* kWin = "sounds/winGame.wav";
inline constexpr const char* kLose = "sounds/lose.wav";
inline constexpr const char* kClick = "sounds/click_button.wav";

}  // namespace sound

inline constexpr auto kOne = kTypeArrContainerBallOne;
inline constexpr auto kTwo = kTypeArrContainerBallTwo;

MATCHER_P(IsAt, place, "") {
    constexpr float kTolerance = 0.02f;
    *result_listener << "is (" << arg.x << ", " << arg.y << "), not (" << place.x << ", " << place.y << ")";
    return (arg - place).length() < kTolerance;
}

/// Sets up, plays and reads the fields of the puzzle and arcade modes.
class PlayTest : public GameTest {
protected:
    /// Past the catalogue, so its field starts empty.
    static constexpr int kBlankLevel = kPuzzleLevelCount + 1;

    /// Starts a puzzle on a drawn field. Only digits are balls, so other signs can mark a cell.
    void startOn(std::string_view grid, typeArrContainerBall top = kOne);
    /// Puts drawn balls on the field at hand, whichever family is on top.
    static void draw(std::string_view grid);

    /// Fires this colour by touch, whatever the gun held.
    void fireColour(int colour, float degrees = 0);
    /// Offers the field a shot that has touched the ball in a cell and come to lie at `offset` from it.
    static bool touchBall(Cell cell, Vec2 offset, int colour);
    /// Offers the field a shot that has reached the top.
    static void reachTop(float x, int colour);

    /// Makes the whole field one group of the loaded colour, so that the next shot clears it.
    static void paintField();
    /// Wins the puzzle at hand with one shot.
    void win();
    /// Loses the play at hand, by a shot that sticks below the last row.
    void lose();

    static DescendingField& field() { return *shown<DescendingField>().at(0); }
    /// The field as a drawing, in the form that `tidy` gives.
    static std::string drawnField() { return drawing(play().balls); }
    static std::string tidy(std::string_view grid);
    static std::string drawing(const std::vector<PlayState::Ball>& balls);

private:
    static typeArrContainerBall topFamily() { return field().screenRowOf({0, 0, kOne}) == 0 ? kOne : kTwo; }
};

}  // namespace zelvor
