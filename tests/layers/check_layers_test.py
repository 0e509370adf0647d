#!/usr/bin/env python3
"""The layer check on small trees of its own: what it refuses and what it lets through."""

import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import check_layers  # noqa: E402
import check_links  # noqa: E402

NOTE = """# Architecture

## Layers

| layer | folders | what lives there | may use | libraries |
|---|---|---|---|---|
| base | `platform/base/` | the bottom | — | the standard library, fmt |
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
    "src/middle/parts/part.h": "",
    "src/middle/parts/part.cpp": '#include "middle/parts/part.h"\n#include "base/record.h"\n',
    "src/controller.cpp": '#include "middle/model.h"\n#include "detail/controller_p.h"\n',
    "src/detail/controller_p.h": '#include "middle/model.h"\n',
    "src/main.cpp": '#include "middle/parts/part.h"\n',
}

# The targets of the tree above as the configuration writes them: the middle row holds two, the
# parts below the model, which neither links the other; the executable links the top and the parts.
BASE_TARGETS = {
    "base_lib": ("platform/base", ["platform/base/v1/record.cpp"], []),
    "kit_lib": ("platform/kit", [], ["Qt6::Quick"]),
    "middle_lib": ("src/middle", [], ["base_lib"]),
    "parts_lib": ("src/middle/parts", ["src/middle/parts/part.cpp"], ["$<LINK_ONLY:base_lib>"]),
    "top_lib": ("src", ["src/controller.cpp"], ["middle_lib"]),
    "app": ("src", ["src/main.cpp"], ["top_lib", "parts_lib"]),
}


def link_graph(targets):
    return {"targets": {name: {"folder": folder, "sources": sources, "links": links}
                        for name, (folder, sources, links) in targets.items()}}



def write_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as out:
            out.write(text)


def run_main(module, argv):
    output = io.StringIO()
    with contextlib.redirect_stdout(output):
        code = module.main(argv)
    return code, output.getvalue()


def real_note():
    with open(os.path.join(SOURCE_ROOT, "docs", "architecture.md"), encoding="utf-8") as note:
        return note.read()


def real_model_list():
    with open(os.path.join(SOURCE_ROOT, check_layers.READER_MODELS), encoding="utf-8") as text:
        return text.read()


def model_list(*models):
    return f"# The models.\nset(KIVO_READER_MODELS {' '.join(models)})\n"


# A row for each reader model's folder below the middle, which may use the kit as the middle may not.
MODELS_NOTE = NOTE.replace(
    "| top |", "| models | `src/middle/<model>/` | each reader model | middle, kit | Qt Quick |\n| top |")
MODELS_TARGETS = dict(BASE_TARGETS, **{f"{model}_lib": (f"src/middle/{model}", [f"src/middle/{model}/view.cpp"],
                                                          ["kit_lib", "middle_lib"]) for model in ("alpha", "beta")})


class LayerCheckTest(unittest.TestCase):
    def run_check(self, extra_files=None, exceptions="", note=NOTE, base_files=BASE_FILES, targets=BASE_TARGETS,
                  models=None):
        with tempfile.TemporaryDirectory() as root:
            files = dict(base_files, **(extra_files or {}))
            files["docs/architecture.md"] = note
            if models is not None:
                files[check_layers.READER_MODELS] = models
            files["exceptions.txt"] = exceptions
            files["link_graph.json"] = json.dumps(link_graph(targets))
            write_tree(root, files)
            return run_main(check_layers, ["check_layers.py", root, os.path.join(root, "link_graph.json"),
                                           os.path.join(root, "exceptions.txt")])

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
            ("a library's header where no layer it uses lists the library", "src/middle/store.cpp",
             "#include <sqlite3.h>\n", "neither middle nor a layer it uses lists SQLite among its libraries"),
            ("a file in a folder of no layer", "src/loose/file.cpp", "", "lies in no layer of the table"),
            ("a project header in angle brackets", "src/middle/angled.cpp", "#include <base/record.h>\n",
             "src/middle/angled.cpp:1: platform/base/record.h: a project header is included in quotes"),
            ("another module's detail in angle brackets", "src/angled_detail.cpp", "#include <base/detail/codec.h>\n",
             "reaches into the detail/ of platform/base/"),
        ]
        for what, path, text, reason in cases:
            with self.subTest(what):
                code, output = self.run_check({path: text})
                self.assertEqual(code, 1, output)
                self.assertIn(f"{path}:", output)
                self.assertIn(reason, output)

    def test_refused_includes_of_other_targets_are_named_with_their_reason(self):
        # Each include stays within the layers; the targets tell it apart.
        middle_links_parts = dict(BASE_TARGETS, middle_lib=("src/middle", [], ["base_lib", "parts_lib"]))
        parts_header_of_middle = dict(BASE_TARGETS, middle_lib=("src/middle", ["src/middle/parts/shared.h"], ["base_lib"]))
        cases = [
            ("a target of the row the includer does not link", BASE_TARGETS,
             {"src/middle/uses_parts.cpp": '#include "middle/parts/part.h"\n'},
             "src/middle/uses_parts.cpp:1: src/middle/parts/part.h: belongs to parts_lib, which middle_lib does not link"),
            ("a target that only the executable links beside the includer", BASE_TARGETS,
             {"src/result_view.cpp": '#include "middle/parts/part.h"\n'},
             "src/result_view.cpp:1: src/middle/parts/part.h: belongs to parts_lib, which top_lib does not link"),
            ("a target of the row that links the includer", middle_links_parts,
             {"src/middle/parts/up.cpp": '#include "middle/model.h"\n'},
             "src/middle/parts/up.cpp:1: src/middle/model.h: belongs to middle_lib (by its folder), which links "
             "parts_lib: an include upward"),
            ("a header another target lists among its sources", parts_header_of_middle,
             {"src/middle/parts/shared.h": "", "src/middle/parts/part.cpp": '#include "middle/parts/shared.h"\n'},
             "src/middle/parts/part.cpp:1: src/middle/parts/shared.h: belongs to middle_lib, which parts_lib "
             "does not link"),
        ]
        for what, targets, planted, reason in cases:
            with self.subTest(what):
                code, output = self.run_check(planted, targets=targets)
                self.assertEqual(code, 1, output)
                self.assertIn(reason, output)
                self.assertIn("1 include(s) break", output)

    def test_an_include_of_a_target_the_includer_links_passes(self):
        # Directly or through what it links, and a header by its folder's lowest target.
        parts_and_its_views = dict(BASE_TARGETS,
                                   middle_lib=("src/middle", [], ["base_lib", "$<LINK_ONLY:parts_lib>"]),
                                   parts_views_lib=("src/middle/parts", ["src/middle/parts/view.cpp"], ["parts_lib"]))
        code, output = self.run_check({"src/middle/uses_parts.cpp": '#include "middle/parts/part.h"\n',
                                       "src/middle/parts/view.cpp": '#include "middle/parts/common.h"\n',
                                       "src/middle/parts/common.h": "",
                                       "src/middle/uses_common.cpp": '#include "middle/parts/common.h"\n'},
                                      targets=parts_and_its_views)
        self.assertEqual(code, 0, output)

    def test_the_top_layer_uses_what_its_layers_below_may_use(self):
        code, output = self.run_check({"src/uses_base.cpp": '#include "base/record.h"\n#include <fmt/format.h>\n'})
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

    def test_only_a_reader_models_own_folders_include_from_them(self):
        model = {
            "src/readout/alpha/alpha_reader.h": '#include "middle/alpha/alpha_record.h"\n',
            "src/middle/alpha/alpha_record.h": "",
        }
        note = NOTE.replace("`src/*`, `src/detail/`", "`src/*`, `src/detail/`, `src/frame/`, `src/readout/**`")
        code, output = self.run_check(model, note=note, models=model_list("alpha"))
        self.assertEqual(code, 0, output)
        # Not even the start-up that registers the models: the build makes their registration.
        for includer in ("src/middle/picker.cpp", "src/frame/reader_registration.cpp"):
            with self.subTest(includer):
                code, output = self.run_check(dict(model, **{includer: '#include "middle/alpha/alpha_record.h"\n'}),
                                              note=note, models=model_list("alpha"))
                self.assertEqual(code, 1, output)
                self.assertIn(f"{includer}:1: src/middle/alpha/alpha_record.h: names the alpha reader model", output)

    def test_a_listed_models_folder_takes_its_rows_layer_and_an_unlisted_ones_does_not(self):
        planted = {"src/middle/alpha/view.cpp": '#include "kit/colour.h"\n#include "middle/model.h"\n',
                   "src/middle/beta/view.cpp": '#include "kit/colour.h"\n'}

        def check(files, *models):
            return self.run_check(files, note=MODELS_NOTE, targets=MODELS_TARGETS, models=model_list(*models))

        code, output = check(planted, "alpha", "beta")
        self.assertEqual(code, 0, output)
        # A folder the list does not name is its parent's: the middle, which may not use the kit.
        code, output = check(planted, "alpha")
        self.assertEqual(code, 1, output)
        self.assertIn("src/middle/beta/view.cpp:1: platform/kit/colour.h: middle may not use kit", output)
        self.assertIn("1 include(s) break", output)
        # The layer below may not include a model's files.
        code, output = check(dict(planted, **{"src/middle/uses_alpha.cpp": '#include "alpha/view.h"\n',
                                              "src/middle/alpha/view.h": ""}), "alpha", "beta")
        self.assertEqual(code, 1, output)
        self.assertIn("src/middle/uses_alpha.cpp:1: src/middle/alpha/view.h: middle may not use models", output)

    def test_an_exception_naming_model_holds_for_each_listed_model(self):
        planted = {"src/middle/alpha/view.cpp": '#include "kit/colour.h"\n',
                   "src/middle/beta/view.cpp": '#include "kit/colour.h"\n'}
        exceptions = "# The models' colours move to the view.\nsrc/middle/<model>/view.cpp -> platform/kit/colour.h\n"
        code, output = self.run_check(planted, exceptions, models=model_list("alpha", "beta"))
        self.assertEqual(code, 0, output)
        code, output = self.run_check(planted, exceptions, models=model_list("alpha"))
        self.assertEqual(code, 1, output)
        self.assertIn("src/middle/beta/view.cpp:1: platform/kit/colour.h: middle may not use kit", output)
        code, output = self.run_check(exceptions=exceptions, models=model_list("alpha", "beta"))
        self.assertEqual(code, 1, output)
        self.assertIn("'src/middle/<model>/view.cpp -> platform/kit/colour.h' excuses no include any more", output)

    def test_a_model_list_without_its_models_is_refused(self):
        with self.assertRaisesRegex(SystemExit, "sets no KIVO_READER_MODELS"):
            self.run_check(models="# No list.\n")

    def test_a_table_that_lets_a_layer_use_one_above_it_is_refused(self):
        note = NOTE.replace("| the bottom | — |", "| the bottom | middle |")
        with self.assertRaises(SystemExit):
            self.run_check(note=note)

    def test_a_table_that_hides_the_qt_quick_a_layer_uses_is_refused(self):
        note = NOTE.replace("| the top | middle | Qt |", "| the top | middle, kit | Qt |")
        with self.assertRaisesRegex(SystemExit, "'top' uses 'kit', whose libraries name Qt Quick"):
            self.run_check(note=note)

    def test_the_notes_rows_refuse_an_include_up_what_was_one_data_layer(self):
        # Each include goes up from a row to one above it, which may include the other way; the
        # last goes across, between rows that use neither.
        cases = [
            ("src/data/format/planted.cpp", "src/data/assay/base_assay.h", True),
            ("src/data/table/planted.cpp", "src/data/well_data/well_data_component_list.h", True),
            ("src/data/well_data/planted.cpp", "src/data/protocol/base_protocol.h", True),
            ("src/data/protocol/planted.cpp", "src/data/protocol/errors/protocol_error.h", True),
            ("src/data/protocol/planted.cpp", "src/data/protocol/editing/steps_model.h", True),
            ("src/data/protocol/plate/planted.cpp", "src/data/assay/plate_assay.h", True),
            ("src/data/assay/planted.cpp", "src/data/assay/stored/assay_migration.h", True),
            ("src/data/assay/evaluation/planted.cpp", "src/data/assay/evaluation/factory/graph_factory.h", True),
            ("src/data/persistence/planted.cpp", "src/data/assay/pelquin/pelquin_assay.h", True),
            ("src/data/protocol/editing/planted.cpp", "src/data/protocol/formula/editing/formula_model.h", False),
        ]
        for source, target, down_is_allowed in cases:
            with self.subTest(f"{source} -> {target}"):
                code, output = self.run_check({source: f'#include "{target.removeprefix("src/")}"\n', target: ""},
                                              note=real_note(), base_files={}, targets={}, models=real_model_list())
                self.assertEqual(code, 1, output)
                self.assertIn(f"{source}:1: {target}: ", output)
                self.assertIn("may not use", output)
                if down_is_allowed:
                    code, output = self.run_check({target: f'#include "{source.removeprefix("src/")}"\n', source: ""},
                                                  note=real_note(), base_files={}, targets={}, models=real_model_list())
                    self.assertEqual(code, 0, output)


def built_link_graph():
    """The link graph this build's configuration wrote (KIVO_LINK_GRAPH), or that of the build folder."""
    path = os.environ.get("KIVO_LINK_GRAPH") or os.path.join(SOURCE_ROOT, "build", "link_graph.json")
    with open(path, encoding="utf-8") as text:
        return json.load(text)


