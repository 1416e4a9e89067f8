#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <set>

#include "state/ManagerGame.h"
#include "state/SettingKeys.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

constexpr int kKills = 300;
/// Enough to save every file at least once.
constexpr int kMostHalts = 200;

/// Every save is of one of two generations, told apart by the stars of each level and the best score.
constexpr int kGenerations[] = {1, 3};

void save(int generation) {
    ManagerGame::saveCountStarWithLevel(std::vector(kPuzzleLevelCount, generation), 0, generation);
    ManagerGame::saveCountStarActionPuzzleWithLevel(std::vector(kActionPuzzleLevelCount, generation), 0,
                                                    generation);
    settings().setInt(setting::kBestArcadeScore, generation);
    settings().flush();
}

/// Files change only in system calls, so a moment is counted in those: a count, unlike a wait, falls on the
/// same spot however busy the machine is. The child halts as it enters each and as it leaves.
void killWhileSaving(int halts) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(EXIT_FAILURE);
        raise(SIGSTOP);
        while (true) std::ranges::for_each(kGenerations, save);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (halts-- > 0) {
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        } else {
            kill(child, SIGKILL);
        }
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game died, or cannot be traced";
}

using KillTest = GameTest;

TEST_F(KillTest, EveryFileIsTheOldOneOrTheNewOne) {
    std::map<Path, std::set<std::string>> wholeVersions;
    for (const int generation : kGenerations) {
        save(generation);
        for (const Path& file : std::filesystem::directory_iterator(options.dataDirectory))
            wholeVersions[file].insert(readFile(file).value());
    }
    ASSERT_EQ(wholeVersions.size(), 3U);

    int caughtWriting = 0;
    for (int round = 1; round <= kKills; ++round) {
        killWhileSaving(chance().below(kMostHalts));
        for (const auto& [file, versions] : wholeVersions) {
            ASSERT_TRUE(versions.contains(readFile(file).value_or(""))) << file << " after kill " << round;
            caughtWriting += std::filesystem::remove(Path(file) += ".tmp");
        }
    }
    EXPECT_GT(caughtWriting, 0);
    std::cout << caughtWriting << " of " << kKills << " kills came in the middle of a write\n";
}

}  // namespace
}  // namespace zelvor
