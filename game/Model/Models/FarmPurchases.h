// Every purchase of the bars and the shop, on the farm on screen and the player: animals, diamonds exchanged
// for money, feed boosts, collector minutes and the cow farm. Each operation checks the price against what is
// there at the moment of pressing, takes it, changes the models and says what happened; a refused purchase
// changes nothing, so a second tap with the money for one buys once.
#pragma once

#include <cstdint>

namespace Orvelle::Model::Models
{

class FarmModel;
class UserModel;

class FarmPurchases
{
public:
    // What a purchase came to.
    enum class Status
    {
        Bought,
        NotEnoughMoney,
        NotEnoughDiamonds,
        MaxAnimals,  // the farm holds as many animals as it may
        Locked,      // not on offer yet (breed beyond the fair, boost beyond the chapter)
        Unavailable, // nothing to buy (an owned farm, an unknown breed, a chapter without an exchange rate)
    };

    struct Result
    {
        Status status = Status::Unavailable;
        uint64_t money = 0; // money taken (an animal) or given (an exchange)
        int diamonds = 0;   // diamonds taken
        int breed = 0;      // the bought animal's breed
        bool startCollector =
            false; // a boost bought while the collector was idle: the collector starts with it
        bool Bought() const { return status == Status::Bought; }
        // The resource whose shortage refused it (the convertor's question), when it was refused for that.
        bool Short() const { return status == Status::NotEnoughMoney || status == Status::NotEnoughDiamonds; }
    };

    static constexpr int CowFarmPrice = 1000;       // diamonds
    static constexpr int CollectorMinutesPrice = 5; // diamonds for five more collector minutes

    FarmPurchases(FarmModel& farm, UserModel& user) : _farm(farm), _user(user) {}

    // The best breed the farm sells now (the fair level less the breed offset, at least 1) and a breed's
    // price.
    int OfferedBreed() const;
    static uint64_t AnimalPrice(int breed);
    // One animal of that breed for its price; the caller puts it on the field.
    Result BuyAnimal(int breed);

    // Money that `count` diamonds buy at the farm's current chapter (0 where the chapter has no rate).
    uint64_t ExchangeMoney(int count) const;
    Result ExchangeDiamonds(int count);

    // A feed boost of `multiply` for `price` diamonds (0 = free), offered from chapter `openLevel`. A higher
    // boost replaces a lower one; the one in force or a lower one is not sold again.
    Result BuyBoost(int multiply, int price, int openLevel);
    // Takes the diamonds of five more collector minutes; the caller adds the minutes.
    Result BuyCollectorMinutes();

    // The cow farm for diamonds: opens its first chapter. Refused once it is open.
    static Result BuyCowFarm(FarmModel& cow, UserModel& user);

private:
    FarmModel& _farm;
    UserModel& _user;
};

} // namespace Orvelle::Model::Models
