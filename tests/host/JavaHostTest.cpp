#include <sstream>

#include "Process.h"
#include "services/WebServer.h"
#include "state/SettingKeys.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// Runs Host.java in a real JVM, on saves that are one mode start short of the rate prompt.
class JavaHostTest : public GameTest {
protected:
    void SetUp() override {
        options.dataDirectory = savesStem_ + "😀";
        launch();
        settings().setInt(setting::kModeStarts, 9);
        shutDown();
    }

    std::vector<std::string> runHost() { return runJava({"Host", options.resourceDirectory, savesStem_}); }

    /// Every line of output but stack frames, and so every complaint of the JVM's checks.
    std::vector<std::string> runJava(const Process::Words& mainClassAndArguments,
                                     const std::string& preload = "",
                                     const Process::Words& environment = {}) {
        compile();
        // The JVM has its own use for SIGSEGV, and frees little before it exits.
        Process::Words words = {("LD_PRELOAD=" ZELVOR_JVM_PRELOAD) + preload,
                                "ASAN_OPTIONS=handle_segv=0:detect_leaks=0", "SDL_AUDIODRIVER=dummy",
                                "ZELVOR_REMOTE_URL="};
        words.insert(words.end(), environment.begin(), environment.end());
        words.insert(words.end(),
                     {ZELVOR_JAVA, "-Xcheck:jni", "-XX:-UsePerfData",
                      "-Djava.library.path=" + programDirectory().string(), "-cp", directory.path()});
        words.insert(words.end(), mainClassAndArguments.begin(), mainClassAndArguments.end());
        Process java(words);
        EXPECT_EQ(java.exitStatus(), 0) << java.output();

        std::vector<std::string> lines;
        std::istringstream output(java.output());
        for (std::string line; std::getline(output, line);) {
            // The JVM says so when it has picked up options from the environment.
            if (!line.starts_with("\tat ") && line.find("Picked up ") == std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }

    std::string bridgeSource = readFile(ZELVOR_SOURCE_DIR "/src/host/jni/zelvor/Bridge.java").value();

private:
    void compile() {
        const Path bridgeFile = directory.path() / "Bridge.java";
        writeFile(bridgeFile, bridgeSource);
        Process javac(
            {ZELVOR_JAVAC, "-d", directory.path(), bridgeFile, (ZELVOR_SOURCE_DIR "/tests/host/Host.java"),
             (ZELVOR_SOURCE_DIR "/tests/host/Probe.java"), (ZELVOR_SOURCE_DIR "/tests/host/LinkHost.java")});
        ASSERT_EQ(javac.exitStatus(), 0) << javac.output();
    }

    /// The host adds the smile itself, since the locale may not let one through the command line.
    std::string savesStem_ = directory.path() / "saves";
};

TEST_F(JavaHostTest, HearsTheRequestsAndAnswersTheRatePrompt) {
    EXPECT_THAT(
        runHost(),
        ElementsAre(R"({"calling_method_name":"rateGame","calling_method_params":{}})",
                    HasSubstr(R"({"key_heighScore":"0"})"),
                    HasSubstr("UnsupportedOperationException: no leaderboard"), "back in the foreground",
                    R"({"calling_method_name":"requestRateGame","calling_method_params":{}})",
                    R"({"calling_method_name":"exitGameNow","calling_method_params":{}})"));
    launch();
    EXPECT_EQ(settings().getInt(setting::kRatePrompt), 6);
    EXPECT_EQ(settings().getInt(setting::kModeStarts), 11);
}

TEST_F(JavaHostTest, WithoutTheReceivingMethodTheGameGoesOnUnheard) {
    const std::string name = "receive(";
    bridgeSource.replace(bridgeSource.find(name), name.size(), "overhear(");
    EXPECT_THAT(runHost(), ElementsAre("back in the foreground"));
    launch();
    EXPECT_EQ(settings().getInt(setting::kModeStarts), 11);
}

TEST_F(JavaHostTest, TheUpdateScreenComesOnlyIfTheJavaHostSaysThatItOpensTheLink) {
    const std::string link = "https://example.org/zelvor?from=😀";
    WebServer server;
    server.serve("/files/LinkGame.txt", WebServer::response(200, link));
    server.serve("/files/checkUpdateGame.txt", WebServer::response(200, "true"));
    const Path trusted = directory.path() / "trusted.pem";
    writeFile(trusted, server.certificatePem());
    // As the host prints it, which no locale can garble, and as an envelope writes it.
    const std::string escapedLink = R"(https://example.org/zelvor?from=\ud83d\ude00)";
    const std::string asked = "asked about " + escapedLink;
    const std::pair<const char*, std::vector<testing::Matcher<const std::string&>>> cases[] = {
        {"yes",
         {asked, R"({"calling_method_name":"moreGame","calling_method_params":{"IdMoreGame":")" +
                     escapedLink + R"("}})"}},
        {"no", {asked}},
        {"throw", {asked, HasSubstr("IllegalStateException: no answer")}},
    };
    for (const auto& [answer, lines] : cases) {
        SCOPED_TRACE(answer);
        const auto saves = directory.path() / answer;
        EXPECT_THAT(runJava({"LinkHost", options.resourceDirectory, saves, answer}, " " ZELVOR_TRUST_PRELOAD,
                            // Where the locale can hold nothing beyond ASCII, so that no conversion by it
                            // can pass unseen, whatever the machine's own.
                            {"LC_ALL=C", "no_proxy=*", "ZELVOR_TRUSTED_CERTIFICATES=" + trusted.string(),
                             "ZELVOR_REMOTE_URL=" + server.address("/files")}),
                    ElementsAreArray(lines));
    }
}

TEST_F(JavaHostTest, AQuestionToJavaKeepsNoReferenceInTheCallThatAsksItNotEvenWhenJavaThrows) {
    // Each question reads the text afresh, so a reference kept by either would be kept as many times.
    constexpr int kQuestions = 40;
    std::vector<testing::Matcher<const std::string&>> lines = {"yes 40, kept 0", "no 0, kept 0"};
    lines.insert(lines.end(), kQuestions, HasSubstr("IllegalStateException: no answer"));
    lines.emplace_back("thrown, no 0, kept 0");
    // The count at work: a call that keeps references is seen to keep each.
    lines.emplace_back("held 3, kept 3");
    EXPECT_THAT(runJava({"Probe", std::to_string(kQuestions), "3"}), ElementsAreArray(lines));
}

}  // namespace
}  // namespace zelvor
