// Where farm money went. Only a tag that callers pass to FarmModel::DecrementMoney.
#pragma once

namespace Orvelle::Model::Models
{

enum class SoftOutcomePlace : int
{
    buy_animal = 0,
    buy_territory = 1,
    change_territory = 2,
    improve_collector = 3,
    improve_fair = 4,
    set_territory = 5,
    improve_territory = 6,
};

} // namespace Orvelle::Model::Models
