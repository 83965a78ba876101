/*
 * Passes the World to each group of layouts in turn, so that each registers its own part; the
 * privacy address goes to WindowTemplates alone, which builds the settings window that uses it.
 */
#include "game/Layouts/UI/UiLayouts.h"

#include "game/Layouts/UI/FieldWindowTemplates.h"
#include "game/Layouts/UI/PreviewScene.h"
#include "game/Layouts/UI/ProgressLayout.h"
#include "game/Layouts/UI/ShopWindowTemplates.h"
#include "game/Layouts/UI/WindowTemplates.h"

namespace Orvelle::Layouts::UI
{

void UiLayouts::Register(Engine::World& world, const std::string& privacyPolicyUrl)
{
    WindowTemplates::Register(world, privacyPolicyUrl);
    FieldWindowTemplates::Register(world);
    PreviewScene::Register(world);
    ShopWindowTemplates::Register(world);
    ProgressLayout::Register(world);
}

} // namespace Orvelle::Layouts::UI
