#pragma once

#include "engine/widgets/Scroller.h"

namespace engine {

/// Scrolls up and down: it glides on after a flick and springs back from its ends.
class ScrollView : public Scroller {
public:
    explicit ScrollView(Size size) : Scroller(size, {0, 1}) {}

    /// Puts the content at an offset at once, as far as it can be scrolled.
    void jumpTo(float offset);

protected:
    void update() override;
    void grabbed() override { velocity_ = 0; }
    void released(float velocity) override;

private:
    void glide();
    void springBack(float rest);

    float velocity_ = 0;
};

}  // namespace engine
