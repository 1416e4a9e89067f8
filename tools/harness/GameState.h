#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actionpuzzle/ItemKind.h"
#include "engine/core/Value.h"
#include "engine/scene/Stage.h"
#include "ui/PopupLayer.h"

namespace zelvor {

/// What can be seen of a play. The optional members are there in the modes that have them.
struct PlayState {
    struct Ball {
        int screenRow;
        int column;
        ccTypeItemBall kind;
        int colour;  ///< -1 for an item without one

        bool operator==(const Ball&) const = default;
    };

    std::optional<int> level;  ///< 1-based
    bool finished = false;
    bool flying = false;
    int loaded = 0;
    int next = 0;
    std::vector<Ball> balls;  ///< in reading order
    std::optional<int> shots;
    std::optional<int> score;
    std::optional<int> birds;
    std::optional<int> stars;
};

/// What can be seen of the running game.
struct GameState {
    /// Looks at the running scene; during a fade that is the incoming one.
    static GameState observe();

    engine::ValueMap toValue() const;

    /// menu, puzzle-select, action-map, puzzle, action, arcade or update
    std::string scene;
    std::vector<ccTypePopup> popups;
    std::optional<PlayState> play;
};

/// The layer of the running scene, if it is a `T`.
template <class T = Node>
T* runningLayer() {
    return dynamic_cast<T*>(stage().runningScene()->children().front().get());
}

}  // namespace zelvor
