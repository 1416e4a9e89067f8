/*
 * Checks drawing at two depths: the list of quads that the engine hands over, and the pixels of a
 * finished picture. Order, culling, textures and corners are read from the quads, which needs no
 * rendering. Tint, blending, orientation and fades are read from pictures, with a small tolerance
 * for rounding. Positions are in design units with the origin at the lower left, on a screen of
 * 480 by 800.
 */
#include "EngineTest.h"
#include "engine/scene/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace engine {
namespace {

using testing::FieldsAre;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};

MATCHER_P3(IsColour, red, green, blue, "") {
    constexpr int kRounding = 3;
    *result_listener << "it is " << +arg.red << ", " << +arg.green << ", " << +arg.blue;
    // The worst of the three channels decides; opacity is not compared.
    return std::max({abs(arg.red - red), abs(arg.green - green), abs(arg.blue - blue)}) <= kRounding;
}

class DrawingTest : public EngineTest {
protected:
    static std::vector<Quad> quads() { return Engine::get().draw().quads(); }

    /// A patch that `drawnPatches` knows by its number.
    static Node* patch(std::uint8_t number, Vec2 place = {}) {
        // The number travels in the red channel, where drawnPatches finds it again.
        auto* node = make<ColourLayer>(Colour{number}, Size{10, 10});
        node->setPosition(place);
        return node;
    }

    static std::vector<int> drawnPatches() {
        std::vector<int> numbers;
        for (const Quad& quad : quads()) numbers.push_back(quad.colour.red);
        return numbers;
    }

    // Image rows run from the top while the tests count y from the bottom: in a picture 800 high,
    // y 165 is row 634.
    static Colour colourAt(const Image& picture, int x, int y) {
        return picture.pixel(x, picture.height() - 1 - y);
    }
};

