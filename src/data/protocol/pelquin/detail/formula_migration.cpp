/*
 * Rewrites label variables in formula texts in place, one function for each schema step.
 */
#include "data/protocol/pelquin/detail/formula_migration.h"

#include "utility/byte_strings.h"

namespace data::protocol::pelquin::detail {

// Meant for one run per text: a second would turn Standard_1 into Standard_1_1.
void number_standard_and_dilution(std::string& formula)
{
    utility::replace_all_case_insensitive(formula, "Standard", "Standard_1");
    utility::replace_all_case_insensitive(formula, "DILUTION", "DILUTION[0]");
}

void shorten_blank_and_standards(std::string& formula)
{
    utility::replace_all_case_insensitive(formula, "Blank", "BK");
    // The prefix must be shortened before the decrement looks for it: Standard_2 becomes ST_2,
    // then ST_1.
    utility::replace_all_case_insensitive(formula, "Standard_", "ST_");
    utility::decrement_numbers_after_prefix_case_insensitive(formula, "ST_");
}

} // namespace data::protocol::pelquin::detail
