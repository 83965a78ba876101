/*
 * Builds the pop-up windows of the farm field as object trees and registers one builder for each
 * window kind under its template path. A builder gets the root, frame, title and close button from
 * BuildWindow, adds its own content with the small helpers, connects the clicks to methods of the
 * window component and hands that component the pointers it will fill or switch. Parts that belong
 * to one state of a window are made inactive. The windows share the World's FieldWindowContext:
 * Register puts the coin sound in it, and AttachScene puts in the current scene's objects.
 */
#include "game/Layouts/UI/FieldWindowTemplates.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Session/Economy/CheckResourceComponent.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/UI/ImproveIconsArt.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiSounds.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/Model/GameSession.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/ShrinkToFit.h"
#include "game/UI/Windows/Field/BuyTerritoryWindow.h"
#include "game/UI/Windows/Field/ChangeTerritoryWindow.h"
#include "game/UI/Windows/Field/ConfirmBuyCooldownWindow.h"
#include "game/UI/Windows/Field/ConvertorWindow.h"
#include "game/UI/Windows/Field/ExpelWindow.h"
#include "game/UI/Windows/Field/FieldWindowContext.h"
#include "game/UI/Windows/Field/ImproveCollectorWindow.h"
#include "game/UI/Windows/Field/MergingWindow.h"
#include "game/UI/Windows/Field/MultiplyWindow.h"
#include "game/UI/Windows/Field/SetTerritoryWindow.h"
#include "game/UI/Windows/Field/TerritoryWindow.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Modals.h"
#include "game/UI/Windows/TransitionController.h"
#include "game/UI/Windows/Widgets/ImproveIconWidget.h"
#include "game/UI/Windows/Widgets/RepositoryInfoWidget.h"
#include "game/UI/Windows/WindowUtils.h"

#include <string>
#include <vector>

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::ShrinkToFit;
using ::Orvelle::UI::Buttons::MeshProButton;
using namespace ::Orvelle::UI::Windows;
using ::Orvelle::UI::Windows::Widgets::ImproveIconWidget;
using ::Orvelle::UI::Windows::Widgets::RepositoryInfoWidget;

namespace
{

// Sizes and places of the field's windows (reference pixels, y up from the frame's centre).
constexpr Vec2 PriceButtonSize{480, 108};
// For two buttons side by side at x -135 and 135: they cover -260 to -10 and 10 to 260, which
// leaves 20 between them. It is too narrow for PriceButton, whose fixed parts alone take 256.
constexpr Vec2 HalfButtonSize{250, 108};
constexpr float PriceTextSize = 36;
constexpr float PriceWidth = 116;
constexpr Vec2 ButtonIconSize{56, 56};
constexpr Vec2 ShortageSize{48, 48};
constexpr Vec2 PlateSize{560, 170};
// The tall window's places are chosen together. The plate covers y 95 to 265, the middle area -110
// to 80, the improve button -244 to -136 and the change button -360 to -264. Moving or resizing
// one means checking its neighbours.
constexpr float PlateY = 180;  // the picture plate under the ribbon of a tall window
constexpr float MiddleY = -15; // the text or panel under the plate
constexpr Vec2 MiddleSize{540, 190};
constexpr float ImproveY = -190; // the improve button of a tall window
constexpr float ChangeY = -312;
constexpr Vec2 ChangeButtonSize{420, 96};
constexpr Vec2 PlateIconSize{150, 150};
// With the 150 wide picture this covers x -255 to -105 of a plate that reaches from -280 to 280,
// so the texts on a plate start to the right of -105.
constexpr float PlateIconX = -180;
constexpr float NoteTextSize = 28;
constexpr float BigNumberSize = 60;
// A column of one to three buttons in a tall window.
constexpr FieldWindow::Column TallColumn{-160, 128};
// For two buttons, placed half a step above and below the middle: -190 + 64 = -126 and -190 - 64 =
// -254. A step of 128 leaves 20 between buttons 108 high.
constexpr FieldWindow::Column PairColumn{-190, 128};

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid. The order is what matters: a new enumerator needs its picture at the same position, or
// the later icons shift.
const std::vector<Sprite>& ButtonIcons()
{
    // Indexed by ButtonIconType.
    static const std::vector<Sprite> icons = {Sprite("ui/lock"), Sprite("ui/coin-sheep"),
                                              Sprite("ui/coin-chicken"), Sprite("ui/coin-cow"),
                                              Sprite("ui/diamond")};
    return icons;
}

// This list has no lock, so its positions are one lower than in ButtonIcons: the sheep coin is 0
// here and 1 there. An index for one list must not be used with the other.
const std::vector<Sprite>& Coins()
{
    // By farm, then the diamond (IconType).
    static const std::vector<Sprite> icons = {Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"),
                                              Sprite("ui/coin-cow"), Sprite("ui/diamond")};
    return icons;
}

// A one-line, outlined button text that starts empty. Wrapping is off and ShrinkToFit gets the
// normal size, so a long translation gives way in size instead of breaking into a second line.
// Rich text is off, so markup characters in a text are shown as they are.
Text* Caption(World& world, const char* name, Transform* parent, Vec2 position, Vec2 size, float textSize,
              Color outline, TextAlign align)
{
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, position, size);
    Text* text = UiKit::Label(rect, "", textSize, Color::White(), align);
    text->SetRichText(false);
    text->SetBold(true);
    text->SetWrap(false);
    text->SetOutline(UiStyle::ButtonOutline, outline);
    rect->GetGameObject()->AddComponent<ShrinkToFit>(textSize);
    return text;
}

