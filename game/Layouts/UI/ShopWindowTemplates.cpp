/*
 * Builds the shop window and the donate window as trees of scene objects, registered as templates
 * under a path made from each window's name. Both begin with the same root, frame, title and close
 * button; the shop then gets four hidden pages and four tabs, each tab holding its page as
 * content. A page builder creates texts, pictures and buttons, collects them in a widget's layout
 * and hands that over. The farm and the HUD services are looked up once per shop build and passed
 * down. Closing, tab selection, the collector's improve button and the donate button are connected
 * here; the other buttons go to their widgets.
 */
#include "game/Layouts/UI/ShopWindowTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/MoneyAnimation.h"
#include "game/Components/Session/Economy/CollectorComponent.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/UI/Bars/HudServices.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/ShrinkToFit.h"
#include "game/UI/Windows/Modals.h"
#include "game/UI/Windows/Shop/AnimalItemWidget.h"
#include "game/UI/Windows/Shop/BoostWidget.h"
#include "game/UI/Windows/Shop/CollectorWidget.h"
#include "game/UI/Windows/Shop/DiamondPackWidget.h"
#include "game/UI/Windows/Shop/DonateWindow.h"
#include "game/UI/Windows/Shop/FreeDiamondWidget.h"
#include "game/UI/Windows/Shop/FreeSoftWidget.h"
#include "game/UI/Windows/Shop/MoneyPackWidget.h"
#include "game/UI/Windows/Shop/ShopWindow.h"
#include "game/UI/Windows/Shop/StarterpackWidget.h"
#include "game/UI/Windows/TransitionController.h"
#include "game/UI/Windows/Widgets/TabWidget.h"
#include "game/UI/Windows/WindowUtils.h"

#include <string>

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::Bars::HudServices;
using ::Orvelle::UI::Buttons::ButtonIconType;
using ::Orvelle::UI::Buttons::MeshProButton;
using ::Orvelle::UI::Windows::BasicWindow;
using ::Orvelle::UI::Windows::DonateWindow;
using ::Orvelle::UI::Windows::Modals;
using ::Orvelle::UI::Windows::ModalsName;
using ::Orvelle::UI::Windows::ShopTabs;
using ::Orvelle::UI::Windows::ShopWindow;
using ::Orvelle::UI::Windows::TransitionClip;
using ::Orvelle::UI::Windows::TransitionController;
using ::Orvelle::UI::Windows::WindowUtils;
using namespace ::Orvelle::UI::Windows::Widgets;
using Model::Definitions::Localization::LocalizationManager;

