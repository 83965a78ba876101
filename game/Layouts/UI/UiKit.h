// Small builders the interface layouts are made of: rectangles, pictures, texts (plain or localized), the
// game's buttons and round buttons, and the frame of a window with its ribbon title and close control.
// Lifetime: everything is created in the given World under `parent`; the builders keep nothing.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace Orvelle::Engine
{
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows
{
class TransitionController;
}

namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::Layouts::UI
{

class UiKit
{
public:
    static Engine::RectTransform* Rect(Engine::World& world, const std::string& name,
                                       Engine::Transform* parent, Engine::Vec2 anchor, Engine::Vec2 position,
                                       Engine::Vec2 size);
    // A rectangle that fills its parent.
    static Engine::RectTransform* Fill(Engine::World& world, const std::string& name,
                                       Engine::Transform* parent);
    static Engine::Image* Picture(Engine::RectTransform* rect, const std::string& picture,
                                  Engine::Color color = Engine::Color::White());
    static Engine::Text* Label(Engine::RectTransform* rect, const std::string& text, float size,
                               Engine::Color color,
                               Engine::TextAlign align = Engine::TextAlign::MiddleCenter);
    // A text that shows the localized text of key and follows language changes.
    static Engine::Text* LocalizedLabel(Engine::RectTransform* rect, const std::string& key, float size,
                                        Engine::Color color,
                                        Engine::TextAlign align = Engine::TextAlign::MiddleCenter,
                                        bool capitals = false);

    // A MeshProButton on a button picture ("ui/button-green"...) with a center text of a localized key.
    static ::Orvelle::UI::Buttons::MeshProButton* TextButton(Engine::World& world, const std::string& name,
                                                             Engine::Transform* parent,
                                                             const std::string& picture, Engine::Vec2 anchor,
                                                             Engine::Vec2 position, Engine::Vec2 size,
                                                             const std::string& key, Engine::Color outline);
    // A round picture button (close, back, plus, minus, settings).
    static Engine::Button* RoundButton(Engine::World& world, const std::string& name,
                                       Engine::Transform* parent, const std::string& picture,
                                       Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size);
    // Plays the interface click on the shared effects source when the button is pressed.
    static void ClickSound(Engine::Button* button);

    // The window's frame (its scaled panel), with a ribbon holding the localized title (`titleText` receives
    // the title element) and a round close button in the corner (`close` receives it).
    static Engine::RectTransform* WindowFrame(Engine::World& world, Engine::Transform* root,
                                              const std::string& picture, Engine::Vec2 size,
                                              const std::string& titleKey, Engine::Text** titleText,
                                              Engine::Button** close);

    // Every window's way in and out: the frame grows in from a little smaller with a slight overshoot when it
    // opens, and shrinks away while the window fades when it closes; the opening plays on the window's start.
    static void WindowTransitions(::Orvelle::UI::Windows::TransitionController* transition,
                                  Engine::CanvasGroup* group, Engine::GameObject* frame);
};

} // namespace Orvelle::Layouts::UI
