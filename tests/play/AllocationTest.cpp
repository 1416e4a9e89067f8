/*
 * Replaces the global operator new and delete to count allocations, then checks that a shot in
 * flight takes no heap memory and that sticking, popping and falling balls leave the tree of nodes
 * as it was, in the same order.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include "play/PlayScene.h"
#include "support/PlayTest.h"

namespace {

std::atomic<long> allocations = 0;

}  // namespace

// These serve the whole of this test program. Kept out of line, or the compiler pairs `new` with `free`.

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    // Goes through the nothrow form, so one request adds one to the count whichever form is
    // called.
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace zelvor {
namespace {

using AllocationTest = PlayTest;

std::vector<const Node*> nodesUnder(const Node& node) {
    std::vector nodes{&node};
    for (const auto& child : node.children())
        std::ranges::copy(nodesUnder(*child.get()), back_inserter(nodes));
    return nodes;
}

TEST_F(AllocationTest, TheFlightAndItsSweepAllocateNothing) {
    game->start(Mode::Puzzle, 1);
    const BallShooter* shot = runningLayer<PlayScene>()->getShot();
    game->tap(game->aimPoint(60));

    const long before = allocations;
    game->frames(25);
    EXPECT_EQ(allocations, before);
    // The shot must still be flying, or the frames counted above would have included a landing,
    // which does allocate.
    ASSERT_TRUE(shot->isMovingBall());

    while (shot->isMovingBall()) game->frames(1);
    EXPECT_GT(allocations, before) << "the counter is not counting";
}

TEST_F(AllocationTest, SticksMatchesAndFallsMakeNoNode) {
    startOn(R"(
        1 . . . 0 2 . .
         . . . 3 * . .)");
    const auto nodes = nodesUnder(*runningLayer());

    // The first 0 makes a pair and sticks. The second makes three, which pop and drop the 3 that
    // hung from them.
    for (const int colour : {0, 0, 2, 2}) {
        fireColour(colour);
        EXPECT_EQ(nodesUnder(*runningLayer()), nodes);
    }
    EXPECT_THAT(game->takeSounds(), testing::IsSupersetOf({sound::kStick, sound::kDestroy}));
    game->frames(120);
    EXPECT_EQ(nodesUnder(*runningLayer()), nodes);
}

}  // namespace
}  // namespace zelvor
