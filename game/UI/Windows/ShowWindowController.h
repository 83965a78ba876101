// Opens the daily award and the chapter award windows by itself, `_delay` seconds after the screen became
// free (no tutorial, no window, no chapter animation), and again after each close for as long as the award
// stays untaken.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Windows/Modals.h"

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::UI::Windows
{

class ModalController;

class ShowWindowController : public Engine::Component
{
public:
    explicit ShowWindowController(float delay = 1.5f) : _delay(delay) {}
    float Delay() const { return _delay; }
    bool Pending() const { return _show; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine OpenWithDelay(Modals kind);
    bool ScreenBusy() const;

    float _delay;
    Engine::Ref<ModalController> _controller;
    Engine::Ref<Model::GameSession> _gameSession;
    Model::Models::FarmModel* _farmModel = nullptr;
    bool _show = false;
};

} // namespace Orvelle::UI::Windows
