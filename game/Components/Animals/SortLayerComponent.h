// Lifts a held animal's body picture onto the "Dragged" drawing layer and puts it back on "Animals".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Animals
{

class SortLayerComponent : public Engine::Component
{
public:
    explicit SortLayerComponent(std::vector<Engine::SpriteRenderer*> renderers);

    void OnDragStart();
    void OnDragEnd();

private:
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _renderers;
};

} // namespace Orvelle::Components::Animals
