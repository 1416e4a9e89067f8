#pragma once

#include <vector>

#include "engine/widgets/ScrollView.h"
#include "ui/LevelCell.h"
#include "ui/LevelScreen.h"

namespace zelvor {

/// The action-puzzle level map: a trail that climbs through pages of twenty levels, and reaches only a little
/// beyond the furthest level with stars.
class LevelSceneActionPuzzle : public LevelScreen {
public:
    static Scene* scene();
    static LevelSceneActionPuzzle* create();

    float getPosYScrollView() const { return scrollView->offset(); }

private:
    /// How high a level's cell stands above the first level's.
    static float getPosYWithIndexItem(int level);

    void loadArrCountStarLevel();
    void initScrollViewLevel();
    Node* addScenery(int page);
    void initItemScrollView(int page);
    void initItem(Vec2 place, Node& page);
    void handleInitScrollView();
    void ScrollViewTouchEvent(TouchPhase phase) { guardTaps(phase, getPosYScrollView()); }
    void backMenuScene() const;

    std::vector<int> levelStars;
    int cellCount = 0;
    int lastStarredLevel = 0;
    /// Only one cell without stars is ever open.
    bool openedNextCell = false;
    ScrollView* scrollView = nullptr;
};

/// A cell of the level map.
class ItemLevelActionPuzzle : public LevelCell {
public:
    /// The level is 0-based.
    static ItemLevelActionPuzzle* createEntity(const LevelSceneActionPuzzle* map, int levelIndex) {
        return make<ItemLevelActionPuzzle>(map, levelIndex);
    }
    ItemLevelActionPuzzle(const LevelSceneActionPuzzle* map, int levelIndex)
        : LevelCell(kStyle, levelIndex + 1), levelMap(map) {}

private:
    static const Style kStyle;

    float starScale(const Sprite& star) const override;
    void handleClickItem() override;

    const LevelSceneActionPuzzle* levelMap;
};

}  // namespace zelvor
