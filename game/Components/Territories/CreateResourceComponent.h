// Puts the produce stored on a cell back on the field when the cell is built: a piece without a place gets
// a random one inside the cell (kept in its record, so it lies there again next time), and every piece
// gets a view under the scene's produce container.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Components::Territories
{

class Territory;

class CreateResourceComponent : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Territory> territory;
        std::string resourceTemplate;
        float createOffset = 0.6f; // half-width of the square pieces are scattered in
    };

    CreateResourceComponent() = default;
    explicit CreateResourceComponent(Settings settings) : _settings(std::move(settings)) {}

    void CreateResources();

protected:
    void Start() override { CreateResources(); }

private:
    Settings _settings;
};

} // namespace Orvelle::Components::Territories
