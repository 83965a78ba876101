/*
 * Switches a tab between two states by changing its button, picture and page together; each of
 * these parts is optional. Choosing which tab is active is left to the caller, since showing one
 * tab does not hide another. The farm icon is separate from that state: it is applied at Start
 * from the session's active farm, or whenever a caller passes a farm.
 */
#include "game/UI/Windows/Widgets/TabWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Model/GameSession.h"

namespace Orvelle::UI::Windows::Widgets
{

void TabWidget::SetLayout(const Layout& layout)
{
    _imageButton = layout.imageButton;
    _activeSprite = layout.activeSprite;
    _inactiveSprite = layout.inactiveSprite;
    _buttonComponent = layout.buttonComponent;
    _content = layout.content;
    _setIconByFarm = layout.setIconByFarm;
    _icons = layout.icons;
    _icon = layout.icon;
}

void TabWidget::Start()
{
    if (!_setIconByFarm)
        return;
    if (Model::GameSession* session = Model::GameSession::Find(GetGameObject()->GetWorld()))
        ApplyFarmIcon(session->ActiveFarm());
}

void TabWidget::ApplyFarmIcon(Model::FarmType farm)
{
    // A farm without an entry in _icons leaves the current icon and scale untouched.
    auto index = static_cast<size_t>(farm);
    if (!_setIconByFarm || !_icon || index >= _icons.size())
        return;
    const TabIcon& icon = _icons[index];
    _icon->SetSprite(icon.Icon);
    _icon->GetTransform().SetLocalScale({icon.ScaleX, icon.ScaleY});
}

void TabWidget::ShowElements()
{
    _active = true;
    if (_buttonComponent)
        _buttonComponent->SetInteractable(false);
    if (_imageButton)
        _imageButton->SetSprite(_activeSprite);
    if (_content)
        _content->SetActive(true);
}

void TabWidget::HideElements()
{
    // A tab that was not shown is left exactly as it is, its page included, so hiding every tab
    // before showing one touches just the active one.
    if (!_active)
        return;
    _active = false;
    if (_imageButton)
        _imageButton->SetSprite(_inactiveSprite);
    if (_buttonComponent)
        _buttonComponent->SetInteractable(true);
    if (_content)
        _content->SetActive(false);
}

} // namespace Orvelle::UI::Windows::Widgets
