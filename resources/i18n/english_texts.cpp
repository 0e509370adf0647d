// English texts of the translation ids whose code has no //% text beside it: ids that travel as
// data (synopsis rows, stored number formats, step names, error ids of the platform layers, ids a
// function picks from a table) and ids whose call was written without one. lupdate reads this
// file together with the code (target update_translations); it is never compiled.
//
// An id with a place for its text in the code belongs there, as a //% comment right before the
// qtTrId/qsTrId call; move it there and drop it here when its code is next touched.

char const* const english_texts[] = {
    // Home page.
    //% "Check for Software Update"
    QT_TRID_NOOP("action-check-for-update"),

    // Well categories and their tables.
    //% "Blank"
    QT_TRID_NOOP("well-label-blank"),
    //% "Standard"
    QT_TRID_NOOP("well-label-standard"),
    //% "Sample"
    QT_TRID_NOOP("well-label-sample"),
    //% "Standard"
    QT_TRID_NOOP("column-standard-id"),
    //% "Concentration"
    QT_TRID_NOOP("column-standard-concentration"),
    //% "Unit"
    QT_TRID_NOOP("column-standard-unit"),
    //% "ID"
    QT_TRID_NOOP("column-title-identifier"),
    //% "Dilution Factor"
    QT_TRID_NOOP("dilution-factor"),
    //% "Name"
    QT_TRID_NOOP("column-fitting-parameter-name"),
    //% "Value"
    QT_TRID_NOOP("column-fitting-parameter-value"),

    // Formula variables.
    //% "%0. Readout"
    QT_TRID_NOOP("formula-variable-column-title-readout"),
    //% "Dilution"
    QT_TRID_NOOP("formula-variable-dilution"),

    // Protocol types and lists.
    //% "Absorbance"
    QT_TRID_NOOP("protocol-type-absorbance"),
    //% "Fluorescence"
    QT_TRID_NOOP("protocol-type-fluorescence"),
    //% "Cuvette"
    QT_TRID_NOOP("container-type-cuvette"),
    //% "Plate 96"
    QT_TRID_NOOP("container-type-plate-96"),
    //% "Untitled Protocol"
    QT_TRID_NOOP("untitled-protocol-name"),

    // Workflow step names.
    //% "Readout"
    QT_TRID_NOOP("workflow-readout-step"),
    //% "Kinetic"
    QT_TRID_NOOP("workflow-kinetic-readout-step"),
    //% "Wait"
    QT_TRID_NOOP("workflow-timer-step"),

    // Protocol synopsis: row names and values.
    //% "Wavelength"
    QT_TRID_NOOP("wavelength"),
    //% "Reference Wavelength"
    QT_TRID_NOOP("reference-wavelength"),
    //% "Automatic Measurement"
    QT_TRID_NOOP("auto-measure"),
    //% "Rapid Measurement"
    QT_TRID_NOOP("workflow-enable-rapid-measurements"),
    //% "Measurement Method"
    QT_TRID_NOOP("measurement-method"),
    //% "Kinetic"
    QT_TRID_NOOP("measurement-method-kinetic"),
    //% "Endpoint"
    QT_TRID_NOOP("measurement-method-endpoint"),
    //% "Filter Set"
    QT_TRID_NOOP("mvx-filter-set"),
    //% "Integration Time"
    QT_TRID_NOOP("mvx-integration-time"),
    //% "Rapid"
    QT_TRID_NOOP("integration-preset-rapid"),
    //% "Sensitive"
    QT_TRID_NOOP("integration-preset-sensitive"),
    //% "Ultra-sensitive"
    QT_TRID_NOOP("integration-time-ultra-sensitive"),
    //% "Readout Orientation"
    QT_TRID_NOOP("mvx-readout-orientation"),
    //% "Auto"
    QT_TRID_NOOP("workflow-orientation-auto"),
    //% "Top Readout"
    QT_TRID_NOOP("workflow-orientation-top"),
    //% "Bottom Readout"
    QT_TRID_NOOP("workflow-orientation-bottom"),
    //% "Interval"
    QT_TRID_NOOP("protocol-kinetic-interval"),
    //% "Duration"
    QT_TRID_NOOP("protocol-kinetic-duration"),
    //% "seconds"
    QT_TRID_NOOP("unit-seconds"),
    //% "minutes"
    QT_TRID_NOOP("unit-minutes"),
    //% "hours"
    QT_TRID_NOOP("unit-hours"),
    //% "Evaluation Method"
    QT_TRID_NOOP("evaluation-method"),
    //% "None"
    QT_TRID_NOOP("evaluation-none"),
    //% "Quantitative"
    QT_TRID_NOOP("evaluation-quantitative"),
    //% "Analysis Method"
    QT_TRID_NOOP("analysis-method"),
    //% "None"
    QT_TRID_NOOP("analysis-none"),
    //% "Direct"
    QT_TRID_NOOP("analysis-direct"),
    //% "Regression"
    QT_TRID_NOOP("analysis-regression"),
    //% "Fitting Method"
    QT_TRID_NOOP("evaluation-fitting-method"),
    //% "forced zero intercept"
    QT_TRID_NOOP("synopsis-forced-zero-intercept"),
    //% "1/y weighted"
    QT_TRID_NOOP("synopsis-weight-inverse-y"),
    //% "1/y² weighted"
    QT_TRID_NOOP("synopsis-weight-inverse-y-squared"),
    //% "zero standard as blank"
    QT_TRID_NOOP("synopsis-standard-as-blank"),
    //% "Standard"
    QT_TRID_NOOP("standard"),
    //% "Predefined"
    QT_TRID_NOOP("standard-input-predefined"),
    //% "Measured"
    QT_TRID_NOOP("standard-input-measure"),
    //% "Dilution Factor"
    QT_TRID_NOOP("with-dilution"),
    //% "Measure Blank"
    QT_TRID_NOOP("with-blank"),
    //% "Measure Standard"
    QT_TRID_NOOP("with-standard"),

    // Fitting methods.
    //% "Point-to-Point"
    QT_TRID_NOOP("evaluation-fitting-method-point-to-point"),
    //% "Linear Regression"
    QT_TRID_NOOP("evaluation-fitting-method-linear"),
    //% "4PL Regression"
    QT_TRID_NOOP("evaluation-fitting-method-4pl"),
    //% "5PL Regression"
    QT_TRID_NOOP("evaluation-fitting-method-5pl"),
    //% "Quadratic Regression"
    QT_TRID_NOOP("evaluation-fitting-method-quadratic"),
    //% "Cubic Regression"
    QT_TRID_NOOP("evaluation-fitting-method-cubic"),
    //% "Natural Spline"
    QT_TRID_NOOP("evaluation-fitting-method-natural-spline"),
    //% "Log-Linear Point to Point"
    QT_TRID_NOOP("evaluation-fitting-method-loglin-p2p"),

    // Document files (the foundation layer's persistors).
    //% "The file could not be read."
    QT_TRID_NOOP("persistence-error-io-read"),
    //% "The file could not be written."
    QT_TRID_NOOP("persistence-error-io-write"),
    //% "The file content is not valid."
    QT_TRID_NOOP("persistence-invalid-file-content"),
    //% "The file was created by %1 and may not be fully compatible."
    QT_TRID_NOOP("persistence-error-data-from-another-mother"),
    //% "This is not a Kivo file, or the file is damaged."
    QT_TRID_NOOP("persistence-error-not-a-document"),
    //% "The file holds more than a Kivo file may hold (%1 MB)."
    QT_TRID_NOOP("persistence-error-too-large"),
    //% "The file was made by a newer version of Kivo. Update Kivo to open it."
    QT_TRID_NOOP("persistence-error-newer-version"),
    //% "The file holds a kind of document that cannot be opened here."
    QT_TRID_NOOP("persistence-error-unsupported-type"),

    // Firmware update steps (the foundation layer's firmware updater).
    //% "Download firmware"
    QT_TRID_NOOP("firmware-update-step-download"),
    //% "Install firmware"
    QT_TRID_NOOP("firmware-update-step-install"),
    //% "Restart reader"
    QT_TRID_NOOP("firmware-update-step-restart"),

    // Result synopsis: rows and marks of the evaluation the user overrode.
    //% "(overridden)"
    QT_TRID_NOOP("synopsis-value-overridden"),
    //% "Weighting"
    QT_TRID_NOOP("evaluation-weight-mode"),
    //% "Unweighted"
    QT_TRID_NOOP("weight-mode-unit"),
    //% "Excluded Wells"
    QT_TRID_NOOP("evaluation-excluded-wells"),
    //% "Renamed Labels"
    QT_TRID_NOOP("evaluation-renamed-labels"),

    // Readout: the title of a step's device-error state, named by the step builder.
    //% "Device Error"
    QT_TRID_NOOP("device-error"),

    // Readout: the meta-data rows a run writes into its result.
    //% "Device Type"
    QT_TRID_NOOP("device-type"),
    //% "Serial Number"
    QT_TRID_NOOP("device-serial-number"),
    //% "Configuration"
    QT_TRID_NOOP("csv-export-meta-configuration"),
    //% "Application Version"
    QT_TRID_NOOP("app-version"),
    //% "Firmware Version"
    QT_TRID_NOOP("device-firmware-version"),
    //% "Measurement Start"
    QT_TRID_NOOP("measurements-start-time"),
    //% "Measurement End"
    QT_TRID_NOOP("measurements-end-time"),
};
