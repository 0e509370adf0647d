// The names the pages use of the protocols, their editing models and the settings reach QML with
// the change signals their bindings follow, and QML picks the supplier logo of a protocol from an
// image file.
#include "data/assay/view/plate_result_model.h"
#include "data/settings/application_settings.h"
#include "data/settings/csv_options.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/editing/protocol_type_container_model.h"
#include "data/protocol/editing/protocol_type_model.h"
#include "data/protocol/editing/steps_model.h"
#include "data/protocol/editing/validation_model.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

#include <boost/uuid/random_generator.hpp>

#include <QBuffer>
#include <QImage>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using data::protocol::BaseProtocol;
using data::protocol::miravex::MiravexProtocol;
using data::protocol::pelquin::PelquinProtocol;
using data::protocol::zorvane::ZorvaneProtocol;

// Both members point at string literals, so a copied entry stays valid. For a constant, notify
// must be the empty string and not null, because expect_reachable builds a std::string from it.
struct Property {
    char const* name;
    char const* notify; // empty for a constant
};

// Checked for each protocol of protocol_cases, before that protocol's own names. The spelling has
// to match exactly, with snake_case and camelCase side by side, because both the lookup in QML and
// indexOfProperty are case-sensitive.
std::vector<Property> const base_properties = {
    {"name", "name_changed"},
    {"description", "description_changed"},
    {"supplier", "supplier_changed"},
    {"manual_link", "manual_link_changed"},
    {"logo", "logo_changed"},
    {"verified", "verified_changed"},
    {"verificationColor", "verification_color_changed"},
    {"last_modified", "last_modified_changed"},
    {"starred", "starred_changed"},
    {"isNew", "is_new_changed"},
    {"protocolMethod", ""},
    {"protocolContainer", ""},
    {"measurementMethod", "measurement_method_changed"},
    {"kineticIntervalValue", "kinetic_interval_value_changed"},
    {"kineticIntervalUnit", "kinetic_interval_unit_changed"},
    {"kineticDurationValue", "kinetic_duration_value_changed"},
    {"kineticDurationUnit", "kinetic_duration_unit_changed"},
    {"kineticInfiniteDuration", "kinetic_infinite_duration_changed"},
    {"evaluation", "evaluation_changed"},
    {"analysis", "analysis_changed"},
    {"fittingMode", "fitting_mode_changed"},
    {"fittingFormulaSource", "fitting_formula_source_changed"},
    {"forceZeroIntercept", "force_zero_intercept_changed"},
    {"fittingWeightMode", "fitting_weight_mode_changed"},
    {"standardPredefined", "standard_predefined_changed"},
    {"useBlankCorrection", "use_blank_correction_changed"},
    {"locked", "locked_changed"},
    {"requiresDuplicateChoice", "requires_duplicate_choice_changed"},
    {"hasNonemptyHiddenRestrictions", "has_nonempty_hidden_restrictions_changed"},
};
// These are looked up but not called, so a changed parameter list goes unnoticed here while a
// renamed function is reported.
std::vector<char const*> const base_functions = {"q_set_logo", "q_set_new", "restriction_policy", "q_lock",
                                                 "q_unlock"};

// Shared by the Zorvane and Miravex cases. The models are constants: a binding keeps the same
// model object and learns of new rows from the model's own signals.
std::vector<Property> const plate_properties = {
    {"predefinedParameters", "predefined_parameters_changed"},
    {"plateLayoutRowCount", ""},
    {"plateLayoutColumnCount", ""},
    {"plateLayoutModel", ""},
    {"knownComponentsModel", ""},
    {"unknownComponentsModel", ""},
    {"controlComponentsModel", ""},
};

// The case owns its protocol, so the raw pointer handed to expect_reachable stays valid as long as
// the case does. qml_type serves as the label of a failure and is not looked up in QML.
struct ProtocolCase {
    char const* qml_type;
    std::shared_ptr<BaseProtocol> protocol;
    std::vector<Property> properties;
    std::vector<char const*> functions;
};

