/*
 * Turns a win into a line of words and back, with the swap mark joined to the front of its shot's
 * angle.
 */
#include "bot/RecordedWin.h"

#include <sstream>

namespace zelvor {
namespace {

constexpr const char* kSwapMark = "s";

}  // namespace

RecordedWin RecordedWin::parse(const std::string& line) {
    RecordedWin win;
    std::istringstream words(line);
    words >> win.level >> win.seed;
    for (std::string word; words >> word;) {
        const bool swapFirst = word.starts_with(kSwapMark);
        // "s-20" gives a swap and -20 degrees; a word that does not start with a number after the
        // mark makes stoi throw.
        win.shots.push_back({swapFirst, std::stoi(swapFirst ? word.substr(1) : word)});
    }
    return win;
}

std::string RecordedWin::format() const {
    std::ostringstream line;
    line << level << ' ' << seed;
    for (const auto& [swapFirst, degrees] : shots) line << ' ' << (swapFirst ? kSwapMark : "") << degrees;
    return line.str();
}

}  // namespace zelvor
