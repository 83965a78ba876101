/*
 * Builds the game objects behind the field's template names, with one builder function per
 * territory kind plus one each for the egg and the dust puff. The territory builders start from
 * Cell, hang pictures, fences, arrow and timers under its root, and then pass those objects to the
 * territory component through its settings. Parts are therefore made before the component whose
 * settings name them, while pulses and countdowns follow it because they need its pointer.
 * Register ties the builders to the names, and other components refer to the egg and the puff by
 * name alone.
 */
#include "game/Layouts/Farm/TerritoryTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animations/SpriteAnimation.h"
#include "game/Components/Resources/ResourceComponent.h"
#include "game/Components/SpawnComponent.h"
#include "game/Components/Territories/CaveTerritory.h"
#include "game/Components/Territories/ClosedTerritory.h"
#include "game/Components/Territories/CooldownComponent.h"
#include "game/Components/Territories/CooldownSkipControl.h"
#include "game/Components/Territories/CreateResourceComponent.h"
#include "game/Components/Territories/GrassTerritory.h"
#include "game/Components/Territories/HouseTerritory.h"
#include "game/Components/Territories/LockTerritoryComponent.h"
#include "game/Components/Territories/MergingTerritory.h"
#include "game/Components/Territories/NotPurchasedTerritory.h"
#include "game/Components/Territories/RepositoryTerritory.h"
#include "game/Components/Territories/WaterTerritory.h"
#include "game/Layouts/Animals/AnimalTemplates.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Utils/LayerUtils.h"

#include <algorithm>

