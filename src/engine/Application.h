#pragma once

#include "engine/graphics/View.h"

namespace engine {

/// What the engine calls in the program that it runs. Constructing one makes it the engine's application.
class Application {
public:
    Application() { current_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (current_ == this) current_ = nullptr;
    }

    static Application& current() { return *current_; }

    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// Called before the drawing surface exists.
    virtual void onChooseSurface() = 0;

private:
    static inline Application* current_ = nullptr;
};

}  // namespace engine
