// Holds the compiled puzzle catalogue against catalogue_figures.txt, which explains its own records.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "levels/LevelLayouts.h"
#include "support/Clusters.h"

namespace zelvor {
namespace {

constexpr int kLevelWithItsOwnOrder = 15;
constexpr int kLevelWithALooseBall = 110;
constexpr int kLevelWithAnOuterBall = 506;
constexpr int kLastLevelOfFirstHalf = 240;
constexpr int kLastEvenRowColumn = 9;

/// The colour of every ball of a layout.
using Balls = std::map<Spot, int>;
using LevelGroups = std::set<std::vector<int>>;

// The table of figures.

struct Record {
    std::vector<std::string> values;

    // Throws if the record has no such value or the value does not start with a number, so a
    // malformed record fails its test instead of passing unnoticed.
    int number(std::size_t index) const { return std::stoi(values.at(index)); }

    std::vector<std::string> valuesFrom(std::size_t first) const {
        return {values.begin() + static_cast<std::ptrdiff_t>(first), values.end()};
    }

    std::vector<int> numbersFrom(std::size_t first) const {
        std::vector<int> numbers;
        for (const std::string& value : valuesFrom(first)) numbers.push_back(std::stoi(value));
        return numbers;
    }
};

/// Runs a check on every record of one kind, of which there must be some.
void forEachRecord(const std::string& kind, const std::function<void(const Record&)>& check) {
    // A table that cannot be opened yields no lines, so it ends in the failure below like a kind
    // that is never found.
    std::ifstream table(ZELVOR_SOURCE_DIR "/tests/levels/catalogue_figures.txt");
    bool found = false;
    for (std::string line; std::getline(table, line);) {
        // The space keeps a kind from matching a longer one: "mirror" must not take the
        // "mirror-count" records.
        if (!line.starts_with(kind + ' ')) continue;
        // The kind itself is cut off, so index 0 of a record is the first value after it.
        std::istringstream values(line.substr(kind.size()));
        SCOPED_TRACE(line);
        check(Record{{std::istream_iterator<std::string>(values), {}}});
        found = true;
    }
    EXPECT_TRUE(found) << "no record of the kind " << kind;
}

void forEachListedLevel(const std::string& kind, const std::function<void(int)>& check) {
    forEachRecord(kind, [&](const Record& record) { std::ranges::for_each(record.numbersFrom(0), check); });
}

int digit(char symbol) {
    return symbol - '0';
}

/// Reads "4:23": columns 2 and 3 of screen row 4.
std::vector<Spot> readSpots(const std::string& text) {
    // One digit each for row and column, so the notation reaches row 9 and column 9 at most. The
    // spots keep the order of the text, which applyChange needs to pair them with colours.
    std::vector<Spot> spots;
    for (char column : text.substr(2)) spots.emplace_back(digit(text.front()), digit(column));
    return spots;
}

Balls readRows(const std::vector<std::string>& rows) {
    Balls balls;
    for (int row = 0; const std::string& symbols : rows) {
        // An empty cell still moves the column on: the row ".12" gives colour 1 in column 1 and
        // colour 2 in column 2.
        for (int column = 0; char symbol : symbols) {
            if (symbol != '.') balls[{row, column}] = digit(symbol);
            ++column;
        }
        ++row;
    }
    return balls;
}

/// Applies "-4:23", "+4:23" or "+4:23=56". A ball added without a colour takes the one it has in `actual`.
void applyChange(Balls& balls, const std::string& change, Balls actual) {
    // Without an '=', equals becomes the length of the text, so next starts beyond the end and no
    // colour is ever read. In "+4:23=56" equals is 5, the spots come from "4:23" and next starts
    // at 6: column 2 gets colour 5 and column 3 gets colour 6.
    const std::size_t equals = std::min(change.find('='), change.size());
    for (std::size_t next = equals + 1; const Spot& spot : readSpots(change.substr(1, equals - 1))) {
        const Balls before = balls;
        if (change.front() == '-') {
            balls.erase(spot);
        } else if (next < change.size()) {
            // Overwrites, so this form can also recolour a ball that is already there.
            balls[spot] = digit(change[next++]);
        } else {
            // Leaves a filled cell alone, which the check below then reports. The lookup inserts
            // colour 0 if the spot is missing from `actual`, which is why that is taken by value.
            balls.emplace(spot, actual[spot]);
        }
        // Checked cell by cell, so that one idle cell in a change is not hidden by others that do
        // something.
        EXPECT_NE(balls, before) << change << " names a cell that it leaves as it was";
    }
}

// The catalogue.

Spot spotOf(const Placement& ball) {
    // The two families take alternate screen rows: row 3 is screen row 6 for the first family and
    // 7 for the second.
    return {2 * ball.row + (ball.family == kTypeArrContainerBallTwo ? 1 : 0), ball.column};
}

// Keeps the layout's own order and any repeated cell, both of which ballsOf loses.
std::vector<Spot> placingOrder(int level) {
    std::vector<Spot> spots;
    std::ranges::transform(puzzleLayout(level), std::back_inserter(spots), spotOf);
    return spots;
}

// If a cell were placed twice, the later ball would win and the count would fall short of the
// layout's.
Balls ballsOf(int level) {
    Balls balls;
    for (const Placement& ball : puzzleLayout(level)) balls[spotOf(ball)] = ball.colour;
    return balls;
}

Spots spotsOf(const Balls& balls) {
    Spots spots;
    for (const auto& [spot, colour] : balls) spots.insert(spot);
    return spots;
}

Spots cellsOf(int level) {
    return spotsOf(ballsOf(level));
}

/// The colours of a level as digits, in the order of their first placing.
std::string colourOrder(int level) {
    // Colours 3, 3, 1, 3, 2 give "312". Each colour must be a single digit for the length to be
    // the number of colours.
    std::string order;
    for (const Placement& ball : puzzleLayout(level)) {
        const std::string colour = std::to_string(ball.colour);
        if (order.find(colour) == std::string::npos) order += colour;
    }
    return order;
}

/// The balls that a "cells" or "balls" record asks of its level.
Balls derivedBalls(const Record& record) {
    Balls balls = ballsOf(record.number(1));
    // The record names the level first and its base second. A colour left out of a change is taken
    // from the level itself, so such a change tests the cell and not the colour.
    for (const std::string& change : record.valuesFrom(2))
        applyChange(balls, change, ballsOf(record.number(0)));
    return balls;
}

/// The sets of two or more levels that agree in some aspect.
template <typename Aspect>
LevelGroups levelsSharing(Aspect (*aspectOf)(int)) {
    // Levels are visited in ascending order, so each group is sorted. A listed group must be
    // sorted too, since the groups are compared as vectors.
    std::map<Aspect, std::vector<int>> levels;
    for (int level = 1; level <= kPuzzleLevelCount; ++level) levels[aspectOf(level)].push_back(level);
    LevelGroups groups;
    for (const auto& [aspect, group] : levels) {
        if (group.size() > 1) groups.insert(group);
    }
    return groups;
}

/// Checks the records of a kind that count a range of levels' balls by a key; a negative key is not counted.
void expectTotals(const std::string& kind, int (*keyOf)(const Placement&)) {
    forEachRecord(kind, [&](const Record& record) {
        const std::vector<int> expected = record.numbersFrom(2);
        // The record gives the first and last level, both included, then one total for each key
        // from 0 up. A key beyond the listed totals makes at() throw, so the list must reach the
        // highest key in use.
        std::vector<int> totals(expected.size());
        for (int level = record.number(0); level <= record.number(1); ++level) {
            for (const Placement& ball : puzzleLayout(level)) {
                if (const int key = keyOf(ball); key >= 0) ++totals.at(static_cast<std::size_t>(key));
            }
        }
        EXPECT_EQ(totals, expected);
    });
}

// Geometry, worked out here so that the catalogue is not judged by the field's own code.

int lastColumn(int row) {
    // Even rows have columns 0 to 9, odd rows 0 to 8.
    return kLastEvenRowColumn - row % 2;
}

int rowCount(const Spots& spots) {
    // Relies on the spots being sorted by row. Counts from row 0 down to the lowest ball,
    // including any empty row between.
    return spots.empty() ? 0 : spots.rbegin()->first + 1;
}

Spot mirrored(const Spot& spot) {
    // In row 4, column 2 faces column 7; in row 7, column 8 faces column 0. Column 4 of an odd row
    // faces itself, so a ball there is never unpaired.
    return {spot.first, lastColumn(spot.first) - spot.second};
}

/// The screen row of each ball that faces an empty cell across the middle, top first.
std::vector<int> unmirroredRows(int level) {
    const Spots spots = cellsOf(level);
    std::vector<int> rows;
    for (const Spot& spot : spots) {
        // A row appears once for each unpaired ball in it, which lets "mirror-but-one" demand a
        // single one.
        if (!spots.contains(mirrored(spot))) rows.push_back(spot.first);
    }
    return rows;
}

bool isMirror(int level) {
    return unmirroredRows(level).empty();
}

bool isColourMirror(int level) {
    const Balls balls = ballsOf(level);
    Balls image;
    for (const auto& [spot, colour] : balls) image[mirrored(spot)] = colour;
    return image == balls;
}

bool isTopBottomMirror(int level) {
    const Spots spots = cellsOf(level);
    Spots image;
    // Only the row is turned over and the column number stays. With five rows, row 1 goes to row 3
    // and row 2 stays.
    for (const auto& [row, column] : spots) image.emplace(rowCount(spots) - 1 - row, column);
    return image == spots;
}

TEST(Catalogue, EveryLevelHasItsBallsRowsAndColours) {
    int level = 0;
    forEachRecord("level", [&](const Record& record) {
        // The records must run from level 1 without a gap. A failed assertion leaves only this
        // call of the lambda, and the next record is still checked.
        ASSERT_EQ(record.number(0), ++level);
        const std::vector<Placement> layout = puzzleLayout(level);
        EXPECT_EQ(std::ssize(layout), record.number(1));
        EXPECT_EQ(rowCount(cellsOf(level)), record.number(2));
        EXPECT_EQ(std::ssize(colourOrder(level)), record.number(3));
        // Records up to level 240 end with the number of colours; later ones add the count of the
        // first family and the order of the colours.
        if (level <= kLastLevelOfFirstHalf) return;
        EXPECT_EQ(std::ranges::count(layout, kTypeArrContainerBallOne, &Placement::family), record.number(4));
        EXPECT_EQ(colourOrder(level), record.values.at(5));
    });
    EXPECT_EQ(level, kPuzzleLevelCount);
}

TEST(Catalogue, FixedLayoutsAreExact) {
    forEachRecord("fixed", [](const Record& record) {
        EXPECT_EQ(ballsOf(record.number(0)), readRows(record.valuesFrom(1)));
    });
}

TEST(Catalogue, EachCellIsPlacedOnceInReadingOrder) {
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        const Spots spots = cellsOf(level);
        // The set is in reading order with each cell once. Since equal compares lengths too, a
        // cell placed twice fails as surely as one out of turn.
        const bool inReadingOrder = std::ranges::equal(placingOrder(level), spots);
        EXPECT_EQ(inReadingOrder, level != kLevelWithItsOwnOrder) << "level " << level;
    }
}

TEST(Catalogue, BallsKeepOffTheWallsAndHangFromTheTop) {
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Spots outer = cellsOf(level);
        // Leaves only balls in the first or last column of their row. Row 7 ends at column 8, so
        // {7, 8} is such a ball.
        std::erase_if(outer,
                      [](Spot spot) { return spot.second > 0 && spot.second < lastColumn(spot.first); });
        EXPECT_EQ(outer, (level == kLevelWithAnOuterBall ? Spots{{7, 8}} : Spots{}));
        EXPECT_EQ(unhung(cellsOf(level)), (level == kLevelWithALooseBall ? Spots{{4, 8}} : Spots{}));
    }
}

