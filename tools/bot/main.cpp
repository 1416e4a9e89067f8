// The play tester: it plays the real game by touch, seeing only what a player sees.

#include <charconv>
#include <iostream>

#include "bot/Commands.h"

namespace zelvor {
namespace {

constexpr const char* kUsage = R"(usage:
  zelvor-bot rate puzzle|action FIRST LAST   a row a level: deals won of 100, shots used, wins by stars
  zelvor-bot script puzzle|action N          a zelvor-drive script that wins level N)";

Mode readMode(const std::string& word) {
    for (const Mode mode : {Mode::Puzzle, Mode::Action}) {
        if (word == nameOf(mode)) return mode;
    }
    throw std::runtime_error("there is no mode " + word);
}

int readLevel(Mode mode, const std::string& word) {
    int number = 0;
    const char* end = word.data() + word.size();
    const int count = mode == Mode::Puzzle ? kPuzzleLevelCount : kActionPuzzleLevelCount;
    if (std::from_chars(word.data(), end, number).ptr != end || number < 1 || number > count) {
        throw std::runtime_error("there is no level " + word);
    }
    return number;
}

void run(const std::vector<std::string>& words) {
    const auto is = [&](const char* command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("rate", 3)) {
        const Mode mode = readMode(words[1]);
        std::cout << rateLevels(mode, readLevel(mode, words[2]), readLevel(mode, words[3]));
    } else if (is("script", 2)) {
        const Mode mode = readMode(words[1]);
        std::cout << winningScript({mode, readLevel(mode, words[2])});
    } else {
        throw std::runtime_error(kUsage);
    }
}

}  // namespace
}  // namespace zelvor

int main(int argumentCount, char** arguments) {
    try {
        zelvor::run({arguments + 1, arguments + argumentCount});
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << "zelvor-bot: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
