// The hint bubble, laid out once for every scene that shows hints: the farmer on the left, the message on a
// panel with a pointer towards him, over a soft shade, anchored at the bottom centre of its parent.
#pragma once

namespace Orvelle::Engine
{
class Transform;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Hints
{
class HintsController;
}

namespace Orvelle::Layouts::UI
{

class HintLayout
{
public:
    struct Settings
    {
        float y = 0.0f;        // reference pixels from the parent's bottom to the bubble's centre
        float delay = 0.0f;    // seconds a message stays
        float duration = 0.0f; // seconds of its fade
        bool hidden = true;    // waits fully transparent for its first message
    };

    // The bubble under `parent` (named "Hint"), with its widget and the controller that shows messages.
    static ::Orvelle::UI::Hints::HintsController* Build(Engine::World& world, Engine::Transform* parent,
                                                        const Settings& settings);
};

} // namespace Orvelle::Layouts::UI