// Makes new protocols at each call, so that no state carries over between callers. A case lists
// what its type adds to the base names; the test joins the two.
std::vector<ProtocolCase> protocol_cases()
{
    // Takes the list by value because it is extended in place: four own properties and the seven
    // of plate_properties make eleven, which the test adds to the 29 base ones.
    auto plate = [](std::vector<Property> own) {
        own.insert(own.end(), plate_properties.begin(), plate_properties.end());
        return own;
    };
    return {
        {"PelquinProtocol",
         std::make_shared<PelquinProtocol>(),
         {{"wavelength", "wavelength_changed"},
          {"automaticMeasurement", "automatic_measurement_changed"},
          {"withBlank", "with_blank_changed"},
          {"withStandard", "with_standard_changed"},
          {"withDilution", "with_dilution_changed"},
          {"readoutCount", "readout_count_changed"},
          {"evaluationFormula", ""}},
         {}},
        {"ZorvaneProtocol",
         std::make_shared<ZorvaneProtocol>(),
         plate({{"wavelengths", "wavelengths_changed"},
                {"reference_wavelength", "reference_wavelength_changed"},
                {"rapidMeasurement", "rapid_measurement_changed"},
                {"automaticMeasurement", "automatic_measurement_changed"}}),
         {"component_table_row_count"}},
        {"MiravexProtocol",
         std::make_shared<MiravexProtocol>(),
         plate({{"filterSets", "filter_sets_changed"},
                {"integrationTime", "integration_time_changed"},
                {"orientation", "orientation_changed"},
                {"automaticMeasurement", "automatic_measurement_changed"}}),
         {"component_table_row_count", "set_filter_set"}},
    };
}

// The names QML finds neither as a value nor as a function of the object.
QStringList unreachable_in_qml(QQmlEngine& engine, QObject* object, QStringList const& names)
{
    QQmlComponent component(&engine);
    // Reading a missing member gives undefined in JavaScript and does not throw, so one pass
    // collects all the missing names. A property holding a null object has the type "object" and
    // counts as reachable, while one whose value is undefined is listed as missing.
    component.setData(R"(
        import QtQml
        QtObject {
            required property var target
            function unreachable(names) {
                return names.filter(name => typeof target[name] === "undefined")
            }
        })",
                      QUrl());
    // The target is a required property, so it has to be given at creation; a plain create() would
    // fail. The caller owns the created object, and being declared after the component it is
    // destroyed first.
    std::unique_ptr<QObject> const probe(
        component.createWithInitialProperties({{"target", QVariant::fromValue(object)}}));
    // The error text takes the place of a missing name, so a probe that does not compile fails the
    // caller's comparison with the empty string and shows the reason.
    if (probe == nullptr)
        return {component.errorString()};
    QVariant result;
    // A QML function without type annotations takes and returns QVariant in the meta-object
    // system, so both the argument and the result have to be wrapped as one for the call to match.
    QMetaObject::invokeMethod(probe.get(), "unreachable", Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, QVariant(names)));
    return result.toStringList();
}

// Every listed name reaches QML from the object, and each property has the change signal its
// bindings follow (none for a constant).
void expect_reachable(QQmlEngine& engine, QObject* object, std::vector<Property> const& properties,
                      std::vector<char const*> const& functions)
{
    // Properties and functions go into one list, because the probe's typeof test accepts either
    // kind. What sets properties apart is checked further down through the meta-object.
    QStringList names;
    for (auto const& property : properties)
        names << QString::fromLatin1(property.name);
    for (auto const* function : functions)
        names << QString::fromLatin1(function);
    // Joined into one text so that a failure prints the missing names themselves, for example
    // "logo, q_lock", and not just a count.
    EXPECT_EQ(unreachable_in_qml(engine, object, names).join(QStringLiteral(", ")).toStdString(), "");

    // metaObject() is virtual and gives the meta-object of the concrete class, whose property
    // lookup also covers the base classes. That is why base and own names can be checked in one
    // loop.
    auto const* meta = object->metaObject();
    for (auto const& [name, notify] : properties) {
        SCOPED_TRACE(name);
        auto const index = meta->indexOfProperty(name);
        // A failed ASSERT leaves this helper, so the properties after the first undeclared one are
        // not examined, but the calling test goes on with its next object.
        ASSERT_GE(index, 0);
        auto const property = meta->property(index);
        // The std::string is there to look at the characters; comparing the bare pointer with a
        // literal would compare addresses.
        if (std::string(notify).empty()) {
            EXPECT_TRUE(property.isConstant());
            continue;
        }
        // Has to hold before the next line, since a property without a change signal gives an
        // invalid method that has no name to compare.
        ASSERT_TRUE(property.hasNotifySignal());
        // Compares the bare signal name, without its parameters. A property wired to the wrong
        // signal would still be readable in QML, but its bindings would not update at the right
        // moment.
        EXPECT_EQ(property.notifySignal().name(), QByteArray(notify));
    }
}