// The game's button with a left text, a price (icon and number) on the right, and a centre text that
// replaces both when set.
MeshProButton* PriceButton(World& world, const std::string& name, Transform* parent,
                           const std::string& picture, Vec2 position, Vec2 size, Color outline)
{
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, position, size);
    Image* background = UiKit::Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<MeshProButton>();
    ColorBlock colors;
    // Only the pressed colour is set; the other states keep what ColorBlock starts with.
    colors.pressed = Color::Hex(0xb8b8b8);
    button->SetColors(colors);
    Transform* t = &rect->GetTransform();
    // The texts sit a little above the centre: the picture's lower edge is its shadow.
    const float half = size.x / 2, margin = 26, gap = 16;
    // The row is measured from the right edge inwards, and the left text gets what remains, which
    // is the width less 256. For a button 480 wide, half is 240, the price is centred at 156 and
    // covers 98 to 214, the icon is centred at 54 and covers 26 to 82, and the left text covers
    // -214 to 10, which is 224 wide. A button of 256 or less leaves no room for the left text.
    const float rightX = half - margin - PriceWidth / 2;
    const float iconX = half - margin - PriceWidth - gap - ButtonIconSize.x / 2;
    const float leftEnd = iconX - ButtonIconSize.x / 2 - gap;
    const float leftWidth = leftEnd - (-half + margin);
    MeshProButton::Slots slots;
    slots.leftText = Caption(world, "Left", t, {-half + margin + leftWidth / 2, 5}, {leftWidth, size.y - 30},
                             PriceTextSize, outline, TextAlign::MiddleLeft);
    slots.rightText = Caption(world, "Right", t, {rightX, 5}, {PriceWidth, size.y - 30}, PriceTextSize,
                              outline, TextAlign::MiddleCenter);
    slots.centerText = Caption(world, "Center", t, {0, 5}, {size.x - 40, size.y - 30},
                               UiStyle::ButtonTextSize, outline, TextAlign::MiddleCenter);
    RectTransform* icon = UiKit::Rect(world, "Icon", t, {0.5f, 0.5f}, {iconX, 6}, ButtonIconSize);
    slots.icon = UiKit::Picture(icon, "ui/coin-sheep");
    // The icon does not take the pointer, so a tap on it still reaches the button behind it.
    slots.icon->SetRaycastTarget(false);
    slots.icons = ButtonIcons();
    slots.background = background;
    button->SetSlots(slots);
    // The centre text lies over the left text, the icon and the price, so the two arrangements
    // must not show together. A new button starts with the price arrangement.
    slots.centerText->GetGameObject()->SetActive(false);
    // A price the player cannot pay carries the shortage sign on the button's corner.
    RectTransform* shortage =
        UiKit::Rect(world, "Shortage", t, {0.5f, 0.5f}, {half - 16, size.y / 2 - 12}, ShortageSize);
    UiKit::Picture(shortage, "ui/shortage")->SetRaycastTarget(false);
    // The sign is not among the slots set above and its pointer is not kept, so its name and its
    // place under the button are all that is left to find it by. On a 480 by 108 button it is
    // centred at 224, 42 and reaches 8 past the right edge and 12 past the top.
    shortage->GetGameObject()->SetActive(false);
    UiKit::ClickSound(button);
    return button;
}

// A button with only a centre text (and an optional picture on its right, the advertisement's mark).
MeshProButton* PlainButton(World& world, const std::string& name, Transform* parent,
                           const std::string& picture, Vec2 position, Vec2 size, Color outline,
                           const std::string& mark = {})
{
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, position, size);
    Image* background = UiKit::Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<MeshProButton>();
    ColorBlock colors;
    colors.pressed = Color::Hex(0xb8b8b8);
    button->SetColors(colors);
    Transform* t = &rect->GetTransform();
    MeshProButton::Slots slots;
    // The mark takes its room from the text, which moves left by half of it to stay centred in
    // what remains. On a button 480 wide the room is 66, so the text is 366 wide and covers -216
    // to 150, and the mark covers 156 to 212. With no mark the text is 432 wide and centred.
    const float markRoom = mark.empty() ? 0.0f : ButtonIconSize.x + 10;
    slots.centerText = Caption(world, "Center", t, {-markRoom / 2, 5}, {size.x - 48 - markRoom, size.y - 30},
                               UiStyle::ButtonTextSize, outline, TextAlign::MiddleCenter);
    if (!mark.empty())
    {
        RectTransform* icon = UiKit::Rect(world, "Mark", t, {0.5f, 0.5f},
                                          {size.x / 2 - 28 - ButtonIconSize.x / 2, 6}, ButtonIconSize);
        UiKit::Picture(icon, mark)->SetRaycastTarget(false);
    }
    slots.background = background;
    // The left text, price and icon slots keep their defaults, so a button made this way has only
    // its centre text to write to.
    button->SetSlots(slots);
    UiKit::ClickSound(button);
    return button;
}

// A text for whole sentences that the window writes itself. Unlike Caption it wraps and keeps its
// size, so the box given must be high enough for the longest text.
Text* Body(World& world, const char* name, Transform* parent, Vec2 position, Vec2 size,
           float textSize = NoteTextSize, TextAlign align = TextAlign::MiddleCenter)
{
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, position, size);
    Text* text = UiKit::Label(rect, "", textSize, UiStyle::Ink, align);
    text->SetRichText(false);
    text->SetWrap(true);
    return text;
}

