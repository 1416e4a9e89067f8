/*
 * Creates a uniquely named directory under the system's temporary one and removes it again on
 * destruction.
 */
#include "harness/TemporaryDirectory.h"

#include <cerrno>
#include <cstdlib>

namespace zelvor {

TemporaryDirectory::TemporaryDirectory() {
    std::string name = std::filesystem::temp_directory_path() / "zelvor-XXXXXX";
    // mkdtemp overwrites the six X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zelvor
