#pragma once

namespace zelvor {

/// What a field tells the play scene that holds it. The scene hands itself to its field, which knows no more
/// of it than this.
class PlayEvents {
public:
    /// The play is won with these stars, which are saved already, or with 0 where the scene is to tell the
    /// field which stars to keep. The field is frozen.
    virtual void handleFinishedGameWin(int stars) = 0;
    /// The play is lost. The field is frozen.
    virtual void handleFinishedGameOver() = 0;
    /// A shot has been counted, and this many are left: before the next step-down, or in all.
    virtual void shotSpent(int shotsLeft) = 0;
    /// The score or the birds that the scene shows have changed.
    virtual void tallyChanged() = 0;

protected:
    PlayEvents() = default;
    PlayEvents(const PlayEvents&) = default;
    PlayEvents& operator=(const PlayEvents&) = default;
    ~PlayEvents() = default;
};

}  // namespace zelvor
