#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The benchmark: every figure as a ratio against a yardstick measured in the same run.

Whole programs are timed in pairs, yardstick and program in turn, so that a drift of the
machine's speed touches both; each row prints the median ratio and its spread (lowest and
highest pair). Per-event figures come from window_events_bench, measured inside the real window
against one frame (16 ms). Fixtures are generated here, in a temporary folder.

usage: bench/run.py BUILD_DIR [--small] [--rounds N]
"""
import argparse
import configparser
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_MS = 16.0


def run_once(command, env):
    """Wall seconds and peak memory (MiB) of one run of a command."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"bench: {' '.join(command)} failed")
    return wall, usage.ru_maxrss / 1024.0


def paired(program, yardstick, env, rounds):
    """Ratios of program to yardstick, run in turn; one warm-up run of each first."""
    run_once(yardstick, env)
    run_once(program, env)
    times, peaks = [], []
    for _ in range(rounds):
        yt, ym = run_once(yardstick, env)
        pt, pm = run_once(program, env)
        times.append(pt / yt)
        peaks.append(pm / ym)
    return times, peaks


def row(name, ratios, target, unit="x"):
    median = statistics.median(ratios)
    met = "met" if median <= target else "NOT MET"
    print(f"{name:<58} {median:7.2f}{unit} [{min(ratios):.2f} .. {max(ratios):.2f}]"
          f"  target <= {target}{unit}  {met}")
    return median <= target


def write_prefs(path, lines):
    with open(path, "w", newline="") as f:
        f.write("[Script]\r\nStrNum=%d\r\n" % lines)
        for i in range(1, lines + 1):
            f.write('str%d=bind "k%d" "say hello %d"\r\n' % (i, i, i))


def write_commands(path, entries):
    with open(path, "w", newline="") as f:
        f.write("[Version]\r\nFileVersion=1\r\nAuthor=bench\r\nNumOfCom=%d\r\n" % (entries - 1))
        f.write("[Descriptions]\r\n")
        for i in range(entries):
            f.write("Desc%d=Description of action %d\r\n" % (i, i))
        f.write("[Commands]\r\n")
        for i in range(entries):
            f.write("Command%d=say action %d\r\n" % (i, i))


def home_with_folders(root):
    """A home whose stored folders are set, so that no folder picker opens."""
    home = os.path.join(root, "home")
    game = os.path.join(root, "game")
    os.makedirs(os.path.join(home, ".config", "Corvane"), exist_ok=True)
    os.makedirs(os.path.join(game, "valve"), exist_ok=True)
    with open(os.path.join(home, ".config", "Corvane", "Vetrano.conf"), "w") as f:
        f.write("[General]\nHalfLifePath=%s\nMODPath=%s/valve\n" % (game, game))
    return home


def window_env(home, platform):
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_RUNTIME_DIR=os.path.join(home, "run"), VETRANO_EXIT_WHEN_STARTED="1",
               QT_QPA_PLATFORM=platform)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def start_xvfb():
    if not shutil.which("Xvfb"):
        return None, None
    for display in range(70, 90):
        if os.path.exists("/tmp/.X%d-lock" % display):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if server.poll() is None:
            return server, ":%d" % display
    return None, None


def library_growth(sizes, folder, rounds):
    """Save and read time of commands libraries as they grow, against configparser."""
    ok = True
    print("\nlibrary growth (median ms of %d)           vetrano save  read   configparser write  read" % rounds)
    results = []
    measured = subprocess.run([BENCH_LIBRARY, str(rounds)] + [str(n) for n in sizes],
                              capture_output=True, text=True, check=True).stdout
    times = {int(line.split()[0]): (float(line.split()[1]), float(line.split()[2]))
             for line in measured.splitlines() if line.strip()}
    for n in sizes:
        save_ms, read_ms = times[n]
        path = os.path.join(folder, "cp-%d.ini" % n)
        writes, reads = [], []
        for _ in range(rounds):
            parser = configparser.ConfigParser(interpolation=None)
            parser.optionxform = str
            parser["Version"] = {"FileVersion": "1.0", "FileDate": "today", "Author": "bench",
                                 "NumOfCom": str(n - 1)}
            parser["Descriptions"] = {"Desc%d" % i: "Description %07d" % i for i in range(n)}
            parser["Commands"] = {"Command%d" % i: "command %07d" % i for i in range(n)}
            start = time.perf_counter()
            with open(path, "w") as f:
                parser.write(f)
            writes.append((time.perf_counter() - start) * 1000)
            start = time.perf_counter()
            back = configparser.ConfigParser(interpolation=None)
            back.read(path)
            reads.append((time.perf_counter() - start) * 1000)
        results.append((n, save_ms, read_ms))
        print("  %8d entries %36.1f %6.1f %20.1f %6.1f" % (n, save_ms, read_ms,
                                                            statistics.median(writes),
                                                            statistics.median(reads)))
    for (n1, s1, r1), (n2, s2, r2) in zip(results, results[1:]):
        grow = n2 / n1
        ok &= row("  save: %dx the entries costs at most %.0fx the time" % (grow, grow * 1.1),
                  [s2 / s1 / grow], 1.1, unit="")
        ok &= row("  read: %dx the entries costs at most %.0fx the time" % (grow, grow * 1.1),
                  [r2 / r1 / grow], 1.1, unit="")
    return ok


