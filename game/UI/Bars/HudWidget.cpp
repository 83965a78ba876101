#include "game/UI/Bars/HudWidget.h"

#include "engine/core/GameObject.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"

namespace Orvelle::UI::Bars
{

void HudWidget::Update()
{
    if (_bound)
        return;
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    if (!session || !session->IsLoad())
        return;
    _bound = true;
    _session = session;
    _farmModel = session->Farm(session->ActiveFarm());
    Bind(*session);
}

void HudWidget::OnDestroy()
{
    _trash.Dispose();
}

} // namespace Orvelle::UI::Bars
