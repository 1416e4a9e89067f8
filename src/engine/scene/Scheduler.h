#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// Something a node does step after step, until it is stopped.
struct Task {
    /// In the order in which they run within a step.
    enum class Kind { Action, Update, Timer };

    Node* owner;
    Kind kind;
    std::function<void(Task&)> advance;
    bool stopped = false;
};

/// Lets the one who started a task stop it; harmless once the task is over.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : task_(task) {}

    void stop() const {
        if (const auto task = task_.lock()) task->stopped = true;
    }
    bool isOver() const {
        const auto task = task_.lock();
        return !task || task->stopped;
    }

private:
    std::weak_ptr<Task> task_;
};

/// Advances the tasks of every node that is on stage and not paused, each kind in the order of starting.
class Scheduler {
public:
    TaskHandle start(Task task);
    void step();

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

Scheduler& scheduler();

}  // namespace engine
