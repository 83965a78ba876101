/*
 * Steers one animal by a direction code from 0 to 8 (_vector) and the direction made from it or
 * from an aim (_direction). Each frame Update first finds the cell underneath, then wanders,
 * follows an aim or teleports, then lets the sensors redirect the animal, and last updates the
 * animation. The physics step turns _direction into velocity. The order matters: the later steps
 * read the cell and the _aim and _moving flags that the earlier ones leave.
 */
#include "game/Components/Animals/BrainComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/system/Random.h"
#include "game/Components/Animals/AnimalAnimationComponent.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/DragComponent.h"
#include "game/Components/Animals/IAnimalScene.h"
#include "game/Components/Animals/IMergingPen.h"
#include "game/Components/Animals/MergeComponent.h"
#include "game/Components/FarmSceneContext.h"
#include "game/Model/Models/FarmModel.h"

#include <algorithm>
#include <map>

namespace Orvelle::Components::Animals
{

using Engine::Random;
using Engine::Vec2;

namespace
{
// Tutorial value from which animals on the sheep farm may walk by themselves.
constexpr int SheepMoveTutorial = 60;
}

BrainComponent::BrainComponent(Settings settings) : _settings(std::move(settings)) {}

// Codes 1 to 4 are the diagonals, counterclockwise from up-right; 5 to 8 are down, right, up and
// left. Draws of 3 and 7 with code 2 give (-1.3, 1.7), a length of about 2.14, so at speed 0.5 the
// animal covers about 1.07 units a second.
Vec2 BrainComponent::DirectionOf(int code)
{
    const float a = 1.0f + static_cast<float>(Random::Range(0, 10)) / 10.0f;
    const float b = 1.0f + static_cast<float>(Random::Range(0, 10)) / 10.0f;
    switch (code)
    {
    case 1:
        return {a, b};
    case 2:
        return {-a, b};
    case 3:
        return {-a, -b};
    case 4:
        return {a, -b};
    case 5:
        return {0.0f, -b};
    case 6:
        return {a, 0.0f};
    case 7:
        return {0.0f, b};
    case 8:
        return {-a, 0.0f};
    default:
        return {};
    }
}

// Zero is compared exactly, so the straight codes need a component of exactly 0: (0.01, 0.99) is
// 1, not 7.
int BrainComponent::CodeOf(Vec2 d, int keep)
{
    if (d.x > 0 && d.y > 0)
        return 1;
    if (d.x < 0 && d.y > 0)
        return 2;
    if (d.x < 0 && d.y < 0)
        return 3;
    if (d.x > 0 && d.y < 0)
        return 4;
    if (d.x == 0 && d.y < 0)
        return 5;
    if (d.x > 0 && d.y == 0)
        return 6;
    if (d.x == 0 && d.y > 0)
        return 7;
    if (d.x < 0 && d.y == 0)
        return 8;
    return keep;
}

int BrainComponent::Reverse(int code)
{
    // Indexed by code, it pairs opposites: 1 with 3, 2 with 4, 5 with 7, 6 with 8. Reversing twice
    // gives the first code back; a code out of range becomes 0, which has no direction.
    static constexpr int reverse[] = {0, 3, 4, 1, 2, 7, 8, 5, 6};
    return code >= 0 && code <= 8 ? reverse[code] : 0;
}

void BrainComponent::Start()
{
    auto* object = GetGameObject();
    _body = object->GetComponent<Engine::Rigidbody2D>();
    _animation = object->GetComponent<AnimalAnimationComponent>();
    _mergeComponent = object->GetComponent<MergeComponent>();
    _dragComponent = object->GetComponent<DragComponent>();
    _spawner = FarmSceneContext::Of(object->GetWorld()).Animals();
    _target = GetTransform().Position();
}

// A pen cell without its object also gives nullptr, so callers need only the one check.
IMergingPen* BrainComponent::MergingTerritory() const
{
    if (_currentTerritory && _currentTerritory->IsPen() && _currentTerritory->object)
        return _currentTerritory->pen;
    return nullptr;
}

bool BrainComponent::Dragged() const
{
    return _dragComponent && _dragComponent->Drag();
}

// Without a spawner or farm nothing walks. The sheep farm needs only its tutorial threshold, other
// farms the whole tutorial.
bool BrainComponent::MovementAllowed() const
{
    const auto* farm = _spawner ? _spawner->FarmModel() : nullptr;
    if (!farm)
        return false;
    if (farm->Type == Model::FarmType::Sheep)
        return farm->Tutorial.Value() >= SheepMoveTutorial;
    return farm->TutorialCompleted();
}

void BrainComponent::Update()
{
    Locate();
    if (!Dragged() && MovementAllowed())
    {
        if (_currentTerritory && _currentTerritory->IsGrassOrWater())
        {
            // With expel set, an animal without an aim does not wander, and off the field it is
            // not teleported back.
            if (_aim || _settings.expel)
                AimStep();
            else
                Wander();
            FollowUp();
        }
        else if (MergingTerritory())
        {
            if (_aim)
                AimStep();
            FollowUp();
        }
        else if (!_settings.expel)
        {
            Teleport();
        }
    }
    ClosedCheck();
    AnimalCheck();
    UpdateFlags();
}

void BrainComponent::FixedUpdate()
{
    // Rewritten every physics step, so a push from a collision does not last. To stop an animal
    // _direction must be cleared; clearing only the body's velocity would be undone here.
    if (_body)
        _body->SetVelocity(_direction * _settings.speed);
}

void BrainComponent::Locate()
{
    if (!_spawner)
    {
        _currentTerritory.reset();
        return;
    }
    _currentTerritory = _spawner->Scene().TerritoryAt(GetTransform().Position());
}

void BrainComponent::Halt()
{
    _direction = {};
    if (_body)
        _body->SetVelocity({});
}

// Unlike Halt, this leaves the body's velocity to the next physics step.
void BrainComponent::Stop()
{
    _aim = false;
    _moving = false;
    _target = GetTransform().Position();
    _direction = {};
}

void BrainComponent::SetDirectionFromCode()
{
    _direction = DirectionOf(_vector);
}

void BrainComponent::Wander()
{
    // Roughly once in 170 frames a new code is drawn. If the animal is resting, the code waits
    // until it walks again.
    if (Random::Range(1, 170) == 1)
    {
        _changeVector = true;
        _vector = Random::Range(1, 9);
    }
    // The limit is drawn anew each frame: at count 100 the animal walks, at 200 it rests, and
    // between 130 and 170 it may switch back and forth. At 401 the count restarts, and walking
    // resumes on the next frame.
    const int r = Random::Range(130, 170);
    if (_counter > r)
    {
        if (_counter >= 401)
            _counter = 0;
        if (_moving)
            Stop();
    }
    else if (!_moving || _changeVector)
    {
        SetDirectionFromCode();
        _moving = true;
        _changeVector = false;
    }
    // Pause after a turn away from another animal: AnimalCheck sets 1, and it stays silent until
    // the count reaches 200 and returns to 0. The count advances only in frames that wander.
    if (_collisionCounter >= 1)
    {
        ++_collisionCounter;
        if (_collisionCounter >= 200)
            _collisionCounter = 0;
    }
    ++_counter;
}

// Does not move the animal; it only notices when the aim is over. While the animal approaches, the
// distance shrinks, so the first growth means it has passed the target: 0.30, 0.10, 0.12 ends on
// the third frame. An equal distance, as in a frame without a physics step, goes on. A stored 0
// means nothing was measured yet. Leaving the field sideways by more than half an animal (x below
// -0.8 with the defaults) also ends it.
void BrainComponent::AimStep()
{
    const Vec2 position = GetTransform().Position();
    const float d = Vec2::Distance(position, _target);
    const float half = _settings.animalSize / 2.0f;
    const bool outside = position.x < _settings.leftSide - half || position.x > _settings.rightSide + half;
    if (outside || (d > _distance && _distance > 0.0f))
    {
        _aim = false;
        _moving = false;
        _distance = 0.0f;
        _target = position;
        _direction = {};
        return;
    }
    _distance = d;
}

void BrainComponent::FollowUp()
{
    const Vec2 position = GetTransform().Position();
    const float size = _settings.territorySize;
    if (_currentTerritory && _currentTerritory->IsGrassOrWater())
    {
        if (_aim)
            return;
        const auto& cell = *_currentTerritory;
        const bool pastLeft = cell.position.X == 0 && position.x < _settings.leftSide;
        const bool pastRight = cell.position.X == _settings.lastColumn && position.x > _settings.rightSide;
        const bool pastTop =
            cell.position.Y == _settings.topRow && position.y > static_cast<float>(_settings.topRow) * size;
        if (pastLeft || pastRight || pastTop)
        {
            // Keeps the new target inside the cell: with the defaults, at most 0.5375 from its
            // centre on each axis. The cell must be more than two animal sizes wide for this to
            // stay positive.
            const float reach = size / 2.0f - _settings.animalSize;
            const Vec2 c = cell.worldPosition;
            SetAim(Random::Range(c.x - reach, c.x + reach), Random::Range(c.y - reach, c.y + reach));
        }
        return;
    }
    if (MergingTerritory() && !_isOnMerging && !_aim)
    {
        _isOnMerging = false;
        // An animal over the pen that was not placed in it walks out to a strip below: with the
        // defaults, 1.875 to 2.625 under the pen's position and up to 0.5625 to either side.
        const Vec2 pen = _currentTerritory->worldPosition;
        SetAim(Random::Range(pen.x - 0.3f * size, pen.x + 0.3f * size),
               Random::Range(pen.y - 1.4f * size, pen.y - size));
    }
}

// Without allowed cells the animal stays where it is and tries again next frame.
void BrainComponent::Teleport()
{
    if (!_spawner)
        return;
    IAnimalScene& scene = _spawner->Scene();
    std::vector<FieldCell> allowed = scene.AllowedTerritories();
    if (allowed.empty())
        return;
    auto key = [](const Model::Data::TerritoryPosition& p) { return std::pair{p.X, p.Y}; };
    std::map<std::pair<int, int>, int> counts;
    for (Engine::GameObject* animal : _spawner->Animals())
    {
        if (!animal->ActiveInHierarchy())
            continue;
        auto cell = scene.TerritoryAt(animal->GetTransform().Position());
        if (cell && cell->IsImproved())
            ++counts[key(cell->position)];
    }
    // The sort is stable, so equally crowded cells keep the scene's order: counts of 2, 0, 0
    // choose the second cell. A cell with no entry in the map counts as 0.
    std::stable_sort(allowed.begin(), allowed.end(),
                     [&](const FieldCell& a, const FieldCell& b)
                     { return counts[key(a.position)] < counts[key(b.position)]; });
    const FieldCell& target = allowed.front();
    _aim = false;
    _moving = false;
    Halt();
    const float q = _settings.territorySize / 4.0f;
    GetTransform().SetPosition(target.worldPosition + Vec2{Random::Range(-q, q), Random::Range(-q, q)});
    _target = GetTransform().Position();
    // Stored at once because ClosedCheck, later in the same frame, works from this cell.
    _currentTerritory = target;
}

void BrainComponent::ClosedCheck()
{
    // A running aim is left alone, or the target would be drawn again in each frame the sensor
    // touches.
    if (Dragged() || _isOnMerging || _aim || !_currentTerritory)
        return;
    auto* sensor = _settings.closedCheck.Get();
    if (!sensor || !sensor->IsTouchingLayers(_settings.closedMask))
        return;
    // FixedUpdate does not ask MovementAllowed, so an aim set here would move a sheep before its
    // tutorial permits it.
    const auto* farm = _spawner ? _spawner->FarmModel() : nullptr;
    if (farm && farm->Type == Model::FarmType::Sheep && farm->Tutorial.Value() < SheepMoveTutorial)
        return;
    const float s = _settings.territorySize;
    const float a = _settings.animalSize;
    const float X = static_cast<float>(_currentTerritory->position.X);
    const float Y = static_cast<float>(_currentTerritory->position.Y);
    // With the default sizes, column 1 gives an x between 1.4 and 2.275.
    SetAim(Random::Range(a + s * (X - 1.0f) + 1.0f, s * X - a + 0.8f),
           Random::Range(a - s * (Y + 1.0f) + 0.8f, a - s * Y));
}

void BrainComponent::AnimalCheck()
{
    if (Dragged() || _collisionCounter != 0 || _aim || !_moving || !_isOnMerging)
        return;
    auto* sensor = _settings.anotherAnimalCheck.Get();
    if (!sensor || !sensor->IsTouchingLayers(_settings.animalMask))
        return;
    // Starts the pause counted in Wander, so one contact does not flip the direction every frame.
    // Code 2 becomes 4, with newly drawn magnitudes.
    _collisionCounter = 1;
    _vector = Reverse(_vector);
    SetDirectionFromCode();
}

void BrainComponent::UpdateFlags()
{
    // The straight codes need a side as well: up (7) faces left, while down (5) faces right.
    _isLeftSide = _vector == 2 || _vector == 3 || _vector == 7 || _vector == 8;
    if (auto* animation = _animation.Get())
    {
        const Vec2 v = _body ? _body->Velocity() : _direction;
        animation->SetBool(AnimalAnimationComponent::MovingKey, !(v == Vec2{}));
        animation->SetBool(AnimalAnimationComponent::LeftSideKey, _isLeftSide);
    }
}

// The pen is found through the cell from the last Locate, so this must run before the animal is
// moved away and located again.
void BrainComponent::OnDragStart()
{
    _aim = false;
    _moving = false;
    _vector = 0;
    Halt();
    _target = GetTransform().Position();
    if (auto* pen = MergingTerritory())
        pen->RemoveAnimal(GetGameObject());
}

void BrainComponent::SetClearState()
{
    _aim = false;
    _moving = false;
    _isOnMerging = false;
    _vector = 1;
    Halt();
    _target = GetTransform().Position();
    if (auto* merge = _mergeComponent.Get())
        merge->ClearPosition();
}

// The flag keeps FollowUp from sending the animal out of the pen again.
void BrainComponent::SetOnMerge()
{
    _isOnMerging = true;
    _aim = false;
    _direction = {};
}

// Replaces any running aim. The stored distance is reset, or the first AimStep could compare with
// the previous target and stop at once. The code is taken from the direction so that the facing
// follows the walk.
void BrainComponent::SetAim(float x, float y)
{
    _target = {x, y};
    _aim = true;
    _distance = 0.0f;
    _direction = (_target - GetTransform().Position()).Normalized();
    _vector = CodeOf(_direction, _vector);
}

// Changes the code and the facing only; _direction stays as it was until a later step rebuilds it.
void BrainComponent::SetVector(int vector)
{
    _vector = vector;
    UpdateFlags();
}

} // namespace Orvelle::Components::Animals
