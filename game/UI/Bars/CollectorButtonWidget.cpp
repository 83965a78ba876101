/*
 * Shows the collector countdown and the feed boost, and pulses its colors once the countdown is
 * out. The farm's Collector value drives both the text and SetPulse; Update then swaps the colors
 * on game time while the pulse is on. The same value decides what a press does: collect at zero,
 * or open the shop while time remains.
 */
#include "game/UI/Bars/CollectorButtonWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/BurstAnimation.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Shop/ShopTabs.h"
#include "game/Utils/Utility.h"

namespace Orvelle::UI::Bars
{

void CollectorButtonWidget::SetLayout(const Layout& layout)
{
    _text = layout.text;
    _background = layout.background;
    _boostIcon = layout.boostIcon;
    _boostsIcon = layout.boostsIcon;
    _burstAnimation = layout.burstAnimation;
    _pulseColor = layout.pulseColor;
    // Turns a rate into seconds per color swap: 5 gives 0.2. A rate of zero or less falls back to
    // 0.1 and avoids a division by zero.
    _secPerFrame = layout.frameRate > 0 ? 1.0f / layout.frameRate : 0.1f;
    // Remembered before any pulse recolors the text, so that SetPulse can restore it.
    if (layout.text)
        _normalColor = layout.text->GetColor();
    if (_boostIcon)
        _boostIcon->GetGameObject()->SetActive(false);
    if (layout.button)
        layout.button->OnClick().Connect([this] { OnButtonClick(); });
}

void CollectorButtonWidget::Bind(Model::GameSession&)
{
    auto& farm = *Farm();
    _trash.Retain(farm.Collector.SubscribeAndInvoke(
        [this](const int& value, const int&)
        {
            if (_text)
                _text->SetText(Utils::Utility::Timer(value));
            SetPulse(value <= 0);
        }));
    _trash.Retain(farm.FeedBoostMultiply.SubscribeAndInvoke(
        [this](const int& value, const int&)
        {
            if (!_boostIcon)
                return;
            // The multiplier less one is the icon index, so 3 needs at least three icons and shows
            // index 2. A value below 2, or one without an icon, hides the image.
            const bool shown = value >= 2 && static_cast<size_t>(value - 1) < _boostsIcon.size();
            _boostIcon->GetGameObject()->SetActive(shown);
            if (shown)
                _boostIcon->SetSprite(_boostsIcon[static_cast<size_t>(value - 1)]);
        }));
}

void CollectorButtonWidget::SetPulse(bool on)
{
    _pulseState = on;
    if (on)
    {
        // Due immediately, so the next Update makes the first swap.
        _nextPulseTime = GetGameObject()->GetWorld().GameTime();
        return;
    }
    // Back to the resting stage and colors; the pulse may have stopped on either stage, and both
    // recolor the text.
    _pulseStage = 0;
    if (_background)
        _background->SetColor(Engine::Color::White());
    if (_text)
        _text->SetColor(_normalColor);
}

void CollectorButtonWidget::Update()
{
    // The base update takes the guide arrow away, so it must run before the early returns below.
    ArrowWidget::Update();
    if (!_pulseState)
        return;
    const double now = GetGameObject()->GetWorld().GameTime();
    if (now < _nextPulseTime)
        return;
    _pulseStage = 1 - _pulseStage;
    if (_background)
        _background->SetColor(_pulseStage == 1 ? _pulseColor : Engine::Color::White());
    if (_text)
        _text->SetColor(_pulseStage == 1 ? Engine::Color::White() : _pulseColor);
    // Advancing from the planned time keeps the rhythm despite uneven frames. After a long gap the
    // schedule restarts from now: with a step of 0.1, planned 5.0 and now 5.5, the next swap is at
    // 5.6 instead of one on every frame until it catches up.
    _nextPulseTime += _secPerFrame;
    if (_nextPulseTime < now)
        _nextPulseTime = now + _secPerFrame;
}

void CollectorButtonWidget::OnButtonClick()
{
    Model::Models::FarmModel* farm = Farm();
    if (!farm || !Services())
        return;
    // Time is still left, so the press leads to the shop's boost tab and collects nothing.
    if (farm->Collector.Value() > 0)
    {
        if (auto* modals = Services()->Modals())
            modals->OpenModal(Windows::Modals::ShopWindow, Windows::ShopTabs::Boost);
        return;
    }
    if (auto* collector = Services()->Collector())
        collector->TakeFreeCollector();
    BurstAnimation();
}

void CollectorButtonWidget::BurstAnimation()
{
    if (_burstAnimation)
        _burstAnimation->StartAnimation(Components::Animations::FlyingType::Star);
}

} // namespace Orvelle::UI::Bars
