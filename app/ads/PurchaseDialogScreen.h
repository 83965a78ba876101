// The desktop store's confirmation dialog: the product's title and price with "Buy" and "Cancel" over a shade
// that keeps the pointer from everything below. Escape (the phone's back key) cancels. It answers once, then
// goes; it survives scene loads while it asks.
#pragma once

#include "app/ads/AdTexts.h"
#include "engine/core/ISystem.h"
#include "engine/core/Ref.h"
#include "engine/services/IPurchaseDialog.h"

#include <functional>

namespace Orvelle::Engine
{
class Button;
class GameObject;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::App
{

class PurchaseDialogScreen final : public Engine::IPurchaseDialog, public Engine::ISystem
{
public:
    // Over the house advertisement too.
    static constexpr int SortOrder = 30010;

    PurchaseDialogScreen(Engine::World& world, AdTexts texts);
    // A question still open is answered "cancelled".
    ~PurchaseDialogScreen() override;
    PurchaseDialogScreen(const PurchaseDialogScreen&) = delete;
    PurchaseDialogScreen& operator=(const PurchaseDialogScreen&) = delete;

    // A question asked while another is open cancels the first.
    void Ask(const Engine::StoreProduct& product, std::function<void(bool confirmed)> answer) override;

    bool Visible() const { return _root.Get() != nullptr; }
    // The controls, for tests and tools.
    Engine::Button* BuyButton() const { return _buy.Get(); }
    Engine::Button* CancelButton() const { return _cancel.Get(); }
    Engine::GameObject* Root() const { return _root.Get(); }
    // Answers and closes the dialog (its buttons and the back key call this).
    void Answer(bool confirmed);
    // Before any component of the frame: the back key answers an open question and is used up, so the window
    // below does not close in the same frame.
    void PreFrame(Engine::World& world) override;

private:
    Engine::World& _world;
    AdTexts _texts;
    std::function<void(bool)> _answer;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Button> _buy;
    Engine::Ref<Engine::Button> _cancel;
};

} // namespace Orvelle::App
