/*
 * Finds a step's target, converts its outline to the overlay canvas's units and arranges the
 * step's pieces round it. Refresh takes the first target for which Find succeeds and stores the
 * padded rectangle in _hole and its index in _found; the two are set together, so TapHole runs the
 * action that belongs to the hole on screen. The pieces are placed after that, the bubble last,
 * because it makes room for the bar above the hole.
 */
#include "game/UI/Tutorial/TutorialFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Components/Tutorial/ObjectPath.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::UI::Tutorial
{

using Engine::Rect;
using Engine::Vec2;

namespace
{
// Needs at least one point. Taking the smallest and largest coordinates makes the order of the
// points irrelevant, even if a conversion flips an axis.
Rect Bounds(const Vec2* points, int count)
{
    Vec2 lo = points[0], hi = points[0];
    for (int i = 1; i < count; ++i)
    {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Place(Engine::RectTransform* rect, Vec2 centre)
{
    if (rect)
        rect->GetTransform().SetPosition(centre);
}
} // namespace

Engine::Canvas* TutorialFocus::OwnCanvas() const
{
    return GetGameObject()->GetComponentInParent<Engine::Canvas>();
}

std::optional<Rect> TutorialFocus::Find(const Target& target) const
{
    Engine::Canvas* own = OwnCanvas();
    if (!own)
        return std::nullopt;
    Vec2 corners[4];
    // A path takes precedence: when it is set, fieldObject is not tried, even if the path leads
    // nowhere.
    if (!target.path.empty())
    {
        Engine::GameObject* object =
            Components::Tutorial::FindByPath(GetGameObject()->GetWorld(), target.path);
        auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        auto* canvas = object ? object->GetComponentInParent<Engine::Canvas>() : nullptr;
        if (!rect || !canvas)
            return std::nullopt;
        rect->CanvasCorners(corners);
        // The target's canvas may be scaled differently from this one, so each corner goes through
        // screen coordinates.
        for (Vec2& c : corners)
            c = own->ScreenToCanvasPoint(canvas->CanvasToScreenPoint(c));
    }
    else if (target.fieldObject)
    {
        Engine::GameObject* object = target.fieldObject();
        Engine::Camera* camera = Engine::Camera::Main();
        if (!object || !object->ActiveInHierarchy() || !camera)
            return std::nullopt;
        const Vec2 at = object->GetTransform().Position();
        // A 1 by 1 object at (3, 2) gives the world corners (2.5, 1.5) and (3.5, 2.5).
        const Vec2 half = target.fieldSize * 0.5f;
        const Vec2 world[2] = {at - half, at + half};
        for (int i = 0; i < 2; ++i)
            corners[i] = own->ScreenToCanvasPoint(camera->WorldToScreenPoint(world[i]));
        // Two opposite corners are enough for the bounds; they are repeated because Bounds is
        // asked for four points.
        corners[2] = corners[0];
        corners[3] = corners[1];
    }
    else
        return std::nullopt;
    Rect r = Bounds(corners, 4);
    // With the default padding of 18, a 100 by 60 target gives a 136 by 96 hole.
    return Rect{r.x - target.padding.x, r.y - target.padding.y, r.width + 2 * target.padding.x,
                r.height + 2 * target.padding.y};
}

void TutorialFocus::OnEnable()
{
    // Restarts the hand's movement from the same phase each time the step is shown, and places the
    // pieces without waiting for the first late update.
    _clock = 0.0f;
    Refresh();
}

void TutorialFocus::LateUpdate()
{
    _clock += GetGameObject()->GetWorld().DeltaTime();
    Refresh();
}

void TutorialFocus::Refresh()
{
    // Cleared before the search, so a target that has gone does not leave its old hole behind.
    _hole.reset();
    _found = -1;
    for (size_t i = 0; i < _settings.targets.size(); ++i)
        if (auto hole = Find(_settings.targets[i]))
        {
            _hole = hole;
            _found = static_cast<int>(i);
            break;
        }
    // A step with a fallback control is not logged, since it can be finished without its target.
    if (!_hole && !_settings.targets.empty() && !_settings.fallback && !_loggedMissing)
    {
        _loggedMissing = true;
        Engine::Log::Once("tutorial.target." + _settings.name,
                          "the tutorial step " + _settings.name + " waits for its target to appear");
    }

    if (auto* fallback = _settings.fallback.Get())
        fallback->GetGameObject()->SetActive(!_hole);
    // _found is -1 without a hole; testing _hole first keeps that from being used as an index.
    const bool catches = _hole && _settings.targets[static_cast<size_t>(_found)].onTap;
    if (auto* catcher = _settings.catcher.Get())
    {
        catcher->GetGameObject()->SetActive(catches);
        if (catches)
        {
            catcher->SetSizeDelta({_hole->width, _hole->height});
            Place(catcher, _hole->Center());
        }
    }
    if (auto* pointer = _settings.pointer.Get())
    {
        pointer->GetGameObject()->SetActive(_hole.has_value());
        if (_hole)
        {
            // The fingertip (the picture's top left) rests on the hole's lower right and moves to and fro.
            const Vec2 size = pointer->Size();
            // Maps the sine from -1..1 to 0..handReach, so the swing runs from 0 to 22 by default,
            // one round taking about 1.26 seconds at speed 5.
            const float swing = (0.5f + 0.5f * std::sin(_clock * _settings.handSpeed)) * _settings.handReach;
            // Near the right edge of the screen the tip moves left along the hole, so the hand stays in view.
            Engine::Canvas* own = OwnCanvas();
            const float right = own ? own->ReferenceSize().x * 0.5f : 360.0f;
            // The hand's centre is placed 0.35 of its width right of the tip, so its right edge
            // lies 0.85 of the width plus the swing beyond the tip. For a hand 100 wide and a
            // right edge of 360, the tip stops at 360 - 85 - 22 = 253.
            const float tipX =
                std::min(_hole->x + _hole->width * 0.75f, right - size.x * 0.85f - _settings.handReach);
            // The shift to the left ends at the hole's left edge, so the tip does not leave the
            // hole sideways.
            const Vec2 tip{std::max(tipX, _hole->x), _hole->y + _hole->height * 0.25f};
            Place(pointer, tip + Vec2{size.x * 0.35f + swing, -size.y * 0.35f - swing});
        }
    }
    // Centred over the hole, with 8 units between the hole's top and the bar's lower edge.
    if (auto* above = _settings.above.Get())
        if (_hole)
            Place(above, {_hole->Center().x, _hole->y + _hole->height + above->Size().y * 0.5f + 8.0f});
    PlaceBubble();
}

void TutorialFocus::PlaceBubble()
{
    auto* bubble = _settings.bubble.Get();
    Engine::Canvas* own = OwnCanvas();
    if (!bubble || !own)
        return;
    // Recorded once, before the bubble is first moved; later its position may be one set here and
    // no longer its own place.
    if (!_bubbleHome)
        _bubbleHome = bubble->GetTransform().Position();
    if (!_hole)
    {
        Place(bubble, *_bubbleHome);
        return;
    }
    const Vec2 size = bubble->Size();
    const Vec2 screen = own->ReferenceSize();
    // Limits for the bubble's centre that keep its full height on the screen.
    const float top = screen.y * 0.5f - size.y * 0.5f, bottom = -screen.y * 0.5f + size.y * 0.5f;
    // Over the hole when it is in the lower half of the screen, under it otherwise.
    const bool holeLow = _hole->Center().y < 0.0f;
    // A hole at y -300 with height 100 has its centre at -250, so a bubble 200 high goes above it,
    // centred at -300 + 100 + 36 + 100 = -64.
    float y = holeLow ? _hole->y + _hole->height + _settings.bubbleGap + size.y * 0.5f
                      : _hole->y - _settings.bubbleGap - size.y * 0.5f;
    // The bar takes up space only above the hole, so it pushes the bubble further up only when the
    // bubble goes there too.
    if (_settings.above.Get() && _settings.above->GetGameObject()->ActiveSelf() && holeLow)
        y += _settings.above->Size().y + 8.0f;
    y = std::clamp(y, bottom, top);
    // Only the height follows the hole; the bubble keeps its own horizontal place.
    Place(bubble, {_bubbleHome->x, y});
}

void TutorialFocus::TapHole()
{
    // A tap that arrives while no target is found does nothing.
    if (_found < 0)
        return;
    const auto& target = _settings.targets[static_cast<size_t>(_found)];
    if (target.onTap)
        target.onTap();
}

} // namespace Orvelle::UI::Tutorial
