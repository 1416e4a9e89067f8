/*
 * Turns values into JSON text and back through the jansson library. Writing builds a tree with
 * Encoder, dumps it into a string and then lowers the hex digits of its escapes; reading parses a
 * tree that decode copies into values. The Json handle frees the tree on return, so no result
 * points into it.
 */
#include "engine/bridge/Json.h"

#include <jansson.h>

#include <cctype>

#include "engine/core/Owned.h"

namespace engine {
namespace {

using Json = Owned<json_t, json_decref>;

/// Makes a new JSON value, or null for what JSON cannot hold, which the containers then refuse.
struct Encoder {
    json_t* operator()(std::monostate) const { return json_null(); }
    json_t* operator()(bool flag) const { return json_boolean(flag); }
    json_t* operator()(int integer) const { return json_integer(integer); }
    json_t* operator()(double real) const { return json_real(real); }
    json_t* operator()(const std::string& text) const { return json_stringn(text.data(), text.size()); }

    json_t* operator()(const ValueList& list) const {
        json_t* array = json_array();
        // The append takes over the new value's count and refuses a null one, so later elements
        // move up: 1, NaN, 2 becomes [1,2].
        for (const Value& value : list) json_array_append_new(array, std::visit(*this, value.variant()));
        return array;
    }

    json_t* operator()(const ValueMap& map) const {
        json_t* object = json_object();
        for (const auto& [key, value] : map) {
            json_object_set_new(object, key.c_str(), std::visit(*this, value.variant()));
        }
        return object;
    }
};

Value decode(json_t* json) {
    if (json_is_object(json)) {
        ValueMap map;
        for (void* entry = json_object_iter(json); entry; entry = json_object_iter_next(json, entry)) {
            map.emplace(json_object_iter_key(entry), decode(json_object_iter_value(entry)));
        }
        return map;
    }
    if (json_is_array(json)) {
        ValueList list;
        for (std::size_t index = 0; index < json_array_size(json); ++index) {
            list.push_back(decode(json_array_get(json, index)));
        }
        return list;
    }
    if (json_is_string(json)) return std::string(json_string_value(json), json_string_length(json));
    // Goes through a double so that asInt can hold it to the int range: 3000000000 reads as
    // 2147483647.
    if (json_is_integer(json)) return Value(json_number_value(json)).asInt();
    if (json_is_real(json)) return json_real_value(json);
    if (json_is_boolean(json)) return json_is_true(json);
    return {};
}

/// The library writes the digits of a \u escape in capitals; hosts are promised small letters.
void lowerUnicodeEscapes(std::string& json) {
    constexpr std::size_t kDigits = 4;
    // Resuming two characters on skips an escaped backslash, whose second half could otherwise
    // seem to begin an escape.
    for (auto slash = json.find('\\'); slash != std::string::npos; slash = json.find('\\', slash + 2)) {
        if (json[slash + 1] != 'u') continue;
        for (std::size_t digit = slash + 2; digit < slash + 2 + kDigits; ++digit) {
            json[digit] = static_cast<char>(std::tolower(json[digit]));
        }
    }
}

}  // namespace

std::string formatJson(const ValueMap& object) {
    const Json json(Encoder()(object));
    constexpr std::size_t kFlags = JSON_COMPACT | JSON_ENSURE_ASCII;
    // The first dump has no buffer and only measures; the second fills exactly that many bytes, so
    // both need the same flags.
    std::string text(json_dumpb(json.get(), nullptr, 0, kFlags), '\0');
    json_dumpb(json.get(), text.data(), text.size(), kFlags);
    lowerUnicodeEscapes(text);
    return text;
}

std::optional<Value> parseJson(std::string_view text) {
    // A text may hold a NUL, as one written by formatJson may.
    const Json json(json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, nullptr));
    // Broken text gives nothing, and so does a bare number or string, as jansson by default
    // accepts only an object or array at the top.
    if (!json) return std::nullopt;
    return decode(json.get());
}

bool canHoldText(std::string_view text) {
    return Json(json_stringn(text.data(), text.size())) != nullptr;
}

}  // namespace engine
