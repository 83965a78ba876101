/*
 * Registers a scene that shows the interface's building blocks together over a small farm picture:
 * counters, a card, tabs, price buttons, badges and a hint. The scene callback picks the locale,
 * then builds the field, the audio, the modal layer and finally the interface, whose click
 * handlers capture the controller returned by the modal layer. The badge counts live in a
 * component on the interface canvas, so the widgets bound to them point at scene data and not at a
 * builder's locals.
 */
#include "game/Layouts/UI/PreviewScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/System.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Audio/AudioType.h"
#include "game/Components/Audio/AudioUtils.h"
#include "game/Layouts/UI/HintLayout.h"
#include "game/Layouts/UI/ModalLayer.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiSounds.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/Model/Data/Properties/IntProperty.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Widgets/AudioPlateWidget.h"
#include "game/UI/Windows/Widgets/NotificatorWidget.h"
#include "game/UI/Windows/Widgets/TabWidget.h"

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::Buttons::ButtonIconType;
using ::Orvelle::UI::Buttons::MeshProButton;
using ::Orvelle::UI::Hints::HintsController;
using ::Orvelle::UI::Windows::ModalController;
using ::Orvelle::UI::Windows::Modals;
using ::Orvelle::UI::Windows::Widgets::AudioPlateWidget;
using ::Orvelle::UI::Windows::Widgets::NotificatorType;
using ::Orvelle::UI::Windows::Widgets::NotificatorWidget;
using ::Orvelle::UI::Windows::Widgets::TabWidget;

namespace
{

// Layout values of the preview (reference pixels; world units for the field).
constexpr float CameraSize = 6.4f;
constexpr float HintY = 190.0f;
constexpr float HintDelay = 30.0f; // the preview's hint stays long enough to be looked at
constexpr float HintFade = 1.0f;
constexpr Vec2 PairButtonSize{320, 112};
// Half the distance between the paired buttons' positions: 2 * 172 = 344, less the width of 320,
// leaves a gap of 24. Change it together with PairButtonSize.
constexpr float PairOffset = 172;

// The counts the preview's badges show, owned by the scene.
class PreviewCounts : public Component
{
public:
    // The badges receive the addresses of these properties, so the component has to live as long
    // as the widgets do.
    Model::Data::Properties::IntProperty Shop{3};
    Model::Data::Properties::IntProperty Map{1};
};

// Shows the hint once the scene runs.
class PreviewHint : public Component
{
public:
    // Set by Hint right after the component is added. Start uses it without a null check, so it
    // must be filled in before the scene runs.
    HintsController* hints = nullptr;

protected:
    void Start() override { hints->ShowHint("remainderBalance"); }
};

// Sets up the camera and the still picture behind the interface. Taking positions as sprite
// centres, the grass spans y from -7.1 to -0.1 and the hills from -0.8 to 2.6; that overlap hides
// the seam between them, so move or resize them together.
void Field(World& world)
{
    // Configured before any sprite asks for a layer by name. The sorting order then decides only
    // within one layer: in "Field" the grass at 0 lies under the barn and the tree at 1.
    SortingLayers::Configure({"Background", "Default", "Field", "Animals", "Front"});
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetOrthographicSize(CameraSize);
    camera->SetBackgroundColor(Color::Hex(0x5db7f0));
    // The picture path doubles as the object's name. The lambda holds the world by reference,
    // which is fine as long as it is called only inside this function.
    auto sprite = [&](const char* picture, Vec2 at, Vec2 size, const char* layer, int order)
    {
        GameObject* o = world.CreateObject(picture);
        o->GetTransform().SetLocalPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite(picture));
        r->SetSize(size);
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
    };
    sprite("engine/showcase/sky", {0, 2.0f}, {9.0f, 9.0f}, "Background", 0);
    sprite("engine/showcase/hills", {0, 0.9f}, {9.0f, 3.4f}, "Background", 3);
    sprite("engine/showcase/grass", {0, -3.6f}, {9.0f, 7.0f}, "Field", 0);
    sprite("engine/showcase/barn", {2.0f, 1.3f}, {2.6f, 2.25f}, "Field", 1);
    sprite("engine/showcase/tree", {-2.4f, 1.5f}, {1.8f, 2.5f}, "Field", 1);
    sprite("engine/showcase/sheep", {-0.8f, -1.4f}, {1.7f, 1.4f}, "Animals", 0);
}

