#pragma once

#include "data/database/data_folder.h"
#include "frame/later_start_socket.h"

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kivo::test {

// A home of its own for real starts of the application (KivoStart), whose data folder may hold a
// copy of a database.
struct KivoHome {
    KivoHome() = default;
    explicit KivoHome(std::filesystem::path const& database) { put(database); }
    void put(std::filesystem::path const& database) const
    {
        std::filesystem::create_directories(data());
        std::filesystem::copy(database, data(), std::filesystem::copy_options::recursive);
    }
    // The application's data folder, where its database and log are.
    [[nodiscard]] std::filesystem::path data() const
    {
        return folder.filePath(QStringLiteral("xdg_data_home/Ostrel/Kivo")).toStdString();
    }
    QTemporaryDir folder;
};

// Where the Kivo that runs over `data` listens for later starts, as it noted in its data folder;
// empty while none does.
inline std::filesystem::path later_start_socket(std::filesystem::path const& data)
{
    auto const reached = frame::reached_at(data::database::DataFolder(data));
    return reached ? reached->socket.value_or(std::filesystem::path()) : std::filesystem::path();
}

// What a start appends to the log file of its data folder, where the notices are logged.
class StartLog {
public:
    explicit StartLog(std::filesystem::path const& data) : file_(data / "Kivo.log")
    {
        std::error_code error;
        from_ = std::filesystem::file_size(file_, error);
        if (error)
            from_ = 0;
    }
    [[nodiscard]] QString text() const
    {
        std::ifstream in(file_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from_));
        return QString::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    }

private:
    std::filesystem::path file_;
    std::uintmax_t from_ = 0;
};

} // namespace kivo::test
