// Preloaded into a host under test, in place of the system's certificates: each transfer trusts the file
// that ZELVOR_TRUSTED_CERTIFICATES names, as the harness's network options make it. It finds curl where the
// game does, without loading it any earlier.

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdlib>

namespace {

/// Curl as the game loaded it, which the JVM keeps out of the global scope.
void* curlFunction(const char* name) {
    static void* const curl = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    return curl ? dlsym(curl, name) : nullptr;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] CURL* curl_easy_init() {
    static auto* const init = reinterpret_cast<CURL* (*)()>(curlFunction("curl_easy_init"));
    static auto* const setOption =
        reinterpret_cast<CURLcode (*)(CURL*, CURLoption, ...)>(curlFunction("curl_easy_setopt"));
    CURL* handle = init ? init() : nullptr;
    const char* trusted = std::getenv("ZELVOR_TRUSTED_CERTIFICATES");
    if (handle && trusted) setOption(handle, CURLOPT_CAINFO, trusted);
    return handle;
}
