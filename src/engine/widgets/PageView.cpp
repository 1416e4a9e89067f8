/*
 * Lays pages side by side and eases the content to one of them when a finger lifts or a caller
 * asks. Both ways end in `settleOn`, whose last action records the resting page and may tell the
 * callback. A grab stops that action, so an interrupted glide reports nothing.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

#include "engine/scene/Action.h"

namespace engine {
namespace {

constexpr float kScrollSeconds = 1;
constexpr float kSnapSeconds = 0.5f;
/// A flick turns the page when it is this fast and has gone this far; anything less is a shaky tap.
constexpr float kFlickVelocity = 250;
constexpr float kFlickDistance = 15;

}  // namespace

Node* PageView::addPage() {
    auto* page = make<Node>();
    page->setContentSize(contentSize());
    page->setPosition({pageX(pageCount()), 0});
    content()->addChild(page);
    content()->setContentSize({pageX(pageCount()), contentSize().height});
    return page;
}

int PageView::currentPage() const {
    return static_cast<int>(std::lround(-withinRange(offset()) / contentSize().width));
}

void PageView::scrollToPage(int page) {
    if (page < 0 || page >= pageCount()) return;
    // Forgetting the resting page makes the callback fire even when the page is the one already
    // shown.
    restingPage_ = kNoPage;
    settleOn(page, kScrollSeconds);
}

void PageView::grabbed() {
    content()->stopAllActions();
    grabbedPage_ = currentPage();
    grabbedOffset_ = offset();
}

void PageView::released(float velocity) {
    const bool flicked =
        std::abs(velocity) > kFlickVelocity && std::abs(offset() - grabbedOffset_) > kFlickDistance;
    int page = currentPage();
    // A drag past halfway has already changed the page, so the flick adds no second turn. Negative
    // velocity carries the content towards later pages.
    if (flicked && page == grabbedPage_) page += velocity < 0 ? 1 : -1;
    settleOn(std::max(std::min(page, pageCount() - 1), 0), kSnapSeconds);
}

void PageView::settleOn(int page, float seconds) {
    content()->stopAllActions();
    content()->run(sequence(easeQuinticOut(moveTo(seconds, {-pageX(page), 0})), call([this, page] {
                                if (std::exchange(restingPage_, page) != page && turnCallback_)
                                    turnCallback_();
                            })));
}

}  // namespace engine
