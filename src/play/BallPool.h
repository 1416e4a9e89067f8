#pragma once

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/scene/Node.h"
#include "play/PlayConstants.h"

namespace zelvor {

/// The idle balls of one play, kept as hidden children of its field so that a shot makes no node. It owns
/// none of them, and is dropped with its play scene.
template <class Ball, int kFirstBalls>
class BallPool {
public:
    static BallPool* getInstance() {
        if (!mInstance) mInstance = std::make_unique<BallPool>();
        return mInstance.get();
    }

    static void clearInstance() { mInstance.reset(); }

    void initPool(Node* field) {
        fieldNode = field;
        for (int made = 0; made < kFirstBalls; ++made) poolObject(createBall());
    }

    /// The ball that has waited longest, or a new one. It is shown, but still parked and out of play.
    Ball* getObject() {
        if (freeBalls.empty()) poolObject(createBall());
        Ball* ball = freeBalls.front();
        freeBalls.pop_front();
        ball->ResetItemTargetBall();
        return ball;
    }

    void poolObject(Ball* ball) {
        if (std::ranges::find(freeBalls, ball) != freeBalls.end()) return;
        ball->park();
        ball->setIsDie(true);
        freeBalls.push_back(ball);
    }

private:
    Ball* createBall() {
        Ball* ball = Ball::createEntity();
        ball->setGlobalZ(kZFieldBall);
        if (fieldNode) fieldNode->addChild(ball);
        return ball;
    }

    static inline std::unique_ptr<BallPool> mInstance;

    Node* fieldNode = nullptr;
    std::deque<Ball*> freeBalls;
};

}  // namespace zelvor
