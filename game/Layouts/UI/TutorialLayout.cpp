/*
 * Builds a farm's tutorial overlays as UI objects and wires them to the controller that runs them.
 * Each builder makes a canvas root, a dimming layer, a hidden overlay per step, and last the
 * controller component. Buttons are therefore wired before their controller exists: their actions
 * share a holder that is filled once the controller is added. Data goes the other way in the
 * settings, which carry the finished step objects, the background and the scene's components. On
 * the sheep farm the additional tutorials come first, because the sheep controller's settings take
 * their controller.
 */
#include "game/Layouts/UI/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/ObjectProbe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/Territory.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Components/Tutorial/AdditionalTutorialController.h"
#include "game/Components/Tutorial/MergeAnimationComponent.h"
#include "game/Components/Tutorial/SheepTutorialController.h"
#include "game/Components/Tutorial/TutorialController.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/UI/Buttons/MeshProButton.h"
#include "game/UI/Tutorial/TutorialCutOut.h"
#include "game/UI/Tutorial/TutorialFocus.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/FollowPointController.h"

#include <functional>
#include <memory>

namespace Orvelle::Layouts::UI
{

using namespace Engine;
using Components::Tutorial::AdditionalTutorialController;
using Components::Tutorial::AdditionalTutorialStep;
using Components::Tutorial::MergeAnimationComponent;
using Components::Tutorial::SheepTutorialController;
using Components::Tutorial::TutorialController;
using Components::Tutorial::TutorialStep;
using ::Orvelle::UI::Tutorial::TutorialCutOut;
using ::Orvelle::UI::Tutorial::TutorialFocus;
using F = Farm::FarmLayout;

namespace
{

// Layout values of the overlays (reference canvas units, y up from the centre).
constexpr Color DimColor{0.08f, 0.05f, 0.02f, 0.62f};
constexpr Vec2 BubbleSize{700, 260};
constexpr Vec2 BubbleHome{0, -120};
constexpr Vec2 FarmerSize{180, 216};
// The panel sits against the bubble's right edge, so it covers x 210 to 700 of the bubble's 700
// units, and the farmer's picture, centred at 95, covers 5 to 185. Widening either one closes the
// gap where the triangle sits.
constexpr Vec2 PanelSize{490, 244};
constexpr Vec2 OkSize{250, 96};
constexpr float OkDrop = 12; // the button's centre above the panel's lower edge: it hangs below the text
constexpr float OkRoom = 70; // of the panel's height, left to the button
constexpr float TextSize = 27;
constexpr Vec2 HandSize{120, 140};
// Anchored at the canvas's lower left corner with its centre at (170, 230), the button covers x 20
// to 320 and y 190 to 270.
constexpr Vec2 SkipSize{300, 80};
constexpr Vec2 SkipAnchor{0.0f, 0.0f}; // bottom left: the top strip and the task board stay readable
constexpr Vec2 SkipAt{170, 230};       // just above the collector button
constexpr Vec2 BarSize{160, 36};
// Smaller than the bar by 16 units in both directions, which leaves a frame of 8 units on each
// side of the fill.
constexpr Vec2 BarFillSize{144, 20};
constexpr Vec2 MergeHandStart{0, -60};
constexpr Vec2 SheepHole{1.3f, 1.3f}; // world units round a sheep
constexpr Vec2 CellHole{F::CellSize, F::CellSize};
constexpr float SheepStepDelay = 1.0f;
constexpr float WalkStepDelay = 2.6f; // the sheep's walk ends before the next step shows

// Cells of the sheep farm's tutorial (column, row) and world points on them.
constexpr Vec2 CellCentre(int x, int y)
{
    // Rows count towards negative y, hence the minus sign: cell (2, 1) lies two cells to the right
    // of the world's origin and one below it, and cell (0, 0) is centred on the origin itself.
    return {F::CellSize * static_cast<float>(x), -F::CellSize * static_cast<float>(y)};
}

using Action = std::function<void()>;

GameObject* Root(World& world, const std::string& name, int order)
{
    GameObject* root = world.CreateObject(name);
    root->AddComponent<Canvas>()->SetSortOrder(order);
    return root;
}

// Sets the raycast flag explicitly in both cases, so that decorative pictures let taps through to
// what lies behind them. The dimming panes and the catcher pass true, because they have to receive
// taps.
Image* Flat(RectTransform* rect, const std::string& picture, bool raycast = false,
            Color color = Color::White())
{
    Image* image = UiKit::Picture(rect, picture, color);
    image->SetRaycastTarget(raycast);
    return image;
}

// The object needs a picture that takes raycasts for its taps to arrive, so callers put Flat with
// raycast on it first.
Button* OnTap(GameObject* object, Action action)
{
    auto* button = object->AddComponent<Button>();
    button->OnClick().Connect(std::move(action));
    return button;
}

// Makes the dimming from four panes and a ring that all start at zero size and are handed to the
// cut-out component. The background object goes out through the last parameter; callers switch it
// off after building the steps and pass it to their controller.
TutorialCutOut* DimmingLayer(World& world, Transform* root, const char* name, Action onClick,
                             GameObject** out)
{
    RectTransform* background = UiKit::Fill(world, name, root);
    background->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
    TutorialCutOut::Settings settings;
    // The position in this list is also the index in settings.panes: 0 top, 1 bottom, 2 left, 3
    // right. Reordering the names would change which slot a pane lands in.
    const char* names[4] = {"Top", "Bottom", "Left", "Right"};
    for (int i = 0; i < 4; ++i)
    {
        RectTransform* pane =
            UiKit::Rect(world, names[i], &background->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
        Flat(pane, "", true, DimColor);
        // The action is copied, not moved, because all four panes need it: a tap on any dimmed
        // part does the same thing.
        OnTap(pane->GetGameObject(), onClick);
        settings.panes[static_cast<size_t>(i)] = pane;
    }
    RectTransform* ring =
        UiKit::Rect(world, "Ring", &background->GetTransform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    Flat(ring, "ui/tutorial-ring");
    settings.ring = ring;
    *out = background->GetGameObject();
    return background->GetGameObject()->AddComponent<TutorialCutOut>(settings);
}

// Filled by position in the step tables, so the order of the fields matters. The tables leave out
// woolBar, and BuildSheep sets it for step 40.
struct StepLook
{
    std::string name;
    std::string textKey;
    std::vector<TutorialFocus::Target> targets;
    Action ok;              // the bubble's button (none: no button)
    bool okOnlyWhenMissing; // the button stands in for a target that is not there
    bool woolBar = false;   // a bar rides above the target (the sheep's wool in step 40)
};

// Plain pointers into the scene for the caller's wiring; they own nothing. The bar and its fill
// stay null unless the step asked for a wool bar.
struct BuiltStep
{
    GameObject* object = nullptr;
    TutorialFocus* focus = nullptr;
    GameObject* hand = nullptr;
    GameObject* bar = nullptr;
    Image* barFill = nullptr;
};

// Builds one overlay, gives its parts to a TutorialFocus and registers that with the canvas's
// shared cut-out. The overlay is still active on return, and the callers switch it off.
BuiltStep StepOverlay(World& world, Transform* parent, StepLook look, TutorialCutOut* cutOut)
{
    BuiltStep built;
    RectTransform* root = UiKit::Fill(world, look.name, parent);
    built.object = root->GetGameObject();
    Transform* at = &root->GetTransform();

    // Invisible because of the clear colour, yet still a raycast target, so it can take a tap. Its
    // size starts at zero and its rectangle goes to the focus component.
    RectTransform* catcher = UiKit::Rect(world, "Catch", at, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Flat(catcher, "", true, Color::Clear());
    catcher->GetGameObject()->SetTag(ObjectProbe::StandInTag);

    // The picture is a child of the pointer, so the hand can be hidden without touching the
    // pointer, which the focus component holds. Step 40 relies on this.
    RectTransform* pointer = UiKit::Rect(world, "Pointer", at, {0.5f, 0.5f}, {0, 0}, HandSize);
    RectTransform* hand = UiKit::Fill(world, "Hand", &pointer->GetTransform());
    Flat(hand, "ui/tutorial-hand");
    built.hand = hand->GetGameObject();

    RectTransform* bubble = UiKit::Rect(world, "Bubble", at, {0.5f, 0.5f}, BubbleHome, BubbleSize);
    RectTransform* farmer =
        UiKit::Rect(world, "Farmer", &bubble->GetTransform(), {0.0f, 0.5f}, {95, 0}, FarmerSize);
    Flat(farmer, "ui/farmer");
    RectTransform* panel =
        UiKit::Rect(world, "TextBg", &bubble->GetTransform(), {1.0f, 0.5f}, {-PanelSize.x / 2, 0}, PanelSize);
    Flat(panel, "ui/hint-panel");
    // Centred at x 194 of the bubble and 36 wide, it reaches from 176 to 212 and so overlaps the
    // panel's left edge at 210 by two units, leaving no visible gap.
    RectTransform* triangle = UiKit::Rect(world, "Triangle", &bubble->GetTransform(), {1.0f, 0.5f},
                                          {-PanelSize.x - 16, 10}, {36, 48});
    Flat(triangle, "ui/hint-triangle");
    // An empty action means no button. This one flag decides both the room left for the text and
    // whether the button is made, so the two can't disagree.
    const bool withOk = static_cast<bool>(look.ok);
    // With a button the text is 244 - 30 - 70 = 144 high and moved up by 35, so it covers 85 to
    // 229 above the panel's lower edge, while the button's top is at 60. Without one it is 214
    // high and centred, with 15 free above and below.
    RectTransform* text =
        UiKit::Rect(world, "Text", &panel->GetTransform(), {0.5f, 0.5f}, {0, withOk ? OkRoom / 2 : 0.0f},
                    {PanelSize.x - 44, withOk ? PanelSize.y - 30 - OkRoom : PanelSize.y - 30});
    Text* label = UiKit::LocalizedLabel(text, look.textKey, TextSize, UiStyle::Ink);
    label->SetWrap(true);
    label->SetRaycastTarget(false);

    TutorialFocus::Settings focus;
    focus.name = look.name;
    focus.targets = std::move(look.targets);
    focus.catcher = catcher;
    focus.pointer = pointer;
    focus.bubble = bubble;
    if (look.woolBar)
    {
        RectTransform* bar = UiKit::Rect(world, "Bar", at, {0.5f, 0.5f}, {0, 0}, BarSize);
        Flat(bar, "ui/tutorial-bar");
        RectTransform* fill =
            UiKit::Rect(world, "Fill", &bar->GetTransform(), {0.5f, 0.5f}, {0, 0}, BarFillSize);
        Image* fillImage = Flat(fill, "ui/tutorial-bar-fill");
        // Filled from the left and starting at 0, the bar looks empty at first; raising the fill
        // amount makes it grow to the right without resizing the rectangle.
        fillImage->SetType(Image::Type::Filled);
        fillImage->SetFillMethod(Image::FillMethod::Horizontal);
        fillImage->SetFillOrigin(Image::Origin::Left);
        fillImage->SetFillAmount(0);
        bar->GetGameObject()->SetActive(false);
        focus.above = bar;
        built.bar = bar->GetGameObject();
        built.barFill = fillImage;
    }
    if (withOk)
    {
        auto* ok = UiKit::TextButton(world, "Ok", &panel->GetTransform(), "ui/button-green", {0.5f, 0.0f},
                                     {0, OkDrop}, OkSize, "ok", UiStyle::LeafDark);
        ok->OnClick().Connect(look.ok);
        // Handed over as the fallback just for steps whose button stands in for a target. In the
        // other steps that have a button, the focus component is not told about it.
        if (look.okOnlyWhenMissing)
            focus.fallback = ok->GetGameObject()->GetComponent<RectTransform>();
    }
    // The component takes its settings when it is added, so the bar and the fallback button have
    // to be made before this line.
    built.focus = root->GetGameObject()->AddComponent<TutorialFocus>(focus);
    // Wired after the focus exists, since the tap is passed on to it. The reference is checked at
    // tap time, so a tap after the focus is gone does nothing.
    OnTap(catcher->GetGameObject(),
          [f = Ref<TutorialFocus>(built.focus)]
          {
              if (auto* live = f.Get())
                  live->TapHole();
          });
    cutOut->AddStep(built.focus);
    return built;
}

// A world point as a point of a canvas, through the main camera.
std::function<std::optional<Vec2>(Vec2)> WorldToCanvas(Canvas* canvas)
{
    // Goes from world to screen to canvas, looking up the main camera at each call, so a moved or
    // replaced camera is followed. Gives no point when there is no main camera or the canvas is
    // gone, and callers must handle that.
    return [c = Ref<Canvas>(canvas)](Vec2 world) -> std::optional<Vec2>
    {
        Camera* camera = Camera::Main();
        Canvas* live = c.Get();
        if (!camera || !live)
            return std::nullopt;
        return live->ScreenToCanvasPoint(camera->WorldToScreenPoint(world));
    };
}

// The object of a grid cell, found when needed (the grid rebuilds cells that change kind).
TutorialFocus::Target CellTarget(Components::Territories::TerritorySpawner* territories, int x, int y)
{
    TutorialFocus::Target target;
    target.fieldSize = CellHole;
    target.padding = {6, 6};
    target.fieldObject = [grid = Ref<Components::Territories::TerritorySpawner>(territories), x,
                          y]() -> GameObject*
    {
        auto* live = grid.Get();
        if (!live)
            return nullptr;
        // Searches the current list at each call instead of keeping a pointer that a rebuilt cell
        // would leave stale. The result is null when no territory has this column and row.
        for (auto* territory : live->Territories())
            if (territory->Position.X == x && territory->Position.Y == y)
                return territory->GetGameObject();
        return nullptr;
    };
    return target;
}

GameObject* SkipControl(World& world, Transform* root, Action skip)
{
    auto* button = UiKit::TextButton(world, "Skip", root, "ui/button-orange", SkipAnchor, SkipAt, SkipSize,
                                     "tutorialSkip", UiStyle::SunDark);
    button->OnClick().Connect(std::move(skip));
    return button->GetGameObject();
}

AdditionalTutorialController* BuildAdditional(World& world, const TutorialLayout::Scene& scene)
{
    GameObject* root = Root(world, "AdditionalTutorialController", TutorialLayout::AdditionalSortOrder);
    // Breaks a circle: the steps' actions need the controller, but the controller takes the
    // finished steps in its settings. The actions share this holder, which stays empty until the
    // end of the function, and do nothing while it is.
    auto holder = std::make_shared<Ref<AdditionalTutorialController>>();
    // Turns a member function without arguments into an action that looks the controller up when
    // it runs.
    auto call = [holder](void (AdditionalTutorialController::*done)()) -> Action
    {
        return [holder, done]
        {
            if (auto* c = holder->Get())
                (c->*done)();
        };
    };
    GameObject* background = nullptr;
    // Taps on the dimming do nothing in these tutorials, unlike in the farm's first tutorial,
    // where they reach OnBackgroundClick. The steps end through their button or, for the
    // collector, through the target itself.
    TutorialCutOut* cutOut = DimmingLayer(
        world, &root->GetTransform(), "Background", [] {}, &background);

    using C = AdditionalTutorialController;
    // The id is both the overlay's object name and the key under which the controller gets the
    // step. An empty path means no interface target.
    struct Row
    {
        const char* id;
        const char* text;
        std::string path;
        void (C::*done)();
        bool onlyWhenMissing;
    };
    const Row rows[] = {
        {"collector", "tutorialCollector", "HUD/CollectorButtonWidget/Button", &C::DoneCollectorTutorial,
         true},
        {"balance", "tutorialBalance", "HUD/BalanceBarWidget", &C::DoneBalanceTutorial, false},
        {"cave1", "tutorialCave1", "", &C::DoneCaveTutor1, false},
        {"cave2", "tutorialCave2", "", &C::DoneCaveTutor2, false},
        {"cave3", "tutorialCave3", "", &C::DoneCaveTutor3, false},
        {"boost1", "tutorialBoost1", "", &C::DoneBoostTutor1, false},
        {"boost2", "tutorialBoost2", "", &C::DoneBoostTutor2, false},
    };
    C::Settings settings;
    for (const Row& row : rows)
    {
        StepLook look{row.id, row.text, {}, call(row.done), row.onlyWhenMissing};
        if (!row.path.empty())
        {
            TutorialFocus::Target target;
            target.path = row.path;
            if (row.onlyWhenMissing)
                target.onTap = call(row.done);
            look.targets.push_back(target);
        }
        // Compared as a string, because == on two char pointers would compare addresses. This step
        // points at the grid cell (0, 0), which a path can't name.
        if (std::string(row.id) == "cave1")
            look.targets.push_back(CellTarget(scene.territories, 0, 0));
        BuiltStep step = StepOverlay(world, &root->GetTransform(), std::move(look), cutOut);
        step.object->SetActive(false);
        settings.steps.emplace_back(row.id, step.object);
    }
    background->SetActive(false);
    settings.background = background;
    // The centre of cell (2, 1), moved 0.3 to the left and 0.2 down in world units.
    settings.cave2Position = CellCentre(2, 1) + Vec2{-0.3f, -0.2f};
    settings.animalSpawner = scene.animals;
    settings.modalController = scene.modals;
    settings.followPoint = scene.followPoint;
    // Added last, once its settings are complete. Filling the holder right after this brings the
    // buttons made above to life.
    auto* controller = root->AddComponent<AdditionalTutorialController>(settings);
    *holder = controller;
    return controller;
}

TutorialController* BuildSheep(World& world, const TutorialLayout::Scene& scene,
                               AdditionalTutorialController* additional)
{
    GameObject* root = Root(world, "SheepTutorialController", TutorialLayout::CanvasSortOrder);
    auto* canvas = root->GetComponent<Canvas>();
    auto holder = std::make_shared<Ref<SheepTutorialController>>();
    auto call = [holder](void (SheepTutorialController::*action)()) -> Action
    {
        return [holder, action]
        {
            if (auto* c = holder->Get())
                (c->*action)();
        };
    };
    // Asks the controller for the cell at the time of the call, so the tables below can name cells
    // before the controller exists. Until then the result is null.
    auto cell = [holder](int x, int y)
    {
        return [holder, x, y]() -> GameObject*
        {
            auto* c = holder->Get();
            return c ? c->CellObject(x, y) : nullptr;
        };
    };
    auto firstSheep = [holder]() -> GameObject*
    {
        auto* c = holder->Get();
        return c ? c->FirstAnimal() : nullptr;
    };
    // Without a tap action the target is still pointed at, but this layout attaches nothing to it;
    // the window targets of steps 20, 30 and 80 are like that.
    auto uiTarget = [](std::string path, Action tap = {})
    {
        TutorialFocus::Target t;
        t.path = std::move(path);
        t.onTap = std::move(tap);
        return t;
    };
    auto fieldTarget = [](std::function<GameObject*()> find, Vec2 size, Action tap = {})
    {
        TutorialFocus::Target t;
        t.fieldObject = std::move(find);
        t.fieldSize = size;
        t.onTap = std::move(tap);
        t.padding = {6, 6};
        return t;
    };

    GameObject* background = nullptr;
    TutorialCutOut* cutOut = DimmingLayer(world, &root->GetTransform(), "Background",
                                          call(&SheepTutorialController::OnBackgroundClick), &background);

    using S = SheepTutorialController;
    // The land window keeps its choices on its frame.
    const std::string window = "ModalUICanvas/SetTerritoryWindow/Frame/";
    // In this table step plus doneCount gives the next row's step: 60 + 10 = 70, 70 + 5 = 75, 75 +
    // 5 = 80. The last row gives 100, past lastStep. Keep this in mind when adding a step in
    // between.
    struct Row
    {
        int step;
        int doneCount;
        float delay;
        StepLook look;
    };
    std::vector<Row> rows;
    rows.push_back({10,
                    10,
                    WalkStepDelay,
                    {"Step10",
                     "tutorialSheep10",
                     {uiTarget("HUD/BuyButtonWidget/Button", call(&S::DoneStep10))},
                     call(&S::DoneStep10),
                     true}});
    // Two targets, the window's choice first and then the cell, whose tap reports progress. The
    // empty action means the bubble has no button. Steps 30 and 80 have the same shape with
    // another choice and cell.
    rows.push_back(
        {20,
         10,
         WalkStepDelay,
         {"Step20",
          "tutorialSheep20",
          {uiTarget(window + "Pasture"), fieldTarget(cell(2, 1), CellHole, call(&S::ProgressStep20))},
          {},
          false}});
    rows.push_back({30,
                    10,
                    SheepStepDelay,
                    {"Step30",
                     "tutorialSheep30",
                     {uiTarget(window + "Pond"), fieldTarget(cell(1, 1), CellHole, call(&S::ProgressStep30))},
                     {},
                     false}});
    // The sheep is looked up when needed and has no tap action here; the Ok button reports the
    // progress and stands in when there is no sheep to point at.
    rows.push_back({40,
                    10,
                    SheepStepDelay,
                    {"Step40",
                     "tutorialSheep40",
                     {fieldTarget(firstSheep, SheepHole)},
                     call(&S::ProgressStep40),
                     true}});
    rows.push_back({50,
                    10,
                    SheepStepDelay,
                    {"Step50",
                     "tutorialSheep50",
                     {uiTarget("HUD/BuyButtonWidget/Button", call(&S::DoneStep50))},
                     call(&S::DoneStep50),
                     true}});
    rows.push_back({60,
                    10,
                    SheepStepDelay,
                    {"Step60",
                     "tutorialSheep60",
                     {uiTarget("HUD/TaskBoardWidget", call(&S::DoneStep60))},
                     call(&S::DoneStep60),
                     true}});
    rows.push_back({70,
                    5,
                    SheepStepDelay,
                    {"Step70",
                     "tutorialSheep70",
                     {fieldTarget(cell(1, 0), CellHole)},
                     call(&S::ProgressStep70),
                     false}});
    // No target at all, so the bubble's button is the one control that this overlay itself offers.
    rows.push_back({75, 5, SheepStepDelay, {"Step75", "tutorialSheep75", {}, call(&S::DoneStep75), false}});
    rows.push_back(
        {80,
         10,
         SheepStepDelay,
         {"Step80",
          "tutorialSheep80",
          {uiTarget(window + "Repository"), fieldTarget(cell(0, 1), CellHole, call(&S::ProgressStep80))},
          {},
          false}});
    rows.push_back({90,
                    10,
                    SheepStepDelay,
                    {"Step90",
                     "tutorialSheep90",
                     {uiTarget("HUD/CollectorButtonWidget/Button", call(&S::DoneStep90))},
                     call(&S::DoneStep90),
                     true}});

    S::Settings settings;
    S::SheepSettings sheep;
    for (Row& row : rows)
    {
        const int step = row.step;
        // Has to be set before the look is moved into StepOverlay, which reads it to decide
        // whether to build the bar.
        row.look.woolBar = step == 40;
        BuiltStep built = StepOverlay(world, &root->GetTransform(), std::move(row.look), cutOut);
        if (step == 40)
        {
            // The hand shows only once the wool is ready; until then the bar grows over the sheep.
            sheep.animalProgressBar = built.bar;
            sheep.animalBarImage = built.barFill;
            sheep.arrowStep40 = built.hand;
            built.hand->SetActive(false);
        }
        built.object->SetActive(false);
        settings.steps.emplace_back(step, built.object, row.doneCount, false, row.delay);
    }

    // The merge hand: from a sheep to the pen, again and again, while step 70 waits for the merge.
    RectTransform* mergeRoot = UiKit::Fill(world, "MergeHand", &root->GetTransform());
    RectTransform* mergeHand =
        UiKit::Rect(world, "Hand", &mergeRoot->GetTransform(), {0.5f, 0.5f}, {0, 0}, HandSize);
    Flat(mergeHand, "ui/tutorial-hand");
    mergeHand->GetGameObject()->SetActive(false);
    MergeAnimationComponent::Settings merge;
    merge.startPosition = MergeHandStart;
    merge.animalSpawner = scene.animals;
    merge.worldToCanvas = WorldToCanvas(canvas);
    // The pen's cell is looked up at each call, so the hand follows a rebuilt cell; without a pen
    // there is no position.
    merge.penPosition = [find = cell(1, 0)]() -> std::optional<Vec2>
    {
        GameObject* pen = find();
        if (!pen)
            return std::nullopt;
        return pen->GetTransform().Position();
    };
    auto* mergeComponent = mergeRoot->GetGameObject()->AddComponent<MergeAnimationComponent>(merge);
    mergeRoot->GetGameObject()->SetActive(false);

    GameObject* skip = SkipControl(world, &root->GetTransform(), call(&S::SkipTutorial));
    skip->SetActive(false);
    background->SetActive(false);

    settings.farm = Model::FarmType::Sheep;
    settings.background = background;
    settings.firstStep = 10;
    settings.lastStep = 99;
    settings.modalController = scene.modals;
    settings.skipTutorial = skip;
    settings.additional = additional;
    settings.previewFarm = scene.previewFarm;
    sheep.step10Position = CellCentre(1, 1);
    sheep.step20Position = CellCentre(2, 1);
    sheep.step75Position = CellCentre(2, 1) + Vec2{-0.25f, 0.3f};
    sheep.step70Component = mergeComponent;
    sheep.animalSpawner = scene.animals;
    sheep.checkTasks = scene.tasks;
    sheep.territories = scene.territories;
    // Both settings are moved from here, so they must be complete by now and can't be read
    // afterwards.
    auto* controller = root->AddComponent<SheepTutorialController>(std::move(settings), std::move(sheep));
    *holder = controller;
    // The controller's settings already hold the merge component, so the link back can be made
    // only now, after both exist.
    mergeComponent->SetController(controller);
    return controller;
}

// The chicken and the cow farm: one welcome step that any tap, or its button, finishes.
TutorialController* BuildOther(World& world, Model::FarmType farm, const TutorialLayout::Scene& scene)
{
    GameObject* root = Root(world, "TutorialController", TutorialLayout::CanvasSortOrder);
    auto holder = std::make_shared<Ref<TutorialController>>();
    auto done = [holder]
    {
        if (auto* c = holder->Get())
            c->DoneCurrentStep();
    };
    auto click = [holder]
    {
        if (auto* c = holder->Get())
            c->OnBackgroundClick();
    };
    GameObject* background = nullptr;
    TutorialCutOut* cutOut = DimmingLayer(world, &root->GetTransform(), "Background", click, &background);
    // Any farm other than the chicken one gets the cow's text; the sheep farm never comes here,
    // because Build sends it to BuildSheep.
    const char* text = farm == Model::FarmType::Chicken ? "tutorialChicken" : "tutorialCow";
    BuiltStep built = StepOverlay(world, &root->GetTransform(), {"Step0", text, {}, done, false}, cutOut);
    built.object->SetActive(false);
    background->SetActive(false);
    TutorialController::Settings settings;
    settings.farm = farm;
    settings.background = background;
    // The single step 0 has a count of 10, and 0 + 10 lies past lastStep 9, the same pattern as at
    // the end of the sheep table.
    settings.firstStep = 0;
    settings.lastStep = 9;
    settings.previewFarm = scene.previewFarm;
    settings.modalController = scene.modals;
    settings.steps.emplace_back(0, built.object, 10, true, SheepStepDelay);
    auto* controller = root->AddComponent<TutorialController>(std::move(settings));
    *holder = controller;
    return controller;
}

} // namespace

// Keeps the whole construction between BeginBuild and EndBuild, so a new branch must not return
// early. The caller gets the farm's first tutorial; the additional controller is passed on through
// the sheep settings and not returned.
TutorialController* TutorialLayout::Build(World& world, Model::FarmType farm, const Scene& scene)
{
    world.BeginBuild();
    TutorialController* controller = nullptr;
    if (farm == Model::FarmType::Sheep)
        controller = BuildSheep(world, scene, BuildAdditional(world, scene));
    else
        controller = BuildOther(world, farm, scene);
    world.EndBuild();
    return controller;
}

} // namespace Orvelle::Layouts::UI
