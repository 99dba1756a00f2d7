#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The benchmark: every figure as a ratio against a yardstick measured in the same run.

Whole programs are timed in pairs, yardstick and program in turn, so that a drift of the
machine's speed touches both; each row prints the median ratio and its spread (lowest and
highest pair). Per-event figures come from the window benchmarks (viewer, picker, events),
measured inside the real window, each event paired with plain Qt widgets doing the same in turn:
a row gives the program's median ms against one frame (16 ms) or its ratio to the yardstick, with
the median, lowest and highest ratio of the pairs. Fixtures are generated here, in a temporary
folder.

The start rows come first (--start runs them alone). The targets of the start until usable, its
peak memory, the first paint and the very first start are their rows under X (Xvfb), as a
player's desktop starts the window; the same four offscreen are printed for information, with
no target (the offscreen platform has no server to wait for, so the window's own work weighs
more there).

usage: bench/run.py BUILD_DIR [--small] [--rounds N] [--start]
"""
import argparse
import atexit
import configparser
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

FRAME_MS = 16.0


def run_once(command, env):
    """Wall seconds and peak memory (MiB) of one run of a command."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A run that never ends (a start that waits for a click) fails instead of hanging the bench.
    watchdog = threading.Timer(120, proc.kill)
    watchdog.start()
    _, status, usage = os.wait4(proc.pid, 0)
    watchdog.cancel()
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"bench: {' '.join(command)} failed")
    return wall, usage.ru_maxrss / 1024.0


def own_peak(peak_memory, command, env):
    """Peak memory (MiB) of one run of a command as its own, started from bench/peak_memory.c: a
    child forked from this Python keeps Python's pages in its peak until it runs the command, so
    run_once's peak of a program that needs less than Python holds is Python's."""
    proc = subprocess.run([peak_memory] + command, env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, timeout=120)
    if proc.returncode != 0:
        raise SystemExit(f"bench: {' '.join(command)} failed")
    last = proc.stderr.decode(errors="replace").splitlines()[-1]
    return int(last.split()[1]) / 1024.0


def paired(program, yardstick, env, rounds, before=lambda: None):
    """Ratios of program to yardstick, run in turn; one warm-up run of each first. `before` runs
    ahead of every run of the program."""
    run_once(yardstick, env)
    before()
    run_once(program, env)
    times, peaks = [], []
    for _ in range(rounds):
        yt, ym = run_once(yardstick, env)
        before()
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


def info_row(name, ratios):
    """A row printed for information, with no target of its own."""
    print(f"{name:<58} {statistics.median(ratios):7.2f}x [{min(ratios):.2f} .. {max(ratios):.2f}]"
          f"  (for information)")


# The lines of a player's config, in turn: binds, aliases and settings as configs hold them, and a
# few faulty lines (an upper-case letter, a key the game lacks, an unquoted command, a typo). A
# long config goes round them again with other values, as configs pasted together do.
REAL_LINES = [
    'bind "w" "+forward"', 'bind "s" "+back"', 'bind "a" "+moveleft"', 'bind "d" "+moveright"',
    'bind "SPACE" "+jump"', 'bind "CTRL" "+duck"', 'bind "MOUSE1" "+attack"',
    'bind "MOUSE2" "+attack2"', 'bind "r" "+reload"', 'bind "e" "+use"', 'bind "q" "lastinv"',
    'bind "1" "slot1"', 'bind "2" "slot2"', 'bind "3" "slot3"', 'bind "TAB" "+showscores"',
    'bind "F5" "snapshot"', 'bind "MWHEELUP" "invprev"', 'bind "MWHEELDOWN" "invnext"',
    'bind "y" "messagemode"', 'bind "f" "+jd{k}"', 'bind "v" "quick{k}"',
    'alias "+jd{k}" "+jump; +duck"', 'alias "-jd{k}" "-jump; -duck"',
    'alias "quick{k}" "slot3; wait; +attack; wait; -attack; lastinv"',
    'sensitivity "{s}"', 'm_pitch "0.022"', 'cl_updaterate "{rate}"', 'cl_cmdrate "{rate}"',
    'rate "25000"', 'fps_max "{fps}"', 'hud_fastswitch "1"', 'name "Player {k}"', 'volume "0.8"',
    'gamma "2.5"', 'cl_crosshair_color "50 250 50"', 'ex_interp "0.01"', 'cl_bob "0"',
    'echo "config {k} loaded"', '// movement and weapons, take {k}',
    'bind "G" "drop"', 'bind "mouse9" "+jump"', 'bind "x" say hello', 'sensitivty "2"',
]