// The numbers are the expected places in the order. Patch 1 hangs under patch 7 but keeps global z
// 0, so it is drawn in its tree place. Patch 2 has a negative local z and so comes before its own
// parent, patch 3, while 4 follows it. Patches 3 and 5 share a local z and keep the order in which
// they were added.
TEST_F(DrawingTest, GoesInTreeOrderByLocalZThenByAGlobalZThatIsNotInherited) {
    Node* raised = scene->addChild(patch(7));
    raised->setGlobalZ(1);
    raised->addChild(patch(1));
    scene->addChild(patch(6), 2);
    Node* parent = scene->addChild(patch(3), 1);
    parent->addChild(patch(4));
    parent->addChild(patch(2), -1);
    scene->addChild(patch(5), 1);
    scene->addChild(patch(0))->setGlobalZ(-1);
    EXPECT_THAT(drawnPatches(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

TEST_F(DrawingTest, LeavesOutWhatCannotBeSeen) {
    // A patch is 10 wide and placed by its lower left corner, so at -11 it ends at -1, one unit
    // outside; 481 and 801 begin one unit beyond the far edges.
    for (const Vec2 place : {Vec2{-11, 0}, {0, -11}, {481, 0}, {0, 801}}) scene->addChild(patch(0, place));
    scene->addChild(patch(0))->setOpacity(0);
    Node* hidden = scene->addChild(patch(0));
    hidden->setVisible(false);
    hidden->addChild(patch(0));

    // One unit of this patch still reaches into the corner, and the next has a parent far outside
    // but lands at x 100 itself.
    scene->addChild(patch(1, {-9, -9}));
    scene->addChild(patch(0, {-500, 0}))->addChild(patch(2, {600, 0}));
    EXPECT_THAT(drawnPatches(), ElementsAre(1, 2));
}

TEST_F(DrawingTest, ChildrenArePlacedFromTheLowerLeftOfAPictureAndTurnClockwise) {
    auto* sprite = add<Sprite>(frozen(SpriteFrame{"", nullptr, {40, 20}, {}}));
    sprite->setPosition({100, 100});
    sprite->setScale(2);
    const Node* child = sprite->addChild(make<Node>());
    // The centre is at (100, 100), and half of 40 by 20 at scale 2 is 40 by 20, which puts the
    // lower left corner at (60, 80).
    EXPECT_THAT(child->toWorld({}), IsAt(60, 80));

    sprite->setRotation(90);
    // The point lies 10 above the picture's centre, or 20 after scaling, and a quarter turn
    // clockwise carries it to the right.
    EXPECT_THAT(child->toWorld({20, 20}), IsAt(120, 100));
    EXPECT_THAT(child->fromWorld({120, 100}), IsAt(20, 20));
}

TEST_F(DrawingTest, ALabelIsRasterisedAgainOnlyWhenItsTextChanges) {
    auto* label = add<Label>("12", kFont, 20.0f);
    label->setPosition(kScreenCentre);
    const TexturePtr first = quads().at(0).texture();

    label->setText("12");
    // Colour and scale are applied to the finished texture, so neither needs a new one.
    label->setColour(kRed);
    label->setScale(2);
    EXPECT_EQ(quads().at(0).texture(), first);
    label->setText("13");
    EXPECT_NE(quads().at(0).texture(), first);
}

TEST_F(DrawingTest, AProgressBarUncoversItsPictureFromTheLeft) {
    const auto frame = frozen(SpriteFrame{"", frozen(Texture{}), {200, 10}, {0, 0, 200, 10}});
    auto* bar = add<ProgressBar>(frame);
    bar->setPosition(kScreenCentre);
    EXPECT_THAT(quads(), IsEmpty());

    bar->setPercent(25);
    // The whole bar spans x 140 to 340; a quarter of its 200 units ends at 190, and the texture
    // area shrinks with it, so the picture is cut and not squeezed.
    EXPECT_THAT(quads().at(0).corners,
                ElementsAre(IsAt(140, 395), IsAt(190, 395), IsAt(190, 405), IsAt(140, 405)));
    EXPECT_THAT(quads().at(0).area, FieldsAre(0, 0, 0.25f, 1));
}

TEST_F(DrawingTest, APictureComesOutUprightInPlaceTintedAndBlended) {
    // The source is a screen with a white lower left quarter.
    Node* quarter = add<ColourLayer>(Colour{}, Size{240, 400});
    const Path file = directory.path() / "quarter.png";
    ASSERT_TRUE(picture(0.1f).savePng(file));
    // Otherwise the white layer would also show in the second picture.
    quarter->removeFromParent();

    add<ColourLayer>(kBlue, kDesignSize);
    const Image source = decodeImage(readFile(file).value()).value();
    auto* sprite = add<Sprite>(pictureFrame(source, source.size()));
    sprite->setPosition({100, 200});
    sprite->setColour({255, 0, 0, 128});

    // The source is 48 by 80, so the sprite covers x 76 to 124 and y 160 to 240, with its white
    // quarter below and left of (100, 200). The samples are the white quarter, the black to its
    // right, the black above it and the bare background. White takes the red tint at 128 of 255
    // over blue; black stays black and only dims the blue.
    const Image screen = picture();
    EXPECT_THAT(colourAt(screen, 80, 165), IsColour(128, 0, 127));
    EXPECT_THAT(colourAt(screen, 120, 165), IsColour(0, 0, 127));
    EXPECT_THAT(colourAt(screen, 80, 235), IsColour(0, 0, 127));
    EXPECT_THAT(colourAt(screen, 72, 165), IsColour(0, 0, 255));
}

TEST_F(DrawingTest, AFadeGoesThroughBlackOverEverything) {
    // Even a layer with a very high global z must go dark under the fade.
    add<ColourLayer>(kRed, kDesignSize)->setGlobalZ(1000);
    auto* next = make<Scene>();
    next->addChild(make<ColourLayer>(kBlue, kDesignSize));
    stage().replaceScene(next, 1);

    // Each round looks first and then steps 15 frames, so black falls after 30 steps and the new
    // scene is fully there after 60.
    for (const auto& [red, blue] : {std::pair{255, 0}, {128, 0}, {0, 0}, {0, 128}, {0, 255}}) {
        EXPECT_THAT(colourAt(picture(0.1f), 20, 20), IsColour(red, 0, blue));
        frames(15);
    }
}

}  // namespace
}  // namespace engine
