#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

TaskHandle Scheduler::start(Task task) {
    return TaskHandle(tasks_.emplace_back(std::make_shared<Task>(std::move(task))));
}

void Scheduler::step() {
    // Tasks are only flagged while they run, never erased, and those started now wait for the next step:
    // that is what lets a callback start or stop anything it likes.
    const std::size_t count = tasks_.size();
    for (const auto kind : {Task::Kind::Action, Task::Kind::Update, Task::Kind::Timer}) {
        for (std::size_t index = 0; index < count; ++index) {
            Task& task = *tasks_[index];
            if (task.kind == kind && !task.stopped && task.owner->isActive()) task.advance(task);
        }
    }
    std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace engine