// The same kind of text, but filled from a localization key, so a window needs no pointer to it
// unless it wants to hide it. Only ConvertorTemplate keeps the result.
Text* LocalizedBody(World& world, const char* name, Transform* parent, Vec2 position, Vec2 size,
                    const std::string& key)
{
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, position, size);
    Text* text = UiKit::LocalizedLabel(rect, key, NoteTextSize, UiStyle::Ink);
    text->SetWrap(true);
    return text;
}

// The defaults suit a tall window; the small windows pass their own height and place. What is put
// on the plate is made its child, so those positions count from the plate's centre and follow it
// when it moves.
RectTransform* Plate(World& world, Transform* frame, float y = PlateY, Vec2 size = PlateSize)
{
    RectTransform* plate = UiKit::Rect(world, "Plate", frame, {0.5f, 0.5f}, {0, y}, size);
    UiKit::Picture(plate, "ui/plate")->SetRaycastTarget(false);
    return plate;
}

// The picture goes at a fixed x whatever its size. At 160 wide it covers -260 to -100, which still
// clears the 320 wide texts centred at 80, as they start at -80.
Image* PlatePicture(World& world, RectTransform* plate, const std::string& picture, Vec2 size = PlateIconSize)
{
    RectTransform* rect =
        UiKit::Rect(world, "Picture", &plate->GetTransform(), {0.5f, 0.5f}, {PlateIconX, 0}, size);
    Image* image = UiKit::Picture(rect, picture);
    image->SetRaycastTarget(false);
    return image;
}

// The first picture is only a starting value, so that the image has something to show. The widget
// gets the whole list of sprites and changes the image when an icon is chosen.
ImproveIconWidget* PlateIcon(World& world, RectTransform* plate)
{
    Image* image = PlatePicture(world, plate, ImproveIconsArt::Names[0]);
    auto* widget = image->GetGameObject()->AddComponent<ImproveIconWidget>();
    widget->SetLayout(image, ImproveIconsArt::Sprites());
    return widget;
}

// "Level" and the level's number on the right of a plate.
Text* PlateLevel(World& world, RectTransform* plate)
{
    // Returns the number alone, since the word above it is filled from its key. The word covers y
    // 13 to 63 and the number -68 to 12, so the two boxes nearly touch, and a larger number size
    // needs a new split.
    Transform* t = &plate->GetTransform();
    RectTransform* label = UiKit::Rect(world, "LevelLabel", t, {0.5f, 0.5f}, {80, 38}, {300, 50});
    UiKit::LocalizedLabel(label, "level", UiStyle::LabelSize, UiStyle::WoodDark)->SetBold(true);
    RectTransform* number = UiKit::Rect(world, "Level", t, {0.5f, 0.5f}, {80, -28}, {300, 80});
    Text* text = UiKit::Label(number, "", BigNumberSize, UiStyle::Ink);
    text->SetBold(true);
    return text;
}

// What a builder needs from BuildWindow besides the typed window, which is the return value. The
// pointers do not own anything; the objects belong to the tree under root.
struct WindowParts
{
    GameObject* root = nullptr;
    Transform* frame = nullptr;
    Button* close = nullptr;
};

// The root of a window (tag "Window", full screen, its own transitions), its frame with the ribbon title
// (filled by the window) and the close button.
template <class W> W* BuildWindow(World& world, Transform* parent, Modals kind, bool tall, WindowParts& parts)
{
    // The root is named after the window kind with the same ModalsName that Register uses for the
    // template path, so the kind passed by a builder must be the one it is registered under.
    GameObject* root = world.CreateObject(std::string(ModalsName(kind)), parent);
    root->SetTag(WindowUtils::WindowTag);
    root->AddComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    auto* transition = root->AddComponent<TransitionController>();
    auto* window = root->AddComponent<W>();

    // The size and the frame picture are both chosen by the same flag, so a small window never
    // gets the tall picture stretched into it.
    const Vec2 size = tall ? UiStyle::WindowSize : UiStyle::SmallWindowSize;
    RectTransform* frame = UiKit::Rect(world, "Frame", &root->GetTransform(), {0.5f, 0.5f}, {0, -10}, size);
    UiKit::Picture(frame, tall ? "ui/window-frame" : "ui/window-frame-small");
    RectTransform* ribbon =
        UiKit::Rect(world, "Ribbon", &frame->GetTransform(), {0.5f, 1.0f}, {0, -12}, UiStyle::RibbonSize);
    UiKit::Picture(ribbon, "ui/window-ribbon")->SetRaycastTarget(false);
    RectTransform* titleRect =
        UiKit::Rect(world, "Title", &ribbon->GetTransform(), {0.5f, 0.5f}, {0, 8}, {340, 80});
    // The title stays empty until the window writes it through the pointer given to SetLayout. It
    // keeps to one line and shrinks, because the ribbon leaves it only 340 in width.
    Text* title = UiKit::Label(titleRect, "", UiStyle::TitleSize, Color::White());
    title->SetRichText(false);
    title->SetBold(true);
    title->SetWrap(false);
    title->SetOutline(UiStyle::TitleOutline, UiStyle::BerryDark);
    titleRect->GetGameObject()->AddComponent<ShrinkToFit>(UiStyle::TitleSize);
    Button* close = UiKit::RoundButton(world, "CloseButton", &frame->GetTransform(), "ui/button-round-close",
                                       {1.0f, 1.0f}, {-34, -34}, UiStyle::RoundButtonSize);

    UiKit::WindowTransitions(transition, group, frame->GetGameObject());

    // W has to offer SetLayout with these three arguments and CloseWindow; this is what the
    // template asks of a window class. SetLayout runs before the builder adds its own parts, so a
    // window cannot count on them yet at this point.
    window->SetLayout(kind, title, transition);
    // The handler holds a plain pointer to the window. That works because the window sits on the
    // root and the button lies below it, so they are parts of one tree. The other click handlers
    // in the builders rely on the same thing.
    close->OnClick().Connect([window] { window->CloseWindow(); });
    parts.root = root;
    parts.frame = &frame->GetTransform();
    parts.close = close;
    return window;
}

