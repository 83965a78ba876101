/*
 * Builds a demonstration scene in code and registers it with a World under a name, next to an
 * empty one. One function lays out the field with sprites and endless tweens, the other an
 * interface canvas with a title, a counter, a filling ring, a hint and a button. Small helpers
 * create the objects, and two components carry the behaviour: the button's click raises the
 * counter, and a label follows the ring's fill. The components hold bare pointers to their
 * neighbours, set right after they are added.
 */
#include "app/ShowcaseScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Orvelle::App
{

using namespace Engine;

namespace
{
// Layout values of the showcase: world units for the field, reference pixels (720 x 1280) for the interface.
constexpr float CameraSize = 6.4f;

// Makes a root object, so the position is in world units. The size is set outright and does not
// come from the picture's pixels; the order decides only between sprites of the same layer.
GameObject* Sprite(World& w, const char* name, const char* picture, Vec2 at, Vec2 size, const char* layer,
                   int order)
{
    GameObject* o = w.CreateObject(name);
    o->GetTransform().SetLocalPosition(at);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(Engine::Sprite(picture));
    r->SetSize(size);
    r->SetSortingLayerName(layer);
    r->SetSortingOrder(order);
    return o;
}

// Both anchors are the same point, so the size is the whole size and the position is an offset
// from that point of the parent. With a centred pivot, the title card at y -150 and 230 high
// reaches from 35 to 265 below the top edge.
RectTransform* Panel(World& w, const char* name, Transform* parent, Vec2 anchor, Vec2 position, Vec2 size)
{
    GameObject* o = w.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Image* AddImage(RectTransform* rt, const char* picture)
{
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->SetSprite(Engine::Sprite(picture));
    return image;
}

// Puts the text on the rectangle's own object; the size is the base that a size tag inside the
// text overrides for its part.
Text* AddText(RectTransform* rt, const std::string& text, float size, Color color, TextAlign align)
{
    auto* t = rt->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    return t;
}

// The counter that the button raises: a row of a coin and a number.
class CoinCounter : public Component
{
public:
    // Both pointers must be set before the first Add, which uses them without a check.
    Text* label = nullptr;
    RectTransform* coin = nullptr;
    int count = 0;
    void Add()
    {
        ++count;
        label->SetText(std::to_string(count));
        // A quick second press finds the coin partly grown. Without ending the old tween and going
        // back to scale 1, the new one would start from that size and return to it, leaving the
        // coin too big.
        Tweens::Kill(coin->GetGameObject());
        coin->GetTransform().SetLocalScale({1, 1});
        // Two yoyo loops are one way out and one way back: up to 1.35 in 0.12 seconds and down to
        // 1 again after 0.24.
        Tweens::Scale(coin->GetGameObject(), 1.35f, 0.12f).SetLoops(2, LoopType::Yoyo);
    }
};

// Shows the radial fill's progress as a percentage.
class FillLabel : public Component
{
public:
    // Both must be set before the first LateUpdate, which does not check them.
    Image* fill = nullptr;
    Text* label = nullptr;

protected:
    void LateUpdate() override
    {
        // Adding a half before the cast rounds to the nearest whole number: a fill of 0.376 gives
        // 38.1 and shows 38%, where the cast alone would show 37%.
        label->SetText(std::to_string(static_cast<int>(fill->FillAmount() * 100.0f + 0.5f)) + "%");
    }
};

void BuildWorld(World& w)
{
    // The list runs from back to front, and a sprite's layer counts before its order. The layer
    // names passed to Sprite below must match these.
    SortingLayers::Configure({"Background", "Default", "Field", "Animals", "Front"});

    GameObject* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(CameraSize);
    camera->SetBackgroundColor(Color::Hex(0x5db7f0));

    Sprite(w, "Sky", "engine/showcase/sky", {0, 2.0f}, {9.0f, 9.0f}, "Background", 0);
    GameObject* sun = Sprite(w, "Sun", "engine/showcase/sun", {0.1f, 3.0f}, {1.6f, 1.6f}, "Background", 1);
    // Each loop carries on from the angle where the last one ended, one full turn in 24 seconds,
    // or 15 degrees a second on average.
    Tweens::Rotate(sun, -360.0f, 24.0f).SetLoops(-1, LoopType::Incremental);
    GameObject* cloud1 =
        Sprite(w, "Cloud", "engine/showcase/cloud", {-2.0f, 3.0f}, {1.8f, 0.9f}, "Background", 2);
    Tweens::MoveX(cloud1, -0.6f, 6.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    GameObject* cloud2 =
        Sprite(w, "Cloud", "engine/showcase/cloud", {1.2f, 3.3f}, {1.6f, 0.8f}, "Background", 2);
    // This cloud goes there and back in 16 seconds and the first one in 12, so they drift out of
    // step and meet their starting places together only every 48 seconds.
    Tweens::MoveX(cloud2, 2.2f, 8.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    Sprite(w, "Hills", "engine/showcase/hills", {0, 0.9f}, {9.0f, 3.4f}, "Background", 3);
    // Taken as centred on their positions, the grass reaches up to y -0.1 and the sky down to
    // -2.5, so they overlap and leave no gap at the horizon.
    Sprite(w, "Grass", "engine/showcase/grass", {0, -3.6f}, {9.0f, 7.0f}, "Field", 0);
    Sprite(w, "Barn", "engine/showcase/barn", {2.0f, 1.3f}, {2.6f, 2.25f}, "Field", 1);
    Sprite(w, "Tree", "engine/showcase/tree", {-2.4f, 1.5f}, {1.8f, 2.5f}, "Field", 1);

    GameObject* dolly =
        Sprite(w, "Sheep", "engine/showcase/sheep", {-1.0f, -1.2f}, {1.7f, 1.4f}, "Animals", 0);
    // Wider as it gets lower: 1.06 times 0.94 is about 1, so the sheep seems to breathe and not to
    // grow.
    Tweens::Scale(dolly, Vec2{1.06f, 0.94f}, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    GameObject* second =
        Sprite(w, "Sheep", "engine/showcase/sheep", {1.5f, -1.6f}, {1.5f, 1.25f}, "Animals", 1);
    second->GetComponent<SpriteRenderer>()->SetFlipX(true);
    // The fence is on a later layer than the sheep: it hides their legs whatever their order in layer.
    Sprite(w, "Fence", "engine/showcase/fence", {0, -2.1f}, {7.6f, 1.3f}, "Front", -10);

    // As a child of the sheep, the name sits 0.85 above the sheep's own origin, moves with it and
    // takes part in its squash.
    GameObject* name = w.CreateObject("Sheep name", &dolly->GetTransform());
    name->GetTransform().SetLocalPosition({0, 0.85f});
    auto* label = name->AddComponent<WorldText>();
    label->SetText("<b>Долли</b>");
    label->Style().size = 0.42f;
    label->Style().color = Color::White();
    label->SetOutline(0.025f, Color::Hex(0x3b2a1a));
    label->SetSortingLayerName("Front");
}

void BuildInterface(World& w)
{
    GameObject* canvasObject = w.CreateObject("Canvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    // Zero scales the interface by the screen's width alone. On a taller screen the extra height
    // opens up between the parts anchored to the top and those anchored to the bottom.
    canvas->SetMatchWidthOrHeight(0.0f);
    Transform* root = &canvasObject->GetTransform();

    // The title card.
    RectTransform* card = Panel(w, "Title", root, {0.5f, 1.0f}, {0, -150}, {660, 230});
    AddImage(card, "engine/ui/panel");
    RectTransform* title = Panel(w, "Title text", &card->GetTransform(), {0.5f, 0.5f}, {0, 8}, {600, 200});
    AddText(title,
            "<size=50><b>Орвелла</b></size>\n"
            "<color=#c0392b>Ферма</color> в долине · a <color=#2f7d1f><b>farm</b></color> in the valley\n"
            "<size=22><color=#8a5a2b>Шрифты, слои и кнопки · fonts, layers and buttons</color></size>",
            30, Color::Hex(0x3b2a1a), TextAlign::MiddleCenter);

    // The coin counter: a row that re-arranges itself as the number grows.
    RectTransform* counter = Panel(w, "Coins", root, {0.0f, 1.0f}, {150, -320}, {240, 80});
    AddImage(counter, "engine/ui/panel");
    // The layout group places the coin and the number, which is why both are created below with an
    // empty position.
    auto* row = counter->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(14);
    row->SetChildAlignment(TextAlign::MiddleCenter);
    RectTransform* coin = Panel(w, "Coin", &counter->GetTransform(), {0.5f, 0.5f}, {}, {60, 60});
    AddImage(coin, "engine/ui/coin");
    RectTransform* number = Panel(w, "Count", &counter->GetTransform(), {0.5f, 0.5f}, {}, {60, 60});
    Text* count = AddText(number, "0", 44, Color::Hex(0x3b2a1a), TextAlign::MiddleLeft);
    count->SetBold(true);
    // With wrapping off, a count of many digits stays on one line and does not break inside its
    // 60-pixel box.
    count->SetWrap(false);
    auto* coins = counter->GetGameObject()->AddComponent<CoinCounter>();
    coins->label = count;
    coins->coin = coin;

    // A ring that fills around, like a territory's countdown.
    RectTransform* ring = Panel(w, "Timer", root, {1.0f, 1.0f}, {-120, -340}, {150, 150});
    AddImage(ring, "engine/ui/ring-back");
    // The fill is a child of the ring's back and has the same size, so it is drawn over it and
    // covers it as it grows.
    RectTransform* fillRect = Panel(w, "Fill", &ring->GetTransform(), {0.5f, 0.5f}, {}, {150, 150});
    Image* fill = AddImage(fillRect, "engine/ui/ring");
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(Image::Origin::Top);
    fill->SetFillAmount(0.0f);
    // Runs from empty to full in 4 seconds, then jumps back to empty, as Restart does not play
    // backwards. The function holds a bare pointer to the image, so the tween must not outlive it.
    Tweens::Value(fill, 0.0f, 1.0f, 4.0f, [fill](float v) { fill->SetFillAmount(v); })
        .SetLoops(-1, LoopType::Restart);
    RectTransform* percent = Panel(w, "Percent", &ring->GetTransform(), {0.5f, 0.5f}, {}, {120, 60});
    Text* percentText = AddText(percent, "0%", 34, Color::Hex(0x8a4a10), TextAlign::MiddleCenter);
    percentText->SetBold(true);
    // Sits on the ring, the parent of both the fill and the percentage, so the three go together
    // when the ring is destroyed.
    auto* fillLabel = ring->GetGameObject()->AddComponent<FillLabel>();
    fillLabel->fill = fill;
    fillLabel->label = percentText;

    // A hint that breathes in and out through its canvas group.
    RectTransform* hint = Panel(w, "Hint", root, {0.5f, 0.0f}, {0, 330}, {680, 70});
    auto* hintGroup = hint->GetGameObject()->AddComponent<CanvasGroup>();
    // The hint is there to be read only: a press on it goes through to whatever lies behind.
    hintGroup->SetBlocksRaycasts(false);
    AddText(hint, "Нажмите кнопку · <b>press the button</b>", 32, Color::Hex(0x1f4312),
            TextAlign::MiddleCenter);
    // The tween changes the group's one alpha value, so the text keeps its own colour.
    Tweens::Fade(hintGroup, 0.35f, 1.2f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);

    // The button: tints when pressed, counts and clicks.
    RectTransform* buttonRect = Panel(w, "Button", root, {0.5f, 0.0f}, {0, 190}, {420, 140});
    AddImage(buttonRect, "engine/ui/button");
    auto* button = buttonRect->GetGameObject()->AddComponent<Button>();
    // Only the pressed colour is changed; the other states keep the block's defaults.
    ColorBlock colors;
    colors.pressed = Color::Hex(0x9a9a9a);
    button->SetColors(colors);
    RectTransform* caption =
        Panel(w, "Caption", &buttonRect->GetTransform(), {0.5f, 0.5f}, {0, 6}, {400, 110});
    Text* captionText = AddText(caption, "<b>Собрать</b>  <size=30>Collect</size>", 44, Color::White(),
                                TextAlign::MiddleCenter);
    captionText->SetOutline(2.5f, Color::Hex(0x2f7d1f));

    GameObject* sfx = w.CreateObject("Sfx");
    sfx->SetTag("SfxAudioSource");
    auto* source = sfx->AddComponent<AudioSource>();
    // The handler copies two bare pointers. The counter, the audio source and the button are all
    // built by this function for the same scene, so they are meant to live and go together.
    button->OnClick().Connect(
        [coins, source]
        {
            coins->Add();
            source->PlayOneShot(AudioClip("engine/click"));
        });
}
} // namespace

// Only stores the builders under their names; objects are made when a builder runs. The builders
// capture nothing and take the world as their argument, so they hold no state between two loads.
void ShowcaseScene::Register(World& world)
{
    world.RegisterScene("Empty", [](World&) {});
    world.RegisterScene("Showcase",
                        [](World& w)
                        {
                            BuildWorld(w);
                            BuildInterface(w);
                        });
}

} // namespace Orvelle::App
