#pragma once

#include <openssl/ssl.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Owned.h"

namespace zelvor {

/// A real web server on loopback, with a self-signed certificate made for it alone.
class WebServer {
public:
    enum class Scheme { Https, Http };

    /// The bytes of a whole response.
    static std::string response(int status, const std::string& body, const std::string& headers = "");
    static std::string redirectTo(const std::string& address);
    /// In place of a response: the server listens to the request and says nothing.
    static constexpr const char* kSilence = "";

    explicit WebServer(Scheme scheme = Scheme::Https, const std::string& certifiedAddress = "127.0.0.1");
    ~WebServer();

    std::string address(const std::string& path = "") const { return origin_ + path; }
    const std::string& certificatePem() const { return certificatePem_; }

    /// A path that has been given nothing is not found.
    void serve(const std::string& path, const std::string& response);

    /// Nothing is answered for as long as the result lives.
    [[nodiscard]] std::unique_lock<std::mutex> holdBack() { return std::unique_lock(mutex_); }

    /// The paths asked for so far, with their queries.
    std::vector<std::string> requests() const;
    /// How many clients have come and hung up again.
    int visitsEnded() const { return visitsEnded_; }

private:
    void certify(const std::string& address);
    void acceptAll();
    void converse(int socket);
    std::string answer(const std::string& request);

    engine::Owned<SSL_CTX, SSL_CTX_free> tls_;
    std::string certificatePem_;
    int listener_;
    std::string origin_;
    mutable std::mutex mutex_;  // guards the two below
    std::map<std::string, std::string> responses_;
    std::vector<std::string> requests_;
    std::atomic<int> visitsEnded_ = 0;
    std::thread acceptor_;
};

}  // namespace zelvor
