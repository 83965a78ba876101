/*
 * Registers the three farm scenes and builds one on demand from the templates, camera rig,
 * interface and field. Build works in order of dependence: camera and heads-up display first, then
 * the territory grid, then the services that join these for the animals, and last the windows,
 * task board and tutorial, which need nearly all of them. Pointers made early are handed to later
 * builders, so moving a step up means checking what it takes.
 */
#include "game/Layouts/Farm/FarmScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Resources/FlyingResourcesSpawner.h"
#include "game/Components/Resources/ResourceComponent.h"
#include "game/Components/Session/Economy/CheckTaskComponent.h"
#include "game/Components/Territories/BordersControllerComponent.h"
#include "game/Components/Territories/TerritorySpawner.h"
#include "game/Layouts/Animals/AnimalTemplates.h"
#include "game/Layouts/Animations/CameraRigLayout.h"
#include "game/Layouts/Animations/FxLayout.h"
#include "game/Layouts/Farm/FarmFieldServices.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Layouts/Farm/TerritoryTemplates.h"
#include "game/Layouts/UI/FieldWindowTemplates.h"
#include "game/Layouts/UI/HintLayout.h"
#include "game/Layouts/UI/HudLayout.h"
#include "game/Layouts/UI/ModalLayer.h"
#include "game/Layouts/UI/ProgressLayout.h"
#include "game/Layouts/UI/TutorialLayout.h"
#include "game/Layouts/UI/UiKit.h"
#include "game/Layouts/UI/UiStyle.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/ModalController.h"
#include "game/Utils/Cameras/FollowPointController.h"
#include "game/Utils/Cameras/InterfaceState.h"
#include "game/Utils/LayerUtils.h"

#include <initializer_list>

