#pragma once

#include <optional>
#include <string>

#include "Common.h"
#include "engine/scene/Node.h"

namespace zelvor {

/// The host's own word to the player, drawn over the game in the game's window.
class Dialog : public Node {
public:
    struct Words {
        std::string heading;
        std::string text;
        std::string accept = "OK";
        /// Empty, there is no second button.
        std::string decline{};
    };

    /// Holds the game still until the player has answered or closed the window. True if they accepted.
    static bool ask(const Words& words);

    explicit Dialog(const Words& words);

private:
    void addButton(const std::string& caption, float shift, bool answer);

    std::optional<bool> answer_;
};

}  // namespace zelvor
