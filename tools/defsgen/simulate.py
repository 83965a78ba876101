#!/usr/bin/env python3
"""Plays one farm of data/DefsFacade.json with a simple bot and prints how long each chapter takes.

Usage: tools/defsgen/simulate.py [--farm Sheep|Chicken|Cow] [--defs PATH] [--taps N]
       tools/defsgen/simulate.py --check [--defs PATH]   (plays all three farms, fails on a broken rhythm)

A rough stand-in for a careful player, second by second, with the game's own rules for growth,
the balance, the collector, repositories, prices, unlocks and tasks. The bot keeps its collector
running, sells a repository when it is nearly full or a purchase waits, merges every pair it may, buys the best breed on offer while the
pastures and water can feed it (sending the smallest animal away when they cannot), and works on
the chapter's tasks; it never buys diamonds and never watches an advertisement. It taps ready animals N times every 10 seconds (default 2). It skips the
walking, eggs lying on the field and boosts, which only speed a real player up.

--player casual plays like a new player who has not learnt the balance yet: it keeps buying animals
up to ten whenever the money is there, hungry or thirsty herd or not, and adds land only where a task
asks for it. --check plays its first chapters too: they must keep the rhythm as well.
"""

import argparse
import json
import os
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
CLOSED, NP, GRASS, WATER, MERGING, REPO = 0, 1, 2, 3, 4, 5
CASUAL_HERD = 10  # the herd a new player keeps


