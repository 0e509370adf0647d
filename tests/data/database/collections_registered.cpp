// The binary's tests keep their documents in collections registered as the reader models register
// theirs at start-up: the carry of a damaged database and the import take what is registered. A
// text of them is a document when it is a JSON object with an id; one that says "refused" is not,
// as a text the models' checks refuse.

#include "before_tests.h"
#include "collections_registered.h"

#include "foundation/data/database/stored_collections.h"

#include <nlohmann/json.hpp>

namespace kivo::test::database {

namespace {

std::optional<std::string> problem_of_test_text(std::string const& text)
{
    auto const json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !(json.contains("id") || json.contains("common")))
        return "it is no test document";
    if (json.value("text", std::string()) == "refused")
        return "its kind refuses it";
    return std::nullopt;
}

void register_test_collections()
{
    for (auto const& [scope, type] : registered_collections)
        osr::foundation::data::register_stored_collection({std::string(scope), std::string(type), &problem_of_test_text});
}

[[maybe_unused]] bool const collections_registered = before_tests(&register_test_collections);

} // namespace

} // namespace kivo::test::database
