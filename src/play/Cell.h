#pragma once

#include <optional>
#include <vector>

namespace zelvor {

/// A field is two families of rows that alternate on screen; Two sits half a cell to the right of One.
enum typeArrContainerBall { kTypeArrContainerBallOne, kTypeArrContainerBallTwo };

inline constexpr typeArrContainerBall kFamilies[] = {kTypeArrContainerBallOne, kTypeArrContainerBallTwo};

constexpr typeArrContainerBall otherFamily(typeArrContainerBall family) {
    return family == kTypeArrContainerBallOne ? kTypeArrContainerBallTwo : kTypeArrContainerBallOne;
}

/// A place in a field. Rows count from the top, within the family.
struct Cell {
    int row = 0;
    int column = 0;
    typeArrContainerBall family = kTypeArrContainerBallOne;

    bool operator==(const Cell&) const = default;
};

/// One value for each cell of a family. It grows when written to, and reads as `T{}` past its end. A place
/// above the first row or beside the columns is no cell: it reads as `T{}`, and a value put there is lost.
template <class T>
class CellTable {
public:
    explicit CellTable(int columns) : columns_(columns) {}

    T get(int row, int column) const {
        const auto index = indexOf(row, column);
        return index && *index < values_.size() ? values_[*index] : T{};
    }

    void set(int row, int column, T value) {
        const auto index = indexOf(row, column);
        if (!index) return;
        if (*index >= values_.size()) values_.resize(*index + 1);
        values_[*index] = value;
    }

    /// Row by row, each from the left.
    const std::vector<T>& values() const { return values_; }

private:
    std::optional<std::size_t> indexOf(int row, int column) const {
        if (row < 0 || column < 0 || column >= columns_) return std::nullopt;
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_;
    std::vector<T> values_;
};

}  // namespace zelvor
