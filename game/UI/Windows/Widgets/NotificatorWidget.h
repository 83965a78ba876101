// A notification badge: a count in a small circle, shown while the count is not 0. Once the session has
// loaded it binds by its type to the farms' general counts (a farm's own, or the two farms not on screen
// for the map button) or to the day's free diamond (the shop), and follows every change until destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/Windows/Widgets/NotificatorType.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

#include <vector>

namespace Orvelle::Engine
{
class GameObject;
class Text;
} // namespace Orvelle::Engine

namespace Orvelle::Model
{
class GameSession;
}

namespace Orvelle::Model::Data::Properties
{
class BoolProperty;
class IntProperty;
} // namespace Orvelle::Model::Data::Properties

namespace Orvelle::UI::Windows::Widgets
{

class INotificationCounts;

class NotificatorWidget : public Engine::Component
{
public:
    explicit NotificatorWidget(NotificatorType type = NotificatorType::Map) : _type(type) {}

    // The badge's picture (shown and hidden) and its count text.
    void SetLayout(Engine::GameObject* badge, Engine::Text* count);

    // Binding to counts: the first call adds a count's value, every later change its difference.
    void BindCounts(const std::vector<Model::Data::Properties::IntProperty*>& counts);
    // Binding to the free diamond: 1 while it is untaken.
    void BindFreeDiamonds(Model::Data::Properties::BoolProperty& taken);

    NotificatorType Type() const { return _type; }
    int Current() const { return _current; }
    bool Bound() const { return _initiate; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Binds to the loaded session's counts (or, for the shop, its free diamond).
    void Bind(Model::GameSession& session);
    void Add(int delta);

    NotificatorType _type;
    Engine::Ref<Engine::GameObject> _badge;
    Engine::Ref<Engine::Text> _count;
    int _current = 0;
    Utils::Disposables::CompositeDisposable _trash;
    bool _initiate = false;
};

} // namespace Orvelle::UI::Windows::Widgets
