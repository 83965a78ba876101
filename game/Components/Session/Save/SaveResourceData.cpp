// The produce record from a piece lying on the field.
#include "game/Components/Session/Save/SaveResourceData.h"

#include "game/Model/Data/ResourceData.h"

namespace Orvelle::Components::Session
{

SaveResourceData::SaveResourceData(const Model::Data::ResourceData& data)
    : Id(data.Id), X(data.X), Y(data.Y), Type(data.Type)
{
}

} // namespace Orvelle::Components::Session
