#!/usr/bin/env python3
"""The layer check on small trees of its own: what it refuses and what it lets through."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

NOTE = """# Architecture

## Layers

| layer | folders | what lives there | may use | libraries |
|---|---|---|---|---|
| base | `platform/base/` | the bottom | — | the standard library |
| kit | `platform/kit/` | beside the bottom | — | Qt Quick |
| middle | `src/middle/` | above the bottom | base (for its records) | Qt |
| top | `src/*`, `src/detail/` | the top | middle | Qt |

## Next
"""

BASE_FILES = {
    "platform/base/record.h": "",
    "platform/base/detail/codec.h": "",
    "platform/base/v1/record.cpp": '#include "base/detail/codec.h"\n',
    "platform/kit/colour.h": "#include <QQuickItem>\n",
    "src/middle/model.h": '#include "base/record.h"\n#include <QObject>\n',
    "src/middle/detail/model_p.h": "",
    "src/controller.cpp": '#include "middle/model.h"\n#include "detail/controller_p.h"\n',
    "src/detail/controller_p.h": '#include "middle/model.h"\n',
}


class LayerCheckTest(unittest.TestCase):
    def run_check(self, extra_files=None, exceptions="", note=NOTE):
        with tempfile.TemporaryDirectory() as root:
            files = dict(BASE_FILES, **(extra_files or {}))
            files["docs/architecture.md"] = note
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            exceptions_path = os.path.join(root, "exceptions.txt")
            with open(exceptions_path, "w", encoding="utf-8") as out:
                out.write(exceptions)
            output = io.StringIO()
            with contextlib.redirect_stdout(output):
                code = check_layers.main(["check_layers.py", root, exceptions_path])
            return code, output.getvalue()

    def test_a_tree_that_follows_its_layers_passes(self):
        code, output = self.run_check()
        self.assertEqual(code, 0, output)

    def test_refused_includes_are_named_with_their_reason(self):
        cases = [
            ("an include up a layer", "platform/base/up.cpp", '#include "middle/model.h"\n',
             "base may not use middle"),
            ("an include beside the layers a row names", "src/middle/colours.cpp", '#include "kit/colour.h"\n',
             "middle may not use kit"),
            ("an include into another module's detail", "src/middle/codec_user.cpp", '#include "base/detail/codec.h"\n',
             "reaches into the detail/ of platform/base/"),
            ("a moc include up a layer", "src/middle/moc_up.h", 'Q_MOC_INCLUDE("detail/controller_p.h")\n',
             "middle may not use top"),
            ("a Qt header where the libraries list no Qt", "platform/base/qt_user.cpp", "#include <QString>\n",
             "base lists no Qt among its libraries"),
            ("a Qt Quick header where the libraries list only Qt", "src/middle/item.h", "#include <QQuickItem>\n",
             "middle lists no Qt Quick among its libraries"),
            ("a Qt Quick module header where the libraries list only Qt", "src/middle/scene.cpp",
             "#include <QtQuick/QSGNode>\n", "middle lists no Qt Quick among its libraries"),
            ("a file in a folder of no layer", "src/loose/file.cpp", "", "lies in no layer of the table"),
        ]
        for what, path, text, reason in cases:
            with self.subTest(what):
                code, output = self.run_check({path: text})
                self.assertEqual(code, 1, output)
                self.assertIn(f"{path}:", output)
                self.assertIn(reason, output)

    def test_the_top_layer_uses_what_its_layers_below_may_use(self):
        code, output = self.run_check({"src/uses_base.cpp": '#include "base/record.h"\n'})
        self.assertEqual(code, 0, output)

    def test_an_exception_with_its_reason_excuses_its_include(self):
        code, output = self.run_check(
            {"src/middle/colours.cpp": '#include "kit/colour.h"\n'},
            "# The colours move to the view.\nsrc/middle/colours.cpp -> platform/kit/colour.h\n")
        self.assertEqual(code, 0, output)

    def test_an_exception_that_excuses_nothing_fails(self):
        code, output = self.run_check(exceptions="# Gone.\nsrc/middle/*.cpp -> platform/kit/colour.h\n")
        self.assertEqual(code, 1, output)
        self.assertIn("excuses no include any more", output)

    def test_an_exception_without_a_reason_is_refused(self):
        with self.assertRaises(SystemExit):
            self.run_check({"src/middle/colours.cpp": '#include "kit/colour.h"\n'},
                           "src/middle/colours.cpp -> platform/kit/colour.h\n")

    def test_only_a_reader_models_folders_and_the_registration_include_from_them(self):
        model = {
            "src/frame/reader_registration.cpp": '#include "readout/alpha/alpha_reader.h"\n'
                                                 "    readout::alpha::register_reader();\n",
            "src/readout/alpha/alpha_reader.h": '#include "middle/alpha/alpha_record.h"\n',
            "src/middle/alpha/alpha_record.h": "",
        }
        note = NOTE.replace("`src/*`, `src/detail/`", "`src/*`, `src/detail/`, `src/frame/`, `src/readout/**`")
        code, output = self.run_check(model, note=note)
        self.assertEqual(code, 0, output)
        code, output = self.run_check(dict(model, **{"src/middle/picker.cpp": '#include "alpha/alpha_record.h"\n'}),
                                      note=note)
        self.assertEqual(code, 1, output)
        self.assertIn("src/middle/picker.cpp:1: src/middle/alpha/alpha_record.h: names the alpha reader model", output)

    def test_a_table_that_lets_a_layer_use_one_above_it_is_refused(self):
        note = NOTE.replace("| the bottom | — |", "| the bottom | middle |")
        with self.assertRaises(SystemExit):
            self.run_check(note=note)


if __name__ == "__main__":
    unittest.main()