namespace Orvelle::Layouts::Farm
{

using namespace Engine;
using namespace Components::Territories;
using L = FarmLayout;

namespace
{

// Text colour that Label gives the level, badge and timer texts.
constexpr Color Ink = Color::Hex(0x4a2e16);

// Adds the renderer to the object passed in, not to a child, so a builder that needs a second
// picture makes a Child for it first.
SpriteRenderer* Picture(GameObject* object, const std::string& picture, Vec2 size, const char* layer,
                        int order)
{
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(Sprite(picture));
    renderer->SetSize(size);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

// The position is local to the parent, so a part follows its cell, including the scaling that
// Pulse plays on the root.
GameObject* Child(World& w, const std::string& name, GameObject* parent, Vec2 at)
{
    GameObject* o = w.CreateObject(name, &parent->GetTransform());
    o->GetTransform().SetLocalPosition(at);
    return o;
}

// The text sits on a child of its own, and callers pass an order one above the plate's so that it
// is drawn over it. No text is set here.
WorldText* Label(World& w, GameObject* parent, Vec2 at, float size, const char* layer, int order)
{
    GameObject* o = Child(w, "Label", parent, at);
    auto* text = o->AddComponent<WorldText>();
    text->Style().size = size;
    text->Style().bold = true;
    text->Style().color = Ink;
    text->SetSortingLayerName(layer);
    text->SetSortingOrder(order);
    return text;
}

// The root of a cell: its tap area (on the forests' physics layer for forests) and its change effect.
GameObject* Cell(World& w, Transform* parent, const std::string& name, bool forest)
{
    GameObject* root = w.CreateObject(name, parent);
    if (forest)
        root->SetLayer(Animals::AnimalTemplates::ClosedLayer);
    // The tap area is exactly the cell's square, centred on the root.
    root->AddComponent<BoxCollider2D>(Vec2{L::CellSize, L::CellSize}, Vec2{}, true);
    Components::SpawnComponent::Settings effect;
    effect.templateName = TerritoryTemplates::ChangeEffect;
    root->AddComponent<Components::SpawnComponent>(effect);
    return root;
}

// Two objects share the work: the outer one keeps the resting height and is the one switched on
// and off, the inner picture bobs. Because the tween moves the inner one, it runs from 0 to
// ArrowBob whatever ArrowRise is.
TerritoryArrowSettings Arrow(World& w, GameObject* root)
{
    GameObject* arrow = Child(w, "Arrow", root, {0, L::ArrowRise});
    GameObject* picture = Child(w, "Picture", arrow, {});
    Picture(picture, "field/arrow", {L::ArrowWidth, L::ArrowHeight}, L::FrontLayer, L::OverlayOrder + 5);
    // Each leg takes 0.45 seconds and the yoyo runs it back, so a full up and down lasts 0.9
    // seconds.
    Tweens::MoveLocal(picture, {0, L::ArrowBob}, 0.45f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    arrow->SetActive(false);
    return {arrow, L::ArrowCooldown};
}

// Each piece is centred on an edge of the cell, so half of its thickness lies outside. Top and
// bottom span the full width and the sides the full height, which makes the pieces overlap at the
// corners and leaves no gap there.
Borders Fences(World& w, GameObject* root)
{
    const float half = L::CellSize / 2.0f;
    auto piece = [&](const char* name, Vec2 at, const char* picture, Vec2 size)
    {
        GameObject* o = Child(w, name, root, at);
        Picture(o, picture, size, L::FieldLayer, L::FenceOrder);
        return Ref<GameObject>(o);
    };
    Borders borders;
    borders.Top = piece("FenceTop", {0, half}, "field/fence_h", {L::CellSize, L::FenceThickness});
    borders.Bottom = piece("FenceBottom", {0, -half}, "field/fence_h", {L::CellSize, L::FenceThickness});
    borders.Left = piece("FenceLeft", {-half, 0}, "field/fence_v", {L::FenceThickness, L::CellSize});
    borders.Right = piece("FenceRight", {half, 0}, "field/fence_v", {L::FenceThickness, L::CellSize});
    return borders;
}

// The countdown display with its skip control, hidden until a countdown runs.
void Countdown(World& w, GameObject* root, Territory* territory)
{
    GameObject* display = Child(w, "Countdown", root, {0, L::CountdownY});
    Picture(display, "field/countdown", {L::CountdownWidth, L::CountdownHeight}, L::FrontLayer,
            L::OverlayOrder);
    // Territory countdowns stay below an hour: "MM:SS" is the widest timer.
    const float timerSize =
        TerritoryTemplates::FittedLabelSize("88:88", L::CountdownTextSize, L::CountdownTextRoom);
    WorldText* timer =
        Label(w, display, {L::CountdownTextX, 0}, timerSize, L::FrontLayer, L::OverlayOrder + 1);
    // The button's centre lies 0.45 of its size beyond the plate's right edge while its own half
    // width is 0.5, so it overlaps the plate by a twentieth of its size and looks attached.
    GameObject* skip = Child(w, "Skip", display, {L::CountdownWidth / 2.0f + L::SkipSize * 0.45f, 0});
    Picture(skip, "field/skip", {L::SkipSize, L::SkipSize}, L::FrontLayer, L::OverlayOrder + 1);
    // The tap circle matches the icon, so the rest of the plate does not belong to the skip
    // button.
    skip->AddComponent<CircleCollider2D>(L::SkipSize / 2.0f, Vec2{}, true);
    display->SetActive(false);
    CooldownComponent::Settings settings;
    settings.cooldownObject = display;
    settings.button = skip;
    settings.timer = timer;
    settings.territory = territory;
    // The component goes on the root, which stays active while the display is hidden. Its settings
    // need the skip object and the skip control needs the component, so the order is skip object,
    // cooldown, control.
    auto* cooldown = root->AddComponent<CooldownComponent>(settings);
    skip->AddComponent<CooldownSkipControl>(Ref<CooldownComponent>(cooldown));
}

// The forest is drawn on the root itself. The lock badge and the countdown come after the
// territory component, since both are given its pointer.
GameObject* BuildClosed(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "Forest", true);
    ClosedTerritory::Settings settings;
    // Filled in index order, so entry i is L::Forest(i). The settings carry the whole list as well
    // as the renderer, which starts on entry 0.
    for (int i = 0; i < TerritorySpawner::ForestCount; ++i)
        settings.forests.emplace_back(L::Forest(i));
    settings.forestSprite =
        Picture(root, L::Forest(0), {L::CellSize, L::CellSize}, L::FieldLayer, L::PictureOrder);
    settings.arrow = Arrow(w, root);
    auto* territory = root->AddComponent<ClosedTerritory>(settings);

    GameObject* badge = Child(w, "Lock", root, {0, L::BadgeY});
    Picture(badge, "field/lock_badge", {L::BadgeWidth, L::BadgeHeight}, L::FrontLayer, L::OverlayOrder);
    WorldText* label = Label(w, badge, {L::BadgeTextX, 0}, TerritoryTemplates::BadgeTextSize(), L::FrontLayer,
                             L::OverlayOrder + 1);
    // Sits on the badge, not on the root, and links the chapter label to the territory it belongs
    // to.
    badge->AddComponent<LockTerritoryComponent>(LockTerritoryComponent::Settings{label, territory});
    Countdown(w, root, territory);
    return root;
}

GameObject* BuildNotPurchased(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "Land", false);
    // Nothing in the settings refers to this renderer, unlike the forest's, so the component is
    // not handed a way to change the land's picture.
    Picture(root, "field/land", {L::CellSize, L::CellSize}, L::FieldLayer, L::PictureOrder);
    NotPurchasedTerritory::Settings settings;
    settings.borders = Fences(w, root);
    settings.arrow = Arrow(w, root);
    auto* territory = root->AddComponent<NotPurchasedTerritory>(settings);
    Countdown(w, root, territory);
    return root;
}

// Prepares what pasture, pond and repository have in common: one picture renderer, the sprites and
// level plate of each band, fences and arrow. It only creates objects and fills settings; the
// caller passes the result to its own component.
ImprovedTerritory::Settings Improved(World& w, GameObject* root, const std::string& kind, bool ground)
{
    ImprovedTerritory::Settings settings;
    if (ground)
        settings.grassRenderer =
            Picture(root, L::Ground(0), {L::CellSize, L::CellSize}, L::FieldLayer, L::GroundOrder);
    GameObject* picture = Child(w, "Picture", root, {});
    settings.renderer = Picture(picture, "", {L::CellSize, L::CellSize}, L::FieldLayer, L::PictureOrder);
    for (int band = 0; band < L::LevelBands; ++band)
    {
        // Bands are pushed in ascending order, so the index in `stages` equals the band. Band 0
        // takes the sprites L::Stage(kind, 0, 0) to L::Stage(kind, 0, 3), the ground L::Ground(0)
        // and the plate "Level0".
        TerritoryStageSettings stage;
        for (int s = 0; s < 4; ++s)
            stage.Sprites[static_cast<size_t>(s)] = Sprite(L::Stage(kind, band, s));
        stage.Grass = Sprite(L::Ground(band));
        // The plates of all bands share one spot, so each starts hidden; two shown together would
        // lie on top of each other.
        GameObject* plate = Child(w, "Level" + std::to_string(band), root, {L::LevelX, L::LevelY});
        Picture(plate, "field/level_plate", {L::LevelPlateSize, L::LevelPlateSize}, L::FieldLayer,
                L::LabelOrder);
        Label(w, plate, {}, L::LevelTextSize, L::FieldLayer, L::LabelOrder + 1);
        plate->SetActive(false);
        // The stage refers to the whole plate, so switching it on or off takes the label on it
        // along.
        stage.Text = plate;
        settings.stages.push_back(stage);
    }
    settings.borders = Fences(w, root);
    settings.arrow = Arrow(w, root);
    return settings;
}

// Makes the cell swell briefly whenever the signal fires. The handler keeps a Ref and resolves it
// each time, so it does nothing once the root is gone.
void Pulse(GameObject* root, Signal<>& signal)
{
    Ref<GameObject> ref(root);
    signal.Connect(
        [ref]
        {
            if (auto* o = ref.Get())
            {
                // A pulse may still be running when the next signal comes. Without the kill and
                // the reset the new one would start from the enlarged scale and return to it:
                // interrupted at 1.05, the cell would go to 1.08 and settle at 1.05 instead of 1.
                Tweens::Kill(o);
                o->GetTransform().SetLocalScale({1, 1});
                // Two yoyo loops are one swell to 1.08 and one way back, 0.3 seconds in all.
                Tweens::Scale(o, 1.08f, 0.15f).SetLoops(2, LoopType::Yoyo);
            }
        });
}

// Used by the pasture and the pond. The component gets the egg's template by name, so Register
// must have run in this World before the first one is created.
void Resources(GameObject* root, Territory* territory)
{
    CreateResourceComponent::Settings resources;
    resources.territory = territory;
    resources.resourceTemplate = TerritoryTemplates::Resource;
    resources.createOffset = L::ResourceScatter;
    root->AddComponent<CreateResourceComponent>(resources);
}

GameObject* BuildGrass(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "Pasture", false);
    // Improved runs as the argument, so the pictures, plates, fences and arrow already hang under
    // the root when the territory component is constructed.
    auto* territory = root->AddComponent<GrassTerritory>(Improved(w, root, "grass", false));
    Pulse(root, territory->OnImprovement());
    Resources(root, territory);
    return root;
}

GameObject* BuildWater(World& w, Transform* parent)
{
    // The same steps as BuildGrass, with the "water" pictures and the pond's own component.
    GameObject* root = Cell(w, parent, "Pond", false);
    auto* territory = root->AddComponent<WaterTerritory>(Improved(w, root, "water", false));
    Pulse(root, territory->OnImprovement());
    Resources(root, territory);
    return root;
}

// Built like the pasture but without Resources; in its place the picture's tint follows the full
// and not-full signals.
GameObject* BuildRepository(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "Repository", false);
    auto* territory = root->AddComponent<RepositoryTerritory>(Improved(w, root, "repository", false));
    Pulse(root, territory->OnImprovement());
    // A full repository glows warm; one with room again looks as usual.
    Ref<SpriteRenderer> picture(territory->Renderer());
    // Both handlers set a fixed colour instead of changing the current one, so a signal that comes
    // twice has no further effect.
    territory->OnFullRepository().Connect(
        [picture]
        {
            if (auto* r = picture.Get())
                r->SetColor(Color::Hex(0xffe0a0));
        });
    territory->OnNotFullRepository().Connect(
        [picture]
        {
            if (auto* r = picture.Get())
                r->SetColor(Color::White());
        });
    return root;
}

