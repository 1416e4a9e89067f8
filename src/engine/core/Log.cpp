/*
 * Sends debug lines to the system log, and error lines to a replaceable sink or, while that is
 * empty, to standard error.
 */
#include "engine/core/Log.h"

#include <syslog.h>

#include <cstdio>

namespace engine {
namespace {

std::function<void(const std::string&)> errorSink;

}  // namespace

void logDebug(const std::string& tag, const std::string& line) {
    // The fixed format keeps a percent sign in the text from being read as a directive.
    syslog(LOG_DEBUG, "%s: %s", tag.c_str(), line.c_str());
}

void logError(const std::string& line) {
    if (errorSink) {
        errorSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setErrorSink(std::function<void(const std::string&)> sink) {
    errorSink = std::move(sink);
}

}  // namespace engine
