// The play tester: it plays the real game by touch, seeing only what a player sees.

#include <charconv>
#include <iostream>

#include "bot/Commands.h"
#include "bot/Tuning.h"
#include "harness/Usage.h"

namespace zelvor {
namespace {

constexpr const char* kUsage = R"(usage:
  zelvor-bot rate puzzle|action FIRST LAST   a row a level: deals won of 100, shots used, wins by stars
  zelvor-bot script puzzle|action N          a zelvor-drive script that wins level N
  zelvor-bot record puzzle|action FILE       writes a three-star win of every level, for the tests
  zelvor-bot goals FILE                      writes the star goals of the puzzle levels
  zelvor-bot shots DIRECTORY                 sets the shot counts in the sources of the action levels
It plays the levels as they were last built.)";

// Returns a copy, since the braced list and its elements are gone once the loop ends. A word that
// names neither campaign throws.
Campaign readCampaign(const std::string& word) {
    for (const Campaign& campaign : {kPuzzleCampaign, kActionCampaign}) {
        if (word == campaign.name) return campaign;
    }
    throw std::runtime_error("there is no mode " + word);
}

// The whole word has to be a number: "12x" stops at the x and is refused. A number too large for
// an int uses up all its digits but leaves `number` at 0, so the lower bound refuses that one, as
// it does an empty word.
int readLevel(const Campaign& campaign, const std::string& word) {
    int number = 0;
    const char* end = word.data() + word.size();
    if (std::from_chars(word.data(), end, number).ptr != end || number < 1 || number > campaign.levelCount) {
        throw std::runtime_error("there is no level " + word);
    }
    return number;
}

void run(const std::vector<std::string>& words) {
    // The count leaves out the command itself, so "rate" with 3 arguments needs 4 words. The size
    // is compared first, which keeps `words[0]` from being read when there are no words.
    const auto is = [&](const char* command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    if (is("rate", 3)) {
        const Campaign campaign = readCampaign(words[1]);
        std::cout << rateLevels(campaign, readLevel(campaign, words[2]), readLevel(campaign, words[3]));
    } else if (is("script", 2)) {
        const Campaign campaign = readCampaign(words[1]);
        std::cout << winningScript({campaign, readLevel(campaign, words[2])});
    } else if (is("record", 2)) {
        recordWins(readCampaign(words[1]), words[2]);
    } else if (is("goals", 1)) {
        setStarGoals(words[1]);
    } else if (is("shots", 1)) {
        setShotCounts(words[1]);
    } else {
        // An unknown command and a wrong number of arguments both end here; `main` prints the
        // usage to standard error and exits with failure.
        throw std::runtime_error(kUsage);
    }
}

}  // namespace
}  // namespace zelvor

int main(int argumentCount, char** arguments) {
    const std::span<char*> words(arguments + 1, arguments + argumentCount);
    if (zelvor::printUsageIfAsked(words, zelvor::kUsage)) return EXIT_SUCCESS;
    try {
        zelvor::run({words.begin(), words.end()});
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << "zelvor-bot: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