// The back arrow of a window opened over another: it returns to the one below.
Button* BackArrow(World& world, Transform* frame, BasicWindow* window)
{
    // The mirror image of the close button: the same size and distance from the edges, but at the
    // frame's top left corner.
    Button* back = UiKit::RoundButton(world, "BackArrow", frame, "ui/button-round-back", {0.0f, 1.0f},
                                      {34, -34}, UiStyle::RoundButtonSize);
    back->OnClick().Connect([window] { window->CloseWithoutAnimation(); });
    // It starts hidden, since a window opened on its own has nothing below it to return to. A
    // builder hands the pointer to its window, which can then show the arrow.
    back->GetGameObject()->SetActive(false);
    return back;
}

// A small window with a single action. Buy and Locked stand at the same place, and both start
// hidden, so nothing can be pressed before the window has chosen which of them to show.
GameObject* BuyTerritoryTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<BuyTerritoryWindow>(world, parent, Modals::BuyTerritoryWindow, false, parts);
    // The small frame needs its own numbers: this plate covers y -60 to 140, and the buttons at
    // -170 cover -224 to -116.
    RectTransform* plate = Plate(world, parts.frame, 40, {560, 200});
    PlatePicture(world, plate, "field/forest0", {160, 160});
    LocalizedBody(world, "Text", &plate->GetTransform(), {80, 0}, {320, 180}, "buyTerritoryInfo");
    BuyTerritoryWindow::Layout layout;
    layout.buyButton = PriceButton(world, "Buy", parts.frame, "ui/button-green", {0, -170}, PriceButtonSize,
                                   UiStyle::LeafDark);
    layout.lockedButton =
        PriceButton(world, "Locked", parts.frame, "ui/button-gray", {0, -170}, PriceButtonSize, UiStyle::Ink);
    // Locked can still show its text and price, but it takes no click, which is why no handler is
    // connected to it.
    layout.lockedButton->SetInteractable(false);
    layout.buyButton->OnClick().Connect([window] { window->BuyTerritory(); });
    layout.buyButton->GetGameObject()->SetActive(false);
    layout.lockedButton->GetGameObject()->SetActive(false);
    window->SetButtons(layout);
    return parts.root;
}

// Offers the three uses for an empty plot as a column of price buttons, at y -32, -160 and -288,
// each connected to its own method of the window.
GameObject* SetTerritoryTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<SetTerritoryWindow>(world, parent, Modals::SetTerritoryWindow, true, parts);
    RectTransform* plate = Plate(world, parts.frame);
    PlatePicture(world, plate, "field/land");
    LocalizedBody(world, "Text", &plate->GetTransform(), {80, 0}, {320, 150}, "setTerritoryInfo");
    SetTerritoryWindow::Layout layout;
    layout.pastureButton =
        PriceButton(world, "Pasture", parts.frame, "ui/button-green",
                    {0, TallColumn.middle + TallColumn.step}, PriceButtonSize, UiStyle::LeafDark);
    layout.waterButton = PriceButton(world, "Pond", parts.frame, "ui/button-blue", {0, TallColumn.middle},
                                     PriceButtonSize, UiStyle::SkyDark);
    layout.repositoryButton =
        PriceButton(world, "Repository", parts.frame, "ui/button-orange",
                    {0, TallColumn.middle - TallColumn.step}, PriceButtonSize, UiStyle::SunDark);
    // This is the only builder that passes on the close button made by BuildWindow, which lets
    // this window control whether it can be closed that way.
    layout.closeButton = parts.close;
    layout.pastureButton->OnClick().Connect([window] { window->SetGrass(); });
    layout.waterButton->OnClick().Connect([window] { window->SetWater(); });
    layout.repositoryButton->OnClick().Connect([window] { window->SetRepository(); });
    window->SetButtons(layout);
    // The window gets the same column the buttons were placed with, so any positions it works out
    // from it agree with those above. Change the column in one place and both follow.
    window->SetColumn(TallColumn);
    return parts.root;
}

