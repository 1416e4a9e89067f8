/*
 * Finds one installed font through Fontconfig and writes its bytes under several file names,
 * followed by a licence text. The search throws before anything is written if the font is absent.
 */
#include "Fonts.h"

#include "Owned.h"

#include <fontconfig/fontconfig.h>

#include <stdexcept>

namespace resources {
namespace {

constexpr auto kFontQuery = "League Spartan:style=ExtraBold:variable=false";
constexpr const char* kFontNames[] = {"HoboStd.ttf", "IMPACT.ttf"};
constexpr auto kDebianLicence = "/usr/share/doc/fonts-league-spartan/copyright";

// Lists rather than matches: a match would quietly settle for some other font.
Path findFont() {
    const Owned<FcPattern, FcPatternDestroy> query(FcNameParse(reinterpret_cast<const FcChar8*>(kFontQuery)));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(nullptr, query.get(), wanted.get()));
    // Points into the pattern that the found set owns, so it is valid only until this function
    // returns; the returned Path holds a copy.
    FcChar8* file = nullptr;
    if (!found || found->nfont == 0 ||
        FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(
            "League Spartan ExtraBold is not installed (on Debian: fonts-league-spartan)");
    }
    return reinterpret_cast<const char*>(file);
}

}  // namespace

void writeFonts(const Path& folder) {
    const Path font = findFont();
    for (const char* name : kFontNames) writeFile(folder / name, readFile(font));
    // The copy beside the font is preferred to Debian's, and the first one that exists ends the
    // function.
    for (const Path& licence : {font.parent_path() / "OFL.txt", Path(kDebianLicence)}) {
        if (exists(licence)) return writeFile(folder / "LICENSE.txt", readFile(licence));
    }
}

}  // namespace resources
