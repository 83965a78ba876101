// The chapter window's track: one row per chapter of the farm, scrolled so the milestone above shows, then
// moved down to the current chapter; when the chapter award is still to take, the farmer walks down onto the
// new chapter, its award pulses, and three seconds later (or on a tap anywhere) the award flies out over the
// farm and the window closes. The chapter-animation flag is set while this plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class RectTransform;
} // namespace Orvelle::Engine
namespace Orvelle::Model::Models
{
class FarmModel;
}

namespace Orvelle::UI::Windows::Progress
{

class FarmProgressWindow;
class ProgressItemAnimation;
class ProgressItemWidget;

class ProgressItemsSpawner : public Engine::Component
{
public:
    struct Settings
    {
        std::string rowTemplate;
        Engine::RectTransform* container = nullptr; // the scrolled column
        float itemHeight = 150;
        int startIndex = 10;
        float viewTop = 300; // the rows' visible band inside the window, interface units
        float viewBottom = -330;
        float waitSeconds = 2.0f;
        float scrollSeconds = 1.5f;
        float awardWait = 3.0f;
        FarmProgressWindow* window = nullptr;
        Engine::GameObject* blockButton = nullptr;
    };

    explicit ProgressItemsSpawner(Settings settings);

    void OnBlockClick();
    const std::vector<Engine::Ref<ProgressItemWidget>>& Rows() const { return _list; }
    int TargetIndex() const { return _targetIndex; }
    int StartIndex() const { return _startIndex; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine TrackAnimation();
    void NextStep();
    void SetColumn(float rows);
    float RowY(int index) const;
    ProgressItemWidget* Row(int index) const;

    Settings _settings;
    Engine::Ref<Engine::RectTransform> _container;
    Engine::Ref<FarmProgressWindow> _window;
    Engine::Ref<Engine::GameObject> _blockButton;
    Engine::Ref<ProgressItemAnimation> _animationController;
    Model::Models::FarmModel* _farmModel = nullptr;
    std::vector<Engine::Ref<ProgressItemWidget>> _list;
    int _startIndex;
    int _targetIndex = 0;
    float _columnTop = 0;
    bool _stepDone = false;
};

} // namespace Orvelle::UI::Windows::Progress
