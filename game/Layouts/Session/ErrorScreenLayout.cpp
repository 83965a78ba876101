#include "game/Layouts/Session/ErrorScreenLayout.h"

#include "engine/core/World.h"
#include "engine/system/System.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/ErrorScreen/ErrorScreen.h"
#include "game/UI/Localization/LocalizeText.h"

namespace Orvelle::Layouts::Session
{

using namespace Engine;
using UI::ErrorScreen;

namespace
{

RectTransform* Panel(World& world, const char* name, Transform* parent, Vec2 position, Vec2 size)
{
    GameObject* object = world.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Text* LocalizedText(RectTransform* rect, const char* key, float size, Color color, bool bold)
{
    auto* text = rect->GetGameObject()->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(TextAlign::MiddleCenter);
    text->SetWrap(true);
    text->SetBold(bold);
    rect->GetGameObject()->AddComponent<UI::Localization::LocalizeText>(key);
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
    auto* screen = root->AddComponent<ErrorScreen>();

    GameObject* backdropObject = world.CreateObject("Backdrop", &root->GetTransform());
    auto* backdrop = backdropObject->AddComponent<RectTransform>();
    backdrop->Stretch();
    // A plain image catches every press, so nothing behind the screen reacts.
    backdropObject->AddComponent<Image>()->SetColor(layout.backdrop);

    RectTransform* card = Panel(world, "Card", &backdropObject->GetTransform(), {0, 0}, layout.cardSize);
    card->GetGameObject()->AddComponent<Image>()->SetSprite(Sprite(layout.cardPicture));

    Text* title = LocalizedText(Panel(world, "Title", &card->GetTransform(), layout.titlePosition, layout.titleSize),
                                ErrorScreen::TitleKey, layout.titleFontSize, layout.titleColor, true);
    Text* text = LocalizedText(Panel(world, "Text", &card->GetTransform(), layout.textPosition, layout.textSize),
                               ErrorScreen::TextKey, layout.textFontSize, layout.textColor, false);

    RectTransform* buttonRect = Panel(world, "Quit", &card->GetTransform(), layout.buttonPosition, layout.buttonSize);
    buttonRect->GetGameObject()->AddComponent<Image>()->SetSprite(Sprite(layout.buttonPicture));
    auto* button = buttonRect->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.pressed = layout.buttonPressed;
    button->SetColors(colors);
    RectTransform* caption = Panel(world, "Caption", &buttonRect->GetTransform(), {0, 0}, layout.buttonSize);
    Text* quit = LocalizedText(caption, ErrorScreen::QuitKey, layout.buttonFontSize, layout.buttonTextColor, true);
    screen->SetTexts(title, text, quit);
    button->OnClick().Connect([screen] { screen->Quit(); });

    root->DontDestroyOnLoad();
    root->SetActive(false);
    world.EndBuild();
    return screen;
}

} // namespace Orvelle::Layouts::Session
