// A storage repository: its picture fills with the produce the collectors bring; reaching its capacity plays
// the full reaction, anything below it the not-full one.
#pragma once

#include "engine/core/Signal.h"
#include "game/Components/Territories/ImprovedTerritory.h"

namespace Orvelle::Components::Territories
{

class RepositoryTerritory : public ImprovedTerritory
{
public:
    explicit RepositoryTerritory(Settings settings)
        : ImprovedTerritory(Model::Data::TerritoriesType::Repository, std::move(settings))
    {
    }

    void UpdateStage() override;

    Engine::Signal<>& OnFullRepository() { return _onFullRepository; }
    Engine::Signal<>& OnNotFullRepository() { return _onNotFullRepository; }

private:
    Engine::Signal<> _onFullRepository;
    Engine::Signal<> _onNotFullRepository;
};

} // namespace Orvelle::Components::Territories
