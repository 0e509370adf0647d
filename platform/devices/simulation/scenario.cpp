/*
 * Turns a JSON description into a Scenario and computes the readings that simulated devices report
 * from it. Parsing starts from the default scenario, puts the base channels in first and the
 * remaining keys over them, and gives up at the first failure with a text that names the offending
 * key. A channel lookup prefers an entry for that wavelength or filter set and falls back to the
 * base response. A reading then comes from the response, the concentration and the cycle alone,
 * with noise hashed from the seed and those keys instead of drawn from a generator, so the order
 * of readings does not matter.
 */
#include "devices/simulation/scenario.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

// JSON form (every key optional):
// {
//   "seed": 7, "noise": 0.01,
//   "absorbance":   {"offset": 0.05, "slope": 0.02, "growth_per_cycle": 0.02},
//                                                      every wavelength, the default's 450 nm too
//   "fluorescence": {"response": {"model": "4pl", "a": 50, "b": 1.2, "c": 10, "d": 30000}},
//                                                      a sigmoid in place of offset and slope (the
//                                                      default fluorescence is one); {"model":
//                                                      "linear"} goes back to offset and slope;
//                                                      every filter set, the default's 1 too
//   "wavelengths":  {"450": {"slope": 0.03}},          per wavelength, over "absorbance"
//   "filter_sets":  {"1": {"offset": 80}},             per reader filter-set index, over "fluorescence"
//   "plate":        {"A1": 0, "B4": 12.5},             concentrations over the standard plate
//   "cuvettes":     [0, 10, 20, 5]                     concentrations in insertion order
// }

namespace osr::devices::simulation {

namespace {

// Indexed by plate row without a bounds check in the constructor, so it needs one entry per row:
// 96 wells / 12 columns = 8.
constexpr std::array standard_concentrations{100.0, 50.0, 25.0, 12.5, 6.25, 3.125, 1.5625, 0.78125};

// Spreads a change in one input bit over the whole result, so that neighbouring wells, channels
// and cycles get unrelated noise. The sum and products rely on unsigned wrap-around, which C++
// defines.
std::uint64_t mix(std::uint64_t value)
{
    // splitmix64: cheap, well spread, and the same on every platform.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31U);
}

// {"model": "linear"} or {"model": "4pl", "a": .., "b": .., "c": .., "d": ..}, every parameter
// given; c must be above 0, as the curve divides by it.
std::expected<std::optional<FourParameterLogistic>, QString> read_response(QJsonValue const& value, QString const& where)
{
    if (!value.isObject())
        return std::unexpected(QStringLiteral("%1 is not an object").arg(where));
    // A mutable copy: each known key is taken out as it is read, so whatever is left at the end is
    // unknown.
    auto object = value.toObject();
    // A missing or non-text model becomes an empty string here and is turned down by the next
    // test.
    auto const model = object.take(QLatin1String("model")).toString();
    if (model != QLatin1String("linear") && model != QLatin1String("4pl"))
        return std::unexpected(QStringLiteral("%1.model is neither \"linear\" nor \"4pl\"").arg(where));
    // Reads the first remaining key, so it may be called only while the object is not empty.
    auto const unknown_key = [&] { return QStringLiteral("Unknown key %1.%2").arg(where, object.begin().key()); };
    if (model == QLatin1String("linear")) {
        if (!object.isEmpty())
            return std::unexpected(unknown_key());
        // A success without a curve, unlike the unexpected values above: read_channel stores it
        // and so removes a curve inherited from the base.
        return std::nullopt;
    }
    FourParameterLogistic curve;
    std::array const parameters{std::pair{"a", &curve.a}, std::pair{"b", &curve.b}, std::pair{"c", &curve.c},
                                std::pair{"d", &curve.d}};
    // The targets point into `curve`, so the loop fills it in place. With several parameters
    // missing, the first in the order a, b, c, d is reported.
    for (auto const& [name, target] : parameters) {
        auto const parameter = object.take(QLatin1String(name));
        if (!parameter.isDouble())
            return std::unexpected(QStringLiteral("%1.%2 is not a number").arg(where, QLatin1String(name)));
        *target = parameter.toDouble();
    }
    if (!object.isEmpty())
        return std::unexpected(unknown_key());
    // Written as a negation so that a not-a-number would be turned down as well.
    if (!(curve.c > 0.0))
        return std::unexpected(QStringLiteral("%1.c is not above 0").arg(where));
    return curve;
}

// Lays the given keys over `base`, which is a copy, and returns a complete response. For example
// {"slope": 0.03} over offset 0.05, slope 0.02 and growth 0.02 gives 0.05, 0.03 and 0.02. On
// failure the caller's response is unchanged.
std::expected<ChannelResponse, QString> read_channel(QJsonValue const& value, ChannelResponse base, QString const& where)
{
    if (!value.isObject())
        return std::unexpected(QStringLiteral("%1 is not an object").arg(where));
    auto const object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Handled ahead of the number check below, since its value is an object.
        if (it.key() == QLatin1String("response")) {
            auto const response = read_response(it.value(), where + QLatin1String(".response"));
            if (!response)
                return std::unexpected(response.error());
            // May hold no curve, after {"model": "linear"}; the channel then answers by offset and
            // slope.
            base.logistic = *response;
            continue;
        }
        if (!it.value().isDouble())
            return std::unexpected(QStringLiteral("%1.%2 is not a number").arg(where, it.key()));
        if (it.key() == QLatin1String("offset"))
            base.offset = it.value().toDouble();
        else if (it.key() == QLatin1String("slope"))
            base.slope = it.value().toDouble();
        else if (it.key() == QLatin1String("growth_per_cycle"))
            base.growth_per_cycle = it.value().toDouble();
        else
            return std::unexpected(QStringLiteral("Unknown key %1.%2").arg(where, it.key()));
    }
    return base;
}

// Reads {"<number>": channel, ...} over `base` into `target`.
std::optional<QString> read_channel_map(QJsonValue const& value, ChannelResponse const& base,
                                        std::map<int, ChannelResponse>& target, QString const& where)
{
    if (!value.isObject())
        return QStringLiteral("%1 is not an object").arg(where);
    auto const object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool ok = false;
        // The whole key has to be an integer: "450" passes, "450nm" does not.
        auto const key = it.key().toInt(&ok);
        if (!ok)
            return QStringLiteral("%1 key %2 is not a number").arg(where, it.key());
        auto const channel = read_channel(it.value(), base, where + QLatin1Char('.') + it.key());
        if (!channel)
            return channel.error();
        // Replaces an entry already there instead of merging with it. With the default scenario,
        // {"450": {"slope": 0.03}} takes its offset from the base, 0.05, and not the 0.04 of the
        // built-in 450 entry. Entries read before a failure stay in `target`, which from_json
        // discards along with its scenario.
        target[key] = *channel;
    }
    return std::nullopt;
}

