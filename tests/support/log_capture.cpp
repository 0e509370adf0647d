/*
 * Holds a copy of each message that reaches a sink registered from the capture's construction to
 * its destruction. Queries work on a snapshot taken under the sink's mutex, so the caller can go
 * through the result while other threads keep logging.
 */
#include "log_capture.h"

#include "foundation/logging/sinks.h"

#include <algorithm>

namespace kivo::test {

class LogCapture::Sink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<Line> snapshot()
    {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear()
    {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    // The base sink calls this with mutex_ already held, so locking here would deadlock. Name and
    // payload are views that last only for the call, hence the string copies.
    void sink_it_(spdlog::details::log_msg const& message) override
    {
        lines_.push_back({std::string(message.logger_name.begin(), message.logger_name.end()), message.level,
                          std::string(message.payload.begin(), message.payload.end())});
    }
    void flush_() override {}

private:
    std::vector<Line> lines_;
};

LogCapture::LogCapture()
    : sink_(std::make_shared<Sink>())
{
    osr::foundation::logging::detail::add_sink(sink_);
}

LogCapture::~LogCapture()
{
    osr::foundation::logging::detail::remove_sink(sink_);
}

std::vector<LogCapture::Line> LogCapture::lines() const
{
    return sink_->snapshot();
}

std::vector<std::string> LogCapture::texts() const
{
    std::vector<std::string> result;
    for (auto& line : sink_->snapshot())
        result.push_back(std::move(line.text));
    return result;
}

bool LogCapture::contains(std::string const& text) const
{
    return count(text) > 0;
}

std::size_t LogCapture::count(std::string const& text) const
{
    // Whole texts are compared: of "a", "ab" and "a", count("a") gives 2.
    auto const all = texts();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
}

void LogCapture::clear()
{
    sink_->clear();
}

} // namespace kivo::test