namespace
{

constexpr Vec2 ShopSize{680, 1040};
// Centred at PageY, a page covers y -490 to 310 around the frame's centre, inside the frame's -520
// to 520. The tabs, 120 high around TabsY, cover 295 to 415 above it. Changing one of these sizes
// means checking the others and the fixed offsets in the page builders.
constexpr Vec2 PageSize{620, 800};
constexpr float PageY = -90; // the pages' centre under the tabs
constexpr float TabsY = 355; // the tabs' centre line
constexpr Vec2 PriceButtonSize{190, 76};
constexpr float PriceTextSize = 32;

// Sheep has no case of its own: it falls to the default, as would a farm added later without a
// picture here.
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

// The name serves twice in a sprite path, as the folder and as the start of the file name: cow
// breed 3 becomes "animals/cow/cow3_0". AnimalPage also hands it to its widgets as breedPrefix, so
// a renamed folder needs its files renamed too.
const char* FarmFolder(Model::FarmType farm)
{
    switch (farm)
    {
    case Model::FarmType::Chicken:
        return "chicken";
    case Model::FarmType::Cow:
        return "cow";
    default:
        return "sheep";
    }
}

// The window's root (tag "Window", full screen, its own show and hide transitions) with frame, ribbon and
// close button.
template <class W>
W* BuildWindow(World& world, Transform* parent, Modals kind, Vec2 size, const std::string& titleKey,
               RectTransform** frameOut)
{
    // The root is named by the same ModalsName that Register turns into the template path, so the
    // object's name and its template stay in step. W has to offer SetLayout and CloseWindow with
    // the signatures used below, and frameOut must not be null, as it is written without a check.
    GameObject* root = world.CreateObject(std::string(ModalsName(kind)), parent);
    root->SetTag(WindowUtils::WindowTag);
    root->AddComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    auto* transition = root->AddComponent<TransitionController>();
    auto* window = root->AddComponent<W>();
    Text* title = nullptr;
    Button* close = nullptr;
    // WindowFrame hands back the title and the close button through its last two arguments; both
    // are used right after, so this call has to come before the naming, the layout and the click
    // handler.
    RectTransform* frame =
        UiKit::WindowFrame(world, &root->GetTransform(), "ui/window-frame", size, titleKey, &title, &close);
    close->GetGameObject()->SetName("CloseButton");
    // The group is on the root while the frame is passed separately, so the transitions can treat
    // the full-screen root and the framed panel as two targets.
    UiKit::WindowTransitions(transition, group, frame->GetGameObject());
    window->SetLayout(kind, title, transition);
    // The handler keeps a plain pointer to the window, which therefore has to live as long as the
    // button can be clicked.
    close->OnClick().Connect([window] { window->CloseWindow(); });
    *frameOut = frame;
    return window;
}

Text* Caption(RectTransform* rect, float size, Color color, bool outlined = false,
              Color outline = UiStyle::Ink)
{
    // The label starts empty, to be filled through the layout that receives it. It stays on one
    // line, and ShrinkToFit gets the same size the label starts with. The outline colour has no
    // effect unless outlined is true.
    Text* text = UiKit::Label(rect, "", size, color);
    text->SetBold(true);
    text->SetWrap(false);
    text->SetRichText(false);
    text->SetRaycastTarget(false);
    if (outlined)
        text->SetOutline(UiStyle::ButtonOutline, outline);
    rect->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(size);
    return text;
}

// The game's button with a left text, an icon (coins, diamond or lock), a right text and a center text that
// replaces them, in a row.
MeshProButton* PriceButton(World& world, const std::string& name, Transform* parent,
                           const std::string& picture, Vec2 at, Vec2 size, ButtonIconType icon, Color outline,
                           const std::string& centerKey = "", float textSize = PriceTextSize,
                           bool withLeft = false)
{
    // A non-empty centerKey builds a button with one fixed, localized text; an empty one builds
    // the row of icon and right text, plus a left text if withLeft is set. Use one or the other: a
    // center key hides the icon and the right text below, but not a left text.
    RectTransform* rect = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, at, size);
    Image* background = UiKit::Picture(rect, picture);
    auto* button = rect->GetGameObject()->AddComponent<MeshProButton>();
    ColorBlock colors;
    colors.pressed = Color::Hex(0xb8b8b8);
    button->SetColors(colors);
    auto* row = rect->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(6);
    row->SetChildAlignment(TextAlign::MiddleCenter);
    row->SetPadding({12, 12, 0, 8});
    // Each slot is 20 units lower than the button, so a 76 high button gets texts 56 high. The
    // lambda captures by reference and must not outlive this call.
    auto slot = [&](const char* slotName, float width)
    {
        RectTransform* r =
            UiKit::Rect(world, slotName, &rect->GetTransform(), {0.5f, 0.5f}, {}, {width, size.y - 20});
        Text* t = UiKit::Label(r, "", textSize, Color::White());
        t->SetBold(true);
        t->SetWrap(false);
        t->SetRichText(false);
        t->SetOutline(UiStyle::ButtonOutline, outline);
        t->SetRaycastTarget(false);
        // Two texts side by side share the row: long words shrink.
        if (withLeft)
            r->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(textSize);
        return t;
    };
    MeshProButton::Slots slots;
    // The left text's width is taken from the right one. A 280 wide button gets 90 on the left, 44
    // for the icon and 280 - 80 - 90 = 110 on the right; with two gaps of 6 that makes 256 and
    // leaves 24 for the margins. The 190 wide price button has no left text and also gets 190 - 80
    // = 110 on the right.
    const float leftWidth = withLeft ? 90.0f : 0.0f;
    if (withLeft)
        slots.leftText = slot("Left", leftWidth);
    // The icon is created after the left text and before the right one, because the row places its
    // children in the order they were made.
    RectTransform* iconRect = UiKit::Rect(world, "Icon", &rect->GetTransform(), {0.5f, 0.5f}, {}, {44, 44});
    slots.icon = UiKit::Picture(iconRect, "ui/diamond");
    slots.icon->SetRaycastTarget(false);
    // The lock stands at position 0 and the coins at 1 to 3, the same offset of one that
    // AnimalPage adds to the farm's number to get its icon type. Reordering this list would have
    // to go together with that sum and with ButtonIconType.
    slots.icons = {Sprite("ui/lock"), Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"),
                   Sprite("ui/coin-cow"), Sprite("ui/diamond")};
    slots.rightText = slot("Right", size.x - 80 - leftWidth);
    RectTransform* centerRect =
        UiKit::Rect(world, "Center", &rect->GetTransform(), {0.5f, 0.5f}, {0, 4}, {size.x - 24, size.y - 20});
    // The center text uses PriceTextSize whatever textSize says; textSize reaches only the left
    // and right texts. Without a key the label is still created, empty and inactive, so that the
    // button has a center text to switch to later.
    slots.centerText = centerKey.empty()
                           ? UiKit::Label(centerRect, "", PriceTextSize, Color::White())
                           : UiKit::LocalizedLabel(centerRect, centerKey, PriceTextSize, Color::White());
    slots.centerText->SetBold(true);
    slots.centerText->SetWrap(false);
    slots.centerText->SetOutline(UiStyle::ButtonOutline, outline);
    slots.centerText->SetRaycastTarget(false);
    centerRect->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(PriceTextSize);
    centerRect->GetGameObject()->SetActive(!centerKey.empty());
    slots.background = background;
    slots.layoutGroup = row;
    // The slots carry the icon image and its sprites, so they are set before an icon type is
    // chosen.
    button->SetSlots(slots);
    button->SetIconSprite(icon);
    if (!centerKey.empty())
    {
        // The center text lies across the whole button, so the icon and the right text have to go,
        // or they would show beneath it and take room in the row. This is also why the icon type
        // passed along with a center key is not seen.
        slots.icon->GetGameObject()->SetActive(false);
        slots.rightText->GetGameObject()->SetActive(false);
    }
    UiKit::ClickSound(button);
    return button;
}

