/*
 * Runs an Xvfb server for a test, drives the game's window on it through xdotool, and reads back
 * what it shows. Points go through toPixels, which scales them by window_, so window_ must match
 * the real window: it starts at the screen's size and resizeWindow updates it. Pictures come from
 * the server's frame file or from a scene drawn in software, and cutOut takes the same area from
 * either, so that the two can be compared. When they differ, explainDifference saves both.
 */
#include "Desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "engine/sdl/Renderer.h"
#include "engine/storage/FileIo.h"
#include "support/Eventually.h"

namespace zelvor {
namespace {

/// The size at which the window opens.
constexpr int kScreenWidth = 384;
constexpr int kScreenHeight = 640;

std::string whole(float number) {
    return std::to_string(std::lround(number));
}

/// The server prints its number on a line of its own once it is ready.
std::string displayNumberIn(const std::string& output) {
    // A last line with no newline yet sets eof and is not taken, so a number caught half written
    // is not used: a bare 9 gives nothing, while 99 and a newline give 99.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) return line;
    }
    return {};
}

/// The server keeps its screen at the end of this file: rows from the top, each pixel blue, green, red,
/// spare.
class Screenshot {
public:
    explicit Screenshot(const Path& directory) : bytes_(readFile(directory / "Xvfb_screen0").value()) {}

    Colour pixel(int x, int y) const {
        constexpr std::ptrdiff_t kBytesPerPixel = 4;
        // Counting back from the end skips whatever comes before the pixels. Pixel (0, 0) starts 4
        // * 640 * 384 = 983040 bytes before the end, and the last one, (383, 639), starts 4 * (384
        // - 383) = 4 bytes before it.
        const auto* at =
            bytes_.data() + bytes_.size() - kBytesPerPixel * ((kScreenHeight - y) * kScreenWidth - x);
        return {static_cast<std::uint8_t>(at[2]), static_cast<std::uint8_t>(at[1]),
                static_cast<std::uint8_t>(at[0])};
    }

private:
    std::string bytes_;
};

// In design space y goes up and in pixels it goes down, so y is flipped: in a window 640 high, a
// point at a quarter of the design height lands at row 480.
Vec2 toPixels(Vec2 point, Size pixels) {
    return {point.x / kDesignSize.width * pixels.width, (1 - point.y / kDesignSize.height) * pixels.height};
}

/// The red, green and blue of every pixel in an area of a picture whose `pixels` show the whole design space.
Desktop::Pixels cutOut(const auto& picture, Size pixels, Rect area) {
    const Vec2 first = toPixels({area.x, area.y + area.height}, pixels);
    const Vec2 last = toPixels({area.x + area.width, area.y}, pixels);
    const auto rounded = [](float number) { return static_cast<int>(std::lround(number)); };
    // The edges are rounded, not the width, so areas that share an edge neither overlap nor leave
    // a gap. Edges at 10.4 and 20.6 give columns 10 to 20, a width of 11.
    Desktop::Pixels found{.width = std::max(rounded(last.x) - rounded(first.x), 0), .colours = {}};
    for (int y = rounded(first.y); y < rounded(last.y); ++y) {
        for (int x = rounded(first.x); x < rounded(last.x); ++x) {
            const Colour colour = picture.pixel(x, y);
            found.colours.push_back({colour.red, colour.green, colour.blue});
        }
    }
    return found;
}

/// The largest difference of one channel of one pixel; nothing for areas of different sizes.
std::optional<int> largestDifference(const Desktop::Pixels& one, const Desktop::Pixels& other) {
    if (one.width != other.width || one.colours.size() != other.colours.size()) return std::nullopt;
    int largest = 0;
    for (std::size_t pixel = 0; pixel < one.colours.size(); ++pixel) {
        for (std::size_t channel = 0; channel < one.colours[pixel].size(); ++channel) {
            largest =
                std::max(largest, std::abs(one.colours[pixel][channel] - other.colours[pixel][channel]));
        }
    }
    return largest;
}

void savePng(const Desktop::Pixels& pixels, const Path& path) {
    // An area without pixels still gives a picture: width 0 becomes 1, the height is then 0, no
    // row is written, and the blank image is 1 by 1.
    const int width = std::max(pixels.width, 1);
    const int height = static_cast<int>(pixels.colours.size()) / width;
    const Image picture = Image::blank(width, std::max(height, 1));
    SDL_Surface* surface = picture.surface();
    auto colour = pixels.colours.begin();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              std::ptrdiff_t{y} * surface->pitch);
        for (int x = 0; x < width; ++x, ++colour) {
            const auto [red, green, blue] = *colour;
            row[x] = SDL_MapRGBA(surface->format, red, green, blue, SDL_ALPHA_OPAQUE);
        }
    }
    if (!picture.savePng(path)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// The server picks its own display number: -displayfd 1 has it written to standard output, which
// Process collects. frameDirectory_ is declared before server_, so the directory exists when the
// server starts and is destroyed only after the server has ended.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", frameDirectory_.path(),
               "-screen", "0", whole(kScreenWidth) + "x" + whole(kScreenHeight) + "x24"}),
      window_{kScreenWidth, kScreenHeight} {
    if (!eventually([this] { return !displayNumberIn(server_.output()).empty(); })) {
        throw std::runtime_error("Xvfb did not start: " + server_.output());
    }
}

