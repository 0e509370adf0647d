#include "data/assay/formula_failure.h"

#include <QtGlobal>

namespace data::assay {

namespace {

using Code = osr::foundation::math::Formula::ErrorCode;

enum class Failure { MissingValue, NoFiniteValue, WrongType, UnknownVariable, Unreadable, Evaluation };

Failure failure_of(osr::foundation::math::Formula::Error const& error)
{
    switch (static_cast<Code>(error.code)) {
    case Code::MissingValue: return Failure::MissingValue;
    case Code::NoFiniteValue: return Failure::NoFiniteValue;
    case Code::WrongType: return Failure::WrongType;
    case Code::UnknownVariable: return Failure::UnknownVariable;
    case Code::Syntax:
    case Code::TooLong:
    case Code::TooDeep:
    case Code::NoExpression: return Failure::Unreadable;
    case Code::Evaluation: break;
    }
    return Failure::Evaluation;
}

// What a criterion beside its outcome and a result cell in place of its value say.
struct FailureIds {
    char const* criterion;
    char const* value;
};

FailureIds ids_of(Failure failure)
{
    switch (failure) {
    case Failure::MissingValue:
        //% "A value it compares is missing: a reading, or the blank to correct it with."
        return {QT_TRID_NOOP("validation-reason-missing-value"),
                //% "Out of Range: a value the formula uses is missing"
                QT_TRID_NOOP("quantity-out-of-range-missing-value")};
    case Failure::NoFiniteValue:
        //% "It divides by zero or gives a number beyond any value."
        return {QT_TRID_NOOP("validation-reason-no-finite-value"),
                //% "Out of Range: division by zero or a number beyond any value"
                QT_TRID_NOOP("quantity-out-of-range-no-finite-value")};
    case Failure::WrongType:
        //% "It gives neither pass nor fail: write it as a comparison."
        return {QT_TRID_NOOP("validation-reason-wrong-type"),
                //% "Out of Range: the formula gives no number"
                QT_TRID_NOOP("quantity-out-of-range-wrong-type")};
    case Failure::UnknownVariable:
        //% "It names a value this result does not have."
        return {QT_TRID_NOOP("validation-reason-unknown-variable"),
                //% "Out of Range: the formula names a value this result does not have"
                QT_TRID_NOOP("quantity-out-of-range-unknown-variable")};
    case Failure::Unreadable:
        //% "It cannot be read as a formula."
        return {QT_TRID_NOOP("validation-reason-unreadable"),
                //% "Out of Range: the formula cannot be read"
                QT_TRID_NOOP("quantity-out-of-range-unreadable")};
    case Failure::Evaluation: break;
    }
    //% "It cannot be evaluated with this result's values, such as a reading past the last one."
    return {QT_TRID_NOOP("validation-reason-evaluation"),
            //% "Out of Range: the formula cannot be evaluated with these readings"
            QT_TRID_NOOP("quantity-out-of-range-evaluation")};
}

} // namespace

char const* criterion_failure_id(osr::foundation::math::Formula::Error const& error)
{
    return ids_of(failure_of(error)).criterion;
}

char const* value_failure_id(osr::foundation::math::Formula::Error const& error)
{
    return ids_of(failure_of(error)).value;
}

std::string formula_failure_message(osr::foundation::math::Formula::Error const& error)
{
    if (!error.message.empty())
        return error.message;
    if (failure_of(error) == Failure::WrongType)
        return "The formula gives another kind of value than is needed here.";
    return "The formula gives no value.";
}

} // namespace data::assay
