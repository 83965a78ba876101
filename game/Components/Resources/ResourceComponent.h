// One piece of produce lying on the field (an egg, or a diamond egg of the diamond breed): a tap cashes it
// in with a reward flight; when a collector takes it, it flies into a repository with room, or vanishes
// when every repository is full.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Utils/Disposables/IDisposable.h"

#include <memory>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class SpriteRenderer;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Components::Territories
{
class TerritorySpawner;
}

namespace Orvelle::Components::Resources
{

class FlyingResourcesSpawner;

class ResourceComponent : public Engine::Component, public Engine::IPointerClickHandler
{
public:
    // Produce views sit under one scene object of this name.
    static constexpr const char* ContainerName = "###RESOURCES###";

    struct Settings
    {
        std::vector<Engine::Sprite> sprites; // by breed
        float duration = 0.2f;               // flight to the repository, seconds
        Engine::Ref<Engine::SpriteRenderer> renderer;
    };

    ResourceComponent() = default;
    explicit ResourceComponent(Settings settings)
        : _sprites(std::move(settings.sprites)), _duration(settings.duration), _renderer(settings.renderer)
    {
    }
    ~ResourceComponent() override;

    void SetData(std::shared_ptr<Model::Data::ResourceData> data);
    const std::shared_ptr<Model::Data::ResourceData>& Data() const { return _data; }
    void OnTap();
    void OnPointerClick(Engine::PointerEventData& e) override { OnTap(); }
    bool Flying() const { return _flying; }

    // The scene object holding the produce views; made when missing.
    static Engine::GameObject* Container(Engine::World& world);

protected:
    void OnDestroy() override;

private:
    void OnCollected();
    Territories::TerritorySpawner* Spawner() const;
    FlyingResourcesSpawner* Flights() const;
    Engine::Vec2 ScreenPosition() const;
    Engine::SpriteRenderer* Renderer() const;

    std::vector<Engine::Sprite> _sprites;
    float _duration = 0.2f;
    Engine::Ref<Engine::SpriteRenderer> _renderer;
    std::shared_ptr<Model::Data::ResourceData> _data;
    Utils::Disposables::DisposablePtr _trash;
    bool _flying = false;
};

} // namespace Orvelle::Components::Resources
