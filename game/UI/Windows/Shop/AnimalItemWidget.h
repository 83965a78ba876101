// One breed in the shop's animal tab: its name, picture, the value of its produce and its price. Breeds up
// to the best one on offer have a buy button; the next ones show their picture without it, breeds further
// off a shadow. The item is worked out once, when the shop opens.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/HudWidget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class Image;
class Text;
} // namespace Orvelle::Engine
namespace Orvelle::UI::Buttons
{
class MeshProButton;
}

namespace Orvelle::UI::Windows::Widgets
{

class AnimalItemWidget : public Bars::HudWidget
{
public:
    struct Layout
    {
        Engine::Text* animalName = nullptr;
        Engine::Text* animalResourcePrice = nullptr;
        Engine::Image* animalImage = nullptr;
        Buttons::MeshProButton* buyButton = nullptr;
        std::vector<Engine::Sprite> animalSprites; // 0: a breed still far off; n: breed n
        std::string breedPrefix;                   // "sheep", "chicken" or "cow"
    };
    void SetLayout(const Layout& layout);
    void SetType(int type);

    void BuyAnimal();

    int Type() const { return _type; }
    uint64_t Price() const { return _price; }
    bool Open() const { return _open; }

protected:
    void Bind(Model::GameSession& session) override;

private:
    void Show();

    Layout _layout;
    Engine::Ref<Engine::Text> _animalName;
    Engine::Ref<Engine::Text> _animalResourcePrice;
    Engine::Ref<Engine::Image> _animalImage;
    Engine::Ref<Buttons::MeshProButton> _buyButton;
    int _type = 1;
    uint64_t _price = 0;
    bool _open = false;
};

} // namespace Orvelle::UI::Windows::Widgets
