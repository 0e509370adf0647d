#!/usr/bin/env python3
"""Checks every include of the project's own C++ against the layer table of docs/architecture.md.

The table is read from the note itself, so the note and the check cannot drift apart. An include
fails when it reaches a layer its own layer may not use (the layers a row names under "may use",
and what those may use in turn), when it reaches into the `detail/` folder of another module, when
it names a Qt header from a layer whose libraries do not list Qt, or a Qt Quick header from a layer
whose libraries do not list Qt Quick, and when a file outside a reader model's folders includes one
from them. The models are those the build's one list names (`KIVO_READER_MODELS`,
cmake/KivoReaderModels.cmake); their folders are the folders named after them, and in the table and
the exceptions `<model>` stands for each of their names, so that a new model's folders take their
layers without a line of their own.

Includes are held to the targets too, as the configuration wrote them (`kivo_write_link_graph`,
cmake/KivoLinkCheck.cmake): an include of another target's file fails unless the includer's
target links that target, directly or through what it links, and an include up the link graph
fails as such (a file of a target including one of a target that links it), which is how the
targets of one row, which the rows alone cannot tell apart, keep their order. A file belongs to
the target that lists it among its sources; a header no target lists, to the target of the source
named like it (`foo.h` beside `foo.cpp`, `detail/foo_p.h` beside the folder's `foo.cpp`), else to
that of its folder or of the nearest folder above it that makes a target or holds one's sources,
the lowest where several do. The exceptions the tree has today are listed, each with its reason, in
layer_exceptions.txt beside this script; an exception that no longer matches an include fails
too, so the list only shrinks.

Usage: check_layers.py <source root> <link graph> [<exceptions file>]
"""

import json
import os
import re
import sys
from dataclasses import dataclass, field

SCANNED_FOLDERS = ("src", "platform", "qml")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl", ".in")
# Quoted includes resolve beside the including file first, then in the include roots of the build.
INCLUDE_ROOTS = ("src", "platform")
INCLUDE = re.compile(r'^\s*(?:#\s*include\s*([<"])([^">]+)[">]|Q_MOC_INCLUDE\s*\(\s*"([^"]+)"\s*\))')
QT_HEADER = re.compile(r"^Qt?[A-Z]\w*(/|$)|^Qt\w+/")
QT_QUICK_HEADER = re.compile(r"^(QtQuick\w*/|QQuick\w*$|QSG\w*$)")
# The libraries the libraries column names: the headers each brings (any other header in angle
# brackets is the standard library's or the system's; Qt's are told apart above) and the entries
# that stand for it on a link line (tests/layers/check_links.py). The first that matches names a
# link entry: Qt Quick before the rest of Qt.
LIBRARIES = tuple((name, header and re.compile(header), re.compile(link)) for name, header, link in (
    ("Qt Quick", None, r"^Qt6?::Quick\w*$"),
    ("Qt", None, r"^Qt6?::"),
    ("the standard library", None, r"^(dl|pthread|m|rt)$"),
    ("Boost", r"^boost/", r"^Boost::"),
    ("fmt", r"^fmt/", r"^fmt::"),
    ("spdlog", r"^spdlog/", r"^spdlog::"),
    ("nlohmann", r"^nlohmann/", r"^nlohmann_json::"),
    ("Eigen", r"^(unsupported/)?Eigen/", r"^Eigen3::"),
    ("SQLite", r"^sqlite3\.h$", r"^SQLite::"),
    ("libzip", r"^zip\.h$", r"^PkgConfig::LIBZIP$"),
    ("libsodium", r"^sodium(\.h$|/)", r"^PkgConfig::SODIUM$"),
))
HEADER_SUFFIXES = (".h", ".hpp")
VERSION_OR_DETAIL = re.compile(r"^(v\d+|detail)$")
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.*)>$")
# Qt links the objects of its generated targets through conditions; the target is what counts.
TARGET_NAME = re.compile(r"\$<TARGET_NAME:([^$<>]+)>")
READER_MODELS = "cmake/KivoReaderModels.cmake"
READER_MODEL_LIST = re.compile(r"^\s*set\(KIVO_READER_MODELS\b([^)]*)\)", re.MULTILINE)
MODEL = "<model>"


