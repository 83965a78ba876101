"""The economy of the three farms: every tuning number of the definitions data set comes from here.

Each farm is described by a handful of curves (prices, regrowth, capacity, collector) and a grid
layout; the chapter tasks are written out per chapter below. defsgen.py turns this into
data/DefsFacade.json and simulate.py plays it with a bot to check the rhythm.
"""

import json
import os

CHAPTERS = 20
BREEDS = 12  # ordinary breeds 1..12; breed 0 is the diamond animal

# Animal price of breed 1; breed n costs ANIMAL_PRICE * 2^(n-1) on every farm.
ANIMAL_PRICE = 50

GENERAL = {
    "AutosaveSpeed": 30,
    "MaxMergingTime": 0,
    "HerdBoostSpeedAnimal": 0,
    "HerdBoostTime": 0,
    "HerdBoostDelay": 0,
    "HerdBoostPrice": 0,
    "BuyBetterBreedAnimal": 2,
    "FeedBoostPrice": 0,
    "SheepBadPercent": 50,
    "ChickenBadPercent": 50,
    "CowBadPercent": 50,
    "DiamondAnimalTime": 3600,
    "AnimalPrice": ANIMAL_PRICE,
    "DoubleCollectorPrice": 0,
    "CollectorPrice4": 0,
    "CollectorPrice12": 0,
    "UnlockCollector4": 0,
    "UnlockCollector12": 0,
}

# Highest fair level per chapter (index 0 = chapter 1). The fair starts at 1; each rise costs the
# ImproveFairPrice of the chapter that brings it, so those are the only chapters with a fair price.
MAX_FAIR = [1, 2, 3, 4, 4, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12]

# Per farm curves.
#   price1/priceRatio: money of one unit of produce of breed 1, and the factor per breed
#   growth/growthStep: produce gauge growth per second of breed 1 and its increase per breed. At 100
#     and more a hungry or thirsty herd still grows at half speed (BadPercent 50 of every whole
#     hundred); below 100 it would crawl at 1 a second, and a new player who buys one sheep too many
#     would see the farm stop.
#   eat1/drink1/foodRatio: pasture and water taken per second by breed 1, factor per breed
#   regen1/regenRatio: pasture and water regrowth per second of a level-1 cell, factor per level
#   land1/landRatio: money price of land at chapter 1 (ImproveTerritoryPrice) and factor per chapter
#   capacity1/capacityRatio: repository units at level 1 and factor per level
FARMS = {
    "Sheep": dict(price1=5, priceRatio=2.2, growth=100, growthStep=4,
                  eat1=2.0, drink1=1.5, foodRatio=1.6, regen1=10, regenRatio=1.33,
                  land1=200, landRatio=1.95, capacity1=40, capacityRatio=1.2,
                  diamondGrowth=100),
    "Chicken": dict(price1=4, priceRatio=2.2, growth=120, growthStep=6,
                    eat1=1.5, drink1=1.5, foodRatio=1.6, regen1=10, regenRatio=1.33,
                    land1=200, landRatio=1.95, capacity1=40, capacityRatio=1.2,
                    diamondGrowth=100),
    "Cow": dict(price1=5, priceRatio=2.2, growth=100, growthStep=3,
                eat1=2.0, drink1=2.5, foodRatio=1.6, regen1=10, regenRatio=1.33,
                land1=300, landRatio=1.95, capacity1=40, capacityRatio=1.2,
                diamondGrowth=100),
}

# Territory kinds (numbers of TerritoriesType).
CLOSED, NOT_PURCHASED, GRASS, WATER, MERGING, REPOSITORY, HOUSE, CAVE = 0, 1, 2, 3, 4, 5, 6, 7
G, W, R = GRASS, WATER, REPOSITORY

# Forest cells, row-major from the top: (column, row, use, chapter that unlocks it).
FORESTS = {
    "Sheep": [
        (0, 2, G, 2), (1, 2, W, 3), (2, 2, G, 2),
        (0, 3, R, 4), (1, 3, W, 4), (2, 3, G, 3),
        (0, 4, G, 5), (1, 4, W, 5), (2, 4, G, 6),
        (0, 5, R, 7), (1, 5, W, 6), (2, 5, G, 7),
        (0, 6, G, 8), (1, 6, W, 9), (2, 6, G, 9),
        (0, 7, R, 10), (1, 7, W, 11), (2, 7, G, 11),
        (0, 8, G, 12), (1, 8, W, 13), (2, 8, G, 14),
        (0, 9, R, 15), (1, 9, W, 16), (2, 9, G, 17),
    ],
    "Chicken": [
        (0, 2, W, 2), (1, 2, G, 3), (2, 2, G, 2),
        (0, 3, R, 4), (1, 3, W, 3), (2, 3, G, 4),
        (0, 4, W, 5), (1, 4, G, 5), (2, 4, G, 6),
        (0, 5, R, 7), (1, 5, W, 6), (2, 5, G, 7),
        (0, 6, W, 8), (1, 6, G, 9), (2, 6, G, 9),
        (0, 7, R, 10), (1, 7, W, 11), (2, 7, G, 11),
        (0, 8, W, 12), (1, 8, G, 13), (2, 8, W, 14),
        (0, 9, R, 15), (1, 9, W, 16), (2, 9, G, 17),
    ],
    "Cow": [
        (0, 2, W, 2), (1, 2, W, 3), (2, 2, G, 2),
        (0, 3, R, 4), (1, 3, W, 3), (2, 3, G, 4),
        (0, 4, W, 5), (1, 4, W, 5), (2, 4, G, 6),
        (0, 5, R, 7), (1, 5, W, 6), (2, 5, G, 7),
        (0, 6, W, 8), (1, 6, G, 9), (2, 6, W, 9),
        (0, 7, R, 10), (1, 7, W, 11), (2, 7, G, 11),
        (0, 8, W, 12), (1, 8, G, 13), (2, 8, W, 14),
        (0, 9, R, 15), (1, 9, W, 16), (2, 9, G, 17),
    ],
}