class ProjectIncludesTest(unittest.TestCase):
    """Breaches planted in a copy of the project's own tree, judged against the links the build wrote."""

    def run_check(self, planted, graph):
        """Appends an include of each planted file to its includer; the line each include is on."""
        with tempfile.TemporaryDirectory() as root:
            for folder in check_layers.SCANNED_FOLDERS + ("docs",):
                shutil.copytree(os.path.join(SOURCE_ROOT, folder), os.path.join(root, folder))
            write_tree(root, {check_layers.READER_MODELS: real_model_list()})
            lines = {}
            for source, included in planted:
                with open(os.path.join(root, source), encoding="utf-8") as text:
                    lines_before = text.read().splitlines()
                include = included.split("/", 1)[1]  # from the include root, src/ or platform/
                lines[source] = len(lines_before) + 1
                write_tree(root, {source: "\n".join(lines_before + [f'#include "{include}"']) + "\n"})
            write_tree(root, {"link_graph.json": json.dumps(graph)})
            code, output = run_main(check_layers, ["check_layers.py", root, os.path.join(root, "link_graph.json"),
                                                   os.path.join(HERE, "layer_exceptions.txt")])
            return code, output, lines

    def test_includes_within_a_row_that_its_links_do_not_allow_fail(self):
        # Each stays within its row of the table: the folders alone let it through.
        planted = [
            ("src/data/protocol/base_protocol.cpp", "src/data/protocol/plate/plate_protocol.h",
             "belongs to kivo_plate_protocol, which links kivo_protocol: an include upward"),
            ("src/data/protocol/formula/formula.cpp", "src/data/protocol/plate/plate_protocol.h",
             "belongs to kivo_plate_protocol, which kivo_protocol_formula does not link"),
            ("src/data/assay/zorvane/zorvane_assay.cpp", "src/data/assay/evaluation/factory/evaluation_graph_factory.h",
             "belongs to kivo_assay_graph_factory, which kivo_zorvane_assay does not link"),
            ("platform/foundation/util/queue_worker.cpp", "platform/foundation/data/database/database.h",
             "belongs to osr_foundation_database, which links osr_foundation_util: an include upward"),
            ("platform/foundation/json/errors.cpp", "platform/foundation/data/templates/data_storage.h",
             "belongs to osr_foundation_templates, which links osr_foundation_json: an include upward"),
            # Linked by the executable, which links every controller, but not by this one.
            ("src/controllers/protocol/protocol_controller.cpp", "src/data/assay/view/plate_result_model.h",
             "belongs to kivo_assay_view, which kivo_protocol_controller does not link"),
        ]
        code, output, lines = self.run_check([(source, included) for source, included, _ in planted],
                                             built_link_graph())
        self.assertEqual(code, 1, output)
        for source, included, reason in planted:
            self.assertIn(f"{source}:{lines[source]}: {included}: {reason}", output)
        self.assertIn(f"{len(planted)} include(s) break", output)

    def test_the_readout_controller_without_its_link_to_the_result_models_fails(self):
        graph = built_link_graph()
        links = graph["targets"]["kivo_readout_controller"]["links"]
        self.assertIn("kivo_assay_view", links)
        links.remove("kivo_assay_view")
        code, output, _ = self.run_check([], graph)
        self.assertEqual(code, 1, output)
        self.assertRegex(output, r"src/controllers/readout/readout_controller.cpp:\d+: src/data/assay/view/kinetic_plot.h: "
                                 r"belongs to kivo_assay_view, which kivo_readout_controller does not link")


