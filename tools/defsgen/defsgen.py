#!/usr/bin/env python3
"""Writes the game definitions data set (data/DefsFacade.json) from economy.py and tasks.py.

Usage: tools/defsgen/defsgen.py [--out PATH]   (default: data/DefsFacade.json next to this tool)
The output is deterministic: the same sources give the same bytes, so the committed file can be
checked against the generator (tools/defsgen/defsgen.py --check).
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import economy as E  # noqa: E402
import tasks as T  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DEFAULT_OUT = os.path.join(ROOT, "data", "DefsFacade.json")


def cell(x, y, kind, level=0, volume=0, money=0):
    return {
        "Position": {"X": x, "Y": y},
        "Type": kind,
        "Bought": False,
        "BoughtType": kind,
        "Volume": volume,
        "Money": money,
        "Cooldown": 0,
        "Level": level,
    }


def basic_territories(farm):
    """The starting grid: 3 columns, 10 rows; row 0 the cave, the pen and the collectors' house."""
    cells = [cell(0, 0, E.CAVE), cell(1, 0, E.MERGING), cell(2, 0, E.HOUSE)]
    if farm == "Sheep":
        # Bought land that the first tutorial gives its use: repository, water, pasture.
        cells += [cell(0, 1, E.NOT_PURCHASED), cell(1, 1, E.NOT_PURCHASED), cell(2, 1, E.NOT_PURCHASED)]
    else:
        # The other farms open ready to work, with a stocked repository to sell for the first animals.
        stock = 6
        price1 = E.breed_settings(farm)[1]["ResourcePrice"]
        volume = stock * price1 if farm == "Cow" else stock
        money = 3 * E.ANIMAL_PRICE
        cells += [cell(0, 1, E.REPOSITORY, level=1, volume=volume, money=money),
                  cell(1, 1, E.WATER, level=1, volume=1000),
                  cell(2, 1, E.GRASS, level=1, volume=1000)]
    for (x, y, _use, _unlock) in E.FORESTS[farm]:
        cells.append(cell(x, y, E.CLOSED))
    return cells


def unlock_settings(farm):
    entries = [
        {"Position": {"X": 0, "Y": 1}, "PartUnlock": 1, "Type": E.REPOSITORY},
        {"Position": {"X": 1, "Y": 1}, "PartUnlock": 1, "Type": E.WATER},
        {"Position": {"X": 2, "Y": 1}, "PartUnlock": 1, "Type": E.GRASS},
    ]
    for (x, y, use, unlock) in E.FORESTS[farm]:
        entries.append({"Position": {"X": x, "Y": y}, "PartUnlock": unlock, "Type": use})
    return entries


PACKAGES = [
    # Id, diamonds, bonus, stock %, dollars, top
    (1, 100, 0, 0, 0.99, False),
    (2, 300, 30, 10, 2.99, False),
    (3, 500, 250, 50, 4.99, True),
    (4, 1200, 300, 25, 9.99, False),
    (5, 2500, 1000, 40, 19.99, False),
    (6, 6500, 3500, 55, 49.99, False),
]


def packages():
    return {"Packages": [{
        "Id": i, "Active": True, "Price": int(round(d * 100)), "Voices": 0,
        "Diamonds": dia, "Bonus": bonus, "Stock": stock, "Top": top, "Dollars": d,
    } for (i, dia, bonus, stock, d, top) in PACKAGES]}


def build():
    farms = ["Sheep", "Chicken", "Cow"]
    tasks = {}
    unique = 1
    for farm in farms:
        tasks[farm], unique = T.farm_tasks(farm, unique)
    return {
        "PartsSettings": {"%sFarm" % f: E.chapter_rows(f) for f in farms},
        "Tasks": {"%sTasks" % f: tasks[f] for f in farms},
        "PackagesSettings": packages(),
        "GeneralSettings": E.GENERAL,
        "AnimalsSettings": {"%sFarm" % f: E.breed_settings(f) for f in farms},
        "UnlockTerritoriesSettings": {"%sFarm" % f: unlock_settings(f) for f in farms},
        "BasicTerritories": {"%sFarm" % f: basic_territories(f) for f in farms},
    }


def render(data):
    return json.dumps(data, indent=1, ensure_ascii=False) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true", help="fail if --out differs from the sources")
    args = parser.parse_args()
    text = render(build())
    if args.check:
        with open(args.out, encoding="utf-8") as f:
            if f.read() != text:
                print("%s is out of date; run tools/defsgen/defsgen.py" % args.out, file=sys.stderr)
                return 1
        return 0
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
