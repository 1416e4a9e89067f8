#pragma once

#include <functional>

#include "engine/widgets/Scroller.h"

namespace engine {

/// Pages side by side, each as large as the view. It always comes to rest on one of them.
class PageView : public Scroller {
public:
    explicit PageView(Size size) : Scroller(size, {1, 0}) {}

    /// Appends an empty page and returns it.
    Node* addPage();

    /// The page nearest the centre of the view.
    int currentPage() const;
    /// Where a page stands in the content.
    float pageX(int page) const { return static_cast<float>(page) * contentSize().width; }

    /// Glides to the page; an index that names none is ignored.
    void scrollToPage(int page);

    /// Told when the view has come to rest on another page, and at the end of `scrollToPage`.
    void setTurnCallback(std::function<void()> callback) { turnCallback_ = std::move(callback); }

protected:
    void grabbed() override;
    void released(float velocity) override;

private:
    static constexpr int kNoPage = -1;

    int pageCount() const { return static_cast<int>(content()->children().size()); }
    void settleOn(int page, float seconds);

    std::function<void()> turnCallback_;
    int restingPage_ = 0;
    int grabbedPage_ = 0;
    float grabbedOffset_ = 0;
};

}  // namespace engine