def real_line(i):
    k = i // len(REAL_LINES)
    return REAL_LINES[i % len(REAL_LINES)].format(k=k, s="%.1f" % (1 + k % 30 / 10.0),
                                                  rate=100 + k % 2, fps=100 + k % 3)


def write_prefs(path, lines):
    """Preferences whose user script is `lines` lines of a player's config."""
    with open(path, "w", newline="") as f:
        f.write("[Script]\r\nStrNum=%d\r\n" % lines)
        for i in range(lines):
            f.write("str%d=%s\r\n" % (i + 1, real_line(i)))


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


def first_start(root):
    """A home that holds nothing of the program's, and a step that empties it again, so that
    every run is a very first start: no preferences, no stored folders, no file types."""
    home = os.path.join(root, "first-home")

    def empty():
        shutil.rmtree(home, ignore_errors=True)
        os.makedirs(os.path.join(home, "run"), mode=0o700)
    empty()
    return home, empty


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
        # -noreset: a desktop's server stays up between programs. Without it the server resets
        # once the last client has gone, and every run waited ~40 ms for that reset before its
        # connection was taken: the same wait added to program and yardstick alike.
        server = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp", "-noreset"], stdout=subprocess.DEVNULL,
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
        ok &= row("  save, %d to %d: %dx the entries costs at most %.0fx the time"
                  % (n1, n2, grow, grow * 1.1), [s2 / s1 / grow], 1.1, unit="")
        ok &= row("  read, %d to %d: %dx the entries costs at most %.0fx the time"
                  % (n1, n2, grow, grow * 1.1), [r2 / r1 / grow], 1.1, unit="")
    return ok


def ms_row(name, figures, key, target_ms):
    """A per-event row: the program's median ms against one frame, and its ratio to the plain-Qt
    yardstick of the same pairs (median [lowest .. highest])."""
    ms, median, low, high = figures[key]
    met = ms <= target_ms
    print(f"{name:<58} {ms:7.2f}ms (x{median:.2f} plain [{low:.2f} .. {high:.2f}])"
          f"  target <= {target_ms:.0f}ms  {'met' if met else 'NOT MET'}")
    return met


def ratio_row(name, figures, key, target):
    ms, median, low, high = figures[key]
    return row_spread(name + " (%.0f ms)" % ms, median, low, high, target)


def row_spread(name, median, low, high, target, unit="x"):
    met = "met" if median <= target else "NOT MET"
    print(f"{name:<58} {median:7.2f}{unit} [{low:.2f} .. {high:.2f}]  target <= {target}{unit}  {met}")
    return median <= target


def figures_of(command, env):
    out = subprocess.run(command, capture_output=True, text=True, env=env, check=True).stdout
    return {line.split()[0]: [float(x) for x in line.split()[1:]]
            for line in out.splitlines() if line.strip()}


def write_config(path, lines):
    """A game config of `lines` lines of a player's config."""
    with open(path, "w", newline="") as f:
        for i in range(lines):
            f.write(real_line(i) + "\n")


def write_pasted_config(path, lines, last):
    """A config grown by pasting: binds of earlier key layouts, the unbindall that clears them, and
    the `last` lines of the config as it stands now; `lines` in all. The importer reads every
    line, and the script gets what it gets of `last` lines only."""
    keys = ["w", "s", "a", "d", "SPACE", "CTRL", "MOUSE1", "MOUSE2", "r", "e", "q", "f", "g",
            "1", "2", "3", "4", "5", "TAB", "F5", "MWHEELUP", "MWHEELDOWN", "y", "u", "z", "x"]
    commands = ["+forward", "+back", "+moveleft", "+moveright", "+jump", "+duck", "+attack",
                "+attack2", "+reload", "+use", "lastinv", "slot1", "slot2", "slot3", "slot4"]
    with open(path, "w", newline="") as f:
        for i in range(lines - last - 1):
            f.write('bind "%s" "%s"\n' % (keys[i % len(keys)], commands[i % len(commands)]))
        f.write("unbindall\n")
        for i in range(last):
            f.write(real_line(i) + "\n")


