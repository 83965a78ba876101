// A forest cell: it shows one of the farm's forest pictures and, when tapped, offers to buy the cell or,
// while its purchase counts down, to finish it at once.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Components/Territories/Territory.h"

#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Territories
{

class ClosedTerritory : public Territory
{
public:
    struct Settings
    {
        std::vector<Engine::Sprite> forests; // the forest pictures the grid's counter picks from
        Engine::Ref<Engine::SpriteRenderer> forestSprite;
        ArrowSettings arrow;
    };

    ClosedTerritory() : ClosedTerritory(Settings{}) {}
    explicit ClosedTerritory(Settings settings);

    void OnTap() override;
    // Shows forests[index] when there is such a picture; keeps the template's picture otherwise.
    void SetForestSprite(int index);
    // The forest picture drawn now.
    Engine::Sprite ForestSprite() const;

private:
    std::vector<Engine::Sprite> _forests;
    Engine::Ref<Engine::SpriteRenderer> _forestSprite;
};

} // namespace Orvelle::Components::Territories
