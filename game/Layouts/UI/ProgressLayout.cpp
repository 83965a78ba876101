#include "game/Layouts/UI/ProgressLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/DoneMarkAnimation.h"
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
#include "game/UI/Windows/ShowWindowController.h"

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using ::Orvelle::UI::TaskBoard::InActiveTaskBoardWidget;
using ::Orvelle::UI::TaskBoard::TaskBoardAnimationController;
using ::Orvelle::UI::TaskBoard::TaskBoardWidget;
using ::Orvelle::UI::TaskBoard::TaskHelpComponent;
using ::Orvelle::UI::TaskBoard::TasksListWidget;

namespace
{

// ---------------------------------------------------------------------------------------------- [Board]

const std::array<std::string, 4> AwardIcons{"ui/coin-sheep", "ui/coin-chicken", "ui/coin-cow", "ui/diamond"};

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
    TaskFace face;
    RectTransform* info = UiKit::Fill(world, "MainInfo", plate);
    face.mainInfo = info->GetGameObject();
    Transform* root = &info->GetTransform();
    RectTransform* frame = UiKit::Rect(world, "IconFrame", root, {0.5f, 0.5f}, {-235, 0}, {140, 140});
    face.iconFrame = UiKit::Picture(frame, "ui/icon-frame");
    face.iconFrame->SetRaycastTarget(false);
    RectTransform* icon = UiKit::Rect(world, "Icon", root, {0.5f, 0.5f}, {-235, 2}, {112, 112});
    face.icon = UiKit::Picture(icon, "tasks/buy_animal");
    face.icon->SetRaycastTarget(false);
    face.icon->SetPreserveAspect(true);

    RectTransform* title = UiKit::Rect(world, "Title", root, {0.5f, 0.5f}, {-5, 26}, {300, 92});
    face.title = UiKit::Label(title, "", 26, UiStyle::Ink, TextAlign::MiddleLeft);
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
    RectTransform* awardIcon = UiKit::Rect(world, "AwardIcon", &award->GetTransform(), {0.5f, 0.5f}, {-42, 0}, {60, 60});
    face.awardIcon = UiKit::Picture(awardIcon, AwardIcons[3]);
    face.awardIcon->SetRaycastTarget(false);
    RectTransform* count = UiKit::Rect(world, "AwardCount", &award->GetTransform(), {0.5f, 0.5f}, {30, 0}, {84, 56});
    face.awardCount = UiKit::Label(count, "", 32, UiStyle::Ink, TextAlign::MiddleLeft);
    face.awardCount->SetBold(true);
    face.awardCount->SetWrap(false);
    face.awardCount->SetRaycastTarget(false);
    count->GetGameObject()->AddComponent<::Orvelle::UI::ShrinkToFit>(32.0f);
    return face;
}

GameObject* TaskCard(World& world, Transform* parent, Model::FarmType farm)
{
    RectTransform* card = UiKit::Rect(world, "TaskCard", parent, {0.5f, 1.0f}, {0, ProgressLayout::BoardY},
                                      ProgressLayout::BoardSize);
    Image* background = UiKit::Picture(card, "ui/task-card");
    background->SetRaycastTarget(false);
    TaskFace face = Face(world, &card->GetTransform());
    RectTransform* done = UiKit::Rect(world, "DoneIcon", &face.mainInfo->GetTransform(), {0.5f, 0.5f}, {-190, -44},
                                      {64, 64});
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
    layout.activeSprite = "ui/task-card";
    layout.disabledIcon = Color{1, 1, 1, 0.6f};
    layout.disabledFrame = UiStyle::Muted;
    layout.disabledText = UiStyle::LeafDark;
    layout.activeText = UiStyle::Ink;
    card->GetGameObject()->AddComponent<InActiveTaskBoardWidget>()->SetLayout(layout, farm);
    return card->GetGameObject();
}

} // namespace