RectTransform* Page(World& world, Transform* frame, const char* name)
{
    // A page starts hidden and the template does not show one itself. It becomes the content of
    // its tab, so what is visible depends on the tab selected in the window.
    RectTransform* page = UiKit::Rect(world, name, frame, {0.5f, 0.5f}, {0, PageY}, PageSize);
    page->GetGameObject()->SetActive(false);
    return page;
}

RectTransform* Card(World& world, Transform* parent, const std::string& name, Vec2 at, Vec2 size)
{
    // The position is measured from the parent's centre, so the cards on a page use coordinates
    // around the page's centre, not the frame's.
    RectTransform* card = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, at, size);
    UiKit::Picture(card, "ui/plate");
    return card;
}

// -- The diamond tab: the free diamond, then six packs in two columns.
void DiamondPage(World& world, Transform* page, HudServices* services)
{
    // The services pointer is only handed on to the widget, here and in the other page builders;
    // they do not look inside it.
    RectTransform* free = Card(world, page, "FreeDiamondWidget", {0, 330}, {600, 120});
    auto* freeWidget = free->GetGameObject()->AddComponent<FreeDiamondWidget>();
    // Everything on the card except its plate hangs under Content, which the widget receives as
    // one object, so the whole offer can be switched without touching the plate. New parts of this
    // card belong under Content as well.
    GameObject* content = world.CreateObject("Content", &free->GetTransform());
    content->AddComponent<RectTransform>()->Stretch();
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &content->GetTransform(), {0.0f, 0.5f}, {64, 0}, {84, 84});
    UiKit::Picture(icon, "ui/diamond")->SetRaycastTarget(false);
    RectTransform* name =
        UiKit::Rect(world, "Name", &content->GetTransform(), {0.0f, 0.5f}, {230, 18}, {220, 48});
    UiKit::LocalizedLabel(name, "freeDiamond", 30, UiStyle::Ink, TextAlign::MiddleLeft)->SetBold(true);
    RectTransform* timer =
        UiKit::Rect(world, "Timer", &content->GetTransform(), {0.0f, 0.5f}, {230, -24}, {220, 36});
    Text* timerText = UiKit::Label(timer, "", 24, UiStyle::WoodDark, TextAlign::MiddleLeft);
    timerText->SetRaycastTarget(false);
    MeshProButton* take = PriceButton(world, "Button", &content->GetTransform(), "ui/button-green", {180, 0},
                                      PriceButtonSize, ButtonIconType::Diamond, UiStyle::LeafDark, "take");
    FreeDiamondWidget::Layout freeLayout;
    freeLayout.content = content;
    freeLayout.takeButton = take;
    freeLayout.timer = timer->GetGameObject();
    freeLayout.timerText = timerText;
    freeWidget->SetLayout(freeLayout);
    freeWidget->SetServices(services);

    const auto& packs = Model::Definitions::DefsFacade::I().PackagesSettings().Packages;
    // At most six packs are shown, which is what the space under the free diamond holds; a shorter
    // list leaves the last places empty, and further packs are ignored.
    for (size_t i = 0; i < packs.size() && i < 6; ++i)
    {
        const int id = packs[i].Id;
        const float x = i % 2 == 0 ? -152.0f : 152.0f;
        // The integer division gives the row before the conversion to float: i = 3 is in row 1, so
        // its card stands at x 152, y 170 - 205 = -35. The three rows lie at 170, -35 and -240;
        // with cards 196 high, 9 units stay free between them.
        const float y = 170.0f - 205.0f * static_cast<float>(i / 2);
        RectTransform* card =
            Card(world, page, "DiamondPackWidget_" + std::to_string(id), {x, y}, {296, 196});
        // The widget is told the pack's own Id further down, not its place on the page, so
        // reordering the packs moves the cards without changing which pack each one stands for.
        auto* widget = card->GetGameObject()->AddComponent<DiamondPackWidget>();
        RectTransform* picture =
            UiKit::Rect(world, "Picture", &card->GetTransform(), {0.5f, 0.5f}, {-62, 26}, {150, 128});
        DiamondPackWidget::Layout layout;
        // The first picture is only a starting value. Each card gets the full list of six, and
        // this code does not choose among them. List position 0 holds "pack1", so the file number
        // is one more than the index.
        layout.bg = UiKit::Picture(picture, "ui/hud/pack1");
        layout.bg->SetRaycastTarget(false);
        layout.bg->SetPreserveAspect(true);
        for (int p = 1; p <= 6; ++p)
            layout.images.emplace_back("ui/hud/pack" + std::to_string(p));
        RectTransform* count =
            UiKit::Rect(world, "Count", &card->GetTransform(), {0.5f, 0.5f}, {72, 44}, {140, 50});
        layout.countText = Caption(count, 40, UiStyle::SkyDark);
        RectTransform* bonus =
            UiKit::Rect(world, "Bonus", &card->GetTransform(), {0.5f, 0.5f}, {72, 2}, {140, 36});
        layout.bonusText = Caption(bonus, 28, UiStyle::LeafDark);
        RectTransform* stock =
            UiKit::Rect(world, "Stock", &card->GetTransform(), {0.0f, 1.0f}, {44, -22}, {96, 44});
        UiKit::Picture(stock, "ui/button-orange")->SetRaycastTarget(false);
        RectTransform* stockText =
            UiKit::Rect(world, "Text", &stock->GetTransform(), {0.5f, 0.5f}, {0, 2}, {84, 36});
        layout.stockText = Caption(stockText, 26, Color::White(), true, UiStyle::SunDark);
        layout.stockBadge = stock->GetGameObject();
        layout.buyButton = PriceButton(world, "Buy", &card->GetTransform(), "ui/button-blue", {0, -58},
                                       {250, 70}, ButtonIconType::Diamond, UiStyle::SkyDark);
        // A pack's button keeps the row without its icon, leaving the right text as the only
        // visible part.
        layout.buyButton->Icon()->GetGameObject()->SetActive(false);
        widget->SetLayout(layout);
        widget->SetId(id);
        // The starter pack's badge on the first pack of at least 750 diamonds.
        if (packs[i].Diamonds + packs[i].Bonus >= DonateWindow::StarterpackDiamonds &&
            (i == 0 || packs[i - 1].Diamonds + packs[i - 1].Bonus < DonateWindow::StarterpackDiamonds))
        {
            // The badge goes where the total, bonus included, crosses the threshold: with totals
            // of 300, 700, 800 and 1600 only the third pack gets it, since the fourth already
            // follows a pack above 750. The test for i == 0 comes first so that packs[i - 1] is
            // not read before the start of the list. One badge at most relies on totals that rise
            // through the list; if they fell below the threshold and rose again, a second would
            // appear.
            RectTransform* badge = UiKit::Rect(world, "StarterpackWidget", &card->GetTransform(),
                                               {1.0f, 1.0f}, {-70, -20}, {150, 40});
            UiKit::Picture(badge, "ui/button-green")->SetRaycastTarget(false);
            RectTransform* text =
                UiKit::Rect(world, "Text", &badge->GetTransform(), {0.5f, 0.5f}, {0, 2}, {136, 32});
            UiKit::LocalizedLabel(text, "starterpack", 22, Color::White())
                ->SetOutline(2.0f, UiStyle::LeafDark);
            badge->GetGameObject()->AddComponent<StarterpackWidget>();
        }
    }
}