GameObject* BuildHouse(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "House", false);
    Picture(root, "field/house", {L::CellSize, L::CellSize}, L::FieldLayer, L::PictureOrder);
    // The house component takes the arrow settings directly. This cell gets no fences, level
    // plates or countdown.
    auto* territory = root->AddComponent<HouseTerritory>(Arrow(w, root));
    Pulse(root, territory->OnImprovement());
    return root;
}

// The pen carries two kinds of helper objects: visible markers and a spawn point that the
// component gets through its settings, and invisible zones that are recognised by tag and physics
// layer.
GameObject* BuildMerging(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "Pen", false);
    Picture(root, "field/pen", {L::CellSize, L::CellSize}, L::FieldLayer, L::PictureOrder);
    MergingTerritory::Settings settings;
    GameObject* plate = Child(w, "Fair", root, {L::LevelX, L::LevelY});
    Picture(plate, "field/level_plate", {L::LevelPlateSize, L::LevelPlateSize}, L::FieldLayer, L::LabelOrder);
    settings.levelText = Label(w, plate, {}, L::LevelTextSize, L::FieldLayer, L::LabelOrder + 1);
    // An empty object at the cell's centre; only its position matters.
    settings.spawnPosition = Child(w, "SpawnPoint", root, {});
    auto marker = [&](const char* name, Vec2 at)
    {
        GameObject* o = Child(w, name, root, at);
        Picture(o, "field/pen_marker", {L::PenMarkerSize, L::PenMarkerSize}, L::FieldLayer,
                L::PictureOrder + 1);
        return Ref<GameObject>(o);
    };
    // The four markers lie on the axes at the same distance from the centre, one towards each
    // side.
    const float d = L::PenMarkerOffset;
    settings.topPosition = marker("Top", {0, d});
    settings.bottomPosition = marker("Bottom", {0, -d});
    settings.leftPosition = marker("Left", {-d, 0});
    settings.rightPosition = marker("Right", {d, 0});
    // The drop zones: the upper half of the pen seats an animal at the top, the lower half at the bottom.
    for (auto [tag, y] : {std::pair{"Top", L::CellSize / 4.0f}, std::pair{"Bottom", -L::CellSize / 4.0f}})
    {
        // Each zone is half a cell high and centred a quarter cell from the middle, so the two
        // meet on the centre line and together cover the cell. With a cell size of 4 the centres
        // are at 1 and -1, and the zones span 0 to 2 and -2 to 0.
        GameObject* zone = Child(w, std::string(tag) + "Zone", root, {0, y});
        // Both zones have the same shape and layer, so the tag is what tells top from bottom.
        zone->SetTag(tag);
        // The root's tap area covers the same square; a layer of their own lets a physics query
        // pick out the zones without hitting it.
        zone->SetLayer(Animals::AnimalTemplates::MergeZoneLayer);
        zone->AddComponent<BoxCollider2D>(Vec2{L::CellSize, L::CellSize / 2.0f}, Vec2{}, true);
    }
    settings.arrow = Arrow(w, root);
    auto* territory = root->AddComponent<MergingTerritory>(settings);
    Pulse(root, territory->OnImprovement());
    return root;
}

