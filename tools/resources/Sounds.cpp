#include "Sounds.h"

#include "Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace resources {
namespace {

using Samples = std::vector<double>;

constexpr std::size_t kSampleRate = 44100;
constexpr double kAttack = 0.003;         // Seconds; any quicker and a note starts with a click.
constexpr double kRingsFor = 6;           // A note is dropped after this many decay times, at -52 dB.
constexpr double kFadeOut = 0.015;        // Seconds at the end of a note, so that it stops at exactly zero.
constexpr double kLoudnessWindow = 0.05;  // Seconds over which the ear sums a short sound.
constexpr double kHighestPeak = 0.6;      // Leaves room for two effects at once.
constexpr double kSnapSharpness = 1.2;    // The Q of a snap's band: wide enough to sound like noise.

// One sine of a voice. The higher ones are given less time, as in anything that is struck.
struct Partial {
    double multiple;
    double level;
    double lifetime;
};

// A burst of noise at the stroke, band-passed around a multiple of the pitch: what makes a pop snap rather
// than beep. Its lifetime is a share of the note's decay, as a partial's is.
struct Snap {
    double level = 0;
    double centre = 1;
    double lifetime = 1;
};

// An instrument: its partials, a slide from a multiple of the note's pitch onto the pitch itself, and a snap.
struct Voice {
    std::vector<Partial> partials;
    double slideFrom = 1;
    double slideTime = 1;
    Snap snap{};
};

const Voice kDroplet{{{1, 1, 1}, {2, 0.12, 0.5}}, 0.4, 0.016};
const Voice kBubble{kDroplet.partials, kDroplet.slideFrom, kDroplet.slideTime, {8, 4, 0.1}};
const Voice kThump{{{1, 1, 1}}, 2.2, 0.008};
const Voice kWoodBlock{{{1, 1, 1}, {2.4, 0.35, 0.45}, {4.1, 0.12, 0.25}}, 1.3, 0.004};
const Voice kChime{{{1, 1, 1}, {2, 0.3, 0.7}, {3, 0.08, 0.4}, {4, 0.14, 0.2}}};
const Voice kSigh{{{1, 1, 1}, {2, 0.35, 0.8}, {3, 0.16, 0.55}, {4, 0.05, 0.3}}, 1.04, 0.05};

// Everything is in C major, so effects that overlap still agree. Pitches are MIDI numbers.
// clang-format off
enum Pitch {
    C3 = 48, G3 = 55, C4 = 60, E4 = 64, F4 = 65, G4 = 67, A4 = 69,
    C5 = 72, E5 = 76, F5 = 77, G5 = 79, A5 = 81, C6 = 84, E6 = 88, G6 = 91, C7 = 96
};
// clang-format on

// One stroke of a voice. Times are in seconds; the decay is how long it takes to sink to 37%.
struct Note {
    double start;
    const Voice& voice;
    Pitch pitch;
    double decay;
    double level;
};

// A sound file: its notes, and the RMS level of its loudest moment in dB.
struct Effect {
    const char* file;
    double loudness;
    std::vector<Note> notes;
};

// clang-format off
const Effect kEffects[] = {
    // Three pops for the three balls of a match, over a soft thump. Heard most, so it stays below the tunes.
    {"destroyBall.wav", -19, {
        {0.000, kThump, G3, 0.022, 0.5},
        {0.000, kBubble, G5, 0.026, 1.0},
        {0.060, kBubble, C6, 0.026, 0.8},
        {0.115, kBubble, E6, 0.030, 0.6},
        {0.130, kChime, C7, 0.050, 0.07},
    }},
    {"stick.wav", -20, {
        {0, kWoodBlock, G5, 0.018, 1.0},
        {0, kThump, C5, 0.016, 0.3},
    }},
    {"click_button.wav", -20, {
        {0.000, kWoodBlock, G5, 0.008, 0.8},
        {0.022, kDroplet, C6, 0.014, 1.0},
    }},
    // Up the chord, a skip back, and the whole chord with a twinkle on top.
    {"winGame.wav", -15, {
        {0.00, kChime, C5, 0.11, 0.8},
        {0.11, kChime, E5, 0.11, 0.8},
        {0.22, kChime, G5, 0.11, 0.8},
        {0.33, kChime, C6, 0.13, 0.9},
        {0.55, kChime, G5, 0.08, 0.7},
        {0.66, kChime, E6, 0.24, 0.5},
        {0.66, kChime, C6, 0.24, 0.6},
        {0.67, kChime, G4, 0.24, 0.3},
        {0.67, kChime, C4, 0.24, 0.35},
        {0.80, kChime, G6, 0.12, 0.2},
        {0.90, kChime, C7, 0.14, 0.15},
    }},
    // Down to rest: a shrug rather than a scolding. Like the tick, it keeps above 600 Hz, where a phone's
    // speaker begins.
    {"lose.wav", -16, {
        {0.00, kSigh, C6, 0.12, 0.9},
        {0.20, kSigh, A5, 0.12, 0.9},
        {0.40, kSigh, F5, 0.13, 0.9},
        {0.66, kSigh, E5, 0.22, 0.8},
        {0.66, kSigh, C4, 0.22, 0.35},
    }},
};
// clang-format on

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

double hertz(Pitch pitch) {
    return 440 * std::exp2((pitch - A4) / 12.0);
}

double sampleOf(const Note& note, double time) {
    const Voice& voice = note.voice;
    // The integral of the sliding pitch, so that the wave stays continuous.
    const double slide = (voice.slideFrom - 1) * voice.slideTime * (1 - std::exp(-time / voice.slideTime));
    const double phase = kFullTurn * hertz(note.pitch) * (time + slide);
    double sum = 0;
    for (const auto& [multiple, level, lifetime] : voice.partials) {
        sum += level * std::sin(phase * multiple) * std::exp(-time / (note.decay * lifetime));
    }
    return sum * note.level;
}

// White noise from a fixed seed, so that every build makes the same files.
class Noise {
public:
    double next() {
        state_ = state_ * 1664525 + 1013904223;
        return static_cast<double>(state_) / std::numeric_limits<std::uint32_t>::max() * 2 - 1;
    }

private:
    std::uint32_t state_ = 1;
};

// A two-pole band-pass filter that lets its centre through at full strength.
class BandPass {
public:
    explicit BandPass(double centre) : turn_(kFullTurn * centre / kSampleRate) {}

