// What every bar of the heads-up display shares: it waits for the session root's loaded signal (the
// loaded session replaces the models once during start-up), then binds once to the shown farm and the
// player, and keeps its subscriptions in `_trash` until it is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Bars/HudServices.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

namespace Orvelle::Model
{
class GameSession;
namespace Models
{
class FarmModel;
}
} // namespace Orvelle::Model

namespace Orvelle::UI::Bars
{

class HudWidget : public Engine::Component
{
public:
    void SetServices(HudServices* services) { _services = services; }
    bool Bound() const { return _bound; }

protected:
    void Start() override;
    void OnDestroy() override;
    // Once, when the session has loaded (at start when it already has).
    virtual void Bind(Model::GameSession& session) = 0;

    Model::GameSession* Session() const { return _session.Get(); }
    // The farm on screen, once bound.
    Model::Models::FarmModel* Farm() const { return _farmModel; }
    HudServices* Services() const { return _services.Get(); }

    Utils::Disposables::CompositeDisposable _trash;

private:
    bool _bound = false;
    Engine::Ref<Model::GameSession> _session;
    Engine::Ref<HudServices> _services;
    Model::Models::FarmModel* _farmModel = nullptr;
};

} // namespace Orvelle::UI::Bars
