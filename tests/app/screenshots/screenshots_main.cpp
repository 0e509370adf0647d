// Starts Kivo as the application does, on private folders and simulated readers, and saves what a
// first start shows: the welcome page, then the workspace's first page, its home page, the first
// device card, the protocols page with a new fluorescence protocol, its plate layout card and the
// page scrolled to its end (light theme), the readout page before, during (a single-cuvette
// regression with cuvettes read; a plate readout at its prompt, also scrolled to its end) and
// after a run, and the results page with that run's result, as PNG files in the folder named by the first argument;
// KIVO_SCREENSHOT_LANGUAGE picks the language. Fails (exit code 1) when a picture is blank or QML
// warned; the pictures are for looking at.

#include "log/identity.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/plate/plate_layout_overlay_model.h"
#include "data/well_data/well_data_component_model.h"
#include "data/settings/application_settings.h"
#include "log/log_categories.h"
#include "private_folders.h"
#include "test_watchdog.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/standards_model.h"
#include "device/typed_device_model.h"
#include "controllers/protocol/protocol_controller.h"
#include "readout/pelquin/pelquin_workflow.h"
#include "readout/pelquin/readouts_model.h"
#include "controllers/readout/readout_controller.h"
#include "controllers/result/result_controller.h"
#include "frame/run_ui.h"
#include "window_probe.h"

#include "devices/simulation/simulated_reader.h"
#include "foundation/stacks/stack_printer.h"
#include "foundation/device/device_model.h"
#include "foundation/logging/manager.h"
#include "foundation/util/data_location.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using controllers::protocol::ProtocolController;
using controllers::readout::ReadoutController;
using controllers::result::ResultController;
using frame::run_ui;
using readout::pelquin::ReadoutsModel;

Q_IMPORT_QML_PLUGIN(Ostrel_AppPlugin)

namespace {

QString output_folder;
QStringList qml_warnings;
QtMessageHandler previous_handler = nullptr;
int failures = 0;

void collect_qml_warnings(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String(".qml:")) || QByteArray(context.category ? context.category : "").startsWith("qt.qml")))
        qml_warnings << message;
    if (previous_handler)
        previous_handler(type, context, message);
}

using kivo::test::click;
using kivo::test::main_window;

QQuickItem* item(QString const& name)
{
    return kivo::test::find_item(name);
}

ProtocolController* protocols()
{
    return ProtocolController::create(nullptr, nullptr);
}

ReadoutController* readout()
{
    return ReadoutController::create(nullptr, nullptr);
}

// The listed open reader that measures with the feature; null before it is listed.
osr::devices::simulation::SimulatedReader* reader_with(osr::devices::Device::DeviceFeature feature)
{
    auto const* model = readout()->devices();
    for (int row = 0; row < model->rowCount(); ++row) {
        auto* device = model->index(row, 0).data(osr::foundation::device::DeviceModel::DeviceRole).value<osr::devices::Device*>();
        if (device && device->isOpen() && device->hasFeature(feature))
            return dynamic_cast<osr::devices::simulation::SimulatedReader*>(device);
    }
    return nullptr;
}

// Plays the lab user at the single-cuvette reader, one move per call: a cuvette goes in when the
// readout waits for one and comes out once it is read. True once `samples` samples are read.
bool read_cuvettes(int samples)
{
    auto* workflow = qobject_cast<readout::pelquin::PelquinWorkflow*>(readout()->current_workflow());
    auto* reader = reader_with(osr::devices::Device::DF_AbsorbanceMeasurement);
    if (!workflow || !reader || workflow->error())
        return false;
    auto const* entries = workflow->measurement_model_ptr();
    int read = 0;
    for (int row = 0; row < entries->rowCount(); ++row)
        if (entries->index(row).data(ReadoutsModel::WellTypeRole).toInt() == ReadoutsModel::Sample
            && entries->index(row).data(ReadoutsModel::StatusRole).toInt() == ReadoutsModel::Done)
            ++read;
    if (read >= samples)
        return true;
    auto const status = entries->rowCount() > 0 ? entries->index(0).data(ReadoutsModel::StatusRole).toInt() : -1;
    if (status == ReadoutsModel::WaitingForCuvette && !reader->is_inserted())
        reader->insert();
    else if (status != ReadoutsModel::Measuring && reader->is_inserted() && reader->pending_executions() == 0)
        reader->remove();
    return false;
}

