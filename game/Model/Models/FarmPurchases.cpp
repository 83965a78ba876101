/*
 * Sells animals, money, boosts, collector minutes and the cow farm in one pattern: refusals are
 * tested in a fixed order, the price is taken, and a Result tells the caller what is left to
 * finish. The tests come before the first write to either model. Placing the bought animal, adding
 * the extra minutes and starting the collector are left to the caller.
 */
#include "game/Model/Models/FarmPurchases.h"

#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"
#include "game/Utils/AnimalUtils.h"

#include <limits>
#include <string>

namespace Orvelle::Model::Models
{

namespace
{

FarmPurchases::Result With(FarmPurchases::Status status)
{
    FarmPurchases::Result result;
    result.status = status;
    return result;
}

} // namespace

int FarmPurchases::OfferedBreed() const
{
    return Utils::AnimalUtils::GetMaxTypeForBuy(_farm.Fair.Value());
}

uint64_t FarmPurchases::AnimalPrice(int breed)
{
    return Utils::AnimalUtils::GetAnimalPrice(breed);
}

FarmPurchases::Result FarmPurchases::BuyAnimal(int breed)
{
    // Breed 0, the diamond animal, is never sold, and a breed with no definition for this farm
    // type is refused before its price is looked up.
    if (breed < 1 || !Definitions::DefsFacade::I().Animal(_farm.Type, breed))
        return With(Status::Unavailable);
    if (breed > OfferedBreed())
        return With(Status::Locked);
    if (_farm.MaxAnimalCount())
        return With(Status::MaxAnimals);
    const uint64_t price = AnimalPrice(breed);
    // DecrementMoney empties a farm that has too little instead of failing, so the balance has to
    // be tested first.
    if (!_farm.CheckEnoughMoney(price))
        return With(Status::NotEnoughMoney);
    _farm.DecrementMoney(price, SoftOutcomePlace::buy_animal);
    Result result = With(Status::Bought);
    result.money = price;
    result.breed = breed;
    return result;
}

uint64_t FarmPurchases::ExchangeMoney(int count) const
{
    const auto* row = Definitions::DefsFacade::I().PartRow(_farm.Type, _farm.Part.Value());
    if (!row || count <= 0 || row->Exchange <= 0)
        return 0;
    const uint64_t rate = static_cast<uint64_t>(row->Exchange);
    const uint64_t diamonds = static_cast<uint64_t>(count);
    // Dividing the limit by the rate finds an overflow without causing one; the guard above has
    // already ruled out a rate of 0.
    if (diamonds > std::numeric_limits<uint64_t>::max() / rate)
        return std::numeric_limits<uint64_t>::max();
    return diamonds * rate;
}

FarmPurchases::Result FarmPurchases::ExchangeDiamonds(int count)
{
    // A count of 0 or less comes back as 0 money, so it stops here and cannot reach
    // DecrementDiamonds.
    const uint64_t money = ExchangeMoney(count);
    if (money == 0)
        return With(Status::Unavailable);
    if (!_user.CheckEnoughtDiamonds(count))
        return With(Status::NotEnoughDiamonds);
    _user.DecrementDiamonds(count, HardOutcomePlace::convertor);
    _farm.IncrementMoney(money, SoftIncomePlace::convertor);
    Result result = With(Status::Bought);
    result.money = money;
    result.diamonds = count;
    return result;
}

FarmPurchases::Result FarmPurchases::BuyBoost(int multiply, int price, int openLevel)
{
    if (multiply < 2 || price < 0)
        return With(Status::Unavailable);
    if (_farm.Part.Value() < openLevel)
        return With(Status::Locked);
    // With 2 in force, another 2 is refused and 3 goes through.
    if (_farm.FeedBoostMultiply.Value() >= multiply)
        return With(Status::Unavailable);
    if (!_user.CheckEnoughtDiamonds(price))
        return With(Status::NotEnoughDiamonds);
    Result result = With(Status::Bought);
    // The boost lasts while the collector runs: an idle one starts with it.
    result.startCollector = _farm.Collector.Value() <= 0;
    _farm.FeedBoostMultiply.SetValue(multiply);
    // A free boost books no spending.
    if (price > 0)
        _user.DecrementDiamonds(price, "boost_x" + std::to_string(multiply));
    result.diamonds = price;
    return result;
}

FarmPurchases::Result FarmPurchases::BuyCollectorMinutes()
{
    if (!_user.CheckEnoughtDiamonds(CollectorMinutesPrice))
        return With(Status::NotEnoughDiamonds);
    _user.DecrementDiamonds(CollectorMinutesPrice, HardOutcomePlace::diamond_collector);
    Result result = With(Status::Bought);
    result.diamonds = CollectorMinutesPrice;
    return result;
}

FarmPurchases::Result FarmPurchases::BuyCowFarm(FarmModel& cow, UserModel& user)
{
    // Part is 0 until the farm is opened; setting it to 1 below is what makes a second call end
    // here.
    if (cow.Part.Value() > 0)
        return With(Status::Unavailable);
    if (!user.CheckEnoughtDiamonds(CowFarmPrice))
        return With(Status::NotEnoughDiamonds);
    user.DecrementDiamonds(CowFarmPrice, HardOutcomePlace::buy_farm);
    cow.Part.SetValue(1);
    Result result = With(Status::Bought);
    result.diamonds = CowFarmPrice;
    return result;
}

} // namespace Orvelle::Model::Models
