#pragma once

#include <array>

#include "Common.h"
#include "Process.h"
#include "engine/scene/DrawList.h"

namespace zelvor {

/// A virtual X display that the game's window fills, with a real pointer and keyboard. Places are in points.
class Desktop {
public:
    using Pixels = std::vector<std::array<std::uint8_t, 3>>;

    Desktop();

    /// The setting that sends a program here.
    std::string variable() const;

    void press(Vec2 point) const;
    void release() const { xdotool({"mouseup", "1"}); }
    void click(Vec2 point) const;
    void typeEscape() const { xdotool({"key", "Escape"}); }
    /// Asks the window to be `asked`, and waits until it is `kept`.
    void resizeWindow(Size asked, Size kept);
    /// Ends the server, as when a remote display's connection drops.
    void close() const { server_.terminate(); }

    Pixels pixelsIn(Rect area) const;
    /// What the window holds there if it shows that scene, drawn in software.
    Pixels pixelsIn(Rect area, const DrawList& scene) const;

private:
    /// Its output.
    std::string xdotool(Process::Words words) const;
    Size windowSize() const;

    TemporaryDirectory frameDirectory_;
    Process server_;
    Size window_;
};

}  // namespace zelvor
