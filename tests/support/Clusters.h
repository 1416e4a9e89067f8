#pragma once

#include <array>
#include <set>
#include <utility>
#include <vector>

// What touches what in a layout, worked out apart from the game's own fields.
namespace zelvor {

/// A cell as (screen row, column).
using Spot = std::pair<int, int>;
using Spots = std::set<Spot>;

inline std::array<Spot, 6> neighbours(const Spot& spot) {
    const auto [row, column] = spot;
    const int left = column - 1 + row % 2;
    return {{{row, column - 1},
             {row, column + 1},
             {row - 1, left},
             {row - 1, left + 1},
             {row + 1, left},
             {row + 1, left + 1}}};
}

inline void moveCluster(Spot start, Spots& from, Spots& to) {
    if (from.erase(start) == 0) return;
    to.insert(start);
    for (const Spot& next : neighbours(start)) moveCluster(next, from, to);
}

inline std::vector<Spots> clustersOf(Spots spots) {
    std::vector<Spots> clusters;
    while (!spots.empty()) moveCluster(*spots.begin(), spots, clusters.emplace_back());
    return clusters;
}

/// The cells with no link to the top row.
inline Spots unhung(const Spots& spots) {
    Spots loose;
    for (const Spots& cluster : clustersOf(spots)) {
        if (cluster.begin()->first > 0) loose.insert(cluster.begin(), cluster.end());
    }
    return loose;
}

}  // namespace zelvor