# What the test graph's targets link when the tree follows its layers: the table's libraries by the
# names CMake gives them, Qt's generated targets and a build target outside the layers.
GRAPH = {
    "base_lib": ["dl", "fmt::fmt"],
    "kit_lib": ["Qt6::Quick", "$<LINK_ONLY:Qt6::Gui>"],
    "kit_lib_resources": [],
    "middle_lib": ["base_lib", "Qt6::Core", "$<LINK_ONLY:fmt::fmt>", "$<LINK_ONLY:warnings>"],
    "top_lib": ["middle_lib", "$<$<BOOL:QT_IS_PLUGIN_GENEX>:$<TARGET_NAME:top_plugin>>"],
    "top_plugin": ["Qt6::Qml"],
    "warnings": [],
    "a_test": ["kit_lib", "top_lib", "GTest::gtest"],
}
FOLDERS = {"base_lib": "platform/base", "kit_lib": "platform/kit", "kit_lib_resources": "platform/kit",
           "middle_lib": "src/middle", "top_lib": "src", "top_plugin": "src/detail", "warnings": "",
           "a_test": "tests/middle"}
# Targets of the note's own rows, linking down them.
NOTE_GRAPH = {
    "kivo_readout": ["kivo_protocol_editing", "kivo_pelquin_assay", "Qt6::Core"],
    "kivo_protocol_editing": [],
    "kivo_formula_editing": [],
    "kivo_data_persistence": [],
    "kivo_pelquin_assay": ["kivo_data_persistence", "kivo_assay"],
    "kivo_assay": ["kivo_data_format"],
    "kivo_data_format": [],
}
NOTE_FOLDERS = {"kivo_readout": "src/readout", "kivo_protocol_editing": "src/data/protocol/editing",
                "kivo_formula_editing": "src/data/protocol/formula/editing",
                "kivo_data_persistence": "src/data/persistence", "kivo_pelquin_assay": "src/data/assay/pelquin",
                "kivo_assay": "src/data/assay", "kivo_data_format": "src/data/format"}


