#include "bot/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "harness/TemporaryDirectory.h"

namespace zelvor {
namespace {

/// The whole life of a worker. It leaves without unwinding, since what it has inherited is its parent's.
[[noreturn]] void work(const Job& job, int number, const Path& result) {
    try {
        const TemporaryDirectory own;
        Harness game({own.path() / "saves", linkResources(own.path() / "resources")});
        writeText(result, job(game, number));
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        std::_Exit(EXIT_FAILURE);
    }
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

std::string runJobs(int first, int last, const Job& job) {
    const TemporaryDirectory results;
    const auto resultOf = [&](int number) { return results.path() / std::to_string(number); };
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int number = first; number <= last; ++number) {
        if (number - first >= cores) wait(nullptr);
        if (fork() == 0) work(job, number, resultOf(number));
    }
    while (wait(nullptr) > 0) continue;

    // However a worker fails, even to start, it leaves no result.
    std::string joined;
    for (int number = first; number <= last; ++number) {
        const auto text = readFile(resultOf(number));
        if (!text) throw std::runtime_error("job " + std::to_string(number) + " has failed");
        joined += *text;
    }
    return joined;
}

void writeText(const Path& path, const std::string& text) {
    if (const auto error = replaceFile(path, text)) throw std::system_error(error, path);
}

}  // namespace zelvor
