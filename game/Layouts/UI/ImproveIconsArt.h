// The pictures of the nine improvements, in the order of ImproveIcons: what the territory and collector
// windows hand to their ImproveIconWidget.
#pragma once

#include "engine/render/Sprite.h"
#include "game/UI/Windows/Widgets/ImproveIcons.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Orvelle::Layouts::UI
{

class ImproveIconsArt
{
public:
    using Icon = ::Orvelle::UI::Windows::Widgets::ImproveIcons;

    // Indexed by ImproveIcons.
    static constexpr std::array<const char*, 9> Names = {
        "ui/improve/grass",           // Grass
        "ui/improve/water",           // Water
        "ui/improve/fair",            // Fair
        "ui/improve/wool-collector",  // WoolCollector
        "ui/improve/wool-repository", // WoolRepository
        "ui/improve/egg-collector",   // EggCollector
        "ui/improve/egg-repository",  // EggRepository
        "ui/improve/milk-collector",  // MilkCollector
        "ui/improve/milk-repository", // MilkRepository
    };

    static constexpr const char* Name(Icon icon) { return Names[static_cast<std::size_t>(icon)]; }

    // The widget's picture table, ready for ImproveIconWidget::SetLayout.
    static std::vector<Engine::Sprite> Sprites() { return {Names.begin(), Names.end()}; }
};

static_assert(static_cast<std::size_t>(ImproveIconsArt::Icon::MilkRepository) + 1 ==
                  ImproveIconsArt::Names.size(),
              "one picture for every improvement");

} // namespace Orvelle::Layouts::UI
