// One animal of a farm: its id, breed (0 is the cave's diamond animal), the diamond harvests it has given
// and its produce gauge (0 to 1000, 1000 = ready).
#pragma once

#include "game/Model/Data/Properties/IntProperty.h"

#include <string>

namespace Orvelle::Model::Data
{

class AnimalData
{
public:
    static constexpr int FullVolume = 1000;

    AnimalData(std::string id, int type, int volume, int diamond);
    AnimalData(const AnimalData&) = delete;
    AnimalData& operator=(const AnimalData&) = delete;

    const std::string& Id() const { return _id; }
    int Type() const { return _type; }
    int Diamond() const { return _diamond; }

    // Counts one diamond harvest; true from the third on, when the caller lets the animal go.
    bool IncrementAndCheckDiamonds();
    void CollectVolume() { Volume.SetValue(0); }

    Properties::IntProperty Volume;

private:
    std::string _id;
    int _type = 0;
    int _diamond = 0;
};

} // namespace Orvelle::Model::Data
