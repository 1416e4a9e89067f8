// zelvor-resources CONTENT_DIR OUT_DIR: makes the game's sheets, images, fonts and sounds.

#include "Animations.h"
#include "Fonts.h"
#include "Parallel.h"
#include "Sounds.h"

#include <iostream>

namespace resources {
namespace {

Picture still(const Path& file) {
    const Svg svg(file);
    // Loaded anew for painting: a librsvg handle must stay on the thread that made it.
    return {file.stem().string(), svg.size(), svg.density(),
            [file](Canvas& canvas) { canvas.draw(Svg(file)); }};
}

// A file whose name starts with an underscore only holds what the pictures beside it share.
bool isPicture(const Path& file) {
    return file.extension() == ".svg" && !file.filename().string().starts_with('_');
}

// In order of name, so that the same sources always give the same sheet.
std::vector<Picture> stillsIn(const Path& folder) {
    std::vector<Picture> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (isPicture(entry.path())) pictures.push_back(still(entry.path()));
    }
    std::ranges::sort(pictures, {}, &Picture::name);
    return pictures;
}

std::vector<Picture> fieldPictures(const Path& art) {
    auto pictures = stillsIn(art / "MainGame_2");
    std::ranges::copy(stickFlashFrames(art), std::back_inserter(pictures));
    return pictures;
}

void writeImage(const Path& art, const Path& file) {
    Picture picture = still(art / "images" / file.filename().replace_extension(".svg"));
    picture.density = Svg::kDefaultDensity;  // A whole image has no property list to say otherwise.
    picture.render().save(file);
}

void build(const Path& art, const Path& out) {
    std::filesystem::create_directories(out);
    std::vector<std::function<void()>> jobs{
        [&] { writeSheet(out, "MainGame_1", stillsIn(art / "MainGame_1")); },
        [&] { writeSheet(out, "MainGame_2", fieldPictures(art)); },
        [&] { writeSheet(out, "BallNormalAnim", burstFrames(art)); },
        [&] { writeSheet(out, "BallNewAnim", itemFrames(art)); },
        [&] { writeFonts(out / "fonts"); },
        [&] { writeSounds(out / "sounds"); },
    };
    for (const char* image : {"bg_level.jpg", "bg_home.jpg", "Bg_GamePlay.jpg", "bound_bg.png", "icon.png"}) {
        jobs.emplace_back([&, image] { writeImage(art, out / image); });
    }
    inParallel(jobs.size(), [&](std::size_t i) { jobs[i](); });
}

}  // namespace
}  // namespace resources

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zelvor-resources CONTENT_DIR OUT_DIR\n";
        return EXIT_FAILURE;
    }
    try {
        resources::build(std::filesystem::absolute(argv[1]) / "art", std::filesystem::absolute(argv[2]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "zelvor-resources: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
