// The profile: a settings button on the top bar, and the farms panel (shown by the map button) with one row
// per farm (its chapter of all, a progress bar), which switches farms and buys the cow farm. The panel hides
// itself while a tutorial runs.
#pragma once

#include "engine/core/Ref.h"
#include "game/Model/FarmType.h"
#include "game/UI/Bars/HudWidget.h"

#include <array>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Bars
{

class ProfileWidget : public HudWidget
{
public:
    struct Row
    {
        Engine::Image* bar = nullptr;
        Engine::Text* text = nullptr;
    };
    struct Layout
    {
        Engine::GameObject* panel = nullptr;
        Engine::Text* name = nullptr;
        std::array<Row, 3> rows{}; // by FarmType
        Engine::GameObject* chickenLockedImage = nullptr;
        Engine::GameObject* cowImage = nullptr;
        Engine::GameObject* cowBuySticker = nullptr;
    };
    void SetLayout(const Layout& layout);

    void OpenSheepFarm();
    void OpenChickenFarm();
    void OpenCowFarm();
    void OnBuyCowFarm();
    void OnCloseButton();
    void OpenSettingsWindow();
    // Shows the farms panel with fresh rows.
    void ShowPanel();
    bool PanelShown() const;

    // The farm on screen becomes `farm`: saved to the server, remembered as "activeFarm", its scene loaded.
    void OpenFarm(Model::FarmType farm);

protected:
    void Bind(Model::GameSession& session) override;
    void Update() override;

private:
    void FillRows();

    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Text> _name;
    std::array<Engine::Ref<Engine::Image>, 3> _bars;
    std::array<Engine::Ref<Engine::Text>, 3> _texts;
    Engine::Ref<Engine::GameObject> _chickenLockedImage;
    Engine::Ref<Engine::GameObject> _cowImage;
    Engine::Ref<Engine::GameObject> _cowBuySticker;
};

} // namespace Orvelle::UI::Bars
