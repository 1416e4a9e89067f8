#pragma once

#include <string>
#include <vector>

namespace zelvor {

/// The longest argument that Linux hands a program: 32 pages of 4 KiB, less the closing zero.
inline constexpr std::size_t kLongestArgument = 32 * 4096 - 1;

/// A well-formed address of exactly this many bytes.
inline std::string webAddressOfSize(std::size_t size) {
    std::string address = "https://example.com/";
    address.resize(size, 'a');
    return address;
}

/// Links that the desktop host opens, each exactly as it is.
inline std::vector<std::string> openedLinks() {
    std::vector<std::string> links = {
        "https://example.com/app",
        "HTTP://Example.com",
        "http://[::1]/x",
        "https://user@host.example/",
        "https://bücher.example/straße",
        "https://0x7f.1/",
        "https://example.com./",
        "https://xn--ls8h.la/",
        "https://💩.la/",
        "https://-a-.example/",
        "https://ab--cd.example/",
        "https://a..b.example/",
        "https://example.com/?q=a\\b#c\\d",
    };
    links.push_back(webAddressOfSize(kLongestArgument));
    return links;
}

/// Links that look like web addresses but lead nowhere, that no browser could be handed, or that a browser
/// would read otherwise.
inline std::vector<std::string> unopenedLinks() {
    std::vector<std::string> links = {
        "http://",
        "http:///x",
        "http:/x",
        "https://:443/x",
        "http://[]/",
        "http://]/",
        "https://%20/",
        "http://exa\u00a0mple.com/",
        "http://\u00a0/",
        "http://./",
        "https://\u3002/",
        "https://\u0301ab.example/",
        "https://a\xFF/",
        // Read otherwise by a browser, which takes a backslash for a slash, and so another host or none.
        "http://[]\\@example.com/",
        "http://%20\\@example.com/",
        "https://127.0.0.1\\@example.com/",
        "http://example.com\\@evil.example/",
        // Hosts that a browser refuses: with what it forbids in a host, an international label that is none
        // or that breaks the rules of right-to-left names or of joiners, a number that is no IPv4 address, or
        // an IPv6 address with a zone.
        "https://exa|mple.com/",
        "https://example.com\uff0fevil.example/",
        "https://xn--/",
        "https://xn--zz-zzzzzz/",
        "https://xn--a-ecp.example/",
        "https://1\u05d0.example/",
        "https://xn--1-0hc.example/",
        "https://a\u200db.example/",
        "https://999.999.999.999/",
        "https://1.2.3.4.0/",
        "https://1.16777216/",
        "https://0x100000000/",
        "https://99999999999999999999/",
        "https://09/",
        "https://09./",
        "https://[fe80::1%25eth0]/",
        // Schemes that libcurl knows and a browser does not open as a web page.
        "ftp://example.org/x",
        "smb://example.org/share",
        "gopher://example.org/",
    };
    links.push_back(webAddressOfSize(kLongestArgument + 1));
    return links;
}

}  // namespace zelvor