// -- The money tab: the packs of diamonds exchanged for coins, and the free coins.
void MoneyPage(World& world, Transform* page, Model::FarmType farm, ShopWindow* window, HudServices* services)
{
    RectTransform* header = UiKit::Rect(world, "Title", page, {0.5f, 0.5f}, {0, 350}, {600, 50});
    UiKit::LocalizedLabel(header, "exchangeTitle", 34, UiStyle::Ink)->SetBold(true);
    for (size_t i = 0; i < ShopWindowTemplates::MoneyPackCounts.size(); ++i)
    {
        const int count = ShopWindowTemplates::MoneyPackCounts[i];
        // The cards lie 170 apart and are 150 high, at 220, 50 and -120. The third ends at -195,
        // just above the free coins, which begin at -225, so a fourth entry in MoneyPackCounts
        // would need a new arrangement.
        const float y = 220.0f - 170.0f * static_cast<float>(i);
        RectTransform* card =
            Card(world, page, "MoneyPackWidget_" + std::to_string(count), {0, y}, {600, 150});
        // The card is identified by its count: the same number goes into the object's name and
        // into SetCount. Equal entries in MoneyPackCounts would give two cards of the same name.
        auto* widget = card->GetGameObject()->AddComponent<MoneyPackWidget>();
        RectTransform* picture =
            UiKit::Rect(world, "Picture", &card->GetTransform(), {0.0f, 0.5f}, {80, 0}, {104, 104});
        MoneyPackWidget::Layout layout;
        // The coin of the current farm is shown from the start; the widget also gets all three
        // coins, in the order sheep, chicken, cow. The free coins card below uses the same order.
        layout.image = UiKit::Picture(picture, CoinPicture(farm));
        layout.image->SetRaycastTarget(false);
        layout.sprites = {Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"), Sprite("ui/coin-cow")};
        RectTransform* money =
            UiKit::Rect(world, "Money", &card->GetTransform(), {0.0f, 0.5f}, {250, 0}, {200, 60});
        layout.moneyCount = Caption(money, 44, UiStyle::SunDark);
        layout.buyButton = PriceButton(world, "Buy", &card->GetTransform(), "ui/button-blue", {170, 0},
                                       PriceButtonSize, ButtonIconType::Diamond, UiStyle::SkyDark);
        layout.shopWindow = window;
        widget->SetLayout(layout);
        widget->SetCount(count);
        widget->SetServices(services);
    }
    RectTransform* free = Card(world, page, "FreeSoftWidget", {0, -300}, {600, 150});
    auto* widget = free->GetGameObject()->AddComponent<FreeSoftWidget>();
    // As with the free diamond, all but the plate hangs under Content, which lets the widget
    // handle the offer as a whole.
    GameObject* content = world.CreateObject("Content", &free->GetTransform());
    content->AddComponent<RectTransform>()->Stretch();
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &content->GetTransform(), {0.0f, 0.5f}, {80, 0}, {96, 96});
    FreeSoftWidget::Layout layout;
    layout.content = content;
    layout.icon = UiKit::Picture(icon, CoinPicture(farm));
    layout.icon->SetRaycastTarget(false);
    layout.icons = {Sprite("ui/coin-sheep"), Sprite("ui/coin-chicken"), Sprite("ui/coin-cow")};
    RectTransform* count =
        UiKit::Rect(world, "Count", &content->GetTransform(), {0.0f, 0.5f}, {250, 22}, {200, 50});
    layout.count = Caption(count, 40, UiStyle::SunDark);
    RectTransform* name =
        UiKit::Rect(world, "Name", &content->GetTransform(), {0.0f, 0.5f}, {250, -28}, {200, 36});
    UiKit::LocalizedLabel(name, "freeSoft", 24, UiStyle::WoodDark);
    // The timer and the take button share the centre (170, 0), so showing one means hiding the
    // other. Both are left active here and passed to the widget. On the free diamond's card the
    // timer sits under the name instead and does not collide with its button.
    RectTransform* timer =
        UiKit::Rect(world, "Timer", &content->GetTransform(), {0.5f, 0.5f}, {170, 0}, {220, 60});
    layout.timer = timer->GetGameObject();
    layout.timerText = UiKit::Label(timer, "", 24, UiStyle::WoodDark);
    MeshProButton* take = PriceButton(world, "Button", &content->GetTransform(), "ui/button-green", {170, 0},
                                      PriceButtonSize, ButtonIconType::Diamond, UiStyle::LeafDark, "watchAd");
    layout.takeButton = take;
    widget->SetLayout(layout);
    widget->SetServices(services);
}

