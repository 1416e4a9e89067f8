#pragma once

#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

/// Holds the one running scene and fades from one to the next.
class Stage {
public:
    Scene* runningScene() const { return running_.get(); }
    bool isFading() const { return fadeSeconds_ > 0; }

    /// From this call on the old scene is only a picture and the new one is on stage. The fade goes through
    /// black; no input is taken until it is over.
    void replaceScene(Scene* scene, float fadeSeconds = 0);

    void step();
    DrawList draw(Size screen) const;

private:
    float fadeProgress() const;
    Scene* visibleScene() const;

    RefPtr<Scene> running_;
    RefPtr<Scene> outgoing_;
    float fadeSeconds_ = 0;
    long fadeSteps_ = 0;
    /// The next frame most likely shows about as many.
    mutable std::size_t lastQuadCount_ = 0;
};

Stage& stage();

}  // namespace engine