def curve(first, ratio, n):
    """Value of a geometric curve at step n (n = 1 gives first)."""
    return first * ratio ** (n - 1)


def nice(value):
    """Rounds a price to two significant digits so that prices read well (12000, 3400, 560)."""
    value = int(round(value))
    if value < 100:
        return value
    digits = len(str(value)) - 2
    return int(round(value / 10 ** digits) * 10 ** digits)


def breed_settings(farm):
    f = FARMS[farm]
    rows = [{
        # The diamond animal: its produce is a diamond, it neither eats nor drinks.
        "ResourcePrice": 0,
        "ResourceGrowth": f["diamondGrowth"],
        "Eating": 0,
        "Drinking": 0,
    }]
    for b in range(1, BREEDS + 1):
        rows.append({
            "ResourcePrice": nice(curve(f["price1"], f["priceRatio"], b)),
            "ResourceGrowth": f["growth"] + f["growthStep"] * (b - 1),
            "Eating": max(1, round(curve(f["eat1"], f["foodRatio"], b))),
            "Drinking": max(1, round(curve(f["drink1"], f["foodRatio"], b))),
        })
    return rows


def _load_tuning():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tuning.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


# Per farm and chapter factors on the land curve, fitted by calibrate.py so that the bot's chapter
# times follow TARGET_MINUTES. Missing factors count as 1.
TUNING = _load_tuning()

# From this chapter on land costs at most this many times the chapter before (the plan's step is 1.95).
LATE_CHAPTER = 10
MAX_LATE_LAND_STEP = 2.5

# The rhythm we aim for: chapter 1 in about five minutes, each chapter about a fifth longer.
TARGET_MINUTES = [round(5 * 1.19 ** (n - 1), 1) for n in range(1, CHAPTERS + 1)]


def land_price(farm, n):
    """Money price of land in chapter n; every other money price of the chapter follows from it."""
    f = FARMS[farm]
    factors = TUNING.get(farm, [1.0] * CHAPTERS)
    price = 0
    for k in range(1, n + 1):
        raw = curve(f["land1"], f["landRatio"], k) * factors[k - 1]
        if k >= LATE_CHAPTER and price > 0:
            # late chapters take hours: a dearer step there is a wall, not a pause (the finale saves up
            # its land, and the collectors' house costs 1.5 of it)
            raw = min(raw, price * MAX_LATE_LAND_STEP)
        price = max(raw, price * 1.1)  # prices always grow with the chapter
    return nice(price)


def repository_capacity(farm, level):
    """Sheep and chickens count units; a cow repository counts the money value of its milk."""
    f = FARMS[farm]
    units = round(curve(f["capacity1"], f["capacityRatio"], level))
    if farm != "Cow":
        return units
    breed = max(1, min(BREEDS, MAX_FAIR[level - 1]))
    return nice(units * curve(f["price1"], f["priceRatio"], breed))


def chapter_rows(farm):
    f = FARMS[farm]
    rows = []
    for n in range(1, CHAPTERS + 1):
        land = land_price(farm, n)
        rises = n > 1 and MAX_FAIR[n - 1] > MAX_FAIR[n - 2]
        rows.append({
            "Collector": {
                "Time": 10 + 5 * (n - 1),
                # just under what the chapter's herd makes (about 10 animals at growth 100 a second)
                "Speed": round(1.0 * 1.12 ** (n - 1), 2),
                "ImprovePrice": 0 if n == 1 else nice(land * 1.5),
            },
            "Territory": {
                "ImproveRepositoryPrice": 10 + 4 * (n - 1),
                "ImproveFairPrice": nice(land * 0.6) if rises else 0,
                "ImproveTerritoryPrice": land,
                "Regeneration": round(curve(f["regen1"], f["regenRatio"], n)),
                "MaxRepositoryVolume": repository_capacity(farm, n),
                # Chapter 1 is the tutorial's: its plots are given their use at once. Later, clearing
                # a forest takes a quarter of the chapter's planned time.
                "Cooldown": 3 if n == 1 else int(round(TARGET_MINUTES[n - 1] * 60 * 0.25, -1)),
                "MaxFairLevel": MAX_FAIR[n - 1],
            },
            "Exchange": max(10, nice(land / 20)),
        })
    return rows
