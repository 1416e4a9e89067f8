#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/storage/SaveFiles.h"

namespace engine {

/// Numbers kept by name from one run to the next. A name never written reads 0.
class Settings {
public:
    static constexpr const char* kFileName = "Settings.plist";

    explicit Settings(const SaveFiles& files);

    /// The file is there but may not be read: what it holds is unknown rather than absent.
    bool isWithheld() const { return withheld_; }
    /// The file was there but did not read as settings when the game started: they are lost, not new.
    bool wasDamaged() const { return damaged_; }

    int getInt(const std::string& key) const { return get(key).asInt(); }
    float getFloat(const std::string& key) const { return get(key).asFloat(); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, static_cast<double>(value)); }

    /// Writes the store out if it has changed. After a failure the next flush tries again.
    void flush();

private:
    Value get(const std::string& key) const;
    void set(const std::string& key, Value value);

    const SaveFiles& files_;
    ValueMap values_;
    bool withheld_ = false;
    bool damaged_ = false;
    bool changed_ = false;
};

Settings& settings();

}  // namespace engine
