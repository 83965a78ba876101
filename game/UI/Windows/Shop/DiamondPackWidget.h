// One diamond pack of the diamond tab: its picture, diamonds with the bonus, the bonus, a discount badge and
// the price. The buy button asks the store for the product named by the pack's number; the store's dialog
// confirms, and what follows a payment (the receipt to the server, then the donate window) does not depend
// on this widget still being on screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Model/Definitions/Settings/ShopPackage.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class IStore;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows::Widgets
{

class DiamondPackWidget : public Engine::Component
{
public:
    struct Layout
    {
        Engine::Image* bg = nullptr;
        std::vector<Engine::Sprite> images; // by Id - 1
        Engine::Text* stockText = nullptr;
        Engine::GameObject* stockBadge = nullptr; // hidden for a pack without a discount
        Engine::Text* countText = nullptr;
        Engine::Text* bonusText = nullptr;
        Buttons::MeshProButton* buyButton = nullptr;
        Engine::IStore* store = nullptr; // the platform's store when null
    };
    void SetLayout(const Layout& layout);
    void SetId(int id);

    // Asks the store for this pack.
    void Buy();
    int Id() const { return _id; }
    const std::string& ProductId() const { return _productId; }

private:
    Layout _layout;
    int _id = 0;
    std::string _productId;
    Model::Definitions::Settings::ShopPackage _settings;
};

} // namespace Orvelle::UI::Windows::Widgets
