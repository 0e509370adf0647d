#include "data/persistence/serializable_data_persistor.h"

#include "foundation/logging/logger.h"

namespace osr::foundation::data::persistence::detail {

namespace {

auto log()
{
    return logging::detail::logger(log_c_foundation());
}

// The fewest bytes of text a value of a real document takes on average: the numbers of a kinetic
// result with their times and units, the densest document there is, take about 17.
constexpr std::uint64_t text_per_value = 16;

} // namespace

json::TreeLimits file_tree_limits(std::uint64_t content_limit)
{
    return {.max_values = content_limit / text_per_value};
}

void report_incompatibility(ZipBasePersistor& persistor, DocumentMeta const& meta, std::string const& argument)
{
    // Without a translation the text is the bare id, which has no place for the argument.
    auto text = qtTrId(error_id::data_from_another_mother);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(QString::fromStdString(argument));
    persistor.set_error(text);
    log()->warn("File is incompatible. Created by {}({})", meta.creator_name, meta.creator_version);
}

std::string content_text(std::string const& bytes)
{
    return bytes.substr(0, bytes.find('\0'));
}

void report_missing_content(ZipBasePersistor& persistor)
{
    persistor.set_error(qtTrId(error_id::invalid_file_content));
}

void report_unreadable_content(ZipBasePersistor& persistor, char const* reason)
{
    log()->error("An error occoured during deserialization of content file: {}", reason);
    report_missing_content(persistor);
}

void report_newer_content(ZipBasePersistor& persistor, char const* reason)
{
    log()->error("An error occoured during deserialization of content file: {}", reason);
    persistor.set_error(qtTrId(error_id::newer_version));
}

void report_unwritable_content(ZipBasePersistor& persistor, char const* reason)
{
    log()->error("The document cannot be written to a file: {}", reason);
    persistor.set_error(qtTrId(error_id::io_write));
}

} // namespace osr::foundation::data::persistence::detail
