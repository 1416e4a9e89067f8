/*
 * Maintains the tree of nodes, draws it, and ties tasks and subscriptions to each node's life.
 * Children stay sorted by local z, which drawing relies on. Entering and leaving the stage pass
 * down the tree, and subscriptions end on leaving. Tasks are started through one method that keeps
 * their handles, so that removing or destroying a node can stop them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Action.h"

namespace engine {

Node::~Node() {
    stopEverything();
    // A child may outlive this node through another owner, and must not keep a pointer to it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Node* child, int localZ) {
    child->parent_ = this;
    child->localZ_ = localZ;
    // The place found is after all children of equal z: adding a 0 to 0, 0, 5 puts it third, so
    // equals draw in the order they were added.
    const auto place =
        std::ranges::upper_bound(children_, localZ, {}, [](const auto& node) { return node->localZ_; });
    children_.emplace(place, child);
    if (onStage_) child->enter();
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The pool gets the node before the parent's entry is erased, as that entry may be its last
    // owner while this method still runs.
    releasePool().add(this);
    exit();
    stopEverything();
    std::erase_if(std::exchange(parent_, nullptr)->children_,
                  [this](const auto& sibling) { return sibling.get() == this; });
}

Node* Node::childByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, [](const auto& node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::enter() {
    for (const auto& child : children_) child->enter();
    // The flag is set before onEnter, so a child added there is entered by adopt. The children
    // already present have entered by then and are not entered twice.
    onStage_ = true;
    onEnter();
}

void Node::exit() {
    onStage_ = false;
    dropSubscriptions();
    for (const auto& child : children_) child->exit();
}

void Node::visit(DrawList& list, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform transform = parentToWorld * localTransform();
    // The sorted order lets one iterator serve both loops: negative z is drawn beneath the node,
    // the rest above it.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) (*child)->visit(list, transform);
    draw(list, transform);
    for (; child != children_.end(); ++child) (*child)->visit(list, transform);
}

Transform Node::localTransform() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, position_};
    if (rotation_ != 0) {
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        // Positive angles turn clockwise: at 90 degrees the x axis becomes (0, -1), pointing down.
        transform.xAxis = Vec2{cosine, -sine} * scale_.x;
        transform.yAxis = Vec2{sine, cosine} * scale_.y;
    }
    // Shifts the origin so that the anchor lands on the position. A size of 100 by 40 anchored at
    // its middle starts at (-50, -20), scaled and rotated with the node.
    transform.origin = transform.apply({-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height});
    return transform;
}

Transform Node::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

TaskHandle Node::start(Task::Kind kind, std::function<void(Task&)> advance) {
    // Handles of finished tasks are cleared here, so that the list does not grow with each start.
    std::erase_if(tasks_, [](const StartedTask& task) { return task.handle.isOver(); });
    tasks_.push_back({kind, scheduler().start({this, kind, std::move(advance)})});
    return tasks_.back().handle;
}

TaskHandle Node::run(const Action& action) {
    return start(Task::Kind::Action, ActionRun(action));
}

TaskHandle Node::scheduleOnce(float seconds, std::function<void()> callback) {
    return scheduleRepeating(seconds, 1, std::move(callback));
}

TaskHandle Node::scheduleRepeating(float seconds, int times, std::function<void()> callback) {
    if (times < 1) return {};
    return start(Task::Kind::Timer,
                 [seconds, times, callback = std::move(callback), steps = 0L](Task& task) mutable {
                     if (!hasElapsed(seconds, ++steps)) return;
                     // The count restarts for each interval, and the timer's state is settled
                     // before the callback runs. With times at 3, the third firing marks the task
                     // as stopped and then calls back.
                     steps = 0;
                     task.stopped = --times == 0;
                     callback();
                 });
}

void Node::setUpdating(bool updating) {
    // Stopping first means that switching on twice still leaves one update task.
    stopAll(Task::Kind::Update);
    if (updating) start(Task::Kind::Update, [this](Task&) { update(); });
}

void Node::stopAll(Task::Kind kind) {
    for (const StartedTask& task : tasks_) {
        if (task.kind == kind) task.handle.stop();
    }
}

void Node::stopAllActions() {
    stopAll(Task::Kind::Action);
}

void Node::stopEverything() {
    for (const StartedTask& task : tasks_) task.handle.stop();
}

// Input holds its listeners weakly, so a listener kept here falls silent when the node drops it.
void Node::keepSubscription(std::shared_ptr<void> subscription) {
    subscriptions_.push_back(std::move(subscription));
}

Scene* Scene::holding(Layer* layer) {
    auto* scene = make<Scene>();
    scene->addChild(layer);
    return scene;
}

}  // namespace engine
