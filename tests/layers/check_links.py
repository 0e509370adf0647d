#!/usr/bin/env python3
"""Checks what every target of the project links against the layer table of docs/architecture.md.

The build writes its link graph when it is configured (`kivo_write_link_graph`,
cmake/KivoLinkCheck.cmake): each target with its folder and the entries of its link lines. A
target's layer is the layer of the CMakeLists.txt that makes it, found in the table as the layer
check finds a file's. Every target of `src/`, `platform/` and `qml/` is checked with all it links,
directly and through what it links:
- a target of the project only when it lies in the target's own layer or in one the layer may use;
- a library only when the libraries of the target's layer or of a layer it may use name it, and Qt
  and Qt Quick only when the target's own layer names them: a layer that does not name Qt Quick
  links neither Qt Quick nor a target that does.
A target outside those folders (the warnings, say) stands for what it links. A library the table
has no name for fails, so that a new dependency is named in the note before it is used.

Usage: check_links.py <source root> <link graph>
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Every layer's code is C++: the standard library needs no naming.
ALWAYS_ALLOWED = {"the standard library"}
# Named by a layer, these hold for it alone: what it uses may not bring them in.
OWN_LAYER_ONLY = ("Qt", "Qt Quick")


def library_name(entry):
    return next((library for library, _, link in check_layers.LIBRARIES if link.match(entry)), None)


class LinkGraph:
    def __init__(self, graph):
        self.targets = graph["targets"]

    def links(self, target):
        for link in self.targets[target]["links"]:
            named = check_layers.link_entries(link)
            if named is None:
                yield link, False
            else:
                for entry in named:
                    yield entry, True

    def refused(self, target, judge):
        """What the target links, directly or through what it links, that `judge` refuses, each with
        the chain of targets it comes through and the reason; what a refused target links in turn
        is its own matter."""
        found = []
        seen = {target}
        pending = [(target, ())]
        while pending:
            current, chain = pending.pop(0)
            for entry, readable in self.links(current):
                if entry in seen:
                    continue
                seen.add(entry)
                reason = judge(entry, readable)
                if reason:
                    found.append((entry, chain, reason))
                elif readable and entry in self.targets:
                    pending.append((entry, chain + (entry,)))
        return found


def layered(folder):
    return folder.split("/")[0] in check_layers.SCANNED_FOLDERS


class LinkCheck:
    def __init__(self, layers, graph, models):
        self.layers = layers
        self.layer_map = check_layers.LayerMap(layers, models)
        self.graph = graph
        known = {library for library, _, _ in check_layers.LIBRARIES}
        for layer in layers.values():
            for library in layer.libraries - known:
                raise SystemExit(f"layer '{layer.name}' names the library '{library}', which the checks do not "
                                 "know: add it to LIBRARIES in check_layers.py")

    def layer_of(self, folder):
        """The layer of the CMakeLists.txt that makes a target in the folder."""
        return self.layer_map.layer_of(f"{folder}/CMakeLists.txt")

    def judge(self, layer, entry, readable):
        """Why the layer may not link the entry; None when it may."""
        if not readable:
            return "is a link entry the check cannot read"
        if entry in self.graph.targets:
            folder = self.graph.targets[entry]["folder"]
            used = self.layer_of(folder) if layered(folder) else None
            if used is None or used is layer or used.name in layer.reachable:
                return None  # a target in no layer is reported as itself
            return f"lies in {used.name}, which {layer.name} may not use"
        name = library_name(entry)
        if name is None:
            return "is a library the libraries column does not name"
        if name in ALWAYS_ALLOWED or name in layer.libraries:
            return None
        if name in OWN_LAYER_ONLY:
            return f"is {name}, which {layer.name} does not name among its libraries"
        if any(name in self.layers[used].libraries for used in layer.reachable):
            return None
        return f"is {name}, which neither {layer.name} nor a layer it uses names among its libraries"

    def failures(self):
        found = []
        for target in sorted(self.graph.targets):
            folder = self.graph.targets[target]["folder"]
            if not layered(folder):
                continue
            layer = self.layer_of(folder)
            if layer is None:
                found.append(f"{target} ({folder}/): lies in no layer of the table")
                continue
            judge = lambda entry, readable, layer=layer: self.judge(layer, entry, readable)  # noqa: E731
            for entry, chain, reason in sorted(self.graph.refused(target, judge)):
                through = f" through {' -> '.join(chain)}" if chain else ""
                found.append(f"{target} ({layer.name}) links {entry}{through}: it {reason}")
        return found


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, graph_path = argv[1], argv[2]
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as note:
        layers = check_layers.read_layers(note.read())
    with open(graph_path, encoding="utf-8") as text:
        graph = LinkGraph(json.load(text))
    found = LinkCheck(layers, graph, check_layers.reader_models(root)).failures()
    for failure in found:
        print(failure)
    if found:
        print(f"{len(found)} link(s) break the layer table of docs/architecture.md")
        return 1
    checked = sum(layered(target["folder"]) for target in graph.targets.values())
    print(f"{checked} targets of {', '.join(check_layers.SCANNED_FOLDERS)}: every link follows the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