    double filter(double in) {
        const double out = gain_ * (in - in2_) + feedback1_ * out1_ + feedback2_ * out2_;
        in2_ = std::exchange(in1_, in);
        out2_ = std::exchange(out1_, out);
        return out;
    }

private:
    double turn_;
    double alpha_ = std::sin(turn_) / (2 * kSnapSharpness);
    double gain_ = alpha_ / (1 + alpha_);
    double feedback1_ = 2 * std::cos(turn_) / (1 + alpha_);
    double feedback2_ = (alpha_ - 1) / (1 + alpha_);
    double in1_ = 0, in2_ = 0, out1_ = 0, out2_ = 0;
};

void play(const Note& note, Samples& mix) {
    const double length = note.decay * kRingsFor;
    const std::size_t first = samplesIn(note.start);
    const Snap& snap = note.voice.snap;
    Noise noise;
    BandPass band(hertz(note.pitch) * snap.centre);
    mix.resize(std::max(mix.size(), first + samplesIn(length)));
    for (std::size_t i = 0; i < samplesIn(length); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double burst =
            snap.level * band.filter(noise.next()) * std::exp(-time / (note.decay * snap.lifetime));
        mix[first + i] += (sampleOf(note, time) + burst * note.level) *
                          std::min({time / kAttack, 1.0, (length - time) / kFadeOut});
    }
}

double loudestRms(const Samples& mix) {
    const std::size_t window = samplesIn(kLoudnessWindow);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        energy += mix[i] * mix[i];
        if (i >= window) energy -= mix[i - window] * mix[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void setLoudness(Samples& mix, double decibels) {
    const auto [lowest, highest] = std::ranges::minmax(mix);
    const double gain =
        std::min(std::pow(10, decibels / 20) / loudestRms(mix), kHighestPeak / std::max(-lowest, highest));
    for (double& sample : mix) sample *= gain;
}

template <int size>
std::string littleEndian(auto number) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
    return bytes;
}

std::string chunk(const char* tag, const std::string& body) {
    return tag + littleEndian<4>(body.size()) + body;
}

std::string toWav(const Samples& mix) {
    constexpr int kPcm = 1, kChannels = 1, kBytesPerSample = 2;
    const std::string format = littleEndian<2>(kPcm) + littleEndian<2>(kChannels) +
                               littleEndian<4>(kSampleRate) + littleEndian<4>(kSampleRate * kBytesPerSample) +
                               littleEndian<2>(kBytesPerSample) + littleEndian<2>(8 * kBytesPerSample);
    std::string data;
    for (const double sample : mix) {
        data += littleEndian<kBytesPerSample>(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

void writeSounds(const Path& folder) {
    for (const Effect& effect : kEffects) {
        Samples mix;
        for (const Note& note : effect.notes) play(note, mix);
        setLoudness(mix, effect.loudness);
        writeFile(folder / effect.file, toWav(mix));
    }
}

}  // namespace resources
