/*
 * Switches the shop between its tabs, keeping at most one shown. Clicks and the opening of the
 * window both go through Select, which also writes the choice to the session.
 */
#include "game/UI/Windows/Shop/ShopWindow.h"

#include "engine/core/GameObject.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/Widgets/TabWidget.h"

namespace Orvelle::UI::Windows
{

void ShopWindow::SetTabs(const std::array<Widgets::TabWidget*, 4>& tabs)
{
    for (size_t i = 0; i < tabs.size(); ++i)
        _tabs[i] = tabs[i];
}

void ShopWindow::Initialize()
{
    Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld());
    Select(session ? session->CurrentShopTab : ShopTabs::Diamond);
}

void ShopWindow::Select(ShopTabs tab)
{
    // The unsigned cast turns a negative tab into a huge index, so one test catches both ends; the
    // corrected tab is also what gets stored.
    auto index = static_cast<size_t>(tab);
    if (index >= _tabs.size())
        index = 0, tab = ShopTabs::Diamond;
    for (auto& t : _tabs)
        if (t)
            t->HideElements();
    if (_tabs[index])
        _tabs[index]->ShowElements();
    _current = tab;
    if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
        session->CurrentShopTab = tab;
}

} // namespace Orvelle::UI::Windows
