#pragma once

#include <chrono>
#include <thread>

namespace zelvor {

/// Waits for what another thread or process brings about. It gives up only when no load could explain the
/// delay.
[[nodiscard]] bool eventually(const auto& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace zelvor
