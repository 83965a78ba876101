// The bar's buy button: offers the best breed the farm sells (it follows the fair level), shows its price
// as a short text and the breed's picture, white when the farm can pay and its first tutorial is done, gray
// otherwise. A press buys one animal of that breed and puts it on a pasture; presses during the first
// tutorial are ignored.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/UI/Bars/ArrowWidget.h"

#include <cstdint>
#include <vector>

namespace Orvelle::Engine
{
class Button;
class Image;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::UI::Bars
{

class BuyButtonWidget : public ArrowWidget
{
public:
    static constexpr Engine::Color Gray = {0.5f, 0.5f, 0.5f, 1.0f};

    struct Layout
    {
        Engine::Text* priceText = nullptr;
        Engine::Button* button = nullptr;
        Engine::Image* picture = nullptr;
        std::vector<Engine::Sprite> icons; // by breed - 1
    };
    void SetLayout(const Layout& layout);

    void BuyAnimal();

    int CurrentType() const { return _currentType; }
    uint64_t Price() const { return _price; }
    bool LooksAffordable() const { return _affordable; }

protected:
    void Bind(Model::GameSession& session) override;

private:
    void UpdateOffer();
    void UpdateLook();

    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::Image> _picture;
    std::vector<Engine::Sprite> _icons;
    int _currentType = 1;
    uint64_t _price = 0;
    bool _affordable = false;
};

} // namespace Orvelle::UI::Bars