// Fills the middle of the territory window for a plot that stores goods. It writes
// layout.repositoryWidget, so it must run before the caller passes the layout to SetParts. The
// panel has the same rectangle as the Info text, and both start inactive so that they do not lie
// over each other.
void RepositoryPanel(World& world, Transform* frame, TerritoryWindow* window, TerritoryWindow::Layout& layout)
{
    RectTransform* panel =
        UiKit::Rect(world, "RepositoryInfoWidget", frame, {0.5f, 0.5f}, {0, MiddleY}, MiddleSize);
    Transform* t = &panel->GetTransform();
    auto* widget = panel->GetGameObject()->AddComponent<RepositoryInfoWidget>();
    RepositoryInfoWidget::Layout parts;
    // The widget gets its window as well, because it sits on a child object and has a sale to
    // carry out for the plot that window shows.
    parts.window = window;
    RectTransform* label = UiKit::Rect(world, "Resource", t, {0.5f, 0.5f}, {0, 76}, {520, 44});
    parts.resourceText = UiKit::Label(label, "", UiStyle::LabelSize, UiStyle::WoodDark);
    parts.resourceText->SetBold(true);
    RectTransform* bar = UiKit::Rect(world, "Bar", t, {0.5f, 0.5f}, {0, 28}, {480, 44});
    UiKit::Picture(bar, "ui/plate", UiStyle::Muted)->SetRaycastTarget(false);
    // The fill is 8 smaller than the bar in both directions, which leaves a rim of 4 all round.
    RectTransform* fill = UiKit::Rect(world, "Fill", &bar->GetTransform(), {0.5f, 0.5f}, {0, 0}, {472, 36});
    parts.progressBar = UiKit::Picture(fill, "ui/plate", UiStyle::Leaf);
    parts.progressBar->SetRaycastTarget(false);
    // A filled image is cut off instead of being scaled, so the picture is not squeezed at low
    // values. An amount of 0.25 shows 118 of the 472 in width.
    parts.progressBar->SetType(Image::Type::Filled);
    parts.progressBar->SetFillMethod(Image::FillMethod::Horizontal);
    parts.progressBar->SetFillAmount(0);
    RectTransform* count = UiKit::Rect(world, "Count", &bar->GetTransform(), {0.5f, 0.5f}, {0, 0}, {460, 40});
    parts.resourceCountText = UiKit::Label(count, "", 30, Color::White());
    parts.resourceCountText->SetBold(true);
    parts.resourceCountText->SetOutline(UiStyle::ButtonOutline, UiStyle::Ink);
    // The button reaches 9 below the panel: its lower edge is at -104 and the panel's at -95. In
    // the frame that is -119, still 17 above the improve button's top at -136.
    parts.sellButton =
        PriceButton(world, "Sell", t, "ui/button-orange", {0, -56}, {480, 96}, UiStyle::SunDark);
    parts.sellButton->OnClick().Connect([widget] { widget->SellResource(); });
    widget->SetParts(parts);
    panel->GetGameObject()->SetActive(false);
    layout.repositoryWidget = panel->GetGameObject();
}

// The window for a plot already in use. The plate shows its icon and level, the middle holds
// either a note or the storage panel, and below come the improve button or its locked twin and the
// button that leads to changing the plot's use.
GameObject* TerritoryTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<TerritoryWindow>(world, parent, Modals::TerritoryWindow, true, parts);
    TerritoryWindow::Layout layout;
    RectTransform* plate = Plate(world, parts.frame);
    layout.icon = PlateIcon(world, plate);
    layout.levelText = PlateLevel(world, plate);
    RectTransform* info = UiKit::Rect(world, "Info", parts.frame, {0.5f, 0.5f}, {0, MiddleY}, MiddleSize);
    // The container and the text are handed over separately: the window switches the container on
    // or off and writes into the text.
    layout.textInfoGo = info->GetGameObject();
    layout.textNote = Body(world, "Text", &info->GetTransform(), {0, 0}, MiddleSize);
    info->GetGameObject()->SetActive(false);
    RepositoryPanel(world, parts.frame, window, layout);
    layout.improveButton = PriceButton(world, "Improve", parts.frame, "ui/button-green", {0, ImproveY},
                                       PriceButtonSize, UiStyle::LeafDark);
    layout.lockedButton = PriceButton(world, "Locked", parts.frame, "ui/button-gray", {0, ImproveY},
                                      PriceButtonSize, UiStyle::Ink);
    // Improve and Locked share one place and both start hidden. The change button below them is
    // not hidden, so it is there from the start unless the window turns it off.
    layout.lockedButton->SetInteractable(false);
    layout.changeButton = PlainButton(world, "Change", parts.frame, "ui/button-orange", {0, ChangeY},
                                      ChangeButtonSize, UiStyle::SunDark);
    layout.improveButton->OnClick().Connect([window] { window->ImproveTerritory(); });
    layout.changeButton->OnClick().Connect([window] { window->ChangeTerritory(); });
    layout.improveButton->GetGameObject()->SetActive(false);
    layout.lockedButton->GetGameObject()->SetActive(false);
    window->SetParts(layout);
    return parts.root;
}

// Offers the same three uses in the same column as SetTerritoryTemplate, for a plot that already
// has one. The difference is the back arrow, as this window can lie over another one, and that it
// gets no pointer to the close button. A change to one column probably belongs in the other too.
GameObject* ChangeTerritoryTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window =
        BuildWindow<ChangeTerritoryWindow>(world, parent, Modals::ChangeTerritoryWindow, true, parts);
    RectTransform* plate = Plate(world, parts.frame);
    PlatePicture(world, plate, "field/land");
    LocalizedBody(world, "Text", &plate->GetTransform(), {80, 0}, {320, 150}, "changeTerritoryInfo");
    ChangeTerritoryWindow::Layout layout;
    layout.pastureButton =
        PriceButton(world, "Pasture", parts.frame, "ui/button-green",
                    {0, TallColumn.middle + TallColumn.step}, PriceButtonSize, UiStyle::LeafDark);
    layout.waterButton = PriceButton(world, "Pond", parts.frame, "ui/button-blue", {0, TallColumn.middle},
                                     PriceButtonSize, UiStyle::SkyDark);
    layout.repositoryButton =
        PriceButton(world, "Repository", parts.frame, "ui/button-orange",
                    {0, TallColumn.middle - TallColumn.step}, PriceButtonSize, UiStyle::SunDark);
    layout.backArrow = BackArrow(world, parts.frame, window);
    layout.pastureButton->OnClick().Connect([window] { window->SetGrass(); });
    layout.waterButton->OnClick().Connect([window] { window->SetWater(); });
    layout.repositoryButton->OnClick().Connect([window] { window->SetRepository(); });
    window->SetButtons(layout);
    window->SetColumn(TallColumn);
    return parts.root;
}

