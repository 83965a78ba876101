/*
 * Registers builder functions with the World under the template path of each window kind. Each
 * builder first calls BuildWindow for the parts the windows share, then places its own contents on
 * the frame, connects the buttons to the window component and returns the root object. Click
 * handlers hold plain pointers to components in the same window's tree, so buttons and their
 * targets belong under one root. Positions are offsets from the frame's centre and are worked out
 * by hand, so a change of one size usually means moving its neighbours.
 */
#include "game/Layouts/UI/WindowTemplates.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/ShrinkToFit.h"
#include "game/UI/Windows/BasicWindow.h"
#include "game/UI/Windows/CloseGameWindow.h"
#include "game/UI/Windows/MessageWindow.h"
#include "game/UI/Windows/Modals.h"
#include "game/UI/Windows/TransitionController.h"
#include "game/UI/Windows/Widgets/AudioPlateWidget.h"
#include "game/UI/Windows/Widgets/PrivatePolicyWidget.h"
#include "game/UI/Windows/WindowUtils.h"

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using Components::Audio::AudioType;
using ::Orvelle::UI::Buttons::MeshProButton;
using ::Orvelle::UI::Windows::BasicWindow;
using ::Orvelle::UI::Windows::CloseGameWindow;
using ::Orvelle::UI::Windows::MessageWindow;
using ::Orvelle::UI::Windows::Modals;
using ::Orvelle::UI::Windows::ModalsName;
using ::Orvelle::UI::Windows::TransitionClip;
using ::Orvelle::UI::Windows::TransitionController;
using ::Orvelle::UI::Windows::WindowUtils;
using ::Orvelle::UI::Windows::Widgets::AudioPlateWidget;
using ::Orvelle::UI::Windows::Widgets::PrivatePolicyWidget;

namespace
{

// What a builder needs from BuildWindow besides the window component: the root to return and the
// frame to put contents on.
struct WindowParts
{
    GameObject* root = nullptr;
    RectTransform* frame = nullptr;
};

// The root of a window (tag "Window", full screen, its own transitions) with its frame, ribbon and close.
template <class W>
W* BuildWindow(World& world, Transform* parent, Modals kind, const std::string& frameArt, Vec2 size,
               const std::string& titleKey, WindowParts& parts)
{
    GameObject* root = world.CreateObject(std::string(ModalsName(kind)), parent);
    root->SetTag(WindowUtils::WindowTag);
    root->AddComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    auto* transition = root->AddComponent<TransitionController>();
    // The window component is added before its title and frame exist, so it can't use them while
    // being constructed; SetLayout hands over the title and the transition afterwards.
    auto* window = root->AddComponent<W>();

    // WindowFrame fills both pointers because it is given their addresses, which is why close is
    // used below without a null check.
    Text* title = nullptr;
    Button* close = nullptr;
    RectTransform* frame =
        UiKit::WindowFrame(world, &root->GetTransform(), frameArt, size, titleKey, &title, &close);
    UiKit::WindowTransitions(transition, group, frame->GetGameObject());

    window->SetLayout(kind, title, transition);
    close->OnClick().Connect([window] { window->CloseWindow(); });
    parts.root = root;
    parts.frame = frame;
    return window;
}

// A volume plate: icon and name, then minus, the step marks and plus.
void VolumePlate(World& world, Transform* frame, AudioType type, float y)
{
    // Any type other than Music gets the sound plate's name, icon and label, while the widget
    // still receives the actual type.
    const bool music = type == AudioType::Music;
    RectTransform* plate =
        UiKit::Rect(world, music ? "MusicPlate" : "SoundPlate", frame, {0.5f, 0.5f}, {0, y}, {560, 170});
    UiKit::Picture(plate, "ui/plate");
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &plate->GetTransform(), {0.5f, 0.5f}, {-228, 42}, UiStyle::IconSize);
    UiKit::Picture(icon, music ? "ui/icon-music" : "ui/icon-sound")->SetRaycastTarget(false);
    RectTransform* name =
        UiKit::Rect(world, "Name", &plate->GetTransform(), {0.5f, 0.5f}, {20, 42}, {420, 56});
    UiKit::LocalizedLabel(name, music ? "music" : "sound", UiStyle::LabelSize, UiStyle::Ink,
                          TextAlign::MiddleLeft)
        ->SetBold(true);

