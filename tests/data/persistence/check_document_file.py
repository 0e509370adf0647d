"""An exported document file opens with Python's zipfile and its content parses with json."""
import json
import os
import subprocess
import sys
import tempfile
import zipfile


def main(exporter):
    with tempfile.TemporaryDirectory() as folder:
        target = os.path.join(folder, "sample")
        subprocess.run([exporter, target], check=True)
        with zipfile.ZipFile(target + ".kvp") as archive:
            assert archive.testzip() is None, "an entry is damaged"
            assert sorted(archive.namelist()) == ["content.json", "meta.json"], archive.namelist()
            meta = json.loads(archive.read("meta.json").decode("utf-8"))
            content = json.loads(archive.read("content.json").decode("utf-8"))
    assert meta["type"] == "com.ostrel.test" and meta["format_version"] == 1, meta
    assert meta["creator_name"] == "Kivo" and meta["creator_version"] == "2026.9.3", meta
    assert list(content)[0] == "derived_version" and content["derived_version"] == "2", content
    assert content["text"] == 'Grüße, "quoted"\tand a line\nbreak', content["text"]
    assert content["amount"] == 0.5, content["amount"]
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main(sys.argv[1])
