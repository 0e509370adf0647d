#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::persistence {

// The translation ids of the errors a persistor reports to the user.
namespace error_id {
inline constexpr char const* io_read = "persistence-error-io-read";
inline constexpr char const* io_write = "persistence-error-io-write";
inline constexpr char const* invalid_file_content = "persistence-invalid-file-content";
inline constexpr char const* not_a_document = "persistence-error-not-a-document";
// Takes one argument (%1): the most content a file may hold, in MB.
inline constexpr char const* too_large = "persistence-error-too-large";
inline constexpr char const* newer_version = "persistence-error-newer-version";
inline constexpr char const* unsupported_type = "persistence-error-unsupported-type";
// Takes one argument (%1): the creator name or version of the file.
inline constexpr char const* data_from_another_mother = "persistence-error-data-from-another-mother";
} // namespace error_id

// Reads and writes the files of a document file and keeps the user-facing text of the last
// failure, a translated error id.
class Persistor {
public:
    Persistor() = default;
    virtual ~Persistor();
    Persistor(Persistor const&) = delete;
    Persistor& operator=(Persistor const&) = delete;

    [[nodiscard]] QString error() const;
    void set_error(QString text);
    void clear_error();

    // The whole file; nothing (and the io-read error) when it cannot be read.
    [[nodiscard]] std::optional<std::string> read_file(std::filesystem::path const& path);
    // Writes `bytes` as the whole file, replacing it only once they are all written; false (and the
    // io-write error) when that fails, the earlier file then left as it was.
    [[nodiscard]] bool write_file(std::string_view bytes, std::filesystem::path const& path);

private:
    QString error_;
};

namespace detail {
// The bytes of a file, or nothing when it cannot be read (logged).
std::optional<std::string> read_bytes(std::filesystem::path const& path);
// Writes a whole file through a file beside it that replaces it at the end; false when that
// fails (logged), the earlier file then untouched.
bool write_bytes(std::string_view bytes, std::filesystem::path const& path);
} // namespace detail

} // namespace osr::foundation::data::persistence
