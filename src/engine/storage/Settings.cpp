#include "engine/storage/Settings.h"

namespace engine {

Value Settings::get(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? Value() : entry->second;
}

void Settings::set(const std::string& key, Value value) {
    if (get(key) == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void Settings::flush() {
    if (changed_) changed_ = !files_.write(kFileName, values_);
}

}  // namespace engine