TEST(Catalogue, OnlyThreeLevelsHaveABallThatTouchesNoOther) {
    std::vector<int> levels;
    for (int level = 1; level <= kPuzzleLevelCount; ++level) {
        for (const Spots& cluster : clustersOf(cellsOf(level))) {
            // A level is added once per lone ball, so a second one in a listed level would fail
            // the comparison as well.
            if (cluster.size() == 1) levels.push_back(level);
        }
    }
    EXPECT_EQ(levels, (std::vector{kLevelWithALooseBall, 286, 411}));
}

TEST(Catalogue, PiecesWeakPointsAndGroupsAreAsListed) {
    forEachRecord("clusters", [](const Record& record) {
        EXPECT_EQ(std::ssize(clustersOf(cellsOf(record.number(0)))), record.number(1));
    });
    forEachRecord("holds", [](const Record& record) {
        Spots spots = cellsOf(record.number(0));
        // Takes the named cells away first, then counts what unhung reports of the rest.
        for (const Spot& spot : readSpots(record.values.at(1))) spots.erase(spot);
        EXPECT_EQ(std::ssize(unhung(spots)), record.number(2));
    });
    forEachRecord("group", [](const Record& record) {
        Balls balls = ballsOf(record.number(0));
        // Only the named colour stays, so that balls of another colour cannot join two groups into
        // one. If the colour is absent, the largest group is 0.
        std::erase_if(balls, [&](const auto& ball) { return ball.second != record.number(1); });
        std::ptrdiff_t largest = 0;
        for (const Spots& group : clustersOf(spotsOf(balls))) largest = std::max(largest, std::ssize(group));
        EXPECT_EQ(largest, record.number(2));
    });
}

