#!/usr/bin/env python3
"""guvkit-lenticular end to end: exit codes, messages, files read back by other readers.

usage: cli_test.py PROGRAM SAMPLE_PAIR
"""

import json
import os
import pty
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

PROGRAM = ""
SAMPLE = ""


def run(*args, cwd=None):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, cwd=cwd, timeout=300)


class Folder:
    def __init__(self, test):
        folder = tempfile.TemporaryDirectory(prefix="guvkit-cli-")
        test.addCleanup(folder.cleanup)
        self.path = folder.name

    def file(self, name):
        return os.path.join(self.path, name)

    def names(self):
        return sorted(os.listdir(self.path))


class Refusals(unittest.TestCase):
    """Each bad value: exit 2, a message naming the option and the value, no file left."""

    def test_each_bad_value_is_named_and_leaves_no_file(self):
        folder = Folder(self)
        not_a_picture = folder.file("notes.png")
        with open(not_a_picture, "w") as f:
            f.write("this is text")
        base = ["interlace", "--side-by-side", "2", "--size", "50x40"]
        cases = [
            (["--lpi", "0"], "--lpi '0'", "more than 0"),
            (["--lpi", "-60"], "--lpi '-60'", "more than 0"),
            (["--lpi", "nan"], "--lpi 'nan'", "more than 0"),
            (["--lpi", "60", "--dpi", "0"], "--dpi '0'", "more than 0"),
            (["--lpi", "60", "--size", "50000x50000px"], "--size '50000x50000px'", "2^31"),
            (["--lpi", "60", "--phase", "1"], "--phase '1'", "below 1"),
            (["--lpi", "60", "--slant", "50"], "--slant '50'", "below 45"),
            (["--lpi", "60", "--kernel", "sharp"], "--kernel 'sharp'", "lanczos3"),
            (["--lpi", "60", "--fit", "fill"], "--fit 'fill'", "cover, contain or stretch"),
            (["--lpi", "60", "--threads", "0"], "--threads '0'", "whole number"),
        ]
        for extra, names, says in cases:
            with self.subTest(extra=extra):
                result = run(*base, *extra, "-o", folder.file("out.png"), SAMPLE)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(names, result.stderr)
                self.assertIn(says, result.stderr)
                self.assertEqual(folder.names(), ["notes.png"])
        inputs = [
            (["--lpi", "60", "--size", "50x40", folder.file("missing.png")], "no such file"),
            (["--lpi", "60", "--size", "50x40", not_a_picture], "not a picture"),
            (["--lpi", "60", "--size", "50x40", "--folder", folder.file("nowhere")], "no such folder"),
        ]
        for extra, says in inputs:
            with self.subTest(extra=extra):
                result = run("interlace", *extra, "-o", folder.file("out.png"))
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(says, result.stderr)
                self.assertEqual(folder.names(), ["notes.png"])
        result = run("interlace", "--lpi", "60", "--size", "50x40", "--side-by-side", "2",
                     "-o", folder.file("no-such-folder/out.png"), SAMPLE)
        self.assertEqual(result.returncode, 2)
        self.assertIn("cannot write in folder", result.stderr)
        self.assertEqual(folder.names(), ["notes.png"])
        result = run("interlace", "--lpi", "60", "--dpi", "600.5", "--size", "50x40",
                     "--side-by-side", "2", "-o", folder.file("out.jpg"), SAMPLE)
        self.assertEqual(result.returncode, 2)
        self.assertIn("whole DPI", result.stderr)
        self.assertEqual(folder.names(), ["notes.png"])

    def test_usage(self):
        self.assertEqual(run().returncode, 2)
        self.assertEqual(run("frobnicate").returncode, 2)
        self.assertEqual(run("--version").returncode, 0)
        for command in ("interlace", "pitch-test", "info"):
            with self.subTest(command=command):
                result = run(command, "--help")
                self.assertEqual(result.returncode, 0)
                self.assertIn("usage: guvkit-lenticular " + command, result.stdout)
        result = run("interlace", "--lpi")
        self.assertEqual(result.returncode, 2)
        self.assertIn("--lpi needs a value", result.stderr)
        result = run("interlace", "--colour", "red")
        self.assertEqual(result.returncode, 2)
        self.assertIn("unknown option '--colour'", result.stderr)