    auto* widget = plate->GetGameObject()->AddComponent<AudioPlateWidget>(type);
    std::vector<Image*> steps;
    const float stepWidth = 28, spacing = 8;
    // Ten steps 28 wide with nine gaps of 8 make 10 * 28 + 9 * 8 = 352.
    const float rowWidth =
        WindowTemplates::VolumeSteps * stepWidth + (WindowTemplates::VolumeSteps - 1) * spacing;
    for (int i = 0; i < WindowTemplates::VolumeSteps; ++i)
    {
        // Centres the row on the plate: the first step is at -176 + 14 = -162, each next one 36
        // further, the last at 162. The row thus ends at 176 on either side, 8 short of the minus
        // and plus buttons, whose inner edges are at 228 - 44 = 184. More or wider steps would run
        // under the buttons.
        float x = -rowWidth / 2 + stepWidth / 2 + static_cast<float>(i) * (stepWidth + spacing);
        RectTransform* step = UiKit::Rect(world, "Step" + std::to_string(i), &plate->GetTransform(),
                                          {0.5f, 0.5f}, {x, -28}, {stepWidth, 56});
        Image* image = UiKit::Picture(step, "ui/volume-step");
        image->SetRaycastTarget(false);
        steps.push_back(image);
    }
    // The steps are handed over from left to right, so index 0 is the leftmost mark.
    widget->SetLayout(steps, UiStyle::Leaf, UiStyle::Muted);
    Button* minus = UiKit::RoundButton(world, "Minus", &plate->GetTransform(), "ui/button-round-minus",
                                       {0.5f, 0.5f}, {-228, -28}, UiStyle::StepButtonSize);
    Button* plus = UiKit::RoundButton(world, "Plus", &plate->GetTransform(), "ui/button-round-plus",
                                      {0.5f, 0.5f}, {228, -28}, UiStyle::StepButtonSize);
    minus->OnClick().Connect([widget] { widget->OnMinusClick(); });
    plus->OnClick().Connect([widget] { widget->OnPlusClick(); });
}

GameObject* SettingsWindow(World& world, Transform* parent, const std::string& privacyUrl)
{
    WindowParts parts;
    BasicWindow* window = BuildWindow<BasicWindow>(world, parent, Modals::SettingsWindow, "ui/window-frame",
                                                   UiStyle::WindowSize, "settingsTitle", parts);
    Transform* frame = &parts.frame->GetTransform();
    // Plates are 170 high, so the music plate covers 110 to 280 and the sound plate -80 to 90,
    // leaving 20 between them. The privacy link follows at -190 to -106 and the close button at
    // -346 to -234.
    VolumePlate(world, frame, AudioType::Music, 195);
    VolumePlate(world, frame, AudioType::Sfx, 5);

    // The privacy link: a plain text on a pale plate, wide enough for both languages.
    RectTransform* link = UiKit::Rect(world, "PrivacyPolicy", frame, {0.5f, 0.5f}, {0, -148}, {520, 84});
    UiKit::Picture(link, "ui/plate");
    auto* linkButton = link->GetGameObject()->AddComponent<Button>();
    // This button is added by hand and not through TextButton or RoundButton, so it has no click
    // sound until one is attached here.
    UiKit::ClickSound(linkButton);
    RectTransform* linkText =
        UiKit::Rect(world, "Text", &link->GetTransform(), {0.5f, 0.5f}, {0, 0}, {500, 70});
    Text* text = UiKit::LocalizedLabel(linkText, "privacyPolicy", 30, UiStyle::SkyDark);
    text->SetBold(true);
    text->SetWrap(false);
    linkText->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(30.0f);
    auto* policy = link->GetGameObject()->AddComponent<PrivatePolicyWidget>(privacyUrl);
    linkButton->OnClick().Connect([policy] { policy->OnClick(); });

    MeshProButton* ok = UiKit::TextButton(world, "Ok", frame, "ui/button-green", {0.5f, 0.5f}, {0, -290},
                                          UiStyle::WideButtonSize, "close", UiStyle::LeafDark);
    // Does the same as the round close button in the corner, which BuildWindow has already
    // connected.
    ok->OnClick().Connect([window] { window->CloseWindow(); });
    return parts.root;
}

