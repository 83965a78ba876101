/*
 * Builds the farm animals and their small effect objects in code and registers them with the World
 * as named templates. Register stores one builder per farm and breed, plus the egg, marks,
 * firework and produce flight; the builders run later, when a template is instantiated.
 * BuildAnimal creates the pictures and sensors first, then the components that point at them, and
 * last the subscriptions that join the components. BuildSpawner hands the same template names to
 * the spawners, so its names and ranges must agree with those in Register.
 */
#include "game/Layouts/Animals/AnimalTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Components/Animals/AnimalAnimationComponent.h"
#include "game/Components/Animals/AnimalEffects.h"
#include "game/Components/Animals/AnimalHeartSpawner.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/ControlVolumeComponent.h"
#include "game/Components/Animals/DragComponent.h"
#include "game/Components/Animals/DragStateComponent.h"
#include "game/Components/Animals/FlyingResourceSpawner.h"
#include "game/Components/Animals/HornControllerComponent.h"
#include "game/Components/Animals/MergeComponent.h"
#include "game/Components/Animals/ResourceSpawner.h"
#include "game/Components/Animals/RisingMarkComponent.h"
#include "game/Components/Animals/SortLayerComponent.h"
#include "game/Components/Animals/StatusComponent.h"
#include "game/Components/Animals/UpdateDepthComponent.h"
#include "game/Components/Animals/WoolComponent.h"
#include "game/Utils/LayerUtils.h"