// The current protocol once no switch is pending, when it is of the class.
template<class Protocol>
Protocol* settled_current()
{
    return protocols()->protocol_ui_updating() ? nullptr : qobject_cast<Protocol*>(protocols()->current_protocol());
}

// A picture of a blank or half-built page has hardly any colours.
int colour_count(QImage const& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

void save(QImage const& image, QString const& name)
{
    auto const path = QDir(output_folder).filePath(name);
    auto const colours = colour_count(image);
    if (!image.save(path) || colours < 16) {
        std::fprintf(stderr, "FAIL %s: %d colours\n", qPrintable(path), colours);
        ++failures;
        return;
    }
    std::printf("saved %s (%d colours)\n", qPrintable(path), colours);
}

QImage grab_item(QQuickItem* target)
{
    auto const window = main_window()->grabWindow();
    auto const scale = window.devicePixelRatio();
    auto const box = target->mapRectToScene(target->boundingRect()).toAlignedRect();
    return window.copy(QRect(box.topLeft() * scale, box.size() * scale));
}

QQuickItem* flickable_of(QString const& view_name)
{
    return item(view_name)->property("contentItem").value<QQuickItem*>();
}

// Scrolls the scroll view of that name (made: `scroll_view`) so that the whole of `target` shows.
void scroll_into_view(QString const& view_name, QQuickItem* target)
{
    auto* flickable = flickable_of(view_name);
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    auto const top = target->mapToItem(content, QPointF(0, 0)).y();
    flickable->setProperty("contentY", std::max(0.0, top - 16));
}

void scroll_to_end(QString const& view_name)
{
    auto* flickable = flickable_of(view_name);
    flickable->setProperty("contentY", std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height()));
}

// The steps, each run once its condition holds; polled on the event loop, since the pages build
// and the readers connect in their own time.
struct Step {
    std::function<bool()> ready;
    std::function<void()> act;
};

// The window is still once it has drawn no frame for a while: what the last step started (page
// changes, card heights, fades) has ended, so the next picture shows it whole. Animations end
// within a few hundred milliseconds; a window that goes on drawing (a busy indicator) is taken
// as it is after that.
constexpr auto still_after = std::chrono::milliseconds(120);
constexpr auto longest_settling = std::chrono::milliseconds(400);
constexpr auto poll_interval = std::chrono::milliseconds(20);
QElapsedTimer since_frame;
QElapsedTimer since_step;

void watch_frames(QQuickWindow* window)
{
    static QQuickWindow* watched = nullptr;
    if (window == nullptr || window == watched)
        return;
    watched = window;
    QObject::connect(window, &QQuickWindow::frameSwapped, [] { since_frame.restart(); });
}

bool settled()
{
    return std::chrono::milliseconds(since_frame.elapsed()) >= still_after
           || std::chrono::milliseconds(since_step.elapsed()) >= longest_settling;
}

// The step the tool waits for or runs, for the stacks of a hang or a crash.
std::array<char, 32> running_step{};

char const* running()
{
    return running_step.data();
}

void run_steps(std::shared_ptr<std::vector<Step>> steps, std::size_t next, QDeadlineTimer deadline)
{
    std::snprintf(running_step.data(), running_step.size(), "step %zu", next);
    if (next == steps->size() || deadline.hasExpired()) {
        if (next != steps->size()) {
            std::fprintf(stderr, "FAIL: step %zu never became ready\n", next);
            ++failures;
        }
        for (auto const& warning : qml_warnings)
            std::fprintf(stderr, "QML warning: %s\n", qPrintable(warning));
        QCoreApplication::exit(failures > 0 || !qml_warnings.isEmpty() ? 1 : 0);
        return;
    }
    watch_frames(main_window());
    if (auto const& step = (*steps)[next]; settled() && step.ready()) {
        step.act();
        since_step.restart();
        ++next;
    }
    QTimer::singleShot(poll_interval, [steps, next, deadline] { run_steps(steps, next, deadline); });
}

