#!/usr/bin/env python3
"""Measures the real program on a private X server (Xvfb), from the outside.

- Start to first paint: from just before the program is started until the screen first
  shows the scene as it stands once the program has settled. The screen is read straight
  from the server (XGetImage through ctypes, about a millisecond a look) over two areas:
  the vessel, which the program's paint draws, and the column of bars and value texts.
  Repeated, and the median taken; the resident memory is read 2 s after each start. With
  --reference, a bare Qt window with the same parts is started in turn with the program and
  measured the same way: the toolkit's own floor on the machine of the day.
- Processor use: utime + stime of the process from /proc over a stretch of wall time,
  first with the animation stopped, then, with the vessel full (fifty molecules) and the
  animation started with Alt+S, while it animates at the settings file's rate.
- Wake-ups over the same stretches: the kernel's counts of voluntary and involuntary
  context switches, summed over all the process's threads (Qt's own included). Each time a
  thread is put back on a processor counts once; on battery, these are what cost power.

Writes its figures as JSON on standard output; progress goes to standard error.
"""
import argparse
import ctypes
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1024, 768
WHITE = (255, 255, 255)
BLUE = (0, 0, 255)


def log(message):
    print(message, file=sys.stderr, flush=True)


class XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as they are read here.
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class Area:
    """Pixels of a rectangle of the screen, 32 bits a pixel, blue green red unused."""

    def __init__(self, x, y, width, height, data, stride):
        self.x, self.y, self.width, self.height = x, y, width, height
        self.data, self.stride = data, stride

    def pixel(self, x, y):
        offset = (y - self.y) * self.stride + (x - self.x) * 4
        b, g, r = self.data[offset], self.data[offset + 1], self.data[offset + 2]
        return (r, g, b)

    def count(self, matches):
        found = 0
        for y in range(self.y, self.y + self.height):
            for x in range(self.x, self.x + self.width):
                found += bool(matches(self.pixel(x, y)))
        return found


