#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::HasSubstr;

using SaveFailureTest = GameTest;

TEST_F(SaveFailureTest, PlayGoesOnWhereNothingCanBeSaved) {
    options.dataDirectory = savePath(Settings::kFileName) / "under a file";
    launch();
    game->start(Mode::Action);
    game->fire(0);
    EXPECT_EQ(state().scene, "action");
    shutDown();
    EXPECT_THAT(takeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Cannot save"))));
}

}  // namespace
}  // namespace zelvor
