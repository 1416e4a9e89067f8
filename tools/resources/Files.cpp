/*
 * Reads and writes whole files as raw bytes, and turns a stream's failure into an exception that
 * names the file.
 */
#include "Files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace resources {

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush pushes buffered bytes out now, so that the check below also sees a failure such as
    // a full disk.
    out << bytes << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace resources
