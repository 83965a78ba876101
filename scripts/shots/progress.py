#!/usr/bin/env python3
"""Pictures of the progress interface in both languages: the task board with a task waiting for its award,
the daily award window on the first start of a day, and the chapter window playing the advance.

    scripts/shots/progress.py [--build BUILD_DIR] [--out docs/screens/progress] [--size 540x960]

Each picture gets its own returning player (prepared like scripts/demo/seed.py does, then changed for the
picture) in a data folder under /dev/shm, and one offscreen run of the game.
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

# name: (sheep chapter, chapter award taken, daily award taken, first task done, seconds to wait)
SHOTS = {
    "board": (3, True, True, True, 3.0),
    "daily": (4, True, False, False, 3.4),
    "chapter": (3, False, True, False, 7.0),
}


def prepare(build, data_dir, chapter, part_taken, daily_taken, task_done, language):
    with open(os.path.join(ROOT, "data", "DefsFacade.json")) as f:
        definitions = json.load(f)
    player = seed.run_game_once(build, data_dir)
    server, port, port_file = seed.start_server(build, data_dir)
    try:
        user = seed.post(port, "loadDataKelso", {"hash": player})["Session"]["User"]
        user.update({"Diamonds": 120, "TakenDailyAward": daily_taken, "Newbie": True,
                     "Tutorials": {"Balance": True, "Cave": True, "Boost": True, "Collector": True}})
        sheep = seed.sheep_farm(definitions)
        sheep["Part"] = chapter
        sheep["TakenPartAward"] = part_taken
        sheep["PartTasks"] = seed.tasks(definitions, seed.SHEEP, chapter)
        if task_done and sheep["PartTasks"]:
            sheep["PartTasks"][0].update({"Done": True, "Progress": 1})
        session = {"ActiveFarm": seed.SHEEP, "SheepFarm": sheep, "ChickenFarm": seed.chicken_farm(definitions),
                   "CowFarm": seed.cow_farm(definitions), "SaveTime": 0, "User": user}
        if seed.post(port, "autoSaveKelso", session).get("error"):
            seed.fail("the server refused the prepared session")
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=20)
        if os.path.exists(port_file):
            os.remove(port_file)
    settings_path = os.path.join(data_dir, "settings.json")
    with open(settings_path) as f:
        settings = json.load(f)
    settings["localization/current"] = {"s": language}
    settings["activeFarm"] = {"i": seed.SHEEP}
    with open(settings_path, "w") as f:
        json.dump(settings, f, indent=1)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "screens", "progress"))
    parser.add_argument("--size", default="540x960")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    for name, (chapter, part_taken, daily_taken, task_done, after) in SHOTS.items():
        for language in ("ru", "en"):
            work = tempfile.mkdtemp(prefix="orvelle-progress-", dir=base)
            try:
                prepare(args.build, work, chapter, part_taken, daily_taken, task_done, language)
                shot = os.path.join(args.out, f"{name}-{language}.png")
                subprocess.run([os.path.join(args.build, "app", "orvelle"), "--offscreen", "--data-dir", work,
                                "--size", args.size, "--screenshot", shot, "--after", str(after)],
                               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120,
                               env=dict(os.environ, LANG="ru_RU.UTF-8" if language == "ru" else "en_GB.UTF-8",
                                        LC_ALL="", LC_MESSAGES=""))
                print(f"progress.py: {shot}")
            finally:
                shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
