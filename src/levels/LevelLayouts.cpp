/*
 * Turns the catalogue's drawn grids into lists of placements, reading a grid anew at each request.
 */
#include "levels/LevelLayouts.h"

#include <algorithm>
#include <utility>

namespace zelvor {
namespace {

constexpr std::string_view kGrids[] = {
#define LEVEL(number, grid) grid,
#include "levels/Catalogue.inc"
#undef LEVEL
};

/// The one level that is not placed in reading order: its two outer pillars come before the middle one.
constexpr int kThreePillars = 15;

bool isInOuterPillar(const Placement& ball) {
    return ball.column != 4 && ball.column != 5;
}

}  // namespace

std::vector<Placement> readGrid(std::string_view grid) {
    std::vector<Placement> balls;
    int screenRow = 0;
    int column = 0;
    for (const char symbol : grid) {
        if (symbol == '\n') {
            // A line without cells leaves the column at 0 and adds no row, so blank lines in a
            // drawing do not count.
            if (std::exchange(column, 0) > 0) ++screenRow;
        } else if (symbol != ' ') {
            // A dot holds a column open without a ball. A '2' on screen row 3 becomes row 1 of the
            // family kFamilies[1], with colour 2.
            if (symbol != '.')
                balls.push_back({screenRow / 2, column, kFamilies[screenRow % 2], symbol - '0'});
            ++column;
        }
    }
    return balls;
}

std::vector<Placement> puzzleLayout(int level) {
    if (level < 1 || level > std::ssize(kGrids)) return {};
    auto balls = readGrid(kGrids[level - 1]);
    // Stable, so each of the two groups keeps its reading order.
    if (level == kThreePillars) std::stable_partition(balls.begin(), balls.end(), isInOuterPillar);
    return balls;
}

}  // namespace zelvor
