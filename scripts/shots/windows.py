#!/usr/bin/env python3
"""Screenshots of the field's windows in English and Russian, on a returning player's sheep farm.

    scripts/shots/windows.py [--build BUILD_DIR] [--out DIR] [--size WxH] [--all]

Prepares the demo's sheep farm (scripts/demo/seed.py) in chapter 5 with few diamonds, so that every window
can be reached with a tap (the repository's improvement runs short and opens the convertor), then plays
windows.txt once per language and keeps the pictures. Without --all only the pictures docs/screens/windows
keeps are written; with it, one of every window.
"""

import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts", "demo"))
import seed  # noqa: E402

KEPT = ["collector", "repository", "convertor", "multiply", "buy", "cooldown", "set"]


def prepare(build, data_dir):
    with open(os.path.join(ROOT, "data", "DefsFacade.json")) as f:
        definitions = json.load(f)
    os.makedirs(data_dir, exist_ok=True)
    player = seed.run_game_once(build, data_dir)
    server, port, port_file = seed.start_server(build, data_dir)
    try:
        loaded = seed.post(port, "loadDataKelso", {"hash": player})
        user = loaded["Session"]["User"]
        user.update({"Diamonds": 5, "TakenDailyAward": True, "Newbie": False,
                     "Tutorials": {"Balance": True, "Cave": True, "Boost": True, "Collector": True}})
        sheep = seed.sheep_farm(definitions)
        sheep["Part"] = 5
        sheep["PartTasks"] = seed.tasks(definitions, seed.SHEEP, 5)
        session = {"ActiveFarm": seed.SHEEP, "SheepFarm": sheep, "ChickenFarm": seed.chicken_farm(definitions),
                   "CowFarm": seed.cow_farm(definitions), "SaveTime": 0, "User": user}
        if seed.post(port, "autoSaveKelso", session).get("error"):
            seed.fail("the server refused the prepared session")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=20)
        if os.path.exists(port_file):
            os.remove(port_file)
    seed.set_active_farm(data_dir, seed.SHEEP)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screens", "windows"))
    parser.add_argument("--size", default="360x640")
    parser.add_argument("--all", action="store_true")
    args = parser.parse_args()
    base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    work = tempfile.mkdtemp(prefix="orvelle-windows.", dir=base)
    try:
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(ROOT, "scripts", "shots", "windows.txt")) as f:
            script = f.read()
        for language, locale in (("en", "C.UTF-8"), ("ru", "ru_RU.UTF-8")):
            data = os.path.join(work, language)
            prepare(args.build, data)
            shots = os.path.join(work, "shots-" + language)
            os.makedirs(shots)
            played = os.path.join(work, language + ".txt")
            with open(played, "w") as f:
                f.write(script.replace("SHOTS", shots))
            environment = dict(os.environ, LANG=locale, LC_ALL=locale)
            subprocess.run([os.path.join(args.build, "app", "orvelle"), "--offscreen", "--data-dir", data,
                            "--size", args.size, "--script", played], env=environment, check=True,
                           stdout=subprocess.DEVNULL)
            for name in sorted(os.listdir(shots)):
                window = name.split("-", 1)[1].rsplit(".", 1)[0]
                if args.all or window in KEPT:
                    shutil.copy(os.path.join(shots, name), os.path.join(args.out, f"{language}-{name}"))
        print(f"windows.py: screenshots in {args.out}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
