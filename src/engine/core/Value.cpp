/*
 * Reads loosely typed values without failing: a numeric reading goes through asNumber as a double
 * and is then clamped to the target type.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

template <class T>
T saturated(double number) {
    using Limits = std::numeric_limits<T>;
    // Clamps before the cast, which is undefined for a double out of range.
    return static_cast<T>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

double Value::asNumber() const {
    double number = 0;
    if (const auto* integer = getIf<int>()) number = *integer;
    if (const auto* real = getIf<double>()) number = *real;
    if (const auto* text = getIf<std::string>()) {
        // Leaves 0 if no number leads the text; "12px" gives 12.
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    // NaN would pass through the clamp unchanged.
    return std::isnan(number) ? 0 : number;
}

int Value::asInt() const {
    return saturated<int>(asNumber());
}

float Value::asFloat() const {
    return saturated<float>(asNumber());
}

std::string Value::asText() const {
    const auto* text = getIf<std::string>();
    return text ? *text : std::string();
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so the returned reference outlives the call.
    static const Value kAbsent;
    const auto* map = getIf<ValueMap>();
    if (!map) return kAbsent;
    const auto entry = map->find(key);
    return entry == map->end() ? kAbsent : entry->second;
}

}  // namespace engine
