#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// What a property list or a message can hold. Reading never fails: what is absent or of another type reads
/// as null, 0 or the empty text.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap>;

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueList value) : data_(std::move(value)) {}
    Value(ValueMap value) : data_(std::move(value)) {}

    bool operator==(const Value&) const = default;

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }

    /// The content if it is a `T`, else null.
    template <class T>
    const T* getIf() const {
        return std::get_if<T>(&data_);
    }
    const Variant& variant() const { return data_; }

    /// Numbers and decimal texts convert; what lies beyond the type's range is held at its end.
    int asInt() const;
    float asFloat() const;
    std::string asText() const;

    const Value& operator[](std::string_view key) const;

private:
    double asNumber() const;

    Variant data_;
};

}  // namespace engine
