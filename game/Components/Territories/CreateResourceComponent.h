// Puts the produce stored on a cell back on the field when the cell is built: a piece without a place gets
// a random one inside the cell (kept in its record, so it lies there again next time), and every piece
// gets a view under the scene's produce container. Pieces laid without a place while the field stands (the
// catch-up after a pause) are put on it as they come, so they can be picked up and make room for more.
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
    void Update() override { CreateResources(true); }

private:
    // Every piece, or only those still without a place.
    void CreateResources(bool newOnly);

    Settings _settings;
};

} // namespace Orvelle::Components::Territories