class LinkCheckTest(unittest.TestCase):
    def run_check(self, planted=None, note=NOTE, graph=GRAPH, folders=FOLDERS, models=None):
        links = {target: list(entries) for target, entries in graph.items()}
        folders = dict(folders)
        for target, entries in (planted or {}).items():
            links.setdefault(target, []).extend(entries)
            folders.setdefault(target, "src/loose")
        graph = {"targets": {target: {"folder": folders[target], "links": entries}
                             for target, entries in links.items()}}
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {"docs/architecture.md": note, "link_graph.json": json.dumps(graph)})
            if models is not None:
                write_tree(root, {check_layers.READER_MODELS: models})
            return run_main(check_links, ["check_links.py", root, os.path.join(root, "link_graph.json")])

    def test_a_graph_that_follows_its_layers_passes(self):
        code, output = self.run_check()
        self.assertEqual(code, 0, output)
        self.assertIn("6 targets of src, platform, qml", output)

    def test_refused_links_are_named_with_their_reason(self):
        cases = [
            ("a target of a layer above", {"base_lib": ["middle_lib"]},
             "base_lib (base) links middle_lib: it lies in middle, which base may not use"),
            ("a target of a layer beside", {"middle_lib": ["$<LINK_ONLY:kit_lib>"]},
             "middle_lib (middle) links kit_lib: it lies in kit, which middle may not use"),
            ("Qt Quick where the libraries name only Qt", {"middle_lib": ["Qt6::QuickControls2"]},
             "middle_lib (middle) links Qt6::QuickControls2: it is Qt Quick, which middle does not name"),
            ("Qt Quick through the targets of the layers below",
             {"base_lib": ["$<LINK_ONLY:Qt6::Quick>"]},
             "top_lib (top) links Qt6::Quick through middle_lib -> base_lib: it is Qt Quick, which top does not name"),
            ("Qt Quick through a generated target", {"top_plugin": ["Qt6::Quick"]},
             "top_lib (top) links Qt6::Quick through top_plugin: it is Qt Quick"),
            ("Qt Quick through a build target outside the layers", {"warnings": ["Qt6::Quick"]},
             "middle_lib (middle) links Qt6::Quick through warnings: it is Qt Quick"),
            ("Qt where the libraries name none", {"base_lib": ["Qt6::Core"]},
             "base_lib (base) links Qt6::Core: it is Qt, which base does not name"),
            ("a library of no layer it uses", {"middle_lib": ["SQLite::SQLite3"]},
             "middle_lib (middle) links SQLite::SQLite3: it is SQLite, which neither middle nor a layer it uses"),
            ("a library the table has no name for", {"middle_lib": ["Foo::foo"]},
             "middle_lib (middle) links Foo::foo: it is a library the libraries column does not name"),
            ("an entry the check cannot read", {"middle_lib": ["$<$<CONFIG:Debug>:kit_lib>"]},
             "it is a link entry the check cannot read"),
            ("a target in a folder of no layer", {"loose_lib": ["base_lib"]},
             "loose_lib (src/loose/): lies in no layer of the table"),
        ]
        for what, planted, reason in cases:
            with self.subTest(what):
                code, output = self.run_check(planted)
                self.assertEqual(code, 1, output)
                self.assertIn(reason, output)

    def test_the_notes_rows_refuse_the_links_that_broke_them(self):
        # Links down the rows pass; each planted link goes up from a row to one above it, directly
        # or through a target the row may link, and the last is Qt Quick below the controllers.
        code, output = self.run_check(note=real_note(), graph=NOTE_GRAPH, folders=NOTE_FOLDERS,
                                      models=real_model_list())
        self.assertEqual(code, 0, output)
        cases = [
            ("the readout through the protocol editing to the formula editor",
             {"kivo_protocol_editing": ["kivo_formula_editing"]},
             "kivo_readout (readout) links kivo_formula_editing through kivo_protocol_editing: "
             "it lies in views, which readout may not use"),
            ("the document storage to a device model's assay", {"kivo_data_persistence": ["kivo_pelquin_assay"]},
             "kivo_data_persistence (document storage) links kivo_pelquin_assay: it lies in documents"),
            ("the number formats to the assay core", {"kivo_data_format": ["$<LINK_ONLY:kivo_assay>"]},
             "kivo_data_format (data values) links kivo_assay: it lies in assay core"),
            ("Qt Quick below the controllers", {"kivo_pelquin_assay": ["Qt6::Quick"]},
             "kivo_pelquin_assay (documents) links Qt6::Quick: it is Qt Quick, which documents does not name"),
        ]
        for what, planted, reason in cases:
            with self.subTest(what):
                code, output = self.run_check(planted, note=real_note(), graph=NOTE_GRAPH, folders=NOTE_FOLDERS,
                                              models=real_model_list())
                self.assertEqual(code, 1, output)
                self.assertIn(reason, output)

    def test_a_models_target_takes_its_rows_layer_only_when_the_list_names_the_model(self):
        planted = {"alpha_lib": ["kit_lib", "base_lib"]}
        folders = dict(FOLDERS, alpha_lib="src/middle/alpha")
        code, output = self.run_check(planted, note=MODELS_NOTE, folders=folders, models=model_list("alpha"))
        self.assertEqual(code, 0, output)
        code, output = self.run_check(planted, note=MODELS_NOTE, folders=folders, models=model_list("beta"))
        self.assertEqual(code, 1, output)
        self.assertIn("alpha_lib (middle) links kit_lib: it lies in kit, which middle may not use", output)
        planted = dict(planted, middle_lib=["alpha_lib"])
        code, output = self.run_check(planted, note=MODELS_NOTE, folders=folders, models=model_list("alpha"))
        self.assertEqual(code, 1, output)
        self.assertIn("middle_lib (middle) links alpha_lib: it lies in models, which middle may not use", output)

    def test_a_library_the_check_cannot_map_is_refused_in_the_table(self):
        note = NOTE.replace("| the standard library, fmt |", "| the standard library, fmt, Foo |")
        with self.assertRaisesRegex(SystemExit, "names the library 'Foo'"):
            self.run_check(note=note)

    def test_a_planted_link_in_a_configured_project_fails(self):
        """The graph the build writes, read by the check: a lower layer that links the kit fails."""
        lists = tiny_project()
        with tempfile.TemporaryDirectory() as root:
            code, output = configure_and_check(root, lists, check_links)
            self.assertEqual(code, 0, output)
            lists["src/middle/CMakeLists.txt"] += "target_link_libraries(middle_lib PRIVATE Tiny::kit)\n"
            code, output = configure_and_check(root, lists, check_links)
            self.assertEqual(code, 1, output)
            self.assertEqual(output.splitlines()[0],
                             "middle_lib (middle) links kit_lib: it lies in kit, which middle may not use")
            self.assertIn("1 link(s) break", output)

    def test_a_planted_include_in_a_configured_project_fails_until_its_target_is_linked(self):
        """The sources the build writes, read by the include check: the middle row's parts, whose header
        the model includes, are linked only once the model links them; a header listed by another
        folder's target and a source the build makes count as the configuration has them."""
        lists = tiny_project()
        lists["src/middle/middle.cpp"] = '#include "middle/parts/part.h"\n#include "middle/shared.h"\n'
        lists["src/middle/parts/part.h"] = '#include "middle/shared.h"\n'
        with tempfile.TemporaryDirectory() as root:
            code, output = configure_and_check(root, lists, check_layers)
            self.assertEqual(code, 1, output)
            self.assertEqual(output.splitlines(), [
                "src/middle/middle.cpp:1: src/middle/parts/part.h: belongs to parts_lib, which middle_lib does not link",
                "src/middle/middle.cpp:2: src/middle/shared.h: belongs to parts_lib, which middle_lib does not link",
                "2 include(s) break the layer table of docs/architecture.md"])
            lists["src/middle/CMakeLists.txt"] += "target_link_libraries(middle_lib PRIVATE parts_lib)\n"
            code, output = configure_and_check(root, lists, check_layers)
            self.assertEqual(code, 0, output)
            with open(os.path.join(root, "build", "link_graph.json"), encoding="utf-8") as text:
                parts = json.load(text)["targets"]["parts_lib"]
            self.assertEqual(parts["sources"], ["src/middle/parts/part.cpp", "src/middle/shared.h"])


