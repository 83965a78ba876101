// An animal's produce on the field: follows its record's gauge (0 to 1000), tells the wool, horns or egg
// laying about each value, tells the produce flight when something other than a tap emptied a full animal,
// and harvests full produce on a tap: money for ordinary breeds, a diamond for the diamond animal, which
// leaves after its third.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Model/Data/AnimalData.h"
#include "game/Utils/Disposables/IDisposable.h"
#include "game/Utils/Event.h"

#include <memory>

namespace Orvelle::Components::Animals
{

class AnimalSpawner;

class ControlVolumeComponent : public Engine::Component
{
public:
    explicit ControlVolumeComponent(int maxVolume = Model::Data::AnimalData::FullVolume)
        : _maxVolume(maxVolume)
    {
    }

    // Every new volume.
    Utils::Event<int> OnVolumeUpdate;
    // The produce of a full animal was taken by something other than a tap (a collector).
    Utils::Event<int> OnCollectedUpdate;

    // Binds the animal's record (the spawner calls it right after creating the object).
    void Subscribe(std::shared_ptr<Model::Data::AnimalData> data);
    // The tap: harvests when the produce is ready.
    void ClearVolume();

    const std::shared_ptr<Model::Data::AnimalData>& Data() const { return _data; }
    int Volume() const { return _volume; }
    int MaxVolume() const { return _maxVolume; }
    bool CanTake() const { return static_cast<float>(_maxVolume) * 0.9f <= static_cast<float>(_volume); }

protected:
    void OnDestroy() override;

private:
    AnimalSpawner* Spawner() const;

    int _maxVolume;
    std::shared_ptr<Model::Data::AnimalData> _data;
    int _volume = 0;
    bool _handCollect = false;
    Utils::Disposables::DisposablePtr _trash;
};

} // namespace Orvelle::Components::Animals
