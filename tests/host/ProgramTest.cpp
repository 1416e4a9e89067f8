#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string_view>

#include "Desktop.h"
#include "FakeBrowser.h"
#include "actionpuzzle/LevelFile.h"
#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "engine/Rights.h"
#include "engine/storage/PropertyList.h"
#include "host/desktop/DesktopHost.h"
#include "levels/LevelSource.h"
#include "services/WebServer.h"
#include "state/SettingKeys.h"
#include "support/GameTest.h"
#include "support/Jpegs.h"

namespace zelvor {
namespace {

constexpr Rect kWholeScreen{0, 0, kDesignSize.width, kDesignSize.height};
constexpr Vec2 kDialogOnlyButton{240, 336};
constexpr Vec2 kDialogFirstButton{152, 336};

Rect around(Vec2 point, float side = 30) {
    return Rect::centredOn(point, {side, side});
}

/// As the kernel tells it in a process's status, in the line "SigIgn: MASK", where signal N is bit N - 1.
bool ignores(const Path& status, int signal) {
    std::ifstream lines(status);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kIgnored = "SigIgn:";
        if (!line.starts_with(kIgnored)) continue;
        const std::uint64_t mask = std::stoull(line.substr(kIgnored.size()), nullptr, 16);
        return (mask >> (signal - 1)) & 1;
    }
    throw std::runtime_error("no ignored signals are told in " + status.string());
}

/// The same words, for a program that takes the remote files from `server`, and decodes a JPEG `width`
/// pixels wide only once `folder` holds a file "go", with a file "held" in it while it waits. A name set
/// again takes the later value.
Process::Words holdingDecodes(Process::Words words, const WebServer& server, const Path& folder, int width) {
    const Path trusted = folder / "trusted.pem";
    engine::writeFile(trusted, server.certificatePem());
    const std::string preloads = std::string(ZELVOR_TRUST_PRELOAD) + " " + ZELVOR_HELD_DECODES_PRELOAD;
    words.insert(words.end() - 1,
                 {"ZELVOR_REMOTE_URL=" + server.address("/files"), "no_proxy=*", "LD_PRELOAD=" + preloads,
                  "ASAN_OPTIONS=verify_asan_link_order=0", "ZELVOR_TRUSTED_CERTIFICATES=" + trusted.string(),
                  "ZELVOR_HELD_DECODES=" + folder.string(), "ZELVOR_HELD_WIDTH=" + std::to_string(width)});
    return words;
}

Path statusOf(const Process& process) {
    return "/proc/" + std::to_string(process.id()) + "/status";
}

/// The same words, for a program on which the rights of files hold as they do for a player, even if it is
/// root's.
Process::Words keepingToFileRights(Process::Words words) {
    if (geteuid() != 0) return words;
    const std::string overrides = "-dac_override,-dac_read_search";
    words.insert(words.end() - 1, {ZELVOR_SETPRIV, "--inh-caps=" + overrides, "--bounding-set=" + overrides});
    return words;
}

/// The real `zelvor` on a virtual desktop. The fixture's own game is its twin: it gets the same taps, and so
/// shows what the window must come to show before the next click can be made.
class ProgramTest : public GameTest {
protected:
    /// Starts a copy of the program that stands beside this test's resources. It finds no sound device.
    void startProgram(const std::string& storePage = "") {
        program.emplace(programWords(storePage));
        awaitTwin(kWholeScreen);
    }

    Process::Words programWords(const std::string& storePage = "") const {
        const Path copy = directory.path() / "zelvor";
        if (!exists(copy)) copy_file(programDirectory() / "zelvor", copy);
        if (!exists(directory.path() / "resources")) linkResources(directory.path() / "resources");
        // Looking for a session bus would start one, and D-Bus leaks when that fails.
        return {desktop.variable(),
                "SDL_VIDEODRIVER=x11",
                "SDL_RENDER_DRIVER=software",
                "SDL_FRAMEBUFFER_ACCELERATION=0",
                "SDL_AUDIODRIVER=none",
                "DBUS_SESSION_BUS_ADDRESS=disabled:",
                "XDG_DATA_HOME=" + dataHome_.string(),
                "PATH=" + browser.directory().string(),
                "ZELVOR_REMOTE_URL=",
                "ZELVOR_STORE_URL=" + storePage,
                copy};
    }

    Desktop::Pixels twinPixelsIn(Rect area) const { return desktop.pixelsIn(area, Engine::get().draw()); }

    void awaitTwin(Rect area) {
        const auto expected = twinPixelsIn(area);
        if (eventually([&] { return desktop.pixelsIn(area) == expected; })) return;
        throw std::runtime_error("the window never showed this " + state().scene + ": " +
                                 Desktop::explainDifference(desktop.pixelsIn(area), expected) + "\n" +
                                 program->output());
    }

