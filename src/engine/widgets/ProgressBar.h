#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that is uncovered from its left edge.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = percent; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override {
        drawLeftPart(list, toWorld, percent_ / 100);
    }

private:
    float percent_ = 0;
};

}  // namespace engine
