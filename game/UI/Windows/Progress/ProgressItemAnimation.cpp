/*
 * Flies the award picture to the middle, shows the view that fits the farm's new chapter and pays
 * the award. PartProgressAnimation runs a chain of tweens that ends in CreateAward; that hands
 * GetAward to the view as its callback, and a tap through OnClick can reach GetAward sooner.
 * _animationIsOn covers the flight and _awardController the time a view is up, so taps count
 * between the two. The farm's taken mark makes sure the award is paid once, whichever path arrives
 * first.
 */
#include "game/UI/Windows/Progress/ProgressItemAnimation.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animations/BurstAnimation.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Progress/ProgressAwardAnimation.h"
#include "game/UI/Windows/Progress/ProgressAwards.h"
#include "game/Utils/Cameras/CameraController.h"

namespace Orvelle::UI::Windows::Progress
{

using Engine::Tweens;
using Kind = ProgressAward::Kind;
using Utils::Cameras::CameraController;

ProgressItemAnimation::ProgressItemAnimation(Settings settings) : _settings(std::move(settings))
{
    // The raw pointers are copied into refs, and later code checks these before use: a missing
    // burst or spawner skips that effect, a missing view means the award is paid without a show.
    _bg = _settings.bg;
    _resourceSpawner = _settings.resourceSpawner;
    _diamondAward = _settings.diamondAward;
    _sheepAward = _settings.sheepAward;
    _chickenAward = _settings.chickenAward;
    _cowAward = _settings.cowAward;
    _chickenFarmAward = _settings.chickenFarmAward;
    _burstAnimation = _settings.burstAnimation;
    _animalSpawner = _settings.animalSpawner;
}

void ProgressItemAnimation::Start()
{
    _gameSession = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (_bg)
        _bg->SetActive(false);
}

Engine::Vec2 ProgressItemAnimation::Centre() const
{
    return GetTransform().Position();
}

void ProgressItemAnimation::PartProgressAnimation(Engine::Vec2 screen, const std::string& picture)
{
    // One flight at a time; CreateAward lowers the flag again, on its early return too.
    if (_animationIsOn)
        return;
    _animationIsOn = true;
    if (_bg)
        _bg->SetActive(true);
    Engine::World& world = GetGameObject()->GetWorld();
    Engine::GameObject* flying = world.CreateObject("FlyingAward", &GetTransform());
    auto* rect = flying->AddComponent<Engine::RectTransform>();
    rect->SetSize(_settings.pictureSize);
    auto* image = flying->AddComponent<Engine::Image>();
    image->SetSprite(picture);
    // The picture crosses the screen above other elements and must not catch their taps.
    image->SetRaycastTarget(false);
    // The move works in canvas units, so the screen point is converted; without a canvas above, it
    // is used as it is.
    Engine::Vec2 start = screen;
    if (auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>())
        start = canvas->ScreenToCanvasPoint(screen);
    flying->GetTransform().SetPosition(start);

    const Settings& s = _settings;
    // Growing and moving run side by side for the same time, but the chain hangs on the move
    // alone, so each later stage starts once. With the default settings CreateAward comes after
    // 0.7 + 0.4 + 0.2 + 0.1 = 1.4 seconds.
    Tweens::Scale(flying, s.flightScale, s.flightSeconds).SetEase(Engine::Ease::Linear);
    Tweens::Move(flying, Centre(), s.flightSeconds)
        .OnComplete(
            [this, flying, image]
            {
                Tweens::Scale(flying, _settings.swellScale, _settings.swellSeconds)
                    .OnComplete(
                        [this, flying, image]
                        {
                            if (auto* burst = _burstAnimation.Get())
                                burst->StartAnimation();
                            Tweens::Scale(flying, _settings.burstScale, _settings.burstSeconds)
                                .OnComplete(
                                    [this, flying, image]
                                    {
                                        Tweens::Fade(image, 0.0f, _settings.fadeSeconds)
                                            .OnComplete(
                                                [this, flying]
                                                {
                                                    // The picture has faded out by now, so the award
                                                    // view takes over before the object is destroyed.
                                                    CreateAward();
                                                    flying->GetWorld().Destroy(flying);
                                                });
                                    });
                        });
            });
}

void ProgressItemAnimation::CreateAward()
{
    Model::GameSession* session = _gameSession.Get();
    Model::Models::FarmModel* farm = session ? session->Farm(session->ActiveFarm()) : nullptr;
    if (!farm)
    {
        _animationIsOn = false;
        return;
    }
    // The chapter has already moved on, so Part is the new chapter. On the sheep farm 10 picks the
    // chicken farm view, 20 the sheep herd view and 7 the diamond view that was set as the
    // default.
    const ProgressAward award = ProgressAwards::Chapter(farm->Type, farm->Part.Value());
    ProgressAwardAnimation* view = _diamondAward.Get();
    if (award.kind == Kind::ChickenFarm)
        view = _chickenFarmAward.Get();
    else if (award.kind == Kind::Animals)
        view = farm->Type == Model::FarmType::Chicken ? _chickenAward.Get()
               : farm->Type == Model::FarmType::Cow   ? _cowAward.Get()
                                                      : _sheepAward.Get();
    // Lowered before the view plays, otherwise OnClick would ignore every tap on it.
    _animationIsOn = false;
    if (!view)
    {
        // No view to wait for, so the award is paid right away rather than lost.
        GetAward();
        return;
    }
    _awardController = view;
    if (award.kind == Kind::Animals)
        view->SetCount(static_cast<int>(award.count));
    view->SetCallback([this] { GetAward(); });
    view->Play();
}

void ProgressItemAnimation::OnClick()
{
    // Without a view there is nothing to take: the ref is set in CreateAward and reset in
    // GetAward.
    if (_animationIsOn || !_awardController)
        return;
    GetAward();
}

void ProgressItemAnimation::GetAward()
{
    // Cleared ahead of the early return below, so the screen is freed even when there is nothing
    // left to pay.
    Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).ProgressAnimation = false;
    if (_bg)
        _bg->SetActive(false);
    if (auto* view = _awardController.Get())
    {
        // The callback goes first, so a view stopped by a tap has nothing left to call.
        view->SetCallback(nullptr);
        view->Stop();
    }
    _awardController.Reset();
    Model::GameSession* session = _gameSession.Get();
    Model::Models::FarmModel* farm = session ? session->Farm(session->ActiveFarm()) : nullptr;
    // Stops a second payout when both a tap and the end of the pulses get here.
    if (!farm || farm->TakenPartAward())
        return;
    // Marked before paying. The award is then worked out again from the farm's chapter, not
    // carried over from CreateAward, so both must see the same Part.
    farm->TakePartAward();
    const ProgressAward award = ProgressAwards::Chapter(farm->Type, farm->Part.Value());
    switch (award.kind)
    {
    case Kind::ChickenFarm:
        session->SetActiveFarm(Model::FarmType::Chicken);
        // Raised only from below 1, so a chicken farm already under way keeps its chapter.
        if (session->ChickenFarm().Part.Value() < 1)
            session->ChickenFarm().Part.SetValue(1);
        GetGameObject()->GetWorld().LoadScene(_settings.chickenScene);
        break;
    case Kind::Animals:
        if (auto* spawner = _animalSpawner.Get())
            spawner->SpawnMany(award.breed, static_cast<int>(award.count));
        break;
    case Kind::Diamonds:
    {
        // Credited apart from the flight below, so the player gets the diamonds even without a
        // spawner to show them.
        session->User().IncrementDiamonds(static_cast<int>(award.count),
                                          Model::Models::HardIncomePlace::chapter_award);
        if (auto* flights = _resourceSpawner.Get())
        {
            // The centre is in canvas units, while the flight is given a screen point.
            Engine::Vec2 at = Centre();
            if (auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>())
                at = canvas->CanvasToScreenPoint(at);
            flights->CollectDiamonds(at, static_cast<int>(award.count));
        }
        break;
    }
    default:
        break;
    }
    // Comes after the mark and the payout, so the saved models hold both.
    if (auto* network = ::Orvelle::Components::Session::SessionStartComponent::NetworkOf(session))
        network->SaveData();
}

} // namespace Orvelle::UI::Windows::Progress