// -- The animal tab: every breed of the farm but the diamond one, four rows of three.
void AnimalPage(World& world, Transform* page, Model::FarmType farm, HudServices* services)
{
    // This counts entry 0 too, which the loop skips by starting at 1. With 13 entries the cards
    // show breeds 1 to 12; with one entry or none the page stays empty.
    const size_t breeds = Model::Definitions::DefsFacade::I().FarmAnimals(farm).size();
    const std::string folder = FarmFolder(farm);
    // Relies on the coin icons following the lock in ButtonIconType in the same order as the farms
    // in FarmType. A farm inserted in the middle of one enum has to be inserted at the same place
    // in the other.
    const auto icon = static_cast<ButtonIconType>(static_cast<int>(farm) + 1);
    for (size_t breed = 1; breed < breeds && breed <= 12; ++breed)
    {
        // The place counts from 0 while breeds count from 1. Breed 5 has i = 4, which is column 1
        // of row 1, so its card stands at x 0, y 100. The fourth row lies at -300 and its cards
        // end at -396, just inside the page's lower edge at -400.
        const size_t i = breed - 1;
        const float x = -204.0f + 204.0f * static_cast<float>(i % 3);
        const float y = 300.0f - 200.0f * static_cast<float>(i / 3);
        RectTransform* card =
            Card(world, page, "AnimalItemWidget_" + std::to_string(breed), {x, y}, {196, 192});
        auto* widget = card->GetGameObject()->AddComponent<AnimalItemWidget>();
        AnimalItemWidget::Layout layout;
        RectTransform* name =
            UiKit::Rect(world, "Name", &card->GetTransform(), {0.5f, 1.0f}, {0, -20}, {184, 32});
        layout.animalName = Caption(name, 24, UiStyle::Ink);
        RectTransform* picture =
            UiKit::Rect(world, "Picture", &card->GetTransform(), {0.5f, 0.5f}, {-24, 10}, {100, 92});
        layout.animalImage = UiKit::Picture(picture, "ui/hud/animal-unknown");
        layout.animalImage->SetRaycastTarget(false);
        layout.animalImage->SetPreserveAspect(true);
        // The unknown animal takes position 0, so a breed's number is directly its index in the
        // list. This loop runs over all breeds, even those beyond the twelve that get a card, and
        // each card receives the whole list.
        layout.animalSprites.emplace_back("ui/hud/animal-unknown");
        for (size_t b = 1; b < breeds; ++b)
            layout.animalSprites.emplace_back("animals/" + folder + "/" + folder + std::to_string(b) + "_0");
        RectTransform* coin =
            UiKit::Rect(world, "Coin", &card->GetTransform(), {0.5f, 0.5f}, {62, 26}, {36, 36});
        UiKit::Picture(coin, CoinPicture(farm))->SetRaycastTarget(false);
        RectTransform* resource =
            UiKit::Rect(world, "ResourcePrice", &card->GetTransform(), {0.5f, 0.5f}, {62, -6}, {72, 30});
        layout.animalResourcePrice = Caption(resource, 24, UiStyle::SunDark);
        layout.buyButton = PriceButton(world, "Buy", &card->GetTransform(), "ui/button-green", {0, -60},
                                       {176, 62}, icon, UiStyle::LeafDark);
        layout.breedPrefix = folder;
        widget->SetLayout(layout);
        // The widget gets the breed's number, which matches the sprite list, and not the place i
        // on the page.
        widget->SetType(static_cast<int>(breed));
        widget->SetServices(services);
    }
}

