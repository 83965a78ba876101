// Saved records to the game's models and back: the one place that knows both sides. A loaded record becomes
// a fresh model (new pieces of produce get new ids); a session becomes the record that is saved.
#pragma once

#include "game/Components/Session/Save/SaveSession.h"

#include <memory>

namespace Orvelle::Model
{
class GameSession;
namespace Data
{
class AnimalData;
class ResourceData;
class TerritoryData;
} // namespace Data
namespace Models
{
class FarmModel;
class UserModel;
} // namespace Models
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

std::shared_ptr<Model::Data::AnimalData> ToModel(const SaveAnimalData& data);
std::shared_ptr<Model::Data::ResourceData> ToModel(const SaveResourceData& data);
// The cell with its pieces of produce in saved order.
std::shared_ptr<Model::Data::TerritoryData> ToModel(const SaveTerritoryData& data);
// A loaded farm: the saved values (a boost multiplier of at least 1), territories and animals in saved
// order, and the current chapter's tasks with their saved progress. FeedBoostAd starts true.
std::unique_ptr<Model::Models::FarmModel> ToModel(const SaveFarmModelData& data);
std::unique_ptr<Model::Models::UserModel> ToModel(const SaveUserData& data);

// The whole session as it is saved right now (SaveTime 0).
SaveSession ToRecord(const Model::GameSession& session);

} // namespace Orvelle::Components::Session
