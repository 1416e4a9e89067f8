#pragma once

#include <iosfwd>
#include <stdexcept>

#include "harness/Harness.h"

namespace zelvor {

/// Its text names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays a script, one command a line, up to its end or its first bad line. ARCHITECTURE.md lists the
/// commands. Only `state` writes to `out`.
void runScript(Harness& game, std::istream& script, std::ostream& out);

}  // namespace zelvor
