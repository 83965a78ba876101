// Creating a window object from its template, under the modal interface layer (the object tagged
// "ModalUICanvas"; the scene root when the scene has none).
#pragma once

#include <string>

namespace Orvelle::Engine
{
class GameObject;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Windows
{

class WindowUtils
{
public:
    static constexpr const char* ModalCanvasTag = "ModalUICanvas";
    static constexpr const char* WindowTag = "Window";
    // "UI/{0}" with the kind's name in place of the placeholder.
    static constexpr const char* TemplatePathFormat = "UI/{0}";

    static std::string TemplatePath(std::string_view kindName);
    // The created window, or nullptr (logged once) when no template is stored under the path.
    static Engine::GameObject* CreateWindow(Engine::World& world, const std::string& resourcePath);
};

} // namespace Orvelle::UI::Windows
