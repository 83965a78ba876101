// The base of the field's windows: the session, the shown farm and its purchases, the resource check, and
// what follows a purchase that went through (its tasks reported, the tutorial told, the coin sound, coins
// flying for money earned, the interstitial offered). A window acts once: after its purchase went through,
// further presses do nothing.
#pragma once

#include "engine/core/Ref.h"
#include "game/Components/Session/Economy/ResourceType.h"
#include "game/Model/FarmType.h"
#include "game/Model/Models/FieldPurchases.h"
#include "game/UI/Buttons/ButtonIconType.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/TerritoryAction.h"

#include <functional>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class Component;
class GameObject;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::Model
{
class GameSession;
namespace Data
{
class TerritoryData;
}
} // namespace Orvelle::Model

namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::Components::Session::Economy
{
class CheckResourceComponent;
}

namespace Orvelle::UI::Windows
{

struct FieldWindowContext;

class FieldWindow : public BasicWindow
{
public:
    // What follows a purchase: tasks, tutorial, sound, coins from `from` (a cell, or none) and the
    // interstitial. Usable after the window is gone (advertisement rewards arrive later).
    static void Apply(Engine::World& world, const Model::Models::PurchaseResult& result,
                      const std::shared_ptr<Model::Data::TerritoryData>& from = nullptr);
    static Buttons::ButtonIconType MoneyIcon(Model::FarmType farm);
    static std::string Localize(const std::string& key);
    // Every "$1" of text replaced by value.
    static std::string ReplaceLevel(std::string text, int value);
    // "Ch.     4": the chapter a locked thing waits for.
    static std::string ChapterLock(int part);

    using Operation = std::function<Model::Models::PurchaseResult(Model::Models::FieldPurchases&)>;
    // An action that runs `operation` on the shown farm and applies its result; it holds no window, so it
    // may run after the window is gone (an advertisement's reward).
    static std::function<void()> Deferred(Engine::World& world, Operation operation,
                                          std::shared_ptr<Model::Data::TerritoryData> from = nullptr);

    // Where a column of buttons goes: the shown ones are stacked around `middle`, `step` apart (layout data).
    struct Column
    {
        float middle = 0;
        float step = 0;
    };
    // Puts the shown buttons of `buttons` (top first) one under another around the column's middle.
    static void StackShown(const std::vector<Engine::Component*>& buttons, Column column);

    // Whether this window's purchase went through already.
    bool Acted() const { return _acted; }
    // Closes the window once its work is done, with its transition: the blocking image that covers the
    // screen meanwhile keeps a quick second tap from landing on the field below.
    void Finish();

protected:
    Model::GameSession* Session() const;
    Model::Models::FarmModel* Farm() const;
    Model::FarmType FarmType() const;
    std::optional<Model::Models::FieldPurchases> Purchases() const;
    Components::Session::Economy::CheckResourceComponent* Check() const;
    FieldWindowContext& Context() const;
    std::shared_ptr<Model::Data::TerritoryData> SelectedTerritory() const;
    void SetHeader(const std::string& text);
    // Shows the button's shortage sign (its child "Shortage") while the price is more than the farm's money
    // or the player's diamonds.
    void MarkShortage(Buttons::MeshProButton* button, bool diamonds, uint64_t price) const;
    // Asks the resource check for `price`; `success` runs at once when it suffices. Without a check (a
    // scene with no session object) the purchase itself refuses what cannot be paid.
    void CheckAndRun(Components::Session::ResourceType type, uint64_t price,
                     const std::function<void()>& success, TerritoryAction action,
                     std::function<void()> onAd);
    // Runs the operation now; when it went through: applied, the window acts no more, and true.
    bool RunNow(const Operation& operation,
                const std::shared_ptr<Model::Data::TerritoryData>& from = nullptr);
    // The first press acts; the window keeps the answer to itself afterwards.
    bool BeginAction();
    void MarkActed() { _acted = true; }
    void ResetAction() { _acted = false; }

private:
    bool _acted = false;
    bool _finishing = false;
};

} // namespace Orvelle::UI::Windows
