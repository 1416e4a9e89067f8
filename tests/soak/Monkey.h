#pragma once

#include "support/GameTest.h"

namespace zelvor {

/// Does to the game whatever a player, a host or a server can, at any moment. Its mood comes and goes.
class Monkey : public GameTest {
protected:
    /// The seed decides both the monkey's moves and the game's deals.
    void seed(std::uint32_t value);
    void makeMove();

    long steps = 0;

private:
    enum class Mood {
        Sharp,   ///< calm, and plays to win
        Clumsy,  ///< calm, and piles its shots up in the middle
        Wild,    ///< all fingers
    };

    struct Move {
        void (Monkey::*make)();
        int weightWhenCalm;
        int weightWhenWild;
    };
    static const Move kMoves[];

    const Move& chooseMove();
    bool oneIn(int odds) { return whim_.below(odds) == 0; }
    template <class Range>
    auto oneOf(const Range& choices) {
        return std::begin(choices)[whim_.below(static_cast<int>(std::size(choices)))];
    }
    Finger anyFinger();
    Vec2 anyPoint();
    Vec2 anyButton();
    Vec2 anyTarget() { return oneIn(2) ? anyButton() : anyPoint(); }
    Vec2 goodAim();
    void step(int count);
    void tap(Vec2 point);

    // The moves
    void wait();
    void playOn();
    void tapAnything() { tap(anyTarget()); }
    void putFingerDown();
    void moveFinger();
    void liftFinger();
    void cancelFinger() { input().touchCancelled(anyFinger()); }
    void swipe();
    void pressBack() { input().backKeyReleased(); }
    void replyAsHost();
    void leaveAndReturn();
    void look();
    void startAnyLevel();
    void announceUpdate();
    void relaunch();

    Random whim_;
    Mood mood_ = Mood::Sharp;
    std::map<Finger, Vec2> fingerPlaces_;
};

}  // namespace zelvor
