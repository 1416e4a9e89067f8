/*
 * Builds the scrolling map of action-puzzle levels and opens a play from it. The stored stars come
 * first, because the furthest level with stars decides how many pages are built, how high the
 * content is and which cell is opened next. The cells are then numbered in the order in which they
 * are made. The scroll position passes through the settings from one visit to the next, and a
 * tapped cell leads to the play scene.
 */
#include "actionpuzzle/LevelSceneActionPuzzle.h"

#include <algorithm>

#include "actionpuzzle/ActionPuzzleScene.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "state/ManagerGame.h"
#include "state/SettingKeys.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

/// The trail in the picture of a page runs through these.
constexpr Vec2 kCellPlaces[] = {
    {285, 85},   {135, 130},  {195, 250},  {335, 300},  {290, 415},  {150, 500},  {288, 588},
    {311, 728},  {205, 826},  {172, 940},  {282, 1010}, {220, 1119}, {196, 1254}, {332, 1326},
    {225, 1428}, {146, 1547}, {230, 1653}, {356, 1728}, {284, 1831}, {215, 1933},
};
constexpr int kLevelsPerPage = std::size(kCellPlaces);
// 300 levels at 20 a page make 15 pages. The division drops a remainder, so the level count has to
// stay a multiple of the number of places.
constexpr int kPageCount = kActionPuzzleLevelCount / kLevelsPerPage;
constexpr float kPageHeight = 1965;
constexpr float kFirstPageY = 250;

constexpr float kContentWidth = 400;
/// The height of the map while no level beyond the first has stars.
constexpr float kLeastContentHeight = 982 + 80;
constexpr float kRestoreDelay = 0.1f;

constexpr float kCellScale = 0.5f;
constexpr float kStarFrameWidth = 150;
constexpr Button kBackButton{
    "back_level_puzzle.png", {49, 773.5f}, kPriorityScreenButton, 0.38f, 0.39f, kZButton};

}  // namespace

Scene* LevelSceneActionPuzzle::scene() {
    return Scene::holding(create());
}

LevelSceneActionPuzzle* LevelSceneActionPuzzle::create() {
    auto* map = make<LevelSceneActionPuzzle>();
    ManagerGame::enterLevelScreen();
    // Must run before the view is built, which reads both levelStars and lastStarredLevel.
    map->loadArrCountStarLevel();
    map->initScrollViewLevel();
    return map;
}

float LevelSceneActionPuzzle::getPosYWithIndexItem(int level) {
    const int page = level / kLevelsPerPage;
    // Level 23 is the fourth place on the second page: 1965 + 300 - 85 = 2180. Taking off the
    // first place's height puts level 0 at 0.
    return static_cast<float>(page) * kPageHeight + kCellPlaces[level % kLevelsPerPage].y - kCellPlaces[0].y;
}

void LevelSceneActionPuzzle::loadArrCountStarLevel() {
    levelStars = ManagerGame::loadCountStarLevelActionPuzzle();
    for (int level = 0; const int stars : levelStars) {
        // Ends as the highest level with stars, even if some below it have none. It stays 0 both
        // when no level has stars and when only the first does.
        if (stars > 0) lastStarredLevel = level;
        ++level;
    }
}

void LevelSceneActionPuzzle::initScrollViewLevel() {
    addChild(makeButton(kBackButton, [this] { backMenuScene(); }));
    scrollView = addChild(make<ScrollView>(kDesignSize), kScrollerLocalZ);
    scrollView->setPosition(kScreenCentre);
    scrollView->setTouchCallback([this](TouchPhase phase) { ScrollViewTouchEvent(phase); });

    // One page more than the furthest starred level needs, up to the last: level 45 is on page 2,
    // so pages 0 to 3 are built. The next level thus has a cell even when it begins a new page.
    const int pages = std::min(lastStarredLevel / kLevelsPerPage + 2, kPageCount);
    for (int page = 0; page < pages; ++page) initItemScrollView(page);
    // What shows when the map is pulled past either end.
    addScenery(-1);
    addScenery(pages);

    const float height = getPosYWithIndexItem(lastStarredLevel) + kLeastContentHeight;
    scrollView->content()->setContentSize({kContentWidth, height});
    scheduleOnce(kRestoreDelay, [this] { handleInitScrollView(); });
}

