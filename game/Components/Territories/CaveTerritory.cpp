/*
 * Drives the cave from two observed farm values, the part and the diamond animal timer. Subscribe
 * connects both: OnPart opens or closes the cave, and OnTimer shows the countdown while it is
 * open. OnTap hands out the animal and changes the farm model, leaving clips and overlay to the
 * two observers.
 */
#include "game/Components/Territories/CaveTerritory.h"

#include "engine/render/WorldText.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animations/SpriteAnimation.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/GameSession.h"
#include "game/UI/Hints/HintsController.h"
#include "game/Utils/Utility.h"
#include <cctype>

namespace Orvelle::Components::Territories
{

using Session::AdsUtils;

CaveTerritory::CaveTerritory(Settings settings)
    : Territory(Model::Data::TerritoriesType::Cave, settings.arrow),
      _spriteAnimation(settings.spriteAnimation), _canvas(settings.canvas), _text(settings.text),
      _adIcon(settings.adIcon)
{
}

const char* CaveTerritory::AdType(Model::FarmType farm)
{
    switch (farm)
    {
    case Model::FarmType::Cow:
        return "milk_picker";
    case Model::FarmType::Chicken:
        return "egg_catcher";
    default:
        return "sheep_trimmer";
    }
}

std::string CaveTerritory::TakenHint(Model::FarmType farm)
{
    std::string name(Model::FarmTypeName(farm));
    // The cast to unsigned char is required because tolower is undefined for negative char values.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + "CaveMessage";
}

void CaveTerritory::Subscribe(std::shared_ptr<Model::Data::TerritoryData> data)
{
    Territory::Subscribe(std::move(data));
    if (auto* farm = FarmModel())
    {
        // Part must come before the timer, since both handlers run at once and OnTimer ignores its
        // value while the cave is closed. With part 3 and 40 seconds left, the cave opens first
        // and then shows the taken clip with the countdown.
        Trash.Retain(farm->Part.SubscribeAndInvoke([this](int value, int) { OnPart(value); }));
        Trash.Retain(farm->DiamondAnimalTime.SubscribeAndInvoke([this](int value, int) { OnTimer(value); }));
    }
    else
    {
        // Without a farm the cave is treated as part 0, which is below OpenPart and closes it.
        OnPart(0);
    }
}

void CaveTerritory::SetClip(const char* clip)
{
    if (auto* animation = _spriteAnimation.Get())
        animation->SetClip(clip);
}

void CaveTerritory::ShowCanvas(bool show)
{
    if (auto* canvas = _canvas.Get())
        canvas->SetActive(show);
}

// Acts on opening only once: going from part 3 to 4 changes nothing, so a running countdown keeps
// its taken clip.
void CaveTerritory::OnPart(int part)
{
    if (part < OpenPart)
    {
        _open = false;
        SetClip(DisableClip);
        ShowCanvas(false);
    }
    else if (!_open)
    {
        SetClip(IdleClip);
        _open = true;
        ShowCanvas(FarmModel() && FarmModel()->DiamondAnimalTime.Value() > 0);
    }
}

void CaveTerritory::OnTimer(int value)
{
    if (!_open)
        return;
    if (value > 0)
    {
        SetClip(TakenClip);
        ShowCanvas(true);
        // The mark appears only while this period's advertisement animal is still untaken and an
        // advertisement is ready.
        if (auto* icon = _adIcon.Get())
            icon->SetActive(FarmModel() && !FarmModel()->DiamondAnimalAd() && AdsUtils::ReadyAd);
        if (auto* text = _text.Get())
            text->SetText(Utils::Utility::Timer(value));
    }
    else
    {
        SetClip(IdleClip);
        ShowCanvas(false);
    }
}

void CaveTerritory::OnTap()
{
    auto* farm = FarmModel();
    auto* session = Field().gameSession.Get();
    if (!TapAllowed() || !farm || farm->Part.Value() < OpenPart || !session ||
        !session->User().Tutorials.Cave)
        return;
    Engine::Ref<Animals::AnimalSpawner> spawner = Field().animalSpawner;
    if (farm->DiamondAnimalTime.Value() <= 0)
    {
        farm->ResetDiamondAnimalTime();
        if (auto* s = spawner.Get())
            s->Spawn(0, true);
        AdsUtils::TryShowInterstitial("ad_interstitial_diamond_animal");
    }
    else if (farm->DiamondAnimalAd())
    {
        if (auto* hints = Field().hintsController.Get())
            hints->ShowHint(TakenHint(Field().farmType));
    }
    else
    {
        // The animal is given in the callback, not on the tap. The spawner is held by reference
        // and checked again because it may be gone by then.
        AdsUtils::ShowRewarded("ad_rewarded_diamond_animal", AdType(Field().farmType),
                               [farm, spawner]
                               {
                                   farm->TakeAdDiamondAnimal();
                                   if (auto* s = spawner.Get())
                                       s->Spawn(0, true);
                               });
    }
}

} // namespace Orvelle::Components::Territories