// The card of the first reader once it is laid out; the list holds its delegates visually.
QQuickItem* first_device_card()
{
    auto* list = item(QStringLiteral("deviceList"));
    auto* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return nullptr;
    for (auto* delegate : content->childItems())
        if (auto* card = delegate->findChild<QQuickItem*>(QStringLiteral("deviceCard"));
            card && card->isVisible() && card->height() > 50)
            return card;
    return nullptr;
}

// The results page once the current result's tables are made.
bool results_shown()
{
    auto* card = item(QStringLiteral("tableContainer"));
    return card != nullptr && card->isVisible() && !card->property("tablesLoading").toBool()
           && !ResultController::create(nullptr, nullptr)->result_models_updating();
}

// The plate layout card once its section has made its editor: the slot is shown and its loader
// done, not still making the editor asynchronously.
QQuickItem* plate_layout_card()
{
    auto* card = item(QStringLiteral("plateLayoutSlot"));
    auto* section = card && card->isVisible() ? card->property("item").value<QObject*>() : nullptr;
    if (!section || section->property("sectionLoading").toBool() || !section->property("editor").value<QQuickItem*>())
        return nullptr;
    return card->height() > 50 ? card : nullptr;
}

QAbstractItemModel* listed_components(QQuickItem* editor, char const* list)
{
    auto* model = editor->property(list).value<QAbstractItemModel*>();
    return model && model->rowCount() > 0 ? model : nullptr;
}

// The card's editor once its overlay and the protocol's component lists are set and hold
// components; null before.
QQuickItem* plate_layout_editor()
{
    auto* card = plate_layout_card();
    auto* editor = card ? card->property("item").value<QObject*>()->property("editor").value<QQuickItem*>() : nullptr;
    if (!editor || !editor->property("model").value<data::protocol::plate::PlateLayoutOverlayModel*>())
        return nullptr;
    return listed_components(editor, "knownComponentsModel") && listed_components(editor, "unknownComponentsModel")
               ? editor
               : nullptr;
}

// Standards in duplicate, a 2 x 2 sample group and, still previewed, a row of three samples: the
// picture shows joined wells and a fading preview.
void paint_wells(QQuickItem* editor)
{
    auto* overlay = editor->property("model").value<data::protocol::plate::PlateLayoutOverlayModel*>();
    auto const first_id = [editor](char const* list) {
        auto* model = listed_components(editor, list);
        return model->data(model->index(0, 0), data::well_data::WellDataComponentModel::IdRole).toString();
    };
    overlay->begin_overlay(12, first_id("knownComponentsModel"), 0, false, 2, 1);
    overlay->commit_overlay();
    overlay->begin_overlay(27, first_id("unknownComponentsModel"), 0, false, 2, 2);
    overlay->commit_overlay();
    overlay->begin_overlay(64, first_id("unknownComponentsModel"), 1, false, 3, 1);
}

// The item of that name once it shows; null before.
QQuickItem* shown_item(QString const& name)
{
    auto* found = item(name);
    return found && found->isVisible() ? found : nullptr;
}

// The content of the flickable of that name; null before both exist.
QQuickItem* flickable_content(QString const& name)
{
    auto* flickable = item(name);
    return flickable ? flickable->property("contentItem").value<QQuickItem*>() : nullptr;
}

// The scroll view of that name once its flickable and the flickable's content exist.
QQuickItem* scroll_view(QString const& name)
{
    auto* view = item(name);
    auto* flickable = view ? view->property("contentItem").value<QQuickItem*>() : nullptr;
    return flickable && flickable->property("contentItem").value<QQuickItem*>() ? view : nullptr;
}

