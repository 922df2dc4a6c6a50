#!/usr/bin/env python3
"""Fails on an #include that runs up the framework's layers.

usage: check-layers.py [CHECKOUT]   (default: the checkout this script is in)

The layers, lowest first (CMakeLists.txt builds each as its own library):

  platform/      the desktop services; includes nothing above platform/
  core/          what every subsystem shares; includes platform/ and guvkit.h only
  imagewindow/   \
  imaging/        | the subsystems, in this order: each may include core/, guvkit.h and the
  textwindow/     | public headers of the subsystems before it, never one after it
  boxes/         /
  runtime/       start-up, Main Window, worker, requests; reaches a subsystem only through
                 its record header (<subsystem>/*_subsystem.h)
  tools/         the script runner; the subsystems' public headers, runtime/, not app/
  app/           the program
  print/         print interlacing, beside the framework above imaging/ and the codecs: it
                 uses the platform's codecs, fonts, text and system services only (no window,
                 nothing of the framework), and nothing below it includes it
  printapp/      the print programs on print/ (guvkit-lenticular, and guvkit-print on the
                 framework); a top layer like app/: nothing includes it, it includes no app/

A subsystem's public headers are the ones listed in PUBLIC_HEADERS below (what the layers
above it may use); every other header in its folder is internal to it. Add a header there
only when another subsystem needs it.

platform/backend/ is included only by the backend glue: platform/window/ and the services
that still reach the display themselves (PLATFORM_BACKEND_USERS), and by the program mains
that install a backend (BACKEND_INSTALLERS).

tests/, bench/ and examples/ may include anything: they test internals.
"""

import pathlib
import re
import sys

SUBSYSTEMS = ["imagewindow", "imaging", "textwindow", "boxes"]

PUBLIC_HEADERS = {
    "imagewindow": {"image_slots.h", "image_window.h", "image_window_subsystem.h",
                    "image_clipboard.h", "picking_reports.h", "image_save.h"},
    "imaging": {"pixels.h", "drawing.h", "colour_models.h", "image_operations.h",
                "test_patterns.h", "imaging_subsystem.h", "point_pickers.h", "pixel_report.h",
                "truetype_text.h"},
    "textwindow": {"text_window.h", "line_input.h", "text_log.h", "text_window_subsystem.h"},
    "boxes": {"boxes_subsystem.h", "button_presses.h"},
}

PLATFORM_BACKEND_USERS = ["platform/backend/", "platform/window/", "platform/clipboard/",
                          "platform/menu/"]
BACKEND_INSTALLERS = ["runtime/program/gui_main.cpp", "tools/script/script_main.cpp"]

PRINT_PLATFORM = ["platform/codec/", "platform/gdi/", "platform/system/", "platform/text/",
                  "platform/types.h"]

CHECKED = ["platform", "core", *SUBSYSTEMS, "runtime", "tools", "app", "print", "printapp",
           "include"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The layer folder an included path names, or None for a plain name."""
    if path == "guvkit.h":
        return "include"
    head = path.split("/", 1)[0]
    return head if "/" in path else None


def violation(source, included):
    """Why `source` may not include `included`, or None when it may."""
    layer = source.split("/", 1)[0]
    target = folder_of(included)
    if target is None:
        return None  # a header beside the file
    if included.startswith("platform/backend/"):
        if any(source.startswith(p) for p in PLATFORM_BACKEND_USERS + BACKEND_INSTALLERS):
            return None
        return ("platform/backend/ is included only by the window layer's backend glue "
                "and the program mains")
    if target == layer:
        return None
    if target == "app":
        return "app/ is the top layer, the program itself: nothing includes it"
    if target == "printapp":
        return "printapp/ is a top layer, the print programs: nothing includes it"
    if layer == "print":
        if any(included.startswith(p) for p in PRINT_PLATFORM):
            return None
        return ("print/ uses only the platform's codecs, fonts, text and system services: "
                "it opens no window and knows nothing of the framework")
    if target == "print" and layer not in ("printapp", "app"):
        return f"{layer}/ lies below print/ and does not include it"
    if layer in ("platform", "include"):
        if target != "platform":
            return "platform/ includes nothing above platform/"
        return None
    if layer == "core":
        if target not in ("platform", "core", "include"):
            return "core/ includes only platform/, core/ and guvkit.h"
        return None
    if layer in SUBSYSTEMS:
        if target in ("platform", "core", "include"):
            return None
        if target in SUBSYSTEMS:
            if SUBSYSTEMS.index(target) > SUBSYSTEMS.index(layer):
                return (f"{layer}/ comes before {target}/ in the subsystem order "
                        f"({' < '.join(SUBSYSTEMS)})")
            return internal(included, target)
        return f"a subsystem does not include {target}/"
    if layer == "runtime":
        if target in ("tools", "app"):
            return f"runtime/ does not include {target}/"
        if target in SUBSYSTEMS and not included.endswith("_subsystem.h"):
            return (f"runtime/ reaches {target}/ only through its record header "
                    f"({target}/*_subsystem.h)")
        return None
    if layer == "tools" and target in SUBSYSTEMS:
        return internal(included, target)
    return None


def internal(included, target):
    """Why `included` is out of reach of the layers above `target`, or None."""
    if included.split("/", 1)[1] in PUBLIC_HEADERS[target]:
        return None
    return (f"{included} is internal to {target}/ (its public headers are listed "
            f"in scripts/check-layers.py)")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else __file__).resolve()
    if root.is_file():
        root = root.parent.parent
    failures = []
    for folder in CHECKED:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in (".h", ".cpp") or not file.is_file():
                continue
            source = file.relative_to(root).as_posix()
            for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                why = violation(source, match.group(1))
                if why:
                    failures.append(f"{source}:{number}: includes \"{match.group(1)}\": {why}")
    if failures:
        print("layer check failed: an include runs up the layers", file=sys.stderr)
        for failure in failures:
            print("  " + failure, file=sys.stderr)
        return 1
    print("layer check: every include keeps to the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
