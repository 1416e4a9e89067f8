/*
 * Turns small drawings into levels and drives the action puzzle with them. A picture goes through
 * rowsOf, loses its mark in putLevel, is padded to a full page and replaces a level resource,
 * which start() then plays. Tests either fire a real shot or call the field's contact methods
 * directly through touch, land and reachCeiling. rowsInPlay draws the field back in the same
 * symbols, so that results can be compared with pictures.
 */
#include "ActionTest.h"

#include <sstream>

#include "engine/storage/PropertyList.h"
#include "levels/LevelSource.h"

namespace zelvor {
namespace {

std::string panelOf(const std::string& line, int panel) {
    std::istringstream panels(line);
    std::string symbols;
    for (int index = 0; index <= panel; ++index) {
        // getline leaves the string as it was once the stream has ended, so without this a missing
        // panel would repeat the one before it.
        symbols.clear();
        std::getline(panels, symbols, '|');
    }
    std::erase(symbols, ' ');
    // "7 . . 1 . ." becomes "7..1". For a row of dots alone the search gives npos, which wraps to
    // 0 when 1 is added, and the whole row is erased.
    return symbols.erase(symbols.find_last_not_of('.') + 1);
}

/// The rows in full, as a level page has them.
std::string gridOf(Rows rows) {
    std::string grid;
    for (bool setIn = false; std::string & row : rows) {
        row.resize(LevelFile::kColumns, '.');
        // Every second row, starting with the second, gets a leading space for its half-cell
        // offset.
        if (std::exchange(setIn, !setIn)) grid += ' ';
        for (const char symbol : row) grid += {symbol, ' '};
        // Turns the space after the last symbol into the line's end.
        grid.back() = '\n';
    }
    return grid;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, Place place) {
    return stream << "row " << place.screenRow << " column " << place.column;
}

Rows rowsOf(const std::string& picture, int panel) {
    std::istringstream lines(picture);
    Rows rows;
    for (std::string line; std::getline(lines, line);) {
        // Skips truly empty lines, such as the one after an opening R"(. A row of dots is kept as
        // an empty string, so the rows below it keep their numbers.
        if (!line.empty()) rows.push_back(panelOf(line, panel));
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::string postOf(int screenRows, const std::string& end) {
    std::string picture = "B 7 . . . W\n";
    // For 4 rows ending in "7" this gives "WW7": wood in rows 0 to 2 and the 7 in row 3, all in
    // column 5. The row count must exceed the length of the ending, or the subtraction wraps.
    for (const char symbol : std::string(static_cast<std::size_t>(screenRows) - 1 - end.size(), 'W') + end) {
        picture += std::string(". . . . . ") + symbol + '\n';
    }
    return picture;
}

void ActionTest::putLevel(const std::string& picture, int shots, int level) {
    Rows rows = rowsOf(picture);
    // A picture without a star must not inherit the last one's mark; landAtMark then throws.
    mark.reset();
    for (int screenRow = 0; std::string & row : rows) {
        if (const std::size_t column = row.find('*'); column != std::string::npos) {
            mark = {screenRow, static_cast<int>(column)};
            row[column] = '.';
        }
        ++screenRow;
    }
    // The page's text always calls its level 1; the `level` argument only picks the resource that
    // it replaces.
    const std::string page = "level 1 shots " + std::to_string(shots) + '\n' + gridOf(rows);
    replaceResource(LevelFile::resourceName(level),
                    formatPropertyList(parseLevelPage(page, "picture", 1).front().write()));
}

void ActionTest::start(const std::string& picture, int shots) {
    putLevel(picture, shots);
    game->start(Mode::Action);
    game->takeSounds();
}

void ActionTest::shoot(int colour) {
    shot().setImageSpriteRender(colour, false);
    game->fire(0);
}

bool ActionTest::touch(Vec2 point, Vec2 shotPosition, int colour) {
    return field().checkCollissionWithBallBullet(point, shotAt(shotPosition, colour));
}

void ActionTest::land(Place place, int colour) {
    // From the cell itself, the shot touches the ball above it on the left, or else the one on the right.
    const Place upperLeft{place.screenRow - 1, place.column - 1 + place.screenRow % 2};
    const bool hasLeft = field().ballAt(upperLeft.cell());
    const Place touched{upperLeft.screenRow, upperLeft.column + (hasLeft ? 0 : 1)};
    const Vec2 point = itemAt(touched).position();
    // The shot is offset from the touched ball exactly as the target cell is, so the angle of
    // contact points at that cell.
    ASSERT_TRUE(touch(point, point + positionOf(place) - positionOf(touched), colour));
}

void ActionTest::reachCeiling(float x, int colour) {
    field().InitBallWithBoundTop(shotAt({x, TargetBallActionPuzzle::kCeilingRowY}, colour));
}

BallShooter& ActionTest::shot() {
    return const_cast<BallShooter&>(*runningLayer<PlayScene>()->getShot());
}

ItemActionPuzzle& ActionTest::itemAt(Place place) {
    FieldBall* ball = field().ballAt(place.cell());
    if (!ball) throw std::runtime_error("nothing is at " + testing::PrintToString(place));
    return dynamic_cast<ItemActionPuzzle&>(*ball);
}

Rows ActionTest::rowsInPlay() {
    Rows rows;
    for (const auto& [screenRow, column, kind, colour] : play().balls) {
        // Relies on the balls coming sorted by row and then column; out of order, resize would cut
        // off what was already drawn. Skipped rows become empty strings and skipped cells dots.
        rows.resize(static_cast<std::size_t>(screenRow) + 1);
        rows.back().resize(static_cast<std::size_t>(column), '.');
        rows.back() += kind == kTypeItemBallNormal ? static_cast<char>('0' + colour)
                                                   : kItemSymbols[kind - kTypeItemBallBird];
    }
    return rows;
}

std::optional<Place> ActionTest::placeOfColour(int colour) {
    for (const PlayState::Ball& ball : play().balls) {
        if (ball.colour == colour) return Place{ball.screenRow, ball.column};
    }
    return std::nullopt;
}

std::vector<ItemActionPuzzle*> ActionTest::emptyPool() {
    // A new child in the field is the sign that the pool had run out and made another ball.
    const std::size_t nodes = field().children().size();
    std::vector<ItemActionPuzzle*> taken;
    while (field().children().size() == nodes) {
        taken.push_back(PoolItemActionPuzzle::getInstance()->getObject());
    }
    taken.pop_back();  // made because there was no other
    return taken;
}

}  // namespace zelvor
