#!/usr/bin/env python3
"""The layer check still refuses what the print layers forbid, and lets through what they allow.

usage: print_layers_test.py CHECK_LAYERS_SCRIPT
"""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = ""

CASES = [
    # (file, include, refused)
    ("print/a.cpp", "platform/codec/decode.h", False),
    ("print/a.cpp", "platform/gdi/gdi.h", False),
    ("print/a.cpp", "print/lens_grid.h", False),
    ("print/a.cpp", "platform/window/window.h", True),
    ("print/a.cpp", "platform/dialog/file_dialog.h", True),
    ("print/a.cpp", "imaging/pixels.h", True),
    ("print/a.cpp", "guvkit.h", True),
    ("print/a.cpp", "printapp/cli/command_line.h", True),
    ("runtime/a.cpp", "print/lens_grid.h", True),
    ("tools/a.cpp", "print/lens_grid.h", True),
    ("imaging/a.cpp", "print/lens_grid.h", True),
    ("printapp/a.cpp", "print/lens_grid.h", False),
    ("printapp/a.cpp", "guvkit.h", False),
    ("printapp/a.cpp", "app/app_state.h", True),
    ("app/a.cpp", "printapp/window/print_session.h", True),
]


class PrintLayers(unittest.TestCase):
    def test_each_include(self):
        for source, included, refused in CASES:
            with self.subTest(source=source, included=included):
                with tempfile.TemporaryDirectory() as root:
                    path = os.path.join(root, source)
                    os.makedirs(os.path.dirname(path))
                    with open(path, "w") as f:
                        f.write(f'#include "{included}"\n')
                    result = subprocess.run([sys.executable, CHECK, root], capture_output=True,
                                            text=True)
                    self.assertEqual(result.returncode, 1 if refused else 0, result.stderr)


if __name__ == "__main__":
    CHECK = sys.argv[1]
    unittest.main(argv=sys.argv[:1])
