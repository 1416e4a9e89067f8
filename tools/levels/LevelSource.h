#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "actionpuzzle/LevelFile.h"

/// The readable sources of the levels. In all of them blank lines, and lines that begin with #, are skipped.
namespace zelvor {

/// Its text begins with the file and the line.
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The symbol of each kind of item in a grid, from the bird on. A digit is a plain ball, a point an empty
/// cell.
inline constexpr std::string_view kItemSymbols = "BOWEXRVCSP";

/// A page of action-puzzle levels, numbered on from `firstLevel`. Each is a line "level N shots N" and then
/// its grid as it appears: eleven symbols a row, the odd rows set in by a blank.
std::vector<LevelFile> parseLevelPage(const std::string& text, const std::string& fileName, int firstLevel);

/// A line for each puzzle level in order: its number, and the most shots before the winning one that earn
/// three stars and two. Returns the table that the game reads.
ValueMap parseStarGoals(const std::string& text, const std::string& fileName);

}  // namespace zelvor