TEST(Catalogue, MirrorImagesAreAsListed) {
    // These lists are checked one way only: a mirror level missing from them goes unnoticed here,
    // and shows up in the "mirror-count" totals instead.
    forEachListedLevel("mirror", [](int level) { EXPECT_TRUE(isMirror(level)) << level; });
    forEachListedLevel("colour-mirror", [](int level) { EXPECT_TRUE(isColourMirror(level)) << level; });
    forEachListedLevel("top-bottom-mirror",
                       [](int level) { EXPECT_TRUE(isTopBottomMirror(level)) << level; });
    forEachRecord("mirror-down-to", [](const Record& record) {
        for (int row : unmirroredRows(record.number(0))) EXPECT_GT(row, record.number(1));
    });
    forEachRecord("mirror-but-one", [](const Record& record) {
        EXPECT_EQ(unmirroredRows(record.number(0)), std::vector{record.number(1)});
    });
}

TEST(Catalogue, ShapesRecurOnlyAsListed) {
    LevelGroups listed;
    forEachRecord("same-cells", [&](const Record& record) { listed.insert(record.numbersFrom(0)); });
    LevelGroups found = levelsSharing(cellsOf);
    // As groups are sorted, this drops those that lie wholly within levels 1 to 240. One that
    // links such a level with a later one stays and must be listed.
    std::erase_if(found, [](const std::vector<int>& group) { return group.back() <= kLastLevelOfFirstHalf; });
    EXPECT_EQ(found, listed);
}

