/*
 * Gives the field windows a shared way to look up the session, show prices and carry out
 * purchases. An action usually passes BeginAction, then CheckAndRun, whose success callback calls
 * RunNow and Finish. RunNow performs the operation on the active farm and hands the result to
 * Apply, which reports tasks, moves the tutorial on and plays the effects. Deferred follows the
 * same path without a window, for advertisements that may outlast it.
 */
#include "game/UI/Windows/Field/FieldWindow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Audio/AudioUtils.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/CheckResourceComponent.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Components/Tutorial/ITutorialHooks.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Windows/Field/FieldWindowContext.h"
#include "game/UI/Windows/ModalController.h"

#include <algorithm>

namespace Orvelle::UI::Windows
{

using Model::Models::TutorialStep;

// Spreads the effects of a finished purchase. It works from the world alone, so Deferred can call
// it when the window is gone; a refused result has no effects.
void FieldWindow::Apply(Engine::World& world, const Model::Models::PurchaseResult& result,
                        const std::shared_ptr<Model::Data::TerritoryData>& from)
{
    if (!result.Done())
        return;
    FieldWindowContext& context = world.State<FieldWindowContext>();
    if (auto* tasks = context.tasks.Get())
    {
        for (const auto& report : result.tasks)
            tasks->TryDoneTask(report.type, report.state, report.count, report.currentProgress);
        if (result.improveAllTerritories)
            tasks->TryImproveAllTerritoriesTask();
    }
    // Only these two tutorial values call a hook; any other leaves the tutorial where it is.
    if (auto* hooks = world.State<Components::Tutorial::TutorialHooks>().hooks)
    {
        if (result.tutorial == TutorialStep::Step20)
            hooks->DoneStep20();
        else if (result.tutorial == TutorialStep::CurrentStep)
            hooks->DoneCurrentStep();
    }
    // One sound covers the whole result, even when it both spends and earns.
    if ((result.moneySpent > 0 || result.moneyEarned > 0 || result.diamondsSpent > 0) && context.coinSound)
        if (auto* source = Components::Audio::AudioUtils::FindSfxSource(world))
            source->PlayOneShot(context.coinSound);
    if (result.moneyEarned > 0)
        if (auto* flights = context.flights.Get())
        {
            // Coins of the shown farm fly from the cell (or the middle of the screen) to the counter.
            Engine::Vec2 screen = Engine::Screen::Size() * 0.5f;
            // Without a cell, a spawner, a main camera or a shown territory, the coins start from
            // the middle of the screen set above.
            if (from && context.territories && Engine::Camera::Main())
                if (auto* cell = context.territories->GetTerritoryFromData(*from))
                    screen = Engine::Camera::Main()->WorldToScreenPoint(
                        cell->GetGameObject()->GetTransform().Position());
            auto* session = Model::GameSession::Find(world);
            const auto farm = session ? session->ActiveFarm() : Model::FarmType::Sheep;
            // The farm is turned into a flying type by number, so the values of the two enums must
            // match.
            flights->CollectMoney(screen, static_cast<Components::Animations::FlyingType>(farm));
        }
    if (!result.interstitial.empty())
        Components::Session::AdsUtils::TryShowInterstitial(result.interstitial);
}

// Spaces the active buttons evenly around the column's middle, in the order given, and skips null
// or hidden ones. Only y changes; x stays as laid out.
void FieldWindow::StackShown(const std::vector<Engine::Component*>& buttons, Column column)
{
    std::vector<Engine::RectTransform*> shown;
    for (Engine::Component* button : buttons)
        if (button && button->GetGameObject()->ActiveSelf())
            if (auto* rect = button->GetGameObject()->GetComponent<Engine::RectTransform>())
                shown.push_back(rect);
    // With middle 0 and step 100, three buttons get 100, 0 and -100, and two get 50 and -50. With
    // none shown the unsigned subtraction wraps, but the loop below then never uses top.
    const float top = column.middle + column.step * static_cast<float>(shown.size() - 1) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
    {
        Engine::Vec2 at = shown[i]->AnchoredPosition();
        at.y = top - column.step * static_cast<float>(i);
        shown[i]->SetAnchoredPosition(at);
    }
}

Buttons::ButtonIconType FieldWindow::MoneyIcon(Model::FarmType farm)
{
    switch (farm)
    {
    case Model::FarmType::Chicken:
        return Buttons::ButtonIconType::ChickenMoney;
    case Model::FarmType::Cow:
        return Buttons::ButtonIconType::CowMoney;
    default:
        return Buttons::ButtonIconType::SheepMoney;
    }
}

std::string FieldWindow::Localize(const std::string& key)
{
    return Model::Definitions::Localization::LocalizationManager::I().Localize(key);
}

std::string FieldWindow::ReplaceLevel(std::string text, int value)
{
    const std::string number = std::to_string(value);
    // The search goes on after the inserted number, so that number is not scanned again. With 12,
    // "$1 of $1" becomes "12 of $1", and the next search starts at position 2 and finds the second
    // mark.
    for (size_t at = text.find("$1"); at != std::string::npos; at = text.find("$1", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

std::string FieldWindow::ChapterLock(int part)
{
    return Localize("shortPart") + "     " + std::to_string(part);
}

Model::GameSession* FieldWindow::Session() const
{
    return Model::GameSession::Find(GetGameObject()->GetWorld());
}

Model::Models::FarmModel* FieldWindow::Farm() const
{
    auto* session = Session();
    return session ? session->Farm(session->ActiveFarm()) : nullptr;
}

Model::FarmType FieldWindow::FarmType() const
{
    auto* session = Session();
    return session ? session->ActiveFarm() : Model::FarmType::Sheep;
}

// Built anew on each call from the active farm and the user. It is empty when either the session
// or the farm is missing, so callers must test it.
std::optional<Model::Models::FieldPurchases> FieldWindow::Purchases() const
{
    auto* session = Session();
    auto* farm = Farm();
    if (!session || !farm)
        return std::nullopt;
    return Model::Models::FieldPurchases::For(*farm, session->User());
}

Components::Session::Economy::CheckResourceComponent* FieldWindow::Check() const
{
    return Components::Session::Economy::CheckResourceComponent::Of(Session());
}

FieldWindowContext& FieldWindow::Context() const
{
    return GetGameObject()->GetWorld().State<FieldWindowContext>();
}

std::shared_ptr<Model::Data::TerritoryData> FieldWindow::SelectedTerritory() const
{
    auto* session = Session();
    return session ? session->SelectedTerritory : nullptr;
}

void FieldWindow::MarkShortage(Buttons::MeshProButton* button, bool diamonds, uint64_t price) const
{
    auto* session = Session();
    auto* farm = Farm();
    if (!button || !session || !farm)
        return;
    // A negative diamond balance counts as 0; cast directly it would become huge and hide the
    // shortage. A balance equal to the price is enough: 10 against 10 shows no mark.
    const bool shortage = diamonds
                              ? static_cast<uint64_t>(std::max(session->User().Diamonds.Value(), 0)) < price
                              : !farm->CheckEnoughMoney(price);
    // The mark is found by its object name, so renaming it in the template would stop it from
    // being switched.
    for (Engine::Transform* child : button->GetGameObject()->GetTransform().Children())
        if (child->GetGameObject()->Name() == "Shortage")
            child->GetGameObject()->SetActive(shortage);
}

void FieldWindow::SetHeader(const std::string& text)
{
    if (auto* header = _header.Get())
        header->SetText(text);
}

// Wraps an operation to be run later. The session, farm and purchases are looked up when it is
// called, so it acts on the farm active at that moment, and the world must still exist by then.
std::function<void()> FieldWindow::Deferred(Engine::World& world, Operation operation,
                                            std::shared_ptr<Model::Data::TerritoryData> from)
{
    Engine::World* w = &world;
    return [w, operation = std::move(operation), from = std::move(from)]
    {
        auto* session = Model::GameSession::Find(*w);
        auto* farm = session ? session->Farm(session->ActiveFarm()) : nullptr;
        if (!farm)
            return;
        auto purchases = Model::Models::FieldPurchases::For(*farm, session->User());
        Apply(*w, operation(purchases), from);
    };
}

// With no resource checker the success callback runs directly and onAd is dropped. The operation's
// own result then decides whether the purchase happens.
void FieldWindow::CheckAndRun(Components::Session::ResourceType type, uint64_t price,
                              const std::function<void()>& success, TerritoryAction action,
                              std::function<void()> onAd)
{
    if (auto* check = Check())
        check->CheckResource(type, price, success, this, action, std::move(onAd));
    else
        success();
}

bool FieldWindow::RunNow(const Operation& operation, const std::shared_ptr<Model::Data::TerritoryData>& from)
{
    auto purchases = Purchases();
    if (!purchases)
        return false;
    const auto result = operation(*purchases);
    if (!result.Done())
        return false;
    // Marked before Apply, because the tutorial hooks and the interstitial are started from there.
    // A refused operation returns earlier and leaves the window unmarked.
    MarkActed();
    Apply(GetGameObject()->GetWorld(), result, from);
    return true;
}

void FieldWindow::Finish()
{
    if (_finishing)
        return;
    // Set before the queue is examined, so a second call does nothing even if the first found
    // nothing to close. A skipped countdown relies on this, as both its handler and the button's
    // callback end here.
    _finishing = true;
    // A tutorial step may have ended every window already: then there is nothing left to close, and a
    // closing transition would leave the blocking image up.
    auto* controller = Controller();
    if (controller)
    {
        const auto& queue = controller->Queue();
        // The search is by window type, not by instance. Without a controller there is no queue to
        // consult and the window closes directly.
        if (std::find(queue.begin(), queue.end(), _type) == queue.end())
            return;
    }
    CloseWindow();
}

// Tells whether the window may still act. It changes nothing itself, so a press that ends in a
// refusal does not use up the action.
bool FieldWindow::BeginAction()
{
    return !_acted;
}

} // namespace Orvelle::UI::Windows
