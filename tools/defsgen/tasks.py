"""Chapter tasks of the three farms.

Every chapter asks for the next step of the farm: land that unlocks in it, the fair level it allows,
a merge into the newest breed, a collector upgrade, and one of the side activities (selling, saving
up, the cave, boosts). Counts come from the chapter's own prices so that they grow with the game.
"""

import economy as E

# TaskType numbers (only kinds that some game action reports).
BUY_ANIMAL, MERGE_ANIMAL, TAKE_COLLECTOR, GET_ANIMAL, BUY_TERRITORY, COLLECT_MONEY = 1, 2, 3, 4, 5, 6
IMPROVE_FAIR, HAND_COLLECT, ANIMAL_ON_FARM, SPEND_DIAMONDS = 7, 11, 14, 15
TAKE_DIAMONDS_ANIMAL, COLLECT_DIAMONDS, SELL_RESOURCE, TAKE_FEED_BOOST = 18, 19, 20, 21
IMPROVE_COLLECTOR, SAVE_MILK, IMPROVE_ALL_TERRITORY, EXCHANGE_DIAMONDS = 23, 26, 27, 28

REPORTED = {BUY_ANIMAL, MERGE_ANIMAL, TAKE_COLLECTOR, GET_ANIMAL, BUY_TERRITORY, COLLECT_MONEY,
            IMPROVE_FAIR, HAND_COLLECT, ANIMAL_ON_FARM, SPEND_DIAMONDS, TAKE_DIAMONDS_ANIMAL,
            COLLECT_DIAMONDS, SELL_RESOURCE, TAKE_FEED_BOOST, IMPROVE_COLLECTOR, SAVE_MILK,
            IMPROVE_ALL_TERRITORY, EXCHANGE_DIAMONDS}

COIN, DIAMONDS = 0, 1

ICONS = {
    BUY_ANIMAL: "tasks/buy_animal", MERGE_ANIMAL: "tasks/merge_animal",
    TAKE_COLLECTOR: "tasks/take_collector", GET_ANIMAL: "tasks/get_animal",
    BUY_TERRITORY: "tasks/buy_territory", COLLECT_MONEY: "tasks/collect_money",
    IMPROVE_FAIR: "tasks/improve_fair", HAND_COLLECT: "tasks/hand_collect",
    ANIMAL_ON_FARM: "tasks/animal_on_farm", SPEND_DIAMONDS: "tasks/spend_diamonds",
    TAKE_DIAMONDS_ANIMAL: "tasks/take_diamonds_animal", COLLECT_DIAMONDS: "tasks/collect_diamonds",
    SELL_RESOURCE: "tasks/sell_resource", TAKE_FEED_BOOST: "tasks/take_feed_boost",
    IMPROVE_COLLECTOR: "tasks/improve_collector", SAVE_MILK: "tasks/save_milk",
    IMPROVE_ALL_TERRITORY: "tasks/improve_all_territory", EXCHANGE_DIAMONDS: "tasks/exchange_diamonds",
}

PREFIX = {"Sheep": "", "Chicken": "c", "Cow": "w"}
WORD = {"Sheep": "sheep", "Chicken": "chicken", "Cow": "cow"}

USE_KEY = {E.GRASS: "task_set_grass", E.WATER: "task_set_water", E.REPOSITORY: "task_set_repository"}


def t(kind, state, count, award_type, award, locale):
    return dict(Type=kind, State=state, Count=count, AwardType=award_type, Award=award, Locale=locale)


def forests_of(farm, n):
    return [use for (_, _, use, unlock) in E.FORESTS[farm] if unlock == n]


