#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace resources {

// Calls work(0) to work(count - 1) on all cores and waits. A failure is rethrown to the caller.
void inParallel(std::size_t count, const auto& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (auto index = next++; index < count; index = next++) work(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace resources
