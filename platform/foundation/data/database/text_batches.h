#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace osr::foundation::data::detail {

// Hands what a read adds to `take` a batch of `size` at a time, and the rest when the read ends.
// The taker owns each batch while it holds it.
template<class Text>
class TextBatches {
public:
    TextBatches(std::size_t size, std::function<void(std::vector<Text>& texts)> const& take) : size_(size), take_(take)
    {
        batch_.reserve(size);
    }

    void add(Text text)
    {
        batch_.push_back(std::move(text));
        if (batch_.size() == size_)
            hand_over();
    }

    void finish()
    {
        if (!batch_.empty())
            hand_over();
    }

private:
    void hand_over()
    {
        take_(batch_);
        batch_.clear();
    }

    std::size_t size_;
    std::function<void(std::vector<Text>& texts)> const& take_;
    std::vector<Text> batch_;
};

} // namespace osr::foundation::data::detail
