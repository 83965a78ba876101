// The effects an animal shows by name ("firework") and the mark that appears over it: each made from its
// template at the animal's position into the holder of spawned objects, marks a little to one side.
#pragma once

#include "engine/core/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Orvelle::Components::Animals
{

class AnimalEffects : public Engine::Component
{
public:
    struct Entry
    {
        std::string id;
        std::string templateName;
    };

    explicit AnimalEffects(std::vector<Entry> entries, float markHeight = 0.7f)
        : _entries(std::move(entries)), _markHeight(markHeight)
    {
    }

    // The first entry with that id; nothing when there is none.
    Engine::GameObject* Spawn(const std::string& id);
    // Every entry in order.
    void SpawnAll();
    // A mark over the animal, within 0.2 sideways of its top.
    Engine::GameObject* SpawnMark(const std::string& templateName);

private:
    Engine::GameObject* Make(const std::string& templateName, float height, bool offset);

    std::vector<Entry> _entries;
    float _markHeight;
};

} // namespace Orvelle::Components::Animals