class Screen:
    """A connection to the X server that reads the root window's pixels."""

    ZPIXMAP = 2
    ALL_PLANES = 0xFFFFFFFF

    def __init__(self, display):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.POINTER(XImage)
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._x = x
        self._display = x.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display}")
        self._root = x.XDefaultRootWindow(self._display)

    def close(self):
        self._x.XCloseDisplay(self._display)

    def grab(self, x, y, width, height):
        image = self._x.XGetImage(self._display, self._root, x, y, width, height,
                                  self.ALL_PLANES, self.ZPIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            info = image.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError(f"{info.bits_per_pixel} bits a pixel; 32 expected")
            data = ctypes.string_at(info.data, info.bytes_per_line * info.height)
            return Area(x, y, width, height, data, info.bytes_per_line)
        finally:
            self._x.XDestroyImage(image)


# Where the scene stands on a maximised 1024x768 window (the vessel sits at the middle of
# the client area's width, on its floor).
VESSEL = (WIDTH // 2, HEIGHT - 270, 200, 270)
PISTON = (WIDTH // 2, HEIGHT - 110, 200, 50)
CONTROLS = (0, 40, 300, 220)


def scene_areas(screen):
    return tuple(screen.grab(*area).data for area in (VESSEL, CONTROLS))


def start_xvfb():
    for number in range(151, 200):
        if os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        display = f":{number}"
        # -noreset: the server would otherwise reset whenever its last client left, and a
        # program connecting meanwhile would be refused.
        server = subprocess.Popen(
            ["Xvfb", display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp",
             "-noreset"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return display, server
            if server.poll() is not None:
                break  # lost a race for this display
            time.sleep(0.05)
        if server.poll() is None:
            server.terminate()
            server.wait()
    raise RuntimeError("no free display for Xvfb")


class Program:
    """The real program in a working folder of its own with the settings file."""

    def __init__(self, binary, display, rate):
        self.folder = tempfile.mkdtemp(prefix="molvap-bench-")
        with open(os.path.join(self.folder, "molvap.dat"), "w", newline="") as settings:
            settings.write(f"{rate}\r\n")
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        self.started = time.monotonic()
        try:
            self.process = subprocess.Popen([binary], cwd=self.folder, env=env,
                                            stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
        except OSError:
            shutil.rmtree(self.folder, ignore_errors=True)
            raise

    def status_field(self, name):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith(name + ":"):
                    return int(line.split()[1])
        raise RuntimeError(f"{name} not in /proc status")

    def processor_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            # The command name may hold blanks; the fields after it are fixed.
            fields = stat.read().rsplit(")", 1)[1].split()
        utime, stime = int(fields[11]), int(fields[12])
        return (utime + stime) / os.sysconf("SC_CLK_TCK")

    def thread_switches(self):
        """Context switches (voluntary + involuntary) by thread: {"tid name": count}."""
        counts = {}
        tasks = f"/proc/{self.process.pid}/task"
        for tid in os.listdir(tasks):
            try:
                with open(f"{tasks}/{tid}/comm") as comm:
                    name = comm.read().strip()
                total = 0
                with open(f"{tasks}/{tid}/status") as status:
                    for line in status:
                        if line.startswith(("voluntary_ctxt_switches:",
                                            "nonvoluntary_ctxt_switches:")):
                            total += int(line.split()[1])
            except OSError:
                continue  # the thread ended meanwhile
            counts[f"{tid} {name}"] = total
        return counts

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def xdotool(display, *args):
    result = subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                            capture_output=True, text=True, timeout=30)
    return result.stdout.strip()


def reddish(pixel):
    r, g, b = pixel
    return r > 120 and g < 110 and b < 110


def piston_shown(screen):
    # The piston is a red disc; nothing else on the screen (nor the server's grey root
    # pattern) is red.
    return screen.grab(*PISTON).count(reddish) > 3000


def measure_start(binaries, display, screen, runs, memory_after):
    """Start to first paint (ms) and resident memory (kB) of each run, by binary.

    The binaries take turns, so that a slow spell of the host falls on all of them alike.
    """
    results = {binary: [] for binary in binaries}
    for run in range(runs):
        for binary in binaries:
            results[binary].append(measure_one_start(binary, display, screen, memory_after))
            log(f"{os.path.basename(binary)} start {run + 1}: first paint "
                f"{results[binary][-1]['first_paint_ms']:.1f} ms, "
                f"resident {results[binary][-1]['rss_kb'] / 1024:.1f} MB")
            time.sleep(0.3)
    return results


def measure_one_start(binary, display, screen, memory_after):
    blank = scene_areas(screen)
    program = Program(binary, display, 50)
    looks = []
    try:
        while time.monotonic() - program.started < memory_after - 0.2:
            looks.append((time.monotonic() - program.started, scene_areas(screen)))
            time.sleep(0.0005)
        time.sleep(max(0.0, program.started + memory_after - time.monotonic()))
        resident = program.status_field("VmRSS")
        settled = scene_areas(screen)
        if settled == blank or not piston_shown(screen):
            raise RuntimeError(f"{binary} never showed its scene")
        first = next((t for t, areas in looks if areas == settled), None)
        if first is None:
            raise RuntimeError("the scene settled only after the polling ended")
        gaps = [b[0] - a[0] for a, b in zip(looks, looks[1:])]
        return {"first_paint_ms": first * 1000, "rss_kb": resident,
                "look_interval_ms": statistics.median(gaps) * 1000}
    finally:
        program.stop()


def start_figures(runs):
    first = [run["first_paint_ms"] for run in runs]
    return {
        "runs": runs,
        "first_paint_ms_median": statistics.median(first),
        "first_paint_ms_min": min(first),
        "first_paint_ms_max": max(first),
        "rss_mb_median": statistics.median(run["rss_kb"] for run in runs) / 1024,
        "look_interval_ms": statistics.median(run["look_interval_ms"] for run in runs),
    }


def wait_for_scene(screen, program, seconds=15):
    while time.monotonic() - program.started < seconds:
        if piston_shown(screen):
            return
        time.sleep(0.05)
    raise RuntimeError("the program never showed its scene")


def client_top(screen):
    column = screen.grab(WIDTH - 3, 0, 1, HEIGHT)
    for y in range(HEIGHT):
        if column.pixel(WIDTH - 3, y) == WHITE:
            return y
    raise RuntimeError("no client area found")


def processor_and_wakeups(program, seconds, what):
    """Share of a core (%) and wake-ups a second over `seconds` of wall time."""
    before_switches = program.thread_switches()
    before_cpu, before_wall = program.processor_seconds(), time.monotonic()
    time.sleep(seconds)
    cpu = program.processor_seconds() - before_cpu
    after_switches = program.thread_switches()
    wall = time.monotonic() - before_wall
    by_thread = {thread: (count - before_switches.get(thread, 0)) / wall
                 for thread, count in after_switches.items()}
    log(f"{what}: wake-ups a second by thread: " +
        ", ".join(f"{thread} {rate:.1f}" for thread, rate in sorted(by_thread.items())))
    return 100.0 * cpu / wall, sum(by_thread.values())


def measure_processor(binary, display, screen, seconds, rate):
    program = Program(binary, display, rate)
    try:
        wait_for_scene(screen, program)
        window = []
        for _ in range(50):
            window = xdotool(display, "search", "--onlyvisible", "--name", "^Molvap$").split()
            if window:
                break
            time.sleep(0.1)
        if not window:
            raise RuntimeError("no window titled Molvap")
        xdotool(display, "windowfocus", "--sync", window[0])
        time.sleep(1.0)
        stopped, stopped_wakeups = processor_and_wakeups(program, seconds, "stopped")
        log(f"stopped: {stopped:.2f} % of a core, {stopped_wakeups:.1f} wake-ups a second "
            f"over {seconds} s")

        # Page clicks at the right end of the moles bar's shaft fill the vessel (0.2 mol,
        # fifty molecules); the molecules are blue.
        moles_row = client_top(screen) + 106
        xdotool(display, "mousemove", "194", str(moles_row), "click", "--repeat", "80",
                "--delay", "15", "1")
        xdotool(display, "mousemove", str(WIDTH - 20), str(HEIGHT // 2))
        time.sleep(0.5)
        molecule_pixels = screen.grab(*VESSEL).count(lambda pixel: pixel == BLUE)
        xdotool(display, "key", "alt+s")
        time.sleep(1.0)
        before = screen.grab(*VESSEL).data
        animating, animating_wakeups = processor_and_wakeups(program, seconds, "animating")
        moving = screen.grab(*VESSEL).data != before
        log(f"animating at rate {rate}: {animating:.2f} % of a core, "
            f"{animating_wakeups:.1f} wake-ups a second over {seconds} s, "
            f"{molecule_pixels} molecule pixels, {'moving' if moving else 'NOT moving'}")

        xdotool(display, "key", "alt+x")
        try:
            exit_code = program.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            exit_code = None
        return {"cpu_stopped_percent": stopped, "cpu_animating_percent": animating,
                "wakeups_stopped_per_second": stopped_wakeups,
                "wakeups_animating_per_second": animating_wakeups,
                "molecule_pixels": molecule_pixels, "molecules_moved": moving,
                "exit_code": exit_code}
    finally:
        program.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--memory-after", type=float, default=2.0)
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--rate", type=int, default=50)
    parser.add_argument("--reference", help="a bare window started in turn with the program, "
                        "whose start-up figures are reported beside the program's")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing")

    display, server = start_xvfb()
    try:
        screen = Screen(display)
        try:
            program = os.path.abspath(args.binary)
            binaries = [program]
            if args.reference:
                binaries.append(os.path.abspath(args.reference))
            starts = measure_start(binaries, display, screen, args.runs, args.memory_after)
            processor = measure_processor(program, display, screen, args.seconds, args.rate)
        finally:
            screen.close()
    finally:
        server.terminate()
        server.wait()

    figures = {
        "display_size": f"{WIDTH}x{HEIGHT}",
        **start_figures(starts[program]),
        "memory_after_s": args.memory_after,
        "processor_seconds": args.seconds,
        "rate": args.rate,
        **processor,
    }
    if args.reference:
        figures["reference"] = start_figures(starts[binaries[1]])
    json.dump(figures, sys.stdout, indent=2)
    print()


if __name__ == "__main__":
    main()
