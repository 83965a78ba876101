#include "game/Layouts/UI/UiLayouts.h"

#include "game/Layouts/UI/PreviewScene.h"
#include "game/Layouts/UI/WindowTemplates.h"

namespace Orvelle::Layouts::UI
{

void UiLayouts::Register(Engine::World& world)
{
    WindowTemplates::Register(world);
    PreviewScene::Register(world);
}

} // namespace Orvelle::Layouts::UI
