/*
 * Keeps one running total for a badge and redraws it on every change. Start waits for the loaded
 * session, Bind picks the sources by type, and the subscriptions then send their changes to Add,
 * the one place where the total moves. The binding methods can also be called directly, which
 * makes the later automatic binding step aside.
 */
#include "game/UI/Windows/Widgets/NotificatorWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Widgets/INotificationCounts.h"

#include <memory>
#include <string>

namespace Orvelle::UI::Windows::Widgets
{

using Model::FarmType;
using Model::Data::Properties::BoolProperty;
using Model::Data::Properties::IntProperty;

void NotificatorWidget::SetLayout(Engine::GameObject* badge, Engine::Text* count)
{
    _badge = badge;
    _count = count;
    // Counts may already be bound when the layout arrives, so the badge takes its visibility from
    // the current total.
    if (_badge)
        _badge->SetActive(_current != 0);
}

void NotificatorWidget::Start()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (!session)
        return;
    Engine::Ref<Model::GameSession> ref(session);
    session->WhenLoaded(*this,
                        [this, ref]
                        {
                            // A badge bound by hand before loading ended is left alone, as a
                            // second binding would add the same counts again.
                            if (!_initiate && ref)
                                Bind(*ref.Get());
                        });
}

void NotificatorWidget::Bind(Model::GameSession& session)
{
    if (_type == NotificatorType::Shop)
    {
        BindFreeDiamonds(session.User().TakenFreeDiamonds);
        return;
    }
    auto* counts = session.GetGameObject()->GetComponent<INotificationCounts>();
    if (!counts)
    {
        Engine::Log::Once("badge:no-counts", "no notification counts on the session: farm badges stay empty");
        return;
    }
    std::vector<IntProperty*> bound;
    auto add = [&](FarmType farm)
    {
        if (IntProperty* count = counts->GeneralCount(farm))
            bound.push_back(count);
    };
    switch (_type)
    {
    case NotificatorType::SheepFarm:
        add(FarmType::Sheep);
        break;
    case NotificatorType::ChickenFarm:
        add(FarmType::Chicken);
        break;
    case NotificatorType::CowFarm:
        add(FarmType::Cow);
        break;
    case NotificatorType::Map:
        // The active farm is left out: on the sheep farm, the total is chickens plus cows.
        for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
            if (farm != session.ActiveFarm())
                add(farm);
        break;
    case NotificatorType::Shop:
        break;
    }
    BindCounts(bound);
}

void NotificatorWidget::BindCounts(const std::vector<IntProperty*>& counts)
{
    _initiate = true;
    for (IntProperty* count : counts)
    {
        // The flag is shared because the lambda's own captures are const, and each count needs its
        // own. Counts of 2 and 3 start the total at 5; when the 2 becomes 4, the difference of 2
        // makes it 7.
        auto first = std::make_shared<bool>(true);
        _trash.Retain(count->SubscribeAndInvoke(
            [this, first](const int& now, const int& before)
            {
                Add(*first ? now : now - before);
                *first = false;
            }));
    }
    // Draws a zero and hides the badge even when the list is empty and no subscription has called
    // Add.
    Add(0);
}

void NotificatorWidget::BindFreeDiamonds(BoolProperty& taken)
{
    _initiate = true;
    auto first = std::make_shared<bool>(true);
    _trash.Retain(taken.SubscribeAndInvoke(
        [this, first](const bool& now, const bool&)
        {
            // The first call sets the starting value, later ones move it by one: untaken gives 1,
            // taking it brings 0, and a reset brings 1 again. An already taken diamond must start
            // with 0, as -1 would show the badge.
            if (*first)
                Add(now ? 0 : 1);
            else
                Add(now ? -1 : 1);
            *first = false;
        }));
}

void NotificatorWidget::Add(int delta)
{
    _current += delta;
    if (_badge)
        _badge->SetActive(_current != 0);
    if (_count)
        _count->SetText(std::to_string(_current));
}

void NotificatorWidget::OnDestroy()
{
    // The subscribed lambdas hold a plain pointer to this widget, so they must not outlive it.
    _trash.Dispose();
}

} // namespace Orvelle::UI::Windows::Widgets