void drive()
{
    previous_handler = qInstallMessageHandler(&collect_qml_warnings);
    auto const steps = std::make_shared<std::vector<Step>>(std::vector<Step>{
        {[] { return item(QStringLiteral("welcomeStack")) != nullptr; },
         [] { save(main_window()->grabWindow(), QStringLiteral("welcome.png")); }},
        {[] { return item(QStringLiteral("nextButton")) != nullptr; },
         [] { click(QStringLiteral("nextButton")); }},
        {[] { return item(QStringLiteral("documentList")) != nullptr; },
         [] { save(main_window()->grabWindow(), QStringLiteral("workspace.png")); }},
        {[] { return item(QStringLiteral("homeNavigationButton")) != nullptr; },
         [] { click(QStringLiteral("homeNavigationButton")); }},
        {[] { return first_device_card() != nullptr; },
         [] { save(main_window()->grabWindow(), QStringLiteral("home.png")); }},
        {[] { return first_device_card() && scroll_view(QStringLiteral("homeScrollView")); },
         [] { scroll_into_view(QStringLiteral("homeScrollView"), first_device_card()); }},
        {[] { return first_device_card() != nullptr; },
         [] { save(grab_item(first_device_card()), QStringLiteral("device_card.png")); }},
        {[] { return item(QStringLiteral("navigationButton0")) != nullptr; },
         [] { click(QStringLiteral("navigationButton0")); }},
        {[] { return shown_item(QStringLiteral("protocolSelector")) != nullptr; },
         [] { protocols()->create_protocol(); }},
        {[] { return settled_current<data::protocol::BaseProtocol>() != nullptr; },
         [] { protocols()->set_current_protocol_type(4); }},
        // A fluorescence protocol with a standard curve.
        {[] { return settled_current<data::protocol::miravex::MiravexProtocol>() != nullptr; },
         [] {
             auto* protocol = settled_current<data::protocol::miravex::MiravexProtocol>();
             protocol->set_name("Fluorescein standard curve");
             protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
         }},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("protocols_miravex.png")); }},
        {[] { return plate_layout_editor() && scroll_view(QStringLiteral("setupScrollView")); },
         [] {
             scroll_into_view(QStringLiteral("setupScrollView"), plate_layout_card());
             paint_wells(plate_layout_editor());
         }},
        {[] { return plate_layout_card() != nullptr; },
         [] { save(grab_item(plate_layout_card()), QStringLiteral("plate_layout.png")); }},
        // The floating action bar must leave the last card in sight.
        {[] { return scroll_view(QStringLiteral("setupScrollView")) != nullptr; },
         [] { scroll_to_end(QStringLiteral("setupScrollView")); }},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("protocols_end.png")); }},
        // A single-cuvette regression protocol with a blank, standards and diluted samples.
        {[] { return true; }, [] { protocols()->create_protocol(); }},
        {[] { return settled_current<data::protocol::BaseProtocol>() != nullptr; },
         [] { protocols()->set_current_protocol_type(0); }},
        {[] { return settled_current<data::protocol::pelquin::PelquinProtocol>() != nullptr; },
         [] {
             auto* protocol = settled_current<data::protocol::pelquin::PelquinProtocol>();
             protocol->set_name("Nitrate 405 nm");
             protocol->set_analysis(data::protocol::Analysis::Regression);
             protocol->set_with_blank(true);
             protocol->set_with_dilution(true);
             protocol->set_automatic_measurement(true);
             protocol->set_wavelength(405);
             protocol->set_evaluation_unit("mg/L");
             protocol->set_fitting_algorithm(osr::foundation::math::FittingAlgorithm::Linear);
             auto* standards = protocols()->standards_model_ptr();
             for (int row = 0; row < 3; ++row) {
                 QMetaObject::invokeMethod(standards, "append");
                 standards->setData(standards->index(row, 0), 10.0 * (row + 1), data::protocol::pelquin::StandardsModel::ValueRole);
             }
         }},
        // The readout page, on the single-cuvette reader, before a run.
        {[] { return reader_with(osr::devices::Device::DF_AbsorbanceMeasurement) && item(QStringLiteral("mainViewStack")); },
         [] {
             readout()->set_current_device(reader_with(osr::devices::Device::DF_AbsorbanceMeasurement));
             item(QStringLiteral("mainViewStack"))->setProperty("currentIndex", 1);
         }},
        {[] { return shown_item(QStringLiteral("readoutProtocolSelector")) != nullptr; },
         [] { save(main_window()->grabWindow(), QStringLiteral("readout_before.png")); }},
        {[] { return settled_current<data::protocol::pelquin::PelquinProtocol>() != nullptr; },
         [] {
             readout()->set_current_protocol(protocols()->current_protocol());
             readout()->start_workflow();
         }},
        // The newest entry fades in before the picture is taken.
        {[] { return read_cuvettes(2); }, [] {}},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("readout_pelquin_running.png")); }},
        // Finish Readout: the result page shows; the readout page is looked at again.
        {[] { return readout()->current_workflow() != nullptr; }, [] { readout()->current_workflow()->next_step(); }},
        // The results page with the finished run's result; its cards grow to their tables' height.
        {[] { return readout()->current_workflow() == nullptr && results_shown(); }, [] {}},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("results_pelquin.png")); }},
        // Its tables, scrolled into view.
        {[] { return flickable_content(QStringLiteral("resultViewContent")) && item(QStringLiteral("tableContainer")); },
         [] {
             auto* tables = item(QStringLiteral("tableContainer"));
             auto const top = tables->mapToItem(flickable_content(QStringLiteral("resultViewContent")), QPointF()).y();
             item(QStringLiteral("resultViewContent"))->setProperty("contentY", top - 16);
         }},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("results_pelquin_tables.png")); }},
        {[] { return item(QStringLiteral("mainViewStack")) != nullptr; },
         [] { item(QStringLiteral("mainViewStack"))->setProperty("currentIndex", 1); }},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("readout_after.png")); }},
        // A plate readout without a stored protocol, waiting at its first prompt.
        {[] { return reader_with(osr::devices::Device::DF_FluorescenceMeasurement) != nullptr; },
         [] {
             readout()->set_current_device(reader_with(osr::devices::Device::DF_FluorescenceMeasurement));
             readout()->set_default_device_protocol();
             readout()->start_workflow();
         }},
        {[] { return readout()->current_workflow() && !readout()->current_workflow()->current_sub_step_description().isEmpty(); },
         [] { save(main_window()->grabWindow(), QStringLiteral("readout_miravex_prompt.png")); }},
        // Scrolled to its end, the floating action bar leaves the whole heat map in sight.
        {[] { return scroll_view(QStringLiteral("readoutScrollView")) != nullptr; },
         [] { scroll_to_end(QStringLiteral("readoutScrollView")); }},
        {[] { return true; }, [] { save(main_window()->grabWindow(), QStringLiteral("readout_miravex_end.png")); }},
        {[] { return readout()->current_workflow() != nullptr; }, [] { readout()->abort_current_workflow(); }},
    });
    since_frame.start();
    since_step.start();
    QTimer::singleShot(0, [steps] { run_steps(steps, 0, QDeadlineTimer(std::chrono::seconds(100))); });
}

