#include <asm/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

#include "EngineTest.h"
#include "engine/graphics/Decoding.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

/// One pixel wide: red over blue. Written out, since making it through SDL would ask the processor.
constexpr auto kRedOverBlue =
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x99\x81\xB6\x27\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\xC0\x00\x44\x0C\xFF\xFF"
    "\x03\x00\x11\xF8\x03\xFD\x75\x02\x2E\x48\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;

/// From now on the instruction that asks the processor for its features faults on the calling thread.
bool forbidAskingTheProcessor() {
    return syscall(SYS_arch_prctl, ARCH_SET_CPUID, 0) == 0;
}

bool processorCanForbidAsking() {
    bool can = false;
    std::thread([&can] { can = forbidAskingTheProcessor(); }).join();
    return can;
}

bool isRedOverBlue(const std::optional<Image>& image) {
    const auto is = [](Colour colour, Colour expected) {
        return colour.red == expected.red && colour.green == expected.green && colour.blue == expected.blue;
    };
    return image && image->width() == 1 && image->height() == 2 && is(image->pixel(0, 0), {255, 0, 0}) &&
           is(image->pixel(0, 1), {0, 0, 255});
}

// Two threads that ask at once can leave SDL sure for the whole run that there is no SIMD, so none may ask.
TEST(DecodingTest, AThreadThatDecodesInTheBackgroundFindsTheProcessorsFeaturesAlreadyRead) {
    if (!processorCanForbidAsking()) GTEST_SKIP() << "this processor cannot forbid asking for its features";
    // Only a fresh process, in which SDL has not yet read them, shows who reads them first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto decodeAsked = [] {
        auto decoding = decodeInBackground([] {
            if (!forbidAskingTheProcessor()) std::exit(EXIT_FAILURE);
            return decodeImage(kRedOverBlue);
        });
        std::exit(isRedOverBlue(decoding.get()) ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    EXPECT_EXIT(decodeAsked(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace engine
