/*
 * Delays a bar's binding until the session has loaded, then hands over to the derived class
 * through Bind.
 */
#include "game/UI/Bars/HudWidget.h"

#include "engine/core/GameObject.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"

namespace Orvelle::UI::Bars
{

void HudWidget::Start()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (!session)
        return;
    session->WhenLoaded(*this,
                        [this, ref = Engine::Ref<Model::GameSession>(session)]
                        {
                            Model::GameSession* loaded = ref.Get();
                            // A repeated signal must not bind twice, or each subscription would be
                            // doubled.
                            if (_bound || !loaded)
                                return;
                            // These fields are filled before Bind because derived Bind methods
                            // already read Farm().
                            _bound = true;
                            _session = loaded;
                            _farmModel = loaded->Farm(loaded->ActiveFarm());
                            Bind(*loaded);
                        });
}

void HudWidget::OnDestroy()
{
    // Subscriptions capture the widget, so they must end with it.
    _trash.Dispose();
}

} // namespace Orvelle::UI::Bars
