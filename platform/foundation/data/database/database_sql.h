#pragma once

#include <cstdint>

// Every SQL text of the database. Values always go in as bound parameters: no statement is ever
// assembled from ids, names, scopes, types or keys.
namespace osr::foundation::data::detail::sql {

// "KIVO" in ASCII: marks a file of our layout, so a file of another program is never taken for one.
inline constexpr int application_id = 0x4B49564F;
inline constexpr int layout_version = 1;
// Changes stay logged long enough for every open handle to have seen them.
inline constexpr std::int64_t change_log_seconds = 600;

inline constexpr char const* read_application_id = "PRAGMA application_id";
inline constexpr char const* read_layout_version = "PRAGMA user_version";
inline constexpr char const* count_schema_objects = "SELECT count(*) FROM sqlite_schema";
inline constexpr char const* enable_wal = "PRAGMA journal_mode = WAL";

inline constexpr char const* create_layout = R"(
CREATE TABLE documents(
    scope TEXT NOT NULL,
    type TEXT NOT NULL,
    id TEXT NOT NULL,
    last_user_modified TEXT,
    body TEXT NOT NULL,
    UNIQUE(scope, type, id));
CREATE INDEX documents_by_last_user_modified ON documents(scope, type, last_user_modified, id);
CREATE TABLE changes(
    seq INTEGER PRIMARY KEY,
    scope TEXT NOT NULL,
    type TEXT NOT NULL,
    id TEXT NOT NULL,
    writer TEXT NOT NULL,
    at INTEGER NOT NULL);
CREATE TABLE modifiers(
    name TEXT NOT NULL,
    version TEXT NOT NULL,
    UNIQUE(name, version));
CREATE TABLE watermarks(
    key TEXT NOT NULL,
    scope TEXT NOT NULL,
    type TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY(key, scope, type));
PRAGMA application_id = 1263097423;
PRAGMA user_version = 1;
)";

// What a list shows of each document, kept beside it so that a list of large documents reads
// none of their texts. Laid out in every file a writing handle opens, old ones too: the file keeps
// its layout version, as a program that knows nothing of summaries still reads and writes it
// right. The triggers drop a document's summary with every write of its text, whoever writes it
// (an older program, the migrator), so a summary is only ever one of the text as it is; the
// writer that has one puts it back in the same transaction. A summary that is NULL is wanted but
// not yet there (see mark_summaries_wanted).
inline constexpr char const* create_summaries = R"(
CREATE TABLE IF NOT EXISTS summaries(
    scope TEXT NOT NULL,
    type TEXT NOT NULL,
    id TEXT NOT NULL,
    body TEXT,
    UNIQUE(scope, type, id));
CREATE TRIGGER IF NOT EXISTS summaries_go_with_inserted_text AFTER INSERT ON documents BEGIN
    DELETE FROM summaries WHERE scope = new.scope AND type = new.type AND id = new.id;
END;
CREATE TRIGGER IF NOT EXISTS summaries_go_with_updated_text AFTER UPDATE ON documents BEGIN
    DELETE FROM summaries WHERE (scope = old.scope AND type = old.type AND id = old.id)
        OR (scope = new.scope AND type = new.type AND id = new.id);
END;
CREATE TRIGGER IF NOT EXISTS summaries_go_with_removed_text AFTER DELETE ON documents BEGIN
    DELETE FROM summaries WHERE scope = old.scope AND type = old.type AND id = old.id;
END;
)";
inline constexpr char const* count_summaries_tables =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'summaries'";

// What carries from a damaged database wrote into this one, with the mark of the latest version
// each wrote: a carry finished by a later start writes none of them again unless it reads a newer
// version, so that a document the user removed in between stays removed. Laid out in every file a
// writing handle opens, as the summaries are.
inline constexpr char const* create_carried = R"(
CREATE TABLE IF NOT EXISTS carried(
    scope TEXT NOT NULL,
    type TEXT NOT NULL,
    id TEXT NOT NULL,
    last_user_modified TEXT,
    UNIQUE(scope, type, id));
)";
inline constexpr char const* list_carried = R"(
INSERT INTO carried(scope, type, id, last_user_modified) VALUES(?1, ?2, ?3, ?4)
ON CONFLICT(scope, type, id) DO UPDATE SET last_user_modified = excluded.last_user_modified
WHERE ifnull(excluded.last_user_modified, '') > ifnull(carried.last_user_modified, ''))";
inline constexpr char const* select_carried = "SELECT scope, type, id, last_user_modified FROM carried";

inline constexpr char const* record_modifier = "INSERT OR IGNORE INTO modifiers(name, version) VALUES(?1, ?2)";
inline constexpr char const* select_modifiers = "SELECT name, version FROM modifiers ORDER BY rowid";

