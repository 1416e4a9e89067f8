/*
 * Turns the text of level pages and star goals into LevelFile objects and a ValueMap, and throws a
 * SourceError at the first thing out of place. Both parsers pull lines from a Lines object, which
 * holds the current line and its number, so that a failed check can say where it is.
 * parseLevelPage hands the heading to readShots and each grid line to readRow, and knows that a
 * level is over once it has read the next heading or met the end.
 */
#include "levels/LevelSource.h"

#include <algorithm>
#include <sstream>

#include "state/ManagerGame.h"

namespace zelvor {
namespace {

/// Walks the lines that say something, and knows where it is when one is wrong.
class Lines {
public:
    Lines(const std::string& text, std::string fileName) : text_(text), fileName_(std::move(fileName)) {}

    bool next() {
        while (std::getline(text_, line_)) {
            ++number_;
            if (!line_.empty() && !line_.starts_with('#')) return true;
        }
        // At the end getline can leave the last line in place, and parseLevelPage takes an empty
        // line as its sign to stop.
        line_.clear();
        return false;
    }

    const std::string& line() const { return line_; }

    /// Whether the line is exactly these words.
    template <class... Words>
    bool scan(Words&... words) const {
        std::istringstream stream(line_);
        std::string surplus;
        // Reading a surplus word must fail, so "level 3 shots 20 x" is no heading.
        return (stream >> ... >> words) && !(stream >> surplus);
    }

    void require(bool condition, const std::string& expectation) const {
        if (!condition)
            throw SourceError(fileName_ + ":" + std::to_string(number_) + ": expected " + expectation);
    }

private:
    std::istringstream text_;
    std::string fileName_;
    std::string line_;
    int number_ = 0;
};

int readShots(const Lines& lines, int level) {
    std::string levelWord;
    std::string shotsWord;
    int number = 0;
    int shots = 0;
    const bool isHeading =
        lines.scan(levelWord, number, shotsWord, shots) && levelWord == "level" && shotsWord == "shots";
    lines.require(isHeading && number == level && shots > 0 && shots <= LevelFile::kMaxShots,
                  "\"level " + std::to_string(level) + " shots N\"");
    return shots;
}

void readRow(const Lines& lines, int screenRow, std::vector<LevelFile::Item>& items) {
    // The families take turns down the screen and share cell rows: screen row 5 is row 2 of
    // kFamilies[1].
    const auto family = kFamilies[screenRow % 2];
    const std::size_t indent = family == kTypeArrContainerBallTwo ? 1 : 0;
    const std::string& line = lines.line();
    lines.require(screenRow / 2 <= LevelFile::kMaxRow, "fewer rows");
    // With 11 columns a line is 21 characters long, or 22 when set in, so trailing blanks are
    // refused too.
    lines.require(line.find_first_not_of(' ') == indent &&
                      line.size() == indent + 2 * std::size_t{LevelFile::kColumns} - 1,
                  indent ? "a blank and 11 symbols" : "11 symbols, not set in");

    for (int column = 0; column < LevelFile::kColumns; ++column) {
        const std::size_t at = indent + 2 * static_cast<std::size_t>(column);
        lines.require(at == 0 || line[at - 1] == ' ', "a blank between symbols");
        const Cell cell{screenRow / 2, column, family};
        const char symbol = line[at];
        if (symbol >= '0' && symbol < '0' + kColourCount) {
            items.push_back({cell, kTypeItemBallNormal, symbol - '0'});
        } else if (symbol != '.') {
            const std::size_t index = kItemSymbols.find(symbol);
            lines.require(index != std::string_view::npos,
                          "a point, 0 to 7 or one of " + std::string(kItemSymbols));
            // The ball types must follow the order of kItemSymbols: W, at index 2, becomes
            // kTypeItemBallBird + 2.
            items.push_back({cell, static_cast<ccTypeItemBall>(index + kTypeItemBallBird)});
        }
    }
}

}  // namespace

std::vector<LevelFile> parseLevelPage(const std::string& text, const std::string& fileName, int firstLevel) {
    std::vector<LevelFile> levels;
    Lines lines(text, fileName);
    // There is no step here, since the inner loop has already read the next heading when it stops.
    for (lines.next(); !lines.line().empty();) {
        LevelFile level{readShots(lines, firstLevel + static_cast<int>(levels.size())), {}};
        for (int row = 0; lines.next() && !lines.line().starts_with("level"); ++row) {
            readRow(lines, row, level.items);
        }
        lines.require(!level.items.empty(), "a grid with some balls before this");
        // Groups the balls by family; being stable, the sort keeps reading order within each.
        std::ranges::stable_sort(level.items, {},
                                 [](const LevelFile::Item& item) { return item.cell.family; });
        levels.push_back(std::move(level));
    }
    return levels;
}

ValueMap parseStarGoals(const std::string& text, const std::string& fileName) {
    ValueMap table;
    Lines lines(text, fileName);
    for (int level = 0; level < kPuzzleLevelCount; ++level) {
        int number = 0;
        int forThree = 0;
        int forTwo = 0;
        // Levels count from 1 in the text but from 0 in the keys: "1 5 9" sets starGoalKey(0, 3)
        // to 5 and starGoalKey(0, 2) to 9.
        lines.require(lines.next() && lines.scan(number, forThree, forTwo) && number == level + 1,
                      "level " + std::to_string(level + 1) + " and its two goals");
        lines.require(forThree >= 0 && forThree < forTwo, "a three-star goal below the two-star goal");
        table[ManagerGame::starGoalKey(level, 3)] = forThree;
        table[ManagerGame::starGoalKey(level, 2)] = forTwo;
    }
    lines.require(!lines.next(), "no more levels");
    return table;
}

}  // namespace zelvor
