#include "Desktop.h"

#include <gtest/gtest.h>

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
        const auto* at =
            bytes_.data() + bytes_.size() - kBytesPerPixel * ((kScreenHeight - y) * kScreenWidth - x);
        return {static_cast<std::uint8_t>(at[2]), static_cast<std::uint8_t>(at[1]),
                static_cast<std::uint8_t>(at[0])};
    }

private:
    std::string bytes_;
};

Vec2 toPixels(Vec2 point, Size pixels) {
    return {point.x / kDesignSize.width * pixels.width, (1 - point.y / kDesignSize.height) * pixels.height};
}

/// The red, green and blue of every pixel in an area of a picture whose `pixels` show the whole design space.
Desktop::Pixels cutOut(const auto& picture, Size pixels, Rect area) {
    const Vec2 first = toPixels({area.x, area.y + area.height}, pixels);
    const Vec2 last = toPixels({area.x + area.width, area.y}, pixels);
    const auto rounded = [](float number) { return static_cast<int>(std::lround(number)); };
    Desktop::Pixels found;
    for (int y = rounded(first.y); y < rounded(last.y); ++y) {
        for (int x = rounded(first.x); x < rounded(last.x); ++x) {
            const Colour colour = picture.pixel(x, y);
            found.push_back({colour.red, colour.green, colour.blue});
        }
    }
    return found;
}

}  // namespace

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
    const Image canvas = Image::blank(static_cast<int>(window_.width), static_cast<int>(window_.height));
    Renderer(SDL_CreateSoftwareRenderer(canvas.surface())).draw(scene);
    return cutOut(canvas, window_, area);
}

}  // namespace zelvor