    void click(Vec2 point) {
        awaitTwin(around(point));
        desktop.click(point);
        game->tap(point);
        game->frames(kPanelSteps);
    }

    void pressEscape() {
        desktop.typeEscape();
        game->back();
        game->frames(kPanelSteps);
    }

    /// Puts the dialog for the twin's last message on the twin, where it stays until it is removed.
    Node* showTwinDialog(const std::string& storePage = "") {
        Node* dialog = nullptr;
        DesktopHost(storePage, [&](const Dialog::Words& words) {
            dialog = runningLayer()->addChild(make<Dialog>(words));
            return false;
        })(game->takeSent().back());
        return dialog;
    }

    void expectCleanExit() {
        EXPECT_EQ(program->exitStatus(), 0);
        EXPECT_EQ(program->output(), "");
    }

    /// Starts a mode while the settings cannot be saved, as on a full disk, so that the start is saved only
    /// by the next flush. Returns the program's line about it.
    std::string startAModeUnsaved() {
        const Path inTheWay = programSaveDirectory() / (std::string(Settings::kFileName) + ".tmp");
        std::filesystem::create_directories(inTheWay);
        const int saved = programSetting(setting::kModeStarts);
        click(at::kPuzzleMode);
        EXPECT_TRUE(eventually([&] { return program->output().find("Cannot save") != std::string::npos; }));
        std::filesystem::remove(inTheWay);
        EXPECT_EQ(programSetting(setting::kModeStarts), saved);
        return program->output();
    }

    Path programSaveDirectory() const { return dataHome_ / "zelvor"; }
    SaveFiles programSaves() const { return SaveFiles(programSaveDirectory()); }
    int programSetting(const char* key) const { return Settings(programSaves()).getInt(key); }

