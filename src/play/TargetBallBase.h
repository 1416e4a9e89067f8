#pragma once

#include "engine/scene/Node.h"
#include "play/BaseBall.h"
#include "play/PlayEvents.h"

namespace zelvor {

/// A ball field as a play scene sees it. Points are in the field's own space.
class TargetBallBase : public Node {
public:
    virtual void HandleGameOver() = 0;
    virtual void PauseGamePlay() = 0;
    virtual void ResumeGamePlay() = 0;
    virtual int GetScoreGame() const { return 0; }

    /// Asked at every point of the shot's way; true once the shot has been put into a cell.
    virtual bool checkCollissionWithBallBullet(Vec2 point, const BaseBall* shot) = 0;
    /// No point below this height touches a ball, so the shot's way need not be asked about there.
    virtual float lowestReach() const = 0;
    /// The shot has reached the top untouched.
    virtual void InitBallWithBoundTop(const BaseBall* shot) = 0;
    /// A colour for the gun, drawn from those on the field.
    virtual int RandomIndexTypeBall() = 0;

    /// Where the field reports. Set before the first shot.
    void setPlayEvents(PlayEvents& scene) { events = &scene; }

protected:
    PlayEvents& playEvents() const { return *events; }

private:
    PlayEvents* events = nullptr;
};

}  // namespace zelvor
