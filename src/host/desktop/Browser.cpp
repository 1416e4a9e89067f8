#include "host/desktop/Browser.h"

#include <curl/curl.h>
#include <idn2.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <thread>

#include "engine/core/Owned.h"

namespace zelvor {
namespace {

using engine::Owned;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kWebSchemes[] = {"http", "https"};
/// Linux takes no argument of 32 pages or more, its closing zero included, and a page is 4 KiB at least.
constexpr std::size_t kLongestArgument = 32 * 4096 - 1;
/// As browsers and the resolver read international names. The STD3 rules would drop what they forbid, and
/// so open some other host.
constexpr int kHostConversion = IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL;

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool isOneWord(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); });
}

/// The part in the parser's spelling; empty if the address has none.
std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    const Owned<char, curl_free> owned(text);
    return text;
}

/// The host as the resolver is asked for it, an international name in its ASCII form; nothing if it has
/// no such form.
std::optional<std::string> asciiHost(const std::string& host) {
    if (std::ranges::all_of(host, [](unsigned char byte) { return byte < 0x80; })) return host;
    std::uint8_t* converted = nullptr;
    const int status =
        idn2_lookup_u8(reinterpret_cast<const std::uint8_t*>(host.c_str()), &converted, kHostConversion);
    const Owned<std::uint8_t, idn2_free> owned(converted);
    if (status != IDN2_OK) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(converted));
}

/// In ASCII, a name may still be nothing but dots, and the conversion maps some foreign blanks to spaces.
bool isHostName(std::string_view asciiName) {
    const bool isPrintable =
        std::ranges::all_of(asciiName, [](char byte) { return byte > ' ' && byte < 0x7f; });
    return isPrintable && asciiName.find_first_not_of('.') != std::string_view::npos;
}

/// Whether the address is http or https, read as a browser reads it, with a host that it can look up.
bool namesWebHost(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = partOf(url.get(), CURLUPART_SCHEME);
    if (std::ranges::find(kWebSchemes, scheme) == std::end(kWebSchemes)) return false;
    // The parser also forgives one slash or three before the host, where a link must have two.
    const std::string_view afterScheme = std::string_view(address).substr(scheme.size());
    if (!afterScheme.starts_with("://") || afterScheme.starts_with(":///")) return false;
    const auto host = asciiHost(partOf(url.get(), CURLUPART_HOST));
    return host && isHostName(*host);
}

}  // namespace

std::optional<std::string> webAddressIn(std::string_view text) {
    const std::string address(trimmed(text));
    const bool isOneArgument = address.size() <= kLongestArgument;
    if (!isOneArgument || !isOneWord(address) || !namesWebHost(address)) return std::nullopt;
    return address;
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
