// For a long run: ZELVOR_SOAK_STEPS=2000000 ZELVOR_SOAK_SEED=7 build-sanitize/zelvor-tests-soak

#include <iostream>
#include <map>

#include "engine/bridge/Json.h"
#include "engine/core/Environment.h"
#include "soak/Invariants.h"
#include "soak/Monkey.h"

namespace zelvor {
namespace {

constexpr std::size_t kSceneKinds = 7;
constexpr std::size_t kPopupKinds = kTypePopupGameOverArcade + 1;
/// The steps beyond its length that a run may take to get everywhere.
constexpr long kPatience = 1'000'000;

/// Counts the arrivals on each screen and the openings of each popup.
class Travels {
public:
    void note(GameState now) {
        if (now.scene != last_.scene) ++arrivals_[now.scene];
        if (now.popups != last_.popups && !now.popups.empty()) ++arrivals_[nameOf(now.popups.front())];
        last_ = std::move(now);
    }

    bool wentEverywhere() const { return arrivals_.size() == kSceneKinds + kPopupKinds; }
    std::string summary() const { return testing::PrintToString(arrivals_); }

private:
    static std::string nameOf(ccTypePopup popup) { return "popup " + std::to_string(popup); }

    GameState last_;
    std::map<std::string, int> arrivals_;
};

TEST_F(Monkey, GoesEverywhereAndBreaksNothing) {
    const long length = std::stol(environmentOr("ZELVOR_SOAK_STEPS", "50000"));
    seed(static_cast<std::uint32_t>(std::stoul(environmentOr("ZELVOR_SOAK_SEED", "1"))));

    Travels travels;
    long moves = 0;
    while (steps < length || !travels.wentEverywhere()) {
        makeMove();
        ++moves;
        expectInvariants();
        ASSERT_FALSE(HasFailure()) << "after move " << moves << ": " << formatJson(state().toValue());
        travels.note(state());
        ASSERT_LT(steps, length + kPatience) << "it only got to " << travels.summary();
    }
    std::cout << moves << " moves in " << steps << " steps: " << travels.summary() << '\n';
}

}  // namespace
}  // namespace zelvor
