#!/usr/bin/env python3
"""Prepares a data folder for the field demo: a returning player whose farms are laid out for the tour.

It runs the game once headless in the folder (the embedded server creates the player and its first save),
then opens the folder's server database with orvelle-server, loads that player's session and saves the
prepared one in its place with the player's id, hash and current counter, exactly as the game would. The
game started afterwards with --data-dir on the folder loads the prepared session from its embedded server.

    seed.py --build BUILD_DIR --data-dir DIR [--active-farm sheep|chicken|cow] [--tasks-open] [--check]

With --check it reads back the session the game saved after a farm's script and says whether the script's
steps took effect (merges, a harvest, milk in the repository).
"""

import argparse
import json
import os
import signal
import subprocess
import sys
import time
import urllib.request

SHEEP, CHICKEN, COW = 0, 1, 2
CLOSED, LAND, GRASS, WATER, PEN, REPOSITORY, HOUSE, CAVE = range(8)
CELL = 1.875  # world units of one grid cell; cell (X, Y) is centred at (CELL * X, -CELL * Y)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def fail(message):
    sys.exit("seed.py: " + message)


def post(port, postfix, body):
    request = urllib.request.Request(f"http://127.0.0.1:{port}/{postfix}", data=json.dumps(body).encode(),
                                     headers={"Content-Type": "application/json"}, method="POST")
    with urllib.request.urlopen(request, timeout=10) as answer:
        return json.loads(answer.read().decode())


def cell(x, y, kind, level=0, volume=0, money=0, cooldown=0, bought=False, bought_kind=None, resources=()):
    return {"Position": {"X": x, "Y": y}, "Type": kind, "BoughtType": kind if bought_kind is None else bought_kind,
            "Bought": bought, "Volume": volume, "Money": money, "Cooldown": cooldown, "Level": level,
            "Resources": list(resources)}


def egg(index, x, y, breed):
    # A piece of produce on the ground: its type is the breed of the hen that laid it.
    return {"Id": f"demo-egg-{index}", "X": x, "Y": y, "Type": breed}


def animal(index, breed, volume, diamond=0):
    return {"Id": f"demo-animal-{index:02d}", "Type": breed, "Diamond": diamond, "Volume": volume}


def grid(special):
    """Three columns by ten rows, row by row: the given cells, forests everywhere else."""
    cells = []
    for y in range(10):
        for x in range(3):
            cells.append(special.get((x, y)) or cell(x, y, CLOSED))
    return cells


def tasks(definitions, farm, part):
    chapters = definitions["Tasks"][["SheepTasks", "ChickenTasks", "CowTasks"][farm]]
    if not 1 <= part <= len(chapters):
        return []
    return [{"Id": t["Id"], "Progress": 0, "AwardTaken": False, "Done": False} for t in chapters[part - 1]["Tasks"]]


def farm(definitions, kind, part, fair, money, tutorial, territories, animals, collector=0, collector_level=1,
         diamond_animal_time=0):
    return {"Type": kind, "Money": money, "Part": part, "Fair": fair, "Collector": collector,
            "CollectorLevel": collector_level, "DiamondAnimalTime": diamond_animal_time, "DiamondAnimalAd": False,
            "TakenPartAward": True, "DoubleCollectorTaken": False, "FeedBoostAd": False, "FeedBoostMultiply": 1,
            "Tutorial": tutorial, "PartTasks": tasks(definitions, kind, part), "Animals": animals,
            "Territories": territories}


