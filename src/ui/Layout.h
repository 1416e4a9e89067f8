#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "Common.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/MButton.h"

/// The words in which every screen describes itself: pictures, texts and buttons, and where they stand.
namespace zelvor {

inline constexpr Vec2 kLowerLeft{0, 0};
inline constexpr Vec2 kUpperLeft{0, 1};
inline constexpr Vec2 kLeftEnd{0, 0.5f};
inline constexpr Vec2 kRightEnd{1, 0.5f};

/// The global z of every button outside a popup.
inline constexpr int kZButton = 10;

constexpr Vec2 uniform(float scale) {
    return {scale, scale};
}

struct Picture {
    const char* frame;
    Vec2 position{};
    int z = 0;
    Vec2 scale{1, 1};
    Vec2 anchor = Node::kCentre;
};

struct Text {
    float size;
    Vec2 position;
    int z = 0;
    Colour colour{};
    Vec2 anchor = Node::kCentre;
    const char* font = "fonts/HoboStd.ttf";
};

struct Button {
    const char* frame;
    Vec2 position;
    int priority;
    float restScale;
    float pressedScale;
    /// Left out, the button keeps its own, which is above any popup.
    std::optional<int> z{};
    /// Left out, a press shows by scale alone.
    const char* pressedFrame = nullptr;
};

Sprite* makePicture(const Picture& picture);
Label* makeLabel(const Text& text, std::string words);
MButton* makeButton(const Button& button, std::function<void()> action);

/// Anchors labels that stand side by side so that they read as one phrase, a word space apart, centred on the
/// x `middle` of their parent, wherever their positions are. Again after a text changes.
void centrePhrase(std::initializer_list<Label*> labels, float middle);
/// Moves labels together, keeping where they stand to one another, so that the span of their texts is centred
/// on the x `middle` of their parent.
void centreBlock(std::initializer_list<Label*> labels, float middle);

void addPictures(Node& parent, std::span<const Picture> pictures);
/// A whole image file behind everything else on the layer.
void addBackground(Node& layer, const char* imageFile);

}  // namespace zelvor