// A question with two answers. It needs no Layout: the window only writes the question, while the
// buttons take their texts from localization keys and never change.
GameObject* ExpelTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<ExpelWindow>(world, parent, Modals::ExpelWindow, false, parts);
    RectTransform* plate = Plate(world, parts.frame, 40, {560, 200});
    window->SetQuestion(Body(world, "Text", &plate->GetTransform(), {0, 0}, {520, 180}, UiStyle::BodySize));
    MeshProButton* ok = UiKit::TextButton(world, "Ok", parts.frame, "ui/button-orange", {0.5f, 0.5f},
                                          {-135, -170}, HalfButtonSize, "expelConfirm", UiStyle::SunDark);
    MeshProButton* stay = UiKit::TextButton(world, "Stay", parts.frame, "ui/button-green", {0.5f, 0.5f},
                                            {135, -170}, HalfButtonSize, "expelKeep", UiStyle::LeafDark);
    ok->OnClick().Connect([window] { window->OnExcludeAnimal(); });
    // Refusing does the same as the close button, so leaving the window in either way changes
    // nothing about the animal from here.
    stay->OnClick().Connect([window] { window->CloseWindow(); });
    return parts.root;
}

// Arranged like the territory window without its lower button: the plate with the level, a note,
// and the improve button or its locked twin in one place.
GameObject* MergingTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<MergingWindow>(world, parent, Modals::MergingWindow, true, parts);
    MergingWindow::Layout layout;
    RectTransform* plate = Plate(world, parts.frame);
    ImproveIconWidget* icon = PlateIcon(world, plate);
    // The icon is the same whenever this window opens, so it is set once while building and the
    // widget is not handed to the window.
    icon->SetIcon(::Orvelle::UI::Windows::Widgets::ImproveIcons::Fair);
    layout.levelText = PlateLevel(world, plate);
    layout.noteText = Body(world, "Note", parts.frame, {0, MiddleY}, MiddleSize);
    layout.improveButton = PriceButton(world, "Improve", parts.frame, "ui/button-green", {0, ImproveY},
                                       PriceButtonSize, UiStyle::LeafDark);
    layout.lockedButton = PriceButton(world, "Locked", parts.frame, "ui/button-gray", {0, ImproveY},
                                      PriceButtonSize, UiStyle::Ink);
    layout.lockedButton->SetInteractable(false);
    layout.improveButton->OnClick().Connect([window] { window->ImproveFarmFair(); });
    layout.improveButton->GetGameObject()->SetActive(false);
    layout.lockedButton->GetGameObject()->SetActive(false);
    window->SetParts(layout);
    return parts.root;
}

// Shows the collector's level with two rows of values, or a note in their place once there is
// nothing left to improve. The window gets pointers to each text of the rows and to both
// containers, so it can write the values and swap the two.
GameObject* ImproveCollectorTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window =
        BuildWindow<ImproveCollectorWindow>(world, parent, Modals::ImproveCollectorWindow, true, parts);
    ImproveCollectorWindow::Layout layout;
    RectTransform* plate = Plate(world, parts.frame);
    layout.icon = PlateIcon(world, plate);
    layout.levelText = PlateLevel(world, plate);

    RectTransform* info = UiKit::Rect(world, "Info", parts.frame, {0.5f, 0.5f}, {0, MiddleY}, MiddleSize);
    layout.infoContainer = info->GetGameObject();
    // Builds one row and writes its three texts into the layout through the pointers. It captures
    // by reference, which is fine because it is called only inside this function.
    auto row = [&](const char* name, float y, Text** label, Text** current, Text** count)
    {
        RectTransform* r = UiKit::Rect(world, name, &info->GetTransform(), {0.5f, 0.5f}, {0, y}, {540, 70});
        UiKit::Picture(r, "ui/plate")->SetRaycastTarget(false);
        Transform* t = &r->GetTransform();
        // The three columns share a row 540 wide: the label covers -260 to -70, the current value
        // -65 to 165 and the count 164 to 260. No column has room to spare, so each text keeps to
        // one line and has its own ShrinkToFit.
        RectTransform* a = UiKit::Rect(world, "Label", t, {0.5f, 0.5f}, {-165, 0}, {190, 60});
        *label = UiKit::Label(a, "", 30, UiStyle::WoodDark, TextAlign::MiddleLeft);
        (*label)->SetBold(true);
        (*label)->SetWrap(false);
        a->GetGameObject()->AddComponent<ShrinkToFit>(30.0f);
        RectTransform* b = UiKit::Rect(world, "Current", t, {0.5f, 0.5f}, {50, 0}, {230, 60});
        *current = UiKit::Label(b, "", 30, UiStyle::Ink, TextAlign::MiddleLeft);
        (*current)->SetWrap(false);
        b->GetGameObject()->AddComponent<ShrinkToFit>(30.0f);
        RectTransform* c = UiKit::Rect(world, "Count", t, {0.5f, 0.5f}, {212, 0}, {96, 60});
        *count = UiKit::Label(c, "", 32, UiStyle::LeafDark, TextAlign::MiddleRight);
        (*count)->SetBold(true);
        (*count)->SetWrap(false);
        c->GetGameObject()->AddComponent<ShrinkToFit>(32.0f);
    };
    // At 45 and -45 the 70 high rows cover y 10 to 80 and -80 to -10, inside the 190 high
    // container with 20 between them.
    row("Speed", 45, &layout.speedText, &layout.speedCurrent, &layout.speedCount);
    row("Time", -45, &layout.timeText, &layout.timeCurrent, &layout.timeCount);
    RectTransform* note = UiKit::Rect(world, "MaxLevel", parts.frame, {0.5f, 0.5f}, {0, MiddleY}, MiddleSize);
    UiKit::LocalizedLabel(note, "maxCollectorLevel", UiStyle::BodySize, UiStyle::Ink)->SetWrap(true);
    layout.maxLevelNote = note->GetGameObject();
    // The note has the rectangle of the rows, so only one of the two may show. The rows are left
    // active, which makes them the starting state.
    note->GetGameObject()->SetActive(false);
    layout.improveButton = PriceButton(world, "Improve", parts.frame, "ui/button-green", {0, ImproveY},
                                       PriceButtonSize, UiStyle::LeafDark);
    layout.lockedButton = PriceButton(world, "Locked", parts.frame, "ui/button-gray", {0, ImproveY},
                                      PriceButtonSize, UiStyle::Ink);
    layout.lockedButton->SetInteractable(false);
    layout.improveButton->OnClick().Connect([window] { window->ImproveCollector(); });
    layout.improveButton->GetGameObject()->SetActive(false);
    layout.lockedButton->GetGameObject()->SetActive(false);
    window->SetParts(layout);
    return parts.root;
}

