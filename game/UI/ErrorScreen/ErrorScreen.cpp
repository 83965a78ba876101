#include "game/UI/ErrorScreen/ErrorScreen.h"

#include "engine/core/World.h"
#include "engine/system/System.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Localization/LocalizeText.h"
#include "game/UI/ShrinkToFit.h"

namespace Orvelle::UI
{

using namespace Engine;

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

Text* LocalizedText(RectTransform* rect, const char* key, float size, Color color, bool bold)
{
    Text* text = PlainText(rect, size, color, bold);
    rect->GetGameObject()->AddComponent<Localization::LocalizeText>(key);
    return text;
}

Text* AddButton(World& world, Transform* parent, const char* name, const char* key, Vec2 position,
                const Layouts::Session::ErrorScreenLayout& layout, std::function<void()> action,
                GameObject** made = nullptr)
{
    RectTransform* rect = Panel(world, name, parent, position, layout.buttonSize);
    rect->GetGameObject()->AddComponent<Image>()->SetSprite(Sprite(layout.buttonPicture));
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.pressed = layout.buttonPressed;
    button->SetColors(colors);
    RectTransform* caption = Panel(world, "Caption", &rect->GetTransform(), {0, 0},
                                   {layout.buttonSize.x - 2 * layout.buttonTextMargin, layout.buttonSize.y});
    button->OnClick().Connect(std::move(action));
    if (made)
        *made = rect->GetGameObject();
    // Without a key the caption is set by whoever shows the screen. One line, smaller for longer words.
    Text* text = key ? LocalizedText(caption, key, layout.buttonFontSize, layout.buttonTextColor, true)
                     : PlainText(caption, layout.buttonFontSize, layout.buttonTextColor, true);
    text->SetWrap(false);
    caption->GetGameObject()->AddComponent<ShrinkToFit>(layout.buttonFontSize);
    return text;
}

} // namespace

ErrorScreen* ErrorScreen::Build(World& world, const Layouts::Session::ErrorScreenLayout& layout)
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

    // Title and explanation follow the reason the screen is shown for.
    screen->_title =
        PlainText(Panel(world, "Title", &card->GetTransform(), layout.titlePosition, layout.titleSize),
                  layout.titleFontSize, layout.titleColor, true);
    screen->_title->SetWrap(false); // one line, smaller in a language with longer words
    screen->_title->GetGameObject()->AddComponent<ShrinkToFit>(layout.titleFontSize);
    screen->_text =
        PlainText(Panel(world, "Text", &card->GetTransform(), layout.textPosition, layout.textSize),
                  layout.textFontSize, layout.textColor, false);
    screen->_detail =
        PlainText(Panel(world, "Detail", &card->GetTransform(), layout.detailPosition, layout.detailSize),
                  layout.detailFontSize, layout.detailColor, false);
    screen->_retryCaption = AddButton(
        world, &card->GetTransform(), "Retry", nullptr, layout.retryPosition, layout,
        [screen] { screen->Retry(); }, &screen->_retry);
    screen->_retryPosition = layout.retryPosition;
    screen->_quitCaption = AddButton(
        world, &card->GetTransform(), "Quit", QuitKey, layout.buttonPosition, layout,
        [screen] { screen->Quit(); }, &screen->_quit);
    screen->Show(Reason::NoConnection, "");

    root->DontDestroyOnLoad();
    root->SetActive(false);
    world.EndBuild();
    return screen;
}

void ErrorScreen::Show(Reason reason, const std::string& detail)
{
    _reason = reason;
    const auto& texts = Model::Definitions::Localization::LocalizationManager::I();
    const char* title = reason == Reason::NoConnection ? TitleKey
                        : reason == Reason::BadAnswer  ? BadAnswerTitleKey
                                                       : LocalServerTitleKey;
    const char* text = reason == Reason::NoConnection ? TextKey
                       : reason == Reason::BadAnswer  ? BadAnswerTextKey
                                                      : LocalServerTextKey;
    _title->SetText(texts.Localize(title));
    _text->SetText(texts.Localize(text));
    _detail->SetText(detail);
    _notice = false;
    _retryCaption->SetText(texts.Localize(RetryKey));
    if (_quit)
        _quit->SetActive(true);
    if (auto* rect = _retry ? _retry->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition(_retryPosition);
    GetGameObject()->SetActive(true);
}

void ErrorScreen::ShowNotice(const std::string& titleKey, const std::string& textKey,
                             const std::string& detail)
{
    const auto& texts = Model::Definitions::Localization::LocalizationManager::I();
    _title->SetText(texts.Localize(titleKey));
    _text->SetText(texts.Localize(textKey));
    _detail->SetText(detail);
    _notice = true;
    _retryCaption->SetText(texts.Localize(OkKey));
    if (_quit)
        _quit->SetActive(false);
    if (auto* rect = _retry ? _retry->GetComponent<RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, _retryPosition.y});
    GetGameObject()->SetActive(true);
}

void ErrorScreen::Retry()
{
    GetGameObject()->SetActive(false);
    if (_notice)
    {
        _notice = false;
        return;
    }
    if (onRetry)
        onRetry();
}

void ErrorScreen::Quit() { System::Quit(); }

} // namespace Orvelle::UI
