#!/usr/bin/env python3
"""The layer check refuses each kind of include that runs up the layers.

usage: check_layers_test.py CHECK_LAYERS_SCRIPT

Each case plants one include in a scratch tree and runs the check on that tree: it must fail
and name the rule the include breaks. The same tree with no planted include passes, and so do
includes that keep to the layers.
"""

import pathlib
import subprocess
import sys
import tempfile

# (file, include, what the check must say); an empty message: the include is allowed.
CASES = [
    ("platform/gdi/blit.cpp", "core/clock.h", "platform/ includes nothing above platform/"),
    ("platform/gdi/blit.cpp", "platform/backend/backend.h", "platform/backend/ is included only"),
    ("platform/window/windows.cpp", "platform/backend/backend.h", ""),
    ("include/guvkit.h", "core/clock.h", "platform/ includes nothing above platform/"),
    ("core/clock.cpp", "imaging/pixels.h", "core/ includes only platform/, core/ and guvkit.h"),
    ("imagewindow/image.cpp", "imaging/pixels.h", "imagewindow/ comes before imaging/"),
    ("boxes/box.cpp", "imaging/pixels.h", ""),
    ("boxes/box.cpp", "imaging/private_table.h", "imaging/private_table.h is internal to"),
    ("boxes/box.cpp", "runtime/worker.h", "a subsystem does not include runtime/"),
    ("textwindow/text.cpp", "tools/script/settle.h", "a subsystem does not include tools/"),
    ("runtime/worker.cpp", "boxes/input_box.h", "runtime/ reaches boxes/ only through"),
    ("runtime/worker.cpp", "boxes/boxes_subsystem.h", ""),
    ("runtime/worker.cpp", "tools/script/settle.h", "runtime/ does not include tools/"),
    ("tools/script/state.cpp", "boxes/button_box.h", "boxes/button_box.h is internal to"),
    ("tools/script/state.cpp", "boxes/button_presses.h", ""),
    ("tools/script/state.cpp", "runtime/worker.h", ""),
    ("tools/script/state.cpp", "app/lenticular.h", "app/ is the top layer"),
    ("runtime/worker.cpp", "app/lenticular.h", "app/ is the top layer"),
    ("app/lenticular.cpp", "tools/script/settle.h", ""),
    ("print/grid.cpp", "platform/codec/decode.h", ""),
    ("print/grid.cpp", "platform/gdi/gdi.h", ""),
    ("print/grid.cpp", "print/lens_grid.h", ""),
    ("print/grid.cpp", "platform/window/window.h", "print/ uses only the platform's codecs"),
    ("print/grid.cpp", "platform/dialog/file_dialog.h", "print/ uses only the platform's codecs"),
    ("print/grid.cpp", "imaging/pixels.h", "print/ uses only the platform's codecs"),
    ("print/grid.cpp", "guvkit.h", "print/ uses only the platform's codecs"),
    ("print/grid.cpp", "printapp/cli/command_line.h", "printapp/ is a top layer"),
    ("runtime/worker.cpp", "print/lens_grid.h", "runtime/ lies below print/"),
    ("tools/script/state.cpp", "print/lens_grid.h", "tools/ lies below print/"),
    ("imaging/pixels.cpp", "print/lens_grid.h", "imaging/ lies below print/"),
    ("printapp/cli/main.cpp", "print/lens_grid.h", ""),
    ("printapp/window/program.cpp", "guvkit.h", ""),
    ("printapp/window/program.cpp", "app/app_state.h", "app/ is the top layer"),
    ("app/lenticular.cpp", "printapp/window/print_session.h", "printapp/ is a top layer"),
]


def run(check, tree):
    return subprocess.run([sys.executable, check, str(tree)], capture_output=True, text=True)


def plant(tree, source, included):
    path = tree / source
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'#include "{included}"\n')


def main():
    check = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        clean = run(check, pathlib.Path(scratch))
        if clean.returncode != 0:
            failures.append(f"an empty tree fails the check: {clean.stderr.strip()}")
    for source, included, message in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            tree = pathlib.Path(scratch)
            plant(tree, source, included)
            result = run(check, tree)
        case = f"{source} including {included}"
        if not message and result.returncode != 0:
            failures.append(f"{case} is refused: {result.stderr.strip()}")
        elif message and (result.returncode != 1 or message not in result.stderr):
            failures.append(f"{case} is not refused with \"{message}\": "
                            f"exit {result.returncode}, {result.stderr.strip() or 'nothing said'}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(CASES) + 1 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
