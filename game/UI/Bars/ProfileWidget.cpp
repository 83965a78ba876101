/*
 * Runs the farms panel: it fills one row per farm from the session's models and turns a press on a
 * farm into closing the panel, buying or switching. A farm whose Part is 0 or less counts as
 * locked, and both the rows and the open methods go by that. Switching ends in OpenFarm, which
 * records the choice before it loads the new scene. Update closes the panel when a tutorial is
 * running.
 */
#include "game/UI/Bars/ProfileWidget.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Utils/Cameras/InterfaceState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Services/AdsUtils.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/CameraController.h"

#include <string>

namespace Orvelle::UI::Bars
{

using Model::FarmType;

void ProfileWidget::SetLayout(const Layout& layout)
{
    _panel = layout.panel;
    _name = layout.name;
    for (size_t i = 0; i < layout.rows.size(); ++i)
    {
        _bars[i] = layout.rows[i].bar;
        _texts[i] = layout.rows[i].text;
    }
    _chickenLockedImage = layout.chickenLockedImage;
    _cowImage = layout.cowImage;
    _cowBuySticker = layout.cowBuySticker;
    if (_panel)
        _panel->SetActive(false);
}

void ProfileWidget::Bind(Model::GameSession& session)
{
    if (_name && !session.PlayId.empty())
        _name->SetText(session.PlayId);
}

void ProfileWidget::Update()
{
    // Checked each frame, so a panel that is already open closes too when a tutorial begins.
    if (Utils::Cameras::InterfaceState::Of(GetGameObject()->GetWorld()).Tutorial && PanelShown())
        OnCloseButton();
}

bool ProfileWidget::PanelShown() const
{
    return _panel && _panel->ActiveSelf();
}

void ProfileWidget::ShowPanel()
{
    if (!_panel || !Session())
        return;
    // The panel and its shade go over everything else on the bars (the task board is added after them).
    GetGameObject()->GetTransform().SetAsLastSibling();
    _panel->SetActive(true);
    // Rows are filled on each showing and not by subscription, so an open panel keeps the values
    // it had when shown.
    FillRows();
}

void ProfileWidget::FillRows()
{
    Model::GameSession* session = Session();
    const auto& parts = Model::Definitions::DefsFacade::I();
    const std::string word = Model::Definitions::Localization::LocalizationManager::I().Localize("part");
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
    {
        // The farm's number is the index into _bars and _texts, matching the order of the layout's
        // rows.
        const auto i = static_cast<size_t>(farm);
        const int part = session->Farm(farm)->Part.Value();
        const int chapters = static_cast<int>(parts.FarmParts(farm).size());
        const bool locked = part <= 0;
        if (farm == FarmType::Chicken && _chickenLockedImage)
            _chickenLockedImage->SetActive(locked);
        if (farm == FarmType::Cow && _cowBuySticker)
            _cowBuySticker->SetActive(locked);
        if (farm == FarmType::Cow && _cowImage)
            _cowImage->SetActive(!locked);
        if (_texts[i])
        {
            _texts[i]->GetGameObject()->SetActive(!locked);
            _texts[i]->SetText(word + " " + std::to_string(part) + "/" + std::to_string(chapters));
        }
        if (_bars[i])
        {
            _bars[i]->GetGameObject()->SetActive(!locked);
            // The current chapter counts as reached: chapter 3 of 12 fills 0.25. A farm without
            // chapters shows an empty bar instead of dividing by zero.
            _bars[i]->SetFillAmount(chapters > 0 ? static_cast<float>(part) / static_cast<float>(chapters)
                                                 : 0.0f);
        }
    }
}

void ProfileWidget::OnCloseButton()
{
    if (_panel)
        _panel->SetActive(false);
}

void ProfileWidget::OpenSettingsWindow()
{
    if (Services() && Services()->Modals())
        Services()->Modals()->OpenModal(Windows::Modals::SettingsWindow);
}

void ProfileWidget::OpenSheepFarm()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // The farm already on screen only closes the panel, which spares a save and a scene load.
    if (session->ActiveFarm() == FarmType::Sheep)
        OnCloseButton();
    else
        OpenFarm(FarmType::Sheep);
}

void ProfileWidget::OpenChickenFarm()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // A press on a locked chicken farm does nothing; unlike the cow farm it isn't for sale here.
    if (session->ActiveFarm() == FarmType::Chicken)
        OnCloseButton();
    else if (session->ChickenFarm().Part.Value() > 0)
        OpenFarm(FarmType::Chicken);
}

void ProfileWidget::OpenCowFarm()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // The order decides the case: the farm on screen closes the panel, a locked one goes to the
    // purchase, an owned one opens.
    if (session->ActiveFarm() == FarmType::Cow)
        OnCloseButton();
    else if (session->CowFarm().Part.Value() <= 0)
        OnBuyCowFarm();
    else
        OpenFarm(FarmType::Cow);
}

void ProfileWidget::OnBuyCowFarm()
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // resource check: diamonds for the cow farm (the convertor shows what is missing)
    const auto result = Model::Models::FarmPurchases::BuyCowFarm(session->CowFarm(), session->User());
    // Goes back through OpenCowFarm, which reads Part anew and so takes the path of an owned farm
    // once the purchase has raised it.
    if (result.Bought())
        OpenCowFarm();
}

void ProfileWidget::OpenFarm(FarmType farm)
{
    Model::GameSession* session = Session();
    if (!session)
        return;
    // Comes first so that the save below and the bars of the next scene find the new farm active.
    session->SetActiveFarm(farm);
    // Without a network component the server save is skipped, and the switch still goes on.
    if (auto* network = ::Orvelle::Components::Session::SessionStartComponent::NetworkOf(session))
        network->SaveData();
    Engine::StoredSettings::I().SetInt("activeFarm", static_cast<int>(farm));
    Components::Session::AdsUtils::TryShowInterstitial("ad_interstitial_change_farm");
    // The scene's name is the farm's name plus "Farm", such as "SheepFarm".
    GetGameObject()->GetWorld().LoadScene(std::string(Model::FarmTypeName(farm)) + "Farm");
}

} // namespace Orvelle::UI::Bars
