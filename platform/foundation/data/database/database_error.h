#pragma once

#include <stdexcept>
#include <string>

namespace osr::foundation::data {

// Why an operation on a database failed, as far as whoever tells the user needs to know: a damaged
// file is set aside and replaced, the others are told in words of their own.
enum class DatabaseFailure {
    Damaged,       // a damaged page, or a file that is no database file
    DiskFull,      // no space left where the database lives
    NoPermission,  // the files or their folder may not be read or written
    ForeignLayout, // the folder or the file belongs to another program or a newer layout
    Other,
};

// The error a database operation raises: what() is for the log; failure() says what kind it is.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(DatabaseFailure failure, std::string const& what) : std::runtime_error(what), failure_(failure) {}
    [[nodiscard]] DatabaseFailure failure() const { return failure_; }

private:
    DatabaseFailure failure_;
};

// The failure of an error a database operation raised, of whatever kind it is.
[[nodiscard]] DatabaseFailure failure_of(std::exception const& error);

} // namespace osr::foundation::data
