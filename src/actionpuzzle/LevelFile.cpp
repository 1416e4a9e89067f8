/*
 * Turns a level's property list into a checked list of cells, and such a list back into a property
 * list. Reading stops with BadLevel at the first thing it refuses, so a caller gets a whole level
 * or none. Both directions share the same keys, which therefore have to change together.
 */
#include "actionpuzzle/LevelFile.h"

#include <algorithm>

namespace zelvor {
namespace {

constexpr const char* kShotsKey = "count_shoot";
// Indexed by the cell family, so the order must match that of the enum.
constexpr const char* kFamilyKeys[] = {"type_row_1", "type_row_2"};
constexpr const char* kRowKey = "index_row";
constexpr const char* kColumnKey = "index_column";
constexpr const char* kKindKey = "type_item_ball";
constexpr const char* kColourKey = "value_index_ball";

// The reference points into the given value and is valid only as long as that value lives.
template <class T>
const T& require(const Value& value, const std::string& what) {
    const T* content = value.getIf<T>();
    if (!content) throw BadLevel(what + " is missing or of the wrong type");
    return *content;
}

BadLevel outOfRange(const char* key, int number) {
    return BadLevel(key + (" " + std::to_string(number)) + " is out of range");
}

int requireUpTo(int most, const Value& entry, const char* key) {
    const int number = entry[key].asInt();
    if (number < 0 || number > most) throw outOfRange(key, number);
    return number;
}

/// A count beyond any level's would have the win bonus fire for hours, and one below zero would spill
/// over the field's count and lose at the first shot.
int readShots(const Value& root) {
    // The count sits one level down, in a map that has the same key as the number inside it.
    require<ValueMap>(root[kShotsKey], kShotsKey);
    return requireUpTo(LevelFile::kMaxShots, root[kShotsKey], kShotsKey);
}

LevelFile::Item readItem(const Value& entry, typeArrContainerBall family) {
    require<ValueMap>(entry, "a cell");
    const int row = requireUpTo(LevelFile::kMaxRow, entry, kRowKey);
    // A column outside the row is moved to the nearest end, not refused: 12 becomes 10. It may
    // then meet another cell there, which read reports as named twice.
    const int column = std::clamp(entry[kColumnKey].asInt(), 0, LevelFile::kColumns - 1);
    const int kind = entry[kKindKey].asInt();
    const Cell cell{row, column, family};
    // A number that is no special kind, such as 11 or -1, is read as a plain ball, whose colour
    // must then be 0 to 7. The colour of a special item is not looked at and stays 0.
    if (kind > kTypeItemBallNormal && kind < kItemKindCount) return {cell, static_cast<ccTypeItemBall>(kind)};
    return {cell, kTypeItemBallNormal, requireUpTo(kColourCount - 1, entry, kColourKey)};
}

}  // namespace

std::string LevelFile::resourceName(int level) {
    return "levelAcionPuzzle/LevelActionPuzzle_" + std::to_string(level) + ".plist";
}

LevelFile LevelFile::read(const Value& root) {
    LevelFile level;
    level.shots = readShots(root);

    for (const auto family : kFamilies) {
        // Begins empty for each family, since both may use the same row and column.
        CellTable<char> taken(kColumns);
        for (const Value& entry : require<ValueList>(root[kFamilyKeys[family]], kFamilyKeys[family])) {
            const Cell cell = level.items.emplace_back(readItem(entry, family)).cell;
            if (taken.get(cell.row, cell.column)) {
                throw BadLevel(kFamilyKeys[family] + (" names row " + std::to_string(cell.row)) +
                               ", column " + std::to_string(cell.column) + " twice");
            }
            taken.set(cell.row, cell.column, true);
        }
    }
    return level;
}

ValueMap LevelFile::write() const {
    ValueList cells[std::size(kFamilies)];
    for (const auto& [cell, kind, colour] : items) {
        cells[cell.family].emplace_back(ValueMap{
            {kRowKey, cell.row}, {kColumnKey, cell.column}, {kKindKey, int{kind}}, {kColourKey, colour}});
    }
    ValueMap root{{kShotsKey, ValueMap{{kShotsKey, shots}}}};
    for (const auto family : kFamilies) root[kFamilyKeys[family]] = cells[family];
    return root;
}

}  // namespace zelvor