@dataclass
class Layer:
    name: str
    rank: int
    patterns: list
    may_use: list
    libraries: set
    reachable: set = field(default_factory=set)

    @property
    def allows_qt(self):
        return "Qt" in self.libraries

    @property
    def allows_qt_quick(self):
        return "Qt Quick" in self.libraries

    def may_include(self, library, layers):
        """A library's headers come with the layers that name it: this one or one it uses."""
        return library in self.libraries or any(library in layers[used].libraries for used in self.reachable)


@dataclass
class Finding:
    source: str
    line: int
    target: str
    reason: str


def glob_regex(pattern):
    """`**` spans folders, `*` stays within one; a pattern ending in `/` takes the whole folder."""
    if pattern.endswith("/"):
        pattern += "**"
    out = ""
    i = 0
    while i < len(pattern):
        if pattern.startswith("**", i):
            out += ".*"
            i += 2
        elif pattern[i] == "*":
            out += "[^/]*"
            i += 1
        else:
            out += re.escape(pattern[i])
            i += 1
    return re.compile(out + r"\Z")


def for_each_model(pattern, models):
    """The pattern once for each reader model where it names `<model>`, else as it is."""
    if MODEL not in pattern:
        return [pattern]
    return [pattern.replace(MODEL, model) for model in sorted(models)]


def specificity(pattern):
    return len(re.split(r"\*", pattern, maxsplit=1)[0])


def table_rows(markdown, heading):
    """The cells of the first table under `heading`, as dictionaries keyed by the header row."""
    lines = markdown.splitlines()
    try:
        start = lines.index(heading)
    except ValueError:
        raise SystemExit(f"the architecture note has no section '{heading}'")
    rows = []
    header = None
    for line in lines[start + 1:]:
        if line.startswith("#"):
            break
        if not line.startswith("|"):
            if rows or header:
                break
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if header is None:
            header = [cell.lower() for cell in cells]
        elif not all(set(cell) <= set("-: ") for cell in cells):
            rows.append(dict(zip(header, cells)))
    if not rows:
        raise SystemExit(f"the section '{heading}' of the architecture note holds no table")
    return rows


def read_layers(markdown):
    rows = table_rows(markdown, "## Layers")
    for column in ("layer", "folders", "may use", "libraries"):
        if column not in rows[0]:
            raise SystemExit(f"the layer table has no column '{column}'")
    layers = {}
    for rank, row in enumerate(rows):
        name = row["layer"]
        patterns = re.findall(r"`([^`]+)`", row["folders"])
        # Parentheses explain a use; the names before them are the layers.
        used = re.sub(r"\([^)]*\)", "", row["may use"])
        may_use = [part.strip() for part in used.split(",") if part.strip() and part.strip() not in ("-", "—")]
        for used_name in may_use:
            if used_name not in layers:
                raise SystemExit(f"layer '{name}' may use '{used_name}', which is no layer below it")
        if not patterns:
            raise SystemExit(f"layer '{name}' names no folder")
        libraries = {part.strip() for part in row["libraries"].split(",")}
        if "Qt Quick" in libraries:
            libraries.add("Qt")  # Qt Quick is built on the rest of Qt
        layers[name] = Layer(name, rank, patterns, may_use, libraries)
    for layer in layers.values():
        pending = list(layer.may_use)
        while pending:
            used = pending.pop()
            if used not in layer.reachable:
                layer.reachable.add(used)
                pending.extend(layers[used].may_use)
        # What a layer uses comes with its headers and its link line: a layer that uses Qt or Qt
        # Quick through a layer below says so itself.
        for used in layer.reachable:
            for library in ("Qt", "Qt Quick"):
                if library in layers[used].libraries and library not in layer.libraries:
                    raise SystemExit(f"layer '{layer.name}' uses '{used}', whose libraries name {library}, "
                                     f"but does not name {library} among its own")
    return layers


class LayerMap:
    def __init__(self, layers, models):
        self.entries = sorted(((specificity(p), glob_regex(p), layer)
                               for layer in layers.values() for pattern in layer.patterns
                               for p in for_each_model(pattern, models)),
                              key=lambda entry: -entry[0])

    def layer_of(self, path):
        for _, regex, layer in self.entries:
            if regex.match(path):
                return layer
        return None


