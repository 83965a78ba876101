// One entry of the additional tutorials' step list: its id ("collector", "balance", "cave1".."cave3",
// "boost1", "boost2") and its overlay object. Filled by the tutorial's layout.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace Orvelle::Components::Tutorial
{

class AdditionalTutorialStep
{
public:
    AdditionalTutorialStep() = default;
    AdditionalTutorialStep(std::string id, Engine::GameObject* object) : _id(std::move(id)), _object(object)
    {
    }

    const std::string& Id() const { return _id; }
    Engine::GameObject* Object() const { return _object.Get(); }

private:
    std::string _id;
    Engine::Ref<Engine::GameObject> _object;
};

} // namespace Orvelle::Components::Tutorial
