#!/usr/bin/env python3
"""Writes the seeds of fuzz_database_pages into tests/fuzz/corpus/database_pages: small databases of
the application's layout in pages of 512 bytes, each as a file and its write-ahead log (four bytes,
big-endian, give the file's length; the file follows, then the log): a checkpointed file, one whose
latest documents are in its log, and one whose log was begun again, the current round's frames
ahead of an older round's. Checked in once; run again only to add seeds."""

import json
import os
import shutil
import sqlite3
import struct
import tempfile

LAYOUT = """
CREATE TABLE documents(scope TEXT NOT NULL, type TEXT NOT NULL, id TEXT NOT NULL, last_user_modified TEXT,
    body TEXT NOT NULL, UNIQUE(scope, type, id));
CREATE INDEX documents_by_last_user_modified ON documents(scope, type, last_user_modified, id);
CREATE TABLE summaries(scope TEXT NOT NULL, type TEXT NOT NULL, id TEXT NOT NULL, body TEXT, UNIQUE(scope, type, id));
PRAGMA application_id = 1263097423;
PRAGMA user_version = 1;
"""


def text(index, size):
    return json.dumps({"common": {"id": f"doc-{index:03}", "last_user_modified": f"2026-01-01T00:00:{index % 60:02}Z"},
                       "payload": "x" * size}, separators=(",", ":"))


def write(db, first, count, size):
    for index in range(first, first + count):
        body = text(index, size)
        db.execute("INSERT OR REPLACE INTO documents VALUES('protocol', 'mvx', ?, ?, ?)",
                   (f"doc-{index:03}", f"2026-01-01T00:00:{index % 60:02}Z", body))
    db.commit()


def opened(folder):
    db = sqlite3.connect(os.path.join(folder, "db.sqlite3"), isolation_level=None)
    db.execute("PRAGMA page_size = 512")
    db.execute("PRAGMA journal_mode = WAL")
    db.execute("PRAGMA wal_autocheckpoint = 0")
    db.executescript(LAYOUT)
    db.isolation_level = ""
    return db


def seed(folder, name):
    with open(os.path.join(folder, "db.sqlite3"), "rb") as file:
        main = file.read()
    log_path = os.path.join(folder, "db.sqlite3-wal")
    log = open(log_path, "rb").read() if os.path.exists(log_path) else b""
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "database_pages", name)
    with open(out, "wb") as file:
        file.write(struct.pack(">I", len(main)) + main + log)


def make(scratch, name, steps, while_open):
    """Writes a database by `steps` and seeds it as `name`: copied while its handle is open, so
    that its log stays, or once closed, its log checkpointed into the file."""
    folder = os.path.join(scratch, name)
    os.mkdir(folder)
    db = opened(folder)
    steps(db)
    if while_open:
        shutil.copytree(folder, folder + "-copy")
        folder += "-copy"
    else:
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()
    seed(folder, name)


def remove(db, ids):
    db.executemany("DELETE FROM documents WHERE id = ?", [(id,) for id in ids])
    db.commit()


def checkpointed(db):
    write(db, 0, 24, 40)
    write(db, 24, 6, 1500)
    remove(db, ["doc-003", "doc-025"])


def with_log(db):
    write(db, 0, 12, 40)
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    write(db, 12, 8, 900)
    remove(db, ["doc-004"])


def reused_log(db):
    write(db, 0, 16, 300)
    db.execute("PRAGMA wal_checkpoint(RESTART)")
    write(db, 16, 3, 60)
    remove(db, ["doc-001", "doc-002"])


def main():
    with tempfile.TemporaryDirectory() as scratch:
        make(scratch, "checkpointed", checkpointed, False)
        make(scratch, "with_log", with_log, True)
        make(scratch, "reused_log", reused_log, True)


if __name__ == "__main__":
    main()
