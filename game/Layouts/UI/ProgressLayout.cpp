/*
 * Builds the interface of farm progress: the task board with its list of cards, the daily award
 * window, the chapter window with its rows, and the full-screen flight that shows chapter awards.
 * Register stores builder functions under template names, while BuildFarmHud assembles the farm's
 * board at once and hands some of the same names to the components that need cards. The builders
 * share one pattern: create the objects, gather pointers to them in a Layout or Settings value,
 * then attach the component that takes it. Parts therefore have to exist before the component that
 * drives them, and click handlers are connected last. Creation order also decides what is drawn on
 * top.
 */
#include "game/Layouts/UI/ProgressLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animations/BurstAnimation.h"
#include "game/Components/Animations/DoneMarkAnimation.h"
#include "game/Layouts/Animals/AnimalTemplates.h"
#include "game/Layouts/Animations/FxLayout.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Hints/HintsController.h"
#include "game/UI/ShrinkToFit.h"
#include "game/UI/TaskBoard/InActiveTaskBoardWidget.h"
#include "game/UI/TaskBoard/TaskBoardAnimationController.h"
#include "game/UI/TaskBoard/TaskBoardWidget.h"
#include "game/UI/TaskBoard/TaskHelpComponent.h"
#include "game/UI/TaskBoard/TasksListWidget.h"
#include "game/UI/Windows/ModalController.h"
#include "game/UI/Windows/Modals.h"
#include "game/UI/Windows/Progress/DailyAwardWidget.h"
#include "game/UI/Windows/Progress/DailyStarWidget.h"
#include "game/UI/Windows/Progress/DailyWindow.h"
#include "game/UI/Windows/Progress/FarmProgressWindow.h"
#include "game/UI/Windows/Progress/ProgressAwardAnimation.h"
#include "game/UI/Windows/Progress/ProgressItemAnimation.h"
#include "game/UI/Windows/Progress/ProgressItemWidget.h"
#include "game/UI/Windows/Progress/ProgressItemsSpawner.h"
#include "game/UI/Windows/ShowWindowController.h"
#include "game/UI/Windows/TransitionController.h"
#include "game/UI/Windows/WindowUtils.h"

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::TaskBoard::InActiveTaskBoardWidget;
using ::Orvelle::UI::TaskBoard::TaskBoardAnimationController;
using ::Orvelle::UI::TaskBoard::TaskBoardWidget;
using ::Orvelle::UI::TaskBoard::TaskHelpComponent;
using ::Orvelle::UI::TaskBoard::TasksListWidget;
using ::Orvelle::UI::Windows::Modals;
using ::Orvelle::UI::Windows::TransitionClip;
using ::Orvelle::UI::Windows::TransitionController;
namespace Progress = ::Orvelle::UI::Windows::Progress;

