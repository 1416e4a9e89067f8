#pragma once

#include <vector>

#include "engine/widgets/PageView.h"
#include "ui/LevelCell.h"
#include "ui/LevelScreen.h"

namespace zelvor {

/// The puzzle mode's level select: swiped pages of thirty cells.
class LevelScene : public LevelScreen {
public:
    static Scene* scene();
    static LevelScene* create();

private:
    void loadArrCountStarLevel();
    void initScene();
    void addCell(Node& page, int level, int furthestLevel);
    void backMenuScene();
    void pageViewEvent();
    void pageTouchEvent(TouchPhase phase);

    PageView* pageView = nullptr;
    Label* pageLabel = nullptr;
    std::vector<int> arrCountStarLevel;
};

/// A cell of the level select.
class ItemLevel : public LevelCell {
public:
    /// The level is 1-based.
    static ItemLevel* createEntity(const LevelScene* screen, int level) {
        return make<ItemLevel>(screen, level);
    }
    ItemLevel(const LevelScene* screen, int level);

private:
    static const Style kStyle;

    float starScale(const Sprite& star) const override;
    void handleClickItem() override;

    const LevelScene* levelScene;
};

}  // namespace zelvor
