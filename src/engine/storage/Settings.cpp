/*
 * Reads the stored values once at construction, serves gets and sets from memory, and writes the
 * whole map back on flush.
 */
#include "engine/storage/Settings.h"

#include <utility>

namespace engine {

Settings::Settings(const SaveFiles& files) : files_(files) {
    SaveFiles::Found found = files.find(kFileName);
    values_ = std::move(found.root);
    withheld_ = found.condition == SaveFiles::Condition::Forbidden;
    damaged_ = found.condition == SaveFiles::Condition::Damaged;
}

Value Settings::get(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? Value() : entry->second;
}

void Settings::set(const std::string& key, Value value) {
    // An equal value leaves the flag alone, so setting the same thing again costs no write at the
    // next flush.
    if (get(key) == value) return;
    values_[key] = std::move(value);
    changed_ = true;
}

void Settings::flush() {
    if (changed_) changed_ = !files_.write(kFileName, values_);
}

}  // namespace engine
