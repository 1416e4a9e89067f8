#pragma once

#include <functional>
#include <string>

#include "host/desktop/Browser.h"
#include "host/desktop/Dialog.h"

namespace zelvor {

/// Answers the game's messages as a player at a desk would expect. It has no advertisements to show.
class DesktopHost {
public:
    using Ask = std::function<bool(const Dialog::Words&)>;

    /// `storePage` is empty in a build that has none.
    DesktopHost(std::string storePage, Ask ask) : storePage_(std::move(storePage)), ask_(std::move(ask)) {}

    void operator()(const std::string& envelope) const;
    /// What it answers when a message hands it the link, asked beforehand.
    static bool opensLink(const std::string& link) { return webAddressIn(link).has_value(); }

private:
    void showBestScore(const std::string& score) const;
    void promptForRating() const;
    bool openStorePage() const;
    /// If it cannot, it tells the player why.
    bool openLink(const std::string& link) const;

    std::string storePage_;
    Ask ask_;
};

}  // namespace zelvor
