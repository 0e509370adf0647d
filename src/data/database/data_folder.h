#pragma once

// The files of a data folder: the database and what is kept beside it, each named here once. Start-
// up makes the application's folder once and hands it to every part that reads or writes beside
// the database, so that no two parts spell a name of it apart.

#include <filesystem>
#include <string>
#include <string_view>

namespace data::database {

// The application's own document database: "kivo_db" in the data location "Ostrel/Kivo".
inline constexpr std::string_view application_database_name = "kivo_db";

class DataFolder {
public:
    // The folder `directory` with the database `database_name` in it.
    explicit DataFolder(std::filesystem::path directory,
                        std::string database_name = std::string(application_database_name));

    // The application's data folder: the data location "Ostrel/Kivo" with "kivo_db" in it.
    [[nodiscard]] static DataFolder application();

    [[nodiscard]] std::filesystem::path const& directory() const { return directory_; }
    [[nodiscard]] std::string const& database_name() const { return database_name_; }

    // The database's own folder, "<name>.cblite2", which holds its files only.
    [[nodiscard]] std::filesystem::path database() const;
    // The note of a damage an earlier run's check of every page found.
    [[nodiscard]] std::filesystem::path damage_note() const;
    // The mark of a carry from a damaged database that has not ended (carry_mark.h).
    [[nodiscard]] std::filesystem::path carry_mark() const;
    // What a start told of a carry, until the user has seen it (carry_notice.h).
    [[nodiscard]] std::filesystem::path carry_notice() const;
    // Where later starts find the running Kivo's socket, or that it has none (a note of the run).
    [[nodiscard]] std::filesystem::path later_starts_note() const;

    // The start of the names of a carry's scratch copies, "<name>.carrying-": folders in the data
    // folder, beside the kept one.
    [[nodiscard]] std::string scratch_copy_prefix() const;
    // The folder a damaged database is kept in, "<name>.damaged-<time>.cblite2", with "-<attempt>"
    // after the time from the second attempt on.
    [[nodiscard]] std::filesystem::path kept_folder(std::string_view time, int attempt = 1) const;
    // Whether `folder` is a name the kept folder may have: a name read from the disk must not
    // steer a start's moves or its words anywhere else.
    [[nodiscard]] bool is_kept_folder_name(std::string const& folder) const;

private:
    [[nodiscard]] std::filesystem::path beside(std::string_view suffix) const;

    std::filesystem::path directory_;
    std::string database_name_;
};

} // namespace data::database
