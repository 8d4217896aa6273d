#!/usr/bin/env python3
"""Times whole headless races: `hopline --headless --race --racers N --races K --json` in both modes, with and
without the player bot, repeated. Prints, per set-up, the times real time (simulated seconds over the wall
seconds the races report) of every repetition, their minimum and median, the same over the processor time of the
whole run (start-up included, so less hurt by a busy machine), and the load before and after.

Usage: bench/headless_races.py HOPLINE [--racers 5] [--races 20] [--repeat 3] [--seed 1]
"""
import argparse
import json
import os
import resource
import statistics
import subprocess


def run(hopline, mode, bot, racers, races, seed):
    command = [hopline, "--headless", "--race", "--mode", mode, "--racers", str(racers), "--races", str(races),
               "--seed", str(seed), "--json"]
    if bot:
        command.append("--player-bot")
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    lines = subprocess.run(command, check=True, capture_output=True, text=True).stdout.splitlines()
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    processor = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    results = [json.loads(line) for line in lines if line.startswith("{")]
    simulated = sum(r["simulatedSeconds"] for r in results)
    wall = sum(r["wallSeconds"] for r in results)
    return simulated / wall, simulated / processor


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("hopline")
    parser.add_argument("--racers", type=int, default=5)
    parser.add_argument("--races", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    for mode in ("battleRoyale", "fixedLap"):
        for bot in (False, True):
            load_before = os.getloadavg()[0]
            runs = [run(args.hopline, mode, bot, args.racers, args.races, args.seed) for _ in range(args.repeat)]
            load_after = os.getloadavg()[0]
            wall = [r[0] for r in runs]
            processor = [r[1] for r in runs]
            print(f"{mode:12} {'bot' if bot else 'no bot':6} racers {args.racers:2}: wall min {min(wall):5.0f}x "
                  f"median {statistics.median(wall):5.0f}x ({' '.join(f'{f:.0f}' for f in wall)}); processor min "
                  f"{min(processor):5.0f}x median {statistics.median(processor):5.0f}x; "
                  f"load {load_before:.1f}-{load_after:.1f}")


if __name__ == "__main__":
    main()