// The language the next start shows, stored as the user's choice.
void store_language(QLocale const& language, int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromUtf8(identity::organisation));
    QCoreApplication::setApplicationName(QString::fromUtf8(identity::application));
    data::settings::ApplicationSettings settings;
    settings.set_locale(language);
}

} // namespace

int main(int argc, char** argv)
{
    osr::foundation::stacks::print_stack_on_fatal_signal();
    kivo::test::watch_for_hangs(&running);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder for the pictures>\n", argv[0]);
        return 2;
    }
    output_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output_folder);
    QTemporaryDir home;
    kivo::test::use_private_folders(home.path());
    // KIVO_SCREENSHOT_LANGUAGE (a language code) shows the pages in that language.
    if (auto const language = qEnvironmentVariable("KIVO_SCREENSHOT_LANGUAGE"); !language.isEmpty())
        store_language(QLocale(language), argc, argv);
    if (qEnvironmentVariableIsEmpty("KIVO_SIMULATED_READERS"))
        qputenv("KIVO_SIMULATED_READERS", "pelquin,miravex");
    qAddPreRoutine(&drive);

    osr::foundation::logging::Manager logging_manager(osr::foundation::util::data_location(identity::application_id),
                                                      identity::application_id);
    logging_manager.create_logger(&log_c_app, false);
    return run_ui(logging_manager, 1, argv) == 0 && failures == 0 ? 0 : 1;
}
