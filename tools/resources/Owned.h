#pragma once

#include <memory>

namespace resources {

// Calls a C library's own release function.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

// Sole ownership of an object that a C library handed out.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace resources
