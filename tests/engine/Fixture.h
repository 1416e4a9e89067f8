#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/FileIo.h"

namespace engine {

// What the engine's fixture and the game's share.

/// Gathers the lines written to standard error while it lasts; one that the test has not taken fails it.
class ErrorLines {
public:
    ErrorLines() {
        setErrorSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;
    ~ErrorLines() {
        setErrorSink({});
        EXPECT_THAT(lines_, testing::IsEmpty());
    }

    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

/// Makes the folders on the way.
inline void writeFile(const Path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Drags finger 0 at an even pace, taking a step before each move, and lifts it; it does not step after that.
template <class Step>
void drag(Vec2 from, Vec2 to, int steps, Step step) {
    input().touchBegan(0, from);
    for (int done = 1; done <= steps; ++done) {
        step();
        input().touchMoved(0, lerp(from, to, static_cast<float>(done) / static_cast<float>(steps)));
    }
    input().touchEnded(0, to);
}

}  // namespace engine
