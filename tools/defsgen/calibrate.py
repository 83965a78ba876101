#!/usr/bin/env python3
"""Fits the land-price factors in tuning.json so that the bot's chapter times follow the target.

Usage: tools/defsgen/calibrate.py [--rounds N]
Each round builds the data set, lets simulate.py play each farm, and moves every chapter's factor
towards target / measured time (damped: at most ×1.4 a round, factors within 0.2..4, lightly
smoothed between neighbouring chapters). Then run defsgen.py.
"""

import argparse
import json
import math
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import economy as E  # noqa: E402


def play(defs, farm):
    import simulate
    sim, _ = simulate.run(defs, farm)
    return sim.log


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--farms", default="Sheep,Chicken,Cow")
    args = parser.parse_args()
    path = os.path.join(HERE, "tuning.json")
    tuning = json.loads(json.dumps(E.TUNING))  # a copy: E.TUNING is refilled every round
    for r in range(args.rounds):
        E.TUNING.clear()
        E.TUNING.update(tuning)
        import defsgen
        import simulate
        defs = json.loads(defsgen.render(defsgen.build()))
        farms = args.farms.split(",")
        with multiprocessing.Pool(len(farms)) as pool:
            logs = pool.starmap(play, [(defs, farm) for farm in farms])
        for farm, log in zip(farms, logs):
            factors = tuning.get(farm, [1.0] * E.CHAPTERS)
            prev = 0
            times = {}
            for entry in log:
                times[entry[0]] = (entry[1] - prev) / 60
                prev = entry[1]
            # Chapter 1 is the tutorial's and its time does not follow land prices: it stays at 1.
            for n in range(2, E.CHAPTERS + 1):
                measured = times.get(n)
                if measured is None:
                    factors[n - 1] *= 0.7  # never reached: make it cheaper
                    continue
                ratio = max(0.5, min(2.0, E.TARGET_MINUTES[n - 1] / max(measured, 0.1)))
                factors[n - 1] = max(0.2, min(4.0, factors[n - 1] * ratio ** 0.5))
            # Neighbouring chapters share their factors a little, so prices stay a smooth curve.
            logs = [math.log(f) for f in factors]
            smooth = [logs[0]] + [(logs[i - 1] + 14 * logs[i] + logs[min(i + 1, len(logs) - 1)]) / 16
                                  for i in range(1, len(logs))]
            tuning[farm] = [round(math.exp(v), 4) for v in smooth]
            print("round %d %s: %s" % (r + 1, farm, " ".join("%.1f" % times.get(n, -1)
                                                         for n in range(1, E.CHAPTERS + 1))), flush=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(tuning, f, indent=1)
            f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