def steam_home(root, mods):
    """A home whose Steam library holds Half-Life with `mods` mod folders."""
    home = os.path.join(root, "steam-home-%d" % mods)
    game = os.path.join(home, ".local", "share", "Steam", "steamapps", "common", "Half-Life")
    for i in range(mods):
        folder = os.path.join(game, "valve" if i == 0 else "mod%05d" % i)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "liblist.gam"), "w") as f:
            f.write('game "Mod %d"\n' % i)
    return home


def growth_rows(name, sizes, times):
    ok = True
    for (n1, t1), (n2, t2) in zip(zip(sizes, times), list(zip(sizes, times))[1:]):
        grow = n2 / n1
        ok &= row("  %s, %d to %d: %dx the size costs at most %.0fx the time"
                  % (name, n1, n2, grow, grow * 1.5), [t2 / t1 / grow], 1.5, unit="")
    return ok


def median_time(command, env, rounds):
    return statistics.median(run_once(command, env)[0] for _ in range(rounds))


def main():
    global BENCH_LIBRARY
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--small", action="store_true", help="smallest sizes, one round: CI")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--start", action="store_true", help="the start rows only")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    vetrano = os.path.join(build, "src", "vetrano")
    bare = os.path.join(build, "bench", "bare_window")
    events = os.path.join(build, "bench", "window_events_bench")
    viewer = os.path.join(build, "bench", "viewer_bench")
    picker = os.path.join(build, "bench", "picker_bench")
    yardstick = os.path.join(build, "bench", "yardstick")
    peak_memory = os.path.join(build, "bench", "peak_memory")
    BENCH_LIBRARY = os.path.join(build, "bench", "library_save_bench")
    rounds = 1 if args.small else args.rounds
    large = 1000 if args.small else 100000
    ok = True
    with tempfile.TemporaryDirectory(prefix="vetrano-bench-") as folder:
        home = home_with_folders(folder)
        print("vetrano benchmark: ratios to a yardstick run in the same pairs; median [spread]\n")
        env = window_env(home, "offscreen")
        first_paint = dict(env, VETRANO_EXIT_WHEN_STARTED="paint")
        times, peaks = paired([vetrano], [bare], env, rounds)
        info_row("start until usable, every page built (offscreen) / bare", times)
        info_row("peak memory at a usable window (offscreen) / bare window", peaks)
        times, _ = paired([vetrano], [bare], first_paint, rounds)
        info_row("start until the first paint (offscreen) / bare window", times)
        # The very first start ends where the folder picker it opens shows what it found.
        first_home, empty_home = first_start(folder)
        first_env = window_env(first_home, "offscreen")
        times, _ = paired([vetrano], [bare], first_env, rounds, empty_home)
        info_row("very first start (offscreen), until the picker is usable / bare", times)
        server, display = start_xvfb()
        if server:
            atexit.register(server.terminate)
            xenv = window_env(home, "xcb")
            xenv["DISPLAY"] = display
            times, peaks = paired([vetrano], [bare], xenv, rounds)
            ok &= row("start until usable under X (Xvfb) / bare window", times, 1.3)
            ok &= row("peak memory at a usable window under X / bare", peaks, 1.25)
            times, _ = paired([vetrano], [bare], dict(xenv, VETRANO_EXIT_WHEN_STARTED="paint"),
                              rounds)
            ok &= row("start until the first paint under X / bare window", times, 1.3)
            times, _ = paired([vetrano], [bare], dict(first_env, QT_QPA_PLATFORM="xcb",
                                                      DISPLAY=display), rounds, empty_home)
            ok &= row("very first start under X, until the picker is usable / bare", times, 1.3)
        else:
            print("start under X: skipped, Xvfb is not installed: the start targets are not measured")
            ok = False
        if args.start:
            print("\nevery start target met" if ok else "\nsome start targets not met")
            return 0
        # The window benchmarks run under X as well, offscreen where there is no Xvfb.
        gui = window_env(home, "xcb" if server else "offscreen")
        gui.pop("VETRANO_EXIT_WHEN_STARTED")
        if server:
            gui["DISPLAY"] = display
        else:
            print("the window benchmarks run offscreen: Xvfb is not installed")
        hlc = os.path.join(folder, "big.hlc")
        write_commands(hlc, large)
        times, _ = paired([vetrano, hlc], [vetrano], env, rounds)
        ok &= row("open a %d-entry .hlc until its lists show / start without a file" % large,
                  times, 1.5)

        # The viewer with a long script, each event paired with a plain QPlainTextEdit.
        lines = 1000 if args.small else 100000
        figures = figures_of([viewer, str(lines), str(max(rounds, 1 if args.small else 5))],
                             gui)
        ok &= ratio_row('"Make config", %d-line script, until the viewer is idle / plain' % lines,
                        figures, "make", 1.5)
        ok &= ms_row("PageDown in the viewer, %d marked lines / one frame" % lines, figures,
                     "page_down", FRAME_MS)
        ok &= ratio_row('a second "Make config", one script line changed, marks shown / plain',
                        figures, "make_again", 1.5)
        ok &= ratio_row('a second "Make config", every script line changed / plain', figures,
                        "make_anew", 1.5)
        ok &= ratio_row('"Save config" while the viewer shows marks / plain and a write', figures,
                        "save", 1.5)
        # Linear, as the first: the same at a tenth of the lines.
        tenth = figures_of([viewer, str(lines // 10), str(max(rounds, 1 if args.small else 5))],
                           gui)
        for key, name in [("make", '"Make config"'), ("make_anew", 'a second "Make config"')]:
            ok &= growth_rows(name, [lines // 10, lines], [tenth[key][0], figures[key][0]])
        window_mib = float(subprocess.run([viewer, "memory", "window", str(lines)],
                                          capture_output=True, text=True, check=True,
                                          env=gui).stdout)
        plain_mib = float(subprocess.run([viewer, "memory", "plain", str(lines)],
                                         capture_output=True, text=True, check=True,
                                         env=gui).stdout)
        ok &= row('memory after "Make config", %d lines (%.0f MiB) / plain Qt (%.0f MiB)'
                  % (lines, window_mib, plain_mib), [window_mib / plain_mib], 1.5)

        figures = figures_of([events, str(large), str(max(rounds, 3))],
                             gui)
        ok &= ms_row('first switch to "Command-line / Game execution" / one frame', figures,
                     "first_switch", FRAME_MS)
        ok &= ms_row("any later page switch (the slowest page) / one frame", figures,
                     "later_switch", FRAME_MS)
        ok &= ms_row("the longest idle step while the pages are built / one frame", figures,
                     "build_step", FRAME_MS)
        for key, name in [("select_title", "select a title, %d-script .vtrc / one frame"),
                          ("hover_titles", "move over the titles, %d-script .vtrc / one frame"),
                          ("add_to_list", '"Add to list +", %d-line script / one frame'),
                          ("keystroke", "a keystroke in a %d-line script / one frame")]:
            ok &= ms_row(name % large, figures, key, FRAME_MS)
        ratio, mib = figures["library_memory_ratio"]
        ok &= row("memory holding a %.1f MB scripts library / its size" % (mib * 1.048576),
                  [ratio], 2.0)

        # The folder picker over a Steam home of 50 libraries, each with a Half-Life folder and
        # its mods, against plain Qt reading the same files and listing the same rows.
        libraries = 5 if args.small else 50
        figures = figures_of([picker, str(libraries), str(rounds)], gui)
        ok &= ratio_row("open the folder picker until it lists %d libraries' games / plain"
                        % libraries, figures, "first_picker", 1.5)
        ok &= ratio_row("open it again until it lists them / plain", figures, "picker", 1.5)

        # The command line, each run paired with the C yardstick doing the same reads and the
        # same durable write (write, fsync, rename, fsync of the folder).
        start_cfg = os.path.join(folder, "start.cfg")
        subprocess.run([vetrano, "--make-config", "-o", start_cfg], check=True)
        times, _ = paired([vetrano, "--make-config", "-o", os.path.join(folder, "o.cfg")],
                          [yardstick, "read", start_cfg, start_cfg, os.path.join(folder, "c.cfg")],
                          env, rounds)
        ok &= row("--make-config of the start values / a durable write", times, 2.0)
        prefs = os.path.join(folder, "big.vtr")
        write_prefs(prefs, large)
        big_cfg = os.path.join(folder, "big.cfg")
        subprocess.run([vetrano, "--make-config", prefs, "--with-script", "-o", big_cfg],
                       check=True)
        times, _ = paired([vetrano, "--make-config", prefs, "--with-script", "-o",
                           os.path.join(folder, "o2.cfg")],
                          [yardstick, "read", prefs, big_cfg, os.path.join(folder, "c2.cfg")],
                          env, rounds)
        ok &= row("--make-config, %d-line script / its reads and durable write" % large, times,
                  2.0)

        check_sizes = [1000, 10000] if args.small else [1000, 10000, 100000]
        check_times = []
        for n in check_sizes:
            cfg = os.path.join(folder, "check-%d.vtr" % n)
            write_prefs(cfg, n)
            command = [vetrano, "--check", cfg, "--with-script"]
            # The yardstick tokenizes the same file and prints as many bytes as the check does.
            findings = os.path.join(folder, "check-%d.txt" % n)
            with open(findings, "wb") as f:
                subprocess.run(command, check=True, stdout=f, env=env)
            times, _ = paired(command, [yardstick, "tokenize", cfg, findings, "-"], env, rounds)
            check_times.append(median_time(command, env, rounds))
            if n == check_sizes[-1]:
                ok &= row("--check of %d lines / a tokenizer printing as much (%.1f MB)"
                          % (n, os.path.getsize(findings) / 1e6), times, 2.0)
        ok &= growth_rows("--check", check_sizes, check_times)

        # A config whose script would hold more lines than a preferences file takes is refused, so
        # the largest of these is the largest script a file takes; the 10^6-line config is one
        # grown by pasting, whose earlier binds its unbindall clears.
        import_sizes = [1000, 10000] if args.small else [1000, 10000, 100000]
        import_times = []
        tiny = os.path.join(folder, "import-tiny.cfg")
        write_config(tiny, 1)
        out = os.path.join(folder, "import-out.vtr")
        for n in import_sizes + [20000 if args.small else 1000000]:
            cfg = os.path.join(folder, "import-%d.cfg" % n)
            grown = n > import_sizes[-1]
            if grown:
                write_pasted_config(cfg, n, import_sizes[-1])
            else:
                write_config(cfg, n)
            made = os.path.join(folder, "import-%d.vtr" % n)
            subprocess.run([vetrano, "--import-config", cfg, "-o", made], check=True,
                           stderr=subprocess.DEVNULL)
            # Over an existing file, which the import reads and the yardstick reads as much of.
            shutil.copyfile(made, out)
            command = [vetrano, "--import-config", cfg, "-o", out]
            times, peaks = paired(command, [yardstick, "tokenize", cfg, made, out + ".y"], env,
                                  rounds)
            if not grown:
                import_times.append(median_time(command, env, rounds))
            if n >= import_sizes[-1]:
                size_mib = os.path.getsize(cfg) / 1048576.0
                ok &= row("--import-config of %d lines / the tokenizer and its write" % n, times,
                          2.0)
                # What the import takes beyond the program's own: the same run on one line.
                base = own_peak(peak_memory,
                                [vetrano, "--import-config", tiny, "-o", out + ".tiny"], env)
                peak = statistics.median(own_peak(peak_memory, command, env)
                                         for _ in range(rounds))
                ok &= row("  its memory (%.0f MiB beyond %.0f) / the file's size (%.0f MiB)"
                          % (peak - base, base, size_mib), [(peak - base) / size_mib], 3.0)
        ok &= growth_rows("--import-config", import_sizes, import_times)

        find_sizes = [10, 100] if args.small else [100, 1000, 10000]
        find_times = []
        for n in find_sizes:
            steam = steam_home(folder, n)
            find_times.append(median_time([vetrano, "--find-games"],
                                          dict(env, HOME=steam,
                                               XDG_DATA_HOME=os.path.join(steam, ".local", "share")),
                                          max(rounds, 3)))
        print("--find-games over %s mod folders: %s ms" % (
            ", ".join(map(str, find_sizes)), ", ".join("%.0f" % (t * 1000) for t in find_times)))
        ok &= growth_rows("--find-games", find_sizes, find_times)

        sizes = [100, 1000] if args.small else [1000, 10000, 100000]
        # Growth compares medians of small and large times: more rounds steady them.
        ok &= library_growth(sizes, folder, rounds if args.small else max(rounds, 15))
    print("\nevery target met" if ok else "\nsome targets not met")
    return 0


BENCH_LIBRARY = None

if __name__ == "__main__":
    sys.exit(main())