def sheep_farm(definitions, tasks_open=False):
    # Chapter 3: the cave is open and its gem ready; the pen admits breeds up to 3.
    # Animals go round the pastures and ponds in grid order when the scene starts, so the list is laid out
    # for the tour: the two breed-2 sheep share the left pasture, the two breed-3 sheep the pond next to the
    # pen, the full breed-5 sheep the right pasture.
    territories = grid({
        (0, 0): cell(0, 0, CAVE),
        (1, 0): cell(1, 0, PEN),
        (2, 0): cell(2, 0, HOUSE),
        (0, 1): cell(0, 1, GRASS, level=2, volume=900),
        (1, 1): cell(1, 1, WATER, level=3, volume=800),
        (2, 1): cell(2, 1, GRASS, level=6, volume=650),
        (0, 2): cell(0, 2, REPOSITORY, level=2, volume=14, money=420),
        (1, 2): cell(1, 2, GRASS, level=11, volume=1000),
        (2, 2): cell(2, 2, WATER, level=5, volume=420),
        # A forest of chapter 3 being bought (its countdown runs), and bought land being made a pasture.
        (2, 3): cell(2, 3, CLOSED, cooldown=1500, bought=True, bought_kind=LAND),
        (2, 4): cell(2, 4, LAND, cooldown=640, bought=True, bought_kind=GRASS),
        (0, 4): cell(0, 4, LAND),
    })
    fair = 3
    if tasks_open:
        # The chapter's work is still to do: its two forests are for sale (a pasture's and a pond's), the pen
        # and the pond beside it one level below what the chapter allows.
        territories[2 * 3 + 1] = cell(1, 2, CLOSED)
        territories[3 * 3 + 2] = cell(2, 3, CLOSED)
        territories[1 * 3 + 1] = cell(1, 1, WATER, level=2, volume=800)
        fair = 2
    animals = [animal(0, 2, 300), animal(1, 3, 200), animal(2, 5, 1000), animal(3, 1, 500), animal(4, 4, 700),
               animal(5, 2, 400), animal(6, 3, 250), animal(7, 7, 600), animal(8, 0, 0), animal(9, 6, 800)]
    return farm(definitions, SHEEP, part=3, fair=fair, money=25_000, tutorial=100, territories=territories,
                animals=animals)


def chicken_farm(definitions):
    # Eggs already lie on the pasture and the pond; the hens are nearly ready to lay more.
    grass_x, grass_y, water_x, water_y = 2 * CELL, -CELL, CELL, -CELL
    territories = grid({
        (0, 0): cell(0, 0, CAVE),
        (1, 0): cell(1, 0, PEN),
        (2, 0): cell(2, 0, HOUSE),
        (0, 1): cell(0, 1, REPOSITORY, level=1, volume=6, money=90),
        (1, 1): cell(1, 1, WATER, level=2, volume=900, resources=[egg(0, water_x - 0.5, water_y - 0.45, 1)]),
        (2, 1): cell(2, 1, GRASS, level=2, volume=1000,
                     resources=[egg(1, grass_x + 0.45, grass_y - 0.5, 2), egg(2, grass_x - 0.3, grass_y + 0.5, 3)]),
        (1, 2): cell(1, 2, GRASS, level=1, volume=700),
        (2, 2): cell(2, 2, LAND),
    })
    animals = [animal(0, 1, 900), animal(1, 2, 850), animal(2, 3, 950), animal(3, 1, 800), animal(4, 2, 940)]
    return farm(definitions, CHICKEN, part=2, fair=2, money=3_000, tutorial=10, territories=territories,
                animals=animals)


def cow_farm(definitions):
    # Milk pickers at work: collector time, cows with full udders and a repository with room.
    territories = grid({
        (0, 0): cell(0, 0, CAVE),
        (1, 0): cell(1, 0, PEN),
        (2, 0): cell(2, 0, HOUSE),
        (0, 1): cell(0, 1, REPOSITORY, level=1, volume=2, money=40),
        (1, 1): cell(1, 1, WATER, level=2, volume=950),
        (2, 1): cell(2, 1, GRASS, level=3, volume=1000),
        (1, 2): cell(1, 2, GRASS, level=1, volume=800),
    })
    animals = [animal(0, 1, 1000), animal(1, 2, 1000), animal(2, 3, 1000), animal(3, 2, 600), animal(4, 4, 1000)]
    return farm(definitions, COW, part=2, fair=2, money=8_000, tutorial=10, territories=territories,
                animals=animals, collector=900)


def run_game_once(build, data_dir):
    game = os.path.join(build, "app", "orvelle")
    result = subprocess.run([game, "--headless", "--frames", "600", "--data-dir", data_dir],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=120)
    if result.returncode != 0:
        fail("the first run of the game failed: " + result.stderr.strip())
    with open(os.path.join(data_dir, "settings.json")) as f:
        settings = json.load(f)
    player = settings.get("hash", {}).get("s", "")
    if not player:
        fail("the first run of the game did not get a player from its server")
    return player


def set_active_farm(data_dir, active):
    path = os.path.join(data_dir, "settings.json")
    with open(path) as f:
        settings = json.load(f)
    settings["activeFarm"] = {"i": active}
    temporary = path + ".tmp"
    with open(temporary, "w") as f:
        json.dump(settings, f, indent=1)
    os.replace(temporary, path)


