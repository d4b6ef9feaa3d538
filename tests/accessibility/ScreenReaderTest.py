#!/usr/bin/env python3
"""What a screen reader hears of the running program, read over AT-SPI by a real client.

Starts a private session bus (with the accessibility bus it activates), a private X server
and the program, then reads the program's accessible tree with pyatspi: the bars' names and
their values in words, the value texts, and the picture's description, before and after a
click on the amount bar's right arrow, and what change events went out.

Exits 77 (skipped, not passed) when a tool is missing or the accessibility bus does not
come up. Usage: ScreenReaderTest.py PATH_TO_MOLVAP
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
MARK = "MOLVAP_A11Y_SESSION"


def skip(reason):
    print("SKIPPED: " + reason, flush=True)
    sys.exit(SKIP)


if len(sys.argv) != 2:
    sys.exit(__doc__)
BINARY = os.path.abspath(sys.argv[1])

# Everything runs inside a session bus of its own, so that nothing of the caller's desktop
# (or its screen reader) takes part.
if os.environ.get(MARK) != "1":
    for tool in ("dbus-run-session", "Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            skip(tool + " is missing (scripts/install-deps.sh installs it)")
    env = dict(os.environ, **{MARK: "1"})
    for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY"):
        env.pop(name, None)
    try:
        result = subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv,
                                env=env, timeout=240)
    except subprocess.TimeoutExpired:
        print("FAILED: the session did not end in time", flush=True)
        sys.exit(1)
    sys.exit(result.returncode)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    skip("python3-pyatspi is missing (%s)" % error)

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


def expect_equal(actual, expected, what):
    check(actual == expected, "%s: %r%s" % (what, actual,
                                            "" if actual == expected else " != %r" % expected))


def pump(seconds, until=None):
    """Lets AT-SPI events arrive for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        if until is not None and until():
            return True
        time.sleep(0.02)
    return until() if until is not None else True


def start_x_server():
    for display in range(140, 190):
        if os.path.exists("/tmp/.X%d-lock" % display):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1024x768x24",
                                   "-nolisten", "tcp", "-noreset"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % display):
                return server, ":%d" % display
            if server.poll() is not None:
                break
            time.sleep(0.05)
        server.kill()
        server.wait()
    return None, None


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:
            pass
    return None


def walk(accessible):
    yield accessible
    for child in accessible:
        if child is not None:
            yield from walk(child)


def value_of(accessible):
    return accessible.queryValue().currentValue


# --- the accessibility bus ------------------------------------------------------------------
# Asked in a child first: the AT-SPI library aborts the process when it finds no bus.
probe = subprocess.run(
    [sys.executable, "-c", "import pyatspi; print(pyatspi.Registry.getDesktop(0).childCount)"],
    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=60)
if probe.returncode != 0:
    lines = probe.stderr.strip().splitlines()
    skip("the accessibility bus did not start (%s)" % (lines[-1] if lines else probe.returncode))

server, display = start_x_server()
if server is None:
    skip("Xvfb did not start")

