#include "frame/start_request.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <QDir>

namespace frame {

namespace {

QString const request_key = QStringLiteral("request");
QString const open_request = QStringLiteral("open");
QString const file_key = QStringLiteral("file");
QString const import_database_key = QStringLiteral("import-database");
QString const answer_key = QStringLiteral("answer");

QByteArray line_of(QJsonObject const& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The path under `key`, empty when absent.
std::expected<QString, std::string> path_at(QJsonObject const& object, QString const& key)
{
    auto const value = object.value(key);
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        return std::unexpected("its '" + key.toStdString() + "' is no text");
    auto const path = value.toString();
    if (!QDir::isAbsolutePath(path) || path.contains(QChar(0)))
        return std::unexpected("its '" + key.toStdString() + "' is no absolute path");
    return path;
}

} // namespace

std::filesystem::path later_starts_socket(std::filesystem::path const& directory)
{
    return directory / "kivo.socket";
}

QByteArray encoded_request(StartRequest const& request)
{
    QJsonObject object{{request_key, open_request}};
    if (!request.file.isEmpty())
        object.insert(file_key, request.file);
    if (!request.import_database.isEmpty())
        object.insert(import_database_key, request.import_database);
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
    if (object.value(request_key) != QJsonValue(open_request))
        return std::unexpected(std::string("it asks for nothing Kivo does"));
    for (auto const& key : object.keys())
        if (key != request_key && key != file_key && key != import_database_key)
            return std::unexpected("it names '" + key.toStdString() + "', which Kivo does not know");
    auto file = path_at(object, file_key);
    if (!file)
        return std::unexpected(file.error());
    auto import_database = path_at(object, import_database_key);
    if (!import_database)
        return std::unexpected(import_database.error());
    return StartRequest{.file = std::move(*file), .import_database = std::move(*import_database)};
}

QByteArray encoded_answer(StartAnswer answer)
{
    switch (answer) {
    case StartAnswer::Done:
        return line_of({{answer_key, QStringLiteral("done")}});
    case StartAnswer::Waiting:
        return line_of({{answer_key, QStringLiteral("waiting")}});
    case StartAnswer::Refused:
        break;
    }
    return line_of({{answer_key, QStringLiteral("refused")}});
}

StartAnswer decoded_answer(QByteArray const& line)
{
    auto const answer = QJsonDocument::fromJson(line).object().value(answer_key).toString();
    if (answer == QLatin1String("done"))
        return StartAnswer::Done;
    if (answer == QLatin1String("waiting"))
        return StartAnswer::Waiting;
    return StartAnswer::Refused;
}

} // namespace frame