TEST(ProtocolQmlReach, EveryPageNameOfTheProtocolsIsReachableWithItsChangeSignal)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The loop keeps the returned vector alive until it ends, and the bound names refer into it.
    // Taking a reference to an element of a temporary vector outside such a loop would leave it
    // dangling.
    for (auto const& [qml_type, protocol, own_properties, own_functions] : protocol_cases()) {
        SCOPED_TRACE(qml_type);
        // A copy, because the base list is shared by the cases; appending to the original would
        // demand Pelquin's wavelength of the Zorvane protocol too.
        auto properties = base_properties;
        properties.insert(properties.end(), own_properties.begin(), own_properties.end());
        auto functions = base_functions;
        functions.insert(functions.end(), own_functions.begin(), own_functions.end());
        expect_reachable(engine, protocol.get(), properties, functions);
    }
}

TEST(SettingsQmlReach, SettingsAndCsvOptionsAreReachableAndWritableFromQml)
{
    // Declared before the engine and thus destroyed after it, so the bindings made below do not
    // outlive the object they read.
    data::settings::ApplicationSettings settings;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    expect_reachable(engine, &settings,
                     {{"previewApp", ""},
                      {"showWelcomePage", "show_welcome_page_changed"},
                      {"knownProtocolTypes", "known_protocol_types_changed"},
                      {"theme", "theme_changed"},
                      {"custom_application", "custom_application_changed"},
                      {"auto_update", "auto_update_changed"},
                      {"locale", "locale_changed"},
                      {"csvOptions", ""}},
                     {"register_protocol_type"});
    // csvOptions is a constant of the settings, so a binding to settings.csvOptions.delimiter
    // depends on the signals of the options object. They are therefore checked on that object
    // itself.
    expect_reachable(engine, settings.csv_options_raw(),
                     {{"customEnabled", "custom_enabled_changed"},
                      {"decimalPoint", "decimal_point_changed"},
                      {"delimiter", "delimiter_changed"}},
                     {});

    QQmlComponent component(&engine);
    // The delimiter binding is evaluated before onCompleted runs. The value written there can
    // reach the property only by the change signal that makes the binding run again.
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            required property var settings
            property string delimiter: settings.csvOptions.delimiter
            Component.onCompleted: {
                settings.theme = ApplicationSettings.Dark
                settings.csvOptions.delimiter = "|"
                settings.register_protocol_type(4)
            }
        })",
                      QUrl());
    // Naming QObject* as the type makes the variant hold the plain base pointer, and QML finds the
    // members through the object's meta-object.
    std::unique_ptr<QObject> const object(
        component.createWithInitialProperties({{"settings", QVariant::fromValue<QObject*>(&settings)}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // QML names the enumerator without its scope, as ApplicationSettings.Dark, though it belongs
    // to the scoped C++ enumeration Theme.
    EXPECT_EQ(settings.theme(), data::settings::ApplicationSettings::Theme::Dark);
    // Reads the bound property and not the settings, so it covers the write, the change signal and
    // the binding together.
    EXPECT_EQ(object->property("delimiter").toString(), QStringLiteral("|"));
    EXPECT_TRUE(settings.known_protocol_types().contains(4));
}

TEST(ProtocolQmlReach, EnumerationsTheModelsAndProtocolsOfferAreNamedInQml)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var values: [
                StepsModel.ReadoutStep, StepsModel.TimerStep, StepsModel.CustomStep,
                StepsModel.Type, StepsModel.Name, StepsModel.Description, StepsModel.WaitTimeInSec,
                StepsModel.WaitTimeEnabled, StepsModel.WaitTimeUnit, StepsModel.Image,
                StepsModel.ImageEnabled, StepsModel.Removable,
                MiravexProtocol.Auto, MiravexProtocol.Top, MiravexProtocol.Bottom,
                Formula.Unknown, Formula.Numeric, Formula.Boolean,
                ProtocolError.General, ProtocolError.BlankReferenceConflict,
                FittingParameterModel.Base, FittingParameterModel.Limit,
                WellDataComponentModel.Known, WellDataComponentModel.Control,
                WellDataComponentConfigObject.Standard, WellDataComponentConfigObject.B0,
                Data.TopNeighbor, Data.LeftNeighbor,
                Protocol.EvaluationMethod, Protocol.AssayControlComponents
            ]
        })",
                      QUrl());
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    QList<int> values;
    // An enumerator unknown to QML is undefined and arrives as an invalid variant, whose toInt()
    // would be 0. As 0 is also the value of StepsModel.ReadoutStep, such a gap is turned into
    // -100, which no expected entry has.
    for (auto const& value : object->property("values").toList())
        values << (value.isValid() ? value.toInt() : -100);
    // Matched by position with the names in the QML list: the first three are the step kinds 0 to
    // 2, the next nine the step roles 0 to 8. Inserting an enumerator before a listed one shifts
    // its number and fails here, so both lists change together.
    EXPECT_EQ(values, (QList<int>{0, 1, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1, 2, 0, 1, 2, 0, 10, 0, 3, 0, 2, 1, 4, 1, 8,
                                  8, 17}));
}

