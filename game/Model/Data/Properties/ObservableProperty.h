// A value holder that tells its subscribers about every change: writing an equal value notifies nobody;
// otherwise the value is stored first and the handlers then receive (new, old) in subscription order.
#pragma once

#include "game/Utils/Disposables/ActionDisposable.h"
#include "game/Utils/Event.h"

#include <functional>
#include <memory>
#include <utility>

namespace Orvelle::Model::Data::Properties
{

template <class T> class ObservableProperty
{
public:
    using OnPropertyChanged = std::function<void(const T& newValue, const T& oldValue)>;

    ObservableProperty() = default;
    virtual ~ObservableProperty() = default;
    // Subscribers bind to the holder object itself, so a holder is never copied or moved.
    ObservableProperty(const ObservableProperty&) = delete;
    ObservableProperty& operator=(const ObservableProperty&) = delete;

    virtual T Value() const { return _value; }

    // Handlers run synchronously, before this returns; they read the new value from the holder. A handler
    // that writes the holder again starts a nested pass with the pair of that inner write.
    virtual void SetValue(const T& value)
    {
        T newValue = value; // value may alias something a handler changes
        if (_value == newValue)
            return;
        T oldValue = std::exchange(_value, newValue);
        InvokeChangedEvent(newValue, oldValue);
    }

    // The handle removes the handler; until then it is called on every change.
    std::shared_ptr<Utils::Disposables::ActionDisposable> Subscribe(OnPropertyChanged handler)
    {
        return OnChanged.Subscribe(std::move(handler));
    }

    // As Subscribe, then calls this one handler at once with (current, current) so it can draw the state.
    std::shared_ptr<Utils::Disposables::ActionDisposable> SubscribeAndInvoke(OnPropertyChanged handler)
    {
        auto handle = OnChanged.Subscribe(handler);
        const T current = Value();
        handler(current, current);
        return handle;
    }

    size_t SubscriberCount() const { return OnChanged.Count(); }

protected:
    void InvokeChangedEvent(const T& newValue, const T& oldValue) { OnChanged.Invoke(newValue, oldValue); }

    T _value{};
    Utils::Event<const T&, const T&> OnChanged;
};

} // namespace Orvelle::Model::Data::Properties
