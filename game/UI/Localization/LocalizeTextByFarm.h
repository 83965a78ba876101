// A localized text whose key depends on the farm being shown: one key each for the sheep, chicken and cow
// farm. The active farm comes from a source the scene builder gives (the session root's ActiveFarm).
#pragma once

#include "game/Model/FarmType.h"
#include "game/UI/Localization/LocalizeText.h"

#include <functional>
#include <string>

namespace Orvelle::UI::Localization
{

class LocalizeTextByFarm : public LocalizeText
{
public:
    using ActiveFarmSource = std::function<Model::FarmType()>;

    LocalizeTextByFarm(std::string sheepKey, std::string chickenKey, std::string cowKey,
                       ActiveFarmSource activeFarm, bool capitalize = false)
        : LocalizeText({}, capitalize), _sheepKey(std::move(sheepKey)), _chickenKey(std::move(chickenKey)),
          _cowKey(std::move(cowKey)), _activeFarm(std::move(activeFarm))
    {
    }

    void Localize() override
    {
        const Model::FarmType farm = _activeFarm ? _activeFarm() : Model::FarmType::Sheep;
        SetKey(farm == Model::FarmType::Cow       ? _cowKey
               : farm == Model::FarmType::Chicken ? _chickenKey
                                                  : _sheepKey);
        LocalizeText::Localize();
    }

private:
    std::string _sheepKey;
    std::string _chickenKey;
    std::string _cowKey;
    ActiveFarmSource _activeFarm;
};

} // namespace Orvelle::UI::Localization