TEST(ProtocolQmlReach, QmlEditsTheRowsOfTheStepAndValidationModels)
{
    auto const protocol = std::make_shared<MiravexProtocol>();
    data::protocol::editing::StepsModel steps(std::static_pointer_cast<BaseProtocol>(protocol));
    // Rows without variables: QML edits the criteria here, not their formulas.
    data::protocol::editing::ValidationModel validation(
        protocol, [](auto const&, auto const&) { return std::make_shared<QStandardItemModel>(); });
    // A new protocol may already have steps, so the expectations below are relative to this count.
    auto const steps_before = steps.rowCount();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // With n steps at the start, the custom step goes to the end (n + 1), a timer step to the
    // front (n + 2), and removing row 0 takes that timer away again, leaving n + 1 with the custom
    // step at index n. The criteria go from 0 to 1, then 3, then 2.
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            required property var steps
            required property var validation
            Component.onCompleted: {
                steps.add_step(StepsModel.CustomStep, steps.rowCount())
                steps.add_step(StepsModel.TimerStep, 0)
                steps.remove_step(0)
                validation.insertRow(0)
                validation.insertRows(1, 2)
                validation.removeRow(0)
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> const object(
        component.createWithInitialProperties({{"steps", QVariant::fromValue<QObject*>(&steps)},
                                               {"validation", QVariant::fromValue<QObject*>(&validation)}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // Stops the test if the count is off, because the next check reads the row at index
    // steps_before, which exists only when a step was added.
    ASSERT_EQ(steps.rowCount(), steps_before + 1);
    EXPECT_EQ(steps.data(steps.index(steps_before), data::protocol::editing::StepsModel::Type).toInt(),
              data::protocol::editing::StepsModel::CustomStep);
    EXPECT_EQ(validation.rowCount(), 2);
    // Asks the protocol and not the model, to show that the rows edited in QML are the protocol's
    // own criteria.
    EXPECT_EQ(protocol->validation_criteria_count(), 2U);
}

TEST(ProtocolQmlReach, QmlEditsAComponentTableAndOptionThroughTheComponentModel)
{
    namespace v1 = osr::foundation::data::module::v1;
    auto const protocol = std::make_shared<MiravexProtocol>();
    // The component starts with no rows, so the rows counted at the end all come from the edits in
    // QML. Its random id is not passed to QML, which has to read it from the model through IdRole.
    v1::WellDataTableComponent standard{.id = boost::uuids::random_generator()(),
                                        .name = "Standard",
                                        .label = "ST",
                                        .color_hex = "#336699",
                                        .config = v1::StandardDataTableConfig{.unit = "mg/l"},
                                        .table = {}};
    standard.table.column_names = {"concentration"};
    // The rest depends on this component being row 0 of the known components, both in QML and in
    // the final look at the protocol.
    ASSERT_TRUE(protocol->add_known_component(standard));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The raw string leaves the \n for JavaScript to turn into a line break, so two lines are
    // pasted. Two rows pasted, two appended, one popped and one removed leave 2 + 2 - 1 - 1 = 2.
    // The instanceof test shows that QML sees the concrete option type and not just a common base.
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            required property var protocol
            property var known: protocol.knownComponentsModel
            property string uuid: known.data(known.index(0, 0), WellDataComponentModel.IdRole)
            property int rows: -1
            property bool standardOption: false
            Component.onCompleted: {
                const table = known.table_model_for_uuid(uuid)
                table.paste(0, 1, "5\n7", true)
                table.append()
                table.append()
                table.pop()
                table.remove(0)
                table.name = "Series"
                const option = known.config_object_for_uuid(uuid)
                standardOption = option instanceof StandardWellDataComponentConfigObject
                option.useAsBlank = true
                rows = protocol.component_table_row_count(uuid)
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> const object(
        component.createWithInitialProperties({{"protocol", QVariant::fromValue<QObject*>(protocol.get())}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("rows").toInt(), 2);
    EXPECT_TRUE(object->property("standardOption").toBool());
    // Read back from the protocol after the edits: the name and rows set on the table model and
    // the flag set on the option object have to arrive in the same stored component.
    auto const stored = protocol->known_component(0);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->name, "Series");
    ASSERT_EQ(stored->table.rows.size(), 2U);
    // Gives null when the component holds another kind of option, so a configuration replaced by a
    // different type fails the check below.
    auto const* option = std::get_if<v1::StandardDataTableConfig>(&*stored->config);
    ASSERT_NE(option, nullptr);
    // Compared as an optional, so a flag that was left unset fails like a false one, without being
    // dereferenced.
    EXPECT_EQ(option->use_as_blank, std::optional<bool>(true));
}

TEST(ProtocolQmlReach, QmlChoosesTheContainersOfAMeasurementType)
{
    // The callable supplies the known type numbers in place of the application's settings, which
    // keeps the test independent of what those contain.
    data::protocol::editing::ProtocolTypeModel types([] { return QList<int>{0, 4}; });
    data::protocol::editing::ProtocolTypeContainerModel containers;
    containers.setSourceModel(&types);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // The count binding exists before onCompleted chooses the method, here taken from the second
    // row of the types, so a change of the count has to be signalled to reach it.
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            required property var types
            required property var containers
            property int count: containers.count
            Component.onCompleted: containers.method = types.data(types.index(1, 0), ProtocolTypeModel.MeasurementTypeRole)
        })",
                      QUrl());
    std::unique_ptr<QObject> const object(
        component.createWithInitialProperties({{"types", QVariant::fromValue<QObject*>(&types)},
                                               {"containers", QVariant::fromValue<QObject*>(&containers)}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // The bound value and the model's own row count are checked apart: a filter that works but
    // does not announce its new count would fail on the first alone.
    EXPECT_EQ(object->property("count").toInt(), 1);
    EXPECT_EQ(containers.rowCount(), 1);
}

// Width and height differ, so swapped dimensions would show in the size checks. The fill is needed
// because a new QImage has uninitialised pixels, and the format is named because a buffer has no
// file suffix to take it from.
QByteArray png_bytes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// True only when the whole content was accepted: write() returns -1 on an error. The file is
// closed as it goes out of scope, so the data is flushed before the caller uses the path.
bool write_file(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(ProtocolQmlReach, QmlPicksTheLogoFromAnImageFileAndRefusesOtherFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto const image_path = folder.filePath(QStringLiteral("logo.png"));
    auto const text_path = folder.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(write_file(image_path, png_bytes()));
    ASSERT_TRUE(write_file(text_path, "no picture"));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        QtObject {
            required property var protocol
            function pick(url) { protocol.q_set_logo(url) }
        })",
                      QUrl());
    // Declared before the QML object that refers to it, so the object is destroyed while the
    // protocol still exists.
    auto const protocol = std::make_shared<MiravexProtocol>();
    std::unique_ptr<QObject> const object(
        component.createWithInitialProperties({{"protocol", QVariant::fromValue<QObject*>(protocol.get())}}));
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    // Without a logo at the start, the 4 by 3 image found later can only come from the pick.
    EXPECT_TRUE(protocol->property("logo").value<QImage>().isNull());

    // The spies are attached after the QML object is made, so they count just what the picks
    // cause.
    QSignalSpy logo_changed(protocol.get(), &BaseProtocol::logo_changed);
    QSignalSpy stored(protocol.get(), &BaseProtocol::storable_data_changed);
    // The path travels as a file URL, wrapped in a QVariant because the parameter of the QML
    // function has no declared type.
    auto pick = [&](QString const& path) {
        QMetaObject::invokeMethod(object.get(), "pick", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(path))));
    };
    pick(image_path);
    EXPECT_EQ(protocol->property("logo").value<QImage>().size(), QSize(4, 3));
    EXPECT_EQ(logo_changed.count(), 1);
    // At least one, since the test leaves open how often a single pick reports storable data,
    // whereas the logo itself has to change exactly once.
    EXPECT_GE(stored.count(), 1);

    struct Refused {
        char const* what;
        QString path;
    };
    // The cases run after a successful pick on purpose, so that there is a logo to lose. An empty
    // path becomes an empty URL, which stands for a choice without a file.
    for (auto const& [what, path] : {Refused{"no image", text_path},
                                     Refused{"missing", folder.filePath(QStringLiteral("gone.png"))},
                                     Refused{"no file", QString()}}) {
        SCOPED_TRACE(what);
        pick(path);
        // A refused file leaves the earlier logo in place and sends no signal; the count is
        // cumulative, so it stays at the 1 of the first pick.
        EXPECT_EQ(protocol->property("logo").value<QImage>().size(), QSize(4, 3));
        EXPECT_EQ(logo_changed.count(), 1);
    }
}

TEST(ResultQmlReach, TheHeatMapAndTheResultTablesAreNamedAndReachableInQml)
{
    data::assay::view::PlateResultModel heatmap(nullptr);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Properties may share a signal: effectiveMax follows current_measurement_changed just as
    // currentMeasurement does, so its bindings run again when another measurement is chosen.
    expect_reachable(engine, &heatmap,
                     {{"plateRows", "layout_changed"},
                      {"measurementNames", "data_changed"},
                      {"currentMeasurement", "current_measurement_changed"},
                      {"gradientType", "heatmap_config_changed"},
                      {"gradientNames", ""},
                      {"effectiveMax", "current_measurement_changed"},
                      {"raw", "raw_changed"},
                      {"kineticLabels", "kinetic_changed"},
                      {"currentKineticIndex", "kinetic_selection_changed"}},
                     {"clearMinOverride", "clearMaxOverride", "sampleGradient"});

    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Ostrel.App
        QtObject {
            property var values: [
                PlateResultModel.Logarithmic, PlateResultModel.HeatmapColorRole,
                ResultModel.Formula, ResultModel.IsNameOverriddenRole,
                ValidationResultModel.Fail, ValidationResultModel.FormulaVariablesRole
            ]
        })",
                      QUrl());
    std::unique_ptr<QObject> const object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    QList<int> values;
    for (auto const& value : object->property("values").toList())
        values << (value.isValid() ? value.toInt() : -100);
    // The roles count from Qt::UserRole, which is 256: 273 is UserRole + 17, 260 is UserRole + 4
    // and 262 is UserRole + 6. The three values of 1 are plain enumerators.
    EXPECT_EQ(values, (QList<int>{1, 273, 1, 260, 1, 262}));
}

} // namespace
