/*
 * Runs the game of one test over a directory of its own, which holds the saves and, once a file is
 * replaced, a resource folder too. The directory and the options outlive each game, so a relaunch
 * finds both again. The helpers act on the running game or read what it shows.
 */
#include "support/GameTest.h"

namespace zelvor {

GameTest::GameTest() : options{directory.path() / "saves"} {}

GameTest::~GameTest() {
    // `errors_` is declared last and so destroyed first; closing the game here ends it while
    // `errors_` still exists.
    shutDown();
}

void GameTest::launch() {
    // The old game has to go first, or the assignment below would build the new one while the old
    // still ran.
    shutDown();
    game = std::make_unique<Harness>(options);
    chance().seed(1);
}

void GameTest::replaceResource(const std::string& name, const std::optional<std::string>& bytes) {
    const Path own = directory.path() / "resources";
    const bool isFirst = options.resourceDirectory != own;
    if (isFirst) options.resourceDirectory = linkResources(own);
    std::filesystem::remove(own / name);
    if (bytes) writeFile(own / name, *bytes);
    if (isFirst) launch();
}

void GameTest::tapThrough(Vec2 point) {
    game->tap(point);
    game->finishFade();
}

int GameTest::stepsUntil(const std::function<bool()>& condition) {
    constexpr int kPatience = 120 * 60;
    for (int steps = 0; steps < kPatience; ++steps) {
        // Tested before the step, so a condition that already holds gives 0.
        if (condition()) return steps;
        game->frames(1);
    }
    throw std::runtime_error("it never happened");
}

BaseBall* GameTest::shotAt(Vec2 place, int colour) {
    BaseBall* shot = BaseBall::createEntity();
    shot->setPosition(place);
    shot->setIndexBallSprite(colour);
    return shot;
}

std::vector<std::string> GameTest::takeSentNames() {
    auto texts = game->takeSent();
    for (std::string& text : texts) text = Message::fromEnvelope(text).value().name;
    return texts;
}

std::vector<std::string> GameTest::shownTexts() {
    std::vector<std::string> texts;
    for (const Label* label : shown<Label>()) texts.push_back(label->text());
    return texts;
}

std::vector<Sprite*> GameTest::shownSprites(const std::string& frameName) {
    auto sprites = shown<Sprite>();
    std::erase_if(sprites, [&](const Sprite* sprite) { return sprite->frame()->name != frameName; });
    return sprites;
}

}  // namespace zelvor
