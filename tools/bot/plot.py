#!/usr/bin/env python3
"""Draws the game time of every chapter the bot played, per profile, next to the planned rhythm.

Usage: tools/bot/plot.py [LABEL=]RUN.json [[LABEL=]RUN.csv ...] --out chapters.png [--defs PATH]
                         [--no-simulate] [--title TEXT] [--linear]

Each run is a table the bot wrote (--json or --csv); a JSON run is labelled with its profile, a CSV
run with its file name (active.csv -> "active"), unless LABEL= names it ("before=old/active.json"). Several runs of one profile are averaged chapter by
chapter. Next to them: the planned minutes per chapter (economy.TARGET_MINUTES) and what
tools/defsgen/simulate.py's careful and casual players take on the same data set. A chapter the bot did not finish (it
stopped or got stuck there) is drawn hatched, with its time so far.
Needs matplotlib (Debian: python3-matplotlib); exits 77 without it.
"""

import argparse
import csv
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
DEFSGEN = os.path.join(ROOT, "tools", "defsgen")
FARMS = {"sheep": "Sheep", "chicken": "Chicken", "cow": "Cow"}
NO_PLOTTING = 77  # what ctest reads as a skipped test


def read_run(arg):
    """(label, {(farm, chapter): (minutes, finished)}) of one table the bot wrote ("LABEL=PATH" names it)."""
    rows = []
    given, _, path = arg.partition("=") if "=" in arg and not os.path.exists(arg) else ("", "", arg)
    label = os.path.splitext(os.path.basename(path))[0]
    with open(path, encoding="utf-8") as f:
        if path.endswith(".json"):
            data = json.load(f)
            label = data.get("profile", label)
            for r in data.get("chapters", []):
                rows.append((r["farm"], int(r["chapter"]), float(r["gameSeconds"]), bool(r["finished"])))
        else:
            for r in csv.DictReader(f):
                rows.append((r["farm"], int(r["chapter"]), float(r["game_seconds"]), r["finished"] == "1"))
    label = given or label
    # chapter 0 is the loading before the first tutorial: it is part of chapter 1's time
    chapters = {}
    carry = 0.0
    for farm, chapter, seconds, finished in rows:
        if not finished and seconds < 1:
            continue  # the chapter the run stopped at, just reached
        if chapter <= 0:
            carry += seconds
            continue
        minutes, done = chapters.get((farm, chapter), (0.0, finished))
        chapters[(farm, chapter)] = (minutes + (seconds + carry) / 60, done or finished)
        carry = 0.0
    return label, chapters


def average(runs):
    """Runs of one label merged: the mean minutes of each chapter, finished when every run finished it."""
    merged = {}
    for chapters in runs:
        for key, (minutes, done) in chapters.items():
            merged.setdefault(key, []).append((minutes, done))
    return {k: (sum(m for m, _ in v) / len(v), all(d for _, d in v)) for k, v in merged.items()}


def simulated(defs_path, farms, player, until):
    """{(farm, chapter): minutes} of simulate.py's player on the data set."""
    sys.path.insert(0, DEFSGEN)
    import simulate
    with open(defs_path, encoding="utf-8") as f:
        defs = json.load(f)
    out = {}
    for farm in farms:
        played, _ = simulate.run(defs, FARMS[farm], player=player, until=until.get(farm), hours=50)
        prev = 0
        for entry in played.log:
            out[(farm, entry[0])] = (entry[1] - prev) / 60
            prev = entry[1]
    return out


def planned():
    sys.path.insert(0, DEFSGEN)
    import economy
    return {n: m for n, m in enumerate(economy.TARGET_MINUTES, start=1)}


def import_pyplot():
    """matplotlib, also when this python lacks it but the system's python has it (Debian's package)."""
    try:
        import matplotlib
    except ImportError:
        system = "/usr/bin/python3"
        if os.path.exists(system) and os.path.realpath(sys.executable) != os.path.realpath(system) \
                and not os.environ.get("ORVELLE_PLOT_REEXEC"):
            os.environ["ORVELLE_PLOT_REEXEC"] = "1"
            os.execv(system, [system] + sys.argv)
        return None
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    return plt


