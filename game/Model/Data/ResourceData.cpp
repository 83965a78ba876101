/*
 * Builds a piece of produce through one constructor that draws its id, so a copy takes over just
 * position and type, not Timer.
 */
#include "game/Model/Data/ResourceData.h"

#include "game/Utils/Utility.h"

namespace Orvelle::Model::Data
{

ResourceData::ResourceData(int type) : ResourceData(0.0f, 0.0f, type) {}

ResourceData::ResourceData(float x, float y, int type)
    : Id(Utils::Utility::GetRandomString(IdLength)), X(x), Y(y), Type(type)
{
}

ResourceData::ResourceData(const ResourceData& data) : ResourceData(data.X, data.Y, data.Type) {}

} // namespace Orvelle::Model::Data
