#!/usr/bin/env python3
"""The campaign's balance report.

Runs the self-playing campaign (rampart --headless --campaign) over several seeds in parallel
processes, once buying in the shop and once buying nothing (--no-shop), prints a table per level
(median stars, tries, battle seconds at normal speed, coins at hand) and checks the difficulty
targets, each met or not. It draws a picture of stars and battle length per level with the coins
at hand as a PNG, painted by the small raster code below (standard library only).

    tools/balance-report.py                      # 10 seeds, as many processes as cores
    tools/balance-report.py --seeds 20 -j 4 --png build/balance.png

The exit status is 0 when every target is met, 1 when one is not, 2 when the game cannot run.
"""

import argparse
import concurrent.futures
import json
import os
import statistics
import struct
import subprocess
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The game runs with no window and no sound device.
HEADLESS_ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")

# --- Running the campaign ---------------------------------------------------------------------


def run_campaign(game, seed, shop, data):
    """One campaign: its battle lines and its summary (None when it wrote none)."""
    args = [game, "--headless", "--campaign", "--seed", str(seed)]
    if not shop:
        args.append("--no-shop")
    if data:
        args += ["--data", data]
    done = subprocess.run(args, capture_output=True, text=True, env=HEADLESS_ENV, timeout=3600)
    battles, summary = [], None
    for line in done.stdout.splitlines():
        try:
            doc = json.loads(line)
        except ValueError:
            continue
        if "summary" in doc:
            summary = doc
        else:
            battles.append(doc)
    return {"seed": seed, "shop": shop, "battles": battles, "summary": summary,
            "status": done.returncode, "errors": done.stderr[-2000:]}


def run_all(game, seeds, jobs, data):
    # One short run first, so that the art cache is painted once rather than by every process.
    subprocess.run([game, "--headless", "--frames", "1"] + (["--data", data] if data else []),
                   capture_output=True, env=HEADLESS_ENV, timeout=600)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(run_campaign, game, s, shop, data)
                   for shop in (True, False) for s in seeds]
        runs = [f.result() for f in futures]
    return [r for r in runs if r["shop"]], [r for r in runs if not r["shop"]]


# --- The numbers ------------------------------------------------------------------------------


def median(values):
    return statistics.median(values) if values else 0


def per_level(runs):
    """For each level: the stars of its winning battle (0 when never won), its tries, the seconds
    of each of its battles and the coins at hand as its first try began, one entry per seed."""
    levels = {}
    for run in runs:
        seen = {}
        for b in run["battles"]:
            entry = seen.setdefault(b["level"], {"world": b.get("world", 0), "stars": 0, "tries": 0,
                                                 "seconds": [], "coins": b["coinsBefore"],
                                                 "won": False})
            entry["tries"] = b["try"]
            entry["seconds"].append(b["seconds"])
            if b["result"] == "victory":
                entry["won"] = True
                entry["stars"] = b["stars"]
        for level, entry in seen.items():
            levels.setdefault(level, []).append(entry)
    return dict(sorted(levels.items()))


def level_rows(levels):
    rows = []
    for level, entries in levels.items():
        rows.append({
            "level": level,
            "world": entries[0]["world"],
            "stars": median([e["stars"] for e in entries]),
            "starsMin": min(e["stars"] for e in entries),
            "starsMax": max(e["stars"] for e in entries),
            "tries": median([e["tries"] for e in entries]),
            "triesMax": max(e["tries"] for e in entries),
            "seconds": median([s for e in entries for s in e["seconds"]]),
            "secondsMin": min(s for e in entries for s in e["seconds"]),
            "secondsMax": max(s for e in entries for s in e["seconds"]),
            "coins": median([e["coins"] for e in entries]),
            "won": sum(1 for e in entries if e["won"]),
            "seeds": len(entries),
        })
    return rows