class Farm:
    def __init__(self, defs, farm, taps, player="careful"):
        self.d = defs
        self.casual = player == "casual"
        self.farm = farm
        self.rows = defs["PartsSettings"][farm + "Farm"]
        self.breeds = defs["AnimalsSettings"][farm + "Farm"]
        self.chapters = defs["Tasks"][farm + "Tasks"]
        self.gen = defs["GeneralSettings"]
        self.unlock = {(u["Position"]["X"], u["Position"]["Y"]): u
                       for u in defs["UnlockTerritoriesSettings"][farm + "Farm"]}
        self.cells = []
        for c in defs["BasicTerritories"][farm + "Farm"]:
            self.cells.append(dict(pos=(c["Position"]["X"], c["Position"]["Y"]), kind=c["Type"],
                                   level=c["Level"], cd=0, pending=None,
                                   vol=c["Volume"], money=c["Money"]))
        self.taps = taps
        self.money = 0
        self.diamonds = 0
        self.fair = 1
        self.col_level = 1
        self.collector = 0
        self.cave = 0
        self.part = 1
        self.animals = []  # [breed, volume]
        self.credit = 0.0
        self.t = 0
        self.spent_diamonds = 0
        self.expelled = 0
        self.earned = 0
        self.tasks = []
        self.bad = self.gen[farm + "BadPercent"]
        self.log = []
        if farm == "Sheep":
            self.after_sheep_tutorial()
        self.load_tasks()
        if farm == "Sheep":
            # the tutorial bought the two lambs and merged them: those tasks are done, awards waiting
            for t in self.tasks:
                if t["Type"] in (1, 2):
                    t["Progress"], t["Done"] = t["Count"], True

    # ---- helpers -------------------------------------------------------------------------
    def row(self, level):
        return self.rows[level - 1]["Territory"]

    def price(self, breed):
        return self.gen["AnimalPrice"] * 2 ** (breed - 1)

    def buyable(self):
        return max(1, self.fair - self.gen["BuyBetterBreedAnimal"])

    def load_tasks(self):
        self.tasks = [dict(t) for t in self.chapters[self.part - 1]["Tasks"]]
        for t in self.tasks:
            t["Progress"] = 0
            t["Done"] = False

    def report(self, kind, state, count, current=-1):
        for t in self.tasks:
            if t["Type"] == kind and t["State"] == state:
                if t["Done"]:
                    return
                if current == -1:
                    if t["Progress"] < t["Count"]:
                        t["Progress"] += count
                else:
                    t["Progress"] = current
                if t["Progress"] >= t["Count"]:
                    t["Done"] = True
                return
        if kind == 14:
            pass

    def open_tasks(self, kind=None):
        return [t for t in self.tasks if not t["Done"] and (kind is None or t["Type"] == kind)]

    def spend(self, amount):
        assert self.money >= amount
        self.money -= amount

    def spend_diamonds(self, amount):
        assert self.diamonds >= amount
        self.diamonds -= amount
        self.spent_diamonds += amount
        self.report(15, 0, amount)

    def add_animal(self, breed):
        self.animals.append([breed, 0])
        self.report(4, breed, 1)
        if breed == 0:
            self.report(18, 0, 1)
        present = {a[0] for a in self.animals}
        for t in self.open_tasks(14):
            if all(b in present for b in range(1, 13)):
                t["Done"] = True

    def after_sheep_tutorial(self):
        # The tutorial sets pasture, water and repository, buys two sheep, merges them and hires
        # the shearers; the buying left the money at 0.
        for c in self.cells:
            if c["pos"] == (2, 1):
                c.update(kind=GRASS, level=1, vol=1000)
            elif c["pos"] == (1, 1):
                c.update(kind=WATER, level=1, vol=1000)
            elif c["pos"] == (0, 1):
                c.update(kind=REPO, level=1, vol=0)
        self.tasks = []
        self.animals = [[2, 500]]
        self.collector = self.rows[0]["Collector"]["Time"] * 60
        self.tutorial_reports = True

    # ---- the per-second rules ------------------------------------------------------------
    def balance(self):
        grass = sum(self.row(c["level"])["Regeneration"] for c in self.cells if c["kind"] == GRASS)
        water = sum(self.row(c["level"])["Regeneration"] for c in self.cells
                    if c["kind"] == WATER and c["level"] >= 1)
        eat = sum(self.breeds[a[0]]["Eating"] for a in self.animals)
        drink = sum(self.breeds[a[0]]["Drinking"] for a in self.animals)
        return grass, water, eat, drink

    def alarm(self, extra_breed=None):
        grass, water, eat, drink = self.balance()
        if extra_breed is not None:
            eat += self.breeds[extra_breed]["Eating"]
            drink += self.breeds[extra_breed]["Drinking"]
        return grass < eat or water < drink, grass > 0 and water > 0, grass < eat, water < drink

    def capacity(self, c):
        return self.row(c["level"])["MaxRepositoryVolume"]

    def tick(self):
        self.t += 1
        for c in self.cells:
            if c["cd"] > 0:
                c["cd"] -= 1
                if c["cd"] == 0 and c["pending"] is not None:
                    self.complete(c)
        alarm, grows, _, _ = self.alarm()
        if grows:
            for a in self.animals:
                if a[1] > 999:
                    continue
                g = self.breeds[a[0]]["ResourceGrowth"]
                if alarm and a[0] != 0:
                    g = max(1, self.bad * (g // 100))
                a[1] = min(1000, a[1] + g)
        if self.cave > 0:
            self.cave -= 1
        # collector
        if self.collector > 0:
            speed = self.rows[self.col_level - 1]["Collector"]["Speed"]
            self.credit += speed
            while self.credit >= 1:
                repo = next((c for c in self.cells if c["kind"] == REPO and c["vol"] < self.capacity(c)), None)
                animal = next((a for a in self.animals if a[1] == 1000 and a[0] != 0), None)
                if repo is None or animal is None:
                    self.credit = min(self.credit, 1.0)
                    break
                self.credit -= 1
                value = self.breeds[animal[0]]["ResourcePrice"]
                animal[1] = 0
                repo["money"] += value
                repo["vol"] = min(self.capacity(repo), repo["vol"] + (value if self.farm == "Cow" else 1))
            self.collector -= 1
        if self.collector <= 0:
            minutes = self.rows[self.col_level - 1]["Collector"]["Time"]
            self.collector = minutes * 60
            self.report(3, 0, minutes)
        if self.farm == "Cow":
            self.report(26, 0, 0, sum(c["vol"] for c in self.cells if c["kind"] == REPO))
        # taps
        hand = bool(self.open_tasks(11)) or bool(self.open_tasks(19))
        # while produce is to be sold from the repository, the collector gets the wool
        leave = self.collector > 0 and bool(self.open_tasks(20)) and not hand
        if not leave and (hand or self.t % 10 == 0):
            left = 10 if hand else self.taps
            for a in self.animals:
                if left == 0:
                    break
                if a[1] >= 900:
                    left -= 1
                    a[1] = 0
                    if a[0] == 0:
                        self.diamonds += 1
                        self.report(19, 0, 1)
                        if len(a) == 2:
                            a.append(0)  # diamonds given so far
                        a[2] += 1
                    else:
                        self.money += self.breeds[a[0]]["ResourcePrice"]
                        self.earned += self.breeds[a[0]]["ResourcePrice"]
                        self.report(11, 0, 1)
            self.animals = [a for a in self.animals if not (a[0] == 0 and len(a) > 2 and a[2] >= 3)]
        # selling
        repos = [c for c in self.cells if c["kind"] == REPO]
        sell_task = bool(self.open_tasks(20))
        milk_task = self.farm == "Cow" and bool(self.open_tasks(26))
        for c in repos:
            if c["money"] > 0 and (c["vol"] >= self.capacity(c) * 0.9 or sell_task) and not milk_task:
                self.report(20, 0, c["vol"])
                self.money += c["money"]
                self.earned += c["money"]
                c["money"] = 0
                c["vol"] = 0
        self.report(6, 0, 0, min(self.money, 2 ** 31 - 1))
        self.decide()

    def sell_all(self):
        if self.farm == "Cow" and self.open_tasks(26):
            return
        for c in self.cells:
            if c["kind"] == REPO and c["money"] > 0:
                self.report(20, 0, c["vol"])
                self.money += c["money"]
                self.earned += c["money"]
                c["money"] = 0
                c["vol"] = 0

    def complete(self, c):
        kind = c["pending"]
        c["pending"] = None
        c["kind"] = kind
        if kind != NP:
            c["level"] = max(1, self.part - 1)
            c["vol"] = 1000 if kind in (GRASS, WATER) else 0
            c["money"] = 0
        self.report(5, kind, 1)

    # ---- the bot ---------------------------------------------------------------------------
    def buy_forest(self, use=None):
        land = self.row(self.part)["ImproveTerritoryPrice"]
        cost = round(land * 0.7)
        for c in self.cells:
            u = self.unlock.get(c["pos"])
            if c["kind"] == CLOSED and c["pending"] is None and u and u["PartUnlock"] <= self.part \
                    and (use is None or u["Type"] == use):
                if self.money < cost:
                    return cost
                self.spend(cost)
                c["pending"] = NP
                c["cd"] = self.row(self.part)["Cooldown"]
                self.report(5, 1, 1)
                return 0
        return None

    def set_use(self, use=None):
        for c in self.cells:
            u = self.unlock.get(c["pos"])
            if c["kind"] == NP and c["pending"] is None and (use is None or u["Type"] == use):
                kind = u["Type"]
                if kind == REPO:
                    cost = self.row(self.part)["ImproveRepositoryPrice"]
                    if self.diamonds < cost:
                        return None
                    self.spend_diamonds(cost)
                else:
                    cost = round(self.row(self.part)["ImproveTerritoryPrice"] * 0.3)
                    if self.money < cost:
                        return cost
                    self.spend(cost)
                c["pending"] = kind
                d = self.row(self.part)["Cooldown"] // 4
                c["cd"] = max(d, 1)
                return 0
        return None

    def improve_lowest(self, kinds, below, highest=False):
        cells = [c for c in self.cells if c["kind"] in kinds and c["level"] < min(below, self.part)]
        if not cells:
            return None
        c = (max if highest else min)(cells, key=lambda c: c["level"])
        cost = self.row(c["level"])["ImproveTerritoryPrice"]
        if self.money < cost:
            return cost
        self.spend(cost)
        c["level"] += 1
        self.report(27, self.open_tasks(27)[0]["State"] if self.open_tasks(27) else -1, 0,
                    sum(1 for x in self.cells if x["level"] == (self.open_tasks(27)[0]["State"] if self.open_tasks(27) else -1)))
        return 0

    def merge(self):
        keep_one = bool(self.open_tasks(14))
        merged = True
        while merged:
            merged = False
            present = {a[0] for a in self.animals}
            for b in range(1, 12):
                same = [a for a in self.animals if a[0] == b]
                # collecting every breed: keep one of each unless the next breed is still missing
                keep = keep_one and len(same) == 2 and (b + 1) in present
                if len(same) >= 2 and b <= self.fair and not keep:
                    self.animals.remove(same[0])
                    self.animals.remove(same[1])
                    self.add_animal(b + 1)
                    self.report(2, b + 1, 1)
                    merged = True
                    break

    def task_action(self, t):
        """Tries to advance task t; returns the money it is waiting for, or 0/None."""
        k, s = t["Type"], t["State"]
        if k == 5:
            if s == 1:
                return self.buy_forest()
            r = self.set_use(s)
            if r is None:
                r = self.buy_forest(s)
            return r
        if k == 7:
            if self.fair < self.row(self.part)["MaxFairLevel"]:
                prices = [r["Territory"]["ImproveFairPrice"] for r in self.rows if r["Territory"]["ImproveFairPrice"]]
                cost = prices[self.fair - 1]
                if self.money < cost:
                    return cost
                self.spend(cost)
                self.fair += 1
                self.report(7, self.fair, 1)
                return 0
        if k == 23:
            if self.col_level < self.part:
                cost = self.rows[self.col_level]["Collector"]["ImprovePrice"]
                if self.money < cost:
                    return cost
                self.spend(cost)
                self.col_level += 1
                self.report(23, self.col_level, 1)
                return 0
        if k == 27:
            # the plots closest to the level asked for are the cheapest way there
            return self.improve_lowest((GRASS, WATER), s, highest=True)
        if k in (1, 4, 2) and s >= 1 and s <= self.buyable():
            cost = self.price(s)
            if len(self.animals) >= 50:
                # make a place: the smallest animal leaves the farm
                small = [a for a in self.animals if a[0] != 0]
                self.animals.remove(min(small, key=lambda a: a[0]))
                self.expelled += 1
            if len(self.animals) < 50:
                alarm, _, grass_short, _ = self.alarm(s)
                if alarm and not self.casual:
                    r = self.make_room(grass_short)
                    if r is not None:
                        return r
                if self.money < cost:
                    return cost
                self.spend(cost)
                self.add_animal(s)
                self.report(1, s, 1)
                return 0
        if k == 14 or (k in (2, 4) and s > self.buyable()):
            # breeds above the offer come from merging bought ones
            present = {a[0] for a in self.animals}
            missing = [b for b in range(1, 13) if b not in present] if k == 14 else [s]
            if not missing:
                return None
            b = min(missing[0], self.buyable())
            if k != 14 and s - 1 > self.fair:
                return None  # the fair must grow first
            alarm, _, grass_short, _ = self.alarm(b)
            if alarm and not self.casual:
                return self.make_room(grass_short)
            if len(self.animals) >= 50:
                counts = {x: sum(1 for a in self.animals if a[0] == x) for x in present}
                spare = [a for a in self.animals if a[0] != 0 and counts[a[0]] > 1] or \
                        [a for a in self.animals if a[0] != 0]
                self.animals.remove(min(spare, key=lambda a: a[0]))
                self.expelled += 1
            cost = self.price(b)
            if self.money < cost:
                return cost
            self.spend(cost)
            self.add_animal(b)
            self.report(1, b, 1)
            self.merge()
            return 0
        if k == 18 and self.cave <= 0 and self.part >= 3:
            self.cave = self.gen["DiamondAnimalTime"]
            self.add_animal(0)
            return 0
        if k == 19 and not any(a[0] == 0 for a in self.animals) and self.cave <= 0 and self.part >= 3:
            self.cave = self.gen["DiamondAnimalTime"]
            self.add_animal(0)
            return 0
        if k == 21 and self.diamonds >= 5:
            self.spend_diamonds(5)
            self.report(21, 0, 1)
            return 0
        if k == 28 and self.diamonds >= 10:
            x = self.rows[self.part - 1]["Exchange"]
            self.spend_diamonds(10)
            self.money += 10 * x
            self.report(28, 0, 10 * x)
            return 0
        return None

    def make_room(self, grass_short):
        """Adds pasture (or water) for the herd: 0 when something was done."""
        kind = GRASS if grass_short else WATER
        for step in (lambda: self.set_use(kind), lambda: self.buy_forest(kind),
                     lambda: self.improve_lowest((kind,), 99)):
            r = step()
            if r == 0:
                return 0
            if r:
                return r
        return None

    def fix_alarm(self):
        """A careful player never stays in alarm: more land, else the smallest animal leaves."""
        alarm, _, grass_short, _ = self.alarm()
        while alarm:
            r = self.make_room(grass_short)
            if r == 0:
                alarm, _, grass_short, _ = self.alarm()
                continue
            if r is not None or True:
                # no land to add now: the smallest animal leaves rather than the herd starving
                small = [a for a in self.animals if a[0] != 0]
                self.animals.remove(min(small, key=lambda a: a[0]))
                self.expelled += 1
                alarm, _, grass_short, _ = self.alarm()
                continue

    def decide(self):
        for t in self.tasks:
            if t["Done"] and not t.get("taken"):
                t["taken"] = True
                if t["AwardType"] == 1:
                    self.diamonds += t["Award"]
                else:
                    self.money += t["Award"]
        if all(t["Done"] for t in self.tasks):
            self.log.append((self.part, self.t, self.money, self.diamonds, len(self.animals), self.fair,
                             self.col_level, sorted(a[0] for a in self.animals), self.expelled, self.earned))
            self.earned = 0
            if self.part == len(self.rows):
                return True
            self.part += 1
            self.diamonds += 3
            self.load_tasks()
            if self.farm == "Sheep" and self.part == 3:
                self.cave = self.gen["DiamondAnimalTime"]
                self.add_animal(0)
                self.animals[-1].append(1)
            return False
        self.merge()
        if not self.casual:
            self.fix_alarm()
        need = 0
        for t in sorted(self.open_tasks(), key=lambda t: t["Sort"]):
            r = self.task_action(t)
            if r:
                need = max(need, r)
        if need > self.money:
            self.sell_all()  # a purchase waits: cash in what the repositories hold
        # investment: keep pastures and water ahead of the herd, then grow the herd
        b = self.buyable()
        if self.casual:
            # whenever the money is there, up to ten animals; merging makes room for more
            while len(self.animals) < CASUAL_HERD and self.money >= self.price(b):
                self.spend(self.price(b))
                self.add_animal(b)
                self.merge()
            return False
        while len(self.animals) < 50:
            cost = self.price(b)
            if need and cost > 0.25 * need:
                break
            alarm, _, grass_short, water_short = self.alarm(b)
            if alarm:
                if self.make_room(grass_short) != 0:
                    break
                continue
            if self.money < cost:
                break
            self.spend(cost)
            self.add_animal(b)
            self.merge()
        return False


def run(defs, farm_name, taps=2, hours=200, player="careful", until=None):
    """Plays a farm to its last chapter (or to the end of chapter `until`); returns the chapter log
    and whether it got there."""
    farm = Farm(defs, farm_name, taps, player)
    last = until or len(farm.rows)
    done = False
    while not done and farm.t < hours * 3600:
        farm.tick()
        done = bool(farm.log) and farm.log[-1][0] >= last
    return farm, done


# The rhythm every farm must keep: no chapter over MAX_STEP times the one before, the first chapters
# a few minutes each, and the sheep farm's chapter 10 (the chicken farm's opening) within these hours.
MAX_STEP = 2.0
FIRST_CHAPTERS, FIRST_MINUTES = 3, 15
CHICKEN_OPENS_HOURS = (1.0, 3.0)


def rhythm_faults(farm_name, farm, done):
    """What is wrong with a played farm's chapter times (an empty list when nothing is)."""
    if not done:
        return ["%s: stuck in chapter %d after %.1f h" % (farm_name, farm.part, farm.t / 3600)]
    faults = []
    prev, last = 0, None
    for entry in farm.log:
        part, t = entry[0], entry[1]
        minutes = (t - prev) / 60
        if part <= FIRST_CHAPTERS and minutes > FIRST_MINUTES:
            faults.append("%s chapter %d takes %.1f min" % (farm_name, part, minutes))
        if last and minutes > MAX_STEP * last:
            faults.append("%s chapter %d takes %.1f min, %.2f times chapter %d" % (
                farm_name, part, minutes, minutes / last, part - 1))
        if farm_name == "Sheep" and part == 9:
            low, high = CHICKEN_OPENS_HOURS
            if not low <= t / 3600 <= high:
                faults.append("the chicken farm opens after %.1f h" % (t / 3600))
        prev, last = t, minutes
    return faults


# A new player's first chapters on the sheep farm, herd beyond the balance and all.
CASUAL_CHAPTERS = 4


def check(defs):
    import multiprocessing
    farms = ["Sheep", "Chicken", "Cow"]
    games = [(defs, f) for f in farms] + [(defs, "Sheep", 2, 4, "casual", CASUAL_CHAPTERS)]
    names = farms + ["Sheep (casual)"]
    with multiprocessing.Pool(len(games)) as pool:
        played = pool.starmap(run, games)
    faults = [fault for f, (farm, done) in zip(names, played) for fault in rhythm_faults(f, farm, done)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--farm", default="Sheep")
    parser.add_argument("--defs", default=os.path.join(ROOT, "data", "DefsFacade.json"))
    parser.add_argument("--taps", type=int, default=2)
    parser.add_argument("--hours", type=float, default=200)
    parser.add_argument("--player", choices=["careful", "casual"], default="careful")
    parser.add_argument("--until", type=int, help="stop after this chapter")
    parser.add_argument("--markdown", action="store_true", help="print the chapter table as Markdown")
    parser.add_argument("--check", action="store_true",
                        help="play all three farms and fail if a chapter breaks the rhythm")
    args = parser.parse_args()
    with open(args.defs, encoding="utf-8") as f:
        defs = json.load(f)
    if args.check:
        return check(defs)
    farm, done = run(defs, args.farm, args.taps, args.hours, args.player, args.until)
    if args.markdown:
        print("| Chapter | Minutes | × previous | Hours in | Income/s | Animals | Fair | Collector |")
        print("|---|---|---|---|---|---|---|---|")
        prev, last = 0, None
        for (part, t, money, dia, n, fair, col, herd, expelled, earned) in farm.log:
            minutes = (t - prev) / 60
            print("| %d | %.1f | %s | %.1f | %.0f | %d | %d | %d |" % (
                part, minutes, "%.2f" % (minutes / last) if last else "", t / 3600,
                earned / max(1, t - prev), n, fair, col))
            prev, last = t, minutes
        return 0 if done else 1
    prev = 0
    last = None
    print("chapter  minutes  x-prev  total-h  income/s  money  diamonds  animals  fair  collector  herd")
    for (part, t, money, dia, n, fair, col, herd, expelled, earned) in farm.log:
        minutes = (t - prev) / 60
        ratio = minutes / last if last else 0
        print("%7d %8.1f %7.2f %8.2f %9.1f %6d %9d %8d %5d %10d  %s" % (
            part, minutes, ratio, t / 3600, earned / max(1, t - prev), money, dia, n, fair, col,
            " ".join("%d:%d" % (b, herd.count(b)) for b in sorted(set(herd))) + " (expelled %d)" % expelled))
        prev, last = t, minutes
    if not done:
        print("stuck in chapter %d after %.1f h: %s" % (farm.part, farm.t / 3600,
              [(t["Id"], t["Type"], t["State"], t["Progress"], t["Count"]) for t in farm.open_tasks()]))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
