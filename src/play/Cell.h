#pragma once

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

/// One value for each cell of a family. It grows when written to, and reads as `T{}` past its end.
template <class T>
class CellTable {
public:
    explicit CellTable(int columns) : columns_(columns) {}

    T get(int row, int column) const {
        const std::size_t index = indexOf(row, column);
        return index < values_.size() ? values_[index] : T{};
    }

    void set(int row, int column, T value) {
        const std::size_t index = indexOf(row, column);
        if (index >= values_.size()) values_.resize(index + 1);
        values_[index] = value;
    }

    /// Row by row, each from the left.
    const std::vector<T>& values() const { return values_; }

private:
    std::size_t indexOf(int row, int column) const {
        const int index = row * columns_ + column;
        return static_cast<std::size_t>(index);
    }

    int columns_;
    std::vector<T> values_;
};

}  // namespace zelvor
