/*
 * Builds the heads-up display of a farm scene in code and wires it to the rest of the scene in two
 * stages. Build creates the canvas with an empty HudServices, hands that pointer to the bars that
 * need it, and at the end fills it with the flight spawner and the money animation. Connect runs
 * after Build and completes the same services with the scene's window controller, tasks and animal
 * spawner, then hooks up purchases. The helpers create a bar's objects first, give its widget the
 * layout next and the services last. Later siblings lie over earlier ones, so the build order also
 * decides what covers what.
 */
#include "game/Layouts/UI/HudLayout.h"
#include "game/Components/Session/SessionStartComponent.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/BurstAnimation.h"
#include "game/Components/Animations/MoneyAnimation.h"
#include "game/Components/Audio/AudioUtils.h"
#include "game/Components/Audio/PlayFarmSfxComponent.h"
#include "game/Components/Audio/PlaySoundsComponent.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/PendingPurchasesComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Tutorial/TutorialAvailableComponent.h"
#include "game/Layouts/Animations/FxLayout.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiSounds.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/Model/GameSession.h"
#include "game/Model/Models/FarmPurchases.h"
#include "game/UI/Bars/BalanceBarWidget.h"
#include "game/UI/Bars/BuyButtonWidget.h"
#include "game/UI/Bars/CanvasFitComponent.h"
#include "game/UI/Bars/CollectorButtonWidget.h"
#include "game/UI/Bars/FarmPartWidget.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Bars/MapButtonWidget.h"
#include "game/UI/Bars/MoneyBarWidget.h"
#include "game/UI/Bars/ProfileWidget.h"
#include "game/UI/Bars/ShopButtonWidget.h"
#include "game/UI/ShrinkToFit.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Shop/FreeSoftWidget.h"
#include "game/UI/Windows/Widgets/NotificatorWidget.h"

#include <string>

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using namespace ::Orvelle::UI::Bars;
using ::Orvelle::UI::Windows::ModalController;
using ::Orvelle::UI::Windows::Modals;
using ::Orvelle::UI::Windows::Widgets::FreeSoftWidget;
using ::Orvelle::UI::Windows::Widgets::NotificatorType;
using ::Orvelle::UI::Windows::Widgets::NotificatorWidget;
using L = HudLayout;