// The cave swaps whole clips on its root renderer instead of using level bands, and has a timer
// plate of its own in place of Countdown.
GameObject* BuildCave(World& w, Transform* parent)
{
    GameObject* root = Cell(w, parent, "Cave", false);
    // The renderer is added before the animation on the same object and already shows the disabled
    // picture.
    Picture(root, "field/cave_disable", {L::CellSize, L::CellSize}, L::FieldLayer, L::PictureOrder);
    Components::Animations::SpriteAnimation::Settings clips;
    clips.frameRate = L::CaveFrameRate;
    auto clip = [](const char* name, std::vector<Sprite> frames)
    {
        Components::Animations::AnimationClip c;
        c.Name = name;
        c.Frames = std::move(frames);
        c.Loop = true;
        return c;
    };
    // The clip names are CaveTerritory's own constants, so the names stored here match the ones
    // that component uses. A clip with a single frame simply holds its picture, although it loops
    // like the others.
    clips.clips.push_back(clip(CaveTerritory::DisableClip, {Sprite("field/cave_disable")}));
    clips.clips.push_back(
        clip(CaveTerritory::IdleClip, {Sprite("field/cave_idle0"), Sprite("field/cave_idle1")}));
    clips.clips.push_back(clip(CaveTerritory::TakenClip, {Sprite("field/cave_taken")}));
    auto* animation = root->AddComponent<Components::Animations::SpriteAnimation>(clips);

    GameObject* canvas = Child(w, "Timer", root, {0, L::CountdownY});
    Picture(canvas, "field/countdown", {L::CountdownWidth, L::CountdownHeight}, L::FrontLayer,
            L::OverlayOrder);
    // The same plate as a territory's countdown: the timer sits right of the clock, sized so that the widest
    // cave timer (past an hour: "H:MM:SS") stays off the clock.
    const float timerSize =
        TerritoryTemplates::FittedLabelSize("8:88:88", L::CountdownTextSize, L::CountdownTextRoom);
    WorldText* text = Label(w, canvas, {L::CountdownTextX, 0}, timerSize, L::FrontLayer, L::OverlayOrder + 1);
    // The mark's centre lies 0.4 of its size beyond the plate's edge, so it overlaps the plate by
    // a tenth of its size.
    GameObject* ad = Child(w, "Ad", canvas, {L::CountdownWidth / 2.0f + L::CaveAdIconSize * 0.4f, 0});
    Picture(ad, "field/ad_mark", {L::CaveAdIconSize, L::CaveAdIconSize}, L::FrontLayer, L::OverlayOrder + 1);
    // The mark has a switch of its own: showing the canvas leaves it hidden until it is turned on
    // as well.
    ad->SetActive(false);
    canvas->SetActive(false);

    CaveTerritory::Settings settings;
    settings.spriteAnimation = animation;
    settings.canvas = canvas;
    settings.text = text;
    settings.adIcon = ad;
    settings.arrow = Arrow(w, root);
    root->AddComponent<CaveTerritory>(settings);
    return root;
}