// Wells that are not named keep the concentration they had. The index from well_index is within 0
// to 95, so the setter cannot throw here.
std::optional<QString> read_plate(QJsonValue const& value, Scenario& scenario)
{
    if (!value.isObject())
        return QStringLiteral("plate is not an object");
    auto const object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto const well = well_index(it.key());
        if (!well)
            return QStringLiteral("plate key %1 is not a well").arg(it.key());
        if (!it.value().isDouble())
            return QStringLiteral("plate.%1 is not a number").arg(it.key());
        scenario.set_well_concentration(*well, it.value().toDouble());
    }
    return std::nullopt;
}

std::optional<QString> read_cuvettes(QJsonValue const& value, Scenario& scenario)
{
    // The empty array is turned down here because set_cuvette_concentrations throws on it, whereas
    // parsing reports failures as text.
    if (!value.isArray() || value.toArray().isEmpty())
        return QStringLiteral("cuvettes is not a non-empty array");
    // Collected apart first, so a bad item leaves the scenario's cuvettes as they were. The list
    // replaces the default one as a whole.
    std::vector<double> concentrations;
    for (auto const& item : value.toArray()) {
        if (!item.isDouble())
            return QStringLiteral("cuvettes holds something other than numbers");
        concentrations.push_back(item.toDouble());
    }
    scenario.set_cuvette_concentrations(std::move(concentrations));
    return std::nullopt;
}

} // namespace

