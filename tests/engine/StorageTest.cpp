/*
 * Checks the property list format, the save files built on it, the lock on their folder, and how
 * broken resources are met. The save tests damage, lock or starve real files in a temporary
 * directory, then compare what is read back, what lies on disk and which error lines were
 * reported. Some of them change state that belongs to the whole process, such as the file size
 * limit, the working directory or the umask, and must put it back for the tests that follow.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <limits>
#include <map>

#include "EngineTest.h"
#include "PermissionsHold.h"
#include "Rights.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/SaveFolderLock.h"

namespace engine {
namespace {

// Property lists

std::string listWith(const std::string& entries) {
    // The entries go in unescaped, so that malformed ones can reach the parser.
    return "<plist><dict>" + entries + "</dict></plist>";
}

// A depth of 2 gives "<array><array></array></array>".
std::string nestedArrays(int depth) {
    std::string opening;
    std::string closing;
    for (int level = 0; level < depth; ++level) {
        opening += "<array>";
        closing += "</array>";
    }
    return opening + closing;
}

// Covers what is easy to get wrong: a key and a string that need escaping, an empty dictionary, a
// negative number, and a fraction that must be written as 0.1 without stray digits.
const ValueMap kEveryType{
    {"a <key>", "fish & chips"}, {"empty", ValueMap()}, {"list", ValueList{-7, 0.1, true}}};

TEST(PropertyListTest, WhatWeWriteIsStandardAndReadsBack) {
    const std::string xml = formatPropertyList(kEveryType);
    EXPECT_EQ(xml, R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
	<dict>
		<key>a &lt;key&gt;</key>
		<string>fish &amp; chips</string>
		<key>empty</key>
		<dict />
		<key>list</key>
		<array>
			<integer>-7</integer>
			<real>0.1</real>
			<true />
		</array>
	</dict>
</plist>
)");
    EXPECT_EQ(parsePropertyList(xml), Value(kEveryType));
}

TEST(PropertyListTest, ATruncatedOneIsRefusedWhereverItIsCut) {
    const std::string xml = formatPropertyList(kEveryType);
    // The longest piece tried lacks just the final '>'. Cutting only the newline after it would
    // leave a complete list, so the loop stops short of that.
    for (std::size_t length = 0; length <= xml.rfind('>'); ++length) {
        EXPECT_FALSE(parsePropertyList(xml.substr(0, length))) << length;
    }
}

TEST(PropertyListTest, AnythingButADictionaryOfKnownTypesIsRefused) {
    // The binary case gives its length, 11, because the text holds a zero byte at which a plain
    // conversion would stop. The nesting case is deep enough to exhaust the stack of a parser that
    // recursed without a limit.
    const std::pair<const char*, std::string> kCases[] = {
        {"binary", std::string("bplist00\0\xD0\x08", 11)},
        {"another document", "<html><dict/></html>"},
        {"no root", "<plist/>"},
        {"a list at the root", "<plist><array/></plist>"},
        {"a key without a value", listWith("<key>a</key>")},
        {"a value without a key", listWith("<true/><true/>")},
        {"two keys", listWith("<key>a</key><key>b</key>")},
        {"loose text", listWith("<key>a</key><array>text</array>")},
        {"an unknown type", listWith("<key>a</key><array><float>1</float></array>")},
        {"absurd nesting", listWith("<key>a</key>" + nestedArrays(100'000))},
    };
    for (const auto& [name, xml] : kCases) EXPECT_FALSE(parsePropertyList(xml)) << name;
}

TEST(PropertyListTest, NumbersAreHeldAtTheEndsOfTheirRangeAndNonsenseReadsZero) {
    using Int = std::numeric_limits<int>;
    // Numbers out of range stop at the nearest int, fractions are cut towards zero, so 2.9 gives
    // 2, and text that is no number gives 0. 1e999 is too large even for a double and -1e300 only
    // for a float, yet both must read as finite floats.
    const std::pair<const char*, int> kCases[] = {
        {"<integer>99999999999999999999999</integer>", Int::max()},
        {"<integer>-2147483649</integer>", Int::min()},
        {"<real>1e999</real>", Int::max()},
        {"<real>-1e300</real>", Int::min()},
        {"<real> +2.9 </real>", 2},
        {"<string>12</string>", 12},
        {"<integer>many</integer>", 0},
        {"<real>nan</real>", 0},
        {"<string>nan</string>", 0},
        {"<real/>", 0},
        {"<array/>", 0},
    };
    for (const auto& [element, number] : kCases) {
        // Taking value() makes the test fail if the list is refused: a nonsense number spoils only
        // itself, not the whole list.
        const Value value = parsePropertyList(listWith(std::string("<key>a</key>") + element)).value()["a"];
        EXPECT_EQ(value.asInt(), number) << element;
        EXPECT_TRUE(std::isfinite(value.asFloat())) << element;
    }
}

// Saving

/// While it lasts no file can grow beyond a few bytes, not even root's.
class FullDisk {
public:
    // Growing a file past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error as on a full disk, so it has to be ignored before the
    // limit is set.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again afterwards.
        const rlimit tiny{kBytesLeft, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // In the reverse order of the constructor, so that the signal is never deadly while the small
    // limit still holds.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // Must stay below the size of any list we write; the XML declaration alone is longer.
    static constexpr rlim_t kBytesLeft = 20;

    void (*handler_)(int);
    rlimit usual_{};
};

using SaveTest = EngineTest;

TEST_F(SaveTest, SettingsAreFlushedAtShutdownAndReadAtTheNextLaunch) {
    settings().setInt("count", -3);
    // Compared exactly after the relaunch, so the file must keep enough digits to give back the
    // very same float.
    settings().setFloat("offset", -1234.567f);
    launch();
    EXPECT_EQ(settings().getInt("count"), -3);
    EXPECT_EQ(settings().getFloat("offset"), -1234.567f);
    EXPECT_EQ(settings().getInt("never set"), 0);
}

std::string setAsideLine(const Path& file, const std::string& suffix) {
    return "Cannot read " + file.string() + ", so it is set aside as " + file.string() + suffix;
}

TEST_F(SaveTest, EachDamagedFileReadsAsEmptyAndIsKeptBesideTheNewOneWithALine) {
    // The first round leaves "first" in Stars.bad and a good new file. The second overwrites that
    // file with "second", which must go to Stars.bad.2 because the first name is taken.
    for (const char* damage : {"first", "second"}) {
        writeFile(savePath("Stars"), damage);
        EXPECT_THAT(saveFiles().read("Stars"), IsEmpty());
        EXPECT_TRUE(saveFiles().write("Stars", kEveryType));
    }
    // Writes over a healthy file, which must not be set aside; hence no Stars.bad.3 below.
    EXPECT_TRUE(saveFiles().write("Stars", kEveryType));

    EXPECT_EQ(saveFiles().read("Stars"), kEveryType);
    EXPECT_EQ(readFile(savePath("Stars.bad")), "first");
    EXPECT_EQ(readFile(savePath("Stars.bad.2")), "second");
    EXPECT_FALSE(exists(savePath("Stars.bad.3")));
    EXPECT_THAT(takeErrors(), ElementsAre(setAsideLine(savePath("Stars"), ".bad"),
                                          setAsideLine(savePath("Stars"), ".bad.2")));
}

TEST_F(SaveTest, AFileFarTooLargeIsDamagedAndNeverReadIntoMemory) {
    // With a hole for its bytes, so that it takes no room. Reading it whole would ask for more memory than
    // any machine has.
    constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;
    for (const std::string name : {Settings::kFileName, "Stars"}) {
        // The engine must be down while the file is damaged: settings are flushed at shutdown and
        // read at launch, so a running engine could overwrite the damage or miss it.
        shutDown();
        writeFile(savePath(name), formatPropertyList(kEveryType));
        std::filesystem::resize_file(savePath(name), kTerabyte);
        launch();
        // For "Stars" this write is the first use after the launch, so writing must itself notice
        // the damage and set the file aside, not just replace it.
        EXPECT_TRUE(saveFiles().write(name, kEveryType)) << name;
        EXPECT_EQ(saveFiles().read(name), kEveryType) << name;
        EXPECT_EQ(file_size(savePath(name + ".bad")), kTerabyte) << name;
        EXPECT_THAT(takeErrors(), ElementsAre(setAsideLine(savePath(name), ".bad"))) << name;
    }
}

TEST_F(SaveTest, AFileThatMayNotBeReadIsLeftAsItIsAndSaidOnce) {
    const Path file = savePath("Stars");
    writeFile(file, formatPropertyList(kEveryType));
    std::filesystem::permissions(file, std::filesystem::perms::none);
    {
        // Without this, root would read the file in spite of its permissions and the test would
        // fail when run as root.
        const PermissionsHold hold;
        EXPECT_THAT(saveFiles().read("Stars"), IsEmpty());
        // A file that cannot be read may hold good progress, so writing is refused too. Four
        // attempts in all give a single error line.
        EXPECT_FALSE(saveFiles().write("Stars", {}));
        EXPECT_THAT(saveFiles().read("Stars"), IsEmpty());
        EXPECT_FALSE(saveFiles().write("Stars", {}));
    }
    EXPECT_THAT(takeErrors(),
                ElementsAre("Cannot read " + file.string() +
                            ": Permission denied; it stays as it is, and nothing is saved in it"));
    EXPECT_FALSE(exists(savePath("Stars.bad")));

    // The same SaveFiles must read the file once it may, so the earlier failure must not be
    // remembered as an empty file.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(saveFiles().read("Stars"), kEveryType);
}

TEST_F(SaveTest, AFullDiskLeavesTheOldFileWholeAndTheNextFlushTriesAgain) {
    const Path file = savePath(Settings::kFileName);
    settings().setInt("count", 0);
    settings().flush();
    const std::string before = readFile(file).value();
    settings().setInt("count", 1);
    {
        // Lasts for the flush alone, so that everything after it can write again.
        const FullDisk full;
        settings().flush();
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file.string())));
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(exists(Path(file) += ".tmp"));

    // No setting has changed since the failed flush, so this writes only if that failure left the
    // settings marked as unsaved.
    settings().flush();
    EXPECT_EQ(saveFiles().read(Settings::kFileName)["count"], Value(1));
}

TEST_F(SaveTest, WithNoFolderNothingIsReadOrWrittenAnywhere) {
    const Path started = std::filesystem::current_path();
    // A missing folder treated as an empty path would lead to the working directory. A valid
    // settings file is planted there to show that it is neither read nor changed.
    std::filesystem::current_path(directory.path());
    writeFile(directory.path() / Settings::kFileName, formatPropertyList(kEveryType));
    const SaveFiles nowhere(std::nullopt);
    Settings kept(nowhere);
    kept.setInt("count", 1);
    kept.flush();
    EXPECT_FALSE(nowhere.write("Stars", kEveryType));
    EXPECT_FALSE(nowhere.backUp(Settings::kFileName));

    EXPECT_THAT(nowhere.read(Settings::kFileName), IsEmpty());
    EXPECT_FALSE(exists(Path("Stars")));
    EXPECT_EQ(readFile(Settings::kFileName), formatPropertyList(kEveryType));
    std::filesystem::current_path(started);
}

TEST(SaveFolderLockTest, MakesWhatIsMissingForThePlayerAloneAndTakesOthersOffTheGamesOwnFolder) {
    namespace fs = std::filesystem;
    using Folder = SaveFolderLock::Folder;
    /// Folders under the test's own, and their rights in octal.
    using Rights = std::map<std::string, std::string>;
    // Folders in `found` are made in the order of the map, which puts "data" before "data/zelvor".
    // Only those named in `after` are checked, so a parent left out there may have whatever rights
    // the umask gave it.
    struct Case {
        const char* what;
        Folder folder;
        Rights found;
        Rights after;
    };
    // Folders made here are private in either mode. One that exists loses the rights of others
    // only if it is the game's own, and gains none: 555 becomes 500, still unwritable, and the
    // lock is held all the same. A named one keeps 775.
    const Case cases[] = {
        {"made",
         Folder::TheGamesOwn,
         {{".", "755"}},
         {{".", "755"}, {"data", "700"}, {"data/zelvor", "700"}}},
        {"made and named",
         Folder::Named,
         {{".", "755"}},
         {{".", "755"}, {"data", "700"}, {"data/zelvor", "700"}}},
        {"open",
         Folder::TheGamesOwn,
         {{"data", "755"}, {"data/zelvor", "775"}},
         {{"data", "755"}, {"data/zelvor", "700"}}},
        {"open and unwritable", Folder::TheGamesOwn, {{"data/zelvor", "555"}}, {{"data/zelvor", "500"}}},
        {"open and named", Folder::Named, {{"data/zelvor", "775"}}, {{"data/zelvor", "775"}}},
    };
    for (const Case& at : cases) {
        const zelvor::TemporaryDirectory directory;
        for (const auto& [folder, rights] : at.found) {
            fs::create_directories(directory.path() / folder);
            // Read in base 8, "755" becomes 0755. Setting rights explicitly also avoids the umask,
            // which would take some away from a folder as it is made.
            fs::permissions(directory.path() / folder, static_cast<fs::perms>(std::stoi(rights, nullptr, 8)));
        }
        const SaveFolderLock lock(directory.path() / "data/zelvor", at.folder);
        EXPECT_TRUE(lock.isHeld()) << at.what;
        Rights after;
        for (const auto& [folder, rights] : at.after) after[folder] = rightsOf(directory.path() / folder);
        EXPECT_EQ(after, at.after) << at.what;
    }
}

TEST(SaveFolderLockTest, ASaveMakesTheFoldersDeletedUnderItAgainForThePlayerAlone) {
    namespace fs = std::filesystem;
    // The usual mask, under which a folder made with no care for its rights is open for all to read.
    const mode_t usualMask = umask(S_IWGRP | S_IWOTH);
    const zelvor::TemporaryDirectory directory;
    fs::permissions(directory.path(), static_cast<fs::perms>(0755));
    const Path folder = directory.path() / ".local/share/zelvor";
    const SaveFolderLock lock(folder, SaveFolderLock::Folder::TheGamesOwn);
    // The lock is still held while its folder vanishes, so the save below has to make all three
    // levels itself.
    fs::remove_all(directory.path() / ".local");

    const SaveFiles saves(folder);
    EXPECT_TRUE(saves.write("Stars", kEveryType));
    EXPECT_EQ(saves.read("Stars"), kEveryType);
    for (const Path made : {".local", ".local/share", ".local/share/zelvor"}) {
        EXPECT_EQ(rightsOf(directory.path() / made), "700") << made;
    }
    // The folder that was there already keeps its rights.
    EXPECT_EQ(rightsOf(directory.path()), "755");
    umask(usualMask);
}

// Resources

using BrokenResourceTest = EngineTest;

TEST_F(BrokenResourceTest, APngThatIsCutShortNeverReachesTheDecoder) {
    const std::string png = readFile(resourcePath(kSheetPicture)).value();
    EXPECT_TRUE(measureImage(png));
    // A PNG states its size near its start, so half a file still has it. The refusal shows that
    // more than the header is checked.
    EXPECT_FALSE(measureImage(png.substr(0, png.size() / 2)));
}

TEST_F(BrokenResourceTest, AFrameThatNoSheetHoldsIsReportedOnce) {
    // A missing frame still comes back as an object, with no texture, so callers may follow the
    // pointer.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(frameCache().frame("nothing.png")->texture, nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nothing.png")));
}

}  // namespace
}  // namespace engine