// Shared by BuildResource and BindResourceView, so both kinds of view get the same sprites and
// flight time. The renderer is left for the caller; only BuildResource sets it.
Components::Resources::ResourceComponent::Settings ResourceSettings()
{
    Components::Resources::ResourceComponent::Settings settings;
    // Sprites are added in breed order, so the index in the list is the breed number.
    for (int breed = 0; breed < Animals::AnimalTemplates::BreedCount; ++breed)
        settings.sprites.emplace_back(Animals::AnimalTemplates::EggSprite(breed));
    settings.duration = L::ResourceFlight;
    return settings;
}

GameObject* BuildResource(World& w, Transform* parent)
{
    GameObject* root = w.CreateObject("Egg", parent);
    auto settings = ResourceSettings();
    // Starts on the sprite with index 1, which requires BreedCount to be at least 2.
    settings.renderer = Picture(root, settings.sprites[1].name, Layouts::Animals::AnimalTemplates::EggSize,
                                Utils::LayerUtils::AnimalLayer, 0);
    root->AddComponent<CircleCollider2D>(L::ResourceRadius, Vec2{}, true);
    root->AddComponent<Components::Resources::ResourceComponent>(settings);
    return root;
}

// A puff of dust that grows and fades, then goes.
GameObject* BuildChangeEffect(World& w, Transform* parent)
{
    GameObject* root = w.CreateObject("ChangeEffect", parent);
    // One order below the badges and timer plates of the same layer, so the dust never covers
    // them.
    auto* renderer =
        Picture(root, "field/puff", {L::CellSize, L::CellSize}, L::FrontLayer, L::OverlayOrder - 1);
    // Growth is fast at first while the fade starts slowly, so the puff has spread before it
    // vanishes. Both tweens and the delay below last EffectSeconds, so it is removed just when it
    // has become invisible.
    Tweens::Scale(root, L::EffectGrowth, L::EffectSeconds).SetEase(Ease::OutQuad);
    Tweens::Fade(renderer, 0.0f, L::EffectSeconds).SetEase(Ease::InQuad);
    Ref<GameObject> ref(root);
    // The puff removes itself, so whoever spawns it has nothing to clean up. The Ref covers the
    // case that it was destroyed earlier, for example together with its parent.
    Tweens::Delay(root, L::EffectSeconds,
                  [ref]
                  {
                      if (auto* o = ref.Get())
                          o->GetWorld().Destroy(o);
                  });
    return root;
}

} // namespace

