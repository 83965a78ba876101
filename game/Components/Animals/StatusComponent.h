// The ready-to-collect mark over an animal, on the side it faces, while its produce can be taken.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Orvelle::Components::Animals
{

class BrainComponent;
class ControlVolumeComponent;

class StatusComponent : public Engine::Component
{
public:
    StatusComponent(Engine::GameObject* left, Engine::GameObject* right) : _left(left), _right(right) {}

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _left;
    Engine::Ref<Engine::GameObject> _right;
    Engine::Ref<BrainComponent> _brainComponent;
    Engine::Ref<ControlVolumeComponent> _volumeComponent;
};

} // namespace Orvelle::Components::Animals
