#pragma once

// The protocol-side enumerations, shared by the protocol documents, the conversions to the
// computing side and the user interface, which sees this namespace as "Protocol" and, for the
// plate layout's neighbour directions, also as "Data". The values are stored and compared by
// number: never renumber them.

#include <QObject>

namespace data::protocol {
Q_NAMESPACE

enum class MeasurementMethod : int { Endpoint = 0, Kinetic = 1 };
Q_ENUM_NS(MeasurementMethod)

enum class Evaluation : int { NoEvaluation = 0, Quantitative = 1, Qualitative = 2 };
Q_ENUM_NS(Evaluation)

enum class Analysis : int { NoAnalysis = 0, Direct = 1, Regression = 2 };
Q_ENUM_NS(Analysis)

enum class TimeUnit : int { Seconds = 0, Minutes = 1, Hours = 2 };
Q_ENUM_NS(TimeUnit)

// No fitting is -1, so that 0..7 index the fitting methods.
enum class FittingMode : int {
    NoFitting = -1,
    PointToPoint = 0,
    LinearRegression = 1,
    FourPLRegression = 2,
    FivePLRegression = 3,
    QuadraticRegression = 4,
    CubicRegression = 5,
    NaturalSplineInterpolation = 6,
    LogLinPointToPoint = 7,
};
Q_ENUM_NS(FittingMode)

enum class WeightMode : int { Unit = 0, InverseY = 1, InverseYSquared = 2 };
Q_ENUM_NS(WeightMode)

// The value name is also the text under which a part's restriction flags are stored.
enum class RestrictionKey : int {
    ProtocolName = 0,
    ProtocolDescription = 1,
    ManualLink = 2,
    Supplier = 3,
    Logo = 4,
    Wavelength = 5,
    MeasurementMethod = 6,
    AutomaticMeasurement = 7,
    EvaluationMethod = 8,
    AssayValidation = 9,
    CustomWorkflow = 10,
    FilterSet = 11,
    FluorescenceIntegrationTime = 12,
    ReadoutOrientation = 13,
    PlateLayout = 14,
    AssayKnownComponents = 15,
    AssayUnknownComponents = 16,
    AssayControlComponents = 17,
};
Q_ENUM_NS(RestrictionKey)

// Which neighbours of a well hold the same component row; a bit mask of these values.
enum NeighborDirection { NoNeighbors = 0, TopNeighbor = 1, RightNeighbor = 2, BottomNeighbor = 4, LeftNeighbor = 8 };
Q_ENUM_NS(NeighborDirection)

} // namespace data::protocol
