#include "JpegDecodes.h"

#include <dlfcn.h>
#include <turbojpeg.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

namespace zelvor {
namespace {

/// No load could explain a hold that lasts so long; a decode on the holding thread itself goes on after it.
constexpr std::chrono::minutes kLongestHold{1};

std::mutex decodesMutex;
std::vector<JpegDecode> decodes;
bool isHeld = false;
bool isFailing = false;
std::condition_variable released;

/// Notes a decode, and waits while decodes are held. Says whether it is to fail.
bool noteJpegDecode(int width, int height) {
    std::unique_lock lock(decodesMutex);
    decodes.push_back({width, height, std::this_thread::get_id()});
    released.wait_for(lock, kLongestHold, [] { return !isHeld; });
    return isFailing;
}

void setFailing(bool failing) {
    const std::scoped_lock lock(decodesMutex);
    isFailing = failing;
}

}  // namespace

std::vector<JpegDecode> takeJpegDecodes() {
    const std::scoped_lock lock(decodesMutex);
    return std::exchange(decodes, {});
}

HeldJpegDecodes::HeldJpegDecodes() {
    const std::scoped_lock lock(decodesMutex);
    isHeld = true;
}

HeldJpegDecodes::~HeldJpegDecodes() {
    {
        const std::scoped_lock lock(decodesMutex);
        isHeld = false;
    }
    released.notify_all();
}

FailingJpegDecodes::FailingJpegDecodes() {
    setFailing(true);
}

FailingJpegDecodes::~FailingJpegDecodes() {
    setFailing(false);
}

}  // namespace zelvor

/// Takes the place of the library's own for the whole program, and hands each decode on to it unless decodes
/// are failing.
extern "C" int tjDecompress2(tjhandle handle, const unsigned char* jpegBuf, unsigned long jpegSize,
                             unsigned char* dstBuf, int width, int pitch, int height, int pixelFormat,
                             int flags) {
    static const auto decompress = [] {
        auto* found = reinterpret_cast<decltype(&tjDecompress2)>(dlsym(RTLD_NEXT, "tjDecompress2"));
        if (!found) throw std::runtime_error("the JPEG decoder's library is not loaded");
        return found;
    }();
    if (zelvor::noteJpegDecode(width, height)) throw std::bad_alloc();
    return decompress(handle, jpegBuf, jpegSize, dstBuf, width, pitch, height, pixelFormat, flags);
}
