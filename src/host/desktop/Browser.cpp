#include "host/desktop/Browser.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unicode/uidna.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

#include "engine/core/Owned.h"

namespace zelvor {
namespace {

using engine::Owned;

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kWebSchemes[] = {"http", "https"};
/// Linux takes no argument of 32 pages or more, its closing zero included, and a page is 4 KiB at least.
constexpr std::size_t kLongestArgument = 32 * 4096 - 1;
/// How a browser turns a host name into ASCII, by Unicode's rules for international names: it checks the
/// direction of right-to-left names and the joiners, and keeps the new meaning of the four letters that
/// those rules once mapped. The STD3 rules it leaves off; they would drop what they forbid, and so open some
/// other host.
constexpr std::uint32_t kBrowsersConversion = UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                              UIDNA_NONTRANSITIONAL_TO_ASCII |
                                              UIDNA_NONTRANSITIONAL_TO_UNICODE;
/// What the rules would refuse and a browser does not check: the lengths of names and labels, and hyphens.
constexpr std::uint32_t kUncheckedByBrowsers = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                               UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                               UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;
/// What the URL Standard forbids in a host name in its ASCII form, besides blanks and control characters.
constexpr std::string_view kForbiddenInHost = "#%/:<>?@[\\]^|";
constexpr std::size_t kIPv4Bytes = 4;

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

/// The conversion that `kBrowsersConversion` names, made once; null if it cannot be made.
const UIDNA* browsersConversion() {
    static const Owned<UIDNA, uidna_close> conversion = [] {
        UErrorCode status = U_ZERO_ERROR;
        Owned<UIDNA, uidna_close> made(uidna_openUTS46(kBrowsersConversion, &status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return conversion.get();
}

/// What one conversion of a host said: the length of its ASCII form, and what it found wrong.
struct Conversion {
    std::int32_t length;
    UErrorCode status;
    std::uint32_t errors;
};

/// One conversion of the host into `ascii`, which says how long it must be if it is too short.
Conversion convertHost(const UIDNA& conversion, const std::string& host, std::string& ascii) {
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        uidna_nameToASCII_UTF8(&conversion, host.data(), static_cast<std::int32_t>(host.size()), ascii.data(),
                               static_cast<std::int32_t>(ascii.size()), &info, &status);
    return {length, status, info.errors};
}

/// The host in ASCII as a browser makes it, an international name in its ASCII form and every label that
/// already is one checked; nothing if a browser would refuse it.
std::optional<std::string> asciiHost(const std::string& host) {
    const UIDNA* conversion = browsersConversion();
    if (!conversion) return std::nullopt;
    std::string ascii;
    Conversion converted = convertHost(*conversion, host, ascii);
    if (converted.status == U_BUFFER_OVERFLOW_ERROR) {
        ascii.resize(static_cast<std::size_t>(converted.length));
        converted = convertHost(*conversion, host, ascii);
    }
    const bool isTaken = U_SUCCESS(converted.status) && (converted.errors & ~kUncheckedByBrowsers) == 0;
    if (!isTaken) return std::nullopt;
    ascii.resize(static_cast<std::size_t>(converted.length));
    return ascii;
}

/// The labels of a name, split at its dots.
std::vector<std::string_view> labelsOf(std::string_view name) {
    std::vector<std::string_view> labels;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = std::min(name.find('.', start), name.size());
        labels.push_back(name.substr(start, dot - start));
        if (dot == name.size()) return labels;
        start = dot + 1;
    }
}

/// The labels of a name as the parts of an IPv4 address: a final dot ends the last one.
std::vector<std::string_view> addressPartsOf(std::string_view name) {
    std::vector<std::string_view> parts = labelsOf(name);
    if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
    return parts;
}

/// A part of an IPv4 address as a browser reads it: decimal, hexadecimal after 0x, or octal after a leading
/// 0. A number too large for the type is still a number, and too large for any part.
std::optional<std::uint64_t> ipv4Number(std::string_view part) {
    if (part.empty()) return std::nullopt;
    int radix = 10;
    if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
        radix = 16;
        part.remove_prefix(2);
    } else if (part.size() >= 2 && part[0] == '0') {
        radix = 8;
        part.remove_prefix(1);
    }
    if (part.empty()) return 0;
    std::uint64_t number = 0;
    const char* end = part.data() + part.size();
    const auto [stop, error] = std::from_chars(part.data(), end, number, radix);
    if (stop != end) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::uint64_t>::max();
    return number;
}

/// A browser takes a name for an IPv4 address when its last label (before a final dot) is all digits or a
/// number as a part of an address is read, and then refuses it if it is none.
bool endsInANumber(const std::vector<std::string_view>& parts) {
    const std::string_view last = parts.back();
    const bool isDigits =
        !last.empty() && std::ranges::all_of(last, [](unsigned char byte) { return std::isdigit(byte); });
    return isDigits || ipv4Number(last).has_value();
}

/// Whether a browser reads the name as an IPv4 address: at most four parts, each but the last one byte, the
/// last filling the bytes that are left.
bool isIPv4Address(const std::vector<std::string_view>& parts) {
    if (parts.size() > kIPv4Bytes) return false;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const auto number = ipv4Number(parts[index]);
        const std::size_t bytes = index + 1 < parts.size() ? 1 : kIPv4Bytes + 1 - parts.size();
        if (!number || *number >= std::uint64_t{1} << (8 * bytes)) return false;
    }
    return true;
}

/// In ASCII, a name may still be nothing but dots, and the conversion maps some foreign blanks to spaces and
/// some foreign marks to ASCII ones that a browser forbids in a host, such as a slash.
bool isHostName(std::string_view asciiName) {
    const bool isPrintable =
        std::ranges::all_of(asciiName, [](char byte) { return byte > ' ' && byte < 0x7f; });
    const bool isAllowed = asciiName.find_first_of(kForbiddenInHost) == std::string_view::npos;
    const bool isOnlyDots = asciiName.find_first_not_of('.') == std::string_view::npos;
    const std::vector<std::string_view> parts = addressPartsOf(asciiName);
    return isPrintable && isAllowed && !isOnlyDots && (!endsInANumber(parts) || isIPv4Address(parts));
}

/// A browser reads a backslash before the query as a slash, which may end the host where libcurl reads on.
bool hasBackslashBeforeQuery(std::string_view address) {
    return address.substr(0, address.find_first_of("?#")).find('\\') != std::string_view::npos;
}

/// Whether the address is http or https with a host that it can look up. libcurl reads it by RFC 3986, and a
/// browser by the URL Standard: where the browser would find another host or none, the address is refused.
bool namesWebHost(const std::string& address) {
    if (hasBackslashBeforeQuery(address)) return false;
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
    const std::string scheme = partOf(url.get(), CURLUPART_SCHEME);
    if (std::ranges::find(kWebSchemes, scheme) == std::end(kWebSchemes)) return false;
    // The parser also forgives one slash or three before the host, where a link must have two.
    const std::string_view afterScheme = std::string_view(address).substr(scheme.size());
    if (!afterScheme.starts_with("://") || afterScheme.starts_with(":///")) return false;
    // The parser has checked an IPv6 address; a browser takes none with a zone.
    const std::string host = partOf(url.get(), CURLUPART_HOST);
    if (host.starts_with('[')) return partOf(url.get(), CURLUPART_ZONEID).empty();
    const auto ascii = asciiHost(host);
    return ascii && isHostName(*ascii);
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
