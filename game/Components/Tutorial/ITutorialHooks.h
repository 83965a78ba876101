// What the field and the windows tell the tutorials: a step's action done, an additional tutorial to offer.
// The tutorial controllers of the shown farm fill the World's TutorialHooks slot; nobody there means no
// tutorial.
#pragma once

#include <string>

namespace Orvelle::Components::Tutorial
{

class ITutorialHooks
{
public:
    virtual ~ITutorialHooks() = default;
    // Sheep farm: the bought land was sown as a pasture (step 20).
    virtual void DoneStep20() = 0;
    // Sheep farm: the first harvest of a sheep (step 40).
    virtual void DoneStep40() = 0;
    // Sheep farm: the first merge in the pen (step 70).
    virtual void DoneStep70() = 0;
    // The action the current step waits for was done (the set-up window's water and repository, ...).
    virtual void DoneCurrentStep() = 0;
    // Offers an additional tutorial by name ("collector", "balance", "cave1".."cave3", "boost1", "boost2").
    virtual void ShowAdditionalTutorial(const std::string& name) = 0;
};

// The World's slot (world.State<TutorialHooks>()): set by the tutorial controller while it lives.
struct TutorialHooks
{
    ITutorialHooks* hooks = nullptr;
};

} // namespace Orvelle::Components::Tutorial
