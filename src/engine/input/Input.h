#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

using Finger = std::int64_t;

/// Page and scroll views listen here, after every negative priority.
inline constexpr int kPriorityWidget = 0;

/// Hears one finger at a time, in world points. Only a listener that claimed a touch hears the rest of it.
struct TouchListener {
    int priority = 0;
    /// A claimed touch goes no further.
    bool swallows = true;
    /// Returns whether the touch is claimed.
    std::function<bool(Vec2)> began{};
    std::function<void(Vec2)> moved{};
    std::function<void(Vec2)> ended{};
    std::function<void(Vec2)> cancelled{};
};

struct KeyListener {
    int priority = 0;
    std::function<void()> backReleased{};
};

/// Hands touches and the back key to listeners: lower priority first, equal ones in the order of listening.
/// A listener lasts until its node leaves the stage or is destroyed.
class Input {
public:
    void listen(Node& owner, TouchListener listener);
    void listen(Node& owner, KeyListener listener);

    void touchBegan(Finger finger, Vec2 point);
    void touchMoved(Finger finger, Vec2 point);
    void touchEnded(Finger finger, Vec2 point);
    void touchCancelled(Finger finger);
    void cancelAllTouches();
    void backKeyReleased();

private:
    template <class Listener>
    struct Entry {
        int priority;
        std::weak_ptr<Listener> listener;
    };
    template <class Listener>
    using Listeners = std::vector<Entry<Listener>>;

    struct Touch {
        Vec2 point;
        Listeners<TouchListener> claimants;
    };
    using Handler = std::function<void(Vec2)> TouchListener::*;

    template <class Listener>
    static void add(Listeners<Listener>& listeners, Node& owner, Listener listener);
    static void notify(const Touch& touch, Handler handler);

    Listeners<TouchListener> touchListeners_;
    Listeners<KeyListener> keyListeners_;
    std::map<Finger, Touch> touches_;
};

Input& input();

}  // namespace engine
