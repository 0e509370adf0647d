#include "long_kinetic.h"

#include "application_objects.h"
#include "kinetic_read_on.h"

#include "data/assay/miravex/miravex_assay_manager.h"

#include <QSettings>
#include <QTemporaryDir>

#include <stdexcept>
#include <utility>
#include <vector>

namespace kivo::bench {

using data::assay::miravex::MiravexAssay;

namespace {

// The settings of the process as they are: the application's objects start from empty ones,
// and the home being seeded keeps the readers its lab registered for the application's next
// start, which would open on the welcome page otherwise.
class KeptSettings {
public:
    KeptSettings()
    {
        QSettings const settings;
        for (auto const& key : settings.allKeys())
            values_.emplace_back(key, settings.value(key));
    }
    KeptSettings(KeptSettings const&) = delete;
    KeptSettings& operator=(KeptSettings const&) = delete;
    ~KeptSettings()
    {
        QSettings settings;
        settings.clear();
        for (auto const& [key, value] : values_)
            settings.setValue(key, value);
    }

private:
    std::vector<std::pair<QString, QVariant>> values_;
};

} // namespace

MiravexAssay::Data long_kinetic(MiravexAssay::Data const& kinetic, std::size_t cycles)
{
    auto record = kivo::test::read_on(kinetic, cycles);

    KeptSettings const kept;
    QTemporaryDir folder;
    kivo::test::ApplicationObjects objects(folder.path());
    if (!objects.loaded())
        throw std::runtime_error("the application's objects did not start");
    auto const assay = std::dynamic_pointer_cast<MiravexAssay>(
        objects.assay_registry->manager<data::assay::miravex::MiravexAssayManager>()->list_model().emplace(0, std::move(record)));
    objects.evaluation_coordinator->request(assay);
    if (!kivo::test::wait_for([&assay] { return !assay->evaluation_running(); }, 600'000))
        throw std::runtime_error("the long kinetic result was not evaluated");
    return assay->data();
}

} // namespace kivo::bench