namespace
{

// ---------------------------------------------------------------------------------------------- [Board]

const std::array<std::string, 4> AwardIcons{"ui/coin-sheep", "ui/coin-chicken", "ui/coin-cow", "ui/diamond"};

// Pointers into the tree that Face has just built, for the caller to copy into its own widget's
// settings. They own nothing; the objects belong to the world. The other parts sit under mainInfo,
// directly or through awardGroup, so mainInfo stands for the whole face.
struct TaskFace
{
    Image* icon = nullptr;
    Image* iconFrame = nullptr;
    Text* title = nullptr;
    Text* progress = nullptr;
    Text* awardCount = nullptr;
    Image* awardIcon = nullptr;
    GameObject* awardGroup = nullptr;
    GameObject* mainInfo = nullptr;
};

// The task's picture, text, progress and award, laid out on a 640 x 180 plate.
TaskFace Face(World& world, Transform* plate)
{
    // Positions are offsets from the plate's centre, with y pointing up. Across the 640 wide
    // plate, from -320 to 320, the picture frame takes -305 to -165, the texts -155 to 145 and the
    // award 153 to 303, so widening one column means moving its neighbours.
    TaskFace face;
    RectTransform* info = UiKit::Fill(world, "MainInfo", plate);
    face.mainInfo = info->GetGameObject();
    Transform* root = &info->GetTransform();
    RectTransform* frame = UiKit::Rect(world, "IconFrame", root, {0.5f, 0.5f}, {-235, 0}, {140, 140});
    face.iconFrame = UiKit::Picture(frame, "ui/icon-frame");
    // Decorative parts ignore the pointer, so a press on them is tested against what lies beneath,
    // which on the board is the plate that carries the Button.
    face.iconFrame->SetRaycastTarget(false);
    // Created after the frame so that it is drawn over it, and smaller (112 against 140) so that
    // the frame's edge stays visible.
    RectTransform* icon = UiKit::Rect(world, "Icon", root, {0.5f, 0.5f}, {-235, 2}, {112, 112});
    face.icon = UiKit::Picture(icon, "tasks/buy_animal");
    face.icon->SetRaycastTarget(false);
    face.icon->SetPreserveAspect(true);

    RectTransform* title = UiKit::Rect(world, "Title", root, {0.5f, 0.5f}, {-5, 26}, {300, 92});
    face.title = UiKit::Label(title, "", 26, UiStyle::Ink, TextAlign::MiddleLeft);
    // Title and progress are shown as plain text, so markup characters in a task's wording are not
    // read as formatting.
    face.title->SetRichText(false);
    face.title->SetBold(true);
    face.title->SetRaycastTarget(false);
    RectTransform* progress = UiKit::Rect(world, "Progress", root, {0.5f, 0.5f}, {-5, -48}, {300, 40});
    face.progress = UiKit::Label(progress, "", 24, UiStyle::WoodDark, TextAlign::MiddleLeft);
    face.progress->SetRichText(false);
    face.progress->SetWrap(false);
    face.progress->SetRaycastTarget(false);

    RectTransform* award = UiKit::Rect(world, "Award", root, {0.5f, 0.5f}, {228, 34}, {150, 64});
    face.awardGroup = award->GetGameObject();
    RectTransform* awardIcon =
        UiKit::Rect(world, "AwardIcon", &award->GetTransform(), {0.5f, 0.5f}, {-42, 0}, {60, 60});
    // Only a starting picture: index 3 is the diamond, after the three farm coins. The widgets
    // receive the whole AwardIcons array along with this image, so the order of that array matters
    // to them.
    face.awardIcon = UiKit::Picture(awardIcon, AwardIcons[3]);
    face.awardIcon->SetRaycastTarget(false);
    RectTransform* count =
        UiKit::Rect(world, "AwardCount", &award->GetTransform(), {0.5f, 0.5f}, {30, 0}, {84, 56});
    face.awardCount = UiKit::Label(count, "", 32, UiStyle::Ink, TextAlign::MiddleLeft);
    face.awardCount->SetBold(true);
    face.awardCount->SetWrap(false);
    face.awardCount->SetRaycastTarget(false);
    // The limit given here equals the label's own font size of 32. Wrapping is off, so a long
    // number has to shrink to stay inside the 84 wide box; change both sizes together.
    count->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(32.0f);
    return face;
}

// Builds one card of the task list for a farm. It reuses Face and the board's own size and
// position, so a card lines up exactly with the board it fans out from or stands in for. Unlike
// the board it has no buttons, only a done mark.
GameObject* TaskCard(World& world, Transform* parent, Model::FarmType farm)
{
    RectTransform* card = UiKit::Rect(world, "TaskCard", parent, {0.5f, 1.0f}, {0, ProgressLayout::BoardY},
                                      ProgressLayout::BoardSize);
    Image* background = UiKit::Picture(card, "ui/task-card");
    background->SetRaycastTarget(false);
    TaskFace face = Face(world, &card->GetTransform());
    // The mark overlaps the lower right corner of the picture: the icon spans x from -291 to -179
    // and the mark from -222 to -158. It has to be created after Face, or the picture would cover
    // it.
    RectTransform* done =
        UiKit::Rect(world, "DoneIcon", &face.mainInfo->GetTransform(), {0.5f, 0.5f}, {-190, -44}, {64, 64});
    UiKit::Picture(done, "ui/done-mark")->SetRaycastTarget(false);
    InActiveTaskBoardWidget::Layout layout;
    layout.mainImage = background;
    layout.icon = face.icon;
    layout.iconFrame = face.iconFrame;
    layout.title = face.title;
    layout.progressText = face.progress;
    layout.awardCount = face.awardCount;
    layout.awardIcon = face.awardIcon;
    layout.doneIcon = done->GetGameObject();
    layout.awardIcons = AwardIcons;
    layout.doneSprite = "ui/task-card-done";
    // The same sprite the background was created with, so a card that returns to its active look
    // matches a freshly built one.
    layout.activeSprite = "ui/task-card";
    layout.disabledIcon = Color{1, 1, 1, 0.6f};
    layout.disabledFrame = UiStyle::Muted;
    layout.disabledText = UiStyle::LeafDark;
    layout.activeText = UiStyle::Ink;
    card->GetGameObject()->AddComponent<InActiveTaskBoardWidget>()->SetLayout(layout, farm);
    return card->GetGameObject();
}

// ---------------------------------------------------------------------------------------------- [Daily]

// A window's root (tag "Window", full screen, its own transitions) with its frame, ribbon and close control.
template <class W>
W* BuildWindow(World& world, Transform* parent, Modals kind, Vec2 size, const std::string& titleKey,
               RectTransform** frameOut)
{
    // The object is named from the window's kind, and Register derives the template path from the
    // same ModalsName, so name and path stay in step. W must offer SetLayout(kind, title,
    // transition) and CloseWindow.
    GameObject* root = world.CreateObject(std::string(::Orvelle::UI::Windows::ModalsName(kind)), parent);
    root->SetTag(::Orvelle::UI::Windows::WindowUtils::WindowTag);
    root->AddComponent<RectTransform>()->Stretch();
    auto* group = root->AddComponent<CanvasGroup>();
    auto* transition = root->AddComponent<TransitionController>();
    auto* window = root->AddComponent<W>();
    Text* title = nullptr;
    Button* close = nullptr;
    // WindowFrame also hands back the title and the close button through its last two arguments.
    // It has to run before SetLayout and the click connection below, which would otherwise receive
    // the null pointers set above.
    RectTransform* frame =
        UiKit::WindowFrame(world, &root->GetTransform(), "ui/window-frame", size, titleKey, &title, &close);
    close->GetGameObject()->SetName("CloseButton");
    UiKit::WindowTransitions(transition, group, frame->GetGameObject());
    window->SetLayout(kind, title, transition);
    // The handler keeps a plain pointer to the window. That holds because the button sits in the
    // frame under the same root that carries the window component, so the two belong to one tree.
    // The caller's frameOut is written without a check and must not be null.
    close->OnClick().Connect([window] { window->CloseWindow(); });
    *frameOut = frame;
    return window;
}

struct DayLook
{
    int day;
    Vec2 at;
    std::string picture;
};

// What each day's card shows (the counts follow the player's farm and are written when the window opens).
std::string DayPicture(int day)
{
    using Animals::AnimalTemplates;
    // Days 1 and 6 share a picture, as do 2 and 7. The caller passes 1 to 7, so the default branch
    // serves day 5; an added day would silently get that picture too unless it has its own case.
    switch (day)
    {
    case 1:
    case 6:
        return "ui/coin-sheep";
    case 2:
    case 7:
        return AnimalTemplates::BreedSprite(Model::FarmType::Sheep, 0, 0);
    case 3:
        return "tasks/take_collector";
    case 4:
        return "ui/diamond";
    default:
        return AnimalTemplates::BreedSprite(Model::FarmType::Sheep, 4, 0);
    }
}

// Template builder for the daily award window: seven day cards in two rows, a bar with award stars
// below them and the take button. Cards and stars are collected in rising order of day and handed
// to the window together with the bar's fill, and the window component decides what they show.
GameObject* DailyWindowTemplate(World& world, Transform* parent)
{
    RectTransform* frame = nullptr;
    auto* window = BuildWindow<Progress::DailyWindow>(world, parent, Modals::DailyWindow, UiStyle::WindowSize,
                                                      "dailyTitle", &frame);
    Transform* f = &frame->GetTransform();
    std::vector<Progress::DailyAwardWidget*> days;
    for (int day = 1; day <= 7; ++day)
    {
        // Four cards above and three below, both rows centred. With a step of 150, days 1 to 4
        // stand at x -225, -75, 75 and 225, and days 5 to 7 at -150, 0 and 150. Cards are 140 by
        // 165, which leaves gaps of 10 across and 15 between the rows.
        const bool top = day <= 4;
        const float x = top ? -225.0f + 150.0f * static_cast<float>(day - 1)
                            : -150.0f + 150.0f * static_cast<float>(day - 5);
        const float y = top ? 195.0f : 15.0f;
        RectTransform* card =
            UiKit::Rect(world, "Day" + std::to_string(day), f, {0.5f, 0.5f}, {x, y}, {140, 165});
        Image* background = UiKit::Picture(card, "ui/daily-card");
        background->SetRaycastTarget(false);
        RectTransform* title =
            UiKit::Rect(world, "Title", &card->GetTransform(), {0.5f, 0.5f}, {0, 55}, {130, 40});
        Text* titleText = UiKit::Label(title, "", 26, UiStyle::Ink);
        titleText->SetBold(true);
        titleText->SetWrap(false);
        titleText->SetRaycastTarget(false);
        RectTransform* icon =
            UiKit::Rect(world, "Icon", &card->GetTransform(), {0.5f, 0.5f}, {0, 0}, {76, 76});
        Image* iconImage = UiKit::Picture(icon, DayPicture(day));
        iconImage->SetPreserveAspect(true);
        iconImage->SetRaycastTarget(false);
        RectTransform* count =
            UiKit::Rect(world, "Count", &card->GetTransform(), {0.5f, 0.5f}, {0, -55}, {130, 40});
        Text* countText = UiKit::Label(count, "", 28, UiStyle::Ink);
        countText->SetBold(true);
        countText->SetWrap(false);
        countText->SetRaycastTarget(false);
        RectTransform* done =
            UiKit::Rect(world, "DoneIcon", &card->GetTransform(), {0.5f, 0.5f}, {40, -40}, {60, 60});
        UiKit::Picture(done, "ui/done-mark")->SetRaycastTarget(false);
        // The mark starts hidden, so a new card looks untaken until its widget, which gets this
        // object as doneIcon, turns it on.
        done->GetGameObject()->SetActive(false);
        Progress::DailyAwardWidget::Layout layout;
        layout.day = day;
        layout.background = background;
        layout.count = countText;
        layout.title = titleText;
        layout.doneIcon = done->GetGameObject();
        layout.icon = iconImage;
        layout.takenColor = UiStyle::LeafDark;
        layout.currentColor = Color::White();
        layout.outline = UiStyle::SunDark;
        layout.doneBackground = "ui/daily-card-done";
        days.push_back(card->GetGameObject()->AddComponent<Progress::DailyAwardWidget>(layout));
    }

    RectTransform* trackTitle = UiKit::Rect(world, "TrackTitle", f, {0.5f, 0.5f}, {0, -110}, {540, 44});
    UiKit::LocalizedLabel(trackTitle, "dailyTrack", 28, UiStyle::Ink)->SetBold(true);
    RectTransform* bar = UiKit::Rect(world, "Bar", f, {0.5f, 0.5f}, {0, -200}, {520, 40});
    UiKit::Picture(bar, "ui/bar-back")->SetRaycastTarget(false);
    // The fill has the full size of the bar and the Filled type, so progress is shown by how much
    // of the picture is drawn, not by resizing it. The window receives this image through
    // SetParts.
    RectTransform* fill = UiKit::Rect(world, "Fill", &bar->GetTransform(), {0.5f, 0.5f}, {0, 0}, {520, 40});
    Image* fillImage = UiKit::Picture(fill, "ui/bar-fill");
    fillImage->SetRaycastTarget(false);
    fillImage->SetType(Image::Type::Filled);
    fillImage->SetFillMethod(Image::FillMethod::Horizontal);

    struct StarLook
    {
        // The day on the track where the star stands, and the award handed to its widget.
        int day, award;
    };
    std::vector<Progress::DailyStarWidget*> stars;
    for (StarLook look :
         {StarLook{3, 5}, StarLook{7, 10}, StarLook{14, 15}, StarLook{21, 20}, StarLook{30, 30}})
    {
        // Maps a day onto the 520 wide bar, whose left end is -260 for day 0 and whose right end
        // is 260 for TrackDays. If TrackDays were 30, day 3 would land at -260 + 52 = -208 and day
        // 21 at 104.
        const float x = -260.0f + 520.0f * static_cast<float>(look.day) / Progress::DailyWindow::TrackDays;
        // The star of day 30 is pulled 30 units to the left. At the bar's end of 260 a 70 wide
        // star would stick out by 35; at 230 it reaches 265.
        RectTransform* star = UiKit::Rect(world, "Star" + std::to_string(look.day), &bar->GetTransform(),
                                          {0.5f, 0.5f}, {x - (look.day == 30 ? 30.0f : 0.0f), 0}, {70, 70});
        Transform* st = &star->GetTransform();
        // The layers share one centre and are drawn in order of creation: glow at the back, then
        // the spent star, the bright star and the diamond. All are left active here, and the
        // star's widget gets each one separately.
        RectTransform* glow = UiKit::Rect(world, "Glow", st, {0.5f, 0.5f}, {0, 0}, {96, 96});
        Image* glowImage = UiKit::Picture(glow, "ui/glow");
        RectTransform* spent = UiKit::Rect(world, "Spent", st, {0.5f, 0.5f}, {0, 0}, {60, 60});
        Image* spentImage = UiKit::Picture(spent, "ui/star-empty");
        RectTransform* shine = UiKit::Rect(world, "Star", st, {0.5f, 0.5f}, {0, 0}, {70, 70});
        Image* starImage = UiKit::Picture(shine, "ui/star");
        RectTransform* diamond = UiKit::Rect(world, "Diamond", st, {0.5f, 0.5f}, {0, 0}, {56, 56});
        Image* diamondImage = UiKit::Picture(diamond, "ui/diamond");
        RectTransform* number = UiKit::Rect(world, "Count", st, {0.5f, 0.5f}, {0, -52}, {70, 34});
        Text* numberText = UiKit::Label(number, "", 24, UiStyle::Ink);
        numberText->SetBold(true);
        // The element type is spelled out because the list mixes Image and Text pointers, and a
        // plain braced list could not settle on a common type by itself.
        for (Graphic* g :
             std::initializer_list<Graphic*>{glowImage, spentImage, starImage, diamondImage, numberText})
            g->SetRaycastTarget(false);
        Progress::DailyStarWidget::Layout layout;
        layout.day = look.day;
        layout.award = look.award;
        layout.glow = glowImage;
        layout.star = starImage;
        layout.count = numberText;
        layout.inactive = spentImage;
        layout.diamond = diamondImage;
        stars.push_back(star->GetGameObject()->AddComponent<Progress::DailyStarWidget>(layout));
    }
    // The window component was made in BuildWindow, before any card existed, because the cards
    // need its frame as their parent. That is why the parts arrive through a separate call and not
    // with SetLayout.
    window->SetParts(days, stars, fillImage);

    auto* take = UiKit::TextButton(world, "Take", f, "ui/button-green", {0.5f, 0.5f}, {0, -322},
                                   UiStyle::WideButtonSize, "dailyTake", UiStyle::LeafDark);
    take->OnClick().Connect([window] { window->TakeAward(); });
    return window->GetGameObject();
}

// -------------------------------------------------------------------------------------------- [Chapter]

constexpr float RowHeight = 150;
// Used both to register the row builder and to tell the spawner which template to create, so the
// two cannot drift apart.
constexpr const char* RowTemplate = "UI/ProgressRow";

// Builds one chapter row with the parts of its different states at once. Done mark, lock and
// farmer overlap around x = -190, and the present and the chicken share x = 190. Nothing is chosen
// here: ProgressItemWidget receives the parts and has to show those that fit its state.
GameObject* ProgressRow(World& world, Transform* parent)
{
    RectTransform* row =
        UiKit::Rect(world, "ProgressItemWidget", parent, {0.5f, 1.0f}, {0, 0}, {560, RowHeight});
    Transform* r = &row->GetTransform();
    Progress::ProgressItemWidget::Layout layout;
    // Adds one picture to the row, untouched by the pointer and with its proportions kept. Since
    // later parts cover earlier ones, the order of the calls below is the drawing order: plate,
    // glow and lines first, icons after them.
    auto part = [&](const std::string& name, const std::string& picture, Vec2 at, Vec2 size,
                    Color color = Color::White())
    {
        RectTransform* rect = UiKit::Rect(world, name, r, {0.5f, 0.5f}, at, size);
        Image* image = UiKit::Picture(rect, picture, color);
        image->SetRaycastTarget(false);
        image->SetPreserveAspect(true);
        return image;
    };
    layout.lockBackground =
        part("LockBackground", "ui/plate", {0, 0}, {560, 130}, UiStyle::Muted)->GetGameObject();
    layout.glow = part("Glow", "ui/glow", {-190, 0}, {200, 200})->GetGameObject();
    // Each line is half a row high: the top one spans y from 0 to 75 and the bottom one from -75
    // to 0. Together they cover the 150 of a row, so the lines of rows placed RowHeight apart meet
    // without a gap. They are separate objects so that either half can be shown alone.
    layout.progressLineTop =
        part("LineTop", "ui/progress-line", {-190, RowHeight / 4}, {24, RowHeight / 2}, UiStyle::Leaf)
            ->GetGameObject();
    layout.progressLineBottom =
        part("LineBottom", "ui/progress-line", {-190, -RowHeight / 4}, {24, RowHeight / 2}, UiStyle::Leaf)
            ->GetGameObject();
    layout.wrathsLeft = part("WreathLeft", "ui/wreath", {-245, 0}, {50, 100})->GetGameObject();
    layout.wrathsRight = part("WreathRight", "ui/wreath", {-135, 0}, {50, 100})->GetGameObject();
    // The right wreath is the left picture mirrored by a negative x scale. Both stand 55 units
    // from the icons' centre at -190.
    layout.wrathsRight->GetTransform().SetLocalScale({-1, 1});
    layout.doneIcon = part("DoneIcon", "ui/done-mark", {-190, 0}, {80, 80})->GetGameObject();
    layout.lockIcon = part("LockIcon", "ui/lock", {-190, 0}, {64, 64})->GetGameObject();
    layout.avatarIcon = part("Avatar", "ui/farmer", {-190, 4}, {96, 116})->GetGameObject();
    layout.awardBg = part("AwardBg", "ui/icon-frame", {190, 0}, {110, 110})->GetGameObject();
    layout.awardIcon = part("AwardIcon", "ui/present", {190, 0}, {84, 84});
    layout.chickenBg =
        part("ChickenBg", "ui/icon-frame", {190, 0}, {120, 120}, UiStyle::Sun)->GetGameObject();
    layout.chickenIcon =
        part("ChickenIcon", Animals::AnimalTemplates::BreedSprite(Model::FarmType::Chicken, 1, 0), {190, 0},
             {90, 90})
            ->GetGameObject();
    RectTransform* number =
        UiKit::Rect(world, "PartText", &layout.doneIcon->GetTransform(), {0.5f, 0.5f}, {0, 0}, {60, 40});
    layout.partText = UiKit::Label(number, "", 1, UiStyle::Ink);
    // The row shows no number: the label has font size 1 and is switched off, yet partText still
    // points to a real Text for the widget to use.
    number->GetGameObject()->SetActive(false);
    RectTransform* name = UiKit::Rect(world, "PartName", r, {0.5f, 0.5f}, {10, 0}, {240, 60});
    layout.partName = UiKit::Label(name, "", UiStyle::LabelSize, UiStyle::Ink);
    layout.partName->SetBold(true);
    layout.partName->SetRaycastTarget(false);
    layout.elementHeight = RowHeight;
    layout.presentIcons = {"ui/present", "ui/diamond"};
    row->GetGameObject()->AddComponent<Progress::ProgressItemWidget>(layout);
    return row->GetGameObject();
}

// Template builder for the chapter window. Its rows are not made here; the spawner on the column
// gets the row template's name, the row height and the visible range. From 300 down to -360 that
// range is 660 units, or 4.4 rows of 150.
GameObject* FarmProgressWindowTemplate(World& world, Transform* parent)
{
    RectTransform* frame = nullptr;
    auto* window = BuildWindow<Progress::FarmProgressWindow>(world, parent, Modals::FarmProgressWindow,
                                                             UiStyle::WindowSize, "progressTitle", &frame);
    Transform* f = &frame->GetTransform();
    // The column has no height, so its top edge coincides with the frame's centre. Rows are
    // anchored to the top of their parent, which makes their y an offset from that centre.
    RectTransform* column = UiKit::Rect(world, "Column", f, {0.5f, 0.5f}, {0, 0}, {560, 0});
    // A fully transparent layer over the whole window that still catches presses. Its parent is
    // the window's root, not the frame, and it is created after the frame, so while active it lies
    // over the close button as well. The spawner holds the object as blockButton.
    RectTransform* block = UiKit::Fill(world, "Block", &window->GetGameObject()->GetTransform());
    UiKit::Picture(block, "ui/hint-shade", Color{1, 1, 1, 0});
    auto* blockButton = block->GetGameObject()->AddComponent<Button>();
    Progress::ProgressItemsSpawner::Settings track;
    track.rowTemplate = RowTemplate;
    track.container = column;
    track.itemHeight = RowHeight;
    track.viewTop = 300;
    track.viewBottom = -360;
    track.window = window;
    track.blockButton = block->GetGameObject();
    auto* spawner = column->GetGameObject()->AddComponent<Progress::ProgressItemsSpawner>(track);
    // Connected only now because the handler needs the spawner, and the spawner's settings in turn
    // need the block object.
    blockButton->OnClick().Connect([spawner] { spawner->OnBlockClick(); });
    return window->GetGameObject();
}

// The award views of the chapter flight: a picture and, for a herd, its count.
Progress::ProgressAwardAnimation* AwardView(World& world, Transform* parent, const std::string& name,
                                            const std::string& picture, bool count)
{
    RectTransform* view = UiKit::Rect(world, name, parent, {0.5f, 0.5f}, {0, 0}, {300, 300});
    RectTransform* image =
        UiKit::Rect(world, "Image", &view->GetTransform(), {0.5f, 0.5f}, {0, 0}, {260, 260});
    Progress::ProgressAwardAnimation::Layout layout;
    layout.image = UiKit::Picture(image, picture);
    layout.image->SetPreserveAspect(true);
    layout.image->SetRaycastTarget(false);
    // Without a count no label is made and the layout's count field keeps its default value.
    if (count)
    {
        RectTransform* text =
            UiKit::Rect(world, "Count", &view->GetTransform(), {0.5f, 0.5f}, {90, -100}, {160, 80});
        layout.count = UiKit::Label(text, "", 60, Color::White());
        layout.count->SetBold(true);
        layout.count->SetOutline(4, UiStyle::Ink);
    }
    layout.targetScale = 1.25f;
    auto* animation = view->GetGameObject()->AddComponent<Progress::ProgressAwardAnimation>(layout);
    // Hidden once fully set up, so an award view stays out of sight until something activates it.
    view->GetGameObject()->SetActive(false);
    return animation;
}

// Builds the full-screen award scene of a finished chapter under the heads-up display: a backdrop,
// five hidden award views and a star burst. ProgressItemAnimation gets them all through its
// settings, and a press on the backdrop goes to its OnClick.
void ChapterFlight(World& world, Transform* hud, Components::Resources::FlyingResourcesSpawner* flights)
{
    using Animals::AnimalTemplates;
    RectTransform* root = UiKit::Rect(world, "ProgressItemAnimation", hud, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Transform* r = &root->GetTransform();
    // The root has no size, so a stretched child would have none either; the backdrop gets fixed
    // dimensions large enough to cover the screen. It comes first so that the awards are drawn
    // over it.
    RectTransform* bg = UiKit::Rect(world, "Background", r, {0.5f, 0.5f}, {0, 0}, {2000, 3000});
    UiKit::Picture(bg, "ui/hint-shade", UiStyle::Backdrop);
    auto* bgButton = bg->GetGameObject()->AddComponent<Button>();
    Progress::ProgressItemAnimation::Settings values;
    values.bg = bg->GetGameObject();
    values.resourceSpawner = flights;
    values.diamondAward = AwardView(world, r, "DiamondAward", "ui/diamond", false);
    values.sheepAward =
        AwardView(world, r, "SheepAward", AnimalTemplates::BreedSprite(Model::FarmType::Sheep, 0, 0), true);
    values.chickenAward = AwardView(world, r, "ChickenAward",
                                    AnimalTemplates::BreedSprite(Model::FarmType::Chicken, 0, 0), true);
    values.cowAward =
        AwardView(world, r, "CowAward", AnimalTemplates::BreedSprite(Model::FarmType::Cow, 0, 0), true);
    values.chickenFarmAward = AwardView(world, r, "ChickenFarmAward",
                                        AnimalTemplates::BreedSprite(Model::FarmType::Chicken, 12, 0), false);
    Components::Animations::BurstAnimation::Settings burst;
    burst.pieceTemplate = Animations::FxLayout::BurstPieceTemplate;
    burst.resources = Animations::FxLayout::FlyingResources();
    burst.type = Components::Animations::FlyingType::Star;
    // The burst lives on the same object as the animation and is added first, because the
    // animation takes a pointer to it.
    values.burstAnimation =
        root->GetGameObject()->AddComponent<Components::Animations::BurstAnimation>(burst);
    // Looked up once, while the display is being built, so the animal spawner has to be in the
    // world before BuildFarmHud is called.
    values.animalSpawner = world.FindObjectOfType<Components::Animals::AnimalSpawner>();
    auto* animation = root->GetGameObject()->AddComponent<Progress::ProgressItemAnimation>(values);
    bgButton->OnClick().Connect([animation] { animation->OnClick(); });
}

} // namespace

// The one place where a card's template name is formed. Register, the board's slide animation and
// the task list all use it, so a farm's cards are found under the name they were stored with. A
// farm named "Sheep" would give "HUD/TaskCardSheep".
std::string ProgressLayout::CardTemplate(Model::FarmType farm)
{
    return "HUD/TaskCard" + std::string(Model::FarmTypeName(farm));
}

// Assembles the board and everything around it under hud.hud, and returns the board's widget. The
// steps follow what the components need from each other: done mark and slide animation before
// TaskBoardWidget, then the list, then the help component, which takes both widgets. The modal and
// hints controllers are looked up first and must already exist.
TaskBoardWidget* ProgressLayout::BuildFarmHud(World& world, const FarmHud& hud)
{
    auto* modals = world.FindObjectOfType<::Orvelle::UI::Windows::ModalController>();
    auto* hints = world.FindObjectOfType<::Orvelle::UI::Hints::HintsController>();
    Transform* root = hud.hud;

    // The list sits behind the board: its cards fan out from under it.
    RectTransform* list = UiKit::Rect(world, "TasksListWidget", root, {0.5f, 1.0f}, {0, BoardY}, BoardSize);
    RectTransform* cards =
        UiKit::Rect(world, "Cards", &list->GetTransform(), {0.5f, 0.5f}, {0, 0}, BoardSize);
    RectTransform* board = UiKit::Rect(world, "TaskBoardWidget", root, {0.5f, 1.0f}, {0, BoardY}, BoardSize);
    UiKit::Picture(board, "ui/task-board");
    auto* boardButton = board->GetGameObject()->AddComponent<Button>();
    // Only the pressed colour is replaced; the other states keep the defaults of ColorBlock.
    ColorBlock colors;
    colors.pressed = Color::Hex(0xe8e0d0);
    boardButton->SetColors(colors);
    TaskFace face = Face(world, &board->GetTransform());

    // This button belongs to mainInfo and comes and goes with the task's text, lying over the
    // right part of the progress line. The next-chapter button and the farm-done text hang on the
    // board itself, so they can be shown while mainInfo is off.
    auto* take = UiKit::TextButton(world, "Button", &face.mainInfo->GetTransform(), "ui/button-green",
                                   {0.5f, 0.5f}, {40, -44}, {210, 76}, "taskTake", UiStyle::LeafDark);
    auto* donePart = UiKit::TextButton(world, "DonePart", &board->GetTransform(), "ui/button-orange",
                                       {0.5f, 0.5f}, {0, 0}, {440, 112}, "taskNextChapter", UiStyle::SunDark);
    RectTransform* doneFarm =
        UiKit::Rect(world, "DoneFarm", &board->GetTransform(), {0.5f, 0.5f}, {0, 0}, {580, 150});
    Text* doneFarmText = UiKit::LocalizedLabel(doneFarm, "taskFarmDone", 30, UiStyle::Ink);
    doneFarmText->SetBold(true);
    Button* listButton = UiKit::RoundButton(world, "ListButton", &face.mainInfo->GetTransform(),
                                            "ui/button-round-list", {0.5f, 0.5f}, {262, -44}, {84, 84});
    // A child of the display's root and not of the board, so it stays in place while the board
    // slides.
    Button* progressButton = UiKit::RoundButton(world, "ProgressButton", root, "ui/button-round-progress",
                                                {0.5f, 1.0f}, {-290, BoardY - 62}, {84, 84});

    // The heads-up chapter widget, when the heads-up display has one, pulses on a taken award and catches the
    // done marks; otherwise the chapter control beside the board does.
    GameObject* partWidget = world.Find("FarmPartWidget");
    // The search sees only objects that exist by now, so a chapter widget has to be built before
    // this method runs to be picked up.
    if (!partWidget)
        partWidget = progressButton->GetGameObject();

    // The done mark flies from the task's picture to the chapter widget.
    Components::Animations::DoneMarkAnimation::Settings mark;
    mark.markTemplate = Animations::FxLayout::DoneMarkTemplate;
    mark.resources = Animations::FxLayout::FlyingResources();
    mark.doneMarkTarget = partWidget;
    RectTransform* marks = UiKit::Rect(world, "DoneMarks", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* doneMark = marks->GetGameObject()->AddComponent<Components::Animations::DoneMarkAnimation>(mark);

    // mainX and mainY repeat the position the board was built at, so the resting point of the
    // slide is the original place. The animation also gets the farm's card template, whose size
    // and position match the board.
    TaskBoardAnimationController::Settings moves;
    moves.taskBoard = board;
    moves.cardTemplate = CardTemplate(hud.farm);
    moves.farm = hud.farm;
    moves.startX = BoardStartX;
    moves.mainX = 0;
    moves.endX = BoardEndX;
    moves.duration = BoardSlideSeconds;
    moves.offsetY = BoardBounce;
    moves.mainY = BoardY;
    auto* animation = board->GetGameObject()->AddComponent<TaskBoardAnimationController>(moves);

    TaskBoardWidget::Settings values;
    values.icon = face.icon;
    values.title = face.title;
    values.progressText = face.progress;
    values.awardCount = face.awardCount;
    values.awardIcon = face.awardIcon;
    values.takeButton = take->GetGameObject();
    values.donepartButton = donePart->GetGameObject();
    values.doneFarmText = doneFarm->GetGameObject();
    values.mainInfo = face.mainInfo;
    values.awardGroup = face.awardGroup;
    values.partWidget = partWidget;
    values.awardIcons = AwardIcons;
    values.farm = hud.farm;
    values.animationController = animation;
    values.taskComponent = hud.tasks;
    values.resourcesSpawner = hud.flights;
    values.doneMarkAnimation = doneMark;
    values.modalController = modals;
    auto* widget = board->GetGameObject()->AddComponent<TaskBoardWidget>(values);
    take->OnClick().Connect([widget] { widget->OnTakeButton(); });
    donePart->OnClick().Connect([widget] { widget->OnDonePart(); });

    TasksListWidget::Settings rows;
    rows.rectComponent = cards;
    rows.cardTemplate = CardTemplate(hud.farm);
    rows.progressButton = progressButton->GetGameObject()->GetComponent<RectTransform>();
    rows.elementHeight = ListRowHeight;
    rows.autoCloseSeconds = ListAutoClose;
    rows.taskComponent = hud.tasks;
    rows.hintsController = hints;
    rows.modalController = modals;
    auto* listWidget = list->GetGameObject()->AddComponent<TasksListWidget>(rows);
    // Buttons on and beside the board keep plain pointers to the list's widget, which sits in a
    // neighbouring tree under the same root. Board and list therefore have to be removed together.
    listButton->OnClick().Connect([listWidget] { listWidget->SwitchState(); });
    progressButton->OnClick().Connect([listWidget] { listWidget->OpenProgressWindow(); });

    TaskHelpComponent::Settings help;
    help.listWidget = listWidget;
    help.taskBoard = widget;
    help.territorySpawner = hud.territories;
    help.taskComponent = hud.tasks;
    help.hintsController = hints;
    help.followPoint = hud.followPoint;
    auto* helper = board->GetGameObject()->AddComponent<TaskHelpComponent>(help);
    boardButton->OnClick().Connect([helper] { helper->OnTaskBoardClick(); });

    // Built after the board and the list so that its backdrop covers them.
    ChapterFlight(world, root, hud.flights);

    // Created without a parent, so it stands apart from the display's tree and is not removed
    // along with it.
    GameObject* automatic = world.CreateObject("ShowWindowController");
    automatic->AddComponent<::Orvelle::UI::Windows::ShowWindowController>(AutomaticWindowDelay);
    return widget;
}

// Stores the builders under their names; no object is created here. Each builder runs later, when
// its template is requested, and gets the world and the parent at that moment. Cards, rows and
// windows can be created by name only after this call.
void ProgressLayout::Register(World& world)
{
    // One template per farm, made by the same function. The farm is captured by value because the
    // stored builder outlives the loop variable.
    for (Model::FarmType farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
        world.RegisterTemplate(CardTemplate(farm),
                               [farm](World& w, Transform* parent) { return TaskCard(w, parent, farm); });
    // Window paths come from the shared WindowUtils helper and not from literals here, so they
    // follow the naming of the Modals values.
    auto path = [](Modals kind)
    { return ::Orvelle::UI::Windows::WindowUtils::TemplatePath(::Orvelle::UI::Windows::ModalsName(kind)); };
    world.RegisterTemplate(path(Modals::DailyWindow), DailyWindowTemplate);
    world.RegisterTemplate(path(Modals::FarmProgressWindow), FarmProgressWindowTemplate);
    world.RegisterTemplate(RowTemplate, ProgressRow);
}

} // namespace Orvelle::Layouts::UI