// Tells how much of a currency is concerned and offers the shop, with an advertisement as a second
// way. The advertisement's text and button start hidden, so the plain form with the shop alone is
// the starting state.
GameObject* ConvertorTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<ConvertorWindow>(world, parent, Modals::ConvertorWindow, true, parts);
    ConvertorWindow::Layout layout;
    RectTransform* plate = Plate(world, parts.frame);
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &plate->GetTransform(), {0.5f, 0.5f}, {-150, 0}, {100, 100});
    layout.icon = UiKit::Picture(icon, "ui/coin-sheep");
    layout.icon->SetRaycastTarget(false);
    // The whole list, with the diamond, because this window can be about diamonds too.
    // MultiplyTemplate takes only the three coins.
    layout.icons = Coins();
    RectTransform* count =
        UiKit::Rect(world, "Count", &plate->GetTransform(), {0.5f, 0.5f}, {60, 0}, {300, 90});
    layout.countText = UiKit::Label(count, "", BigNumberSize, UiStyle::BerryDark);
    layout.countText->SetBold(true);
    count->GetGameObject()->AddComponent<ShrinkToFit>(BigNumberSize);
    layout.info = LocalizedBody(world, "Info", parts.frame, {0, 30}, {540, 130}, "convertorInfo");
    // Takes the same place as the text above, so the window has to hide one when it shows the
    // other. Both pointers are handed over for this.
    RectTransform* adInfo = UiKit::Rect(world, "AdInfo", parts.frame, {0.5f, 0.5f}, {0, 30}, {540, 130});
    layout.adInfo = adInfo->GetGameObject();
    layout.adText = Body(world, "Text", &adInfo->GetTransform(), {0, 0}, {540, 130});
    adInfo->GetGameObject()->SetActive(false);
    // The upper of the two places, y -126; the shop button below is at -254. The text above ends
    // at -35 and this button starts at -72.
    layout.adButton = PlainButton(world, "Watch", parts.frame, "ui/button-blue",
                                  {0, PairColumn.middle + PairColumn.step / 2}, PriceButtonSize,
                                  UiStyle::SkyDark, "field/ad_mark");
    layout.adButton->GetGameObject()->SetActive(false);
    layout.button =
        PlainButton(world, "Shop", parts.frame, "ui/button-orange",
                    {0, PairColumn.middle - PairColumn.step / 2}, PriceButtonSize, UiStyle::SunDark);
    layout.backArrow = BackArrow(world, parts.frame, window);
    layout.adButton->OnClick().Connect([window] { window->ShowRewarded(); });
    layout.button->OnClick().Connect([window] { window->OpenShop(); });
    window->SetParts(layout);
    window->SetColumn(PairColumn);
    return parts.root;
}

// Offers two ways to shorten a wait: paying for it, or watching an advertisement. The time left is
// shown on the plate and the question below it, both written by the window.
GameObject* ConfirmBuyCooldownTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window =
        BuildWindow<ConfirmBuyCooldownWindow>(world, parent, Modals::ConfirmBuyCooldownWindow, true, parts);
    ConfirmBuyCooldownWindow::Layout layout;
    RectTransform* plate = Plate(world, parts.frame);
    // The timer sits in the countdown's own pill, right of its clock, as over a cell of the field.
    RectTransform* pill =
        UiKit::Rect(world, "Countdown", &plate->GetTransform(), {0.5f, 0.5f}, {0, 0}, {336, 140});
    UiKit::Picture(pill, "field/countdown")->SetRaycastTarget(false);
    // The timer covers x -84 to 152 of a pill that reaches from -168 to 168. That leaves 84 on the
    // left for the clock in the picture and 16 on the right.
    RectTransform* timer =
        UiKit::Rect(world, "Timer", &plate->GetTransform(), {0.5f, 0.5f}, {34, 0}, {236, 100});
    layout.timer = UiKit::Label(timer, "", BigNumberSize, UiStyle::Ink);
    layout.timer->SetBold(true);
    layout.text = Body(world, "Text", parts.frame, {0, 30}, {540, 130}, UiStyle::BodySize);
    // The field names are easily mixed up: button is the one with a price and calls SkipCooldown,
    // while skipButton carries the advertisement's mark and calls SkipMinutes.
    layout.button =
        PriceButton(world, "Skip", parts.frame, "ui/button-blue",
                    {0, PairColumn.middle + PairColumn.step / 2}, PriceButtonSize, UiStyle::SkyDark);
    layout.skipButton = PlainButton(world, "Watch", parts.frame, "ui/button-green",
                                    {0, PairColumn.middle - PairColumn.step / 2}, PriceButtonSize,
                                    UiStyle::LeafDark, "field/ad_mark");
    // Only the paid way shows at first; the window turns this button on when it wants to offer the
    // advertisement.
    layout.skipButton->GetGameObject()->SetActive(false);
    layout.button->OnClick().Connect([window] { window->SkipCooldown(); });
    layout.skipButton->OnClick().Connect([window] { window->SkipMinutes(); });
    window->SetParts(layout);
    window->SetColumn(PairColumn);
    return parts.root;
}