// A counter on the top bar: a picture and an amount on a paper plate.
void Counter(World& world, Transform* parent, const char* name, const char* picture, Vec2 position,
             const std::string& amount)
{
    RectTransform* plate = UiKit::Rect(world, name, parent, {0.0f, 1.0f}, position, {200, 72});
    UiKit::Picture(plate, "ui/plate");
    // Measured to centres, the 76 wide icon at x 30 covers -8 to 68, so it sticks out past the
    // plate's left edge.
    RectTransform* icon = UiKit::Rect(world, "Icon", &plate->GetTransform(), {0.0f, 0.5f}, {30, 2}, {76, 76});
    UiKit::Picture(icon, picture);
    // Shifted 26 right of the plate's middle to make room for the icon: the 130 wide box covers 61
    // to 191 of the plate's 200.
    RectTransform* text =
        UiKit::Rect(world, "Amount", &plate->GetTransform(), {0.5f, 0.5f}, {26, 0}, {130, 60});
    UiKit::Label(text, amount, 34, UiStyle::Ink)->SetBold(true);
}

// A badge in the corner of a control, bound to a count.
void Badge(World& world, Transform* parent, NotificatorType type, Model::Data::Properties::IntProperty& count)
{
    // The widget sits on this holder and gets the badge as a separate child, so switching the
    // badge off leaves the widget's own object active.
    RectTransform* holder =
        UiKit::Rect(world, "Notificator", parent, {1.0f, 1.0f}, {-8, -8}, UiStyle::BadgeSize);
    RectTransform* badge =
        UiKit::Rect(world, "Badge", &holder->GetTransform(), {0.5f, 0.5f}, {}, UiStyle::BadgeSize);
    // The badge overlaps its control's corner; without this its picture would catch taps meant for
    // the control.
    UiKit::Picture(badge, "ui/badge")->SetRaycastTarget(false);
    RectTransform* number =
        UiKit::Rect(world, "Count", &badge->GetTransform(), {0.5f, 0.5f}, {0, 2}, {50, 44});
    Text* text = UiKit::Label(number, "0", UiStyle::BadgeTextSize, Color::White());
    text->SetBold(true);
    auto* widget = holder->GetGameObject()->AddComponent<NotificatorWidget>(type);
    widget->SetLayout(badge->GetGameObject(), text);
    // The count arrives by reference, so this is the address of the caller's property and stays
    // valid after the function returns.
    widget->BindCounts({&count});
}

// The game's button with a left text, an icon and a right text in a row.
MeshProButton* PriceButton(World& world, Transform* parent, const char* name, const char* picture,
                           Vec2 position, const std::string& left, ButtonIconType icon,
                           const std::string& right, Color outline)
{
    // Anchored to the bottom middle of the parent, so x runs from the centre line and y counts
    // upwards from the bottom edge.
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.0f}, position, PairButtonSize);
    Image* background = UiKit::Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<MeshProButton>();
    // A locked control keeps its own gray picture instead of fading out.
    ColorBlock colors;
    colors.disabled = Color::White();
    button->SetColors(colors);
    auto* row = rect->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(10);
    row->SetChildAlignment(TextAlign::MiddleCenter);
    row->SetPadding({20, 20, 0, 10});
    // Makes one text slot. Its position is left at zero because the row arranges its children; the
    // sibling order decides the sequence, so the left text, the icon and the right text have to be
    // created in that order.
    auto slotText = [&](const char* slot, const std::string& text)
    {
        RectTransform* r = UiKit::Rect(world, slot, &rect->GetTransform(), {0.5f, 0.5f}, {}, {120, 70});
        Text* t = UiKit::Label(r, text, UiStyle::ButtonTextSize, Color::White());
        t->SetBold(true);
        // A price longer than the 120 wide slot stays on one line instead of breaking into a
        // second.
        t->SetWrap(false);
        t->SetOutline(UiStyle::ButtonOutline, outline);
        return t;
    };
    MeshProButton::Slots slots;
    slots.leftText = slotText("Left", left);
    RectTransform* iconRect =
        UiKit::Rect(world, "Icon", &rect->GetTransform(), {0.5f, 0.5f}, {}, UiStyle::IconSize);
    // The lock is only the starting picture; the icon argument makes the real choice through
    // SetIconSprite below.
    slots.icon = UiKit::Picture(iconRect, "ui/lock");
    slots.icon->SetRaycastTarget(false);
    // The pictures the button can switch between. Keep the sequence in step with ButtonIconType
    // when either changes.
    slots.icons = {Sprite("ui/lock"), Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"),
                   Sprite("ui/coin-cow"), Sprite("ui/diamond")};
    slots.rightText = slotText("Right", right);
    slots.background = background;
    slots.layoutGroup = row;
    // The slots go in before the icon is chosen, because the icon image and its pictures reach the
    // button only through them.
    button->SetSlots(slots);
    button->SetIconSprite(icon);
    UiKit::ClickSound(button);
    return button;
}