// -- The boost tab: the feed boosts side by side, the collector under them.
void BoostPage(World& world, Transform* page, HudServices* services)
{
    const auto& boosts = ShopWindowTemplates::Boosts;
    for (size_t i = 0; i < boosts.size(); ++i)
    {
        const auto& boost = boosts[i];
        // Three columns at -204, 0 and 204 fill the page; a fourth boost would land at 408,
        // outside the page's half width of 310.
        const float x = -204.0f + 204.0f * static_cast<float>(i);
        RectTransform* card =
            Card(world, page, "BoostWidget_x" + std::to_string(boost.multiply), {x, 200}, {196, 380});
        auto* widget = card->GetGameObject()->AddComponent<BoostWidget>();
        BoostWidget::Layout layout;
        layout.multiply = boost.multiply;
        layout.price = boost.price;
        layout.openLevel = boost.openLevel;
        // The outline is 212 x 396 against the card's 196 x 380, so 8 units stick out on each
        // side. It is created before Plate, which then covers its middle and leaves only the rim
        // visible. The plate is needed although the card has its own picture, because that one
        // lies beneath the outline.
        RectTransform* outline =
            UiKit::Rect(world, "Outline", &card->GetTransform(), {0.5f, 0.5f}, {0, 0}, {212, 396});
        UiKit::Picture(outline, "ui/button-green", {1, 1, 1, 0.55f})->SetRaycastTarget(false);
        layout.outline = outline->GetGameObject();
        RectTransform* plate =
            UiKit::Rect(world, "Plate", &card->GetTransform(), {0.5f, 0.5f}, {0, 0}, {196, 380});
        UiKit::Picture(plate, "ui/plate")->SetRaycastTarget(false);
        RectTransform* name =
            UiKit::Rect(world, "Name", &card->GetTransform(), {0.5f, 1.0f}, {0, -30}, {180, 40});
        layout.nameText = Caption(name, 26, UiStyle::Ink);
        RectTransform* icon =
            UiKit::Rect(world, "Icon", &card->GetTransform(), {0.5f, 0.5f}, {0, 70}, {120, 120});
        // The multiplier chooses the picture, so a new multiplier in Boosts needs a "ui/hud/boost"
        // picture with its number. The three entries of iconsArray are all that same picture.
        layout.icon = UiKit::Picture(icon, "ui/hud/boost" + std::to_string(boost.multiply));
        layout.icon->SetRaycastTarget(false);
        for (int f = 0; f < 3; ++f)
            layout.iconsArray.emplace_back("ui/hud/boost" + std::to_string(boost.multiply));
        // The active plate, the buy button and the lock button lie on the same spot, (0, -60) at
        // 176 x 62, one for each state of the boost. Only the lock is hidden here; choosing
        // between them is left to the widget, which gets all three.
        RectTransform* active =
            UiKit::Rect(world, "Active", &card->GetTransform(), {0.5f, 0.5f}, {0, -60}, {176, 62});
        UiKit::Picture(active, "ui/button-gray")->SetRaycastTarget(false);
        RectTransform* activeText =
            UiKit::Rect(world, "Text", &active->GetTransform(), {0.5f, 0.5f}, {0, 4}, {160, 44});
        layout.activeText = Caption(activeText, 26, Color::White(), true, UiStyle::Ink);
        layout.activeBg = active->GetGameObject();
        layout.button = PriceButton(world, "Buy", &card->GetTransform(), "ui/button-blue", {0, -60},
                                    {176, 62}, ButtonIconType::Diamond, UiStyle::SkyDark);
        // The smaller text size of 20 applies to the right text, which stands beside the lock icon
        // in the same 176 wide button.
        layout.lockButton = PriceButton(world, "Lock", &card->GetTransform(), "ui/button-gray", {0, -60},
                                        {176, 62}, ButtonIconType::Lock, UiStyle::Ink, "", 20);
        layout.lockButton->GetGameObject()->SetActive(false);
        if (boost.ad)
            layout.adButton = PriceButton(world, "Ad", &card->GetTransform(), "ui/button-orange", {0, -136},
                                          {176, 62}, ButtonIconType::Diamond, UiStyle::SunDark, "watchAd");
        // A boost without an advertisement leaves adButton in the layout at its default, so the
        // widget cannot count on having one.
        widget->SetLayout(layout);
        widget->SetServices(services);
    }

    // The collector covers y -330 to -30, while the boosts end at 10, which leaves 40 units
    // between them.
    RectTransform* card = Card(world, page, "CollectorWidget", {0, -180}, {600, 300});
    auto* widget = card->GetGameObject()->AddComponent<CollectorWidget>();
    CollectorWidget::Layout layout;
    RectTransform* title =
        UiKit::Rect(world, "Title", &card->GetTransform(), {0.5f, 1.0f}, {0, -34}, {560, 44});
    UiKit::LocalizedLabel(title, "collectorTitle", 32, UiStyle::Ink)->SetBold(true);
    RectTransform* icon =
        UiKit::Rect(world, "Icon", &card->GetTransform(), {0.0f, 0.5f}, {100, 0}, {140, 140});
    layout.icon = UiKit::Picture(icon, "tasks/take_collector");
    layout.icon->SetRaycastTarget(false);
    // All three positions hold the same picture, so the icon looks alike whichever one is chosen.
    layout.iconSprites = {Sprite("tasks/take_collector"), Sprite("tasks/take_collector"),
                          Sprite("tasks/take_collector")};
    RectTransform* timer =
        UiKit::Rect(world, "TimerBg", &card->GetTransform(), {0.5f, 0.5f}, {60, 40}, {200, 50});
    UiKit::Picture(timer, "ui/plate")->SetRaycastTarget(false);
    layout.timerBg = timer->GetGameObject();
    // Free: "10m" and the word; advertisement: "+5 m" and the word; diamonds: "+5m", a diamond and the price.
    layout.freeButton =
        PriceButton(world, "Free", &card->GetTransform(), "ui/button-green", {100, -30}, {280, 76},
                    ButtonIconType::Diamond, UiStyle::LeafDark, "", PriceTextSize, true);
    // The free, advertisement and diamond buttons are stacked at (100, -30) and all left active;
    // the widget receives them to show the one that applies. With the icon hidden, the row of this
    // one holds just its two texts.
    layout.freeButton->Icon()->GetGameObject()->SetActive(false);
    // The word is looked up now and stored as plain text, while the localized labels are given a
    // key. The left texts of the free and advertisement buttons and the diamond price are not
    // filled in here.
    layout.freeButton->SetRightText(LocalizationManager::I().Localize("free"));
    layout.adButton = PriceButton(world, "Ad", &card->GetTransform(), "ui/button-orange", {100, -30},
                                  {280, 76}, ButtonIconType::Diamond, UiStyle::SunDark, "", 26, true);
    layout.adButton->Icon()->GetGameObject()->SetActive(false);
    layout.adButton->SetRightText(LocalizationManager::I().Localize("watchAd"));
    layout.diamondButton =
        PriceButton(world, "Diamond", &card->GetTransform(), "ui/button-blue", {100, -30}, {280, 76},
                    ButtonIconType::Diamond, UiStyle::SkyDark, "", PriceTextSize, true);
    // The minutes come from the collector's own constant, so the label follows if that changes: 5
    // with the suffix "m" gives "+5m".
    layout.diamondButton->SetLeftText(
        "+" + std::to_string(Components::Session::CollectorComponent::MoreCollectorMinutes) +
        LocalizationManager::I().Localize("shortMinutes"));
    MeshProButton* improve =
        PriceButton(world, "Improve", &card->GetTransform(), "ui/button-orange", {100, -112}, {280, 64},
                    ButtonIconType::Diamond, UiStyle::SunDark, "collectorImprove");
    // The improve button is not part of the layout, so its click is connected here. The widget
    // sits on the card that holds the button, which is why a plain pointer is enough.
    improve->OnClick().Connect([widget] { widget->OnImproveButton(); });
    widget->SetLayout(layout);
    widget->SetServices(services);
}

