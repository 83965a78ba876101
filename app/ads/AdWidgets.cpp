/*
 * Builds the interface pieces that the drawn advertisement and purchase dialog are put together
 * from. Rectangles and pictures are passed on to the game's UiKit, so they look like the rest of
 * the interface, while the overlay canvas and the labels are made here.
 */
#include "app/ads/AdWidgets.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Layouts/UI/UiKit.h"

namespace Orvelle::App
{

using namespace Engine;

GameObject* AdWidgets::OverlayRoot(World& world, const std::string& name, int sortOrder)
{
    GameObject* root = world.CreateObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(sortOrder);
    // Halfway between fitting the width and fitting the height, so neither a wide nor a tall
    // screen decides the scale alone.
    canvas->SetMatchWidthOrHeight(0.5f);
    // No scene load clears this object away, so whoever asked for it must destroy it.
    root->DontDestroyOnLoad();
    return root;
}

// The same rectangles and pictures the game's interface layouts are made of.
RectTransform* AdWidgets::Rect(World& world, const std::string& name, Transform* parent, Vec2 anchor,
                               Vec2 position, Vec2 size)
{
    return Layouts::UI::UiKit::Rect(world, name, parent, anchor, position, size);
}

RectTransform* AdWidgets::Fill(World& world, const std::string& name, Transform* parent)
{
    return Layouts::UI::UiKit::Fill(world, name, parent);
}

Image* AdWidgets::Picture(RectTransform* rect, const std::string& picture, Color color)
{
    return Layouts::UI::UiKit::Picture(rect, picture, color);
}

Text* AdWidgets::Label(RectTransform* rect, const std::string& text, float size, Color color, bool bold,
                       TextAlign align)
{
    auto* label = rect->GetGameObject()->AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetBold(bold);
    label->SetAlignment(align);
    // Text takes no presses, so a caption on a button does not keep the press from the button.
    label->SetRaycastTarget(false);
    return label;
}

} // namespace Orvelle::App