def library_of_header(name):
    return next((library for library, header, _ in LIBRARIES if header and header.match(name)), None)


def module_of(folder):
    """A module's stored versions (`v1/`, ...) and private classes (`detail/`) belong to it."""
    parts = folder.split("/")
    while parts and VERSION_OR_DETAIL.match(parts[-1]):
        parts.pop()
    return "/".join(parts)


def resolve(root, source, name, beside=True):
    """The project file an include names; with `beside`, looked for beside the including file first."""
    folders = ([os.path.dirname(source)] if beside else []) + list(INCLUDE_ROOTS)
    for candidate in [os.path.join(folder, name) for folder in folders]:
        candidate = os.path.normpath(candidate)
        for path in (candidate, candidate + ".in"):  # headers the build configures from a template
            if os.path.isfile(os.path.join(root, path)):
                return path
    return None


def source_files(root):
    for top in SCANNED_FOLDERS:
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root)


def reader_models(root):
    """The reader models the build's list names; none in a tree without the list."""
    path = os.path.join(root, READER_MODELS)
    if not os.path.isfile(path):
        return set()
    with open(path, encoding="utf-8") as text:
        match = READER_MODEL_LIST.search(text.read())
    if not match:
        raise SystemExit(f"{READER_MODELS} sets no KIVO_READER_MODELS")
    return set(match.group(1).split())


def reader_model_of(path, models):
    """The model whose folders hold the file; None outside every model's folders."""
    for folder in os.path.dirname(path).split("/"):
        if folder in models:
            return folder
    return None


def check_reader_model(models, source, target):
    owner = reader_model_of(target, models)
    if owner is None or reader_model_of(source, models) == owner:
        return None
    return f"names the {owner} reader model outside its folders"


def link_entries(link):
    """The targets and libraries one entry of a link line names; None when it cannot be read."""
    while match := LINK_ONLY.match(link):
        link = match.group(1)
    if link.startswith("::@"):  # CMake marks entries added from another folder
        return []
    if "$<" in link:
        return TARGET_NAME.findall(link) or None
    return [link]


class Targets:
    """The project's targets as the configuration wrote them: whose each file is, what each links."""

    def __init__(self, graph):
        self.graph = graph["targets"]
        self.listed = {}
        self.by_folder = {}
        for name, target in self.graph.items():
            self.by_folder.setdefault(target["folder"], set()).add(name)
            for source in target.get("sources", ()):
                self.listed.setdefault(source, set()).add(name)
                if not source.endswith(HEADER_SUFFIXES):  # the QML module lists headers of every area
                    self.by_folder.setdefault(os.path.dirname(source), set()).add(name)
        self.reached = {}

    def reach(self, name):
        """Every target the named one links, directly or through what it links."""
        if name not in self.reached:
            reached = set()
            pending = [name]
            while pending:
                for link in self.graph.get(pending.pop(), {}).get("links", ()):
                    for entry in link_entries(link) or ():
                        if entry in self.graph and entry not in reached:
                            reached.add(entry)
                            pending.append(entry)
            self.reached[name] = reached
        return self.reached[name]

    def lowest(self, names):
        """The one of several targets that all the others link; all of them when none is."""
        lowest = [name for name in names if all(name in self.reach(other) for other in names - {name})]
        return set(lowest) if len(lowest) == 1 else names

    def owners(self, path):
        """The targets a file belongs to, and whether only its folder tells them."""
        if path in self.listed:
            return self.listed[path], False
        stem = os.path.splitext(path)[0]
        folder, name = os.path.split(stem)
        named_alike = [stem + ".cpp"]
        if os.path.basename(folder) == "detail" and name.endswith("_p"):
            named_alike.append(os.path.join(os.path.dirname(folder), name.removesuffix("_p") + ".cpp"))
        for source in named_alike:
            if source in self.listed:
                return self.listed[source], False
        while folder:
            if folder in self.by_folder:
                return self.lowest(self.by_folder[folder]), True
            folder = os.path.dirname(folder)
        return set(), True

    def check_include(self, source, target):
        """Why the source's target may not include the target file: another target that it does
        not link, or one that links it; None when it may."""
        includers, _ = self.owners(source)
        included, by_folder = self.owners(target)
        if not includers or not included or includers & included:
            return None
        # A header its folder gives to the wrong target is listed among its own target's sources.
        owner = " or ".join(sorted(included)) + (" (by its folder)" if by_folder else "")
        for includer in sorted(includers):
            if all(includer in self.reach(other) for other in included):
                return f"belongs to {owner}, which links {includer}: an include upward"
            if not included & self.reach(includer):
                return f"belongs to {owner}, which {includer} does not link"
        return None


