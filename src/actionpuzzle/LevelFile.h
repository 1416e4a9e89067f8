#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Common.h"
#include "actionpuzzle/ItemKind.h"
#include "engine/core/Value.h"
#include "play/Cell.h"

namespace zelvor {

/// Its text says why.
class BadLevel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An action-puzzle level, as its property list holds it.
struct LevelFile {
    static constexpr int kColumns = 11;
    /// Far beyond any level that could be played, and small enough to build in a blink.
    static constexpr int kMaxRow = 199;
    static constexpr int kMaxShots = 999;

    struct Item {
        Cell cell;
        ccTypeItemBall kind = kTypeItemBallNormal;
        int colour = 0;  ///< of a plain ball
    };

    /// Where a 1-based level lies among the resources.
    static std::string resourceName(int level);

    /// Throws `BadLevel` for what is outside the format.
    static LevelFile read(const Value& root);
    ValueMap write() const;

    int shots = 0;
    /// In placing order: all of family One, then all of family Two.
    std::vector<Item> items;
};

}  // namespace zelvor
