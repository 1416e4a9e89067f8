#include "host/desktop/Browser.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <thread>

namespace zelvor {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kWebSchemes[] = {"http://", "https://"};

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool isOneWord(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); });
}

/// The host name of an http or https address, without any user before it or port after it; empty if the
/// text is none.
std::string_view webHostIn(std::string_view text) {
    const auto scheme = std::ranges::find_if(kWebSchemes, [text](std::string_view candidate) {
        return text.size() >= candidate.size() &&
               strncasecmp(text.data(), candidate.data(), candidate.size()) == 0;
    });
    if (scheme == std::end(kWebSchemes)) return {};
    std::string_view authority = text.substr(scheme->size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    authority.remove_prefix(authority.rfind('@') + 1);  // npos + 1 is 0
    // An IPv6 address stands in brackets, and a bracket left open leaves nothing.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

std::optional<std::string> webAddressIn(std::string_view text) {
    const std::string_view address = trimmed(text);
    if (!isOneWord(address) || webHostIn(address).empty()) return std::nullopt;
    return std::string(address);
}

bool startBrowser(std::string address) {
    char opener[] = "xdg-open";
    char* const arguments[] = {opener, address.data(), nullptr};
    // The game ignores SIGPIPE, and an ignored signal would stay ignored in the opener and its browser.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, opener, nullptr, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace zelvor
