#pragma once

#include <functional>
#include <string>

#include "harness/Harness.h"

namespace zelvor {

using Job = std::function<std::string(Harness& game, int number)>;

/// Runs the jobs `first` to `last` on all cores, and returns their texts in order. A process can hold only
/// one game, so each job gets a process and a freshly installed game of its own. Throws if any job fails.
std::vector<std::string> runJobs(int first, int last, const Job& job);

}  // namespace zelvor
