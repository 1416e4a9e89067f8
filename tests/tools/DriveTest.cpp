/*
 * Tests the script language at two levels. The first group runs scripts inside the test's own
 * process, against the game that the fixture holds, and reads the JSON that `state` prints. The
 * second runs the finished program through a shell and judges it by its exit status, its two
 * output streams and the files it leaves. For the contest over a save folder, one copy is kept
 * alive on a pipe while a second is started beside it.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <utility>

#include "actionpuzzle/LevelFile.h"
#include "engine/bridge/Json.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/SaveFolderLock.h"
#include "harness/Script.h"
#include "play/PlayScene.h"
#include "services/HostMessages.h"
#include "state/SettingKeys.h"
#include "support/Eventually.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

// The whole line that `state` prints at the menu. It has no members of a play, as none is running.
constexpr const char* kMenuState = R"({"popups":[],"scene":"menu","sent":[],"sounds":[]})"
                                   "\n";

class ScriptTest : public GameTest {
protected:
    std::string run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        runScript(*game, in, out);
        return out.str();
    }

    // The whole output is parsed as one value, so the script itself should print nothing. The game
    // carries on from one call to the next within a test.
    Value stateAfter(const std::string& script) { return parseJson(run(script + "\nstate")).value(); }
};

TEST_F(ScriptTest, StateHasTheMembersOfEachMode) {
    const std::pair<std::string, std::vector<std::string>> kModes[] = {
        {"puzzle 3", {"level", "shots", "stars"}},
        {"action 3", {"level", "shots", "stars", "score", "birds"}},
        {"arcade", {"score"}},
    };
    for (auto [mode, expected] : kModes) {
        const Value seen = stateAfter("start " + mode);
        std::vector<std::string> members;
        for (const auto& member : *seen.getIf<ValueMap>()) members.push_back(member.first);
        expected.insert(expected.end(), {"scene", "popups", "sent", "sounds", "finished", "flying", "loaded",
                                         "next", "balls"});
        EXPECT_THAT(members, UnorderedElementsAreArray(expected));
        // The scene is the mode without its level: "puzzle 3" starts with "puzzle".
        EXPECT_THAT(mode, StartsWith(seen["scene"].asText()));
        // Arcade has no level, and a member that is absent reads as an empty value.
        EXPECT_EQ(seen["level"], mode == "arcade" ? Value() : 3);
        EXPECT_EQ(seen["finished"], Value(false));
    }
}

TEST_F(ScriptTest, FireLandsAShotAndStateShowsItOnce) {
    const LevelFile::Item ball{{0, 0}, kTypeItemBallNormal, 6};
    const LevelFile::Item bird{{0, 1, kTypeArrContainerBallTwo}, kTypeItemBallBird};
    const LevelFile level{.shots = 9, .items = {ball, bird}};
    // As the first replacement in this test, this also restarts the game, which then finds the new
    // level.
    replaceResource(LevelFile::resourceName(1), formatPropertyList(level.write()));

    const Value seen = stateAfter("start action 1\nfire 0");
    // Each ball is screen row, column, type and colour. The first is the level's own, the second
    // is the shot, come to rest in column 5 of the top row, and the third is the bird, which has
    // no colour and so gives -1. The bird's row 0 in family two is screen row 1.
    const ValueList balls{ValueList{0, 0, 0, 6}, ValueList{0, 5, 0, 6}, ValueList{1, 1, 1, -1}};
    EXPECT_EQ(seen["balls"], Value(balls));
    EXPECT_EQ(seen["shots"], Value(8));
    EXPECT_EQ(seen["birds"], Value(1));
    EXPECT_EQ(seen["flying"], Value(false));
    EXPECT_EQ(seen["sounds"], Value(ValueList{"sounds/stick.wav"}));
    // The first `state` took the sounds with it, so a second one straight after has none to show.
    EXPECT_EQ(stateAfter("")["sounds"], Value(ValueList()));
}

TEST_F(ScriptTest, ASeedDecidesThePlay) {
    const auto playWith = [this](const std::string& seed) {
        // The seed comes before the start, so that it also governs what the play begins with. Each
        // run goes on in the same game, so equal output also means that the play before it left no
        // trace.
        return run("seed " + seed + "\nstart arcade\nfire 20\nfire -62\nframes 900\nstate");
    };
    EXPECT_EQ(playWith("5"), playWith("5"));
    EXPECT_NE(playWith("5"), playWith("6"));
}

TEST_F(ScriptTest, FingersAreToldApart) {
    // Finger 1 goes down and moves to the right, which turns the gun to a positive angle.
    run("start arcade\ndown 240 400 1\nmove 300 400 1");
    EXPECT_GT(runningLayer<PlayScene>()->getGun()->getAngleRotation(), 0);
    // A line without a finger's number means a finger other than 1, so the first lift fires
    // nothing. Finger 1 is then cancelled, and its own lift fires nothing either.
    EXPECT_EQ(stateAfter("up 300 400\ncancel 1\nup 300 400 1")["flying"], Value(false));
    // The other way round: cancelling the unnumbered finger leaves finger 1 down, and lifting that
    // one fires.
    EXPECT_EQ(stateAfter("down 240 400 1\ncancel\nup 240 400 1")["flying"], Value(true));
}

TEST_F(ScriptTest, DuringAFadeTheSceneIsTheIncomingOne) {
    // The tap is at `at::kPuzzleMode`, and no frame is stepped between it and `state`.
    EXPECT_EQ(stateAfter("tap 240 520")["scene"], Value("puzzle-select"));
}

TEST_F(ScriptTest, StateShowsPopupsAndWhatWasSentToTheHost) {
    EXPECT_EQ(stateAfter("back")["popups"], Value(ValueList{int{kTypePopupExitGame}}));
    // 80 frames are `kPanelSteps`, enough for the popup to come to rest, and the tap is at
    // `at::kQuitYes`.
    EXPECT_EQ(stateAfter("frames 80\ntap 145 344")["sent"],
              Value(ValueList{Message{message::kExitGame, ValueMap()}.toEnvelope()}));
}

TEST_F(ScriptTest, ReplyPassesOnTheRestOfItsLine) {
    Value heard;
    bridge().addReplyHandler(
        "group", "name", [&](Node*, const Value& reply) { heard = reply; }, *runningLayer());
    run(R"(reply {"calling_method_name": "name", "calling_method_params": "two  words"})"
        "\nframes 1");
    // Both spaces survive, which shows that the rest of the line is not split into words and
    // joined again.
    EXPECT_EQ(heard, Value("two  words"));
}

TEST_F(ScriptTest, PngDrawsTheScreenToScale) {
    const Path file = directory.path() / "screen.png";
    EXPECT_THAT(run("png " + file.string() + " 0.25"), IsEmpty());
    // A quarter of a screen of 480 by 800.
    EXPECT_THAT(measureImage(readFile(file).value()).value(), FieldsAre(120, 200));
}

TEST_F(ScriptTest, ABadLineIsNamedByItsNumber) {
    // Some of these are well formed and fail only on their values or on the moment: `fire 0` has
    // no play to fire in, as none of the starts before it succeeds.
    for (const std::string line :
         {"dance", "start", "start chess", "start puzzle 0", "start puzzle 511", "start action 301", "tap 1",
          "tap 1 two", "tap nan 1", "tap 1 2 3", "frames -1", "frames 1.5", "seed -1", "fire 0",
          "png /no/such/directory/a.png 0.1", "png a.png 0"}) {
        // The remark and the empty line count as well, which makes the bad line the third.
        EXPECT_THAT([&] { run("# a remark\n\n" + line); },
                    ThrowsMessage<ScriptError>(StartsWith("line 3 (" + line)));
    }
}

// The program

class DriveTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out;
        std::string errors;
    };

    /// Runs it in the test's directory, so every path is relative to that. One that hangs is ended, with the
    /// status that `timeout` gives it.
    Outcome drive(const std::string& arguments, const std::string& script) const {
        // The script goes through a file, so the shell never interprets its text.
        replaceFile(directory.path() / "in", script);
        const int status =
            std::system(inTestDirectory(driveCommand(arguments) + " <in >out 2>errors").c_str());
        // An exit status means something only if the shell ended normally; -1 stands for an end by
        // a signal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, contentOf("out"), contentOf("errors")};
    }

    std::string inTestDirectory(const std::string& command) const {
        return "cd " + directory.path().string() + " && " + command;
    }

    /// As a player runs it, to whom file permissions apply, even where the test runs as root.
    std::string driveCommand(const std::string& arguments) const {
        // Root passes over file permissions by these two capabilities. Taking them out of the
        // bounding set keeps the program from gaining them when it is executed, and without that a
        // file with no permissions would open after all.
        const std::string asPlayer =
            geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search " : "";
        return asPlayer + "timeout " + std::to_string(kLongestRunSeconds) + ' ' +
               (programDirectory() / "zelvor-drive").string() + ' ' + arguments;
    }

    static constexpr int kLongestRunSeconds = 60;

    std::string contentOf(const std::string& name) const { return readFile(directory.path() / name).value(); }

    TemporaryDirectory directory;
};

TEST_F(DriveTest, AtTheEndOfItsInputItSavesAndSucceeds) {
    EXPECT_THAT(drive("--data-dir saves", "state\nstart arcade"), FieldsAre(0, kMenuState, ""));
    // The count can only be read if the program wrote its settings before it ended, since a
    // missing file makes `contentOf` throw.
    EXPECT_EQ(parsePropertyList(contentOf("saves/Settings.plist")).value()[setting::kModeStarts], Value(1));
}

TEST_F(DriveTest, ABadLineEndsItWithAMessage) {
    // The first `state` is answered before the bad line is met, and the one after it never runs,
    // so the output holds one state.
    EXPECT_THAT(drive("--data-dir saves", "state\ndance\nstate"),
                FieldsAre(2, kMenuState, HasSubstr("line 2")));
}

TEST_F(DriveTest, ItTakesItsResourcesFromWhereItIsTold) {
    // One picture is taken out of the folder, so a complaint that names it shows that this folder
    // was the one read. The program still succeeds without it.
    std::filesystem::remove(linkResources(directory.path() / "own") / "bg_home.jpg");
    EXPECT_THAT(drive("--resources own --data-dir saves", ""), FieldsAre(0, "", HasSubstr("bg_home.jpg")));
}

TEST_F(DriveTest, SavesThatAnotherCopyHoldsAreLeftAlone) {
    // This process holds the folder itself, for as long as the test runs.
    const SaveFolderLock held(directory.path() / "saves");
    EXPECT_THAT(
        drive("--data-dir saves", "start arcade"),
        FieldsAre(1, "", "zelvor-drive: the saves in saves are in use by another copy of the game\n"));
    // The script would have started a play, so a settings file here would mean that the refused
    // copy had written to the folder.
    EXPECT_FALSE(exists(directory.path() / "saves" / Settings::kFileName));
}

/// A copy of the game that plays on until it is closed.
class RunningCopy {
public:
    // The command begins by changing to the test's directory, so both files land there. The shell
    // writes the second only once the copy has ended, which makes it the sign of that end.
    RunningCopy(const std::string& command, Path directory)
        : directory_(std::move(directory)),
          input_(popen((command + " >first; echo $? >first-status").c_str(), "w")) {}
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;
    ~RunningCopy() { close(); }

    /// Whether it has come up, to take a line and answer it; false if it ended first.
    bool answers() {
        std::fputs("state\n", input_);
        // Without this the line could stay in the buffer, and both sides would wait.
        std::fflush(input_);
        return eventually(
                   [this] { return !contentOf("first").empty() || exists(directory_ / "first-status"); }) &&
               !contentOf("first").empty();
    }

    /// Ends its input, and with it the copy, and returns its status.
    std::string close() {
        // `pclose` ends the input and waits for the shell, so the status is on disk before it is
        // read. The exchange leaves a null behind, so the destructor can call this again without
        // closing twice.
        if (input_) pclose(std::exchange(input_, nullptr));
        return contentOf("first-status");
    }

private:
    // The files may not exist yet while `answers` is waiting, and that counts as empty.
    std::string contentOf(const std::string& name) const { return readFile(directory_ / name).value_or(""); }

    Path directory_;
    FILE* input_;
};

TEST_F(DriveTest, WhateverStandsInTheSaveFolderASecondCopyIsTurnedAwayAndNoneWaits) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const Path&)> put;
        bool removedWhileRunning = false;
    };
    const auto file = [](const Path& path) { replaceFile(path, ""); };
    // Each case puts something else in the place of `.lock` before the first copy starts. The
    // named pipe is there because opening one can block until its other end is opened; a copy that
    // waited on it would be ended by `timeout` and give another status than 1.
    const Case cases[] = {
        {"nothing", [](const Path&) {}},
        {"a file", file},
        {"a directory", [](const Path& path) { fs::create_directory(path); }},
        {"a dangling link", [](const Path& path) { fs::create_symlink("no/such/folder", path); }},
        {"a file that may not be opened",
         [&](const Path& path) {
             file(path);
             fs::permissions(path, fs::perms::none);
         }},
        {"a named pipe", [](const Path& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
        {"a file removed while the game runs", file, true},
    };
    for (const Case& at : cases) {
        const Path saves = directory.path() / "saves";
        fs::remove_all(saves);
        fs::create_directory(saves);
        at.put(saves / ".lock");
        // Output left from the case before would make `answers` take it for the new copy's.
        fs::remove(directory.path() / "first-status");
        fs::remove(directory.path() / "first");

        RunningCopy first(inTestDirectory(driveCommand("--data-dir saves")), directory.path());
        if (!first.answers()) {
            ADD_FAILURE() << "the first copy never came up on " << at.name;
            // The other cases still run, and leaving the body closes this copy.
            continue;
        }
        // The name is free again while the first copy plays on, so the second could make a new
        // file there. A lock that rested on that file alone would let it in.
        if (at.removedWhileRunning) fs::remove(saves / ".lock");
        EXPECT_THAT(
            drive("--data-dir saves", "start arcade"),
            FieldsAre(1, "", "zelvor-drive: the saves in saves are in use by another copy of the game\n"))
            << at.name;
        // The first copy has to have come through the other's attempt and ended normally; `echo`
        // adds the line's end.
        EXPECT_EQ(first.close(), "0\n") << at.name;
    }
}

TEST_F(DriveTest, BadArgumentsGetTheUsage) {
    // In turn: nothing at all, an option without its value, no save folder, and an unknown option.
    // The output stays empty although the script asks for a state, so no line of it is run.
    for (const char* arguments : {"", "--data-dir", "--resources own", "--data-dir saves --fast yes"}) {
        EXPECT_THAT(drive(arguments, "state"), FieldsAre(2, "", HasSubstr("usage"))) << arguments;
    }
}

}  // namespace
}  // namespace zelvor
