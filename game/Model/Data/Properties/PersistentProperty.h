// An observable value mirrored in a store: it reads the store once when it is built, and every effective
// write goes to the store before the holder changes and notifies.
#pragma once

#include "game/Model/Data/Properties/ObservableProperty.h"

#include <utility>

namespace Orvelle::Model::Data::Properties
{

template <class T> class PersistentProperty : public ObservableProperty<T>
{
public:
    T Value() const override { return _stored; }

    void SetValue(const T& value) override
    {
        T newValue = value;
        if (_stored == newValue)
            return;
        T oldValue = _stored;
        Write(newValue);
        this->_value = newValue;
        _stored = newValue;
        this->InvokeChangedEvent(newValue, oldValue);
    }

    // Pushes a value placed directly in _value through to the store; it does not re-read the store.
    void Validate()
    {
        if (!(_stored == this->_value))
            SetValue(T(this->_value));
    }

protected:
    explicit PersistentProperty(T defaultValue) : _defaultValue(std::move(defaultValue)) {}

    // Called by the concrete holder's constructor, once its store is reachable. Notifies nobody.
    void Init()
    {
        T value = Read(_defaultValue);
        this->_value = value;
        _stored = std::move(value);
    }

    virtual void Write(const T& value) = 0;
    virtual T Read(const T& defaultValue) = 0;

    T _stored{};
    T _defaultValue;
};

} // namespace Orvelle::Model::Data::Properties
