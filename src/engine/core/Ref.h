#pragma once

#include <utility>
#include <vector>

namespace engine {

/// An object that lives for as long as a `RefPtr` points at it.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

private:
    template <class>
    friend class RefPtr;

    int count_ = 0;
};

/// Holds one count on a `Ref`.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* object) : object_(object) {
        if (object_) ++object_->count_;
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_ && --object_->count_ == 0) delete object_;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

/// Keeps objects alive to the end of the step: new ones until a parent takes them, and removed ones until
/// the callback that removed them has returned.
class ReleasePool {
public:
    void add(Ref* object) { objects_.emplace_back(object); }
    void drain() { std::exchange(objects_, {}).clear(); }

private:
    std::vector<RefPtr<Ref>> objects_;
};

ReleasePool& releasePool();

/// Constructs an object and hands it to the release pool.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    auto* object = new T(std::forward<Arguments>(arguments)...);
    releasePool().add(object);
    return object;
}

}  // namespace engine
