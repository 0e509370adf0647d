#pragma once

// What the job tests stand on: a database of the test's own (the test registers the result lists it
// needs), the real evaluation, simulated readers that answer at once and the job manager over
// them; and a result read back from the database as the next start reads it.

#include "readout/jobs/job_manager.h"

#include "data/assay/evaluation/assay_evaluation_coordinator.h"
#include "data/assay/assay_list_model.h"
#include "data/assay/base_assay.h"
#include "data/assay/evaluation/factory/evaluation_graph_factory.h"
#include "instant_bench.h"

#include "devices/simulation/bench.h"
#include "foundation/data/database/database.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "wait_for.h"

#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>
#include <string>

namespace readout::test {

// A result as the next start lists it: the result, null when it was never stored, and what its
// row says of its completeness.
template<class Assay>
struct StoredResult {
    std::shared_ptr<Assay> assay;
    QString listed;
};

struct JobBench {
    // Waits until the coordinator has evaluated the assay since the call.
    static bool evaluated(data::assay::BaseAssay const& assay)
    {
        return kivo::test::wait_for([&assay] { return !assay.evaluation_running(); }, 10000);
    }

    // Waits until the evaluated result is written, then loads the collection into a list of its own.
    template<class Manager, class Assay>
    StoredResult<Assay> stored_copy(data::assay::BaseAssay const& assay, std::string const& collection) const
    {
        if (!evaluated(assay) || !assays->manager<Manager>()->stored(assay.id()))
            return {};
        osr::foundation::data::DataManagerRegistry fresh;
        fresh.emplace_manager<Manager>(database, "assay", collection);
        if (!kivo::test::wait_for([&fresh] { return !fresh.loading(); }, 10000))
            return {};
        auto& list = fresh.manager<Manager>()->list_model();
        auto const row = list.row_of(assay.id());
        if (row < 0)
            return {};
        return {list.rows().at(static_cast<std::size_t>(row)),
                list.data(list.index(row), data::assay::AssayListModel::CompletenessRole).toString()};
    }

    QTemporaryDir folder;
    std::shared_ptr<osr::foundation::data::Database> database = std::make_shared<osr::foundation::data::Database>(
        "kivo_db", osr::foundation::data::DatabaseModifier{"Kivo", "test"}, std::filesystem::path(folder.path().toStdString()));
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays =
        std::make_shared<osr::foundation::data::DataManagerRegistry>();
    std::shared_ptr<data::assay::evaluation::AssayEvaluationCoordinator> coordinator =
        std::make_shared<data::assay::evaluation::AssayEvaluationCoordinator>(&data::assay::evaluation::factory::make_evaluation_graph);
    std::shared_ptr<osr::devices::simulation::Bench> bench = kivo::test::instant_bench();
    JobManager manager{assays, nullptr, coordinator};
};

} // namespace readout::test