def tiny_project():
    """A project of the test note's rows, configured with this build's link graph writer."""
    return {
        "CMakeLists.txt": f"""cmake_minimum_required(VERSION 3.25)
project(Tiny LANGUAGES CXX)
include([[{os.path.join(SOURCE_ROOT, "cmake", "KivoLinkCheck.cmake")}]])
add_library(Qt6::Quick INTERFACE IMPORTED)
add_subdirectory(platform/base)
add_subdirectory(platform/kit)
add_subdirectory(src/middle)
kivo_write_link_graph(${{PROJECT_BINARY_DIR}}/link_graph.json)
""",
        "platform/base/CMakeLists.txt": "add_library(base_lib STATIC base.cpp)\n",
        "platform/base/base.cpp": "",
        "platform/kit/CMakeLists.txt": "add_library(kit_lib STATIC kit.cpp)\n"
                                       "target_link_libraries(kit_lib PUBLIC Qt6::Quick)\n"
                                       "add_library(Tiny::kit ALIAS kit_lib)\n",
        "platform/kit/kit.cpp": "",
        "src/middle/CMakeLists.txt": "add_library(middle_lib STATIC middle.cpp)\n"
                                     "target_link_libraries(middle_lib PRIVATE base_lib)\n"
                                     "add_subdirectory(parts)\n",
        "src/middle/middle.cpp": "",
        # The parts: a header one folder up and a source the build makes, besides their own.
        "src/middle/parts/CMakeLists.txt": "configure_file(made.cpp.in made.cpp)\n"
                                           "add_library(parts_lib STATIC part.cpp ../shared.h\n"
                                           "  ${CMAKE_CURRENT_BINARY_DIR}/made.cpp)\n"
                                           "target_link_libraries(parts_lib PRIVATE base_lib)\n",
        "src/middle/parts/part.cpp": "",
        "src/middle/parts/part.h": "",
        "src/middle/parts/made.cpp.in": "",
        "src/middle/shared.h": "",
        "docs/architecture.md": NOTE,
        "exceptions.txt": "",
    }


def configure_and_check(root, lists, check):
    """Configures the project and runs the check on the graph the configuration wrote."""
    cmake = os.environ.get("KIVO_CMAKE") or shutil.which("cmake")
    if cmake is None:
        raise AssertionError("the test needs CMake (KIVO_CMAKE)")
    write_tree(root, lists)
    build = os.path.join(root, "build")
    subprocess.run([cmake, "-S", root, "-B", build], check=True, capture_output=True)
    graph = os.path.join(build, "link_graph.json")
    if check is check_layers:
        return run_main(check_layers, ["check_layers.py", root, graph, os.path.join(root, "exceptions.txt")])
    return run_main(check, [f"{check.__name__}.py", root, graph])

if __name__ == "__main__":
    unittest.main()
