#pragma once

#include <array>

#include "ui/Layout.h"

namespace zelvor {

/// One level on a level screen. Its maker gives it exactly one of three looks: locked, open or starred.
class LevelCell : public Node {
public:
    void disableItem();
    void enableItem();
    void enableItemWithStar(int stars);

protected:
    struct Star {
        Vec2 position;
        float rotation = 0;
    };

    /// Places on an open cell are measured from the lower left of its picture, on a locked one from its
    /// centre.
    struct Style {
        const char* lockedFrame;
        const char* openFrame;
        const char* starFrame;
        float fontSize;
        Vec2 numberWhenOpen;
        Vec2 numberWhenLocked;
        std::array<Star, 3> stars;  ///< left, middle, right
    };

    LevelCell(const Style& cellStyle, int shownNumber) : style(cellStyle), levelNumber(shownNumber) {}

    int getLevelIndex() const { return levelNumber - 1; }

    virtual float starScale(const Sprite& star) const = 0;
    virtual void handleClickItem() = 0;

private:
    Label* initLabel(Vec2 place) const;
    void showCountStarLevel(int stars);

    const Style& style;
    int levelNumber;
    MButton* button = nullptr;
};

}  // namespace zelvor
