#include "JpegDecodes.h"

#include <dlfcn.h>
#include <turbojpeg.h>

#include <mutex>
#include <stdexcept>
#include <utility>

namespace zelvor {
namespace {

std::mutex decodesMutex;
std::vector<JpegDecode> decodes;

}  // namespace

std::vector<JpegDecode> takeJpegDecodes() {
    const std::scoped_lock lock(decodesMutex);
    return std::exchange(decodes, {});
}

}  // namespace zelvor

/// Takes the place of the library's own for the whole program, notes the decode and hands it on.
extern "C" int tjDecompress2(tjhandle handle, const unsigned char* jpegBuf, unsigned long jpegSize,
                             unsigned char* dstBuf, int width, int pitch, int height, int pixelFormat,
                             int flags) {
    static const auto decompress = [] {
        auto* found = reinterpret_cast<decltype(&tjDecompress2)>(dlsym(RTLD_NEXT, "tjDecompress2"));
        if (!found) throw std::runtime_error("the JPEG decoder's library is not loaded");
        return found;
    }();
    {
        const std::scoped_lock lock(zelvor::decodesMutex);
        zelvor::decodes.push_back({width, height, std::this_thread::get_id()});
    }
    return decompress(handle, jpegBuf, jpegSize, dstBuf, width, pitch, height, pixelFormat, flags);
}
