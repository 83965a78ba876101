#!/usr/bin/env python3
"""A script's `away 3600` brings the game back as the offline tool advances the same session.

Prepares a returning player (scripts/demo/seed.py), plays a script that dumps the state, leaves for an hour
and dumps it again, then runs `orvelle-sim offline --seconds 3600` on the session of the first dump and
compares what the second dump says of every farm and the player with what the tool made of it.

    away_matches_offline.py BUILD_DIR [--farm sheep|chicken|cow]
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FARMS = {"sheep": "SheepFarm", "chicken": "ChickenFarm", "cow": "CowFarm"}
KINDS = ["Closed", "NotPurchased", "Grass", "Water", "Merging", "Repository", "House", "Cave", "Factory"]
AWAY = 3600


def summary_of_session(session):
    """What the game's state says of a session, computed from the stored form."""
    out = {"user.diamonds": session["User"]["Diamonds"]}
    for index, (name, key) in enumerate(FARMS.items()):
        farm = session[key]
        shown = session["ActiveFarm"] == index
        out[name + ".money"] = farm["Money"]
        out[name + ".part"] = farm["Part"]
        out[name + ".animals.count"] = len(farm["Animals"])
        for animal in farm["Animals"]:
            breed = f"{name}.animals.{name.capitalize()}_{animal['Type']}"
            out[breed] = out.get(breed, 0) + 1
        for territory in farm["Territories"]:
            # A purchase whose countdown ran out while away is finished by the shown farm's next tick: the
            # cell has its bought kind from then on.
            done = shown and territory.get("Bought") and territory.get("Cooldown", 0) <= 0
            kind = f"{name}.territories.{KINDS[territory['BoughtType'] if done else territory['Type']]}"
            out[kind] = out.get(kind, 0) + 1
        repositories = [t for t in farm["Territories"] if t["Type"] == KINDS.index("Repository")]
        out[name + ".repository.volume"] = sum(t["Volume"] for t in repositories)
        out[name + ".repository.money"] = sum(t["Money"] for t in repositories)
    return out


def summary_of_state(state, keys):
    out = {}
    for key in keys:
        node = state
        for part in key.split("."):
            node = node.get(part, 0) if isinstance(node, dict) else 0
        out[key] = node
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--farm", choices=list(FARMS), default="cow")
    args = parser.parse_args()
    base = "/dev/shm" if os.access("/dev/shm", os.W_OK) else None
    with tempfile.TemporaryDirectory(dir=base) as work:
        data = os.path.join(work, "data")
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "demo", "seed.py"), "--build", args.build,
                        "--data-dir", data, "--active-farm", args.farm], check=True, stdout=subprocess.DEVNULL)
        before, after = os.path.join(work, "before.json"), os.path.join(work, "after.json")
        script = os.path.join(work, "away.txt")
        with open(script, "w") as f:
            f.write(f"wait-for Field/Territories/Cell_1_1 20\nexpect-state loaded == true\ndump {before}\n"
                    f"away {AWAY}\nwait 1.5\ndump {after}\nquit\n")
        game = subprocess.run([os.path.join(args.build, "app", "orvelle"), "--data-dir", data, "--size", "360x640",
                               "--script", script], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                              timeout=300)
        if game.returncode != 0:
            sys.exit(f"away_matches_offline: the script failed ({game.returncode}): {game.stderr.strip()}")
        with open(before) as f:
            session = json.load(f)["state"]["session"]
        with open(after) as f:
            state = json.load(f)["state"]
        session_file = os.path.join(work, "session.json")
        with open(session_file, "w") as f:
            json.dump(session, f)
        tool = subprocess.run([os.path.join(args.build, "tools", "sim", "orvelle-sim"), "offline", "--session",
                               session_file, "--seconds", str(AWAY)], capture_output=True, text=True, check=True)
        expected = summary_of_session(json.loads(tool.stdout))
        # The hour changed something worth comparing: otherwise the test shows nothing.
        if expected == summary_of_session(session):
            sys.exit("away_matches_offline: an hour away changed nothing on this farm")
        got = summary_of_state(state, expected.keys())
        differences = {k: (got[k], expected[k]) for k in expected if got[k] != expected[k]}
        for key, (game_value, tool_value) in sorted(differences.items()):
            print(f"away_matches_offline: {key}: the game has {game_value}, the offline tool {tool_value}")
        if differences:
            sys.exit(1)
        start = summary_of_session(session)
        moved = sorted(k for k in expected if expected[k] != start.get(k, 0))
        print(f"away_matches_offline: {len(expected)} values of the {args.farm} player agree after {AWAY} s away; "
              f"the hour changed {', '.join(moved)}")


if __name__ == "__main__":
    main()