std::string Desktop::variable() const {
    return "DISPLAY=:" + displayNumberIn(server_.output());
}

std::string Desktop::xdotool(Process::Words words) const {
    words.insert(words.begin(), {variable(), "xdotool"});
    Process tool(words);
    EXPECT_EQ(tool.exitStatus(), 0) << tool.output();
    return tool.output();
}

bool Desktop::showsWindow() const {
    // xdotool fails when it finds no such window.
    Process search({variable(), "xdotool", "search", "--onlyvisible", "--name", "^Zelvor$"});
    // A search that does not end in time has no exit status, which compares unequal to 0 and so
    // counts as no window.
    return search.exitStatus() == 0;
}

/// xdotool tells it in lines such as WIDTH=384.
Size Desktop::windowSize() const {
    std::istringstream lines(
        xdotool({"search", "--onlyvisible", "--name", "^Zelvor$", "getwindowgeometry", "--shell"}));
    Size size;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("WIDTH=")) size.width = std::stof(line.substr(6));
        if (line.starts_with("HEIGHT=")) size.height = std::stof(line.substr(7));
    }
    return size;
}

void Desktop::press(Vec2 point) const {
    const auto [x, y] = toPixels(point, window_);
    xdotool({"mousemove", whole(x), whole(y), "mousedown", "1"});
}

void Desktop::click(Vec2 point) const {
    press(point);
    release();
}

void Desktop::resizeWindow(Size asked, Size kept) {
    xdotool({"search", "--onlyvisible", "--name", "^Zelvor$", "windowsize", whole(asked.width),
             whole(asked.height)});
    const auto isKept = [&] {
        // Each try stores the size just read, so later clicks and pictures use the size last
        // reported even when the wait fails.
        window_ = windowSize();
        return window_.width == kept.width && window_.height == kept.height;
    };
    EXPECT_TRUE(eventually(isKept)) << "the window is " << whole(window_.width) << " by "
                                    << whole(window_.height);
}

Desktop::Pixels Desktop::pixelsIn(Rect area) const {
    return cutOut(Screenshot(frameDirectory_.path()), window_, area);
}

Desktop::Pixels Desktop::pixelsIn(Rect area, const DrawList& scene) const {
    // The canvas has the window's present size, so both pixelsIn methods round an area to the same
    // edges.
    const Image canvas = Image::blank(static_cast<int>(window_.width), static_cast<int>(window_.height));
    Renderer(SDL_CreateSoftwareRenderer(canvas.surface())).draw(scene);
    return cutOut(canvas, window_, area);
}

std::string Desktop::explainDifference(const Pixels& window, const Pixels& twin) {
    // Beyond the test's own directory, which goes with it.
    std::string kept = std::filesystem::temp_directory_path() / "zelvor-window-XXXXXX";
    // mkdtemp replaces the X's in place, so from here on the string names the new directory.
    if (!mkdtemp(kept.data())) throw std::system_error(errno, std::generic_category(), kept);
    savePng(window, Path(kept) / "window.png");
    savePng(twin, Path(kept) / "twin.png");
    const auto largest = largestDifference(window, twin);
    const std::string difference =
        largest ? "differs by up to " + std::to_string(*largest) + " of 255 in a channel" : "differs in size";
    return "the window " + difference + " from the twin (window.png and twin.png are in " + kept + ")";
}

}  // namespace zelvor
