/*
 * Turns a textual path into a scene object and an object back into its path. Resolve parses every
 * step first, picks a starting object among the roots or in the whole scene, then goes down one
 * level of children per step. Each level gathers the live objects of one name, sorts them oldest
 * first and lets Pick choose one or explain the failure. StepOf counts by the same creation order,
 * so the [k] it writes has the meaning Pick reads.
 */
#include "engine/core/ObjectPath.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Orvelle::Engine
{

namespace
{
struct Step
{
    std::string name;
    int index = -1; // -1: no [k]
    bool valid = true;
};

// Splits one step into name and index: "Slot[2]" gives "Slot" and 2, while "Slot" keeps the whole
// text and index -1. Text ending in "]" must be a well-formed index with a name before it, so
// "[2]" and "Slot]" are invalid.
Step ParseStep(const std::string& text)
{
    Step s;
    s.name = text;
    if (text.empty() || text.back() != ']')
        return s;
    const size_t open = text.rfind('[');
    if (open == std::string::npos || open == 0)
    {
        s.valid = false;
        return s;
    }
    const char* first = text.data() + open + 1;
    const char* last = text.data() + text.size() - 1;
    int k = 0;
    auto [end, error] = std::from_chars(first, last, k);
    // The number must fill the brackets: "[1x]" stops before last, "[]" has no digits, "[-1]" is
    // negative, and a value too large for int sets error.
    if (error != std::errc() || end != last || first == last || k < 0)
    {
        s.valid = false;
        return s;
    }
    s.name = text.substr(0, open);
    s.index = k;
    return s;
}

// Creation order stays the same when siblings are reordered or the World moves its storage, so [k]
// does too.
bool Older(const GameObject* a, const GameObject* b)
{
    return a->CreationSequence() < b->CreationSequence();
}

// Gathers matches from a whole branch, inactive objects included. A dead object ends the descent
// into its branch. The result is in tree order, so the caller sorts it before an index is applied.
void CollectNamed(GameObject* o, const std::string& name, std::vector<GameObject*>& out)
{
    if (!o->IsAlive())
        return;
    if (o->Name() == name)
        out.push_back(o);
    for (Transform* child : o->GetTransform().Children())
        CollectNamed(child->GetGameObject(), name, out);
}

// Looks only at the given candidates, not below them. Sorting here is what lets Pick use k
// directly as a position.
std::vector<GameObject*> Named(const std::vector<GameObject*>& candidates, const std::string& name)
{
    std::vector<GameObject*> out;
    for (GameObject* o : candidates)
        if (o->IsAlive() && o->Name() == name)
            out.push_back(o);
    std::sort(out.begin(), out.end(), Older);
    return out;
}

std::vector<GameObject*> ChildrenOf(const GameObject* o)
{
    std::vector<GameObject*> out;
    for (Transform* child : o->GetTransform().Children())
        out.push_back(child->GetGameObject());
    return out;
}

// One of the matches for a step: its [k], or the only one (the only active one among several).
GameObject* Pick(const std::vector<GameObject*>& matches, const Step& step, const std::string& shown,
                 std::string* why)
{
    auto fail = [&](std::string text) -> GameObject*
    {
        if (why)
            *why = std::move(text);
        return nullptr;
    };
    if (matches.empty())
        return fail(shown + " is missing");
    if (step.index >= 0)
    {
        // With two matches, [0] and [1] are valid and [2] fails with the count in the message.
        if (static_cast<size_t>(step.index) >= matches.size())
            return fail(shown + " is missing (" + std::to_string(matches.size()) + " named " + step.name +
                        ")");
        return matches[static_cast<size_t>(step.index)];
    }
    if (matches.size() == 1)
        return matches[0];
    // Without [k], several matches are settled only if exactly one is active in the hierarchy;
    // none or two active is ambiguous and fails.
    GameObject* active = nullptr;
    int activeCount = 0;
    for (GameObject* o : matches)
        if (o->ActiveInHierarchy())
        {
            active = o;
            ++activeCount;
        }
    if (activeCount == 1)
        return active;
    return fail(shown + " names " + std::to_string(matches.size()) + " objects: add [k] to pick one");
}
} // namespace

GameObject* ObjectPath::Resolve(const World& world, const std::string& path, std::string* why)
{
    // The whole path is parsed before the scene is searched, so a bad last step fails early. An
    // empty part is refused, which rules out "", "A//B" and "A/".
    std::vector<Step> steps;
    size_t start = 0;
    while (true)
    {
        const size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Step step = ParseStep(part);
        if (part.empty() || !step.valid)
        {
            if (why)
                *why = "\"" + path + "\" is not an object path";
            return nullptr;
        }
        steps.push_back(std::move(step));
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }

    const std::vector<GameObject*> roots = world.RootObjects();
    std::string shown = path.substr(0, path.find('/'));
    GameObject* current = nullptr;
    std::vector<GameObject*> rootMatches = Named(roots, steps[0].name);
    // A root gets precedence only when more steps follow. A single name is searched for
    // everywhere, so a root and a nested object sharing it are both candidates. Once a root
    // carries the first name, a failed Pick is final and the wider search is not tried.
    if (!rootMatches.empty() && steps.size() > 1)
        current = Pick(rootMatches, steps[0], shown, why);
    else
    {
        // A name anywhere in the scene.
        std::vector<GameObject*> everywhere;
        for (GameObject* root : roots)
            CollectNamed(root, steps[0].name, everywhere);
        std::sort(everywhere.begin(), everywhere.end(), Older);
        current = Pick(everywhere, steps[0], shown, why);
    }
    // The loop stops at the first step that fails, leaving why with the message for that step;
    // shown holds the path up to it.
    for (size_t i = 1; current && i < steps.size(); ++i)
    {
        shown += "/" + (steps[i].index >= 0 ? steps[i].name + "[" + std::to_string(steps[i].index) + "]"
                                            : steps[i].name);
        current = Pick(Named(ChildrenOf(current), steps[i].name), steps[i], shown, why);
    }
    return current;
}

// Steps are gathered from the object up to its root, then joined in reverse.
std::string ObjectPath::Of(const GameObject& object)
{
    std::vector<std::string> steps;
    for (const GameObject* o = &object; o;
         o = o->GetTransform().Parent() ? o->GetTransform().Parent()->GetGameObject() : nullptr)
        steps.push_back(StepOf(*o));
    // Joined as a dump joins them going down: an empty name adds no "/" of its own.
    std::string out;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        out += (out.empty() ? "" : "/") + *it;
    return out;
}

std::string ObjectPath::StepOf(const GameObject& object)
{
    // Among the live siblings of the same name, oldest first: how many there are and how many are older.
    size_t count = 0, older = 0;
    auto consider = [&](const GameObject* o)
    {
        if (!o->IsAlive() || o->Name() != object.Name())
            return;
        ++count;
        if (o->CreationSequence() < object.CreationSequence())
            ++older;
    };
    if (const Transform* parent = object.GetTransform().Parent())
        for (const Transform* child : parent->Children())
            consider(child->GetGameObject());
    else
        object.GetWorld().ForEachRootObject(consider);
    // A name no live sibling shares needs no index. Of three live siblings named "Slot", the
    // middle one by age has one older, so it reads "Slot[1]".
    if (count <= 1)
        return object.Name();
    // An object no longer alive is not among them: it reads as one past the last.
    return object.Name() + "[" + std::to_string(object.IsAlive() ? older : count) + "]";
}

} // namespace Orvelle::Engine
