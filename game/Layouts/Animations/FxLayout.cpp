/*
 * Registers the builders for effect objects and lists the pictures for flying rewards. Coin, burst
 * piece and done mark share one helper that makes an interface image, while the firework is a
 * holder with a ring of sprites that move and fade on their own. Nothing is created at
 * registration: the world keeps the lambdas, so they capture sizes by value instead of referring
 * to the caller's Values.
 */
#include "game/Layouts/Animations/FxLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/Animations/FadeOutAnimation.h"
#include "game/Components/Animations/FireworkChildrenComponent.h"
#include "game/Components/Animations/MoveAnimation.h"

#include <cmath>

namespace Orvelle::Layouts::Animations
{

using Components::Animations::FlyingResource;
using Components::Animations::FlyingType;

namespace
{
// Warm festival colours for the sparks, taken in turn.
constexpr unsigned SparkColours[] = {0xffd23a, 0xff7a59, 0x5fe0f5, 0x62c544, 0xff9ad5};

// Builds a square image object under parent; the picture keeps its own proportions inside the
// square, so one that isn't square leaves part of it empty.
Engine::GameObject* Icon(Engine::World& world, Engine::Transform* parent, const char* name,
                         const char* picture, float size)
{
    Engine::GameObject* icon = world.CreateObject(name, parent);
    auto* rect = icon->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({size, size});
    auto* image = icon->AddComponent<Engine::Image>();
    image->SetSprite(picture);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false); // flying things never catch a tap
    return icon;
}
} // namespace

void FxLayout::Register(Engine::World& world)
{
    Register(world, Values{});
}

void FxLayout::Register(Engine::World& world, const Values& values)
{
    const float icon = values.iconSize;
    world.RegisterTemplate(CoinTemplate, [icon](Engine::World& w, Engine::Transform* parent)
                           { return Icon(w, parent, "Coin", "ui/coin-sheep", icon); });
    // Burst pieces are smaller than coins: 56 * 0.6 = 33.6 reference pixels with the default icon
    // size.
    world.RegisterTemplate(BurstPieceTemplate, [icon](Engine::World& w, Engine::Transform* parent)
                           { return Icon(w, parent, "BurstPiece", "ui/star", icon * 0.6f); });
    world.RegisterTemplate(DoneMarkTemplate, [icon](Engine::World& w, Engine::Transform* parent)
                           { return Icon(w, parent, "DoneMark", "ui/done-mark", icon); });
    world.RegisterTemplate(
        FireworkTemplate,
        [values](Engine::World& w, Engine::Transform* parent)
        {
            Engine::GameObject* firework = w.CreateObject("Firework", parent);
            firework->AddComponent<Components::Animations::FireworkChildrenComponent>();
            for (int i = 0; i < values.sparks; ++i)
            {
                // Spreads the sparks evenly round a circle: with 10 sparks, number 3 gets 360 * 3
                // / 10 = 108 degrees, turned into radians for cos and sin. With a count of 0 the
                // loop never runs, so nothing divides by zero.
                const float angle =
                    360.0f * static_cast<float>(i) / static_cast<float>(values.sparks) * Engine::Deg2Rad;
                Engine::GameObject* spark = w.CreateObject("Spark", &firework->GetTransform());
                auto* sprite = spark->AddComponent<Engine::SpriteRenderer>();
                sprite->SetSprite("fx/spark");
                sprite->SetSize({values.sparkSize, values.sparkSize});
                sprite->SetSortingOrder(values.sparkOrder);
                // The index wraps round the five colours, so sparks 0 and 5 are both the first
                // one.
                sprite->SetColor(Engine::Color::Hex(SparkColours[i % std::size(SparkColours)]));

                Components::Animations::MoveAnimation::Settings move;
                move.duration = values.sparkSeconds;
                move.ease = Engine::Ease::OutQuad;
                // The angle becomes an offset of length sparkReach: spark 0 moves (1.5, 0) by
                // default.
                move.incX = std::cos(angle) * values.sparkReach;
                move.incY = std::sin(angle) * values.sparkReach;
                spark->AddComponent<Components::Animations::MoveAnimation>(move);

                Components::Animations::FadeOutAnimation::Settings fade;
                fade.startOnCreate = true;
                // Same length as the move, since the spark is destroyed when its fade completes; a
                // shorter fade would cut the flight off.
                fade.duration = values.sparkSeconds;
                fade.ease = Engine::Ease::InQuad;
                auto* fadeOut = spark->AddComponent<Components::Animations::FadeOutAnimation>(fade);
                // A spark that has faded is gone; the holder follows once all are.
                fadeOut->OnComplete().Connect([spark] { spark->GetWorld().Destroy(spark); });
            }
            return firework;
        });
}

std::vector<FlyingResource> FxLayout::FlyingResources()
{
    // The star alone sets the two trailing values, to 0.8; the other looks keep the defaults of
    // FlyingResource.
    return {
        {"ui/coin-sheep", FlyingType::SheepMoney}, {"ui/coin-chicken", FlyingType::ChickenMoney},
        {"ui/coin-cow", FlyingType::CowMoney},     {"ui/diamond", FlyingType::Diamond},
        {"ui/done-mark", FlyingType::DoneMark},    {"ui/star", FlyingType::Star, 0.8f, 0.8f},
    };
}

} // namespace Orvelle::Layouts::Animations
