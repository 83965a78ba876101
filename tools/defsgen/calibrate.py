#!/usr/bin/env python3
"""Fits the land-price factors in tuning.json so that the bot's chapter times follow the target.

Usage: tools/defsgen/calibrate.py [--rounds N]
Each round builds the data set, lets simulate.py play each farm, and moves every chapter's factor
towards target / measured time (damped: at most x1.4 a round, factors within 0.2..6, lightly
smoothed between neighbouring chapters). A chapter much longer than the one before also moves the
pair: the short chapter before it usually ran on money or produce saved in the chapter before that,
so it gets dearer and the long one cheaper. Every farm keeps the factors of its best round (no
chapter over MAX_STEP times the one before, then closest to the plan), so more rounds never make the
result worse. Then run defsgen.py.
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

# A chapter may take at most this many times the one before; the pair step starts a little below.
MAX_STEP = 1.9
PAIR_START = 1.7


def play(defs, farm):
    import simulate
    sim, done = simulate.run(defs, farm)
    return sim.log, done


def chapter_minutes(log):
    prev = 0
    times = {}
    for entry in log:
        times[entry[0]] = (entry[1] - prev) / 60
        prev = entry[1]
    return times


def score(times, done):
    """Lower is better: an unfinished farm is worst, then a step over MAX_STEP or slow first
    chapters, then how far the steps go over PAIR_START, then the distance to the plan."""
    if not done:
        return (2, 0.0, 0.0)
    steps = [times[n] / max(times[n - 1], 0.1) for n in range(2, E.CHAPTERS + 1)]
    # The first chapters take minutes; the farm is done in about half a day of play.
    hours = sum(times.values()) / 60
    bad = max(steps) > MAX_STEP or max(times[n] for n in (1, 2, 3)) > 15 or not 8 <= hours <= 18
    excess = sum(max(0.0, s - PAIR_START) for s in steps)
    spread = sum(abs(math.log(times[n] / E.TARGET_MINUTES[n - 1])) for n in range(2, E.CHAPTERS + 1))
    return (1 if bad else 0, round(excess + 10 * max(0.0, max(steps) - MAX_STEP), 3), round(spread, 3))


def step(factors, times):
    """One fitting step: new factors from the measured chapter minutes."""
    factors = list(factors)
    # Chapter 1 is the tutorial's and its time does not follow land prices: it stays at 1.
    for n in range(2, E.CHAPTERS + 1):
        measured = times.get(n)
        if measured is None:
            factors[n - 1] *= 0.7  # never reached: make it cheaper
            continue
        ratio = max(0.5, min(2.0, E.TARGET_MINUTES[n - 1] / max(measured, 0.1)))
        factors[n - 1] *= ratio ** 0.5
    # A steep step: the short chapter before it gets dearer, the long one cheaper.
    for n in range(3, E.CHAPTERS + 1):
        if n in times and n - 1 in times:
            jump = times[n] / max(times[n - 1], 0.1)
            if jump > PAIR_START:
                push = min(2.0, jump / PAIR_START)
                factors[n - 2] *= push ** 0.5
                factors[n - 1] /= push ** 0.3
    factors = [max(0.2, min(6.0, f)) for f in factors]
    # Neighbouring chapters share their factors a little, so prices stay a smooth curve.
    logs = [math.log(f) for f in factors]
    smooth = [logs[0]] + [(logs[i - 1] + 14 * logs[i] + logs[min(i + 1, len(logs) - 1)]) / 16
                          for i in range(1, len(logs))]
    return [round(math.exp(v), 4) for v in smooth]


def measure(farm, factors):
    """Plays one farm with the given factors; returns (score, chapter minutes)."""
    import defsgen
    E.TUNING[farm] = list(factors)
    defs = json.loads(defsgen.render(defsgen.build()))
    log, done = play(defs, farm)
    times = chapter_minutes(log)
    return score(times, done), times


def steps_of(times):
    return {n: times[n] / max(times[n - 1], 0.1) for n in range(2, E.CHAPTERS + 1) if n in times and n - 1 in times}


def candidates(factors, times):
    """Small changes around the steepest steps: one chapter's factor at a time, near the step."""
    steep = sorted(steps_of(times).items(), key=lambda kv: -kv[1])[:2]
    out, seen = [], set()
    for n, _ in steep:
        for k in range(max(2, n - 3), min(E.CHAPTERS, n + 1) + 1):  # chapters n-3 .. n+1
            for mult in (0.7, 0.85, 1.2, 1.45):
                if (k, mult) in seen:
                    continue
                seen.add((k, mult))
                f = list(factors)
                f[k - 1] = max(0.2, min(6.0, f[k - 1] * mult))
                out.append(f)
    return out


def polish(farm, factors, steps, pool):
    """Local search: keeps a change only when it makes the farm's score better."""
    best, times = measure(farm, factors)
    for i in range(steps):
        if best[0] == 0 and best[1] == 0:
            break
        tries = candidates(factors, times)
        results = pool.starmap(measure, [(farm, f) for f in tries])
        k = min(range(len(tries)), key=lambda j: results[j][0])
        if results[k][0] >= best:
            print("polish %s: no better change at %s" % (farm, best), flush=True)
            break
        factors, (best, times) = tries[k], results[k]
        print("polish %d %s %s: %s" % (i + 1, farm, best, " ".join("%.1f" % times.get(n, -1)
                                                               for n in range(1, E.CHAPTERS + 1))), flush=True)
    return best, [round(f, 4) for f in factors]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=4)
    parser.add_argument("--farms", default="Sheep,Chicken,Cow")
    parser.add_argument("--polish", type=int, default=20,
                        help="local-search steps per farm after the rounds (0: none)")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1),
                        help="farms played at once during the local search")
    args = parser.parse_args()
    path = os.path.join(HERE, "tuning.json")
    tuning = json.loads(json.dumps(E.TUNING))  # a copy: E.TUNING is refilled every round
    farms = args.farms.split(",")
    best = {}  # farm -> (score, factors)
    # Round 0 only measures the current factors, so the best kept is never worse than what was there.
    for r in range(args.rounds + 1):
        E.TUNING.clear()
        E.TUNING.update(tuning)
        import defsgen
        defs = json.loads(defsgen.render(defsgen.build()))
        with multiprocessing.Pool(len(farms)) as pool:
            results = pool.starmap(play, [(defs, farm) for farm in farms])
        for farm, (log, done) in zip(farms, results):
            factors = tuning.get(farm, [1.0] * E.CHAPTERS)
            times = chapter_minutes(log)
            s = score(times, done)
            if farm not in best or s < best[farm][0]:
                best[farm] = (s, list(factors))
            print("round %d %s %s: %s" % (r, farm, s, " ".join("%.1f" % times.get(n, -1)
                                                            for n in range(1, E.CHAPTERS + 1))), flush=True)
            tuning[farm] = step(factors, times)
    result = json.loads(json.dumps(E.TUNING))
    if args.polish:
        with multiprocessing.Pool(max(1, args.jobs)) as pool:
            for farm in farms:
                E.TUNING.clear()
                E.TUNING.update(tuning)
                best[farm] = polish(farm, best[farm][1], args.polish, pool)
    for farm, (s, factors) in best.items():
        result[farm] = factors
        print("kept %s %s" % (farm, s))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(result, f, indent=1)
        f.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
