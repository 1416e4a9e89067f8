#pragma once

#include <ostream>
#include <thread>
#include <vector>

namespace zelvor {

/// A JPEG that the game has decoded.
struct JpegDecode {
    int width;
    int height;
    std::thread::id thread;
};

inline void PrintTo(const JpegDecode& decode, std::ostream* out) {
    *out << "a decode of " << decode.width << " by " << decode.height << " on thread " << decode.thread;
}

/// Every JPEG decoded in this program since this was last asked, in the order in which the decodes began. The
/// program stands between the game and the decoder's library to see them.
std::vector<JpegDecode> takeJpegDecodes();

/// While one lives, every JPEG decode waits before it begins; one on the thread that holds them goes on after
/// a minute.
class HeldJpegDecodes {
public:
    HeldJpegDecodes();
    ~HeldJpegDecodes();
    HeldJpegDecodes(const HeldJpegDecodes&) = delete;
    HeldJpegDecodes& operator=(const HeldJpegDecodes&) = delete;
};

/// While one lives, every JPEG decode throws `std::bad_alloc` before it begins, as one that runs out of
/// memory would.
class FailingJpegDecodes {
public:
    FailingJpegDecodes();
    ~FailingJpegDecodes();
    FailingJpegDecodes(const FailingJpegDecodes&) = delete;
    FailingJpegDecodes& operator=(const FailingJpegDecodes&) = delete;
};

}  // namespace zelvor
