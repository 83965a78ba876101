/*
 * Sets one chapter row to its done, current or locked look and animates the step onto a new
 * chapter. SetIndex has to run first: while the award is untaken it lifts the current row's avatar
 * by one row and shrinks the previous row's done mark to nothing, and Advance then undoes both.
 * The award picture is either the ordinary icon or the chicken farm's, and AwardPicture tells the
 * pulse and the later flight which one is in use.
 */
#include "game/UI/Windows/Progress/ProgressItemWidget.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/Models/FarmModel.h"

namespace Orvelle::UI::Windows::Progress
{

using Engine::Tweens;

namespace
{

// Accepts null, so a layout may leave parts out.
void Show(Engine::GameObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

bool Shown(Engine::GameObject* object)
{
    return object && object->ActiveSelf();
}

} // namespace

void ProgressItemWidget::SetIndex(int index, bool last, const Model::Models::FarmModel& farm)
{
    _index = index;
    Show(_layout.progressLineBottom, !last);
    Show(_layout.progressLineTop, index != 0);
    // Indexes count from zero, so these are chapters ten and twenty.
    const bool milestone = index == 9 || index == 19;
    Show(_layout.wrathsLeft, milestone);
    Show(_layout.wrathsRight, milestone);
    Show(_layout.glow, false);

    // The pictures repeat when there are fewer than chapters: with four of them, index 6 takes
    // picture 2. An empty list leaves the name unchanged.
    if (!_layout.presentIcons.empty())
        _awardPicture = _layout.presentIcons[static_cast<size_t>(index) % _layout.presentIcons.size()];
    if (_layout.awardIcon)
        _layout.awardIcon->SetSprite(_awardPicture);
    if (_layout.partText)
        _layout.partText->SetText(std::to_string(index + 1));
    if (_layout.partName)
        _layout.partName->SetText(
            Model::Definitions::Localization::LocalizationManager::I().Localize("part") + " " +
            std::to_string(index + 1));
    const bool chickenAward = index == 9 && farm.Type == Model::FarmType::Sheep;
    Show(_layout.chickenBg, chickenAward);
    Show(_layout.chickenIcon, chickenAward);
    Show(_layout.awardBg, index != 0 && !chickenAward);

    // Part counts from one and index from zero. With Part 5, index 4 is the current row, 0 to 3
    // are done and 5 onwards are locked.
    const int part = farm.Part.Value();
    const bool taken = farm.TakenPartAward();
    const int current = part - 1;
    bool award = true;
    if (index == current)
    {
        Show(_layout.avatarIcon, true);
        Show(_layout.lockBackground, false);
        Show(_layout.lockIcon, false);
        Show(_layout.doneIcon, false);
        // The current chapter's award stays visible just while it is still to take.
        award = !taken;
        if (!taken && _layout.avatarIcon)
        {
            // Starts a row higher: it walks down when the track plays.
            Engine::Vec2 at = _layout.avatarIcon->GetTransform().LocalPosition();
            // Added to the present position, so a second call on the same row would lift the
            // avatar twice; Advance takes off exactly one elementHeight.
            _layout.avatarIcon->GetTransform().SetLocalPosition({at.x, at.y + _layout.elementHeight});
        }
    }
    else if (index + 1 < part)
    {
        Show(_layout.avatarIcon, false);
        Show(_layout.doneIcon, true);
        Show(_layout.lockBackground, false);
        Show(_layout.lockIcon, false);
        award = false;
    }
    else
    {
        Show(_layout.avatarIcon, false);
        Show(_layout.doneIcon, false);
        Show(_layout.lockBackground, true);
        Show(_layout.lockIcon, true);
    }
    // The sheep farm's tenth chapter shows the chicken icon in place of this one, never both.
    if (_layout.awardIcon)
        _layout.awardIcon->GetGameObject()->SetActive(award && !chickenAward);
    Show(_layout.awardBg, award && index != 0 && !chickenAward);
    if (chickenAward)
        Show(_layout.chickenIcon, award);
    // This is the row just before the current one: with Part 5 it is index 3. Its done mark is
    // active but starts at zero size, so that Advance can grow it to full.
    if (part == index + 2 && !taken && _layout.doneIcon)
        _layout.doneIcon->GetTransform().SetLocalScale({0, 0});
}

void ProgressItemWidget::Advance(ProgressItemWidget* previous, std::function<void()> done)
{
    const float delay = _layout.animDelay, duration = _layout.animDuration;
    for (Engine::GameObject* fading : {_layout.lockBackground, _layout.lockIcon})
        if (fading)
            if (auto* image = fading->GetComponent<Engine::Image>())
                Tweens::Fade(image, 0.0f, duration).SetDelay(delay);
    if (previous && previous->_layout.doneIcon)
        Tweens::Scale(previous->_layout.doneIcon, 1.0f, duration).SetDelay(delay);
    // The end of the walk is what reports done. Without an avatar a plain delay of the same length
    // does it, 0.5 + 1.1 = 1.6 seconds by default, so a caller waiting for done still moves on.
    if (_layout.avatarIcon)
    {
        Engine::Vec2 at = _layout.avatarIcon->GetTransform().LocalPosition();
        Tweens::MoveLocal(_layout.avatarIcon, {at.x, at.y - _layout.elementHeight}, duration)
            .SetDelay(delay)
            .SetEase(Engine::Ease::Linear)
            .OnComplete(
                [done]
                {
                    if (done)
                        done();
                });
    }
    else
        Tweens::Delay(this, delay + duration, done);
}

void ProgressItemWidget::PulseAward()
{
    if (Engine::GameObject* picture = AwardPicture())
        Tweens::Scale(picture, _layout.awardPulseScale, _layout.awardPulseSeconds)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine);
}

void ProgressItemWidget::ShowGlow(bool on)
{
    Show(_layout.glow, on);
}

Engine::GameObject* ProgressItemWidget::AwardPicture() const
{
    // Tests that the icon is active, not just present, because a layout may hold it hidden on
    // ordinary rows. Once the chicken farm is taken this falls through to the ordinary icon, which
    // SetIndex has hidden too, so AwardShown gives false.
    if (_layout.chickenIcon && _layout.chickenIcon->ActiveSelf())
        return _layout.chickenIcon;
    return _layout.awardIcon ? _layout.awardIcon->GetGameObject() : nullptr;
}

bool ProgressItemWidget::DoneShown() const
{
    return Shown(_layout.doneIcon);
}
bool ProgressItemWidget::LockShown() const
{
    return Shown(_layout.lockIcon);
}
bool ProgressItemWidget::AvatarShown() const
{
    return Shown(_layout.avatarIcon);
}
bool ProgressItemWidget::AwardShown() const
{
    Engine::GameObject* picture = AwardPicture();
    return picture && picture->ActiveSelf();
}

} // namespace Orvelle::UI::Windows::Progress
