#include "NetworkTest.h"

namespace zelvor {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class HttpClientTest : public NetworkTest {
protected:
    ScopedVariable noRemoteFiles{"ZELVOR_REMOTE_URL", ""};
};

TEST_F(HttpClientTest, OnlyAWhole2xxResponseWithinTheSizeLimitCounts) {
    options.network.sizeLimit = 100;
    launch();
    const std::string largest(100, 'x');
    server.serve("/moved", ok("moved"));
    const struct {
        const char* what;
        std::string response;
        HttpClient::Response expected;
    } cases[] = {
        {"raw bytes", ok("a\0\xFF\r\n"s), "a\0\xFF\r\n"s},
        {"an empty body", ok(""), ""},
        {"another success", WebServer::response(203, "copy"), "copy"},
        {"a redirect", WebServer::redirectTo(server.address("/moved")), "moved"},
        {"at the limit", ok(largest), largest},
        {"over the limit", ok(largest + 'x'), {}},
        {"a page that is not found", WebServer::response(404, "true"), {}},
        {"a server's fault", WebServer::response(500, "true"), {}},
        {"a redirect to nowhere", WebServer::response(300, "true"), {}},
        {"a redirect to itself", WebServer::redirectTo(server.address("/file")), {}},
        {"a body cut short", ok("truer").substr(0, ok("true").size()), {}},
        {"no HTTP at all", "true", {}},
    };
    for (const auto& [what, response, expected] : cases) {
        server.serve("/file", response);
        EXPECT_EQ(fetch(server.address("/file")), expected) << what;
    }
}

TEST_F(HttpClientTest, FollowsNothingButHttps) {
    launch();
    WebServer plain(WebServer::Scheme::Http);
    plain.serve("/file", ok("true"));
    for (const std::string& address :
         {plain.address("/file"), "file://" + options.network.trustedCertificates}) {
        server.serve("/redirect", WebServer::redirectTo(address));
        EXPECT_EQ(fetch(address), std::nullopt) << address;
        EXPECT_EQ(fetch(server.address("/redirect")), std::nullopt) << address;
    }
    EXPECT_THAT(plain.requests(), IsEmpty());
}

TEST_F(HttpClientTest, RefusesAnUnknownCertificateAndOneForAnotherAddress) {
    WebServer impostor(WebServer::Scheme::Https, "192.0.2.1");
    trust(impostor);
    launch();
    for (WebServer* refused : {&server, &impostor}) {
        refused->serve("/file", ok("true"));
        EXPECT_EQ(fetch(refused->address("/file")), std::nullopt);
        EXPECT_THAT(refused->requests(), IsEmpty());
    }
}

TEST_F(HttpClientTest, GivesUpOnASilentServerAtTheTimeLimit) {
    options.network.timeLimit = 200ms;
    launch();
    server.serve("/file", WebServer::kSilence);
    EXPECT_EQ(fetch(server.address("/file")), std::nullopt);
}

// The time limit is an hour, so whatever waited for the silent server would never end this test.
TEST_F(HttpClientTest, ASilentServerHoldsUpNoStepNoOtherFetchAndNoQuitting) {
    launch();
    server.serve("/silent", WebServer::kSilence);
    httpClient().get(server.address("/silent"), [](const auto&) { ADD_FAILURE() << "it was answered"; });
    ASSERT_TRUE(eventually([&] { return !server.requests().empty(); }));

    std::vector<std::thread::id> answeredOn;
    httpClient().get(server.address("/other"),
                     [&](const auto&) { answeredOn.push_back(std::this_thread::get_id()); });
    EXPECT_TRUE(eventually([&] {
        game->frames(1);
        return !answeredOn.empty();
    }));
    EXPECT_THAT(answeredOn, ElementsAre(std::this_thread::get_id()));
    shutDown();
}

}  // namespace
}  // namespace zelvor
