// The modal interface layer of a scene: a canvas tagged "ModalUICanvas" above the HUD holding the dimming
// backdrop (with its "show" and "hide" transitions) and the windows, a canvas above it with the blocking
// image, and the scene's ModalController with the back key on the layer.
#pragma once

namespace Orvelle::Engine
{
class World;
}

namespace Orvelle::UI::Windows
{
class ModalController;
}

namespace Orvelle::Layouts::UI
{

class ModalLayer
{
public:
    static constexpr int CanvasSortOrder = 100;
    static constexpr int BlockSortOrder = 101;

    static ::Orvelle::UI::Windows::ModalController* Build(Engine::World& world);
};

} // namespace Orvelle::Layouts::UI
