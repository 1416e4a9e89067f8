#pragma once

#include "WebServer.h"
#include "support/Eventually.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"

namespace zelvor {

/// A game, not yet launched, that may use the network, and a server that it trusts.
class NetworkTest : public GameTest {
protected:
    void SetUp() override {
        options.network.enabled = true;
        options.network.timeLimit = std::chrono::hours(1);
        trust(server);
    }

    void trust(const WebServer& trusted) {
        options.network.trustedCertificates = directory.path() / "trusted.pem";
        writeFile(options.network.trustedCertificates, trusted.certificatePem());
    }

    static std::string ok(const std::string& body) { return WebServer::response(200, body); }

    /// Delivers responses up to this one without a step, so that the game stays at the moment it is at.
    static HttpClient::Response fetch(const std::string& address) {
        const auto answer = std::make_shared<std::optional<HttpClient::Response>>();
        httpClient().get(address,
                         [answer](const HttpClient::Response& response) { answer->emplace(response); });
        EXPECT_TRUE(eventually([&] {
            httpClient().deliverResponses();
            return answer->has_value();
        }));
        return answer->value();
    }

    ScopedVariable noProxy{"no_proxy", "*"};
    WebServer server;
};

}  // namespace zelvor
