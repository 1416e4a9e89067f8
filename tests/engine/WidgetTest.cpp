/*
 * Drives a page view and a scroll view with made-up fingers and checks where they come to rest.
 * The shared fixture makes one view the size of the design in the middle of the screen; a swipe
 * drags from there over a number of steps, so fewer steps mean a faster finger. Afterwards the
 * tests run enough steps for the motion to die down and compare the offset, which is 0 at the
 * start and falls as the content moves on.
 */
#include "EngineTest.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

// Steps that a drag takes, here a twentieth of a second; kSlowly is two seconds, and kToRest gives
// a view five to settle.
constexpr int kFlick = 3;
constexpr int kSlowly = 120;
constexpr int kToRest = 300;

template <class View>
class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        view = add<View>(kDesignSize);
        view->setPosition(kScreenCentre);
    }

    void swipe(Vec2 way, int steps) { drag(kScreenCentre, kScreenCentre + way, steps); }

    View* view = nullptr;
};

class PageViewTest : public WidgetTest<PageView> {
protected:
    // The base has to go first, since it makes the view.
    void SetUp() override {
        WidgetTest::SetUp();
        for (int page = 0; page < 3; ++page) view->addPage();
        view->setTurnCallback(note("turned"));
    }
};

TEST_F(PageViewTest, AlwaysComesToRestOnAPage) {
    // Each swipe starts from the page where the one before came to rest, so the order matters: 0,
    // 0, 0, 1, 2, 2, 1. Slow drags turn the page past its half, which lies between 200 and 260; a
    // flick of 40 is enough, but a tap that slips by 10 is not.
    const struct {
        const char* name;
        float way;
        int steps;
        int page;
        bool turns;
    } kSwipes[] = {
        {"a flick before the first page", 100, kFlick, 0, false},
        {"a shaky tap", -10, 1, 0, false},
        {"a drag of under half a page", -200, kSlowly, 0, false},
        {"a drag of over half a page", -260, kSlowly, 1, true},
        {"a short flick", -40, kFlick, 2, true},
        {"a flick past the last page", -100, kFlick, 2, false},
        {"a long flick back, which turns one page only", 300, kFlick, 1, true},
    };
    for (const auto& [name, way, steps, page, turns] : kSwipes) {
        SCOPED_TRACE(name);
        swipe({way, 0}, steps);
        EXPECT_EQ(notesAfter(kToRest).size(), turns ? 1U : 0U);
        EXPECT_EQ(view->offset(), -view->pageX(page));
    }
}

TEST_F(PageViewTest, FollowsOneFingerAndSnapsBackWhenThatIsCancelled) {
    input().touchBegan(0, {300, 400});
    input().touchBegan(1, {100, 100});
    // The content follows by -100 across and ignores the 100 upwards. Finger 1 came second, so
    // neither its move nor its lift may count.
    input().touchMoved(0, {200, 500});
    input().touchMoved(1, {400, 100});
    input().touchEnded(1, {400, 100});
    frames(1);
    EXPECT_THAT(view->content()->position(), IsAt(-100, 0));

    input().touchCancelled(0);
    frames(kToRest);
    EXPECT_EQ(view->offset(), 0);
}

TEST_F(PageViewTest, ScrollsToAnyPageThatExistsAndSaysSo) {
    for (const int page : {0, 2}) {
        view->scrollToPage(page);
        // Pages that do not exist are ignored and must not disturb the scroll already under way.
        // The callback comes once even for page 0, where the view already is.
        view->scrollToPage(3);
        view->scrollToPage(-1);
        EXPECT_THAT(notesAfter(kToRest), ElementsAre("turned"));
        EXPECT_EQ(view->currentPage(), page);
    }
}

TEST_F(PageViewTest, HearsATouchAfterEveryNegativePriority) {
    view->setTouchCallback([this](TouchPhase) { note("view")(); });
    // Does not swallow, so the view hears the touch as well, after the cell.
    input().listen(*scene, noteTouches("cell", -1, false));
    tap(kScreenCentre);
    EXPECT_THAT(takeNotes(), ElementsAre("cell began", "view", "cell ended", "view"));
}

class ScrollViewTest : public WidgetTest<ScrollView> {
protected:
    static constexpr float kFurthest = -4000;

    void SetUp() override {
        WidgetTest::SetUp();
        // Makes the content 4000 taller than the view, so offsets run from 0 down to kFurthest.
        view->content()->setContentSize({kDesignSize.width, kDesignSize.height - kFurthest});
    }
};

TEST_F(ScrollViewTest, GlidesOnAfterAFlickEverMoreSlowlyUntilItStops) {
    swipe({0, -90}, kFlick);
    EXPECT_FLOAT_EQ(view->offset(), -90);
    // The finger went 90 in 3 steps, so the glide may start at no more than 30 a step, and no step
    // may go further than the one before.
    float lastTravel = 30;
    for (int step = 0; step < kToRest; ++step) {
        const float before = view->offset();
        frames(1);
        ASSERT_LE(before - view->offset(), lastTravel);
        lastTravel = before - view->offset();
    }
    EXPECT_EQ(lastTravel, 0);
    EXPECT_LT(view->offset(), -500);
}

TEST_F(ScrollViewTest, AFingerThatRestsBeforeItLiftsStopsTheGlide) {
    swipe({0, -90}, kFlick);
    input().touchBegan(0, kScreenCentre);
    input().touchMoved(0, kScreenCentre - Vec2{0, 110});
    // These steps without movement let the finger's speed die away, so lifting it starts no glide:
    // -90 and -110 leave exactly -200.
    frames(10);
    input().touchEnded(0, kScreenCentre - Vec2{0, 110});
    frames(kToRest);
    EXPECT_FLOAT_EQ(view->offset(), -200);
}

TEST_F(ScrollViewTest, ResistsAtItsEndsAndSpringsBack) {
    swipe({0, 200}, kSlowly);
    EXPECT_THAT(view->offset(), AllOf(Gt(0), Lt(100)));
    frames(kToRest);
    EXPECT_EQ(view->offset(), 0);

    // Starts 100 short of the end, so the swipe of 90 stays inside and it is the glide that runs
    // over. It may overshoot by less than 250 before it springs back.
    view->jumpTo(kFurthest + 100);
    swipe({0, -90}, 1);
    frames(5);
    EXPECT_THAT(view->offset(), AllOf(Lt(kFurthest), Gt(kFurthest - 250)));
    frames(kToRest);
    EXPECT_EQ(view->offset(), kFurthest);
}

// No step is run, so a jump is held to the ends at once, with no spring.
TEST_F(ScrollViewTest, JumpsNoFurtherThanItsEnds) {
    view->jumpTo(2 * kFurthest);
    EXPECT_EQ(view->offset(), kFurthest);
    view->jumpTo(1);
    EXPECT_EQ(view->offset(), 0);
}

}  // namespace
}  // namespace engine