inline constexpr char const* upsert_document = R"(
INSERT INTO documents(scope, type, id, last_user_modified, body) VALUES(?1, ?2, ?3, ?4, ?5)
ON CONFLICT(scope, type, id) DO UPDATE SET last_user_modified = excluded.last_user_modified, body = excluded.body)";
// The migrator's write: a document the target holds in a version at least as recent is kept.
inline constexpr char const* upsert_newer_document = R"(
INSERT INTO documents(scope, type, id, last_user_modified, body) VALUES(?1, ?2, ?3, ?4, ?5)
ON CONFLICT(scope, type, id) DO UPDATE SET last_user_modified = excluded.last_user_modified, body = excluded.body
WHERE excluded.last_user_modified > ifnull(documents.last_user_modified, ''))";
// A carry of older copies into a database in use: a document it holds with a newer mark is kept.
inline constexpr char const* upsert_unless_newer_held = R"(
INSERT INTO documents(scope, type, id, last_user_modified, body) VALUES(?1, ?2, ?3, ?4, ?5)
ON CONFLICT(scope, type, id) DO UPDATE SET last_user_modified = excluded.last_user_modified, body = excluded.body
WHERE ifnull(excluded.last_user_modified, '') >= ifnull(documents.last_user_modified, ''))";
inline constexpr char const* delete_document = "DELETE FROM documents WHERE scope = ?1 AND type = ?2 AND id = ?3";
inline constexpr char const* contains_document = "SELECT 1 FROM documents WHERE scope = ?1 AND type = ?2 AND id = ?3";
inline constexpr char const* select_body = "SELECT body FROM documents WHERE scope = ?1 AND type = ?2 AND id = ?3";
inline constexpr char const* select_bodies_by_last_user_modified = R"(
SELECT id, last_user_modified, body FROM documents WHERE scope = ?1 AND type = ?2 ORDER BY last_user_modified, id
LIMIT ?3)";
inline constexpr char const* upsert_summary = R"(
INSERT INTO summaries(scope, type, id, body) VALUES(?1, ?2, ?3, ?4)
ON CONFLICT(scope, type, id) DO UPDATE SET body = excluded.body)";
// Marks the summaries of the collection's documents that have none as wanted. A write of the text
// drops the mark with the summary, so a summary filled into a mark left since it was set is one
// of the text as it is.
inline constexpr char const* mark_summaries_wanted = R"(
INSERT OR IGNORE INTO summaries(scope, type, id, body)
SELECT scope, type, id, NULL FROM documents WHERE scope = ?1 AND type = ?2)";
inline constexpr char const* fill_wanted_summary =
    "UPDATE summaries SET body = ?4 WHERE scope = ?1 AND type = ?2 AND id = ?3 AND body IS NULL";
// The text of a document with a summary is not read: its overflow pages, most of a large
// document, stay on disk.
inline constexpr char const* select_listed_by_last_user_modified = R"(
SELECT d.id, s.body, CASE WHEN s.body IS NULL THEN d.body END, d.last_user_modified
FROM documents AS d LEFT JOIN summaries AS s ON s.scope = d.scope AND s.type = d.type AND s.id = d.id
WHERE d.scope = ?1 AND d.type = ?2 ORDER BY d.last_user_modified, d.id)";
// The same of a file without summaries.
inline constexpr char const* select_listed_without_summaries_by_last_user_modified = R"(
SELECT id, NULL, body, last_user_modified FROM documents WHERE scope = ?1 AND type = ?2
ORDER BY last_user_modified, id)";
// What a damaged file still names of a collection's rows, each way read alone: the index of the
// lists' order (which holds the mark and the id beside the row), the index of the ids (the one
// SQLite keeps for the table's unique key), and the table itself. A row is then read by its row
// number, which reaches the table's page of it without either index.
inline constexpr char const* select_rows_by_order_index = R"(
SELECT rowid, id, last_user_modified FROM documents INDEXED BY documents_by_last_user_modified
WHERE scope = ?1 AND type = ?2)";
inline constexpr char const* select_rows_by_id_index = R"(
SELECT rowid, id, NULL FROM documents INDEXED BY sqlite_autoindex_documents_1 WHERE scope = ?1 AND type = ?2)";
inline constexpr char const* select_rows_of_table = R"(
SELECT rowid, id, last_user_modified FROM documents NOT INDEXED WHERE scope = ?1 AND type = ?2)";
inline constexpr char const* select_mark_of_row =
    "SELECT last_user_modified FROM documents WHERE rowid = ?1 AND scope = ?2 AND type = ?3";
inline constexpr char const* select_body_of_row =
    "SELECT NULL, body FROM documents WHERE rowid = ?1 AND scope = ?2 AND type = ?3";
inline constexpr char const* select_listed_of_row = R"(
SELECT s.body, CASE WHEN s.body IS NULL THEN d.body END
FROM documents AS d LEFT JOIN summaries AS s ON s.scope = d.scope AND s.type = d.type AND s.id = d.id
WHERE d.rowid = ?1 AND d.scope = ?2 AND d.type = ?3)";
inline constexpr char const* select_documents_newer_than = R"(
SELECT id, last_user_modified, body FROM documents
WHERE scope = ?1 AND type = ?2 AND (?3 IS NULL OR last_user_modified > ?3)
ORDER BY last_user_modified, id)";
inline constexpr char const* select_collections = "SELECT DISTINCT scope, type FROM documents ORDER BY scope, type";
inline constexpr char const* count_documents =
    "SELECT scope, type, count(*) FROM documents GROUP BY scope, type ORDER BY scope, type";

inline constexpr char const* record_change =
    "INSERT INTO changes(scope, type, id, writer, at) VALUES(?1, ?2, ?3, ?4, unixepoch())";
inline constexpr char const* last_change = "SELECT ifnull(max(seq), 0) FROM changes";
inline constexpr char const* select_changes_after =
    "SELECT seq, scope, type, id, writer FROM changes WHERE seq > ?1 ORDER BY seq";
// The log holds only minutes of changes, so pruning it needs no index. The newest entry always
// stays: new entries number on from it, so sequence numbers never go back.
inline constexpr char const* prune_changes =
    "DELETE FROM changes WHERE at < unixepoch() - ?1 AND seq < (SELECT max(seq) FROM changes)";
inline constexpr char const* data_version = "PRAGMA data_version";

inline constexpr char const* select_watermark =
    "SELECT value FROM watermarks WHERE key = ?1 AND scope = ?2 AND type = ?3";
inline constexpr char const* store_watermark = R"(
INSERT INTO watermarks(key, scope, type, value) VALUES(?1, ?2, ?3, ?4)
ON CONFLICT(key, scope, type) DO UPDATE SET value = max(value, excluded.value))";

} // namespace osr::foundation::data::detail::sql
