#pragma once

#include <QObject>

#include <memory>

namespace controllers::readout {
class ReadoutController;
}
namespace osr::devices::simulation {
class Bench;
}
namespace osr::foundation::data {
class DataManagerRegistry;
}

namespace kivo::test {

// Results made the way a lab user makes them, for the result pages' QML tests: a stored protocol
// run through the readout controller on a simulated reader, the result evaluated and stored. Each
// call plugs a reader of the model in (reading the call's scenario) and returns the evaluated
// result; a run that does not end in one throws a JavaScript error in the calling test that says
// where it stopped (a reader not listed, a run standing still, an evaluation that did not end).
class ResultReadouts : public QObject {
    Q_OBJECT

public:
    ResultReadouts(std::shared_ptr<osr::devices::simulation::Bench> bench,
                   std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                   std::shared_ptr<controllers::readout::ReadoutController> readout);
    ~ResultReadouts() override;

    // A Miravex immunoassay fitted with a four-parameter logistic curve: blanks in column 1,
    // eight standards in duplicate in columns 2 and 3, 40 samples from A4 on.
    Q_INVOKABLE QObject* miravex_immunoassay();
    // The immunoassay with validation criteria: the blank below 500 RFU (passes), the top standard
    // at 41000 RFU or more (fails: it reads about 39950), the top standard above 39000 RFU once the
    // blank is subtracted (passes), one criterion switched off and one that divides by zero (fails
    // with the reason).
    Q_INVOKABLE QObject* miravex_validated();
    // The immunoassay evaluated on a predefined four-parameter curve, the truth the reader reads by.
    Q_INVOKABLE QObject* miravex_predefined();
    // The same plate read kinetically once a second over `seconds` seconds, on a clock that moves
    // on to each interval's end at once instead of waiting for it.
    Q_INVOKABLE QObject* miravex_kinetic(int seconds);
    // A single-cuvette linear regression: a blank, five standards (5 to 80 mg/L) and three samples.
    Q_INVOKABLE QObject* pelquin_regression();
    // The same with samples at 15, 120 and 2 mg/L: the last two beyond the standards.
    Q_INVOKABLE QObject* pelquin_beyond_standards();

private:
    QObject* validated_run();
    QObject* kinetic_run(int seconds);
    // Cuvettes at `concentrations`, read in order: the blank, the five standards, the samples.
    QObject* pelquin_run(std::vector<double> const& concentrations);
    // The run's result; null, with the error thrown in the calling test, when it failed.
    template <class Run>
    QObject* reported(Run run);

    std::shared_ptr<osr::devices::simulation::Bench> bench_;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols_;
    std::shared_ptr<controllers::readout::ReadoutController> readout_;
};

} // namespace kivo::test