    FakeBrowser browser;
    Desktop desktop;
    std::optional<Process> program;

private:
    Path dataHome_ = directory.path() / "data";
};

TEST_F(ProgramTest, AWinWithTheMouseIsThereAfterQuittingAndStartingAgain) {
    // One colour, so that a straight shot wins whatever the deal.
    const auto level = parseLevelPage("level 1 shots 1\n0 0 0 0 0 0 0 0 0 0 0\n", "the test", 1).front();
    replaceResource(LevelFile::resourceName(1), formatPropertyList(level.write()));
    startProgram();
    click(at::kActionMode);
    const Vec2 firstCell = shown<ItemLevelActionPuzzle>().front()->toWorld({});
    click(firstCell);

    // Nothing on screen tells when the gun takes touches, and the win popup ignores a click here.
    constexpr Vec2 kStraightUp{240, 700};
    ASSERT_TRUE(eventually([&] {
        desktop.click(kStraightUp);
        return Value(programSaves().read("SaveCountStarsActionPuzzle.plist"))["ItemCountStarActionPuzzle0"]
                   .asInt() > 0;
    }));
    game->frames(kPanelSteps);
    game->fire(0);
    game->frames(10 * kPanelSteps);
    ASSERT_THAT(state().popups, testing::ElementsAre(kTypePopupWinGameActionPuzzle));
    click(at::kWinHome);
    click(at::kQuit);
    click(at::kQuitYes);
    expectCleanExit();

    launch();
    startProgram();
    click(at::kActionMode);
    ASSERT_FALSE(shownSprites("star_item_puzzle.png").empty());
    awaitTwin(kWholeScreen);
}

TEST_F(ProgramTest, SigtermOrAClosedTerminalSavesTheSettingsAndExitsCleanly) {
    int starts = 0;
    for (const int signal : {SIGTERM, SIGHUP}) {
        launch();
        startProgram();
        const std::string failedSave = startAModeUnsaved();
        program->terminate(signal);
        EXPECT_EQ(program->exitStatus(), 0) << signal;
        EXPECT_EQ(program->output(), failedSave) << signal;
        EXPECT_EQ(programSetting(setting::kModeStarts), ++starts) << signal;
    }
}

TEST_F(ProgramTest, ClosingWhileThePictureDecodesTakesTheWindowAwayAtOnceAndSavesTheSettings) {
    constexpr int kPictureSide = 112;  // as wide as none of the game's own pictures
    WebServer server;
    server.serve("/files/EnableDownload.txt", WebServer::response(200, "true"));
    server.serve("/files/Image_Game.jpg", WebServer::response(200, jpeg::squares(kPictureSide)));
    const Path hold = directory.path() / "hold";
    std::filesystem::create_directory(hold);
    program.emplace(holdingDecodes(programWords(), server, hold, kPictureSide));
    awaitTwin(kWholeScreen);
    const std::string failedSave = startAModeUnsaved();
    ASSERT_TRUE(eventually([&] { return exists(hold / "held"); }));

    program->terminate();
    EXPECT_TRUE(eventually([&] { return !desktop.showsWindow(); }));
    EXPECT_TRUE(exists(hold / "held"));
    writeFile(hold / "go", "");
    EXPECT_EQ(program->exitStatus(), 0);
    EXPECT_EQ(program->output(), failedSave);
    EXPECT_EQ(programSetting(setting::kModeStarts), 1);
}

TEST_F(ProgramTest, LosingTheDisplaySavesTheSettings) {
    startProgram();
    startAModeUnsaved();
    // Else a frame that is being sent as the server goes would end the program by SIGPIPE, now and then.
    EXPECT_TRUE(ignores(statusOf(*program), SIGPIPE));
    desktop.close();
    EXPECT_EQ(program->exitStatus(), EXIT_FAILURE) << program->output();
    EXPECT_EQ(programSetting(setting::kModeStarts), 1);
}

TEST_F(ProgramTest, ASecondCopyOnTheSameSavesIsTurnedAwayUntilTheFirstEndsHoweverItEnds) {
    startProgram();
    Process second(programWords());
    EXPECT_EQ(second.exitStatus(), EXIT_FAILURE);
    EXPECT_EQ(second.output(), "Zelvor: the saves in " + programSaveDirectory().string() +
                                   " are in use by another copy of the game\n");

    click(at::kPuzzleMode);
    EXPECT_TRUE(eventually([&] { return programSetting(setting::kModeStarts) == 1; }));
    program->terminate(SIGKILL);
    launch();
    startProgram();
    click(at::kPuzzleMode);
    program->terminate();
    expectCleanExit();
    EXPECT_EQ(programSetting(setting::kModeStarts), 2);
}

TEST_F(ProgramTest, ACopyThatCannotLockItsSavesPlaysOnAndSavesNothing) {
    namespace fs = std::filesystem;
    const Path folder = programSaveDirectory();
    // Its files could be written, but the folder cannot be opened to be locked.
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    program.emplace(keepingToFileRights(programWords()));
    awaitTwin(kWholeScreen);
    click(at::kPuzzleMode);
    awaitTwin(kWholeScreen);
    program->terminate();

    EXPECT_EQ(program->exitStatus(), 0);
    EXPECT_EQ(program->output(), "Cannot lock the saves in " + folder.string() +
                                     ": Permission denied; the game plays on, and nothing is saved\n");
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(ProgramTest, AResizedWindowKeepsItsShapeClicksLandRightAndEscapeIsTheBackKey) {
    startProgram();
    // Wider than it is tall: the game would be squashed. Only the height was changed, so that is kept.
    desktop.resizeWindow({384, 320}, {192, 320});
    awaitTwin(kWholeScreen);
    desktop.click({20, 20});  // with no window manager, keys go where the pointer is
    pressEscape();
    click(at::kQuitYes);
    expectCleanExit();
}

TEST_F(ProgramTest, ADialogHoldsTheGameStillTakesAllInputAndDoesNotOutlastSigterm) {
    startProgram();
    click(at::kArcadeMode);
    click(at::kPause);
    click(at::kPauseRate);
    Node* dialog = showTwinDialog();
    awaitTwin(around(kDialogOnlyButton));
    desktop.click(at::kClosePopup);

    // The swap button turns for ever, even in a pause.
    const auto swapButton = desktop.pixelsIn(around(at::kSwap, 80));
    const auto buttonAtRest = desktop.pixelsIn(around(kDialogOnlyButton));
    desktop.press(kDialogOnlyButton);
    ASSERT_TRUE(eventually([&] { return desktop.pixelsIn(around(kDialogOnlyButton)) != buttonAtRest; }));
    EXPECT_TRUE(desktop.pixelsIn(around(at::kSwap, 80)) == swapButton);
    desktop.release();
    dialog->removeFromParent();

    click(at::kPauseRate);
    showTwinDialog();
    awaitTwin(around(kDialogOnlyButton));
    program->terminate();
    expectCleanExit();
}

TEST_F(ProgramTest, TheRatePromptOpensTheStorePageWithSigpipeAtItsDefaultAndIsRemembered) {
    const std::string storePage = "https://store.example/zelvor";
    settings().setInt(setting::kModeStarts, 9);
    settings().flush();
    programSaves().write(Settings::kFileName, saveFiles().read(Settings::kFileName));
    startProgram(storePage);
    click(at::kArcadeMode);
    click(at::kPause);
    click(at::kPauseHome);
    showTwinDialog(storePage);
    click(kDialogFirstButton);

    EXPECT_EQ(browser.takeOpened(), storePage);
    // What the game ignores would stay ignored in its browser, which a closed pipe could then not end.
    EXPECT_TRUE(ignores(statusOf(*program), SIGPIPE));
    EXPECT_FALSE(ignores(browser.status(), SIGPIPE));
    EXPECT_TRUE(eventually([&] { return programSetting(setting::kRatePrompt) == 6; }));
    program->terminate();
    expectCleanExit();
}

TEST(ProgramWithoutDisplayTest, SaysSoInOneLineAndFails) {
    const TemporaryDirectory home;
    Process program({"-i", "HOME=" + home.path().string(), programDirectory() / "zelvor"});
    EXPECT_EQ(program.exitStatus(), EXIT_FAILURE);
    EXPECT_EQ(program.output(), "Zelvor: cannot open a window: there is no display\n");
}

/// Where a program built with the sanitizers writes what they find, beside the password database: its
/// standard error is hushed while the system's sound libraries look for a device, and a report there would be
/// lost.
constexpr const char* kSanitizerReport = "sanitizer";

/// The words that start `zelvor` with no settings but these, under a password database of the test's own, in
/// which its user's entry names `home` as its home.
Process::Words withUsersHome(const Path& home, std::vector<std::string> variables) {
    const Path passwd = home.parent_path() / "passwd";
    const Path group = home.parent_path() / "group";
    const std::string user = std::to_string(getuid());
    const std::string usersGroup = std::to_string(getgid());
    engine::writeFile(passwd,
                      "player:x:" + user + ":" + usersGroup + ":Player:" + home.string() + ":/bin/sh\n");
    engine::writeFile(group, "player:x:" + usersGroup + ":\n");
    const std::string reportPath = "log_path=" + (home.parent_path() / kSanitizerReport).string();
    // For the sanitizers, whose library asks to be loaded first: the wrapper works as well before it. Their
    // runtime also ends a program that loads a library with RTLD_DEEPBIND, as the wrapper would load the C
    // library at its first call into it, such as the sound system's question for the host's name where the
    // system has no machine id.
    Process::Words words{"-i",
                         std::string("LD_PRELOAD=") + ZELVOR_NSS_WRAPPER,
                         "NSS_WRAPPER_PASSWD=" + passwd.string(),
                         "NSS_WRAPPER_GROUP=" + group.string(),
                         "NSS_WRAPPER_DISABLE_DEEPBIND=1",
                         "ASAN_OPTIONS=verify_asan_link_order=0:" + reportPath,
                         "UBSAN_OPTIONS=" + reportPath};
    std::ranges::move(variables, back_inserter(words));
    words.push_back(programDirectory() / "zelvor");
    return words;
}

/// What the sanitizers have reported in `directory` since the last time; each report ends its program.
std::string takeSanitizerReports(const Path& directory) {
    std::string reports;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (!entry.path().filename().string().starts_with(kSanitizerReport)) continue;
        reports += engine::readFile(entry.path()).value_or("");
        std::filesystem::remove(entry.path());
    }
    return reports;
}

TEST(ProgramWithoutDisplayTest, HasTakenItsSaveFolderInTheDataHomeOrElseTheUsersHomeForThePlayerAlone) {
    namespace fs = std::filesystem;
    /// Folders under the test's own, and their rights in octal.
    using Rights = std::map<std::string, std::string>;
    const TemporaryDirectory directory;
    for (const char* found : {"home", "data", "data/zelvor"}) {
        fs::create_directories(directory.path() / found);
        fs::permissions(directory.path() / found, static_cast<fs::perms>(0755));
    }
    const std::pair<std::vector<std::string>, Rights> cases[] = {
        {{"XDG_DATA_HOME=" + (directory.path() / "data").string()},
         {{"data", "755"}, {"data/zelvor", "700"}}},
        {{},  // nor HOME, in either
         {{"home", "755"},
          {"home/.local", "700"},
          {"home/.local/share", "700"},
          {"home/.local/share/zelvor", "700"}}},
    };
    for (const auto& [variables, expected] : cases) {
        Process program(withUsersHome(directory.path() / "home", variables));
        EXPECT_EQ(program.exitStatus(), EXIT_FAILURE);
        EXPECT_EQ(takeSanitizerReports(directory.path()), "");
        EXPECT_EQ(program.output(), "Zelvor: cannot open a window: there is no display\n");
        Rights after;
        for (const auto& [folder, rights] : expected) {
            after[folder] = engine::rightsOf(directory.path() / folder);
        }
        EXPECT_EQ(after, expected);
    }
}

}  // namespace
}  // namespace zelvor
