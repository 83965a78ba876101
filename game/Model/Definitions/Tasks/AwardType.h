// The currency of a task award: farm money or diamonds.
#pragma once

namespace Orvelle::Model::Definitions::Tasks
{

enum class AwardType : int
{
    Coin = 0,
    Diamonds = 1,
};

} // namespace Orvelle::Model::Definitions::Tasks