def start_server(build, data_dir):
    port_file = os.path.join(data_dir, "seed-server.port")
    if os.path.exists(port_file):
        os.remove(port_file)
    server = subprocess.Popen([os.path.join(build, "server", "orvelle-server"), "--dev", "--port", "0",
                               "--port-file", port_file, "--database", "sqlite:" + os.path.join(data_dir, "server.sqlite"),
                               "--defs", os.path.join(ROOT, "data", "DefsFacade.json"), "--log-level", "warn"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    until = time.monotonic() + 20
    while time.monotonic() < until:
        if server.poll() is not None:
            fail("orvelle-server stopped at start-up")
        if os.path.exists(port_file):
            with open(port_file) as f:
                text = f.read().strip()
            if text:
                return server, int(text), port_file
        time.sleep(0.05)
    server.kill()
    fail("orvelle-server did not start listening")


def verify(build, data_dir, active):
    """Whether the farm's script did what it shows, from the session the game saved on its way out."""
    with open(os.path.join(data_dir, "settings.json")) as f:
        player = json.load(f)["hash"]["s"]
    server, port, port_file = start_server(build, data_dir)
    try:
        session = post(port, "loadDataKelso", {"hash": player})["Session"]
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=20)
        if os.path.exists(port_file):
            os.remove(port_file)
    if active == "sheep":
        farm_state = session["SheepFarm"]
        breeds = sorted(a["Type"] for a in farm_state["Animals"])
        # The pen made a breed 4 of the two breed-3 sheep, the field a breed 3 of the two breed-2 sheep,
        # and the sheep dropped on a forest is still on the farm.
        problems = [] if breeds == [0, 1, 3, 4, 4, 5, 6, 7] else [f"the sheep's breeds are {breeds}"]
        if farm_state["Money"] <= 25_000:
            problems.append("the tapped sheep paid nothing")
    elif active == "chicken":
        farm_state = session["ChickenFarm"]
        problems = [] if farm_state["Money"] > 3_000 else ["the tapped egg paid nothing"]
    else:
        farm_state = session["CowFarm"]
        repository = next(t for t in farm_state["Territories"] if t["Type"] == REPOSITORY)
        problems = [] if repository["Volume"] > 2 else ["no milk reached the repository"]
    for problem in problems:
        print(f"seed.py: the {active} farm's script missed: {problem}")
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--active-farm", choices=["sheep", "chicken", "cow"], default="sheep")
    parser.add_argument("--tasks-open", action="store_true",
                        help="leave the sheep farm's chapter work to do: the forests at (1, 2) and (2, 3) for sale, "
                             "the pen and the pond at (1, 1) at level 2")
    parser.add_argument("--check", action="store_true",
                        help="after the farm's script: exit 1 unless its steps changed the saved farm")
    args = parser.parse_args()
    if args.check:
        sys.exit(0 if verify(args.build, args.data_dir, args.active_farm) else 1)

    with open(os.path.join(ROOT, "data", "DefsFacade.json")) as f:
        definitions = json.load(f)
    os.makedirs(args.data_dir, exist_ok=True)
    player = run_game_once(args.build, args.data_dir)

    server, port, port_file = start_server(args.build, args.data_dir)
    try:
        check = post(port, "checkUser", {"platform": "desktop", "data": player})
        if check.get("error") or check.get("hash") != player:
            fail("the server does not know the player the game stored")
        loaded = post(port, "loadDataKelso", {"hash": player})
        user = loaded["Session"]["User"]
        user.update({"Diamonds": 120, "TakenDailyAward": True, "Newbie": False,
                     "Tutorials": {"Balance": True, "Cave": True, "Boost": True, "Collector": True}})
        session = {"ActiveFarm": {"sheep": SHEEP, "chicken": CHICKEN, "cow": COW}[args.active_farm],
                   "SheepFarm": sheep_farm(definitions, args.tasks_open), "ChickenFarm": chicken_farm(definitions),
                   "CowFarm": cow_farm(definitions), "SaveTime": 0, "User": user}
        saved = post(port, "autoSaveKelso", session)
        if saved.get("error"):
            fail("the server refused the prepared session")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=20)
        if os.path.exists(port_file):
            os.remove(port_file)
    set_active_farm(args.data_dir, session["ActiveFarm"])
    print(f"seed.py: {args.data_dir}: player {user['Id']} ready on the {args.active_farm} farm")


if __name__ == "__main__":
    main()
