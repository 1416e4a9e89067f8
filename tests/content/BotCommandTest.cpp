#include <sys/wait.h>

#include <filesystem>

#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << "status " << outcome.status << ", out " << testing::PrintToString(outcome.out) << ", errors "
         << testing::PrintToString(outcome.errors);
}

Outcome runBot(const std::string& arguments, const std::string& runner = "") {
    const TemporaryDirectory directory;
    const auto captured = [&](const char* name) { return readFile(directory.path() / name).value(); };
    const std::string command = runner + (programDirectory() / "zelvor-bot").string() + ' ' + arguments +
                                " >" + (directory.path() / "out").string() + " 2>" +
                                (directory.path() / "errors").string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, captured("out"), captured("errors")};
}

TEST(BotCommand, ABadCommandFailsWithTheUsage) {
    for (const char* arguments : {"", "--help now", "rate action 1", "shots"}) {
        EXPECT_THAT(runBot(arguments), FieldsAre(1, IsEmpty(), StartsWith("zelvor-bot: usage:\n")))
            << arguments;
    }
}

/// The counts in the sources are what the bot makes of the levels as they play now, so a change to a rule
/// that moves them cannot pass unnoticed. It takes the bot some four minutes of processor time, and many
/// times that under the sanitizers, where it would play the same deals as without them.
TEST(BotCommand, ShotsLeavesTheShippedCountsAsTheyAre) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the build without the sanitizers tunes the levels";
#endif
    const Path sources = ZELVOR_SOURCE_DIR "/content/levels";
    const TemporaryDirectory directory;
    const Path tuned = directory.path() / "levels";
    std::filesystem::copy(sources, tuned);
    // The bot takes every processor: at the lowest priority, the tests that run beside it keep their pace.
    ASSERT_THAT(runBot("shots " + tuned.string(), "nice -n 19 "), FieldsAre(0, IsEmpty(), IsEmpty()));
    for (const auto& page : std::filesystem::directory_iterator(sources)) {
        SCOPED_TRACE(page.path().filename());
        EXPECT_EQ(readFile(tuned / page.path().filename()).value(), readFile(page.path()).value());
    }
}

}  // namespace
}  // namespace zelvor
