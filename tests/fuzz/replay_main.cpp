// The main of a fuzz target built without libFuzzer: feeds every file of the folders (or the files)
// it is given to the target's entry point, once each, in name order. An input that crashes the
// entry point or makes it abort ends the process abnormally, so the test running it fails; the
// last "Running" line names that input, and the stack printed below it the place; a hang prints
// every thread's stack under that input's name before CTest's timeout.
//   fuzz_replay_<target> <seed folder or file>...

#include "test_watchdog.h"

#include "foundation/stacks/stack_printer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* bytes, std::size_t size);
// Only some targets prepare their process; libFuzzer calls this when the target defines it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputs_of(char const* const* arguments, int count)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 0; i < count; ++i) {
        std::filesystem::path const argument(arguments[i]);
        if (!std::filesystem::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (auto const& entry : std::filesystem::directory_iterator(argument))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::ranges::sort(files);
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    return inputs;
}

bool read_file(std::filesystem::path const& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && in.is_open();
}

// The input being replayed, for the stacks of a hang or a crash.
std::array<char, 4096> running_input{};

char const* running()
{
    return running_input.data();
}

} // namespace

int main(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    kivo::test::watch_for_hangs(&running);
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);
    auto const inputs = inputs_of(argv + 1, argc - 1);
    if (inputs.empty()) {
        std::fprintf(stderr, "No inputs: give seed folders or files\n");
        return 2;
    }
    std::string bytes;
    for (auto const& input : inputs) {
        if (!read_file(input, bytes)) {
            std::fprintf(stderr, "Cannot read %s\n", input.c_str());
            return 2;
        }
        std::fprintf(stderr, "Running %s (%zu bytes)\n", input.c_str(), bytes.size());
        std::snprintf(running_input.data(), running_input.size(), "%s", input.c_str());
        // A copy of exactly the input's size, as libFuzzer hands it, so that a read past its end
        // reaches no other bytes of ours.
        std::vector<std::uint8_t> const copy(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(copy.data(), copy.size());
    }
    std::fprintf(stderr, "Done: %zu inputs\n", inputs.size());
    return 0;
}