def draw(plt, labelled, plan, sims, out, title, linear):
    keys = sorted({k for chapters in labelled.values() for k in chapters},
                  key=lambda k: (list(FARMS).index(k[0]) if k[0] in FARMS else 9, k[1]))
    if not keys:
        keys = [("sheep", n) for n in range(1, 6)]
    xs = list(range(len(keys)))
    fig, ax = plt.subplots(figsize=(max(11.0, 4 + 0.22 * len(keys)), 5.6), dpi=90)  # wider for whole games
    # one colour per profile; a run labelled "..., before" gets the paler shade of its profile's colour
    palette = ["#3b7dd8", "#e07b39", "#4caf50", "#9c5bc4", "#c9b037", "#d84a6b"]
    families = sorted({label.split(",")[0] for label in labelled})
    width = 0.8 / max(1, len(labelled))

    def colour_of(label):
        base = palette[families.index(label.split(",")[0]) % len(palette)]
        if "before" not in label:
            return base
        rgb = [int(base[k:k + 2], 16) for k in (1, 3, 5)]
        return "#" + "".join("%02x" % int(c + (255 - c) * 0.55) for c in rgb)

    order = sorted(labelled, key=lambda label: (label.split(",")[0], "before" not in label))
    for i, label in enumerate(order):
        chapters = labelled[label]
        colour = colour_of(label)
        for j, key in enumerate(keys):
            if key not in chapters:
                continue
            minutes, done = chapters[key]
            x = j - 0.4 + width * (i + 0.5)
            ax.bar(x, minutes, width * 0.92, color=colour if done else "white",
                   hatch=None if done else "///", edgecolor=colour,
                   label=label if j == min(jj for jj, k in enumerate(keys) if k in chapters) else None)
    ax.plot(xs, [plan.get(k[1], float("nan")) for k in keys], "k--", marker="o", markersize=4,
            label="plan")
    for (player, sim), style in zip(sorted(sims.items()), ("s-", "^:")):
        ax.plot(xs, [sim.get(k, float("nan")) for k in keys], style, color="#555555", markersize=4,
                linewidth=1.2, label="simulate.py, %s player" % player)
    ax.axhline(15, color="#b22222", linewidth=0.8, linestyle=":")
    ax.text(-0.45, 15, "15 min", color="#b22222", va="bottom", ha="left", fontsize=8)
    ax.set_xticks(xs)
    ax.set_xticklabels(["%s %d" % (k[0], k[1]) for k in keys], rotation=0 if len(keys) < 12 else 60,
                       fontsize=8)
    ax.set_xlabel("farm and chapter (hatched: not finished, the time so far)")
    ax.set_ylabel("game minutes in the chapter")
    if not linear:
        ax.set_yscale("log")
        top = max([15.0] + [m for c in labelled.values() for m, _ in c.values()] +
                  [sim[k] for sim in sims.values() for k in keys if k in sim])
        ticks = [t for t in (1, 2, 5, 10, 15, 20, 30, 50, 100, 200, 500, 1000, 2000, 5000) if t <= top * 1.5]
        ax.set_yticks(ticks)
        ax.set_yticklabels([str(t) for t in ticks])
        ax.minorticks_off()
        ax.set_ylim(1, top * 1.5)
    ax.set_title(title)
    ax.grid(axis="y", alpha=0.3, which="both")
    ax.legend(fontsize=8, loc="upper left", bbox_to_anchor=(1.01, 1.0), borderaxespad=0)
    fig.tight_layout()
    fig.savefig(out)
    plt.close(fig)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("runs", nargs="+", help="tables the bot wrote (--json or --csv)")
    parser.add_argument("--out", required=True, help="the PNG to write")
    parser.add_argument("--defs", default=os.path.join(ROOT, "data", "DefsFacade.json"))
    parser.add_argument("--no-simulate", action="store_true", help="leave simulate.py's player out")
    parser.add_argument("--title", default="Game time per chapter: the bot's profiles and the plan")
    parser.add_argument("--linear", action="store_true", help="a linear time axis (default: log)")
    args = parser.parse_args()
    plt = import_pyplot()
    if plt is None:
        print("plot.py: matplotlib is missing (Debian: apt-get install python3-matplotlib)", file=sys.stderr)
        return NO_PLOTTING
    by_label = {}
    for path in args.runs:
        label, chapters = read_run(path)
        by_label.setdefault(label, []).append(chapters)
    labelled = {label: average(runs) for label, runs in by_label.items()}
    farms = sorted({k[0] for chapters in labelled.values() for k in chapters if k[0] in FARMS})
    until = {}
    for chapters in labelled.values():
        for farm, chapter in chapters:
            until[farm] = max(until.get(farm, 0), chapter)
    sims = {} if args.no_simulate else {
        player: simulated(args.defs, farms or ["sheep"], player, until) for player in ("careful", "casual")}
    draw(plt, labelled, planned(), sims, args.out, args.title, args.linear)
    for label, chapters in sorted(labelled.items()):
        print("%-10s %s" % (label, "  ".join("%s%d %.1f%s" % (k[0][0], k[1], m, "" if d else "+")
                                             for k, (m, d) in sorted(chapters.items()))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