def chapter_tasks(farm, n):
    """The tasks of chapter n of a farm, in board order."""
    w = WORD[farm]
    fair = E.MAX_FAIR[n - 1]
    rises = n > 1 and fair > E.MAX_FAIR[n - 2]
    land = E.land_price(farm, n)
    exchange = E.chapter_rows(farm)[n - 1]["Exchange"]
    capacity = E.repository_capacity(farm, max(1, n - 1))
    buyable = max(1, fair - E.GENERAL["BuyBetterBreedAnimal"])
    coins = E.nice(land * 0.6)
    gems = 3 + n // 2
    out = []

    if farm == "Sheep" and n == 1:
        # The first tutorial buys two sheep, merges them, builds the repository and hires the shearers.
        return [
            t(BUY_ANIMAL, 1, 2, DIAMONDS, 5, "task_sheep_buy_animal"),
            t(MERGE_ANIMAL, 2, 1, COIN, 60, "task_sheep_merge_animal"),
            t(HAND_COLLECT, 0, 8, COIN, 80, "task_sheep_hand_collect"),
            t(SELL_RESOURCE, 0, 8, DIAMONDS, 5, "task_sheep_sell_resource"),
            t(COLLECT_MONEY, 0, 200, COIN, 100, "task_collect_money"),
        ]
    if farm == "Sheep" and n == 2:
        # "2-1", "2-2" and "2-6" are the tasks the board's arrows lead through.
        return [
            t(BUY_TERRITORY, 1, 1, COIN, coins, "task_buy_forest"),
            t(BUY_TERRITORY, E.GRASS, 1, DIAMONDS, 5, "task_set_grass"),
            t(IMPROVE_FAIR, 2, 1, COIN, coins, "task_improve_fair"),
            t(MERGE_ANIMAL, 3, 1, DIAMONDS, 5, "task_sheep_merge_animal"),
            t(BUY_ANIMAL, 1, 3, COIN, coins, "task_sheep_buy_animal"),
            t(IMPROVE_COLLECTOR, 2, 1, DIAMONDS, 5, "task_sheep_improve_collector"),
        ]

    if farm != "Sheep" and n == 1:
        # A new farm starts with a stocked repository, a pasture and water: sell, buy, grow.
        return [
            t(SELL_RESOURCE, 0, 1, COIN, 60, "task_%s_sell_resource" % w),
            t(BUY_ANIMAL, 1, 3, DIAMONDS, 5, "task_%s_buy_animal" % w),
            t(MERGE_ANIMAL, 2, 1, COIN, 60, "task_%s_merge_animal" % w),
            t(HAND_COLLECT, 0, 10, COIN, 80, "task_%s_hand_collect" % w),
            t(TAKE_COLLECTOR, 0, 10, DIAMONDS, 5, "task_%s_take_collector" % w),
            t(COLLECT_MONEY, 0, 400, COIN, 100, "task_collect_money"),
        ]

    uses = forests_of(farm, n)
    if uses:
        out.append(t(BUY_TERRITORY, 1, 1, COIN, coins, "task_buy_forest"))
        out.append(t(BUY_TERRITORY, uses[0], 1, DIAMONDS, gems, USE_KEY[uses[0]]))
    if rises:
        out.append(t(IMPROVE_FAIR, fair, 1, COIN, coins, "task_improve_fair"))
        out.append(t(MERGE_ANIMAL, min(fair + 1, E.BREEDS), 1, DIAMONDS, gems, "task_%s_merge_animal" % w))
    else:
        out.append(t(MERGE_ANIMAL, fair, 2, DIAMONDS, gems, "task_%s_merge_animal" % w))
    # The collectors' house grows one level per chapter.
    out.append(t(IMPROVE_COLLECTOR, n, 1, DIAMONDS, gems, "task_%s_improve_collector" % w))

    # One side activity per chapter, in a cycle, with a few fixed ones where a feature opens.
    specials = {
        4: t(SPEND_DIAMONDS, 0, E.chapter_rows(farm)[3]["Territory"]["ImproveRepositoryPrice"], COIN, coins,
             "task_spend_diamonds"),
        6: t(TAKE_FEED_BOOST, 0, 1, DIAMONDS, 10, "task_take_feed_boost"),
        7: t(EXCHANGE_DIAMONDS, 0, 10 * exchange, DIAMONDS, 10, "task_exchange_diamonds"),
        12: t(COLLECT_DIAMONDS, 0, 3, DIAMONDS, 5, "task_collect_diamonds"),
        16: t(TAKE_FEED_BOOST, 0, 1, DIAMONDS, 10, "task_take_feed_boost"),
        20: t(ANIMAL_ON_FARM, 0, 12, DIAMONDS, 50, "task_%s_animal_on_farm" % w),
    }
    if n == 3:
        # The cave opens: its tutorial gives the first diamond animal.
        out.append(t(TAKE_DIAMONDS_ANIMAL, 0, 1, DIAMONDS, 3, "task_take_diamond_animal"))
    elif n in specials:
        out.append(specials[n])
    else:
        cycle = n % 4
        if cycle == 0:
            out.append(t(COLLECT_MONEY, 0, E.nice(land * 3), DIAMONDS, gems, "task_collect_money"))
        elif cycle == 1:
            if farm == "Cow":
                # half of what the newest repository holds at the level it is built with
                newest = max([1] + [u for (_, _, use, u) in E.FORESTS[farm] if use == E.REPOSITORY and u <= n])
                held = E.repository_capacity(farm, max(1, newest - 1))
                out.append(t(SAVE_MILK, 0, E.nice(held * 0.5), DIAMONDS, gems, "task_save_milk"))
            else:
                out.append(t(SELL_RESOURCE, 0, E.nice(capacity * 0.8), DIAMONDS, gems,
                             "task_%s_sell_resource" % w))
        elif cycle == 2:
            out.append(t(BUY_ANIMAL, buyable, 3, COIN, coins, "task_%s_buy_animal" % w))
        else:
            out.append(t(HAND_COLLECT, 0, 20 + 2 * n, COIN, coins, "task_%s_hand_collect" % w))
    if n == E.CHAPTERS:
        # the finale: a saving goal instead of plots, whose price would be the previous chapter's
        out.append(t(COLLECT_MONEY, 0, land, DIAMONDS, gems, "task_collect_money"))
    elif n >= 5 and len(out) < 6:
        out.append(t(IMPROVE_ALL_TERRITORY, n, 2 if n < 11 else 3, COIN, coins, "task_improve_all_territory"))
    if len(out) < 4:
        out.append(t(GET_ANIMAL, max(1, fair - 1), 3, COIN, coins, "task_%s_get_animal" % w))
    return out


def farm_tasks(farm, first_unique_id):
    """All chapters of a farm as PartTask records, with ids "<prefix><chapter>-<index>"."""
    chapters = []
    unique = first_unique_id
    for n in range(1, E.CHAPTERS + 1):
        tasks = []
        for i, row in enumerate(chapter_tasks(farm, n), start=1):
            tasks.append({
                "Id": "%s%d-%d" % (PREFIX[farm], n, i),
                "Type": row["Type"],
                "State": row["State"],
                "Count": row["Count"],
                "Progress": 0,
                "Sort": 10 * i,
                "Award": row["Award"],
                "AwardType": row["AwardType"],
                "AwardTaken": False,
                "Done": False,
                "Icon": ICONS[row["Type"]],
                "Locale": row["Locale"],
                "UniqueId": unique,
            })
            unique += 1
        chapters.append({"Tasks": tasks})
    return chapters, unique