// Offers to sell at once or to watch an advertisement first. Both buttons are active from the
// start, unlike in ConvertorTemplate, where the advertisement has to be turned on.
GameObject* MultiplyTemplate(World& world, Transform* parent)
{
    WindowParts parts;
    auto* window = BuildWindow<MultiplyWindow>(world, parent, Modals::MultiplyWindow, true, parts);
    MultiplyWindow::Layout layout;
    RectTransform* plate = Plate(world, parts.frame);
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &plate->GetTransform(), {0.5f, 0.5f}, {-150, 0}, {100, 100});
    layout.icon = UiKit::Picture(icon, "ui/coin-sheep");
    layout.icon->SetRaycastTarget(false);
    // Positions 0 to 2 are the farms' coins. The diamond at 3 is left out, so an index given to
    // this window must be a farm.
    layout.icons = {Coins()[0], Coins()[1], Coins()[2]};
    RectTransform* count =
        UiKit::Rect(world, "Count", &plate->GetTransform(), {0.5f, 0.5f}, {60, 0}, {300, 90});
    layout.count = UiKit::Label(count, "", BigNumberSize, UiStyle::LeafDark);
    layout.count->SetBold(true);
    // The count can grow long at this size, so it shrinks to stay within its 300 wide box and off
    // the coin, which ends at -100 while the box starts at -90.
    count->GetGameObject()->AddComponent<ShrinkToFit>(BigNumberSize);
    LocalizedBody(world, "Info", parts.frame, {0, 30}, {540, 130}, "multiplyText");
    layout.adButton = PlainButton(world, "Watch", parts.frame, "ui/button-green",
                                  {0, PairColumn.middle + PairColumn.step / 2}, PriceButtonSize,
                                  UiStyle::LeafDark, "field/ad_mark");
    layout.sellButton =
        PriceButton(world, "Sell", parts.frame, "ui/button-orange",
                    {0, PairColumn.middle - PairColumn.step / 2}, PriceButtonSize, UiStyle::SunDark);
    layout.backArrow = BackArrow(world, parts.frame, window);
    layout.adButton->OnClick().Connect([window] { window->OnClickButton(); });
    layout.sellButton->OnClick().Connect([window] { window->SellButton(); });
    window->SetParts(layout);
    window->SetColumn(PairColumn);
    return parts.root;
}

} // namespace

// Connects the windows to the scene now shown. It has to be called again for each new scene, since
// the context would otherwise keep pointing at the objects of the one before.
void FieldWindowTemplates::AttachScene(World& world, const Scene& scene)
{
    // The context is one object per World, so these lines replace the former scene's pointers for
    // all the windows. The coin sound from Register is left as it is.
    FieldWindowContext& context = world.State<FieldWindowContext>();
    context.tasks = scene.tasks;
    context.territories = scene.territories;
    context.flights = scene.flights;
    context.animals = scene.animals;
    // A World may have no session, or a session without the resource check; then only the context
    // is filled. Nothing tries again later, so the session object must exist before this call if
    // the check is to open windows in this scene.
    if (auto* session = Model::GameSession::Find(world))
        if (auto* check = Components::Session::Economy::CheckResourceComponent::Of(session))
            check->SetModalController(scene.modals);
}

// Only hands the builder functions to the World; no window is built by this call. A builder makes
// its tree when it is run with a World and a parent. A new window needs a line here and a builder
// that passes the same kind to BuildWindow.
void FieldWindowTemplates::Register(World& world)
{
    // The sound does not depend on a scene, so it is set once here and not in AttachScene.
    world.State<FieldWindowContext>().coinSound = AudioClip(UiSounds::Coin);
    // Every path comes from the kind's name, so no path is written out by hand and a renamed kind
    // changes its path and its root's name together.
    auto path = [](Modals kind) { return WindowUtils::TemplatePath(ModalsName(kind)); };
    world.RegisterTemplate(path(Modals::BuyTerritoryWindow), BuyTerritoryTemplate);
    world.RegisterTemplate(path(Modals::SetTerritoryWindow), SetTerritoryTemplate);
    world.RegisterTemplate(path(Modals::TerritoryWindow), TerritoryTemplate);
    world.RegisterTemplate(path(Modals::ChangeTerritoryWindow), ChangeTerritoryTemplate);
    world.RegisterTemplate(path(Modals::ExpelWindow), ExpelTemplate);
    world.RegisterTemplate(path(Modals::MergingWindow), MergingTemplate);
    world.RegisterTemplate(path(Modals::ImproveCollectorWindow), ImproveCollectorTemplate);
    world.RegisterTemplate(path(Modals::ConvertorWindow), ConvertorTemplate);
    world.RegisterTemplate(path(Modals::ConfirmBuyCooldownWindow), ConfirmBuyCooldownTemplate);
    world.RegisterTemplate(path(Modals::MultiplyWindow), MultiplyTemplate);
}

} // namespace Orvelle::Layouts::UI