def check_targets(shop_runs, plain_runs, rows, levels_in_table):
    """Each target: (description, met, detail)."""
    targets = []
    seeds = len(shop_runs)
    complete = [r for r in shop_runs if r["summary"] and r["summary"].get("summary") == "complete"]
    lost = ["seed %d: %s" % (r["seed"], describe_end(r)) for r in shop_runs if r not in complete]
    targets.append(("every level is won within three tries on every seed",
                    len(complete) == seeds and seeds > 0,
                    "%d of %d campaigns complete%s" % (len(complete), seeds,
                                                        "; " + ", ".join(lost) if lost else "")))

    drops = ["%d→%d: %.1f→%.1f" % (a["level"], b["level"], a["stars"], b["stars"])
             for a, b in zip(rows, rows[1:]) if a["stars"] - b["stars"] >= 2]
    targets.append(("no level's median stars drop by 2 or more from the level before",
                    not drops, ", ".join(drops) if drops else "largest drop %.1f" % max(
                        [a["stars"] - b["stars"] for a, b in zip(rows, rows[1:])] + [0])))

    world1 = sorted({lvl for lvl, w in levels_in_table.items() if w == 1})
    perfect = 0
    for run in shop_runs:
        first = {b["level"]: b for b in run["battles"] if b["try"] == 1}
        if world1 and all(l in first and first[l]["result"] == "victory" and first[l]["stars"] == 3
                          for l in world1):
            perfect += 1
    targets.append(("world 1 is won on the first try with 3 stars at least 8 times in 10",
                    seeds > 0 and perfect * 10 >= 8 * seeds,
                    "%d of %d campaigns won every level of world 1 at the first try with 3 stars"
                    % (perfect, seeds)))

    # Without upgrades the campaign gets through worlds 1 and 2 and then loses in world 3.
    needs = []
    for run in plain_runs:
        world3_lost = sorted({b["level"] for b in run["battles"]
                              if b.get("world") == 3 and b["result"] != "victory"})
        gave_up = run["summary"].get("level") if run["summary"] else None
        early = gave_up is not None and levels_in_table.get(gave_up, 0) < 3
        needs.append((run["seed"], bool(world3_lost) and not early, world3_lost, describe_end(run)))
    targets.append(("world 3 needs upgrades: a campaign that buys nothing gets through worlds 1 "
                    "and 2 and loses in world 3",
                    bool(needs) and all(n[1] for n in needs),
                    "; ".join("seed %d: %s, %s" % (s, ("lost at %s" % l[:4]) if l else "no loss "
                                                    "in world 3", end)
                              for s, _, l, end in needs)))

    seconds = [b["seconds"] for r in shop_runs for b in r["battles"]]
    outside = [(r["seed"], b["level"], b["seconds"]) for r in shop_runs for b in r["battles"]
               if not 60.0 <= b["seconds"] <= 240.0]
    targets.append(("a battle at speed 1 lasts between 1 and 4 minutes",
                    bool(seconds) and not outside,
                    "battles last %.0f to %.0f s%s" % (min(seconds or [0]), max(seconds or [0]),
                                                      "; outside: " + ", ".join(
                                                          "seed %d level %d %.0f s" % o
                                                          for o in outside[:6]) if outside else "")))
    return targets


def describe_end(run):
    s = run["summary"]
    if not s:
        return "no summary (exit %d)" % run["status"]
    if s.get("summary") == "gave up":
        return "gave up on level %d" % s.get("level", 0)
    if s.get("summary") == "complete":
        return "complete"
    return s.get("summary", "?")


# --- The picture ------------------------------------------------------------------------------

# A 3×5 pixel font for the picture's labels: each glyph is five rows of three bits.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", " ": "000000000000000", "-": "000000111000000",
    ".": "000000000000010", ",": "000000000010100", ";": "000010000010100",
    ":": "000010000010000", "/": "001001010100100",
    "(": "010100100100010", ")": "010001001001010", "%": "101001010100101",
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011",
    "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111",
    "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "Q": "010101101110011", "R": "110101110101101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111",
    "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111",
}


