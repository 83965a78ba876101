// The drawn house advertisement: a full-window promotion of our own game over everything else, with a
// countdown ring and a close control that works at once. Closing early skips the advertisement; once the
// countdown has run out it says so and the close control finishes it. A press on the picture counts as a
// click (and opens the configured address, if there is one). It blocks the pointer for everything below it
// and survives scene loads while it shows.
#pragma once

#include "app/ads/AdTexts.h"
#include "engine/core/Ref.h"
#include "engine/services/IAdPresenter.h"

#include <string>

namespace Orvelle::Engine
{
class Button;
class GameObject;
class HouseAdvertising;
class Image;
class PlatformConfig;
class Text;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::App
{

struct HouseAdScreenSettings
{
    // Opened in the browser when the picture is pressed; nothing is opened when empty.
    std::string clickUrl;
    // Two-letter language of the texts.
    std::string language = "en";
    // From ads.houseAdUrl and the system's language.
    static HouseAdScreenSettings From(const Engine::PlatformConfig& config);
};

class HouseAdScreen final : public Engine::IAdPresenter
{
public:
    // Drawn over every other canvas (the game's interface and its error screen).
    static constexpr int SortOrder = 30000;

    HouseAdScreen(Engine::World& world, Engine::HouseAdvertising& ads, HouseAdScreenSettings settings);
    ~HouseAdScreen() override;
    HouseAdScreen(const HouseAdScreen&) = delete;
    HouseAdScreen& operator=(const HouseAdScreen&) = delete;

    void Show(const Engine::AdView& view) override;
    void Countdown(int secondsLeft) override;
    void Hide() override;

    bool Visible() const { return _root.Get() != nullptr; }
    int SecondsLeft() const { return _secondsLeft; }
    // The controls, for tests and tools.
    Engine::Button* CloseButton() const { return _close.Get(); }
    Engine::Button* Picture() const { return _picture.Get(); }
    Engine::GameObject* Root() const { return _root.Get(); }

private:
    void BuildCountdown(Engine::GameObject* root);
    void ShowState();

    Engine::World& _world;
    Engine::HouseAdvertising& _ads;
    HouseAdScreenSettings _settings;
    AdTexts _texts;
    Engine::AdView _view;
    int _secondsLeft = 0;
    bool _beckoning = false;
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Button> _close;
    Engine::Ref<Engine::Button> _picture;
    Engine::Ref<Engine::Text> _number;
    Engine::Ref<Engine::Text> _caption;
    Engine::Ref<Engine::Image> _done;
    Engine::Ref<Engine::GameObject> _ring;
};

} // namespace Orvelle::App
