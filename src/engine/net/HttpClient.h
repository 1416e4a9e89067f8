#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct NetworkOptions {
    /// Off, no request leaves the process and none is answered.
    bool enabled = true;
    /// A file of certificates to trust in place of the system's.
    std::string trustedCertificates{};
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    std::size_t sizeLimit = std::size_t{4} << 20;
};

/// Fetches files over verified HTTPS on a worker thread, and answers on the main one.
class HttpClient {
public:
    /// The body of a complete 2xx response; nothing after any kind of failure.
    using Response = std::optional<std::string>;
    using Callback = std::function<void(const Response&)>;

    explicit HttpClient(NetworkOptions options);
    /// Abandons what is still under way, without waiting for any server.
    ~HttpClient();

    void get(const std::string& address, Callback callback);

    /// Runs the callbacks of the requests that have ended.
    void deliverResponses();

private:
    class Worker;

    NetworkOptions options_;
    std::unique_ptr<Worker> worker_;  // started by the first request
};

HttpClient& httpClient();

}  // namespace engine
