/*
 * Turns the requests and answers exchanged between a later start and the running Kivo into single
 * lines of JSON and back. The two directions fail differently: a request that breaks a rule comes
 * back as an error text, while an unreadable answer becomes a refusal. Encoders and decoders share
 * the keys and word tables below, so both ends stay in step. Nothing here keeps state or touches
 * the socket; the order of the conversation is up to the callers.
 */
#include "frame/start_request.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <array>
#include <utility>

namespace frame {

namespace {

QString const request_key = QStringLiteral("request");
QString const open_request = QStringLiteral("open");
QString const go_request = QStringLiteral("go");
// This key and the next serve both directions: in a request they hold a path, in an answer an
// outcome object.
QString const file_key = QStringLiteral("file");
QString const import_database_key = QStringLiteral("import-database");
QString const activation_token_key = QStringLiteral("activation-token");
QString const answer_key = QStringLiteral("answer");
QString const result_key = QStringLiteral("result");
QString const reason_key = QStringLiteral("reason");

// The words of the answers, in the order of StartAnswer::Kind.
std::array<QLatin1String, 6> const answer_words{QLatin1String("refused"), QLatin1String("waiting"),
                                                QLatin1String("repairing"), QLatin1String("ready"),
                                                QLatin1String("done"), QLatin1String("ended")};
// The words of the results, in the order of Outcome::Result.
std::array<QLatin1String, 3> const result_words{QLatin1String("done"), QLatin1String("partly"),
                                                QLatin1String("not-done")};

QByteArray line_of(QJsonObject const& object)
{
    // Compact output has no line breaks and JSON escapes those inside strings, so the newline
    // added here is the only one and marks the end of the message.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The text under `key`, empty when absent.
std::expected<QString, std::string> text_at(QJsonObject const& object, QString const& key)
{
    auto const value = object.value(key);
    // Only a missing key counts as absent; an explicit JSON null is defined, so it fails the text
    // check below.
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::unexpected("its '" + key.toStdString() + "' is no text");
    return value.toString();
}

// The path under `key`, empty when absent.
std::expected<QString, std::string> path_at(QJsonObject const& object, QString const& key)
{
    auto path = text_at(object, key);
    // An absent key passes as an empty path, but a key that is present with "" is refused, since
    // an empty path is not absolute. An embedded null character is refused too, as it would cut
    // the path short in C interfaces.
    if (path && object.contains(key) && (!QDir::isAbsolutePath(*path) || path->contains(QChar(0))))
        return std::unexpected("its '" + key.toStdString() + "' is no absolute path");
    return path;
}

// A token is the desktop's, handed on as it is: it may be any text but a long one or one with
// control characters, which no desktop gives.
std::expected<QString, std::string> token_at(QJsonObject const& object)
{
    auto token = text_at(object, activation_token_key);
    if (token
        && (token->size() > activation_token_limit
            || std::ranges::any_of(*token, [](QChar c) { return c.category() == QChar::Other_Control; })))
        return std::unexpected(std::string("its 'activation-token' is no token"));
    return token;
}

QJsonObject object_of(Outcome const& outcome)
{
    // The enum value is the index into the words, so Partly, 1, is written as "partly"; reordering
    // either side alone would change the meaning of messages.
    QJsonObject object{{result_key, result_words.at(static_cast<std::size_t>(outcome.result))}};
    if (!outcome.reason.isEmpty())
        object.insert(reason_key, outcome.reason);
    return object;
}

// Nothing readable is taken for a thing that was not done.
Outcome outcome_of(QJsonValue const& value)
{
    // A value that is no object yields an empty one, whose empty word matches no result and so
    // ends as NotDone.
    auto const object = value.toObject();
    auto const word = object.value(result_key).toString();
    auto const found = std::ranges::find(result_words, word);
    return {.result = found == result_words.end() ? Outcome::Result::NotDone
                                                  : static_cast<Outcome::Result>(found - result_words.begin()),
            .reason = object.value(reason_key).toString()};
}

} // namespace

QByteArray encoded_request(StartRequest const& request)
{
    QJsonObject object{{request_key, open_request}};
    // Empty fields are left out, not written as "", because the decoder refuses an empty path
    // under a present key.
    if (!request.file.isEmpty())
        object.insert(file_key, request.file);
    if (!request.import_database.isEmpty())
        object.insert(import_database_key, request.import_database);
    if (!request.activation_token.isEmpty())
        object.insert(activation_token_key, request.activation_token);
    return line_of(object);
}

std::expected<StartRequest, std::string> decoded_request(QByteArray const& line)
{
    QJsonParseError error;
    auto const document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected("it is no JSON: " + error.errorString().toStdString());
    if (!document.isObject())
        return std::unexpected(std::string("it is no JSON object"));
    auto const object = document.object();
    // A missing key compares unequal as well, and a go is turned away here: it has its own check
    // in is_go.
    if (object.value(request_key) != QJsonValue(open_request))
        return std::unexpected(std::string("it asks for nothing Kivo does"));
    // One unknown name refuses the whole request, so none is carried out with a part of it
    // silently ignored.
    for (auto const& key : object.keys())
        if (key != request_key && key != file_key && key != import_database_key && key != activation_token_key)
            return std::unexpected("it names '" + key.toStdString() + "', which Kivo does not know");
    auto file = path_at(object, file_key);
    if (!file)
        return std::unexpected(file.error());
    auto import_database = path_at(object, import_database_key);
    if (!import_database)
        return std::unexpected(import_database.error());
    auto token = token_at(object);
    if (!token)
        return std::unexpected(token.error());
    return StartRequest{
        .file = std::move(*file), .import_database = std::move(*import_database), .activation_token = std::move(*token)};
}

QByteArray encoded_go()
{
    return line_of({{request_key, go_request}});
}

bool is_go(QByteArray const& line)
{
    auto const document = QJsonDocument::fromJson(line);
    // The whole object must match, so a go with an additional key does not count; unreadable JSON
    // gives a document that is no object.
    return document.isObject() && document.object() == QJsonObject{{request_key, go_request}};
}

QByteArray encoded_answer(StartAnswer const& answer)
{
    QJsonObject object{{answer_key, answer_words.at(static_cast<std::size_t>(answer.kind))}};
    // Outcomes are written for whichever kind carries them, but decoded_answer reads them only
    // with Done.
    if (answer.file)
        object.insert(file_key, object_of(*answer.file));
    if (answer.import_database)
        object.insert(import_database_key, object_of(*answer.import_database));
    return line_of(object);
}

StartAnswer decoded_answer(QByteArray const& line)
{
    auto const object = QJsonDocument::fromJson(line).object();
    auto const found = std::ranges::find(answer_words, object.value(answer_key).toString());
    // Broken JSON, a missing key and an unknown word all end here, and the default answer is
    // Refused.
    if (found == answer_words.end())
        return {};
    // The position in the table becomes the kind: "ready" is found at 3, which is Kind::Ready.
    StartAnswer answer{.kind = static_cast<StartAnswer::Kind>(found - answer_words.begin())};
    if (answer.kind != StartAnswer::Kind::Done)
        return answer;
    // Presence alone decides that there is an outcome: a malformed value under the key still gives
    // one, NotDone, instead of none.
    if (object.contains(file_key))
        answer.file = outcome_of(object.value(file_key));
    if (object.contains(import_database_key))
        answer.import_database = outcome_of(object.value(import_database_key));
    return answer;
}

} // namespace frame