// The entries per wavelength and filter set are complete responses, not differences from the base,
// because a lookup returns them whole. A change to a base value here therefore does not reach 450
// nm or filter set 1.
Scenario::Scenario()
    : cuvettes_{0.0, 10.0, 20.0, 40.0, 80.0, 5.0, 15.0, 30.0, 60.0},
      absorbance_{.offset = 0.05, .slope = 0.02, .growth_per_cycle = 0.02},
      fluorescence_{.offset = 100.0,
                    .slope = 50.0,
                    .growth_per_cycle = 0.02,
                    .logistic = FourParameterLogistic{.a = 100.0, .b = 1.0, .c = 12.5, .d = 30000.0}},
      // Two channels read otherwise than the others, so that a reading filed under the wrong
      // wavelength or filter set shows as such.
      wavelengths_{{450, {.offset = 0.04, .slope = 0.03, .growth_per_cycle = 0.02}}},
      filter_sets_{{1,
                    {.offset = 80.0,
                     .slope = 30.0,
                     .growth_per_cycle = 0.02,
                     .logistic = FourParameterLogistic{.a = 80.0, .b = 1.0, .c = 12.5, .d = 18000.0}}}}
{
    // Advances only in the sample columns, so the numbering runs on from one row to the next. Rows
    // and columns count from 0 here: well 13 is row 1, column 1 and gets the standard 50; well 15
    // is row 1, column 3 and gets sample 10.
    auto sample = 1.0;
    for (int well = 0; well < well_count; ++well) {
        auto const row = well / column_count;
        auto const column = well % column_count;
        if (column == 0)
            wells_[well] = 0.0;
        else if (column <= 2)
            wells_[well] = standard_concentrations[static_cast<std::size_t>(row)];
        else
            wells_[well] = sample++;
    }
}

// Works on a local scenario that is returned only when every key was read, so a caller never sees
// a half-applied description.
std::expected<Scenario, QString> Scenario::from_json(QByteArray const& json)
{
    QJsonParseError error;
    auto const document = QJsonDocument::fromJson(json, &error);
    // A parse failure yields a null document, which is not an object either, so one test covers
    // broken JSON and JSON of another kind.
    if (!document.isObject())
        return std::unexpected(QStringLiteral("Not a JSON object: %1").arg(error.errorString()));

    Scenario scenario;
    auto const object = document.object();
    // The base channels first, so that per-channel entries build on what this file says.
    if (object.contains(QLatin1String("absorbance"))) {
        // Keys left out keep the default's values. The setter then drops the built-in 450 nm
        // entry, so what is given here holds at that wavelength too, unless "wavelengths" sets it
        // again below.
        auto const channel = read_channel(object[QLatin1String("absorbance")], scenario.absorbance_, QStringLiteral("absorbance"));
        if (!channel)
            return std::unexpected(channel.error());
        scenario.set_absorbance(*channel);
    }
    if (object.contains(QLatin1String("fluorescence"))) {
        // The default curve stays in force unless "response" is given. An offset or slope alone is
        // stored but does not show in the readings until the model is linear.
        auto const channel =
            read_channel(object[QLatin1String("fluorescence")], scenario.fluorescence_, QStringLiteral("fluorescence"));
        if (!channel)
            return std::unexpected(channel.error());
        scenario.set_fluorescence(*channel);
    }
    // Handles the remaining keys, whose order no longer matters because both base responses are
    // final.
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto const& key = it.key();
        std::optional<QString> failure;
        // The type is part of the condition, so a seed or noise that is not a number falls through
        // to the last branch and is reported as malformed.
        if (key == QLatin1String("seed") && it.value().isDouble())
            scenario.seed_ = static_cast<std::uint32_t>(it.value().toInteger());
        else if (key == QLatin1String("noise") && it.value().isDouble())
            scenario.noise_ = it.value().toDouble();
        else if (key == QLatin1String("wavelengths"))
            failure = read_channel_map(it.value(), scenario.absorbance_, scenario.wavelengths_, key);
        else if (key == QLatin1String("filter_sets"))
            failure = read_channel_map(it.value(), scenario.fluorescence_, scenario.filter_sets_, key);
        else if (key == QLatin1String("plate"))
            failure = read_plate(it.value(), scenario);
        else if (key == QLatin1String("cuvettes"))
            failure = read_cuvettes(it.value(), scenario);
        else if (key != QLatin1String("absorbance") && key != QLatin1String("fluorescence"))
            failure = QStringLiteral("Unknown or malformed key %1").arg(key);
        if (failure)
            return std::unexpected(*failure);
    }
    return scenario;
}

// Adds the path to a parse failure, for example "run.json: plate key Z9 is not a well".
std::expected<Scenario, QString> Scenario::from_json_file(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    auto scenario = from_json(file.readAll());
    if (!scenario)
        return std::unexpected(QStringLiteral("%1: %2").arg(path, scenario.error()));
    return scenario;
}

// Throws std::out_of_range outside 0 to 95; a negative index becomes a huge unsigned one and
// throws too.
double Scenario::well_concentration(int well) const
{
    return wells_.at(static_cast<std::size_t>(well));
}

