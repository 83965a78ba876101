/*
 * Makes interface elements in two steps: a new object gets a RectTransform, either pinned to a
 * point or stretched over its parent, and visible or clickable components are then added to that
 * same object. The larger builders stack the smaller ones, so a text button is a rectangle with a
 * picture, a button, a child caption and a click sound. Callers connect their own handlers to the
 * returned pointers. Window transitions are set up separately, because they need a frame that
 * already exists.
 */
#include "game/Layouts/UI/UiKit.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Audio/PlaySfxSound.h"
#include "game/Layouts/UI/UiSounds.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Localization/LocalizeText.h"
#include "game/UI/ShrinkToFit.h"
#include "game/UI/Windows/TransitionController.h"

namespace Orvelle::Layouts::UI
{

using namespace Engine;

RectTransform* UiKit::Rect(World& world, const std::string& name, Transform* parent, Vec2 anchor,
                           Vec2 position, Vec2 size)
{
    GameObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    // Both anchors are the same point, so the rectangle keeps the given size instead of stretching
    // with its parent, and position is an offset from that point.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectTransform* UiKit::Fill(World& world, const std::string& name, Transform* parent)
{
    GameObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

Image* UiKit::Picture(RectTransform* rect, const std::string& picture, Color color)
{
    auto* image = rect->GetGameObject()->AddComponent<Image>();
    // With an empty picture name no sprite is set, and the image has just its colour.
    if (!picture.empty())
        image->SetSprite(Sprite(picture));
    image->SetColor(color);
    return image;
}

Text* UiKit::Label(RectTransform* rect, const std::string& text, float size, Color color, TextAlign align)
{
    auto* t = rect->GetGameObject()->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    // Labels never catch the pointer: the button or plate under them does.
    t->SetRaycastTarget(false);
    return t;
}

Text* UiKit::LocalizedLabel(RectTransform* rect, const std::string& key, float size, Color color,
                            TextAlign align, bool capitals)
{
    // The label starts empty: its words come from the LocalizeText component added below to the
    // same object, after the text is there.
    Text* t = Label(rect, "", size, color, align);
    // With rich text off, markup characters in a translation are not read as formatting.
    t->SetRichText(false);
    rect->GetGameObject()->AddComponent<::Orvelle::UI::Localization::LocalizeText>(key, capitals);
    return t;
}

::Orvelle::UI::Buttons::MeshProButton* UiKit::TextButton(World& world, const std::string& name,
                                                         Transform* parent, const std::string& picture,
                                                         Vec2 anchor, Vec2 position, Vec2 size,
                                                         const std::string& key, Color outline)
{
    RectTransform* rect = Rect(world, name, parent, anchor, position, size);
    Image* background = Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<::Orvelle::UI::Buttons::MeshProButton>();
    ColorBlock colors;
    // Just the pressed tint is changed; the other states keep the defaults of ColorBlock.
    colors.pressed = Color::Hex(0xb8b8b8);
    button->SetColors(colors);
    // The text sits a little above the centre: the picture's lower edge is its shadow.
    RectTransform* caption =
        Rect(world, "Center", &rect->GetTransform(), {0.5f, 0.5f}, {0, 5}, {size.x - 40, size.y - 24});
    Text* text = LocalizedLabel(caption, key, UiStyle::ButtonTextSize, Color::White());
    text->SetBold(true);
    text->SetWrap(false);
    text->SetOutline(UiStyle::ButtonOutline, outline);
    // Wrapping is off, so a long translation has to shrink to fit its one line. The size given
    // here is the label's own; change the two together.
    caption->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(UiStyle::ButtonTextSize);
    ::Orvelle::UI::Buttons::MeshProButton::Slots slots;
    slots.centerText = text;
    slots.background = background;
    button->SetSlots(slots);
    ClickSound(button);
    return button;
}

Button* UiKit::RoundButton(World& world, const std::string& name, Transform* parent,
                           const std::string& picture, Vec2 anchor, Vec2 position, Vec2 size)
{
    RectTransform* rect = Rect(world, name, parent, anchor, position, size);
    Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.pressed = Color::Hex(0xb8b8b8);
    button->SetColors(colors);
    ClickSound(button);
    return button;
}

// Adds one sound component and one handler per call, so a second call on the same button would
// play the click twice. TextButton and RoundButton already call it; a Button added by hand needs
// its own call.
void UiKit::ClickSound(Button* button)
{
    auto* sound = button->GetGameObject()->AddComponent<Components::Audio::PlaySfxSound>(UiSounds::Click);
    // The handler holds a plain pointer, which works because the sound sits on the same object as
    // the button that calls it.
    button->OnClick().Connect([sound] { sound->Play(); });
}

// Both output pointers may be null when the caller has no use for the element; the title and the
// close button are created either way.
RectTransform* UiKit::WindowFrame(World& world, Transform* root, const std::string& picture, Vec2 size,
                                  const std::string& titleKey, Text** titleText, Button** close)
{
    RectTransform* frame = Rect(world, "Frame", root, {0.5f, 0.5f}, {0, -10}, size);
    Picture(frame, picture);
    RectTransform* ribbon =
        Rect(world, "Ribbon", &frame->GetTransform(), {0.5f, 1.0f}, {0, -12}, UiStyle::RibbonSize);
    Picture(ribbon, "ui/window-ribbon")->SetRaycastTarget(false);
    RectTransform* title = Rect(world, "Title", &ribbon->GetTransform(), {0.5f, 0.5f}, {0, 8}, {340, 80});
    Text* text = LocalizedLabel(title, titleKey, UiStyle::TitleSize, Color::White());
    text->SetBold(true);
    text->SetWrap(false);
    text->SetOutline(UiStyle::TitleOutline, UiStyle::BerryDark);
    title->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(UiStyle::TitleSize);
    if (titleText)
        *titleText = text;
    // In a frame 640 wide the button's centre is 320 - 34 = 286 from the middle, so it spans 238
    // to 334: 8 clear of the ribbon, which ends at 230, and 14 past the frame's edge. Widening the
    // ribbon or narrowing the frame makes them overlap.
    Button* closeButton = RoundButton(world, "CloseButton", &frame->GetTransform(), "ui/button-round-close",
                                      {1.0f, 1.0f}, {-34, -34}, UiStyle::RoundButtonSize);
    if (close)
        *close = closeButton;
    return frame;
}

void UiKit::WindowTransitions(::Orvelle::UI::Windows::TransitionController* transition,
                              Engine::CanvasGroup* group, Engine::GameObject* frame)
{
    using ::Orvelle::UI::Windows::TransitionClip;
    using ::Orvelle::UI::Windows::TransitionController;
    transition->SetTargets(group, frame);
    // One hash serves both the clip and the start trigger below, so the trigger set for the
    // window's start is the one that has the show clip.
    const int showKey = TransitionController::StringToHash(TransitionController::ShowName);
    TransitionClip show;
    show.duration = UiStyle::WindowShowSeconds;
    // OutBack runs past its end value before settling, which gives the overshoot. The clip sets no
    // end scale or alpha, so those stay at the defaults of TransitionClip.
    show.ease = Engine::Ease::OutBack;
    show.scaleFrom = UiStyle::WindowShowScale;
    transition->SetClip(showKey, show);
    TransitionClip hide;
    hide.duration = UiStyle::WindowHideSeconds;
    hide.ease = Engine::Ease::InQuad;
    hide.alphaFrom = 1;
    hide.alphaTo = 0;
    hide.scaleFrom = 1;
    hide.scaleTo = UiStyle::WindowHideScale;
    transition->SetClip(TransitionController::StringToHash(TransitionController::HideName), hide);
    transition->SetTriggerOnStart(showKey);
}

} // namespace Orvelle::Layouts::UI
