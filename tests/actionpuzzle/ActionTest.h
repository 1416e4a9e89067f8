#pragma once

#include "actionpuzzle/ActionPuzzleScene.h"
#include "support/GameTest.h"

namespace zelvor {

/// A cell as it is drawn.
struct Place {
    int screenRow;
    int column;

    Cell cell() const { return {screenRow / 2, column, kFamilies[screenRow % 2]}; }
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& stream, Place place);

/// The symbols of a field, row by row, without the empty cells to its right and below it.
using Rows = std::vector<std::string>;

/// Reads a picture drawn in the symbols of the level pages. A `|` parts it into panels that stand side by
/// side.
Rows rowsOf(const std::string& picture, int panel = 0);

/// A bird and a ball in the corner, and a post of wood above the gun that ends in the given symbols.
std::string postOf(int screenRows, const std::string& end = "");

/// Plays small drawn levels. In a picture, `*` is an empty cell that `landAtMark` sends a shot to.
class ActionTest : public GameTest {
protected:
    static constexpr int kAmpleShots = 9;
    static constexpr std::size_t kFirstPoolSize = 25;
    /// Long enough for any ball to finish leaving.
    static constexpr int kSettleSteps = 180;

    /// Makes the picture the file of a 1-based level.
    void putLevel(const std::string& picture, int shots = kAmpleShots, int level = 1);
    void start(const std::string& picture, int shots = kAmpleShots);

    /// Fires a ball of this colour straight up, by touch.
    void shoot(int colour);
    // These ask the field as the sweep does, with no flight, and spend no shot.
    static bool touch(Vec2 point, Vec2 shotPosition, int colour);
    static void land(Place place, int colour);
    void landAtMark(int colour) const { land(mark.value(), colour); }
    static void reachCeiling(float x, int colour);

    static TargetBallActionPuzzle& field() { return *shown<TargetBallActionPuzzle>().at(0); }
    static BallShooter& shot();
    static ItemActionPuzzle& itemAt(Place place);
    static Vec2 positionOf(Place place) { return field().positionOf(place.cell()); }
    static Rows rowsInPlay();
    static std::optional<Place> placeOfColour(int colour);
    /// Takes every idle ball out of the pool.
    static std::vector<ItemActionPuzzle*> emptyPool();

private:
    std::optional<Place> mark;
};

}  // namespace zelvor