GameObject* ShopWindowTemplate(World& world, Transform* parent)
{
    RectTransform* frame = nullptr;
    ShopWindow* window =
        BuildWindow<ShopWindow>(world, parent, Modals::ShopWindow, ShopSize, "shopTitle", &frame);
    HudServices* services = HudServices::Of(world);
    Model::GameSession* session = Model::GameSession::Find(world);
    // Without a session the shop is built for the sheep farm. The farm is read once, and the coin
    // pictures, breeds and tab icons depend on it, so a window built for one farm does not turn
    // into another's.
    const Model::FarmType farm = session ? session->ActiveFarm() : Model::FarmType::Sheep;

    Transform* f = &frame->GetTransform();
    // Both containers stretch over the frame, so the tabs and the pages are placed from the same
    // centre, and TabsY and PageY can be compared directly.
    GameObject* tabs = world.CreateObject("Tabs", f);
    tabs->AddComponent<RectTransform>()->Stretch();
    GameObject* pages = world.CreateObject("Pages", f);
    pages->AddComponent<RectTransform>()->Stretch();
    RectTransform* diamond = Page(world, &pages->GetTransform(), "Diamond");
    RectTransform* money = Page(world, &pages->GetTransform(), "Money");
    RectTransform* animal = Page(world, &pages->GetTransform(), "Animal");
    RectTransform* boost = Page(world, &pages->GetTransform(), "Boost");
    // The pages are filled before the tabs exist. The money page also gets the window itself,
    // which its pack widgets keep in their layouts.
    DiamondPage(world, &diamond->GetTransform(), services);
    MoneyPage(world, &money->GetTransform(), farm, window, services);
    AnimalPage(world, &animal->GetTransform(), farm, services);
    BoostPage(world, &boost->GetTransform(), services);

    struct TabInfo
    {
        const char* name;
        const char* key;
        // The icon is a string rather than a literal, since the animal tab's path is put together
        // from the farm's folder: "animals/cow/cow1_0" for the cow farm.
        std::string icon;
        RectTransform* page;
    };
    // The order must match ShopTabs: the loop index is converted to that type when a tab is
    // clicked, and it is also the tab's place in the array given to the window. Moving a row here
    // without moving the enum value would open the wrong page.
    const TabInfo infos[] = {{"Diamond", "shopTabDiamond", "ui/diamond", diamond},
                             {"Money", "shopTabMoney", CoinPicture(farm), money},
                             {"Animal", "shopTabAnimal",
                              "animals/" + std::string(FarmFolder(farm)) + "/" + FarmFolder(farm) + "1_0",
                              animal},
                             {"Boost", "shopTabBoost", "ui/hud/boost2", boost}};
    std::array<TabWidget*, 4> widgets{};
    for (int i = 0; i < 4; ++i)
    {
        const TabInfo& info = infos[i];
        // The tabs stand at -234, -78, 78 and 234, centred as a group, with 6 units between their
        // 150 wide pictures.
        RectTransform* rect = UiKit::Rect(world, info.name, &tabs->GetTransform(), {0.5f, 0.5f},
                                          {-234.0f + 156.0f * static_cast<float>(i), TabsY}, {150, 120});
        Image* image = UiKit::Picture(rect, "ui/tab-inactive");
        auto* button = rect->GetGameObject()->AddComponent<Button>();
        ColorBlock colors;
        colors.disabled = Color::White(); // the active tab cannot be pressed, yet looks its brightest
        button->SetColors(colors);
        UiKit::ClickSound(button);
        RectTransform* icon =
            UiKit::Rect(world, "Icon", &rect->GetTransform(), {0.5f, 0.5f}, {0, 14}, {60, 60});
        Image* iconImage = UiKit::Picture(icon, info.icon);
        iconImage->SetRaycastTarget(false);
        iconImage->SetPreserveAspect(true);
        RectTransform* label =
            UiKit::Rect(world, "Label", &rect->GetTransform(), {0.5f, 0.5f}, {0, -34}, {128, 32});
        Text* text = UiKit::LocalizedLabel(label, info.key, 24, UiStyle::Ink);
        text->SetBold(true);
        text->SetWrap(false);
        label->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(24.0f);
        auto* tab = rect->GetGameObject()->AddComponent<TabWidget>();
        TabWidget::Layout layout;
        layout.imageButton = image;
        layout.activeSprite = Sprite("ui/tab-active");
        layout.inactiveSprite = Sprite("ui/tab-inactive");
        layout.buttonComponent = button;
        // This ties the tab to its page: the widget receives the page object that Page left
        // hidden.
        layout.content = info.page->GetGameObject();
        tab->SetLayout(layout);
        widgets[static_cast<size_t>(i)] = tab;
        // The index is captured by value. A reference to info would dangle, because the infos
        // array ends with this function while the handler stays with the button.
        button->OnClick().Connect([window, i] { window->Select(static_cast<ShopTabs>(i)); });
    }
    // The window gets its tabs once all four are complete. No tab is selected here, so every page
    // is still hidden and every tab still shows its inactive picture when the template returns.
    window->SetTabs(widgets);
    return window->GetGameObject();
}

