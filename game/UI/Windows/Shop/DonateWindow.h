// The window that hands over bought diamonds: its take control asks the server for the oldest waiting
// purchase and credits it (with the revenue report and a save) only after the server answered. A failed
// request credits nothing and keeps the window open, so the player can press again.
#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/UI/Windows/BasicWindow.h"

namespace Orvelle::Components::Animations
{
class MoneyAnimation;
}

namespace Orvelle::UI::Windows
{

class DonateWindow : public BasicWindow
{
public:
    static constexpr int StarterpackDiamonds = 750;

    void SetMoneyAnimation(Components::Animations::MoneyAnimation* animation) { _moneyAnimation = animation; }
    void TakeDonate();
    bool Taking() const { return _taking; }

private:
    Engine::Routine TakeDonateRoutine();

    Engine::Ref<Components::Animations::MoneyAnimation> _moneyAnimation;
    bool _taking = false;
};

} // namespace Orvelle::UI::Windows
