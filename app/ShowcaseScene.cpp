#include "app/ShowcaseScene.h"

#include "engine/core/World.h"

namespace Orvelle::App
{

void ShowcaseScene::Register(Engine::World& world)
{
    world.RegisterScene("Empty", [](Engine::World&) {});
    world.RegisterScene("Showcase", [](Engine::World&) {});
}

} // namespace Orvelle::App
