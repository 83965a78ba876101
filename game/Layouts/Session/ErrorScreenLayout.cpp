/*
 * Lays out the error screen as a tree of interface objects: a canvas root, a full-size backdrop, a
 * card, and on it three texts and two buttons. Panel, the text helpers and AddButton each make one
 * piece from the values in ErrorScreenLayout. BuildErrorScreen gathers the pieces the screen has
 * to reach later into ErrorScreen::Parts, hands them over together, and returns the screen
 * switched off.
 */
#include "game/Layouts/Session/ErrorScreenLayout.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/ErrorScreen/ErrorScreen.h"
#include "game/UI/Localization/LocalizeText.h"
#include "game/UI/ShrinkToFit.h"

#include <functional>

namespace Orvelle::Layouts::Session
{

using namespace Engine;
using UI::ErrorScreen;

namespace
{

// Both anchors are the parent's centre, so the position is an offset from there and the size delta
// is the full size, independent of the parent's.
RectTransform* Panel(World& world, const char* name, Transform* parent, Vec2 position, Vec2 size)
{
    GameObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Wraps by default. Callers that want a single line turn wrapping off afterwards and add
// ShrinkToFit.
Text* PlainText(RectTransform* rect, float size, Color color, bool bold)
{
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(TextAlign::MiddleCenter);
    text->SetWrap(true);
    text->SetBold(bold);
    return text;
}

// The key component goes on the same object as the text it belongs to, after that text exists.
Text* LocalizedText(RectTransform* rect, const char* key, float size, Color color, bool bold)
{
    Text* text = PlainText(rect, size, color, bold);
    rect->GetGameObject()->AddComponent<UI::Localization::LocalizeText>(key);
    return text;
}

// Returns the caption, not the button; the button's object is written to `made` when the caller
// asks for it.
Text* AddButton(World& world, Transform* parent, const char* name, const char* key, Vec2 position,
                const ErrorScreenLayout& layout, std::function<void()> action, GameObject** made = nullptr)
{
    RectTransform* rect = Panel(world, name, parent, position, layout.buttonSize);
    rect->GetGameObject()->AddComponent<Image>()->SetSprite(Sprite(layout.buttonPicture));
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.pressed = layout.buttonPressed;
    button->SetColors(colors);
    // The caption is narrower than the button by the margin on both sides: with the default layout
    // 260 - 2 * 24 = 212 pixels.
    RectTransform* caption = Panel(world, "Caption", &rect->GetTransform(), {0, 0},
                                   {layout.buttonSize.x - 2 * layout.buttonTextMargin, layout.buttonSize.y});
    button->OnClick().Connect(std::move(action));
    if (made)
        *made = rect->GetGameObject();
    // Without a key the caption is set by whoever shows the screen. One line, smaller for longer words.
    Text* text = key ? LocalizedText(caption, key, layout.buttonFontSize, layout.buttonTextColor, true)
                     : PlainText(caption, layout.buttonFontSize, layout.buttonTextColor, true);
    // Has to follow the text helpers, because PlainText switches wrapping on.
    text->SetWrap(false);
    caption->GetGameObject()->AddComponent<UI::ShrinkToFit>(layout.buttonFontSize);
    return text;
}

} // namespace

ErrorScreen* BuildErrorScreen(World& world, const ErrorScreenLayout& layout)
{
    world.BeginBuild();
    GameObject* root = world.CreateObject("ErrorScreen");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortOrder(layout.sortOrder);
    canvas->SetMatchWidthOrHeight(0.0f);
    // Created before the buttons, whose actions capture this pointer. They hang under the same
    // root, so screen and buttons go together.
    auto* screen = root->AddComponent<ErrorScreen>();

    GameObject* backdropObject = world.CreateObject("Backdrop", &root->GetTransform());
    auto* backdrop = backdropObject->AddComponent<RectTransform>();
    backdrop->Stretch();
    // A plain image catches every press, so nothing behind the screen reacts.
    backdropObject->AddComponent<Image>()->SetColor(layout.backdrop);

    RectTransform* card = Panel(world, "Card", &backdropObject->GetTransform(), {0, 0}, layout.cardSize);
    card->GetGameObject()->AddComponent<Image>()->SetSprite(Sprite(layout.cardPicture));

    ErrorScreen::Parts parts;
    // Title and explanation follow the reason the screen is shown for.
    parts.title =
        PlainText(Panel(world, "Title", &card->GetTransform(), layout.titlePosition, layout.titleSize),
                  layout.titleFontSize, layout.titleColor, true);
    parts.title->SetWrap(false); // one line, smaller in a language with longer words
    parts.title->GetGameObject()->AddComponent<UI::ShrinkToFit>(layout.titleFontSize);
    parts.text = PlainText(Panel(world, "Text", &card->GetTransform(), layout.textPosition, layout.textSize),
                           layout.textFontSize, layout.textColor, false);
    parts.detail =
        PlainText(Panel(world, "Detail", &card->GetTransform(), layout.detailPosition, layout.detailSize),
                  layout.detailFontSize, layout.detailColor, false);
    // With the default layout the two button centres are 280 pixels apart and each button is 260
    // wide, which leaves a gap of 20.
    parts.retryCaption = AddButton(
        world, &card->GetTransform(), "Retry", nullptr, layout.retryPosition, layout,
        [screen] { screen->Retry(); }, &parts.retry);
    parts.retryPosition = layout.retryPosition;
    parts.quitCaption = AddButton(
        world, &card->GetTransform(), "Quit", ErrorScreen::QuitKey, layout.buttonPosition, layout,
        [screen] { screen->Quit(); }, &parts.quit);
    screen->SetParts(parts);
    // Comes after SetParts, since the title and explanation it fills in are among the parts.
    screen->Show(ErrorScreen::Reason::NoConnection, "");

    root->DontDestroyOnLoad();
    // Done last, so the screen is handed back hidden whatever Show did before.
    root->SetActive(false);
    world.EndBuild();
    return screen;
}

} // namespace Orvelle::Layouts::Session
