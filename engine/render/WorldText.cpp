/*
 * Keeps the shared list of enabled world texts and numbers each text at construction.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

namespace Orvelle::Engine
{

namespace
{
std::vector<WorldText*>& Registry()
{
    static std::vector<WorldText*> all;
    return all;
}
// Incremented before use, so the first text gets 1; disabling and enabling again keeps the number.
uint64_t g_sequence = 0;
} // namespace

WorldText::WorldText() : _sequence(++g_sequence) {}

const std::vector<WorldText*>& WorldText::AllEnabled() { return Registry(); }
void WorldText::OnEnable() { Registry().push_back(this); }
void WorldText::OnDisable() { std::erase(Registry(), this); }

} // namespace Orvelle::Engine
