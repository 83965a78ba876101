// A headless world with the session root on a chosen farm and a coin template whose instances report where
// they were when destroyed.
#pragma once

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Random.h"
#include "game/Components/Animations/FlyingResource.h"
#include "game/Model/GameSession.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnimationTests
{

using namespace Orvelle;
using namespace Orvelle::Components::Animations;

// Where each piece was in its last frame, and what it showed.
struct Landing
{
    Engine::Vec2 position;
    std::string picture;
};

class LandingProbe : public Engine::Component
{
public:
    explicit LandingProbe(std::vector<Landing>* landings) : _landings(landings) {}

protected:
    // The picture as last drawn (a destroyed object's components are out of reach), the place as it ended.
    void LateUpdate() override
    {
        auto* sprite = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        _picture = sprite ? sprite->GetSprite().name : "";
    }
    void OnDestroy() override { _landings->push_back({GetTransform().Position(), _picture}); }

private:
    std::vector<Landing>* _landings;
    std::string _picture;
};

class AnimationWorld : public ::testing::Test
{
protected:
    std::vector<Landing> landings; // before the world: its pieces report here while it is torn down
    Engine::World world;
    Engine::HeadlessBackend backend{world, 0.01f};

    void SetUp() override
    {
        Engine::Random::Seed(7);
        world.RegisterTemplate("Piece",
                               [this](Engine::World& w, Engine::Transform* parent)
                               {
                                   Engine::GameObject* piece = w.CreateObject("Piece", parent);
                                   piece->AddComponent<Engine::SpriteRenderer>()->SetSprite("fx/plain");
                                   piece->AddComponent<LandingProbe>(&landings);
                                   return piece;
                               });
    }

    // The session root, showing this farm (it has no server here, so its start-up stops at once).
    void ShowFarm(Model::FarmType farm)
    {
        auto* session = world.CreateObject("Session")->AddComponent<Model::GameSession>();
        session->SetActiveFarm(farm);
    }

    Engine::GameObject* Marker(const std::string& name, Engine::Vec2 at)
    {
        Engine::GameObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o;
    }

    static std::vector<FlyingResource> Looks()
    {
        return {
            {"fx/coin_sheep", FlyingType::SheepMoney, 0.5f, 0.5f},
            {"fx/coin_chicken", FlyingType::ChickenMoney},
            {"fx/coin_cow", FlyingType::CowMoney, 0.8f, 0.6f},
            {"fx/diamond", FlyingType::Diamond},
            {"fx/star", FlyingType::Star},
            {"fx/done_mark", FlyingType::DoneMark, 0.7f, 0.7f},
        };
    }
};

} // namespace AnimationTests