class Files(unittest.TestCase):
    """The files another reader opens: resolution and size as asked."""

    def test_resolution_and_size_read_by_pil_and_tiffinfo(self):
        folder = Folder(self)
        cases = [("p.png", "600", "100x80"), ("t.tif", "1200", "40x30"), ("j.jpg", "720", "50x50"),
                 ("q.png", "720", "33.3x12.7")]
        for name, dpi, size in cases:
            with self.subTest(name=name):
                result = run("interlace", "--lpi", "60.12", "--dpi", dpi, "--size", size,
                             "--side-by-side", "2", "-o", folder.file(name), SAMPLE)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")  # no progress bar off a terminal
                self.assertIn("wrote " + folder.file(name), result.stdout)
                with Image.open(folder.file(name)) as image:
                    got = image.info["dpi"]
                    size_px = image.size
                # PNG keeps whole pixels per metre: within half of 0.0254 dpi.
                self.assertAlmostEqual(float(got[0]), float(dpi), delta=0.0128)
                self.assertAlmostEqual(float(got[1]), float(dpi), delta=0.0128)
                width_mm, height_mm = (float(v) for v in size.split("x"))
                half_pixel = 0.5 * 25.4 / float(dpi)
                self.assertLessEqual(abs(size_px[0] * 25.4 / float(got[0]) - width_mm), half_pixel)
                self.assertLessEqual(abs(size_px[1] * 25.4 / float(got[1]) - height_mm), half_pixel)
                info = run("info", folder.file(name))
                self.assertEqual(info.returncode, 0)
                self.assertIn("lpi=60.12", info.stdout)
                self.assertIn("views=2", info.stdout)
        tiffinfo = subprocess.run(["tiffinfo", folder.file("t.tif")], capture_output=True,
                                  text=True).stdout
        self.assertIn("Resolution: 1200, 1200 pixels/inch", tiffinfo)
        self.assertIn("LZW", tiffinfo)
        self.assertEqual(sorted(os.listdir(folder.path)), ["j.jpg", "p.png", "q.png", "t.tif"])

    def test_folder_views_in_natural_order_and_pitch_test(self):
        folder = Folder(self)
        views = folder.file("views")
        os.mkdir(views)
        for n, colour in ((1, (255, 0, 0)), (2, (0, 255, 0)), (10, (0, 0, 255))):
            Image.new("RGB", (30, 20), colour).save(os.path.join(views, f"view{n}.png"))
        out = folder.file("three.png")
        result = run("interlace", "--lpi", "50", "--size", "36x3px", "--folder", views,
                     "--kernel", "nearest", "-o", out)
        self.assertEqual(result.returncode, 0, result.stderr)
        with Image.open(out) as image:
            row = [image.convert("RGB").getpixel((x, 1)) for x in range(12)]
        # 12 pixels a lens: view1 (red) on 0-3, view2 (green) on 4-7, view10 (blue) on 8-11.
        self.assertEqual(row, [(255, 0, 0)] * 4 + [(0, 255, 0)] * 4 + [(0, 0, 255)] * 4)
        sheet = folder.file("sheet.tif")
        result = run("pitch-test", "--dpi", "600", "--lpi", "60", "--range", "0.5", "--step",
                     "0.02", "--sheet", "A4", "-o", sheet)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("51 pitch strips", result.stdout)
        with Image.open(sheet) as image:
            self.assertEqual(image.size, (4961, 7016))
            self.assertAlmostEqual(float(image.info["dpi"][0]), 600, delta=0.01)
        # The sidecar beside it: the same layout as the file's metadata, every strip and mark.
        with open(folder.file("sheet.pitch-test.json")) as f:
            layout = json.load(f)
        self.assertEqual(layout["dpi"], 600)
        self.assertEqual(len([s for s in layout["strips"] if s["kind"] == "pitch"]), 51)
        self.assertEqual(layout["strips"][0]["label"], "59.50 LPI")
        self.assertEqual([m["name"] for m in layout["fiducials"]],
                         ["top-left", "top-middle", "top-right", "left-middle", "bottom-left",
                          "bottom-right"])
        png = folder.file("sheet.png")
        self.assertEqual(run("pitch-test", "--quiet", "-o", png).returncode, 0)
        with Image.open(png) as image:
            self.assertEqual(json.loads(image.info["guvkit-lens"]), layout)
            grey = image.convert("L")
            for mark in layout["fiducials"]:
                self.assertEqual(grey.getpixel((int(mark["x"]), int(mark["y"]))), 0, mark["name"])
        result = run("pitch-test", "--step", "0", "-o", folder.file("bad.png"))
        self.assertEqual(result.returncode, 2)
        self.assertIn("--step '0'", result.stderr)
        self.assertFalse(os.path.exists(folder.file("bad.pitch-test.json")))


