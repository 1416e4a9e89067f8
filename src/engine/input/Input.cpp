/*
 * Hands touches and the back key to listeners in order of priority, lowest number first. A touch
 * is offered to listeners as it begins; those that accept become its claimants, and only they hear
 * its moves and its end or cancellation. The lists hold weak pointers while the owner node keeps
 * the listener, so one that has been let go is skipped.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {

// Every dispatch walks a copy of its list and holds each listener while it runs, so a handler may add and
// remove listeners, its own included.

template <class Listener>
void Input::add(Listeners<Listener>& listeners, Node& owner, Listener listener) {
    std::erase_if(listeners, [](const auto& entry) { return entry.listener.expired(); });
    const auto shared = std::make_shared<Listener>(std::move(listener));
    // Goes after its equals, so listeners of one priority hear in the order they were added: 1
    // added to 0, 1, 5 lands third.
    const auto place = std::ranges::upper_bound(listeners, shared->priority, {}, &Entry<Listener>::priority);
    listeners.insert(place, {shared->priority, shared});
    owner.keepSubscription(shared);
}

void Input::listen(Node& owner, TouchListener listener) {
    add(touchListeners_, owner, std::move(listener));
}

void Input::listen(Node& owner, KeyListener listener) {
    add(keyListeners_, owner, std::move(listener));
}

void Input::touchBegan(Finger finger, Vec2 point) {
    touchCancelled(finger);  // in case its last lift never arrived
    if (stage().isFading()) return;

    Touch touch{point, {}};
    for (const auto& entry : Listeners<TouchListener>(touchListeners_)) {
        const auto listener = entry.listener.lock();
        if (!listener || !listener->began(point)) continue;
        touch.claimants.push_back(entry);
        if (listener->swallows) break;
    }
    touches_[finger] = std::move(touch);
}

void Input::notify(const Touch& touch, Handler handler) {
    for (const auto& entry : touch.claimants) {
        const auto listener = entry.listener.lock();
        if (listener && *listener.*handler) (*listener.*handler)(touch.point);
    }
}

void Input::touchMoved(Finger finger, Vec2 point) {
    const auto touch = touches_.find(finger);
    if (touch == touches_.end()) return;
    touch->second.point = point;
    // Walks a copy, as a handler may cancel the touch and so erase the entry.
    notify(Touch(touch->second), &TouchListener::moved);
}

void Input::touchEnded(Finger finger, Vec2 point) {
    // Taken out before the handlers run, so a cancelAllTouches from one of them does not notify
    // this touch again.
    if (auto touch = touches_.extract(finger)) {
        notify({point, std::move(touch.mapped().claimants)}, &TouchListener::ended);
    }
}

void Input::touchCancelled(Finger finger) {
    if (auto touch = touches_.extract(finger)) notify(touch.mapped(), &TouchListener::cancelled);
}

// Looks up the first touch anew each time, since a handler may remove others.
void Input::cancelAllTouches() {
    while (!touches_.empty()) touchCancelled(touches_.begin()->first);
}

void Input::backKeyReleased() {
    if (stage().isFading()) return;
    for (const auto& entry : Listeners<KeyListener>(keyListeners_)) {
        if (const auto listener = entry.listener.lock()) listener->backReleased();
    }
}

}  // namespace engine
