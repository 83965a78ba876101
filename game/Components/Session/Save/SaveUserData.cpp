// The user record from the player's model.
#include "game/Components/Session/Save/SaveUserData.h"

#include "game/Model/Models/UserModel.h"

namespace Orvelle::Components::Session
{

// Members read with Value() are observables in the model and are saved as plain numbers or flags.
// A member added here also needs its line in ToModel and in SaveShape<SaveUserData> to survive a
// load.
SaveUserData::SaveUserData(const Model::Models::UserModel& model)
    : Id(model.Id), Test(model.Test), Diamonds(model.Diamonds.Value()), Hash(model.Hash),
      TakeFreeDiamondTime(model.TakeFreeDiamondTime.Value()), Build(model.Build), Counter(model.Counter),
      Tutorials(model.Tutorials), TakenFreeDiamonds(model.TakenFreeDiamonds.Value()),
      Starterpack(model.Starterpack), TakenDailyAward(model.TakenDailyAward), CurrentDay(model.CurrentDay),
      Newbie(model.Newbie)
{
}

} // namespace Orvelle::Components::Session
