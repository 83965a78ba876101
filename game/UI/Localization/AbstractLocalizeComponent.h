// Base of the components that put localized texts and pictures on screen: each one refreshes itself when
// it is created and after every change of language, until it is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "game/Utils/Disposables/CompositeDisposable.h"

namespace Orvelle::UI::Localization
{

class AbstractLocalizeComponent : public Engine::Component
{
public:
    // Shows the current language's content.
    virtual void Localize() = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Utils::Disposables::CompositeDisposable _trash;
};

} // namespace Orvelle::UI::Localization