std::string ProgressLayout::CardTemplate(Model::FarmType farm)
{
    return "HUD/TaskCard" + std::string(Model::FarmTypeName(farm));
}

TaskBoardWidget* ProgressLayout::BuildFarmHud(World& world, const FarmHud& hud)
{
    auto* modals = world.FindObjectOfType<::Orvelle::UI::Windows::ModalController>();
    auto* hints = world.FindObjectOfType<::Orvelle::UI::Hints::HintsController>();
    Transform* root = hud.hud;

    // The list sits behind the board: its cards fan out from under it.
    RectTransform* list = UiKit::Rect(world, "TasksListWidget", root, {0.5f, 1.0f}, {0, BoardY}, BoardSize);
    RectTransform* board = UiKit::Rect(world, "TaskBoardWidget", root, {0.5f, 1.0f}, {0, BoardY}, BoardSize);
    UiKit::Picture(board, "ui/task-board");
    auto* boardButton = board->GetGameObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.pressed = Color::Hex(0xe8e0d0);
    boardButton->SetColors(colors);
    TaskFace face = Face(world, &board->GetTransform());

    auto* take = UiKit::TextButton(world, "Button", &face.mainInfo->GetTransform(), "ui/button-green", {0.5f, 0.5f},
                                   {40, -44}, {210, 76}, "taskTake", UiStyle::LeafDark);
    auto* donePart = UiKit::TextButton(world, "DonePart", &board->GetTransform(), "ui/button-orange", {0.5f, 0.5f},
                                       {0, 0}, {440, 112}, "taskNextChapter", UiStyle::SunDark);
    RectTransform* doneFarm = UiKit::Rect(world, "DoneFarm", &board->GetTransform(), {0.5f, 0.5f}, {0, 0}, {580, 150});
    Text* doneFarmText = UiKit::LocalizedLabel(doneFarm, "taskFarmDone", 30, UiStyle::Ink);
    doneFarmText->SetBold(true);
    Button* listButton = UiKit::RoundButton(world, "ListButton", &face.mainInfo->GetTransform(),
                                            "ui/button-round-list", {0.5f, 0.5f}, {262, -44}, {84, 84});
    Button* progressButton = UiKit::RoundButton(world, "ProgressButton", root, "ui/button-round-progress",
                                                {0.5f, 1.0f}, {-290, BoardY - 62}, {84, 84});

    // The done mark flies from the task's picture to the chapter control.
    Components::Animations::DoneMarkAnimation::Settings mark;
    mark.markTemplate = Animations::FxLayout::DoneMarkTemplate;
    mark.resources = Animations::FxLayout::FlyingResources();
    mark.doneMarkTarget = progressButton->GetGameObject();
    RectTransform* marks = UiKit::Rect(world, "DoneMarks", root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* doneMark = marks->GetGameObject()->AddComponent<Components::Animations::DoneMarkAnimation>(mark);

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
    values.partWidget = progressButton->GetGameObject();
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
    rows.rectComponent = list;
    rows.cardTemplate = CardTemplate(hud.farm);
    rows.progressButton = progressButton->GetGameObject()->GetComponent<RectTransform>();
    rows.elementHeight = ListRowHeight;
    rows.autoCloseSeconds = ListAutoClose;
    rows.taskComponent = hud.tasks;
    rows.hintsController = hints;
    rows.modalController = modals;
    auto* listWidget = list->GetGameObject()->AddComponent<TasksListWidget>(rows);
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

    GameObject* automatic = world.CreateObject("ShowWindowController");
    automatic->AddComponent<::Orvelle::UI::Windows::ShowWindowController>(AutomaticWindowDelay);
    return widget;
}

void ProgressLayout::Register(World& world)
{
    for (Model::FarmType farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
        world.RegisterTemplate(CardTemplate(farm), [farm](World& w, Transform* parent) { return TaskCard(w, parent, farm); });
}

} // namespace Orvelle::Layouts::UI
