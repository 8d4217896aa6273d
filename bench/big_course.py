#!/usr/bin/env python3
"""Times the start of a race on a course with many blocks: the first course (Meadow Dash) with BLOCKS small solid
blocks added in rows deep under its ground, where no racer goes. Every block is a collider that the racers' casts
could meet, so the figure shows what the physics queries cost per block. Runs
`hopline --headless --race --map 0 --racers 5 --frames 300` (loading, the countdown and the first second of the
race) on a copy of the game data in a temporary folder, repeated, and prints the wall seconds, min and median.

Usage: bench/big_course.py HOPLINE DATA_DIR [--blocks 4000] [--repeat 3]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import tempfile
import time


def write_data(source, target, blocks):
    shutil.copytree(source, target)
    courses = os.path.join(target, "courses")
    with open(os.path.join(courses, "01_meadow_dash.json")) as f:
        course = json.load(f)
    for name in os.listdir(courses):
        if name.endswith(".json"):
            os.remove(os.path.join(courses, name))
    columns = 200
    for i in range(blocks):
        x = -10 + (i % columns) * 0.9
        y = -30 - (i // columns) * 0.9
        course["geometry"].append({"position": [x, y, 0], "size": [0.5, 0.5, 0.5], "look": "side"})
    with open(os.path.join(courses, "01_big.json"), "w") as f:
        json.dump(course, f)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("hopline")
    parser.add_argument("data")
    parser.add_argument("--blocks", type=int, default=4000)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        write_data(args.data, data, args.blocks)
        env = dict(os.environ, HOPLINE_DATA=data)
        command = [args.hopline, "--headless", "--race", "--map", "0", "--racers", "5", "--frames", "300",
                   "--seed", "1", "--data-dir", os.path.join(folder, "player")]
        seconds = []
        load_before = os.getloadavg()[0]
        for _ in range(args.repeat):
            start = time.monotonic()
            subprocess.run(command, check=True, env=env, capture_output=True)
            seconds.append(time.monotonic() - start)
        load_after = os.getloadavg()[0]
        print(f"{args.blocks} blocks: min {min(seconds):.2f} s  median {statistics.median(seconds):.2f} s  "
              f"runs {' '.join(f'{s:.2f}' for s in seconds)}  load {load_before:.1f}-{load_after:.1f}")


if __name__ == "__main__":
    main()
