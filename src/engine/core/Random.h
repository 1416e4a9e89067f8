#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The one source of chance. It avoids the standard distributions, which differ between libraries, so that
/// a seed gives the same play everywhere.
class Random {
public:
    void seed(std::uint32_t value) { generator_.seed(value); }

    /// A draw from 0 to the largest int.
    int next() { return static_cast<int>(generator_() >> 1); }

    /// A draw from 0 to `count` - 1.
    int below(int count) { return next() % count; }

private:
    std::mt19937 generator_{std::random_device{}()};
};

Random& chance();

}  // namespace engine
