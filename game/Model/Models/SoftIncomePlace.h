// Where farm money came from. Only a tag that callers pass to FarmModel::IncrementMoney.
#pragma once

namespace Orvelle::Model::Models
{

enum class SoftIncomePlace : int
{
    hand_collect = 0,
    task_award = 1,
    sell_resource = 2,
    daily_award = 3,
    ad_soft = 4,
    convertor = 5,
};

} // namespace Orvelle::Model::Models