namespace Orvelle::Layouts::Animals
{

using namespace Orvelle::Components::Animals;
using Engine::GameObject;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Transform;
using Engine::Vec2;
using Engine::World;
using Model::FarmType;

namespace
{
// Layout values of an animal.
constexpr float PixelsPerUnit = 200.0f;
// A higher value draws the same picture smaller: 260 pixels span 1 unit here and 1.3 units at
// PixelsPerUnit.
constexpr float MarkPixelsPerUnit = 260.0f;
constexpr float BodyRadius = 0.42f;        // pick-up and merge circle at scale 1
constexpr float ClosedSensorRadius = 0.3f; // touches forests and the field's edge
// Between the other two radii, so at any scale the closed sensor is the smallest circle and the
// body the largest.
constexpr float AnimalSensorRadius = 0.36f;
constexpr float Speed = 0.45f;
constexpr float AnimalSize = 0.4f;
constexpr float MergeRadius = 0.45f;
constexpr float HeartCooldown = 9.0f;
constexpr float BalanceCooldown = 6.0f;
constexpr float ProduceFlight = 0.3f;

// Values other than Chicken and Cow fall through to Sheep, as in FarmFolder, so object names and
// picture folders stay in step.
const char* FarmName(FarmType farm)
{
    switch (farm)
    {
    case FarmType::Chicken:
        return "Chicken";
    case FarmType::Cow:
        return "Cow";
    default:
        return "Sheep";
    }
}

const char* FarmFolder(FarmType farm)
{
    switch (farm)
    {
    case FarmType::Chicken:
        return "chicken";
    case FarmType::Cow:
        return "cow";
    default:
        return "sheep";
    }
}

// Higher breeds are drawn larger; the diamond animal is mid-sized.
float BreedScale(int breed)
{
    // Breed 1 gives 0.66 and breed 5 gives 0.66 + 0.04 * 4 = 0.82. Breed 0 is off this line: its
    // 0.95 falls between the results for 8 (0.94) and 9 (0.98).
    return breed == 0 ? 0.95f : 0.66f + 0.04f * static_cast<float>(breed - 1);
}

// Adds a child object with one renderer and returns the renderer. The position is in the parent's
// space, so a picture under Visual is scaled with it, while one under the root needs its offset
// scaled by the caller.
SpriteRenderer* Picture(World& world, const std::string& name, Transform* parent, const Sprite& sprite,
                        Vec2 local = {}, const char* layer = Utils::LayerUtils::AnimalLayer)
{
    GameObject* object = world.CreateObject(name, parent);
    object->GetTransform().SetLocalPosition(local);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(layer);
    return renderer;
}

Engine::Collider2D* Sensor(World& world, const char* name, Transform* parent, float radius)
{
    GameObject* object = world.CreateObject(name, parent);
    return object->AddComponent<Engine::CircleCollider2D>(radius, Vec2{}, true);
}

// Runs once per animal made from a template. The lambdas subscribed at the end hold plain pointers
// to components of this same root, so those components must stay on the animal as long as the
// events can fire.
GameObject* BuildAnimal(World& world, Transform* parent, FarmType farm, int breed)
{
    // The root itself stays unscaled. The scale goes onto Visual, and is multiplied by hand into
    // the colliders, horns and marks that hang on the root; a new child of the root needs the same
    // treatment to fit its breed.
    const float scale = BreedScale(breed);
    const std::string folder = std::string("animals/") + FarmFolder(farm) + "/";
    // Scripts name animals by farm and breed: Sheep_3, and Sheep_3[1] for the second of them.
    GameObject* root = world.CreateObject(std::string(FarmName(farm)) + "_" + std::to_string(breed), parent);
    // The brain's animal mask and the merge mask below both look for this layer, so without it
    // other animals would not find this one by mask.
    root->SetLayer(AnimalTemplates::AnimalLayer);
    Transform* rootT = &root->GetTransform();

    // A kinematic body is moved by code and is not pushed by forces or contacts.
    auto* body = root->AddComponent<Engine::Rigidbody2D>(Engine::BodyType::Kinematic);
    body->SetFreezeRotation(true);
    // The radius follows the breed, 0.42 * 0.66 = 0.277 for breed 1, but the 0.05 offset is the
    // same for all of them.
    root->AddComponent<Engine::CircleCollider2D>(BodyRadius * scale, Vec2{0.0f, 0.05f}, true);

    // The drawn animal: mirrored with its facing and lifted while held.
    GameObject* visual = world.CreateObject("Visual", rootT);
    visual->GetTransform().SetLocalScale({scale, scale});
    Transform* visualT = &visual->GetTransform();
    // Two walk frames; the first is also the picture the body starts with.
    std::vector<Sprite> frames{Sprite(AnimalTemplates::BreedSprite(farm, breed, 0), PixelsPerUnit),
                               Sprite(AnimalTemplates::BreedSprite(farm, breed, 1), PixelsPerUnit)};
    SpriteRenderer* bodyPicture = Picture(world, "Body", visualT, frames[0]);
    // Three lists sort the renderers by receiver: extra goes to UpdateDepthComponent with the
    // body, mirrored to the animation, and lifted, declared further down, to SortLayerComponent. A
    // new picture has to be added to the lists whose handling it needs.
    std::vector<SpriteRenderer*> extra;
    std::vector<Engine::Ref<SpriteRenderer>> mirrored{bodyPicture};

    // Stays null except on sheep; the volume subscription near the end relies on that.
    WoolComponent* wool = nullptr;
    if (farm == FarmType::Sheep)
    {
        std::vector<Sprite> stages;
        // Wool pictures differ by breed and stage: breed 3 uses wool3_0 to wool3_3.
        for (int stage = 0; stage < 4; ++stage)
            stages.emplace_back(folder + "wool" + std::to_string(breed) + "_" + std::to_string(stage),
                                PixelsPerUnit);
        SpriteRenderer* woolPicture = Picture(world, "Wool", visualT, stages[0]);
        extra.push_back(woolPicture);
        mirrored.emplace_back(woolPicture);
        wool = root->AddComponent<WoolComponent>(WoolComponent::Settings{woolPicture, stages, stages});
    }

    HornControllerComponent* horns = nullptr;
    std::vector<SpriteRenderer*> lifted{bodyPicture};
    if (farm == FarmType::Cow)
    {
        std::vector<Sprite> stages;
        // Horn pictures depend on the stage alone, so the cow breeds share horn0 to horn3.
        for (int stage = 0; stage < 4; ++stage)
            stages.emplace_back(folder + "horn" + std::to_string(stage), PixelsPerUnit);
        // Scaled by hand because the horns hang on the root: breed 1 gets x = 0.36 * 0.66 = 0.238
        // and y = 0.33 * 0.66 = 0.218. The left horn uses the negated x and the same picture
        // flipped.
        const Vec2 head{0.36f * scale, 0.33f * scale};
        SpriteRenderer* right = Picture(world, "HornRight", rootT, stages[0], head);
        SpriteRenderer* left = Picture(world, "HornLeft", rootT, stages[0], {-head.x, head.y});
        left->SetFlipX(true);
        extra.push_back(right);
        extra.push_back(left);
        lifted.push_back(right);
        lifted.push_back(left);
        // The settings take the left horn before the right one, the reverse of the order in which
        // they are created.
        horns = root->AddComponent<HornControllerComponent>(
            HornControllerComponent::Settings{stages, left, right});
    }

    // The ready mark, over the head on the side the animal faces.
    const Sprite ready("animals/marks/ready", MarkPixelsPerUnit);
    // For breed 0 this is 0.32 * 0.95 = 0.304 across and 0.62 * 0.95 = 0.589 up, with the left
    // mark at the negated x.
    const Vec2 markAt{0.32f * scale, 0.62f * scale};
    SpriteRenderer* readyRight = Picture(world, "ReadyRight", rootT, ready, markAt);
    SpriteRenderer* readyLeft = Picture(world, "ReadyLeft", rootT, ready, {-markAt.x, markAt.y});
    // Both marks start hidden and are handed to StatusComponent below, so a fresh animal shows
    // neither.
    readyRight->GetGameObject()->SetActive(false);
    readyLeft->GetGameObject()->SetActive(false);
    extra.push_back(readyRight);
    extra.push_back(readyLeft);
    lifted.push_back(readyRight);
    lifted.push_back(readyLeft);

    // The sensors have to exist before the brain settings that point at them. For breed 1 their
    // radii are 0.198 and 0.238, inside the body's 0.277.
    auto* closedSensor = Sensor(world, "ClosedCheck", rootT, ClosedSensorRadius * scale);
    auto* animalSensor = Sensor(world, "AnimalCheck", rootT, AnimalSensorRadius * scale);

    // Speed, territory and animal size are the same for the whole range of breeds; the breed
    // reaches the brain as type and through the scaled sensors.
    BrainComponent::Settings brain;
    brain.speed = Speed;
    brain.territorySize = AnimalTemplates::TerritorySize;
    brain.animalSize = AnimalSize;
    brain.leftSide = AnimalTemplates::LeftSide;
    brain.rightSide = AnimalTemplates::RightSide;
    brain.lastColumn = AnimalTemplates::LastColumn;
    brain.topRow = AnimalTemplates::TopRow;
    brain.closedCheck = closedSensor;
    // The masks pair each sensor with what it looks for: closed areas for one, other animals for
    // the other.
    brain.closedMask = Engine::Layers::MaskOf(AnimalTemplates::ClosedLayer);
    brain.anotherAnimalCheck = animalSensor;
    brain.animalMask = Engine::Layers::MaskOf(AnimalTemplates::AnimalLayer);
    brain.type = breed;
    auto* brainComponent = root->AddComponent<BrainComponent>(brain);

    DragComponent::Settings drag;
    drag.mergeZoneLayer = Engine::Layers::MaskOf(AnimalTemplates::MergeZoneLayer);
    auto* dragComponent = root->AddComponent<DragComponent>(drag);
    auto* dragState = root->AddComponent<DragStateComponent>();
    // Merging searches the animals' own layer. MergeRadius is not multiplied by the scale, so
    // small and large breeds get the same value.
    auto* merge = root->AddComponent<MergeComponent>(
        MergeComponent::Settings{Engine::Layers::MaskOf(AnimalTemplates::AnimalLayer), MergeRadius});
    auto* volume = root->AddComponent<ControlVolumeComponent>(Model::Data::AnimalData::FullVolume);
    root->AddComponent<StatusComponent>(readyLeft->GetGameObject(), readyRight->GetGameObject());
    // By this point extra and lifted must be complete, with the horns and ready marks already
    // appended.
    root->AddComponent<UpdateDepthComponent>(bodyPicture, extra, true);
    auto* sortLayer = root->AddComponent<SortLayerComponent>(lifted);
    AnimalAnimationComponent::Settings animation;
    animation.body = bodyPicture;
    animation.walkFrames = frames;
    animation.mirrored = mirrored;
    animation.visual = visual;
    root->AddComponent<AnimalAnimationComponent>(animation);
    // Maps the effect name "firework" to its template, which Register supplies. The last value
    // follows the breed: 0.75 * 0.66 = 0.495 for breed 1.
    root->AddComponent<AnimalEffects>(
        std::vector<AnimalEffects::Entry>{{"firework", AnimalTemplates::FireworkTemplate}}, 0.75f * scale);

    // Reactions.
    dragComponent->OnDragStartEvent.Subscribe(
        [brainComponent, sortLayer, dragState]
        {
            // A drag start is passed to the brain, the sort layer and the drag state, in that
            // order.
            brainComponent->OnDragStart();
            sortLayer->OnDragStart();
            dragState->UpdateDragState(true);
        });
    // The end of a drag goes to the sort layer and the drag state; the brain gets no call from
    // this handler.
    dragComponent->OnDragEndEvent.Subscribe(
        [sortLayer, dragState]
        {
            sortLayer->OnDragEnd();
            dragState->UpdateDragState(false);
        });
    // A click acts on the volume alone. Wool, horns and produce follow from the volume's two
    // events subscribed below, so they need no click handling of their own.
    dragComponent->OnClickEvent.Subscribe([volume] { volume->ClearVolume(); });
    (void)merge;

    // At most one of the two pointers is set, by farm; on a chicken both are null and neither
    // subscription is made.
    if (wool)
        volume->OnVolumeUpdate.Subscribe([wool](int v) { wool->SetStage(v); });
    if (horns)
        volume->OnVolumeUpdate.Subscribe([horns](int v) { horns->SetStage(v); });
    // Chickens try to lay on volume updates and pass the new volume on, while the other farms send
    // produce flying on collected updates.
    if (farm == FarmType::Chicken)
    {
        ResourceSpawner::Settings eggs;
        eggs.eggTemplate = AnimalTemplates::EggTemplate;
        // Starts at breed 0, so a sprite's index in the list equals its breed.
        for (int b = 0; b < AnimalTemplates::BreedCount; ++b)
            eggs.eggSprites.emplace_back(AnimalTemplates::EggSprite(b), PixelsPerUnit);
        auto* layer = root->AddComponent<ResourceSpawner>(eggs);
        volume->OnVolumeUpdate.Subscribe([layer](int v) { layer->TrySpawnEgg(v); });
    }
    else
    {
        FlyingResourceSpawner::Settings flight;
        // Sheep get one entry per breed from 1 up, the same wool picture each time, so the list is
        // one shorter than BreedCount. Cows get a single milk entry.
        if (farm == FarmType::Sheep)
            for (int b = 1; b < AnimalTemplates::BreedCount; ++b)
                flight.sprites.emplace_back("animals/produce/wool", MarkPixelsPerUnit);
        else
            flight.sprites.emplace_back("animals/produce/milk", MarkPixelsPerUnit);
        flight.flyingTemplate = AnimalTemplates::ProduceFlightTemplate;
        flight.duration = ProduceFlight;
        auto* flying = root->AddComponent<FlyingResourceSpawner>(flight);
        // The number passed with the event is ignored: one update makes one Spawn call, whatever
        // the amount.
        volume->OnCollectedUpdate.Subscribe([flying](int) { flying->Spawn(); });
    }
    return root;
}

// Shared by the grass, water, boost and firework templates. They are drawn on the drag layer and
// differ in name, picture and motion settings.
GameObject* BuildMark(World& world, Transform* parent, const std::string& name, const Sprite& sprite,
                      RisingMarkComponent::Settings settings)
{
    GameObject* root = world.CreateObject(name, parent);
    auto* renderer = root->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(Utils::LayerUtils::DragLayer);
    root->AddComponent<RisingMarkComponent>(settings);
    return root;
}
} // namespace

// Register calls this before it adds the templates.
void AnimalTemplates::RegisterLayers()
{
    Engine::Layers::SetName(AnimalLayer, AnimalLayerName);
    Engine::Layers::SetName(ClosedLayer, ClosedLayerName);
    Engine::Layers::SetName(MergeZoneLayer, MergeZoneLayerName);
}

// Breed 3 of the sheep farm gives "Animals/Sheep3". The object built from it is named "Sheep_3",
// so the two strings are not interchangeable.
std::string AnimalTemplates::TemplateName(FarmType farm, int breed)
{
    return std::string("Animals/") + FarmName(farm) + std::to_string(breed);
}

// A multiplier of 2 gives "Animals/BoostX2". Register and BuildSpawner both take the name from
// here.
std::string AnimalTemplates::BoostMarkTemplate(int multiply)
{
    return "Animals/BoostX" + std::to_string(multiply);
}

// The farm's folder name appears twice: sheep, breed 3, frame 1 gives "animals/sheep/sheep3_1".
std::string AnimalTemplates::BreedSprite(FarmType farm, int breed, int frame)
{
    return std::string("animals/") + FarmFolder(farm) + "/" + FarmFolder(farm) + std::to_string(breed) + "_" +
           std::to_string(frame);
}

std::string AnimalTemplates::EggSprite(int breed)
{
    return "animals/chicken/egg" + std::to_string(breed);
}

void AnimalTemplates::Register(World& world)
{
    RegisterLayers();
    // Farm and breed are captured by value, since the builder runs after this loop has ended. It
    // builds in the World passed to it and does not capture the one registered with.
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
        for (int breed = 0; breed < BreedCount; ++breed)
            world.RegisterTemplate(TemplateName(farm, breed), [farm, breed](World& w, Transform* parent)
                                   { return BuildAnimal(w, parent, farm, breed); });

    world.RegisterTemplate(EggTemplate,
                           [](World& w, Transform* parent)
                           {
                               GameObject* egg = w.CreateObject("Egg", parent);
                               auto* renderer = egg->AddComponent<SpriteRenderer>();
                               // A fixed size, so the picture the egg's breed or its resource view sets keeps
                               // it.
                               renderer->SetSprite(Sprite(EggSprite(1), PixelsPerUnit));
                               renderer->SetSize(EggSize);
                               renderer->SetSortingLayerName(Utils::LayerUtils::AnimalLayer);
                               // The collider is fixed like the size, so eggs of different breeds
                               // have the same pick-up circle.
                               egg->AddComponent<Engine::CircleCollider2D>(0.22f, Vec2{}, true);
                               return egg;
                           });
    // One setting for the grass, water and boost marks. The builders hold copies because they
    // outlive this local.
    const RisingMarkComponent::Settings mark{0.55f, 1.0f, 1.6f};
    world.RegisterTemplate(GrassMarkTemplate,
                           [mark](World& w, Transform* parent) {
                               return BuildMark(w, parent, "GrassMark",
                                                Sprite("animals/marks/hunger", MarkPixelsPerUnit), mark);
                           });
    world.RegisterTemplate(WaterMarkTemplate,
                           [mark](World& w, Transform* parent) {
                               return BuildMark(w, parent, "WaterMark",
                                                Sprite("animals/marks/thirst", MarkPixelsPerUnit), mark);
                           });
    // Covers x2, x3 and x4, the same three that BuildSpawner lists; a further multiplier has to be
    // added in both places.
    for (int multiply = 2; multiply <= 4; ++multiply)
        world.RegisterTemplate(BoostMarkTemplate(multiply),
                               [mark, multiply](World& w, Transform* parent)
                               {
                                   return BuildMark(w, parent, "BoostX" + std::to_string(multiply),
                                                    Sprite("animals/marks/boost_x" + std::to_string(multiply),
                                                           MarkPixelsPerUnit),
                                                    mark);
                               });
    // The firework brings its own motion settings in place of the shared mark ones.
    world.RegisterTemplate(FireworkTemplate,
                           [](World& w, Transform* parent)
                           {
                               return BuildMark(w, parent, "Firework",
                                                Sprite("animals/fx/firework", PixelsPerUnit),
                                                RisingMarkComponent::Settings{0.0f, 2.2f, 0.7f});
                           });
    // Starts with the wool picture for any farm; FlyingResourceSpawner carries its own sprite
    // list, with milk for cows. No RisingMarkComponent is added, as the flight's duration is held
    // by that spawner.
    world.RegisterTemplate(ProduceFlightTemplate,
                           [](World& w, Transform* parent)
                           {
                               GameObject* flight = w.CreateObject("ProduceFlight", parent);
                               auto* renderer = flight->AddComponent<SpriteRenderer>();
                               renderer->SetSprite(Sprite("animals/produce/wool", MarkPixelsPerUnit));
                               renderer->SetSortingLayerName(Utils::LayerUtils::DragLayer);
                               return flight;
                           });
}

AnimalSpawner* AnimalTemplates::BuildSpawner(World& world, FarmType farm, Transform* parent, Vec2 position,
                                             IAnimalScene* scene)
{
    // Paired with EndBuild below, so a return added between the two would leave the build open.
    world.BeginBuild();
    GameObject* object = world.CreateObject("Animals", parent);
    // The object already has its parent, and this sets the position itself, not the local one as
    // Picture does.
    object->GetTransform().SetPosition(position);
    AnimalSpawner::Settings settings;
    // Pushed in breed order from 0, so the index in templates is the breed.
    for (int breed = 0; breed < BreedCount; ++breed)
        settings.templates.push_back(TemplateName(farm, breed));
    // The new "Animals" object doubles as the parent given to the spawner for its animals.
    settings.parent = object;
    settings.scene = scene;
    auto* spawner = object->AddComponent<AnimalSpawner>(settings);
    AnimalHeartSpawner::Settings marks;
    marks.heartCooldown = HeartCooldown;
    marks.balanceCooldown = BalanceCooldown;
    // The mark spawner points at the animal spawner, so that one has to be added first.
    marks.spawner = spawner;
    marks.grassMark = GrassMarkTemplate;
    marks.waterMark = WaterMarkTemplate;
    // In rising order from index 0, so multiplier m sits at index m - 2.
    marks.multiplies = {BoostMarkTemplate(2), BoostMarkTemplate(3), BoostMarkTemplate(4)};
    object->AddComponent<AnimalHeartSpawner>(marks);
    world.EndBuild();
    return spawner;
}

} // namespace Orvelle::Layouts::Animals
