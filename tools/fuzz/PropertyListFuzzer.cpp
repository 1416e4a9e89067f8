// Any bytes as a property list. The settings write back what they have read, so that must stay readable.

#include <cstdlib>

#include "engine/storage/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    using namespace engine;
    const auto root = parsePropertyList({bytes, size});
    if (!root) return 0;
    const ValueMap& entries = *root->getIf<ValueMap>();
    for (const auto& [key, value] : entries) {
        value.asInt();
        value.asFloat();
    }
    if (!parsePropertyList(formatPropertyList(entries))) std::abort();
    return 0;
}
