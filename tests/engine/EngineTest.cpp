/*
 * Sets up and drives the engine for the tests: it writes a font and a tiny sprite sheet to a
 * temporary directory, then launches an engine that reads them. The resources are written once, in
 * the constructor, since each launch loads the sheet. A test may launch again to see what survives
 * in the saves. Time moves only when a test asks for steps.
 */
#include "EngineTest.h"

#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

constexpr int kFrameSide = 2;

ValueMap sheetEntries() {
    ValueMap frames;
    // The frames lie side by side in one row, so frame 2 starts at x 2 and frame 3 at x 4.
    for (int number = 1; number <= kSheetFrames; ++number) {
        const int left = kFrameSide * (number - 1);
        frames["frame_" + std::to_string(number) + ".png"] =
            ValueMap{{"size", ValueList{kFrameSide, kFrameSide}},
                     {"pixels", ValueList{left, 0, kFrameSide, kFrameSide}}};
    }
    return frames;
}

}  // namespace

bool BareApplication::onLaunch() {
    view()->setDesignSize(kDesignSize);
    frameCache().addSheet(kSheet);
    return true;
}

// Both paths are built from the temporary directory, which must therefore stay declared before
// them.
EngineTest::EngineTest()
    : resourceDirectory_(directory.path() / "resources"), saveDirectory_(directory.path() / "saves") {
    writeResources();
}

// The engine goes first, while the error lines and the diary, which are declared after it, can
// still take what it writes on closing.
EngineTest::~EngineTest() {
    shutDown();
}

void EngineTest::writeResources() const {
    // This also makes the resource directory itself, into which the sheet's picture is saved
    // below.
    std::filesystem::create_directories(resourcePath(kFont).parent_path());
    std::filesystem::copy_file(ZELVOR_TEST_FONT, resourcePath(kFont));
    if (!Image::blank(kFrameSide * kSheetFrames, kFrameSide).savePng(resourcePath(kSheetPicture))) {
        throw std::runtime_error("cannot write the test's sheet");
    }
    writeFile(resourcePath(kSheet),
              formatPropertyList({{"texture", kSheetPicture}, {"frames", sheetEntries()}}));
}

void EngineTest::launch() {
    // The old engine must be gone before a new one is built; assigning alone would construct the
    // second while the first still ran.
    shutDown();
    EngineOptions options{resourceDirectory_, saveDirectory_};
    options.audio.useDevice = false;
    options.network.enabled = false;
    engine_ = std::make_unique<Engine>(std::move(options));
    engine_->setView(std::make_unique<View>());
    engine_->launch();
    scene = make<Scene>();
    stage().replaceScene(scene);
}

void EngineTest::frames(int steps) {
    for (int step = 0; step < steps; ++step) engine_->step();
}

void EngineTest::tap(Vec2 point) {
    input().touchBegan(0, point);
    input().touchEnded(0, point);
    frames(1);
}

}  // namespace engine
