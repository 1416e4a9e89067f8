/*
 * Saves a variable's old value, changes the variable, and on destruction restores the value or
 * unsets what was not set before.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace zelvor {

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    // The other constructor runs first, so the old value is saved before this one overwrites it.
    ScopedVariable(const char* name, const std::string& value) : ScopedVariable(name, std::nullopt) {
        setenv(name, value.c_str(), 1);
    }
    /// Unsets it.
    ScopedVariable(const char* name, std::nullopt_t) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Kept as a pointer, so the text must outlive this object.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace zelvor
