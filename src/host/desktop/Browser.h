#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvor {

/// The text without the blanks around it, if that is one http or https address with a host name that can be
/// looked up and that a browser reads as the same host, and short enough to be one argument of a program.
/// Anything else could make the desktop open a local file or start a program, open a browser on nothing or on
/// another host, or fail to start the browser at all.
std::optional<std::string> webAddressIn(std::string_view text);

/// Hands the address to the desktop's opener and does not wait for it. False if there is no opener.
bool startBrowser(std::string address);

}  // namespace zelvor