class Canvas:
    """An RGB picture with the few shapes the report draws, written as a PNG."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(background) * (width * height))

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, int(y0)), min(self.height, int(y1))):
            row = (y * self.width) * 3
            for x in range(max(0, int(x0)), min(self.width, int(x1))):
                self.pixels[row + x * 3:row + x * 3 + 3] = bytes(colour)

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(steps + 1):
            t = i / steps
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            self.rect(x - thick // 2, y - thick // 2, x - thick // 2 + thick,
                      y - thick // 2 + thick, colour)

    def text(self, x, y, words, colour, scale=2):
        for ch in words.upper():
            glyph = FONT.get(ch, FONT[" "])
            for row in range(5):
                for col in range(3):
                    if glyph[row * 3 + col] == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                  y + (row + 1) * scale, colour)
            x += 4 * scale

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.pixels[y * self.width * 3:(y + 1) * self.width * 3])
                       for y in range(self.height))

        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body +
                    struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


INK, GRID, BAND = (40, 40, 48), (214, 214, 220), (222, 240, 222)
STARS, SECONDS, COINS = (236, 170, 30), (52, 110, 200), (60, 150, 70)
WORLD_BACK = [(250, 250, 244), (246, 240, 230), (236, 242, 250)]


def draw_report(rows, path, seeds):
    width, left, right = 1180, 90, 40
    panels = [("MEDIAN STARS (BAR) AND RANGE", 0, 3, 1, STARS),
              ("BATTLE SECONDS AT SPEED 1 (MEDIAN, RANGE; BAND 60-240)", 0, None, 60, SECONDS),
              ("COINS AT HAND BEFORE THE BATTLE (MEDIAN)", 0, None, None, COINS)]
    panel_h, gap, top = 190, 54, 60
    height = top + len(panels) * (panel_h + gap) + 20
    c = Canvas(width, height, (255, 255, 255))
    c.text(left, 16, "RAMPART CAMPAIGN BALANCE - %d SEEDS - LEVELS 1-%d" % (seeds, len(rows)), INK, 3)
    n = max(1, len(rows))
    slot = (width - left - right) / n

    def xs(i):
        return left + slot * (i + 0.5)

    for p, (title, lo, hi, step, colour) in enumerate(panels):
        y0 = top + p * (panel_h + gap) + 24
        y1 = y0 + panel_h
        key = ["stars", "seconds", "coins"][p]
        top_value = hi
        if top_value is None:
            biggest = max([r.get(key + "Max", r[key]) for r in rows] + [1])
            if p == 1:
                biggest = max(biggest, 240)
            top_value = nice_ceiling(biggest)
        if step is None:
            step = top_value / 4

        def ys(v):
            return y1 - (v - lo) / (top_value - lo) * panel_h

        c.text(left, y0 - 20, title, INK, 2)
        for i, r in enumerate(rows):
            c.rect(left + slot * i, y0, left + slot * (i + 1), y1,
                   WORLD_BACK[(r["world"] - 1) % 3] if r["world"] else WORLD_BACK[0])
        if p == 1:
            c.rect(left, ys(240), width - right, ys(60), BAND)
        v = lo
        while v <= top_value + 1e-9:
            c.line(left, ys(v), width - right, ys(v), GRID)
            c.text(left - 12 - 8 * len(fmt(v)), ys(v) - 5, fmt(v), INK, 2)
            v += step
        if p == 0:
            for i, r in enumerate(rows):
                c.rect(xs(i) - slot * 0.3, ys(r["stars"]), xs(i) + slot * 0.3, y1, colour)
                c.line(xs(i), ys(r["starsMin"]), xs(i), ys(r["starsMax"]), INK)
        else:
            points = [(xs(i), ys(r[key])) for i, r in enumerate(rows)]
            for i, r in enumerate(rows):
                if p == 1:
                    c.line(xs(i), ys(r["secondsMin"]), xs(i), ys(r["secondsMax"]), colour)
            for a, b in zip(points, points[1:]):
                c.line(a[0], a[1], b[0], b[1], colour, 2)
            for x, y in points:
                c.rect(x - 3, y - 3, x + 4, y + 4, colour)
        c.line(left, y1, width - right, y1, INK)
        c.line(left, y0, left, y1, INK)
        for i, r in enumerate(rows):
            if r["level"] % 3 == 0 or r["level"] == 1:
                label = str(r["level"])
                c.text(xs(i) - 4 * len(label), y1 + 6, label, INK, 2)
    c.png(path)


def nice_ceiling(value):
    for base in (100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 20000, 50000):
        if value <= base:
            return base
    return value


def fmt(v):
    return str(int(v)) if float(v).is_integer() else "%.1f" % v


# --- Main -------------------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=10, help="campaigns per kind (default 10)")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "default", "rampart"))
    parser.add_argument("--data", default="", help="the data folder (default: the game's)")
    parser.add_argument("--png", default=os.path.join(ROOT, "build", "balance-report.png"))
    parser.add_argument("--json", default="", help="also write every run's lines here")
    args = parser.parse_args()
    if not os.access(args.game, os.X_OK):
        print("balance-report: no game at %s (build it first)" % args.game, file=sys.stderr)
        return 2
    seeds = list(range(args.first_seed, args.first_seed + args.seeds))
    shop_runs, plain_runs = run_all(args.game, seeds, max(1, args.jobs), args.data)
    if args.json:
        with open(args.json, "w") as out:
            json.dump(shop_runs + plain_runs, out)
    levels = per_level(shop_runs)
    rows = level_rows(levels)
    if not rows:
        print("balance-report: the campaign played no battle", file=sys.stderr)
        for r in shop_runs[:1]:
            print(r["errors"], file=sys.stderr)
        return 2

    print("Campaign over %d seeds (%d-%d), buying in the shop:" % (len(seeds), seeds[0], seeds[-1]))
    print("level world  stars(min-max)  tries(max)  seconds(min-max)   coins  won")
    for r in rows:
        print("%5d %5d  %5.1f (%d-%d)  %5.1f (%d)  %6.0f (%3.0f-%3.0f)  %6.0f  %d/%d" % (
            r["level"], r["world"], r["stars"], r["starsMin"], r["starsMax"], r["tries"],
            r["triesMax"], r["seconds"], r["secondsMin"], r["secondsMax"], r["coins"], r["won"],
            r["seeds"]))
    table_worlds = {r["level"]: r["world"] for r in rows}
    print()
    print("Targets:")
    targets = check_targets(shop_runs, plain_runs, rows, table_worlds)
    for text, met, detail in targets:
        print("  [%s] %s — %s" % ("met" if met else "NOT met", text, detail))
    os.makedirs(os.path.dirname(os.path.abspath(args.png)), exist_ok=True)
    draw_report(rows, args.png, len(seeds))
    print()
    print("Picture: %s" % args.png)
    return 0 if all(met for _, met, _ in targets) else 1


if __name__ == "__main__":
    sys.exit(main())