GameObject* MessageWindowTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    MessageWindow* window =
        BuildWindow<MessageWindow>(world, parent, Modals::MessageWindow, "ui/window-frame-small",
                                   UiStyle::SmallWindowSize, "messageTitle", parts);
    Transform* frame = &parts.frame->GetTransform();
    RectTransform* body = UiKit::Rect(world, "Text", frame, {0.5f, 0.5f}, {0, 40}, {520, 250});
    // A plain label, not a localized one: the message is not tied to a key. It stays empty until
    // text is set on the element, which the window receives through SetTextElement.
    Text* text = UiKit::Label(body, "", UiStyle::BodySize, UiStyle::Ink);
    text->SetRichText(false);
    window->SetTextElement(text);
    MeshProButton* ok = UiKit::TextButton(world, "Ok", frame, "ui/button-green", {0.5f, 0.5f}, {0, -180},
                                          UiStyle::WideButtonSize, "close", UiStyle::LeafDark);
    ok->OnClick().Connect([window] { window->CloseWindow(); });
    return parts.root;
}

GameObject* CloseGameWindowTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    CloseGameWindow* window =
        BuildWindow<CloseGameWindow>(world, parent, Modals::CloseGameWindow, "ui/window-frame-small",
                                     UiStyle::SmallWindowSize, "closeGameTitle", parts);
    Transform* frame = &parts.frame->GetTransform();
    RectTransform* body = UiKit::Rect(world, "Text", frame, {0.5f, 0.5f}, {0, 50}, {520, 220});
    UiKit::LocalizedLabel(body, "closeGameText", UiStyle::BodySize, UiStyle::Ink);
    // The two half-width buttons are 250 wide and centred at -135 and 135, so they cover -260 to
    // -10 and 10 to 260: a gap of 20, and together exactly the 520 width of the text above.
    MeshProButton* stay =
        UiKit::TextButton(world, "Stay", frame, "ui/button-green", {0.5f, 0.5f}, {-135, -180},
                          UiStyle::HalfButtonSize, "closeGameStay", UiStyle::LeafDark);
    stay->OnClick().Connect([window] { window->CloseWindow(); });
    MeshProButton* quit =
        UiKit::TextButton(world, "Quit", frame, "ui/button-orange", {0.5f, 0.5f}, {135, -180},
                          UiStyle::HalfButtonSize, "closeGameQuit", UiStyle::SunDark);
    // Quit is the one button here that calls CloseGame; Stay and the corner button just close the
    // window.
    quit->OnClick().Connect([window] { window->CloseGame(); });
    return parts.root;
}

} // namespace

void WindowTemplates::Register(World& world, std::string privacyPolicyUrl)
{
    // Builds the path from the same ModalsName that names the window's root, so a template is
    // looked up by its kind and not by a string written out twice.
    auto path = [](Modals kind) { return WindowUtils::TemplatePath(ModalsName(kind)); };
    // The settings builder takes a third argument, so a lambda adapts it to the template
    // signature. It captures the address by value, because the builder can run after Register has
    // returned and its parameter is gone.
    world.RegisterTemplate(path(Modals::SettingsWindow), [privacyPolicyUrl](World& w, Transform* parent)
                           { return SettingsWindow(w, parent, privacyPolicyUrl); });
    world.RegisterTemplate(path(Modals::MessageWindow), MessageWindowTemplate);
    world.RegisterTemplate(path(Modals::CloseGameWindow), CloseGameWindowTemplate);
}

} // namespace Orvelle::Layouts::UI
