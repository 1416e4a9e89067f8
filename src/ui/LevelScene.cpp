/*
 * Builds the puzzle level select, where the saved stars and the furthest open level decide the
 * look of each cell. Stars are loaded before the scene is laid out, because addCell reads them
 * from the member. Turning a page rewrites the counter, and touches on the view feed the guard
 * that a cell consults before it acts. An accepted tap stores the level's index and moves on to
 * the game scene.
 */
#include "ui/LevelScene.h"

#include "engine/scene/Stage.h"
#include "play/GameScene.h"
#include "state/ManagerGame.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

constexpr int kColumns = 5;
constexpr int kLevelsPerPage = 30;
constexpr Vec2 kFirstCell{70, 651};
constexpr float kCellPitch = 85;
constexpr float kCellScale = 75.0f / 94;
constexpr float kStarScale = 0.55f;

constexpr Colour kVeil = black(180);
constexpr Button kBackButton{"back_level.png", {48, 764}, kPriorityScreenButton, 0.61f, 0.63f, kZButton};
constexpr Picture kHeader[] = {
    {"text_level.png", {240, 764}, 10, uniform(0.65f)},
    {"bar_level.png", {0, 800}, 9, {1, 1.45f}, kUpperLeft},
};
constexpr Text kPageCounter{.size = 30, .position = {306, 133}, .anchor = kRightEnd};

// Level 37 is eighth on its page: row 7 / 5 = 1 and column 37 % 5 = 2, which gives x 240 and y
// 566. The column can skip the page remainder only because a page holds whole rows.
Vec2 placeOnPage(int level) {
    const int row = level % kLevelsPerPage / kColumns;
    const int column = level % kColumns;
    return kFirstCell + Vec2{static_cast<float>(column), static_cast<float>(-row)} * kCellPitch;
}

}  // namespace

Scene* LevelScene::scene() {
    return Scene::holding(create());
}

LevelScene* LevelScene::create() {
    auto* layer = make<LevelScene>();
    ManagerGame::enterLevelScreen();
    layer->loadArrCountStarLevel();
    layer->initScene();
    return layer;
}

void LevelScene::loadArrCountStarLevel() {
    arrCountStarLevel = ManagerGame::loadArrCountStarLevel();
}

void LevelScene::initScene() {
    // The background is added later but at local z -1, so it lies under this veil.
    addChild(make<ColourLayer>(kVeil, kDesignSize));
    addBackground(*this, "bg_home.jpg");
    addChild(makeButton(kBackButton, [this] { backMenuScene(); }));
    addPictures(*this, kHeader);
    // Made before the turn callback is set, since pageViewEvent writes into it.
    pageLabel = addChild(makeLabel(kPageCounter, ""));

    pageView = addChild(make<PageView>(kDesignSize), kScrollerLocalZ);
    pageView->setPosition(kScreenCentre);
    pageView->setTurnCallback([this] { pageViewEvent(); });
    pageView->setTouchCallback([this](TouchPhase phase) { pageTouchEvent(phase); });

    const int furthestLevel = ManagerGame::loadFurthestPuzzleLevel();
    for (int first = 0; first < kPuzzleLevelCount; first += kLevelsPerPage) {
        Node* page = pageView->addPage();
        // Fills whole pages without checking the total, so the level count must be a multiple of
        // the page size, or addCell would read past the end of the stars.
        for (int level = first; level < first + kLevelsPerPage; ++level) addCell(*page, level, furthestLevel);
    }
    pageView->scrollToPage(furthestLevel / kLevelsPerPage);
}

void LevelScene::addCell(Node& page, int level, int furthestLevel) {
    ItemLevel* cell = page.addChild(ItemLevel::createEntity(this, level + 1));
    cell->setPosition(placeOnPage(level));
    // Stars open a cell whatever the furthest level says. Without them, only the first level and
    // the furthest one are open: with stars on indices 0 and 1 and a furthest level of 2, the
    // third cell is open and the fourth locked.
    if (const int stars = arrCountStarLevel[static_cast<std::size_t>(level)]; stars > 0) {
        cell->enableItemWithStar(stars);
    } else if (level == 0 || level == furthestLevel) {
        cell->enableItem();
    } else {
        cell->disableItem();
    }
}

void LevelScene::backMenuScene() {
    stage().replaceScene(MenuScene::scene(), kScreenFadeSeconds);
}

void LevelScene::pageViewEvent() {
    // Pages count from 0, so the second page shows 60, the number on its last cell.
    const int lastOnPage = (pageView->currentPage() + 1) * kLevelsPerPage;
    pageLabel->setText(std::to_string(lastOnPage) + " / " + std::to_string(kPuzzleLevelCount));
}

void LevelScene::pageTouchEvent(TouchPhase phase) {
    // The page's x is what a swipe changes. Once it is more than the slop away from where the
    // touch began, cells refuse taps until that touch is over.
    guardTaps(phase, pageView->pageX(pageView->currentPage()));
}

// Each cell keeps a reference to this style, not a copy, so it has to outlive them all.
const LevelCell::Style ItemLevel::kStyle{
    .lockedFrame = "lock_level.png",
    .openFrame = "unlock_level.png",
    .starFrame = "star_level.png",
    .fontSize = 29,
    .numberWhenOpen = {46.8f, 55},
    .numberWhenLocked = {0, 7},
    .stars = {Star{{24.2f, 30.3f}}, Star{{46.8f, 26.3f}}, Star{{70.5f, 30.3f}}},
};

// Scales the cell as a whole, so the places and font size in the style are in units of the
// unscaled picture.
ItemLevel::ItemLevel(const LevelScene* screen, int level) : LevelCell(kStyle, level), levelScene(screen) {
    setScale(kCellScale);
}

float ItemLevel::starScale(const Sprite& /*star*/) const {
    return kStarScale;
}

void ItemLevel::handleClickItem() {
    // The button and the page view get the same touch, so without this check a swipe that ends on
    // the cell where it began would open the level.
    if (!levelScene->isEnableTouchButton()) return;
    // The shown number is 1-based and the stored one 0-based: cell 7 stores 6. It is set before
    // the game scene is created, so it is there from the scene's start.
    ManagerGame::mLevelGamePlay = getLevelIndex();
    stage().replaceScene(GameScene::createScene(), kScreenFadeSeconds);
}

}  // namespace zelvor