// Lays out three tabs around the centre line: x = -170 + 170 * i gives -170, 0 and 170. The parent
// needs no layout group for this.
void Tabs(World& world, Transform* parent)
{
    // One picture per tab; the loop below runs to a fixed 3, so a longer or shorter list needs the
    // bound and the starting x changed too.
    const char* icons[] = {"ui/coin-sheep", "ui/diamond", "ui/star"};
    for (int i = 0; i < 3; ++i)
    {
        RectTransform* rect = UiKit::Rect(world, "Tab" + std::to_string(i), parent, {0.5f, 0.0f},
                                          {-170.0f + 170.0f * static_cast<float>(i), 560}, UiStyle::TabSize);
        Image* image = UiKit::Picture(rect, "ui/tab-inactive");
        auto* button = rect->GetGameObject()->AddComponent<Button>();
        ColorBlock colors;
        colors.disabled = Color::White(); // the active tab cannot be pressed, yet looks its brightest
        button->SetColors(colors);
        RectTransform* icon =
            UiKit::Rect(world, "Icon", &rect->GetTransform(), {0.5f, 0.5f}, {0, -4}, UiStyle::IconSize);
        UiKit::Picture(icon, icons[i])->SetRaycastTarget(false);
        auto* tab = rect->GetGameObject()->AddComponent<TabWidget>();
        TabWidget::Layout layout;
        layout.imageButton = image;
        layout.activeSprite = Sprite("ui/tab-active");
        layout.inactiveSprite = Sprite("ui/tab-inactive");
        layout.buttonComponent = button;
        // The layout has to be set before ShowElements, which is called on the first tab alone so
        // that the row opens with one tab selected.
        tab->SetLayout(layout);
        if (i == 0)
            tab->ShowElements();
    }
}

void Hint(World& world, Transform* parent)
{
    // Passes the preview's own timing to the shared hint layout, with hidden off; the text itself
    // is requested later by PreviewHint.
    HintsController* hints = HintLayout::Build(
        world, parent, {.y = HintY, .delay = HintDelay, .duration = HintFade, .hidden = false});
    hints->GetGameObject()->AddComponent<PreviewHint>()->hints = hints;
}