class Lean(unittest.TestCase):
    def test_lean_sets_the_slants_direction_whatever_its_sign(self):
        folder = Folder(self)
        made = {}
        for name, slant, lean in (("a", "3", []), ("b", "-3", ["--lean", "right"]),
                                  ("c", "3", ["--lean", "left"]), ("d", "-3", [])):
            out = folder.file(name + ".png")
            result = run("interlace", "--lpi", "60", "--size", "15x15", "--slant", slant, *lean,
                         "--side-by-side", "2", "--quiet", "-o", out, SAMPLE)
            self.assertEqual(result.returncode, 0, result.stderr)
            with Image.open(out) as image:
                made[name] = image.tobytes()
        self.assertEqual(made["a"], made["b"])
        self.assertEqual(made["c"], made["d"])
        self.assertNotEqual(made["a"], made["c"])


class Progress(unittest.TestCase):
    def test_a_bar_on_a_terminal_only_and_never_when_quiet(self):
        folder = Folder(self)
        for quiet in (False, True):
            with self.subTest(quiet=quiet):
                main, terminal = pty.openpty()
                args = [PROGRAM, "interlace", "--lpi", "60", "--size", "20x20",
                        "--side-by-side", "2", "-o", folder.file("p.png"), SAMPLE]
                process = subprocess.Popen(args + (["--quiet"] if quiet else []),
                                           stdout=subprocess.DEVNULL, stderr=terminal)
                os.close(terminal)
                shown = b""
                while True:
                    try:
                        chunk = os.read(main, 4096)
                    except OSError:  # the terminal's other side closed with the program
                        break
                    if not chunk:
                        break
                    shown += chunk
                os.close(main)
                self.assertEqual(process.wait(timeout=60), 0)
                if quiet:
                    self.assertEqual(shown, b"")
                else:
                    self.assertIn(b"100%", shown)
                    self.assertIn(b"[####", shown)


class Interrupted(unittest.TestCase):
    def test_a_run_killed_halfway_leaves_the_older_file(self):
        folder = Folder(self)
        out = folder.file("print.png")
        with open(out, "wb") as f:
            f.write(b"older print")
        process = subprocess.Popen(
            [PROGRAM, "interlace", "--lpi", "60.12", "--dpi", "1200", "--size", "297x420",
             "--side-by-side", "2", "--threads", "1", "--quiet", "-o", out, SAMPLE],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Wait until the temporary file beside it holds part of the print.
        deadline = time.monotonic() + 120
        partial = None
        while time.monotonic() < deadline and process.poll() is None:
            names = [n for n in os.listdir(folder.path) if n.startswith(".print.png.partial-")]
            if names and os.path.getsize(folder.file(names[0])) > 100000:
                partial = names[0]
                break
            time.sleep(0.01)
        self.assertIsNotNone(partial, "the run never wrote a part of its file before its deadline")
        os.kill(process.pid, signal.SIGKILL)
        process.wait()
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"older print")


if __name__ == "__main__":
    PROGRAM, SAMPLE = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
