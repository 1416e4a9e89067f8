#pragma once

#include <functional>
#include <string>

namespace engine {

/// A line for the system log, which a player never sees.
void logDebug(const std::string& tag, const std::string& line);

/// A fault that the program survives: one line on standard error.
void logError(const std::string& line);

/// Sends the error lines elsewhere; an empty sink sends them to standard error again.
void setErrorSink(std::function<void(const std::string&)> sink);

}  // namespace engine
