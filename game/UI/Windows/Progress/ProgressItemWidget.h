// One chapter of the chapter window's track: its number, the line to the chapters before and after, a done
// mark for chapters behind, a lock for chapters ahead, the farmer's avatar on the current one and the award
// picture; the tenth and twentieth chapters carry wreaths, the sheep farm's tenth the chicken farm as award.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::UI::Windows::Progress
{

class ProgressItemWidget : public Engine::Component
{
public:
    struct Layout
    {
        Engine::GameObject* doneIcon = nullptr;
        Engine::GameObject* avatarIcon = nullptr;
        Engine::GameObject* progressLineTop = nullptr;
        Engine::GameObject* progressLineBottom = nullptr;
        Engine::GameObject* lockBackground = nullptr;
        Engine::GameObject* lockIcon = nullptr;
        Engine::GameObject* awardBg = nullptr;
        Engine::Image* awardIcon = nullptr;
        Engine::GameObject* chickenBg = nullptr;
        Engine::GameObject* chickenIcon = nullptr;
        Engine::GameObject* glow = nullptr;
        Engine::GameObject* wrathsLeft = nullptr;
        Engine::GameObject* wrathsRight = nullptr;
        Engine::Text* partText = nullptr;
        Engine::Text* partName = nullptr;
        float elementHeight = 150;
        std::vector<std::string> presentIcons;
        float animDuration = 1.1f;
        float animDelay = 0.5f;
        float awardPulseScale = 1.15f;
        float awardPulseSeconds = 0.4f;
    };

    explicit ProgressItemWidget(Layout layout) : _layout(std::move(layout)) {}

    void SetIndex(int index, bool last, const Model::Models::FarmModel& farm);
    int Index() const { return _index; }
    // The avatar walks down onto this row while its lock and texts fade; previous's done mark grows
    // meanwhile.
    void Advance(ProgressItemWidget* previous, std::function<void()> done);
    void PulseAward();
    void ShowGlow(bool on);
    Engine::GameObject* AwardPicture() const;
    const std::string& AwardPictureName() const { return _awardPicture; }

    bool DoneShown() const;
    bool LockShown() const;
    bool AvatarShown() const;
    bool AwardShown() const;

private:
    Layout _layout;
    int _index = 0;
    std::string _awardPicture;
};

} // namespace Orvelle::UI::Windows::Progress
