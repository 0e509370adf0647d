#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace osr::foundation::data::detail {

// The migration steps of the documents that one load of a collection reads, for one log line per
// load instead of a line for every step of every document: a first start over thousands of older
// documents would otherwise fill the log with them. Steps taken where no tally counts (a file
// that is opened, a single document) are logged one by one as ever.
class MigrationTally {
public:
    // While it lives, the migration steps taken on this thread count into the tally.
    class Counting {
    public:
        explicit Counting(MigrationTally& tally);
        ~Counting();
        Counting(Counting const&) = delete;
        Counting& operator=(Counting const&) = delete;

    private:
        MigrationTally* previous_;
    };

    // The tally counting the steps of this thread; none outside a Counting.
    [[nodiscard]] static MigrationTally* current();

    // One step of a document of `kind` ("protocol", "assay") from `from_version` to the next.
    void count_step(std::string_view kind, std::string_view from_version);
    void add_documents(std::size_t migrated);
    // Logs the collection's line when anything was migrated, and starts over.
    void log(std::string const& scope, std::string const& type);

private:
    std::mutex mutex_;
    // Steps by the kind of document and the version left, in the versions' order.
    std::map<std::pair<std::string, unsigned>, std::size_t> steps_;
    std::size_t documents_ = 0;
};

} // namespace osr::foundation::data::detail
