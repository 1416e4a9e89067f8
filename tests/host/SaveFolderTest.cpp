/*
 * Runs saveFolder through a table of environments and checks both the folder it picks and the
 * error it reports when there is none to pick.
 */
#include "host/desktop/SaveFolder.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SaveFolderTest, ComesFromTheDataHomeTheHomeOrTheUsersEntryInThatOrder) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::optional<Path> usersHome;
        std::optional<Path> folder;
    };
    // A relative path counts as unset: "data" falls through to HOME, and "home/a" to the user's
    // entry. So does an empty string. Only the data home gets "zelvor" directly; the other two get
    // ".local/share/zelvor".
    const Case cases[] = {
        {"/data", "/home/a", "/home/b", "/data/zelvor"},
        {"data", "/home/a", "/home/b", "/home/a/.local/share/zelvor"},
        {std::nullopt, std::nullopt, "/home/b", "/home/b/.local/share/zelvor"},
        {"", "", "/home/b", "/home/b/.local/share/zelvor"},
        {std::nullopt, "home/a", "/home/b", "/home/b/.local/share/zelvor"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& at : cases) {
        engine::ErrorLines errors;
        const auto variable = [](const char* name, const std::optional<std::string>& value) {
            return value ? ScopedVariable(name, *value) : ScopedVariable(name, std::nullopt);
        };
        // Both variables stay set until the end of the pass, which covers the call below.
        const ScopedVariable dataHome = variable("XDG_DATA_HOME", at.dataHome);
        const ScopedVariable home = variable("HOME", at.home);
        // The user's entry comes in as a function, so the result does not hang on the account that
        // runs the test.
        EXPECT_EQ(saveFolder([&] { return at.usersHome; }), at.folder)
            << at.dataHome.value_or("unset") << ", " << at.home.value_or("unset");
        if (at.folder) {
            EXPECT_THAT(errors.take(), IsEmpty());
        } else {
            EXPECT_THAT(errors.take(),
                        ElementsAre("Cannot find a home folder for the saves; the game plays on, "
                                    "and nothing is saved"));
        }
    }
}

}  // namespace
}  // namespace zelvor
