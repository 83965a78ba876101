/*
 * Turns a kind's name into a template path and instantiates a template under the modal layer.
 */
#include "game/UI/Windows/WindowUtils.h"

#include "engine/core/World.h"

namespace Orvelle::UI::Windows
{

std::string WindowUtils::TemplatePath(std::string_view kindName)
{
    std::string path = TemplatePathFormat;
    // Replaces the three characters of the placeholder, so "Shop" gives "UI/Shop"; the format must
    // contain "{0}", or replace throws.
    path.replace(path.find("{0}"), 3, kindName);
    return path;
}

Engine::GameObject* WindowUtils::CreateWindow(Engine::World& world, const std::string& resourcePath)
{
    Engine::GameObject* layer = world.FindWithTag(ModalCanvasTag);
    return world.Instantiate(resourcePath, layer ? &layer->GetTransform() : nullptr);
}

} // namespace Orvelle::UI::Windows
