/*
 * Checks how long nodes live, what a scene change leaves running, and who gets to hear a touch.
 * Callbacks write named notes into a list kept by the fixture; a test steps the engine or feeds it
 * input by hand, then takes the notes and compares them in order. Taking them empties the list, so
 * each comparison covers only what happened since the last one.
 */
#include "EngineTest.h"

namespace engine {
namespace {

constexpr Vec2 kAnywhere{10, 10};
constexpr float kFade = 0.5f;
// Goes with kFade: half a second at 60 steps a second is 30 steps, so change both together.
constexpr int kFadeSteps = 30;

/// Calls back as it is destroyed.
class Mortal : public Node {
public:
    // The callback is called unchecked from the destructor, so it must not be empty, and whatever
    // it captures must outlive the node.
    explicit Mortal(std::function<void()> lastWords) : lastWords_(std::move(lastWords)) {}
    ~Mortal() override { lastWords_(); }

private:
    std::function<void()> lastWords_;
};

class StageTest : public EngineTest {
protected:
    /// Gives a node one of everything that could call it back.
    void wireUp(Node& node, const std::string& name) {
        node.run(call(note(name + " action")));
        node.scheduleOnce(0, note(name + " timer"));
        input().listen(node, noteTouches(name));
        input().listen(node, KeyListener{0, note(name + " key")});
        bridge().addReplyHandler(
            "group", name, [write = note(name + " reply")](Node*, const Value&) { write(); }, node);
    }