// Fills the canvas from top to bottom. The controller pointer is copied into the click handlers,
// so it must stay valid for as long as the buttons can be pressed.
void Interface(World& world, ModalController* modals)
{
    GameObject* canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* root = &canvasObject->GetTransform();
    // Placed on the canvas object itself, so the counts share the lifetime of the badges bound to
    // them further down.
    auto* counts = canvasObject->AddComponent<PreviewCounts>();

    Counter(world, root, "SheepMoney", "ui/coin-sheep", {125, -60}, "12.5K");
    Counter(world, root, "Diamonds", "ui/diamond", {345, -60}, "340");
    // Anchored to the top right corner, hence both offsets are negative: left and down from it.
    Button* settings = UiKit::RoundButton(world, "Settings", root, "ui/button-round-settings", {1.0f, 1.0f},
                                          {-70, -64}, UiStyle::RoundButtonSize);
    settings->OnClick().Connect([modals] { modals->OpenModal(Modals::SettingsWindow); });

    // A row of the other farms' coins and the stars and done mark, as a chapter card would show them.
    RectTransform* card = UiKit::Rect(world, "Card", root, {0.5f, 1.0f}, {0, -190}, {640, 120});
    UiKit::Picture(card, "ui/plate");
    const char* pictures[] = {"ui/coin-sheep", "ui/coin-chicken", "ui/coin-cow",   "ui/diamond",
                              "ui/star",       "ui/star",         "ui/star-empty", "ui/done-mark"};
    // Eight icons at a step of 76 run from x = -266 to -266 + 7 * 76 = 266, centred on the card.
    // At 70 wide they leave gaps of 6 and a margin of 19 on each side of the 640 wide card. The
    // names come from the pictures, so two objects are both called "ui/star" and a lookup by name
    // cannot tell them apart.
    for (int i = 0; i < 8; ++i)
    {
        RectTransform* icon = UiKit::Rect(world, pictures[i], &card->GetTransform(), {0.5f, 0.5f},
                                          {-266.0f + 76.0f * static_cast<float>(i), 0}, {70, 70});
        UiKit::Picture(icon, pictures[i])->SetRaycastTarget(false);
    }

    Tabs(world, root);

    // Unlike the shop button below, the price buttons get no action here; they only go through the
    // click sound setup in PriceButton.
    MeshProButton* buy = PriceButton(world, root, "Buy", "ui/button-green", {-PairOffset, 420}, "+1",
                                     ButtonIconType::SheepMoney, "1.2K", UiStyle::LeafDark);
    (void)buy;
    // Too few diamonds: the price turns red and a warning sign stands next to it, so colour is not the only
    // cue.
    MeshProButton* shortage =
        PriceButton(world, root, "Shortage", "ui/button-blue", {PairOffset, 420}, "", ButtonIconType::Diamond,
                    "<color=#ffd0c8>50</color>", UiStyle::SkyDark);
    // Hangs on the button's top right corner as its child, so it moves with the button.
    RectTransform* warning =
        UiKit::Rect(world, "Shortage", &shortage->GetTransform(), {1.0f, 1.0f}, {-14, -12}, {52, 52});
    // Lets a tap on the sign reach the button underneath.
    UiKit::Picture(warning, "ui/shortage")->SetRaycastTarget(false);
    // The shop: its badge counts the waiting offers.
    MeshProButton* shop = UiKit::TextButton(world, "Shop", root, "ui/button-orange", {0.5f, 0.0f},
                                            {-PairOffset, 700}, PairButtonSize, "goShop", UiStyle::SunDark);
    shop->OnClick().Connect([modals]
                            { modals->OpenModal(Modals::MessageWindow, std::string("maxSheepCount")); });
    Badge(world, &shop->GetTransform(), NotificatorType::Shop, counts->Shop);
    // A locked control: gray, with the lock instead of a price.
    MeshProButton* locked = PriceButton(world, root, "Locked", "ui/button-gray", {PairOffset, 700}, "",
                                        ButtonIconType::Lock, "", UiStyle::Ink);
    locked->SetInteractable(false);
    Badge(world, &locked->GetTransform(), NotificatorType::Map, counts->Map);

    Hint(world, root);
}

// Creates one source for effects and one for looping music, each on its own tagged object. The
// tags come from the constants of AudioUtils and AudioPlateWidget, so a search through those
// constants finds these objects. The effects source is left without a clip.
void Audio(World& world)
{
    GameObject* sfx = world.CreateObject("Sfx");
    sfx->SetTag(Components::Audio::AudioUtils::SfxSourceTag);
    sfx->AddComponent<AudioSource>();
    GameObject* music = world.CreateObject("Music");
    music->SetTag(AudioPlateWidget::MusicSourceTag);
    auto* source = music->AddComponent<AudioSource>();
    source->SetClip(AudioClip(UiSounds::Music));
    source->SetLoop(true);
    // The cast keeps the division fractional even if both values are integers: a stored volume at
    // half of MaxVolume gives 0.5, not 0.
    source->SetVolume(
        static_cast<float>(Components::Audio::AudioUtils::StoredVolume(Components::Audio::AudioType::Music)) /
        Components::Audio::AudioUtils::MaxVolume);
    source->SetPlayOnAwake(true);
}

} // namespace

// Only hands over the recipe; nothing is built until the world runs the callback, which therefore
// works on the world it is given and captures nothing.
void PreviewScene::Register(World& world)
{
    // The locale is set before any widget exists, so texts looked up during the build already use
    // it. Every system language other than "ru" ends up as "en": "de", for example, gives English.
    world.RegisterScene(Name,
                        [](World& w)
                        {
                            // The language follows the system's, as the game's start does.
                            Model::Definitions::Localization::LocalizationManager::I().SetLocale(
                                Engine::System::Language() == "ru" ? "ru" : "en");
                            Field(w);
                            Audio(w);
                            // Has to precede Interface, which needs the controller for its
                            // settings and shop handlers.
                            ModalController* modals = ModalLayer::Build(w);
                            Interface(w, modals);
                        });
}

} // namespace Orvelle::Layouts::UI
