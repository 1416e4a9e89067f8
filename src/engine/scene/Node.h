#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Action;
class DrawList;

/// A place in the scene tree: it owns its children, carries them along when it moves, and runs actions and
/// timers while it is on stage.
class Node : public Ref {
public:
    static constexpr Vec2 kCentre{0.5f, 0.5f};

    ~Node() override;

    // The tree

    /// Returns the child, so that it can be made, added and kept in one expression.
    template <class T>
    T* addChild(T* child, int localZ = 0) {
        adopt(child, localZ);
        return child;
    }
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    void setTag(int tag) { tag_ = tag; }

    // Place and look

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// The point of the content that stands at the position, as a share of the content's size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// The order of drawing across the whole scene. Children do not inherit it.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }
    /// Tints and fades this node's own picture.
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }
    void setOpacity(std::uint8_t opacity) { colour_.alpha = opacity; }

    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 fromWorld(Vec2 world) const { return worldTransform().applyInverse(world); }

    // Time

    TaskHandle run(const Action& action);
    TaskHandle scheduleOnce(float seconds, std::function<void()> callback);
    /// Calls back `times` times, first after one interval.
    TaskHandle scheduleRepeating(float seconds, int times, std::function<void()> callback);
    /// Switches the per-step call of `update` on or off.
    void setUpdating(bool updating);
    void stopAllActions();
    /// Stops the actions, the timers and the per-step update.
    void stopEverything();
    /// Halts this node's own actions and timers; its children go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isActive() const { return onStage_ && !paused_; }

    // Listening

    /// Keeps a listener or a reply handler alive until this node leaves the stage or is destroyed.
    void keepSubscription(std::shared_ptr<void> subscription);
    void dropSubscriptions() { subscriptions_.clear(); }

protected:
    virtual void onEnter() {}
    virtual void update() {}
    virtual void draw(DrawList& /*list*/, const Transform& /*toWorld*/) {}

private:
    friend class Stage;

    struct StartedTask {
        Task::Kind kind;
        TaskHandle handle;
    };

    void adopt(Node* child, int localZ);
    void enter();
    void exit();
    void visit(DrawList& list, const Transform& parentToWorld);
    Transform localTransform() const;
    Transform worldTransform() const;
    TaskHandle start(Task::Kind kind, std::function<void(Task&)> advance);
    void stopAll(Task::Kind kind);

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_;
    Size contentSize_;
    float rotation_ = 0;
    Colour colour_;
    int localZ_ = 0;
    int globalZ_ = 0;
    int tag_ = -1;
    bool visible_ = true;
    bool onStage_ = false;
    bool paused_ = false;
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;  // by local z, then in the order of adding
    std::vector<StartedTask> tasks_;
    std::vector<std::shared_ptr<void>> subscriptions_;
};

/// A node that makes up one screen. It lies at the origin, so its space is the design space.
class Layer : public Node {};

/// The root of what is on screen.
class Scene : public Node {
public:
    static Scene* holding(Layer* layer);
};

}  // namespace engine