def main():
    global BENCH_LIBRARY
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--small", action="store_true", help="smallest sizes, one round: CI")
    parser.add_argument("--rounds", type=int, default=9)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    vetrano = os.path.join(build, "src", "vetrano")
    bare = os.path.join(build, "bench", "bare_window")
    events = os.path.join(build, "bench", "window_events_bench")
    BENCH_LIBRARY = os.path.join(build, "bench", "library_save_bench")
    rounds = 1 if args.small else args.rounds
    large = 1000 if args.small else 100000
    ok = True
    with tempfile.TemporaryDirectory(prefix="vetrano-bench-") as folder:
        home = home_with_folders(folder)
        print("vetrano benchmark: ratios to a yardstick run in the same pairs; median [spread]\n")
        env = window_env(home, "offscreen")
        times, peaks = paired([vetrano], [bare], env, rounds)
        ok &= row("start, first paint and activation (offscreen) / bare window", times, 2.0)
        ok &= row("peak memory at start / bare window", peaks, 1.2)
        server, display = start_xvfb()
        if server:
            xenv = window_env(home, "xcb")
            xenv["DISPLAY"] = display
            try:
                times, _ = paired([vetrano], [bare], xenv, rounds)
                ok &= row("start under X (Xvfb) / bare window", times, 1.5)
            finally:
                server.terminate()
        else:
            print("start under X: skipped, Xvfb is not installed")
        hlc = os.path.join(folder, "big.hlc")
        write_commands(hlc, large)
        times, _ = paired([vetrano, hlc], [vetrano], env, rounds)
        ok &= row("open a %d-entry .hlc until its lists show / start without a file" % large,
                  times, 1.5)

        out = subprocess.run([events, str(large)], capture_output=True, text=True,
                             env=dict(os.environ, HOME=home), check=True).stdout
        figures = {line.split()[0]: [float(x) for x in line.split()[1:]]
                   for line in out.splitlines() if line.strip()}
        for key, name in [("select_title", "select a title, %d-script .vtrc / one frame"),
                          ("hover_titles", "move over the titles, %d-script .vtrc / one frame"),
                          ("add_to_list", '"Add to list +", %d-line script / one frame'),
                          ("keystroke", "a keystroke in a %d-line script / one frame")]:
            median, worst = figures[key]
            ok &= row(name % large, [median / FRAME_MS, worst / FRAME_MS], 1.0)
        ratio, mib = figures["library_memory_ratio"]
        ok &= row("memory holding a %.1f MB scripts library / its size" % (mib * 1.048576),
                  [ratio], 2.0)

        start_cfg = os.path.join(folder, "start.cfg")
        subprocess.run([vetrano, "--make-config", "-o", start_cfg], check=True)
        times, _ = paired([vetrano, "--make-config", "-o", os.path.join(folder, "o.cfg")],
                          ["cp", start_cfg, os.path.join(folder, "c.cfg")], env, rounds)
        ok &= row("--make-config of the start values / cp of the same bytes", times, 2.0)
        prefs = os.path.join(folder, "big.vtr")
        write_prefs(prefs, large)
        big_cfg = os.path.join(folder, "big.cfg")
        subprocess.run([vetrano, "--make-config", prefs, "--with-script", "-o", big_cfg],
                       check=True)
        times, _ = paired([vetrano, "--make-config", prefs, "--with-script", "-o",
                           os.path.join(folder, "o2.cfg")],
                          ["cp", big_cfg, os.path.join(folder, "c2.cfg")], env, rounds)
        ok &= row("--make-config, %d-line script / cp of the same bytes" % large, times, 8.0)

        sizes = [100, 1000] if args.small else [1000, 10000, 100000]
        # Growth compares medians of small and large times: more rounds steady them.
        ok &= library_growth(sizes, folder, rounds if args.small else max(rounds, 15))
    print("\nevery target met" if ok else "\nsome targets not met")
    return 0


BENCH_LIBRARY = None

if __name__ == "__main__":
    sys.exit(main())