def check_include(layer_map, source, source_layer, target):
    target_layer = layer_map.layer_of(target)
    if target_layer is None:
        return None
    if target_layer is not source_layer and target_layer.name not in source_layer.reachable:
        return f"{source_layer.name} may not use {target_layer.name}"
    target_folder = os.path.dirname(target)
    if "detail" in target_folder.split("/"):
        owner = module_of(target_folder)
        if module_of(os.path.dirname(source)) != owner:
            return f"reaches into the detail/ of {owner}/"
    return None


def findings(root, layers, targets, models):
    layer_map = LayerMap(layers, models)
    found = []
    for source in source_files(root):
        source_layer = layer_map.layer_of(source)
        if source_layer is None:
            found.append(Finding(source, 0, "", "lies in no layer of the table"))
            continue
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                bracket, name, moc_name = match.groups()
                if bracket == "<":
                    target = resolve(root, source, name, beside=False)
                    if target is not None:
                        found.append(Finding(source, number, target,
                                             "a project header is included in quotes, not in angle brackets"))
                    elif QT_HEADER.match(name) and not source_layer.allows_qt:
                        found.append(Finding(source, number, name,
                                             f"{source_layer.name} lists no Qt among its libraries"))
                    elif QT_QUICK_HEADER.match(name) and not source_layer.allows_qt_quick:
                        found.append(Finding(source, number, name,
                                             f"{source_layer.name} lists no Qt Quick among its libraries"))
                    elif (library := library_of_header(name)) and not source_layer.may_include(library, layers):
                        found.append(Finding(source, number, name,
                                             f"neither {source_layer.name} nor a layer it uses lists {library} "
                                             "among its libraries"))
                    if target is None:
                        continue
                else:
                    target = resolve(root, source, moc_name or name)
                if target is None:
                    continue
                reason = check_include(layer_map, source, source_layer, target) \
                    or check_reader_model(models, source, target) or targets.check_include(source, target)
                if reason:
                    found.append(Finding(source, number, target, reason))
    return found


def read_exceptions(path, models):
    """Entries `<including file> -> <included file>` (globs), each under a comment giving its reason;
    an entry that names `<model>` stands for one of each reader model."""
    exceptions = []
    reason = []
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.strip()
            if not line:
                reason = []
            elif line.startswith("#"):
                reason.append(line)
            else:
                source, arrow, target = line.partition("->")
                if not arrow or not reason:
                    raise SystemExit(f"{path}:{number}: an exception is '<file> -> <file>' under a comment with its reason")
                for source_glob in for_each_model(source.strip(), models):
                    for target_glob in for_each_model(target.strip(), models):
                        exceptions.append((number, line, glob_regex(source_glob), glob_regex(target_glob)))
    return exceptions


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    root = argv[1]
    exceptions_path = argv[3] if len(argv) == 4 else os.path.join(os.path.dirname(__file__), "layer_exceptions.txt")
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as note:
        layers = read_layers(note.read())
    with open(argv[2], encoding="utf-8") as text:
        targets = Targets(json.load(text))
    models = reader_models(root)
    exceptions = read_exceptions(exceptions_path, models)
    used = set()
    failures = []
    for finding in findings(root, layers, targets, models):
        matching = [e for e in exceptions if e[2].match(finding.source) and e[3].match(finding.target)]
        used.update(e[0] for e in matching)
        if not matching:
            failures.append(f"{finding.source}:{finding.line}: {finding.target}: {finding.reason}")
    for number, line in dict((number, line) for number, line, _, _ in exceptions).items():
        if number not in used:
            failures.append(f"{exceptions_path}:{number}: '{line}' excuses no include any more: remove it")
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} include(s) break the layer table of docs/architecture.md")
        return 1
    print(f"{len(layers)} layers, every include follows them")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
