// The daily award window: the seven days of the award cycle against the player's day, the thirty-day star
// track with its bar, and the take control that pays the day's award once per day. A new day that arrives
// while the window is open is drawn at once.
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/Progress/ProgressAwards.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class Image;
}
namespace Orvelle::Model
{
class GameSession;
}
namespace Orvelle::Components::Animals
{
class AnimalSpawner;
}
namespace Orvelle::Components::Resources
{
class FlyingResourcesSpawner;
}

namespace Orvelle::UI::Windows::Progress
{

class DailyAwardWidget;
class DailyStarWidget;

class DailyWindow : public BasicWindow
{
public:
    static constexpr int TrackDays = 30;
    static constexpr const char* StarPaidKey = "daily/starPaidDay"; // the track day whose star was paid
    static constexpr const char* AdPlace = "ad_interstitial_take_task_award";

    void SetParts(std::vector<DailyAwardWidget*> widgets, std::vector<DailyStarWidget*> stars,
                  Engine::Image* progressBar);

    // Pays the day's award (once per day) and closes the window at once.
    void TakeAward();
    // The award the current day would pay now.
    ProgressAward TodaysAward() const;
    // "x3", "1h", "2.5K": what a card says it gives.
    static std::string CountText(const ProgressAward& award);

protected:
    void Initialize() override;
    void Update() override;

private:
    void Resolve();
    void Draw();
    void PayStar(DailyStarWidget& star);

    std::vector<Engine::Ref<DailyAwardWidget>> _widgets;
    std::vector<Engine::Ref<DailyStarWidget>> _stars;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Model::GameSession> _gameSession;
    Engine::Ref<Components::Animals::AnimalSpawner> _animalSpawner;
    Engine::Ref<Components::Resources::FlyingResourcesSpawner> _flights;
    int _shownDaily = -1;
    int _shownDay = -1;
    bool _closing = false;
};

} // namespace Orvelle::UI::Windows::Progress