    // Runs no step, so what it adds comes from input alone; notes left over from earlier steps are
    // returned as well.
    std::vector<std::string> notesAfterTapAndKey() {
        input().touchBegan(0, kAnywhere);
        input().touchEnded(0, kAnywhere);
        input().backKeyReleased();
        return takeNotes();
    }
};

// Lifetime

TEST_F(StageTest, ANodeLivesToTheEndOfTheStepInWhichItLosesItsLastHolder) {
    make<Mortal>(note("never added"));
    Node* child = add<Mortal>(note("removed"));
    // A second holder beside the parent, which lets this node survive when its parent is destroyed
    // below.
    RefPtr<Node> held(child->addChild(make<Mortal>(note("let go"))));
    EXPECT_THAT(notesAfter(1), ElementsAre("never added"));

    child->removeFromParent();
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_THAT(notesAfter(1), ElementsAre("removed"));
    EXPECT_EQ(held->parent(), nullptr);
    // Dropping the last RefPtr destroys the node at once, while a removed node waits for the step
    // to end.
    held = {};
    EXPECT_THAT(takeNotes(), ElementsAre("let go"));
}

TEST_F(StageTest, NothingOutlivesItsNodeEvenOneThatNeverCameOnStage) {
    wireUp(*make<Node>(), "unborn");
    Node* parent = add();
    wireUp(*parent->addChild(make<Node>()), "removed");
    parent->removeFromParent();
    // Both nodes go in this step. Its notes are not taken here, so the next check also proves that
    // neither action nor timer fired.
    frames(1);

    for (const char* name : {"unborn", "removed"}) bridge().receiveReply(Message{name, {}}.toEnvelope());
    EXPECT_THAT(notesAfterTapAndKey(), IsEmpty());
    EXPECT_THAT(notesAfter(10), IsEmpty());
}

// Changing scenes

TEST_F(StageTest, DuringAFadeTheOldSceneIsOnlyAPictureAndTheNewOneRunsWithoutInput) {
    wireUp(*add<Mortal>(note("old gone")), "old");
    // Finger 1 is still down when the scene changes. Lifting it later must leave no note, neither
    // an end nor a cancellation, from the old scene or the new.
    input().touchBegan(1, kAnywhere);
    takeNotes();

    auto* next = make<Scene>();
    wireUp(*next, "new");
    stage().replaceScene(next, kFade);
    input().touchEnded(1, kAnywhere);
    EXPECT_THAT(notesAfter(kFadeSteps - 1), ElementsAre("new action", "new timer"));
    EXPECT_THAT(notesAfterTapAndKey(), IsEmpty());

    EXPECT_THAT(notesAfter(1), ElementsAre("old gone"));
    EXPECT_THAT(notesAfterTapAndKey(), ElementsAre("new began", "new ended", "new key"));
}

TEST_F(StageTest, AReplacementDuringAFadeWins) {
    for (const float secondFade : {0.0f, kFade}) {
        SCOPED_TRACE(secondFade);
        auto* overtaken = make<Scene>();
        // Due at step 30 of this scene, which is overtaken after 25. If it went on running,
        // "timer" would show among the next 30 steps.
        overtaken->addChild(make<Mortal>(note("overtaken gone")))->scheduleOnce(kFade, note("timer"));
        stage().replaceScene(overtaken, kFade);
        frames(kFadeSteps - 5);

        auto* last = make<Scene>();
        stage().replaceScene(last, secondFade);
        EXPECT_THAT(notesAfter(kFadeSteps), ElementsAre("overtaken gone"));
        EXPECT_EQ(stage().runningScene(), last);
        EXPECT_FALSE(stage().isFading());
    }
}

// Touches

using TouchTest = EngineTest;

TEST_F(TouchTest, GoesByPriorityThenByOrderOfListeningUntilItIsSwallowed) {
    input().listen(*scene, noteTouches("too late", 5));
    input().listen(*scene, noteTouches("second", -1, false));
    input().listen(*scene, noteTouches("third", -1));
    input().listen(*scene, noteTouches("first", -7, false));
    TouchListener declining = noteTouches("declining", -9);
    // It swallows by default and has the lowest number, so it is asked first. Refusing must both
    // let the touch pass on and keep its own end from being called.
    declining.began = [](Vec2) { return false; };
    input().listen(*scene, declining);

    tap(kAnywhere);
    EXPECT_THAT(takeNotes(), ElementsAre("first began", "second began", "third began",  //
                                         "first ended", "second ended", "third ended"));
}

TEST_F(TouchTest, EachFingerStaysWithWhoeverClaimedIt) {
    input().listen(*scene, noteTouches("field"));
    input().touchBegan(1, kAnywhere);
    // Listens ahead of "field", yet finger 1 stays with "field" because that claimed it first;
    // only finger 2 goes to the popup.
    input().listen(*scene, noteTouches("popup", -1));
    input().touchBegan(2, kAnywhere);
    takeNotes();

    input().touchMoved(1, kAnywhere);
    input().touchCancelled(2);
    input().touchEnded(2, kAnywhere);
    input().touchMoved(3, kAnywhere);
    input().touchEnded(1, kAnywhere);
    EXPECT_THAT(takeNotes(), ElementsAre("field moved", "popup cancelled", "field ended"));
}

TEST_F(TouchTest, ATouchWhoseLiftWillNeverComeIsCancelled) {
    input().listen(*scene, noteTouches("it"));
    input().touchBegan(0, kAnywhere);
    // The same finger goes down twice with no lift between, so the first touch is cancelled before
    // the second begins.
    input().touchBegan(0, kAnywhere);
    Engine::get().enterBackground();
    EXPECT_THAT(takeNotes(), ElementsAre("it began", "it cancelled", "it began", "it cancelled"));
}

TEST_F(TouchTest, AHandlerMayRemoveAndAddListenersItsOwnIncluded) {
    Node* node = add();
    const auto handler = [&, write = note("handler")](Vec2) {
        node->removeFromParent();
        input().listen(*scene, noteTouches("added"));
        write();
        return true;
    };
    // Does not swallow, so "removed" stays silent because its node is gone and "added" because it
    // came too late, not because the touch was stopped here.
    input().listen(*node, TouchListener{.swallows = false, .began = handler});
    input().listen(*node, noteTouches("removed"));
    tap(kAnywhere);
    EXPECT_THAT(takeNotes(), ElementsAre("handler"));
    tap(kAnywhere);
    EXPECT_THAT(takeNotes(), ElementsAre("added began", "added ended"));
}

}  // namespace
}  // namespace engine