GameObject* DonateWindowTemplate(World& world, Transform* parent)
{
    RectTransform* frame = nullptr;
    DonateWindow* window = BuildWindow<DonateWindow>(world, parent, Modals::DonateWindow,
                                                     UiStyle::SmallWindowSize, "donateTitle", &frame);
    // The money animation is optional: without HUD services the window is still built and simply
    // gets none.
    if (HudServices* services = HudServices::Of(world))
        window->SetMoneyAnimation(services->MoneyAnimation());
    Transform* f = &frame->GetTransform();
    RectTransform* icon = UiKit::Rect(world, "Icon", f, {0.5f, 0.5f}, {0, 90}, {180, 150});
    UiKit::Picture(icon, "ui/hud/pack4")->SetRaycastTarget(false);
    RectTransform* body = UiKit::Rect(world, "Text", f, {0.5f, 0.5f}, {0, -40}, {520, 90});
    UiKit::LocalizedLabel(body, "donateText", UiStyle::BodySize, UiStyle::Ink);
    MeshProButton* take = UiKit::TextButton(world, "Take", f, "ui/button-green", {0.5f, 0.5f}, {0, -180},
                                            UiStyle::WideButtonSize, "donateTake", UiStyle::LeafDark);
    // The button takes its action from the window itself, with no widget between them, unlike the
    // offers in the shop.
    take->OnClick().Connect([window] { window->TakeDonate(); });
    return window->GetGameObject();
}

} // namespace

void ShopWindowTemplates::Register(World& world)
{
    // The path is derived from the window's kind, so whoever asks for a template has to build it
    // the same way. Only the functions are registered here; the objects are made when a template
    // is instantiated, so services and session are looked up then and need not exist yet.
    auto path = [](Modals kind) { return WindowUtils::TemplatePath(ModalsName(kind)); };
    world.RegisterTemplate(path(Modals::ShopWindow), ShopWindowTemplate);
    world.RegisterTemplate(path(Modals::DonateWindow), DonateWindowTemplate);
}

} // namespace Orvelle::Layouts::UI
