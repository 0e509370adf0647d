#include "foundation/data/persistence/persistor.h"

#include "foundation/logging/logger.h"

#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

#include <fstream>
#include <system_error>
#include <iterator>
#include <utility>

namespace osr::foundation::data::persistence {

namespace detail {

std::optional<std::string> read_bytes(std::filesystem::path const& path)
{
    std::error_code error;
    std::ifstream in;
    // A folder opens as a stream too, and reads as empty: only a regular file is a file here.
    if (std::filesystem::is_regular_file(path, error))
        in.open(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        logging::detail::logger(log_c_foundation())->error("Could not read file '{}'", path.string());
        return std::nullopt;
    }
    return bytes;
}

// The bytes go to a file beside the target, which replaces it only once they are all written and
// flushed: a write that fails (a full disk, a lost drive) leaves the earlier file as it was. The
// flush is asked for before the commit, which would not see it fail.
bool write_bytes(std::string_view bytes, std::filesystem::path const& path)
{
    // A device or a pipe is no file to replace: the bytes would land beside it and the file
    // written would take its place.
    std::error_code error;
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        logging::detail::logger(log_c_foundation())->error("Could not write file '{}': it is no regular file", path.string());
        return false;
    }
    QSaveFile file(QFile::decodeName(path.c_str()));
    auto const size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.flush() && file.commit())
        return true;
    logging::detail::logger(log_c_foundation())
        ->error("Could not write file '{}': {}", path.string(), file.errorString().toStdString());
    return false;
}

} // namespace detail

Persistor::~Persistor() = default;

QString Persistor::error() const
{
    return error_;
}

void Persistor::set_error(QString text)
{
    error_ = std::move(text);
}

void Persistor::clear_error()
{
    error_.clear();
}

std::optional<std::string> Persistor::read_file(std::filesystem::path const& path)
{
    auto bytes = detail::read_bytes(path);
    if (!bytes)
        set_error(qtTrId(error_id::io_read));
    return bytes;
}

bool Persistor::write_file(std::string_view bytes, std::filesystem::path const& path)
{
    if (detail::write_bytes(bytes, path))
        return true;
    set_error(qtTrId(error_id::io_write));
    return false;
}

} // namespace osr::foundation::data::persistence
