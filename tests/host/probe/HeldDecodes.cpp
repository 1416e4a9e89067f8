// Preloaded into the desktop game under test, in front of the JPEG decoder: a decode of a picture as wide as
// ZELVOR_HELD_WIDTH says waits until the folder that ZELVOR_HELD_DECODES names holds a file "go", and the
// folder holds a file "held" while it waits. A minute ends the wait all the same, which no load could
// explain.

#include <dlfcn.h>
#include <turbojpeg.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr std::chrono::minutes kLongestHold{1};
constexpr std::chrono::milliseconds kLook{10};

void holdWhileNoGo(const std::filesystem::path& folder) {
    const std::filesystem::path held = folder / "held";
    std::ofstream(held).close();
    const auto deadline = std::chrono::steady_clock::now() + kLongestHold;
    while (!exists(folder / "go") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kLook);
    }
    remove(held);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int tjDecompress2(tjhandle handle, const unsigned char* jpegBuf,
                                                            unsigned long jpegSize, unsigned char* dstBuf,
                                                            int width, int pitch, int height, int pixelFormat,
                                                            int flags) {
    static auto* const decompress =
        reinterpret_cast<decltype(&tjDecompress2)>(dlsym(RTLD_NEXT, "tjDecompress2"));
    const char* folder = std::getenv("ZELVOR_HELD_DECODES");
    const char* heldWidth = std::getenv("ZELVOR_HELD_WIDTH");
    if (folder && heldWidth && width == std::atoi(heldWidth)) holdWhileNoGo(folder);
    return decompress
               ? decompress(handle, jpegBuf, jpegSize, dstBuf, width, pitch, height, pixelFormat, flags)
               : -1;
}
