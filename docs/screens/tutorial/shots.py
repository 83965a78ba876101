#!/usr/bin/env python3
"""Screenshots of the sheep farm's first tutorial, one data folder per step, in Russian and English.

For each step it prepares a player whose sheep farm stands at that step (what the steps before it left on
the field), runs the game offscreen on that folder, optionally presses the step's button first (a script of
reference-space points), and writes STEP-LANG.png into the output folder.

    shots.py [--build BUILD_DIR] [--out DIR] [--steps 10,20,...] [--langs ru,en] [--work DIR]

The few pictures kept next to this script were made with it; run it again to look at every step.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.join(ROOT, "scripts", "demo"))
import seed  # noqa: E402  (the demo's helpers: the first run, the server, the record builders)

# A press before the picture, in the 720 x 1280 reference space (origin top left), where a step needs one.
PRESSES = {
    40: [(464, 864)],  # the step's button: the sheep appears with its wool bar
    70: [(464, 661)],  # the step's button: the merge hand takes over
}


def sheep_farm_at(definitions, step):
    special = {(0, 0): seed.cell(0, 0, seed.CAVE), (1, 0): seed.cell(1, 0, seed.PEN),
               (2, 0): seed.cell(2, 0, seed.HOUSE)}
    for x in range(3):
        special[(x, 1)] = seed.cell(x, 1, seed.LAND)
    if step > 20:
        special[(2, 1)] = seed.cell(2, 1, seed.GRASS, level=1, volume=1000)
    if step > 30:
        special[(1, 1)] = seed.cell(1, 1, seed.WATER, level=1, volume=1000)
    if step > 80:
        special[(0, 1)] = seed.cell(0, 1, seed.REPOSITORY, level=1)
    count = 0 if step <= 10 else 1 if step <= 50 else 2 if step <= 70 else 0
    animals = [seed.animal(n, 1, 300) for n in range(count)]
    if step > 70:
        animals.append(seed.animal(9, 2, 500))
    return seed.farm(definitions, seed.SHEEP, 1, 1, 0, step, seed.grid(special), animals)


def prepare(build, data_dir, step, definitions):
    shutil.rmtree(data_dir, ignore_errors=True)
    os.makedirs(data_dir)
    player = seed.run_game_once(build, data_dir)
    server, port, port_file = seed.start_server(build, data_dir)
    try:
        loaded = seed.post(port, "loadDataKelso", {"hash": player})
        session = loaded["Session"]
        session["SheepFarm"] = sheep_farm_at(definitions, step)
        session["SaveTime"] = 0
        if seed.post(port, "autoSaveKelso", session).get("error"):
            seed.fail("the server refused the prepared session")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=20)
        if os.path.exists(port_file):
            os.remove(port_file)


def shoot(build, data_dir, step, lang, out):
    game = os.path.join(build, "app", "orvelle")
    lines = ["wait 3"]
    for x, y in PRESSES.get(step, []):
        lines += [f"press {x} {y}", "wait 2"]
    lines += [f"screenshot {out}", "quit"]
    script = os.path.join(data_dir, "shot.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    # The game speaks the language of the desktop.
    env = dict(os.environ, LC_ALL="", LC_MESSAGES="", LANG={"ru": "ru_RU.UTF-8", "en": "en_US.UTF-8"}[lang])
    subprocess.run([game, "--offscreen", "--data-dir", data_dir, "--script", script], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out", default="/tmp/orvelle-tutorial-shots")
    parser.add_argument("--work", default="/tmp/orvelle-tutorial-data")
    parser.add_argument("--steps", default="10,20,30,40,50,60,70,75,80,90")
    parser.add_argument("--langs", default="ru,en")
    args = parser.parse_args()
    with open(os.path.join(ROOT, "data", "DefsFacade.json")) as f:
        definitions = json.load(f)
    os.makedirs(args.out, exist_ok=True)
    for step in [int(s) for s in args.steps.split(",")]:
        for lang in args.langs.split(","):
            data_dir = os.path.join(args.work, f"{step}-{lang}")
            prepare(args.build, data_dir, step, definitions)
            out = os.path.join(args.out, f"step{step}-{lang}.png")
            shoot(args.build, data_dir, step, lang, out)
            print(out)


if __name__ == "__main__":
    main()
