/*
 * Measures the sound effects from their samples. A small WAV reader turns each file into numbers
 * from -1 to 1, and the checks look at silent ends, peak level, the share of energy above 600 Hz
 * and loudness. The energy check compares the sound before and after a high-pass filter, and the
 * loudness check takes the strongest tenth of a second, so that long and short sounds can be
 * compared.
 */
#include <numbers>

#include "support/GameTest.h"

namespace zelvor {
namespace {

using Samples = std::vector<double>;

constexpr double kSampleRate = 44100;
constexpr double kPhoneSpeakerFloor = 600;  // Hz; a phone's speaker plays little below this.
constexpr const char* kEffects[] = {"destroyBall.wav", "stick.wav", "click_button.wav", "winGame.wav",
                                    "lose.wav"};

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t number = 0;
    // Goes from the last byte, the most significant, to the first: 44 AC 00 00 in hex becomes
    // AC44, which is 44100. Reading past the end throws.
    for (int i = size - 1; i >= 0; --i) number = number << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return number;
}

/// The samples of a 16-bit mono WAV file at 44.1 kHz, from -1 to 1.
Samples samplesOf(const std::string& file) {
    const std::string bytes = readFile(builtResources() / "sounds" / file).value();
    EXPECT_EQ(bytes.substr(0, 4) + bytes.substr(8, 4), "RIFFWAVE") << file;
    Samples samples;
    // Chunks follow the 12-byte RIFF header, each with a 4-byte tag and a 4-byte size before its
    // content. After a fmt chunk of 16 bytes at 12, the next starts at 12 + 8 + 16 = 36.
    for (std::size_t chunk = 12; chunk + 8 <= bytes.size(); chunk += 8 + littleEndian(bytes, chunk + 4, 4)) {
        const std::string tag = bytes.substr(chunk, 4);
        if (tag == "fmt ") {
            EXPECT_EQ(littleEndian(bytes, chunk + 10, 2), 1U) << file << " has one channel";
            EXPECT_EQ(littleEndian(bytes, chunk + 12, 4), 44100U) << file;
            EXPECT_EQ(littleEndian(bytes, chunk + 22, 2), 16U) << file << " has 16-bit samples";
        }
        if (tag != "data") continue;
        for (std::size_t at = chunk + 8; at + 2 <= chunk + 8 + littleEndian(bytes, chunk + 4, 4); at += 2) {
            // The cast to a signed type brings back the sign: FFFF is -1, not 65535. Dividing by
            // 32768 gives -1 up to just under 1.
            samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)) / 32768.0);
        }
    }
    return samples;
}

double energyOf(const Samples& samples) {
    // The 0.0 makes the sum a double; an int 0 would cut off each step.
    return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
}

/// What a speaker that plays nothing below `corner` would play: a two-pole Butterworth high-pass.
Samples highPassed(const Samples& samples, double corner) {
    // The corner as an angle per sample: 600 Hz gives about 0.085 radians.
    const double turn = 2 * std::numbers::pi * corner / kSampleRate;
    const double alpha = std::sin(turn) / std::numbers::sqrt2;
    const double cosine = std::cos(turn);
    // All coefficients are already divided by 1 + alpha. The three input weights b0, b1 and b0 add
    // up to 0, so a constant input fades to silence.
    const double b0 = (1 + cosine) / 2 / (1 + alpha), b1 = -(1 + cosine) / (1 + alpha);
    const double a1 = -2 * cosine / (1 + alpha), a2 = (1 - alpha) / (1 + alpha);
    Samples out;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
    for (const double in : samples) {
        out.push_back(b0 * in + b1 * in1 + b0 * in2 - a1 * out1 - a2 * out2);
        // Each exchange moves the last value one place back and stores the new one, ready for the
        // next sample.
        in2 = std::exchange(in1, in);
        out2 = std::exchange(out1, out.back());
    }
    return out;
}

/// How loud the loudest tenth of a second is, in dB of full scale: about as long as the ear sums a sound.
double loudnessOf(const Samples& samples) {
    const auto window = static_cast<std::size_t>(kSampleRate / 10);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // A running sum: the sample that leaves the window of 4410 is taken off again, so the
        // whole sound needs one pass.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // The divisor is the full window even for a shorter sound, which therefore counts as quieter.
    // A mean square of 0.01 gives -20 dB.
    return 10 * std::log10(most / static_cast<double>(window));
}

TEST(SoundsTest, EveryEffectStartsAndEndsInSilenceAndLeavesRoomForAnother) {
    constexpr double kHeadroom = 0.7;  // -3 dB, so that two effects at once hardly clip.
    constexpr std::size_t kEnd = 8;    // samples, a fifth of a millisecond
    constexpr double kQuietEnd = 0.05;
    for (const char* file : kEffects) {
        const Samples samples = samplesOf(file);
        // More than 16 samples, so that the two ends of 8 lie within the sound and do not overlap.
        ASSERT_GT(samples.size(), 2 * kEnd) << file;
        EXPECT_EQ(samples.front(), 0) << file;
        EXPECT_EQ(samples.back(), 0) << file;
        const auto loudest = [](auto first, auto last) {
            // Takes the largest absolute value. Reduction may happen in any order, which does not
            // matter for a maximum.
            return std::transform_reduce(
                first, last, 0.0, [](double a, double b) { return std::max(a, b); },
                [](double sample) { return std::abs(sample); });
        };
        EXPECT_LT(loudest(samples.begin(), samples.begin() + kEnd), kQuietEnd)
            << file << " starts with a click";
        EXPECT_LT(loudest(samples.end() - kEnd, samples.end()), kQuietEnd) << file << " ends with a click";
        EXPECT_LT(loudest(samples.begin(), samples.end()), kHeadroom) << file;
    }
}

TEST(SoundsTest, EveryEffectKeepsMostOfItsEnergyWhereAPhonePlaysIt) {
    for (const char* file : kEffects) {
        const Samples samples = samplesOf(file);
        // Filtered and whole sound have the same length, so their sums of squares compare
        // directly.
        EXPECT_GT(energyOf(highPassed(samples, kPhoneSpeakerFloor)), energyOf(samples) / 2) << file;
    }
}

TEST(SoundsTest, ThePopHeardAtEveryMatchIsQuieterThanEitherTune) {
    constexpr double kQuieterBy = 2;  // dB, about the least that one hears as quieter
    const double pop = loudnessOf(samplesOf("destroyBall.wav"));
    for (const char* tune : {"winGame.wav", "lose.wav"}) {
        // Levels are negative dB: against a tune at -18 the pop must stay below -20.
        EXPECT_LT(pop, loudnessOf(samplesOf(tune)) - kQuieterBy) << tune;
    }
}

}  // namespace
}  // namespace zelvor