TEST(Catalogue, OnlyTwoLevelsAreEqual) {
    EXPECT_EQ(levelsSharing(ballsOf), (LevelGroups{{279, 476}}));
}

TEST(Catalogue, DerivedLevelsFollowTheirBases) {
    forEachRecord("cells", [](const Record& record) {
        EXPECT_EQ(cellsOf(record.number(0)), spotsOf(derivedBalls(record)));
    });
    forEachRecord("balls",
                  [](const Record& record) { EXPECT_EQ(ballsOf(record.number(0)), derivedBalls(record)); });
    forEachRecord("same-top-row", [](const Record& record) {
        std::set<Balls> topRows;
        for (int level : record.numbersFrom(0)) {
            const Balls balls = ballsOf(level);
            // The balls are sorted by row, then column, so everything before {1, 0} is row 0.
            // Equal top rows, colours included, collapse into one entry of the set.
            topRows.emplace(balls.begin(), balls.lower_bound({1, 0}));
        }
        EXPECT_EQ(topRows.size(), 1U);
    });
}

TEST(Catalogue, TotalsAreMet) {
    expectTotals("by-row", [](const Placement& ball) { return spotOf(ball).first; });
    expectTotals("by-colour", [](const Placement& ball) { return ball.colour; });
    expectTotals("by-column-one", [](const Placement& ball) {
        // The negative key leaves out the other family, whose columns have totals of their own.
        return ball.family == kTypeArrContainerBallOne ? ball.column : -1;
    });
    expectTotals("by-column-two", [](const Placement& ball) {
        return ball.family == kTypeArrContainerBallTwo ? ball.column : -1;
    });
    forEachRecord("mirror-count", [](const Record& record) {
        int inCells = 0;
        int inColours = 0;
        for (int level = record.number(0); level <= record.number(1); ++level) {
            if (isMirror(level)) ++inCells;
            if (isColourMirror(level)) ++inColours;
        }
        EXPECT_EQ(inCells, record.number(2));
        EXPECT_EQ(inColours, record.number(3));
    });
}

}  // namespace
}  // namespace zelvor
