#pragma once

#include <exception>
#include <future>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/graphics/Image.h"

namespace engine {

/// Reads the processor's features and readies the image decoders, once, on the thread that calls it first.
void readyDecoding();

/// `decode`, giving no picture where it throws, as a broken one gives none: shrinking a large picture, say,
/// can run out of memory, and the fault would otherwise reach whoever takes the result, on the frame's
/// thread.
template <class Decode>
auto orNoPicture(Decode decode) {
    return [decode = std::move(decode)]() -> std::invoke_result_t<Decode> {
        try {
            return decode();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
}

/// Runs `decode` on a thread of its own, and is how every picture comes to be decoded in the background.
///
/// SDL works out the processor's features on first use, without a lock, and its blitters and scaler choose
/// their paths once by what they hear: a thread that found the features half made could leave the whole run
/// without SIMD, slower and drawing a shade darker. So before the first thread starts, the features are read
/// and the image decoders readied on the thread that starts them.
template <class Decode>
std::future<std::invoke_result_t<Decode>> decodeInBackground(Decode decode) {
    readyDecoding();
    return std::async(std::launch::async, orNoPicture(std::move(decode)));
}

}  // namespace engine
