#pragma once

#include <array>

#include "Common.h"
#include "Process.h"
#include "engine/scene/DrawList.h"

namespace zelvor {

/// A virtual X display that the game's window fills, with a real pointer and keyboard. Places are in points.
class Desktop {
public:
    /// The red, green and blue of every pixel of an area, row by row from the top.
    struct Pixels {
        int width = 0;
        std::vector<std::array<std::uint8_t, 3>> colours;

        bool operator==(const Pixels&) const = default;
    };

    Desktop();

    /// The setting that sends a program here.
    std::string variable() const;

    void press(Vec2 point) const;
    void release() const { xdotool({"mouseup", "1"}); }
    void click(Vec2 point) const;
    void typeEscape() const { xdotool({"key", "Escape"}); }
    /// Asks the window to be `asked`, and waits until it is `kept`.
    void resizeWindow(Size asked, Size kept);
    /// The game's window is mapped.
    bool showsWindow() const;
    /// Ends the server, as when a remote display's connection drops.
    void close() const { server_.terminate(); }

    Pixels pixelsIn(Rect area) const;
    /// What the window holds there if it shows that scene, drawn in software.
    Pixels pixelsIn(Rect area, const DrawList& scene) const;

    /// Why the window's pixels are not the twin's: keeps both as pictures where it says, with the largest
    /// difference of one channel between them.
    static std::string explainDifference(const Pixels& window, const Pixels& twin);

private:
    /// Its output.
    std::string xdotool(Process::Words words) const;
    Size windowSize() const;

    TemporaryDirectory frameDirectory_;
    Process server_;
    Size window_;
};

}  // namespace zelvor
