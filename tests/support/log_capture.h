#pragma once

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kivo::test {

// Collects every message logged through any category while it exists.
class LogCapture {
public:
    struct Line {
        std::string category;
        spdlog::level::level_enum level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(LogCapture const&) = delete;
    LogCapture& operator=(LogCapture const&) = delete;

    [[nodiscard]] std::vector<Line> lines() const;
    [[nodiscard]] std::vector<std::string> texts() const;
    // True when some message equals `text` exactly.
    [[nodiscard]] bool contains(std::string const& text) const;
    [[nodiscard]] std::size_t count(std::string const& text) const;
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

} // namespace kivo::test
