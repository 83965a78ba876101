// A bar button that the task help can point at: ShowArrow shows its guide arrow for one cooldown period
// (unless it was shown a moment ago); the arrow goes when its period is out or whenever a window is open.
#pragma once

#include "engine/core/Ref.h"
#include "game/Components/Territories/IArrowHandler.h"
#include "game/UI/Bars/HudWidget.h"
#include "game/Utils/Cooldown.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
}

namespace Orvelle::UI::Bars
{

class ArrowWidget : public HudWidget, public Components::Territories::IArrowHandler
{
public:
    ArrowWidget();
    // The arrow object (hidden at start) and how long it stays, in seconds.
    void SetArrow(Engine::GameObject* arrow, float period);

    void ShowArrow() override;
    void HideArrow() override;
    const std::string& ArrowId() const override { return _arrowId; }
    bool ArrowShown() const;

protected:
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _arrow;
    Utils::Cooldown _arrowCooldown;
    std::string _arrowId;
};

} // namespace Orvelle::UI::Bars
