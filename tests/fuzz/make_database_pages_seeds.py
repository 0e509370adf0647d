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


def main():
    with tempfile.TemporaryDirectory() as scratch:
        closed = os.path.join(scratch, "closed")
        os.mkdir(closed)
        db = opened(closed)
        write(db, 0, 24, 40)
        write(db, 24, 6, 1500)
        db.execute("DELETE FROM documents WHERE id IN ('doc-003', 'doc-025')")
        db.commit()
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        db.close()
        seed(closed, "checkpointed")

        logged = os.path.join(scratch, "logged")
        os.mkdir(logged)
        db = opened(logged)
        write(db, 0, 12, 40)
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        write(db, 12, 8, 900)
        db.execute("DELETE FROM documents WHERE id = 'doc-004'")
        db.commit()
        shutil.copytree(logged, logged + "-copy")
        db.close()
        seed(logged + "-copy", "with_log")

        reused = os.path.join(scratch, "reused")
        os.mkdir(reused)
        db = opened(reused)
        write(db, 0, 16, 300)
        db.execute("PRAGMA wal_checkpoint(RESTART)")
        write(db, 16, 3, 60)
        db.execute("DELETE FROM documents WHERE id IN ('doc-001', 'doc-002')")
        db.commit()
        shutil.copytree(reused, reused + "-copy")
        db.close()
        seed(reused + "-copy", "reused_log")


if __name__ == "__main__":
    main()