Node* LevelSceneActionPuzzle::addScenery(int page) {
    Sprite* scenery = scrollView->content()->addChild(make<Sprite>(frameCache().wholeImage("bg_level.jpg")));
    scenery->setAnchor(kLowerLeft);
    scenery->setPosition({0, kFirstPageY + static_cast<float>(page) * kPageHeight});
    return scenery;
}

void LevelSceneActionPuzzle::initItemScrollView(int page) {
    Node* scenery = addScenery(page);
    for (const Vec2 place : kCellPlaces) initItem(place, *scenery);
}

void LevelSceneActionPuzzle::initItem(Vec2 place, Node& page) {
    // The running count is the level number, so pages have to be made from 0 upwards and each
    // page's places in trail order.
    const int level = cellCount++;
    // The cell is a child of its page's picture, so its place is measured within that picture.
    ItemLevelActionPuzzle* cell = page.addChild(ItemLevelActionPuzzle::createEntity(this, level));
    cell->setPosition(place);
    cell->setScale(kCellScale);
    if (const int stars = levelStars[static_cast<std::size_t>(level)]; stars > 0) {
        cell->enableItemWithStar(stars);
    } else if (!openedNextCell && (level == 0 || level == lastStarredLevel + 1)) {
        // Opens the first level if it has no stars, or else the one after the furthest with stars.
        // With no stars at all, level 1 also meets the condition, but the flag keeps it locked.
        cell->enableItem();
        openedNextCell = true;
    } else {
        cell->disableItem();
    }
}

/// Scrolls to where the player left the map, or else to the level after the one last played.
void LevelSceneActionPuzzle::handleInitScrollView() {
    const float savedY = settings().getFloat(setting::kMapOffset);
    // The clamp keeps a stored number from indexing outside the table of places.
    const int level = std::clamp(settings().getInt(setting::kMapLevel), 0, kActionPuzzleLevelCount - 1);
    // An offset of 0 stands for none saved. Offsets run downwards as the map climbs, hence the
    // minus: level 23 is at -2180.
    scrollView->jumpTo(savedY != 0 ? savedY : -getPosYWithIndexItem(level));
    // Both are used once: unless something is stored again, the next visit starts at the first
    // level.
    settings().setFloat(setting::kMapOffset, 0);
    settings().setInt(setting::kMapLevel, 0);
    settings().flush();
}

void LevelSceneActionPuzzle::backMenuScene() const {
    // Read back by handleInitScrollView, where it goes before the stored level.
    settings().setFloat(setting::kMapOffset, getPosYScrollView());
    settings().flush();
    stage().replaceScene(MenuScene::scene(), kScreenFadeSeconds);
}

const LevelCell::Style ItemLevelActionPuzzle::kStyle{
    .lockedFrame = "item_puzzle_disable.png",
    .openFrame = "item_puzzle_enable.png",
    .starFrame = "star_item_puzzle.png",
    .fontSize = 32,
    .numberWhenOpen = {49, 55},
    .numberWhenLocked = {0, 10},
    .stars = {Star{{11.8f, 101.3f}, -45}, Star{{52.8f, 113}}, Star{{93.8f, 101.3f}, 45}},
};

float ItemLevelActionPuzzle::starScale(const Sprite& star) const {
    // Brings star pictures of any width to the same 150 units in the cell: one 75 wide is doubled.
    return kStarFrameWidth / star.contentSize().width;
}

void ItemLevelActionPuzzle::handleClickItem() {
    if (!levelMap->isEnableTouchButton()) return;
    // Has to be set before createScene, which builds the play for this level. If the level file is
    // refused, the scene that comes back is a new map.
    ManagerGame::mLevelActionPuzzle = getLevelIndex();
    stage().replaceScene(ActionPuzzleScene::createScene(), kScreenFadeSeconds);
}

}  // namespace zelvor