folder = tempfile.mkdtemp(prefix="molvap-a11y-")
program = None
try:
    # The fastest pace, so that animation frames are sure to come while we listen.
    with open(os.path.join(folder, "molvap.dat"), "w") as settings:
        settings.write("1\r\n")
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([BINARY], cwd=folder, env=env)

    application = None
    for _ in range(150):
        application = find_application(program.pid)
        if application is not None and application.childCount > 0:
            break
        time.sleep(0.1)
    if application is None or application.childCount == 0:
        print("FAILED: the program never appeared on the accessibility bus", flush=True)
        sys.exit(1)

    events = []

    def record(event):
        try:
            events.append((event.type, event.source.getRoleName(), event.source.name,
                           event.any_data))
        except Exception as error:  # an object gone meanwhile
            events.append((event.type, "?", "?", str(error)))

    pyatspi.Registry.registerEventListener(
        record, "object:property-change:accessible-description",
        "object:property-change:accessible-name")

    def read_tree():
        nodes = list(walk(application))
        bars = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_SCROLL_BAR}
        labels = [n for n in nodes if n.getRole() == pyatspi.ROLE_LABEL]
        pictures = [n for n in nodes if n.getRole() == pyatspi.ROLE_FILLER and n.name == "Molvap"]
        return bars, labels, pictures

    # Wait until the window is shown and its first paint has described the picture.
    pump(10, lambda: any("Manual mode." in p.description for p in read_tree()[2]))
    bars, labels, pictures = read_tree()
    names = ["Volume in litres", "Amount of gas in moles", "Temperature in kelvin",
             "Pressure in atmospheres"]
    check(sorted(bars) == sorted(names), "the four bars by name: %r" % sorted(bars))
    check(len(pictures) == 1, "one picture of the vessel")
    if sorted(bars) != sorted(names) or len(pictures) != 1:
        raise SystemExit(1)
    picture = pictures[0]

    # --- at start-up -------------------------------------------------------------------
    expect_equal([label.name for label in labels], [" 0.50", "0.000", "298 K", " 0.000 atm"],
                 "value texts read as they stand")
    spoken = ["0.50 litres, constant", "0.000 mol, variable", "298 K, constant",
              "0.000 atm, variable"]
    expect_equal([bars[name].description for name in names], spoken, "bars' values in words")
    expect_equal([value_of(bars[name]) for name in names], [0.0, 0.0, 98.0, 0.0],
                 "bars' positions")
    check("amount 0.000 mol (variable)" in picture.description and
          "0 molecules in the vessel" in picture.description,
          "picture described: %r" % picture.description)

    # --- one click on the amount bar's right arrow ----------------------------------------
    moles = bars["Amount of gas in moles"]
    box = moles.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check(box.width > 40 and box.height > 4, "amount bar on screen at %r" % (box,))
    x, y = box.x + box.width - max(3, box.height // 2), box.y + box.height // 2
    del events[:]
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                   env=dict(os.environ, DISPLAY=display), check=True)

    def settled():
        _, now_labels, _ = read_tree()
        return ([label.name for label in now_labels][1] == "0.002" and
                "1 molecule in" in picture.description and
                moles.description.startswith("0.002"))

    pump(5, settled)
    bars, labels, _ = read_tree()
    expect_equal([label.name for label in labels], [" 0.50", "0.002", "298 K", " 0.098 atm"],
                 "value texts after the click")
    expect_equal([bars[name].description for name in names],
                 ["0.50 litres, constant", "0.002 mol, variable", "298 K, constant",
                  "0.098 atm, variable"], "bars' values in words after the click")
    expect_equal([value_of(bars[name]) for name in names], [0.0, 1.0, 98.0, 1.0],
                 "bars' positions after the click")
    check("amount 0.002 mol (variable)" in picture.description and
          "pressure 0.098 atm (variable)" in picture.description and
          "1 molecule in the vessel" in picture.description,
          "picture described after the click: %r" % picture.description)

    def told(kind, role, name=None):
        return [e for e in events if e[0] == "object:property-change:accessible-" + kind and
                e[1] == role and (name is None or e[2] == name)]

    check(len(told("description", "filler", "Molvap")) >= 1,
          "the new picture was announced (%d events)" % len(told("description", "filler")))
    check(len(told("description", "scroll bar", "Amount of gas in moles")) >= 1,
          "the amount bar told of its new value")
    check(len(told("description", "scroll bar", "Pressure in atmospheres")) >= 1,
          "the pressure bar told of its new value")
    check(not told("description", "scroll bar", "Volume in litres"),
          "the volume bar, unchanged, stayed quiet")
    check(len(told("name", "label")) >= 2, "the two changed texts told of their new text")

    # --- the animation runs: frames announce nothing ----------------------------------------
    subprocess.run(["xdotool", "key", "alt+s"], env=dict(os.environ, DISPLAY=display),
                   check=True)
    pump(5, lambda: "Animation running." in picture.description)
    check("Animation running." in picture.description, "Start announced: %r" %
          picture.description[-40:])
    pump(0.5)
    del events[:]
    pump(2)
    expect_equal(told("description", "filler"), [], "no announcement while molecules move")
finally:
    if program is not None:
        program.send_signal(signal.SIGKILL)
        program.wait()
    server.terminate()
    server.wait()
    shutil.rmtree(folder, ignore_errors=True)

if failures:
    print("FAILED: %d check(s)" % len(failures), flush=True)
    sys.exit(1)
print("PASSED", flush=True)
