/*
 * Builds the interface parts that the advertisement screens are put together from. Each rectangle
 * is a new object under a given parent, while a picture or a label is added as a component to the
 * rectangle it is given. The world creates the objects; callers get plain pointers.
 */
#include "app/ads/AdWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvelle::App
{

using namespace Engine;

GameObject* AdWidgets::OverlayRoot(World& world, const std::string& name, int sortOrder)
{
    // Since the root outlives scene loads, whoever asked for it has to destroy it.
    GameObject* root = world.CreateObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    canvas->SetMatchWidthOrHeight(0.5f);
    root->DontDestroyOnLoad();
    return root;
}

RectTransform* AdWidgets::Rect(World& world, const std::string& name, Transform* parent, Vec2 anchor, Vec2 position,
                               Vec2 size)
{
    GameObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* AdWidgets::Fill(World& world, const std::string& name, Transform* parent)
{
    GameObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

Image* AdWidgets::Picture(RectTransform* rect, const std::string& picture, Color color)
{
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    // An image without a sprite stays a plain rectangle in the given colour.
    if (!picture.empty())
        image->SetSprite(Engine::Sprite(picture));
    image->SetColor(color);
    return image;
}

Text* AdWidgets::Label(RectTransform* rect, const std::string& text, float size, Color color, bool bold, TextAlign align)
{
    auto* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(align);
    // Labels take no presses, so pressing the words on a button reaches the button under them.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace Orvelle::App