// Bounds are checked as in well_concentration.
void Scenario::set_well_concentration(int well, double concentration)
{
    wells_.at(static_cast<std::size_t>(well)) = concentration;
}

double Scenario::cuvette_concentration(int ordinal) const
{
    auto const count = static_cast<int>(cuvettes_.size());
    // Starts over past the end and also accepts negative ordinals, for which % alone would give a
    // negative index. With the nine default cuvettes, 9 gives 0 and reads the blank; -1 gives (-1
    // + 9) % 9 = 8 and reads 60.
    return cuvettes_[static_cast<std::size_t>(((ordinal % count) + count) % count)];
}

void Scenario::set_cuvette_concentrations(std::vector<double> concentrations)
{
    // Keeps the list non-empty, as cuvette_concentration takes the remainder by its size.
    if (concentrations.empty())
        throw std::invalid_argument("A scenario needs at least one cuvette concentration");
    cuvettes_ = std::move(concentrations);
}

ChannelResponse Scenario::absorbance(int wavelength) const
{
    // Uses find and not [], which would insert an all-zero response for an unknown wavelength and
    // does not compile in a const method.
    auto const found = wavelengths_.find(wavelength);
    return found == wavelengths_.end() ? absorbance_ : found->second;
}

// Has to come before the setter for a single wavelength, as it discards what that one stored.
void Scenario::set_absorbance(ChannelResponse response)
{
    absorbance_ = response;
    wavelengths_.clear();
}

void Scenario::set_absorbance(int wavelength, ChannelResponse response) { wavelengths_[wavelength] = response; }

ChannelResponse Scenario::fluorescence(int filter_set_index) const
{
    auto const found = filter_sets_.find(filter_set_index);
    return found == filter_sets_.end() ? fluorescence_ : found->second;
}

// Drops the single filter sets as well, so call it before setting those.
void Scenario::set_fluorescence(ChannelResponse response)
{
    fluorescence_ = response;
    filter_sets_.clear();
}

void Scenario::set_fluorescence(int filter_set_index, ChannelResponse response) { filter_sets_[filter_set_index] = response; }

// With b above 0, a concentration of 0 gives a, and one equal to c gives the midpoint: for the
// default curve 30000 - 29900 / 2 = 15050. c must not be 0, and a negative concentration with a
// fractional b gives not-a-number.
double FourParameterLogistic::operator()(double concentration) const
{
    return d + (a - d) / (1.0 + std::pow(concentration / c, b));
}

double Scenario::reading(ChannelResponse const& channel, double concentration, int cycle, std::uint64_t sample_key) const
{
    // Growth is linear in the cycle, not compounded: concentration 10 at 2 % growth is 11 at cycle
    // 5, which the default absorbance turns into 0.05 + 0.02 × 11 = 0.27. The result is not
    // limited to the photometric range here.
    auto const analyte = concentration * (1.0 + channel.growth_per_cycle * cycle);
    auto const value = channel.logistic ? (*channel.logistic)(analyte) : channel.offset + channel.slope * analyte;
    if (noise_ == 0.0)
        return value;
    // Nested so that the seed, the sample key and the cycle all affect the hash; the same three
    // give the same noise again.
    auto const hash = mix(mix(seed_ ^ mix(sample_key)) ^ static_cast<std::uint64_t>(cycle));
    // Keeps the top 53 bits, as many as a double holds exactly, so the quotient cannot round up to
    // 1.
    auto const unit = static_cast<double>(hash >> 11U) / static_cast<double>(1ULL << 53U); // [0, 1)
    // Noise is relative: with 0.01 and a unit of 0.75 the value is multiplied by 1.005, and a
    // value of 0 stays 0.
    return value * (1.0 + noise_ * (2.0 * unit - 1.0));
}

std::optional<int> well_index(QString const& name)
{
    // One letter and one or two digits.
    if (name.size() < 2 || name.size() > 3)
        return std::nullopt;
    // The subtraction is done in int, so a character before 'A' gives a negative row, which the
    // range check below turns down.
    auto const row = name.at(0).toUpper().unicode() - u'A';
    bool ok = false;
    auto const column = name.mid(1).toInt(&ok);
    if (!ok || row < 0 || row >= Scenario::well_count / Scenario::column_count || column < 1 || column > Scenario::column_count)
        return std::nullopt;
    // The column in a name counts from 1: "B4" gives 1 × 12 + 4 - 1 = 15, "H12" gives 7 × 12 + 12
    // - 1 = 95.
    return row * Scenario::column_count + column - 1;
}

} // namespace osr::devices::simulation
