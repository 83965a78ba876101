/*
 * Converts the stored volume into one of four picture stages, then emits one of two signals on
 * every update, changed or not.
 */
#include "game/Components/Territories/RepositoryTerritory.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Components::Territories
{

void RepositoryTerritory::UpdateStage()
{
    const int max = TerritorySettings ? TerritorySettings->MaxRepositoryVolume : 0;
    int stage = 0;
    if (max > 0)
    {
        // With a capacity of 100 a quarter is 25, so 60 gives floor(2.4) = 2; the clamp holds a
        // full 100 at 3.
        const float quarter = static_cast<float>(max) * 0.25f;
        stage = std::clamp(static_cast<int>(std::floor(static_cast<float>(Volume()) / quarter)), 0, 3);
    }
    else if (Volume() > 0)
    {
        stage = 3; // no capacity at this level: anything stored fills it
    }
    SetStage(stage);
    if (Volume() == max && stage == 3)
        _onFullRepository.Emit();
    else
        _onNotFullRepository.Emit();
}

} // namespace Orvelle::Components::Territories