namespace Orvelle::Layouts::Farm
{

using namespace Engine;
using L = FarmLayout;
using UI::UiKit;
using UI::UiStyle;

namespace
{

// The picture spans the whole camera range plus one half-view of 5.6 beyond each end: 3.9875 +
// 19.6125 + 11.2 = 34.8 high, centred at y -7.8125. It is 22.4 wide, which leaves room at the
// sides for broad screens.
void Background(World& world)
{
    GameObject* meadow = world.CreateObject("Meadow");
    const float height = L::ViewTop - L::ViewBottom + 2.0f * L::CameraSize;
    meadow->GetTransform().SetPosition({L::CameraX, (L::ViewTop + L::ViewBottom) / 2.0f});
    auto* renderer = meadow->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite("field/meadow"));
    renderer->SetSize({4.0f * L::CameraSize, height});
    renderer->SetSortingLayerName(L::BackgroundLayer);
}

// Colliders on the forests' layer all round the grid: animals meet them like forests.
void Edges(World& world, Transform* parent)
{
    const float width = L::FieldRight - L::FieldLeft;
    const float height = L::TopOffset - L::FieldBottom;
    const float midX = (L::FieldLeft + L::FieldRight) / 2.0f;
    const float midY = (L::TopOffset + L::FieldBottom) / 2.0f;
    // Thickness of the strips. Each is shifted outward by half of it, so its inner face lies
    // exactly on the grid's outline.
    const float t = 1.0f;
    struct Edge
    {
        const char* name;
        Vec2 at, size;
    };
    // The top strip, for example, is centred at y 0.9375 + 0.5 = 1.4375. Top and bottom are 5.625
    // + 2 = 7.625 wide, which closes the corners that the side strips, only as high as the grid,
    // leave open.
    for (const Edge& e : {Edge{"EdgeTop", {midX, L::TopOffset + t / 2}, {width + 2 * t, t}},
                          Edge{"EdgeBottom", {midX, L::FieldBottom - t / 2}, {width + 2 * t, t}},
                          Edge{"EdgeLeft", {L::FieldLeft - t / 2, midY}, {t, height}},
                          Edge{"EdgeRight", {L::FieldRight + t / 2, midY}, {t, height}}})
    {
        GameObject* o = world.CreateObject(e.name, parent);
        o->SetLayer(Animals::AnimalTemplates::ClosedLayer);
        o->GetTransform().SetPosition(e.at);
        o->AddComponent<BoxCollider2D>(e.size, Vec2{}, true);
    }
}

void HintBubble(World& world)
{
    GameObject* canvasObject = world.CreateObject("HintCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    // One below the modal canvas, so that windows are ordered above the hint.
    canvas->SetSortOrder(UI::ModalLayer::CanvasSortOrder - 1);
    UI::HintLayout::Build(world, &canvasObject->GetTransform(),
                          {.y = L::HintY, .delay = L::HintDelay, .duration = L::HintFade, .hidden = true});
}

} // namespace

std::string FarmScenes::SceneName(Model::FarmType farm)
{
    return std::string(Model::FarmTypeName(farm)) + "Farm";
}

// Stores a builder for each farm under its scene name; no scene is built here. The farm is
// captured by value because the loop variable is gone by the time a builder runs.
void RegisterFarmScenes(World& world)
{
    Animals::AnimalTemplates::Register(world);
    Animations::FxLayout::Register(world);
    TerritoryTemplates::Register(world);
    for (Model::FarmType farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
        world.RegisterScene(FarmScenes::SceneName(farm), [farm](World& w) { FarmScenes::Build(w, farm); });
}

void FarmScenes::Build(World& world, Model::FarmType farm, const Options& options)
{
    // Missing physics is only logged, and the build goes on, so the scene can still be put
    // together for display.
    if (!PhysicsSystem::Of(world))
        Log::Once("farm.physics",
                  "the farm scene is built in a world without physics: animals and taps will not work");
    // The closed territory's template stands for all three sets: if it is absent they are all
    // registered here, which lets Build run without RegisterFarmScenes. Code that registers
    // TerritoryTemplates alone would make this step skip the animals and effects.
    if (!world.HasTemplate(TerritoryTemplates::Closed))
    {
        Animals::AnimalTemplates::Register(world);
        Animations::FxLayout::Register(world);
        TerritoryTemplates::Register(world);
    }
    // Animals get a layer between the field and the front, and dragged things get the last one.
    SortingLayers::Configure({L::BackgroundLayer, L::FieldLayer, "Default", Utils::LayerUtils::AnimalLayer,
                              L::FrontLayer, Utils::LayerUtils::DragLayer});

    world.BeginBuild();
    Background(world);

    Animations::CameraRigLayout::Values camera;
    camera.initialSize = L::CameraSize;
    // Starts with the view's upper edge on the top limit: 3.9875 - 5.6 = -1.6125 for the centre.
    camera.start = {L::CameraX, L::ViewTop - L::CameraSize};
    camera.fieldTop = L::ViewTop;
    camera.fieldBottom = L::ViewBottom;
    const Animations::CameraRigLayout::Rig rig = Animations::CameraRigLayout::Build(world, camera);
    if (rig.camera)
        rig.camera->SetBackgroundColor(Color::Hex(0x7cb44a));

    ::Orvelle::UI::Windows::ModalController* modals = UI::ModalLayer::Build(world);
    HintBubble(world);
    const UI::HudLayout::Built hud = UI::HudLayout::Build(world, farm);
    Components::Resources::FlyingResourcesSpawner* flights = hud.flights;

    GameObject* tasks = world.CreateObject("Tasks");
    auto* check = tasks->AddComponent<Components::Session::CheckTaskComponent>();
    // The session is optional: without one the task check is still created and passed on, just
    // with no session set here.
    if (auto* session = Model::GameSession::Find(world))
        check->SetGameSession(session);

    GameObject* field = world.CreateObject("Field");
    Edges(world, &field->GetTransform());
    Components::Resources::ResourceComponent::Container(world);

    GameObject* grid = world.CreateObject("Territories", &field->GetTransform());
    // The borders controller and the spawner refer to each other. The controller is made first so
    // that it can go into the spawner's settings, and SetSpawner below closes the circle.
    auto* borders = grid->AddComponent<Components::Territories::BordersControllerComponent>();
    Components::Territories::TerritorySpawner::Settings territories;
    territories.templates = TerritoryTemplates::Set();
    territories.size = L::CellSize;
    territories.topOffset = L::TopOffset;
    territories.bordersController = borders;
    territories.followPoint = rig.followPoint ? rig.followPoint->GetGameObject() : nullptr;
    territories.previewFarm = options.previewFarm;
    territories.previewFarmType = farm;
    auto* spawner = grid->AddComponent<Components::Territories::TerritorySpawner>(territories);
    borders->SetSpawner(spawner);

    // Has to come after the spawner, the rig and the heads-up display, whose parts it refers to,
    // and before the animal spawner, which takes the finished services as its scene.
    FarmFieldServices::Settings services;
    services.territories = spawner;
    services.followPoint = rig.followPoint;
    services.flights = flights;
    auto* scene = field->AddComponent<FarmFieldServices>(services);
    // Placed at (1.875, 0), the centre of the middle column in row 0. The services sit on the
    // field object, the parent given here, and must outlive this spawner.
    auto* animals = Animals::AnimalTemplates::BuildSpawner(world, farm, &field->GetTransform(),
                                                           {L::CellSize, 0.0f}, scene);
    // Done apart from HudLayout::Build because the animal spawner did not exist when the display
    // was made.
    UI::HudLayout::Connect(hud, modals, check, animals);
    UI::FieldWindowTemplates::AttachScene(world, {check, spawner, flights, animals, modals});

    // The task board, its list and help, and the windows that open by themselves.
    if (!world.HasTemplate(UI::ProgressLayout::CardTemplate(farm)))
        UI::ProgressLayout::Register(world);
    // The board goes under the same parent as the reward flights. Flights is dereferenced without
    // a test, so the heads-up display must have supplied it.
    UI::ProgressLayout::BuildFarmHud(
        world, {farm, flights->GetTransform().Parent(), check, flights, spawner, rig.followPoint});

    // Comes last, as it takes the windows, animals, task check, territories and follow point made
    // above.
    UI::TutorialLayout::Build(world, farm,
                              {modals, animals, check, spawner, rig.followPoint, options.previewFarm});
    world.EndBuild();
}

} // namespace Orvelle::Layouts::Farm