// Text width grows in proportion to its size, so one measurement at size 1 is enough and room /
// width is the size that just fits. If the text is 2.5 wide at size 1 and the room is 1, the fit
// is 0.4: a `largest` of 0.5 gives 0.4, and one of 0.3 stays 0.3.
float TerritoryTemplates::FittedLabelSize(const std::string& widest, float largest, float room)
{
    TextStyle style;
    style.size = 1.0f;
    // Bold must match what Label sets, or the measured width would not be the drawn one. Without
    // wrapping the whole text counts as one line.
    style.bold = true;
    style.richText = false;
    style.wrap = false;
    const float width = TextLayout::PreferredWidth(widest, style, L::TextMeasureScale);
    // A text without width would mean a division by zero, so it gets the largest size.
    return width > 0.0f ? std::min(largest, room / width) : largest;
}

// Measured anew on each call, so the result follows the language that is set at that moment.
// BuildClosed calls it for each forest cell.
float TerritoryTemplates::BadgeTextSize()
{
    // The widest label the badge shows: the chapter word of the current language and two digits.
    const std::string widest =
        Model::Definitions::Localization::LocalizationManager::I().Localize("part") + " 88";
    return FittedLabelSize(widest, L::BadgeTextSize, L::BadgeTextRoom);
}

void TerritoryTemplates::Register(World& world)
{
    // The names are the only link between the components and these builders, so a template has to
    // be registered here before anything in this World spawns it.
    world.RegisterTemplate(Closed, BuildClosed);
    world.RegisterTemplate(NotPurchased, BuildNotPurchased);
    world.RegisterTemplate(Grass, BuildGrass);
    world.RegisterTemplate(Water, BuildWater);
    world.RegisterTemplate(Repository, BuildRepository);
    world.RegisterTemplate(House, BuildHouse);
    world.RegisterTemplate(Merging, BuildMerging);
    world.RegisterTemplate(Cave, BuildCave);
    world.RegisterTemplate(Resource, BuildResource);
    world.RegisterTemplate(ChangeEffect, BuildChangeEffect);
}

TerritorySpawner::Templates TerritoryTemplates::Set()
{
    // The values are matched to the fields of Templates by position, and this order differs from
    // the one in Register. All entries are names of the same type, so a swapped pair would still
    // compile and put the wrong kind of cell on the grid.
    return {Cave, Water, Grass, House, Closed, Repository, NotPurchased, Merging};
}

void TerritoryTemplates::BindResourceView(GameObject* view, std::shared_ptr<Model::Data::ResourceData> data)
{
    // Without a view or a record nothing is changed.
    if (!view || !data)
        return;
    // A view that already has the component keeps it and only receives the new record, so binding
    // twice does not add a second one.
    auto* component = view->GetComponent<Components::Resources::ResourceComponent>();
    if (!component)
    {
        // Any kind of collider counts, so a tap area the view brought along stays as it is.
        if (!view->GetComponent<Collider2D>())
            view->AddComponent<CircleCollider2D>(L::ResourceRadius, Vec2{}, true);
        component = view->AddComponent<Components::Resources::ResourceComponent>(ResourceSettings());
    }
    component->SetData(std::move(data));
}

} // namespace Orvelle::Layouts::Farm