namespace
{

// The sheep coin is also the fallback: a farm type without a case here gets it instead of an empty
// path.
const char* CoinPicture(Model::FarmType farm)
{
    switch (farm)
    {
    case Model::FarmType::Chicken:
        return "ui/coin-chicken";
    case Model::FarmType::Cow:
        return "ui/coin-cow";
    default:
        return "ui/coin-sheep";
    }
}

// The path repeats the farm's folder in the file name: a cow of breed 3 gives
// "animals/cow/cow3_0". Breeds are counted from 1 by the callers, and a farm other than chicken or
// cow falls back to sheep.
std::string AnimalPicture(Model::FarmType farm, int breed)
{
    const std::string folder(farm == Model::FarmType::Chicken ? "chicken"
                             : farm == Model::FarmType::Cow   ? "cow"
                                                              : "sheep");
    return "animals/" + folder + "/" + folder + std::to_string(breed) + "_0";
}

// White bold text on a single line, starting empty because the owning widget normally fills it in
// later. It ignores taps, so a label placed on a button doesn't take the press away from it.
Text* OutlinedLabel(RectTransform* rect, float size, Color outline = UiStyle::Ink)
{
    Text* text = UiKit::Label(rect, "", size, Color::White());
    text->SetBold(true);
    text->SetWrap(false);
    text->SetRichText(false);
    text->SetOutline(UiStyle::ButtonOutline, outline);
    text->SetRaycastTarget(false);
    return text;
}

// A badge in the upper right corner of a button, bound by its kind.
void Badge(World& world, Transform* parent, NotificatorType type, Vec2 at)
{
    // The widget sits on a holder stretched over the parent, and the visible circle is a separate
    // child passed to it, so the badge can be handled apart from the object that carries the
    // widget. The offset is measured from the parent's upper right corner, so negative values such
    // as {-14, -14} pull the circle inwards.
    GameObject* holder = world.CreateObject("Badge", parent);
    holder->AddComponent<RectTransform>()->Stretch();
    auto* widget = holder->AddComponent<NotificatorWidget>(type);
    RectTransform* badge =
        UiKit::Rect(world, "Circle", &holder->GetTransform(), {1.0f, 1.0f}, at, UiStyle::BadgeSize);
    UiKit::Picture(badge, "ui/badge")->SetRaycastTarget(false);
    RectTransform* count =
        UiKit::Rect(world, "Count", &badge->GetTransform(), {0.5f, 0.5f}, {0, 2}, {48, 40});
    widget->SetLayout(badge->GetGameObject(), OutlinedLabel(count, 28, UiStyle::BerryDark));
}

// A round button: the plate, an icon on it, a click sound. Named "Button" inside its widget.
Button* RoundButton(World& world, Transform* parent, const std::string& plate, const std::string& icon,
                    Vec2 size, Image** iconImage = nullptr, Image** plateImage = nullptr,
                    Vec2 anchor = {0.5f, 0.5f}, Vec2 at = {})
{
    // The two image pointers are optional outputs. The plate is reported whenever it is asked for,
    // but the icon only when an icon path is given; with an empty path no icon object is made and
    // the caller's variable keeps its old value.
    RectTransform* rect = UiKit::Rect(world, "Button", parent, anchor, at, size);
    Image* picture = UiKit::Picture(rect, plate);
    if (plateImage)
        *plateImage = picture;
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    // Only the pressed colour differs from the defaults of ColorBlock, so the other button states
    // look as they do elsewhere.
    ColorBlock colors;
    colors.pressed = Color::Hex(0xb8b8b8);
    button->SetColors(colors);
    UiKit::ClickSound(button);
    if (!icon.empty())
    {
        // The icon takes 62 percent of the plate in both directions, so a plate of 100 by 100 gets
        // an icon of 62 by 62, raised by 6. Its aspect is preserved, so a picture that isn't
        // square is fitted inside that box.
        RectTransform* iconRect = UiKit::Rect(world, "Icon", &rect->GetTransform(), {0.5f, 0.5f}, {0, 6},
                                              {size.x * 0.62f, size.y * 0.62f});
        Image* image = UiKit::Picture(iconRect, icon);
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        if (iconImage)
            *iconImage = image;
    }
    return button;
}

// The guide arrow over a bottom button, pointing down at it.
GameObject* Arrow(World& world, Transform* parent, float height)
{
    // The height runs from the parent's centre to the arrow's centre. Callers pass half the
    // button's height plus 60, and as the arrow is 90 tall, its lower end stays 15 above the
    // button's top edge whatever the button's size.
    RectTransform* arrow = UiKit::Rect(world, "Arrow", parent, {0.5f, 0.5f}, {0, height}, {60, 90});
    Image* image = UiKit::Picture(arrow, "field/arrow");
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    return arrow->GetGameObject();
}

// Places a bar's outer rect directly under the HUD's root, so the anchor and the offset refer to
// the canvas and not to another bar.
RectTransform* WidgetRect(World& world, const char* name, Transform* root, Vec2 anchor, Vec2 at, Vec2 size)
{
    return UiKit::Rect(world, name, root, anchor, at, size);
}

// Besides the widget, this returns the rects of the two counter icons through its last two
// parameters. Build uses them as the landing points of flying coins and diamonds. Both pointers
// are written without a check, so they must not be null.
MoneyBarWidget* MoneyBar(World& world, Transform* root, Model::FarmType farm, RectTransform** money,
                         RectTransform** diamonds)
{
    GameObject* object = world.CreateObject("MoneyBarWidget", root);
    object->AddComponent<RectTransform>()->Stretch();
    auto* widget = object->AddComponent<MoneyBarWidget>();
    MoneyBarWidget::Layout layout;
    // Builds one counter for both currencies and writes the created label, icon rect and icon
    // image through the given pointers. It captures the locals by reference, so it must be used
    // only while this function runs.
    auto plate = [&](const char* name, Vec2 anchor, float x, const char* counterName, const std::string& icon,
                     Text** text, RectTransform** counter, Image** iconImage)
    {
        RectTransform* rect =
            UiKit::Rect(world, name, &object->GetTransform(), anchor, {x, L::TopY}, L::CounterSize);
        UiKit::Picture(rect, "ui/hud/counter-plate");
        auto* button = rect->GetGameObject()->AddComponent<Button>();
        UiKit::ClickSound(button);
        *counter = UiKit::Rect(world, counterName, &rect->GetTransform(), {0.0f, 0.5f}, {22, 2}, {76, 76});
        *iconImage = UiKit::Picture(*counter, icon);
        (*iconImage)->SetRaycastTarget(false);
        // The label is shifted right by 24 to leave room for the icon, which is centred 22 from
        // the plate's left edge and, at 76 wide, sticks out 16 beyond it.
        RectTransform* label =
            UiKit::Rect(world, "Text", &rect->GetTransform(), {0.5f, 0.5f}, {24, 4}, {136, 56});
        *text = UiKit::Label(label, "", 40, UiStyle::Ink);
        (*text)->SetBold(true);
        (*text)->SetWrap(false);
        (*text)->SetRichText(false);
        (*text)->SetRaycastTarget(false);
        // The value given here is the label's own font size, so the two must be changed together;
        // a long balance then shrinks to stay within the 136-wide box.
        label->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(40.0f);
        return button;
    };
    // The layout keeps only the money icon, which depends on the farm. The diamond icon is the
    // same on every farm, and this variable exists because the lambda writes to the pointer
    // unconditionally.
    Image* diamondIcon = nullptr;
    // The counters mirror each other: money is anchored to the left edge and moved right by
    // CounterX, diamonds are anchored to the right edge and moved left by the same amount.
    Button* moneyButton = plate("Money", {0.0f, 1.0f}, L::CounterX, "MoneyCounter", CoinPicture(farm),
                                &layout.moneyText, money, &layout.moneyIcon);
    Button* diamondButton = plate("Diamonds", {1.0f, 1.0f}, -L::CounterX, "DiamondCounter", "ui/diamond",
                                  &layout.diamondText, diamonds, &diamondIcon);
    // The order is sheep, chicken, cow, the same as the farm types when they are used as indexes
    // in FarmRow. A reordered list would show the wrong coin without any compile error.
    layout.icons = {Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"), Sprite("ui/coin-cow")};
    // The cast works only while MoneyIcon numbers its farm coins as FarmType numbers the farms, so
    // a change to either enum has to be made in both.
    layout.currentIcon = static_cast<MoneyIcon>(farm);
    layout.countSeconds = L::CountSeconds;
    widget->SetLayout(layout);
    // The handlers hold the widget by raw pointer. That relies on both buttons sitting beneath the
    // widget's own object, so they shouldn't be moved to a parent that could outlive it.
    moneyButton->OnClick().Connect([widget] { widget->OpenMoneyTab(); });
    diamondButton->OnClick().Connect([widget] { widget->OpenDiamondTab(); });
    return widget;
}

// Track and fill are two pictures of the same size on top of each other. Progress is shown by how
// much of the upper one is drawn, so the rect itself never needs to be resized.
void ChapterBar(World& world, Transform* root, HudServices* services)
{
    RectTransform* rect = WidgetRect(world, "FarmPartWidget", root, {0.5f, 1.0f}, {0, L::PartY}, L::PartBar);
    auto* widget = rect->GetGameObject()->AddComponent<FarmPartWidget>();
    UiKit::Picture(rect, "ui/hud/progress-track")->SetRaycastTarget(false);
    RectTransform* fill = UiKit::Rect(world, "Fill", &rect->GetTransform(), {0.5f, 0.5f}, {0, 0}, L::PartBar);
    Image* bar = UiKit::Picture(fill, "ui/hud/progress-fill");
    bar->SetRaycastTarget(false);
    // A filled image is cut off at its fill amount instead of being squeezed, which keeps the
    // rounded or patterned art undistorted at low progress.
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // The chapter's number on a star at the bar's left end, the done tasks on the bar.
    RectTransform* star = UiKit::Rect(world, "Part", &rect->GetTransform(), {0.0f, 0.5f}, {-6, 2}, {72, 72});
    UiKit::Picture(star, "ui/star")->SetRaycastTarget(false);
    RectTransform* partText =
        UiKit::Rect(world, "Text", &star->GetTransform(), {0.5f, 0.5f}, {0, -2}, {56, 40});
    RectTransform* progress =
        UiKit::Rect(world, "Progress", &rect->GetTransform(), {0.5f, 0.5f}, {14, 1}, {220, 34});
    FarmPartWidget::Layout layout;
    layout.currentPart = OutlinedLabel(partText, 30, UiStyle::SunDark);
    layout.partProgress = OutlinedLabel(progress, 28, UiStyle::LeafDark);
    layout.bar = bar;
    widget->SetLayout(layout);
    // The services are still empty at this point of Build, so the widget may store the pointer
    // here but can't rely on the flights, tasks or windows behind it yet.
    widget->SetServices(services);
}

// The two warnings stand on either side of the chapter bar at its height, grass to the left and
// water to the right.
void Warnings(World& world, Transform* root)
{
    GameObject* object = world.CreateObject("BalanceBarWidget", root);
    object->AddComponent<RectTransform>()->Stretch();
    auto* widget = object->AddComponent<BalanceBarWidget>();
    // The distance from the middle of the screen to a warning's centre is half the bar plus 50:
    // for a bar 300 wide it would be 200. Deriving it from the bar keeps the warnings beside its
    // ends when its width changes.
    const float x = L::PartBar.x / 2 + 50;
    RectTransform* grass =
        UiKit::Rect(world, "GrassWarning", &object->GetTransform(), {0.5f, 1.0f}, {-x, L::PartY}, L::Warning);
    UiKit::Picture(grass, "ui/hud/warning-grass")->SetRaycastTarget(false);
    RectTransform* water =
        UiKit::Rect(world, "WaterWarning", &object->GetTransform(), {0.5f, 1.0f}, {x, L::PartY}, L::Warning);
    UiKit::Picture(water, "ui/hud/warning-water")->SetRaycastTarget(false);
    // Water goes first here although grass is built first. Both arguments have the same type, so
    // swapping them would compile and show the wrong warning.
    widget->SetLayout(water->GetGameObject(), grass->GetGameObject());
}

// The green plate is created without an icon, because this button puts its own animal picture,
// coin and price on it. These are children of the button, while the guide arrow is a child of the
// outer rect.
BuyButtonWidget* BuyAnimalButton(World& world, Transform* root, Model::FarmType farm, HudServices* services)
{
    RectTransform* rect =
        WidgetRect(world, "BuyButtonWidget", root, {0.5f, 0.0f}, {0, L::BottomY}, L::BuyButton);
    auto* widget = rect->GetGameObject()->AddComponent<BuyButtonWidget>();
    Image* plate = nullptr;
    Button* button =
        RoundButton(world, &rect->GetTransform(), "ui/hud/round-green", "", L::BuyButton, nullptr, &plate);
    RectTransform* pictureRect = UiKit::Rect(world, "Animal", &button->GetGameObject()->GetTransform(),
                                             {0.5f, 0.5f}, {0, 22}, {112, 112});
    // The first breed is only the starting picture; the widget gets the pictures of the other
    // breeds below and can replace it.
    Image* picture = UiKit::Picture(pictureRect, AnimalPicture(farm, 1));
    picture->SetRaycastTarget(false);
    picture->SetPreserveAspect(true);
    RectTransform* price = UiKit::Rect(world, "Price", &button->GetGameObject()->GetTransform(), {0.5f, 0.0f},
                                       {14, 36}, {120, 44});
    RectTransform* coin = UiKit::Rect(world, "Coin", &button->GetGameObject()->GetTransform(), {0.5f, 0.0f},
                                      {-52, 36}, {40, 40});
    UiKit::Picture(coin, CoinPicture(farm))->SetRaycastTarget(false);
    BuyButtonWidget::Layout layout;
    layout.priceText = OutlinedLabel(price, 32, UiStyle::LeafDark);
    price->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(32.0f);
    layout.button = button;
    layout.picture = picture;
    // Breeds count from 1 but the list from 0, so breed 1 is at index 0 and breed 12 at index 11.
    // The loop's limit has to match the number of breed pictures that exist.
    for (int breed = 1; breed <= 12; ++breed)
        layout.icons.emplace_back(AnimalPicture(farm, breed));
    widget->SetLayout(layout);
    widget->SetArrow(Arrow(world, &rect->GetTransform(), L::BuyButton.y * 0.5f + 60), L::ArrowSeconds);
    widget->SetServices(services);
    return widget;
}

// Builds the button with its countdown plate, boost icon, star burst and guide arrow. The plate
// image is passed on as the layout's background together with the pulse colour, which is why it is
// requested from RoundButton here.
void CollectorButton(World& world, Transform* root, Model::FarmType farm, HudServices* services)
{
    RectTransform* rect =
        WidgetRect(world, "CollectorButtonWidget", root, {0.0f, 0.0f}, {L::SideX, L::BottomY}, L::SideButton);
    auto* widget = rect->GetGameObject()->AddComponent<CollectorButtonWidget>();
    Image* plate = nullptr;
    Button* button = RoundButton(world, &rect->GetTransform(), "ui/hud/round-orange", "tasks/take_collector",
                                 L::SideButton, nullptr, &plate);
    // The timer hangs on the outer rect's lower edge and is wider than a label needs, and neither
    // its plate nor its text takes taps, so the part that overlaps the button still lets presses
    // through.
    RectTransform* timer =
        UiKit::Rect(world, "Timer", &rect->GetTransform(), {0.5f, 0.0f}, {0, -4}, {150, 44});
    UiKit::Picture(timer, "ui/plate")->SetRaycastTarget(false);
    RectTransform* timerText =
        UiKit::Rect(world, "Text", &timer->GetTransform(), {0.5f, 0.5f}, {0, 1}, {136, 40});
    Text* text = UiKit::Label(timerText, "", 30, UiStyle::SunDark);
    text->SetBold(true);
    text->SetRaycastTarget(false);
    RectTransform* boost =
        UiKit::Rect(world, "Boost", &rect->GetTransform(), {1.0f, 1.0f}, {-8, -8}, {56, 56});
    Image* boostIcon = UiKit::Picture(boost, "ui/hud/boost2");
    boostIcon->SetRaycastTarget(false);

    // The burst has its own object with a plain rect in the button's parent, so the stars start
    // from the button without being part of its plate or icon.
    GameObject* burstObject = world.CreateObject("Burst", &rect->GetTransform());
    burstObject->AddComponent<RectTransform>();
    Components::Animations::BurstAnimation::Settings burst;
    burst.pieceTemplate = Animations::FxLayout::BurstPieceTemplate;
    burst.resources = Animations::FxLayout::FlyingResources();
    burst.type = Components::Animations::FlyingType::Star;
    auto* burstAnimation = burstObject->AddComponent<Components::Animations::BurstAnimation>(burst);

    CollectorButtonWidget::Layout layout;
    layout.text = text;
    layout.background = plate;
    layout.button = button;
    layout.pulseColor = L::PulseColor;
    layout.boostIcon = boostIcon;
    // Index 0 and index 1 both give the boost2 picture. The repeat is needed to keep boost3 at
    // index 2 and boost4 at index 3; without it they would move down by one.
    layout.boostsIcon = {Sprite("ui/hud/boost2"), Sprite("ui/hud/boost2"), Sprite("ui/hud/boost3"),
                         Sprite("ui/hud/boost4")};
    layout.burstAnimation = burstAnimation;
    widget->SetLayout(layout);
    widget->SetArrow(Arrow(world, &rect->GetTransform(), L::SideButton.y * 0.5f + 60), L::ArrowSeconds);
    widget->SetServices(services);
    // Only the sheep farm ties this button to a tutorial step. On the chicken and cow farms the
    // component isn't added, so the tutorial doesn't control the button there.
    if (farm == Model::FarmType::Sheep)
    {
        auto* available =
            rect->GetGameObject()->AddComponent<Components::Tutorial::TutorialAvailableComponent>(
                L::SheepCollectorFromStep);
        // It comes in with a burst of stars.
        available->OnAvailableChange().Connect(
            [burst = Engine::Ref<Components::Animations::BurstAnimation>(burstAnimation)]
            {
                // The captured name is the reference to the animation and hides the settings
                // variable of the same name above. It is checked on each signal because the
                // animation may already be destroyed when the signal arrives.
                if (auto* stars = burst.Get())
                    stars->StartAnimation();
            });
    }
}

// The mirror image of the collector button: the same size and height, but anchored to the right
// edge and moved left by SideX.
void ShopButton(World& world, Transform* root, HudServices* services)
{
    RectTransform* rect =
        WidgetRect(world, "ShopButtonWidget", root, {1.0f, 0.0f}, {-L::SideX, L::BottomY}, L::SideButton);
    auto* widget = rect->GetGameObject()->AddComponent<ShopButtonWidget>();
    widget->SetButton(
        RoundButton(world, &rect->GetTransform(), "ui/hud/round-sky", "ui/hud/icon-shop", L::SideButton));
    // The badge is attached to the outer rect after the button, so it lies over the plate's corner
    // and isn't affected by what happens to the button object.
    Badge(world, &rect->GetTransform(), NotificatorType::Shop, {-14, -14});
    widget->SetArrow(Arrow(world, &rect->GetTransform(), L::SideButton.y * 0.5f + 60), L::ArrowSeconds);
    widget->SetServices(services);
}

// A small button above the shop button that offers free coins, with a waiting timer in the same
// place. Button and timer are separate siblings, so the widget can treat them independently.
void FreeSoft(World& world, Transform* root, Model::FarmType farm, HudServices* services)
{
    RectTransform* rect =
        WidgetRect(world, "FreeSoftWidget", root, {1.0f, 0.0f}, {-L::SideX, L::FreeSoftY}, {150, 120});
    auto* widget = rect->GetGameObject()->AddComponent<FreeSoftWidget>();
    RectTransform* buttonRect =
        UiKit::Rect(world, "Button", &rect->GetTransform(), {0.5f, 0.5f}, {0, 0}, {150, 96});
    UiKit::Picture(buttonRect, "ui/button-orange");
    auto* button = buttonRect->GetGameObject()->AddComponent<Button>();
    UiKit::ClickSound(button);
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &buttonRect->GetTransform(), {0.0f, 0.5f}, {30, 4}, {44, 44});
    Image* iconImage = UiKit::Picture(icon, CoinPicture(farm));
    iconImage->SetRaycastTarget(false);
    RectTransform* count =
        UiKit::Rect(world, "Count", &buttonRect->GetTransform(), {0.5f, 0.5f}, {20, 4}, {96, 44});
    Text* countText = OutlinedLabel(count, 30, UiStyle::SunDark);
    count->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(30.0f);
    // Centred on the same point as the button but built after it, so the timer's plate of 180 by
    // 60 lies over the button's middle when both are visible. It lets taps through to what is
    // below.
    RectTransform* timer =
        UiKit::Rect(world, "Timer", &rect->GetTransform(), {0.5f, 0.5f}, {0, 0}, {180, 60});
    UiKit::Picture(timer, "ui/plate")->SetRaycastTarget(false);
    RectTransform* timerText =
        UiKit::Rect(world, "Text", &timer->GetTransform(), {0.5f, 0.5f}, {0, 0}, {170, 50});
    Text* timerLabel = UiKit::Label(timerText, "", 22, UiStyle::Ink);
    timerLabel->SetRaycastTarget(false);
    timerText->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(22.0f);
    FreeSoftWidget::Layout layout;
    layout.takeButton = button;
    layout.timer = timer->GetGameObject();
    layout.timerText = timerLabel;
    layout.count = countText;
    layout.icon = iconImage;
    // The same order as in the money bar, sheep, chicken, cow; the picture set on the icon above
    // already matches the current farm before the widget does anything.
    layout.icons = {Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"), Sprite("ui/coin-cow")};
    widget->SetLayout(layout);
    widget->SetServices(services);
}

// One row of the farms panel: the farm's coin, its name, the chapter bar and text; pressing it opens the
// farm.
Button* FarmRow(World& world, Transform* panel, Model::FarmType farm, float y, ProfileWidget::Row& row,
                GameObject** locked, GameObject** sticker)
{
    // The object's name comes from the farm type's name plus "Farm", so renaming a farm type also
    // renames its row for any lookup by name.
    const std::string name = std::string(Model::FarmTypeName(farm)) + "Farm";
    RectTransform* rect = UiKit::Rect(world, name, panel, {0.5f, 0.5f}, {0, y}, {540, 132});
    UiKit::Picture(rect, "ui/plate");
    auto* button = rect->GetGameObject()->AddComponent<Button>();
    UiKit::ClickSound(button);
    RectTransform* coin = UiKit::Rect(world, "Icon", &rect->GetTransform(), {0.0f, 0.5f}, {70, 0}, {84, 84});
    UiKit::Picture(coin, CoinPicture(farm))->SetRaycastTarget(false);
    // Title and bar start at the same left edge: the title is 380 wide around 300 and the bar 360
    // wide around 290, so both begin at 110. The left alignment of the text makes this visible.
    RectTransform* title =
        UiKit::Rect(world, "Name", &rect->GetTransform(), {0.0f, 0.5f}, {300, 30}, {380, 48});
    // Indexed by the numeric value of the farm type, like the badge list further down. A new farm
    // type needs an entry at the matching place in both lists, otherwise the index runs past their
    // end.
    const char* keys[] = {"farmSheep", "farmChicken", "farmCow"};
    UiKit::LocalizedLabel(title, keys[static_cast<int>(farm)], 32, UiStyle::Ink, TextAlign::MiddleLeft)
        ->SetBold(true);
    RectTransform* track =
        UiKit::Rect(world, "Bar", &rect->GetTransform(), {0.0f, 0.5f}, {290, -26}, {360, 36});
    UiKit::Picture(track, "ui/hud/progress-track")->SetRaycastTarget(false);
    RectTransform* fill = UiKit::Rect(world, "Fill", &track->GetTransform(), {0.5f, 0.5f}, {0, 0}, {360, 36});
    // The row is an output: its bar and text are stored straight in the caller's layout, so the
    // caller must pass that layout to the widget only after the rows are built.
    row.bar = UiKit::Picture(fill, "ui/hud/progress-fill");
    row.bar->SetRaycastTarget(false);
    row.bar->SetType(Image::Type::Filled);
    row.bar->SetFillMethod(Image::FillMethod::Horizontal);
    RectTransform* text = UiKit::Rect(world, "Text", &track->GetTransform(), {0.5f, 0.5f}, {0, 1}, {340, 32});
    row.text = OutlinedLabel(text, 24, UiStyle::LeafDark);
    const NotificatorType badges[] = {NotificatorType::SheepFarm, NotificatorType::ChickenFarm,
                                      NotificatorType::CowFarm};
    Badge(world, &rect->GetTransform(), badges[static_cast<int>(farm)], {-10, -10});
    // Null means this row has no lock. Otherwise the lock is placed on the bar's centre, and its
    // object is returned so that the widget can show or hide it with the farm's state.
    if (locked)
    {
        RectTransform* lock =
            UiKit::Rect(world, "Locked", &rect->GetTransform(), {0.0f, 0.5f}, {290, -26}, {48, 48});
        UiKit::Picture(lock, "ui/lock")->SetRaycastTarget(false);
        *locked = lock->GetGameObject();
    }
    // The sticker takes the same place as the lock and covers the middle of the bar. Its price is
    // always that of the cow farm, so asking for a sticker on another row would show the wrong
    // amount.
    if (sticker)
    {
        RectTransform* buy =
            UiKit::Rect(world, "BuySticker", &rect->GetTransform(), {0.0f, 0.5f}, {290, -26}, {200, 48});
        UiKit::Picture(buy, "ui/button-blue")->SetRaycastTarget(false);
        RectTransform* diamond =
            UiKit::Rect(world, "Diamond", &buy->GetTransform(), {0.0f, 0.5f}, {28, 2}, {36, 36});
        UiKit::Picture(diamond, "ui/diamond")->SetRaycastTarget(false);
        RectTransform* price =
            UiKit::Rect(world, "Price", &buy->GetTransform(), {0.5f, 0.5f}, {16, 2}, {130, 40});
        // The price is a constant written once at build time; nothing here updates it later.
        OutlinedLabel(price, 28, UiStyle::SkyDark)
            ->SetText(std::to_string(Model::Models::FarmPurchases::CowFarmPrice));
        *sticker = buy->GetGameObject();
    }
    return button;
}

// Builds the settings button in the upper left corner and the farms panel over the full canvas.
// The panel is created after the settings button and therefore covers it while open. The widget is
// returned because the map button needs it.
ProfileWidget* Profile(World& world, Transform* root, HudServices* services)
{
    GameObject* object = world.CreateObject("ProfileWidget", root);
    object->AddComponent<RectTransform>()->Stretch();
    auto* widget = object->AddComponent<ProfileWidget>();
    Button* settingsButton =
        RoundButton(world, &object->GetTransform(), "ui/button-round-settings", "", L::CornerButton, nullptr,
                    nullptr, {0.0f, 1.0f}, {L::CornerX, L::TopY});
    settingsButton->OnClick().Connect([widget] { widget->OpenSettingsWindow(); });

    // The farms panel over a shade that closes it.
    GameObject* panel = world.CreateObject("Panel", &object->GetTransform());
    panel->AddComponent<RectTransform>()->Stretch();
    // The shade's image and button are on the panel object itself, so a tap anywhere outside the
    // frame reaches the button and closes the panel.
    Image* shade = panel->AddComponent<Image>();
    shade->SetColor(UiStyle::Backdrop);
    auto* shadeButton = panel->AddComponent<Button>();
    shadeButton->OnClick().Connect([widget] { widget->OnCloseButton(); });
    RectTransform* frame =
        UiKit::Rect(world, "Frame", &panel->GetTransform(), {0.5f, 0.5f}, {0, 40}, {620, 640});
    UiKit::Picture(frame, "ui/window-frame");
    frame->GetGameObject()->AddComponent<Button>(); // taps on the frame stay on it
    RectTransform* ribbon =
        UiKit::Rect(world, "Ribbon", &frame->GetTransform(), {0.5f, 1.0f}, {0, -12}, UiStyle::RibbonSize);
    UiKit::Picture(ribbon, "ui/window-ribbon")->SetRaycastTarget(false);
    RectTransform* title =
        UiKit::Rect(world, "Title", &ribbon->GetTransform(), {0.5f, 0.5f}, {0, 8}, {400, 70});
    Text* titleText = UiKit::LocalizedLabel(title, "profileTitle", UiStyle::TitleSize, Color::White());
    titleText->SetBold(true);
    titleText->SetOutline(UiStyle::TitleOutline, UiStyle::BerryDark);
    RectTransform* name =
        UiKit::Rect(world, "Name", &frame->GetTransform(), {0.5f, 1.0f}, {0, -120}, {520, 40});
    // The layout is filled piece by piece: the rows write into it as they are created, so it goes
    // to the widget only after the last one.
    ProfileWidget::Layout layout;
    layout.panel = panel;
    layout.name = UiKit::Label(name, "", 26, UiStyle::WoodDark);
    // The rows stand 145 apart and are 132 high, which leaves a gap of 13 between them. The index
    // into rows follows the farm order sheep, chicken, cow. Only the chicken row asks for a lock
    // and only the cow row for a price sticker.
    Button* sheep =
        FarmRow(world, &frame->GetTransform(), Model::FarmType::Sheep, 110, layout.rows[0], nullptr, nullptr);
    Button* chicken = FarmRow(world, &frame->GetTransform(), Model::FarmType::Chicken, -35, layout.rows[1],
                              &layout.chickenLockedImage, nullptr);
    Button* cow = FarmRow(world, &frame->GetTransform(), Model::FarmType::Cow, -180, layout.rows[2], nullptr,
                          &layout.cowBuySticker);
    Button* close = UiKit::RoundButton(world, "CloseButton", &frame->GetTransform(), "ui/button-round-close",
                                       {1.0f, 1.0f}, {-26, -26}, UiStyle::RoundButtonSize);
    // The row buttons only forward the press; whether the farm opens, is locked or has to be
    // bought is left to the widget.
    sheep->OnClick().Connect([widget] { widget->OpenSheepFarm(); });
    chicken->OnClick().Connect([widget] { widget->OpenChickenFarm(); });
    cow->OnClick().Connect([widget] { widget->OpenCowFarm(); });
    close->OnClick().Connect([widget] { widget->OnCloseButton(); });
    widget->SetLayout(layout);
    widget->SetServices(services);
    return widget;
}

// Takes the profile widget as a parameter because the map button works with the farms panel, so
// Profile has to run before this.
void MapButton(World& world, Transform* root, ProfileWidget* profile, HudServices* services)
{
    RectTransform* rect =
        WidgetRect(world, "MapButtonWidget", root, {1.0f, 1.0f}, {-L::CornerX, L::TopY}, L::CornerButton);
    auto* widget = rect->GetGameObject()->AddComponent<MapButtonWidget>();
    Button* button =
        RoundButton(world, &rect->GetTransform(), "ui/hud/round-wood", "ui/hud/icon-map", L::CornerButton);
    Badge(world, &rect->GetTransform(), NotificatorType::Map, {-6, -6});
    widget->SetLayout(profile, button);
    widget->SetServices(services);
}

// The effects source of the scene (the object every effect finds by its tag), the table of named effects the
// bars play and the farm's ambient animal sounds.
void Sounds(World& world, Transform* root, Model::FarmType farm, MoneyBarWidget* money)
{
    // Created without a parent, so the source isn't part of the canvas. The name and the tag are
    // the same constant, but effects look it up by the tag, so setting the tag is the essential
    // step.
    GameObject* object = world.CreateObject(Components::Audio::AudioUtils::SfxSourceTag);
    object->SetTag(Components::Audio::AudioUtils::SfxSourceTag);
    auto* source = object->AddComponent<AudioSource>();
    // The source exists to play effects on request, so it must not start by itself when the scene
    // loads.
    source->SetPlayOnAwake(false);
    // The choice follows the pattern of the pictures: chicken and cow are tested, and sheep is
    // what remains.
    const char* ambient = farm == Model::FarmType::Chicken ? UiSounds::Chicken
                          : farm == Model::FarmType::Cow   ? UiSounds::Cow
                                                           : UiSounds::Sheep;
    object->AddComponent<Components::Audio::PlayFarmSfxComponent>(std::vector<AudioClip>{AudioClip(ambient)},
                                                                  L::AmbientDelay);
    GameObject* table = world.CreateObject("Sounds", root);
    auto* sounds =
        table->AddComponent<Components::Audio::PlaySoundsComponent>(std::vector<Components::Audio::AudioData>{
            {"click", AudioClip(UiSounds::Click)}, {"coin", AudioClip(UiSounds::Coin)}});
    // A checked reference instead of a raw pointer, because the handlers belong to the money bar's
    // signals while the sound table is a separate object that may be destroyed first.
    Ref<Components::Audio::PlaySoundsComponent> ref(sounds);
    // The amount of the increase is ignored: one coin sound is played per signal, whether one coin
    // or a hundred came in, and diamonds share the same sound.
    auto coin = [ref](int)
    {
        if (ref)
            ref->Play("coin");
    };
    money->OnMoneyIncrement().Connect(coin);
    money->OnDiamondIncrement().Connect(coin);
}

} // namespace

// Creates the whole display for one farm and returns the flight spawner and the services, which
// Connect needs afterwards. The farm decides the coin, the animal pictures, the ambient sound and
// whether the collector button follows the tutorial.
HudLayout::Built HudLayout::Build(World& world, Model::FarmType farm)
{
    GameObject* canvasObject = world.CreateObject(CanvasName);
    canvasObject->AddComponent<Canvas>()->SetSortOrder(CanvasSortOrder);
    canvasObject->AddComponent<CanvasFitComponent>();
    // The windows above keep the whole reference screen in view on a wide window too.
    if (GameObject* modal = world.Find("ModalUICanvas"); modal && !modal->GetComponent<CanvasFitComponent>())
        modal->AddComponent<CanvasFitComponent>();
    Transform* root = &canvasObject->GetTransform();
    // Must exist before the bars, since they receive its pointer while being built. It can't be
    // filled yet, because the flights and the money animation need the counters that the money bar
    // creates.
    auto* services = canvasObject->AddComponent<HudServices>();

    // Set by MoneyBar below and read after it as targets, so the flights and the coin animation
    // have to be built later than the money bar.
    RectTransform* money = nullptr;
    RectTransform* diamonds = nullptr;
    MoneyBarWidget* moneyBar = MoneyBar(world, root, farm, &money, &diamonds);
    moneyBar->SetServices(services);
    ChapterBar(world, root, services);
    Warnings(world, root);
    CollectorButton(world, root, farm, services);
    BuyAnimalButton(world, root, farm, services);
    ShopButton(world, root, services);
    FreeSoft(world, root, farm, services);

    // A point of zero size in the middle of the canvas, which serves only as the parent of the
    // flying icons. Built after the bars above, it lets them fly over those bars.
    RectTransform* flightsRect = UiKit::Rect(world, "Flights", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Components::Resources::FlyingResourcesSpawner::Settings flights;
    flights.iconTemplate = Animations::FxLayout::CoinTemplate;
    flights.iconSize = {L::FlyingIconSize, L::FlyingIconSize};
    flights.resources = Animations::FxLayout::FlyingResources();
    flights.duration = L::FlightSeconds;
    // The targets are the icons within the counters and not the whole plates, so coins and
    // diamonds arrive at their own pictures.
    flights.moneyTarget = money->GetGameObject();
    flights.diamondTarget = diamonds->GetGameObject();
    auto* flyer =
        flightsRect->GetGameObject()->AddComponent<Components::Resources::FlyingResourcesSpawner>(flights);

    GameObject* animationObject = world.CreateObject("MoneyAnimation", root);
    animationObject->AddComponent<RectTransform>();
    Components::Animations::MoneyAnimation::Settings coins;
    coins.targetPosition = money->GetGameObject();
    coins.diamondPosition = diamonds->GetGameObject();
    // The animation's own object is the starting point, so moving this object changes where the
    // coins set out from.
    coins.startPosition = animationObject;
    coins.coinTemplate = Animations::FxLayout::CoinTemplate;
    coins.resources = Animations::FxLayout::FlyingResources();
    // Relies on FlyingType beginning with the farm coins in the order of FarmType. Changing one of
    // the enums alone would let the wrong coin fly.
    coins.type = static_cast<Components::Animations::FlyingType>(farm);
    auto* moneyAnimation = animationObject->AddComponent<Components::Animations::MoneyAnimation>(coins);

    // The farms panel last, so it lies over the other bars.
    ProfileWidget* profile = Profile(world, root, services);
    // Follows the profile because it takes that widget, and as a later sibling it lies over the
    // farms panel's shade.
    MapButton(world, root, profile, services);
    Sounds(world, root, farm, moneyBar);

    ::Orvelle::UI::Bars::HudServices::Settings settings;
    // Only what Build itself has created is filled in here; the windows, tasks and animal spawner
    // stay unset until Connect.
    settings.flights = flyer;
    settings.moneyAnimation = moneyAnimation;
    services->Set(settings);
    return {flyer, services};
}

// Completes the display once the scene's own parts exist. Call it once for each built display,
// because every call adds another component for pending purchases to the canvas object.
void HudLayout::Connect(const Built& hud, ModalController* modals,
                        Components::Session::CheckTaskComponent* tasks,
                        Components::Animals::AnimalSpawner* spawner)
{
    if (!hud.services)
        return;
    ::Orvelle::UI::Bars::HudServices::Settings settings;
    settings.modals = modals;
    settings.tasks = tasks;
    settings.spawner = spawner;
    // Set takes a complete settings object, so the two values stored by Build are read back and
    // passed on again. Left out, they would reach the services as defaults, and coins would stop
    // flying.
    settings.flights = hud.services->Flights();
    settings.moneyAnimation = hud.services->MoneyAnimation();
    hud.services->Set(settings);

    // Bought packs on their way to the server; a payment closes every window, a refusal says why.
    Ref<ModalController> modalRef(modals);
    // The callbacks hold only a checked reference to the window controller. An answer about a
    // purchase can come after the scene's windows are gone, and then nothing happens.
    Components::Session::PendingPurchasesComponent::Settings purchases;
    purchases.onPaid = [modalRef]
    {
        if (modalRef)
            modalRef->CloseModals();
    };
    purchases.onMessage = [modalRef](const std::string& key)
    {
        // The key is passed unchanged as the window's argument, so the reason for a refusal is
        // chosen by the purchase component and not here.
        if (modalRef)
            modalRef->OpenModal(Modals::MessageWindow, key);
    };
    GameObject* object = hud.services->GetGameObject();
    object->AddComponent<Components::Session::PendingPurchasesComponent>(purchases);
    // A purchase waiting on the server opens the donate window of this scene.
    if (Model::GameSession* session = Model::GameSession::Find(object->GetWorld()))
        if (auto* network = ::Orvelle::Components::Session::SessionStartComponent::NetworkOf(session))
            network->SetOpenDonateWindow(
                [modalRef]
                {
                    // The network component keeps this callback, so it is tested when called and
                    // not only when set. Without a session or a network component it isn't
                    // registered at all.
                    if (modalRef)
                        modalRef->OpenModal(Modals::DonateWindow);
                });
}

} // namespace Orvelle::Layouts::UI
