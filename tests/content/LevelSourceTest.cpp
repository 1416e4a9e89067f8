/*
 * Feeds broken sources to the parsers of level pages and star goals, and checks that each is
 * refused with an error that points at the right line. Both tests hand a table of cases and a
 * small parsing function to one shared helper. The sources are built from well-formed pieces with
 * one thing spoiled, so that the expected line belongs to that fault. Comments and blank lines
 * count towards the line number.
 */
#include "levels/LevelSource.h"

#include "support/GameTest.h"

namespace zelvor {
namespace {

// The fault is only the text shown on failure; the line, counted from 1, is where the parser must
// report it.
struct Malformed {
    const char* fault;
    std::string source;
    int line;
};

template <class Parse>
void expectRejected(std::initializer_list<Malformed> cases, Parse parse) {
    for (const Malformed& bad : cases) {
        const auto namesThePlace = testing::StartsWith("source.txt:" + std::to_string(bad.line) + ": ");
        EXPECT_THAT([&] { parse(bad.source); }, testing::ThrowsMessage<SourceError>(namesThePlace))
            << bad.fault;
    }
}

TEST(LevelSource, AMalformedPageIsRejectedWithItsFileAndLine) {
    // The page is parsed as starting with level 21, so this heading is the right one for its first
    // level.
    const std::string heading = "level 21 shots 9\n";
    const std::string row = "B 1 . . . . . . . . 7\n";
    expectRejected(
        {
            {"no heading", "# A comment\n\n" + row, 3},
            {"a level out of turn", heading + row + "level 23 shots 9\n" + row, 3},
            {"no shots", "level 21 shots 0\n" + row, 1},
            {"more shots than a level file may hold", "level 21 shots 1000\n" + row, 1},
            {"negative shots", "level 21 shots -5\n" + row, 1},
            {"the most negative shots", "level 21 shots -2147483648\n" + row, 1},
            {"a surplus word", "level 21 shots 9 or so\n" + row, 1},
            {"no grid", heading + "level 22 shots 9\n" + row, 2},
            {"a short row", heading + "B 1 . . . . . . . .\n", 2},
            {"an even row set in", heading + " " + row, 2},
            {"an odd row not set in", heading + row + row, 3},
            {"symbols run together", heading + "B11 . . . . . . . . 7\n", 2},
            {"a ninth colour", heading + "B 8 . . . . . . . . 7\n", 2},
            {"an unknown item", heading + row + " Z 1 . . . . . . . . 7\n", 3},
        },
        [](const std::string& source) { parseLevelPage(source, "source.txt", 21); });
}

TEST(LevelSource, MalformedStarGoalsAreRejectedWithTheirFileAndLine) {
    // Each line is well formed, which leaves the number of levels as the only fault. Too few are
    // reported at the last line there is, too many at the first surplus one.
    const auto goalsUpTo = [](int last) {
        std::string text;
        for (int level = 1; level <= last; ++level) text += std::to_string(level) + " 4 6\n";
        return text;
    };
    expectRejected(
        {
            {"a level left out", "1 4 6\n3 4 6\n", 2},
            {"one goal", "# A comment\n1 4\n2 4 6\n", 2},
            {"equal goals", "1 6 6\n2 4 6\n", 1},
            {"a negative goal", "1 -1 6\n2 4 6\n", 1},
            {"too few levels", goalsUpTo(kPuzzleLevelCount - 1), kPuzzleLevelCount - 1},
            {"too many levels", goalsUpTo(kPuzzleLevelCount + 1), kPuzzleLevelCount + 1},
        },
        [](const std::string& source) { parseStarGoals(source, "source.txt"); });
}

}  // namespace
}  // namespace zelvor
