// The grass and water warnings under the top bar: each shows while the farm on screen lacks that food,
// except on the sheep farm before its first tutorial is done.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Bars/HudWidget.h"

namespace Orvelle::Engine
{
class GameObject;
}

namespace Orvelle::UI::Bars
{

class BalanceBarWidget : public HudWidget
{
public:
    void SetLayout(Engine::GameObject* waterBg, Engine::GameObject* grassBg);

protected:
    void Bind(Model::GameSession& session) override;

private:
    void Show(Engine::GameObject* warning, bool lacking);

    Engine::Ref<Engine::GameObject> _waterBg;
    Engine::Ref<Engine::GameObject> _grassBg;
};

} // namespace Orvelle::UI::Bars
