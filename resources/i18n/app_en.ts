<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Check for Software Update</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Blank</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Sample</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Dilution Factor</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Readout</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Cuvette</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>Plate 96</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Untitled Protocol</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Kinetic</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>Wait</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Wavelength</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Reference Wavelength</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Automatic Measurement</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>Rapid Measurement</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Measurement Method</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Kinetic</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Endpoint</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>Filter Set</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>Integration Time</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rapid</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Sensitive</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultra-sensitive</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Readout Orientation</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Top Readout</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Bottom Readout</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>hours</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Evaluation Method</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Analysis Method</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Fitting Method</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>forced zero intercept</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>1/y weighted</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>1/y² weighted</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>zero standard as blank</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Predefined</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Dilution Factor</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Measure Blank</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Measure Standard</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Point-to-Point</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Linear Regression</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL Regression</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL Regression</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Quadratic Regression</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Cubic Regression</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Natural Spline</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>Log-Linear Point to Point</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>The file could not be written.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>The file content is not valid.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>The file was created by %1 and may not be fully compatible.</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>Download firmware</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>Install firmware</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>Restart reader</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>hrs</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>mins</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Out of Range</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>No Filter Set Selected</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>The fitting method is missing</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>The filter set of the protocol and the device differ</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>The wavelength is missing</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Not all standards are defined.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>No standards are defined.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Not all fitting parameter are defined.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>The wavelengths of the protocol and the device differ</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>No wells are assigned.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>Not all standards are assigned to wells.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>No zero-concentration standard is defined to use for blank correction.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>Each signal wavelength can only be added once.</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>Choose Image</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>No device connected</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>(overridden)</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Weighting</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>Unweighted</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>Excluded Wells</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>Renamed Labels</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Untitled Result</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo cannot open its database in %1. The log names the reason.</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>Kivo&apos;s database was damaged. Kivo started a new one.</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>The damaged database is kept unchanged in %1.</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Concentration Curve</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Device Error</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>No further description is available.</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>The reader is no longer connected.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Additional Information</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>The reader is not initialised yet. Initialise it, then retry.</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>Device Type</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>Application Version</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>Measurement Start</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>Measurement End</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>The device access rules on this computer are outdated.</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>Open the app settings and install them under Device Access.</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>A database from a future application version has been detected.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Assay Validation</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>Extrapolated: outside the range of the standards&apos; concentrations</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>Excluded</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Ensure the cuvette is inside the device and press retry to continue.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Position(s)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Standard Concentration</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corrected #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corrected</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Mean corrected</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 value(s)</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Mean B0 value</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Meas Variation</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Conc. Variation</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 Values</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Readout #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Blank correction</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>Select a filter set the connected reader offers in protocol setup.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Insert Plate</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>Check Orientation</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Insert the prepared plate to continue with the measurement.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>The device checks whether it reads the plate from the side the protocol asks for.</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>The plate is measured with every filter set of the protocol.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Please attend to the device.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>No Signal Wavelength Selected</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Please configure at least one signal wavelength in protocol setup.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Empty Slot</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Read Plate</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Make sure there is no plate in the device so calibration can start with an empty slot.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>The instrument is calibrating its optics to ensure accurate measurements.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>Absorbance measurement for all configured wavelengths is now in progress.</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>Please remove the microplate from %1.</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Check for Update</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>On each launch, the app checks for an update and suggests downloading it.</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV Option</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Decimal point</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Delimiter</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>The decimal point and the delimiter must be different characters.</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>The device access rules are installed and up to date.</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>This system cannot ask for administrator rights automatically.</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>The device access rules could not be prepared for installation.</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>The device access rules were not installed.</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>Device Access</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>Update Rules</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>Install Rules</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>Run this in a terminal instead:</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>Copy Command</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Product Reference Number</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Up-to-date</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Initialize Device</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Device Diagnostics</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Check for Firmware Update</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Generate Device Diagnostics Report</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Export Device Diagnostic Report</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Text files</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Apply Update</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>The firmware of the the device is corrupted. Please update the device.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>The update can only work if this is the only connected device. Please disconnect other %1 devices.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>Checking for firmware update failed. Please try again later.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>The firmware was successfully updated.</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>WiFi</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Sort By Date</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Last Modfied First</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Sort By Name</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>New</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>App Settings</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Current App Version %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Export App Log</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Compressed Log File</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Device Manager</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation> (PREVIEW — NOT FOR PRODUCTION USE)</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Show more</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocols</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>Let&apos;s Get You Started</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Connect Your Device</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>No device available?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Toggle navigation</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Readout</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Add Workflow Step</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Headline</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Select Image</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Delete Workflow Step</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Here you can design a workflow, which will guide you through your assay.</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Workflow</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>The interval must be at least 1 second, the duration at least the interval.</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Run Indefinitely</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>The kinetic assay runs until it is manually stopped.</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>During the readout process the user will be prompted to measure a blank control cuvette.</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Green Channel</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Integration Time (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>The measurement triggers automatically when a plate is inserted into the device.</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>The measurement triggers automatically when a cuvette is inserted into the device.</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Protocol Details</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verified by</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Protocol Name</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Mark as Favorite</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Supplier logo</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Supplier Name</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Protocol Description</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Manual Link</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Open Manual Link in Browser</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Last changed</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Measurement Type</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Container Type</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Device Parameters</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Analysis Parameters</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Assay Components</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Known</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Plate Layout</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Use Predefined Standard Curve</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Delete validation</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>New Validation</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Assay Validation</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Read-only</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Hidden</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Password incorrect</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>Password must not be empty</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocols</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Lock Protocol</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Export...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>Delete the protocol &apos;%1&apos;? This cannot be undone.</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Available Devices</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filter not supported</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>Device is busy</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>The device is busy. Running this protocol aborts the readout in progress.</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Import Protocol</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Kivo Protocol</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>Import from &apos;%1&apos; failed.</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Export Protocol</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>Export to &apos;%1&apos; failed.</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>Verified status will not apply to the copy</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>Duplicate as-is</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>Duplicate and unlock</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>Remove wavelength</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>Or type a value and press Space or Enter · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Signal Wavelength</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>Specifications may be affected.</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>Measure the entire plate in only 3 seconds.</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>Force constant term to zero</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</translation>
    </message>
    <message id="weight-mode-inverse-y">
        <source>1/y</source>
        <translation>1/y</translation>
    </message>
    <message id="weight-mode-inverse-y-squared">
        <source>1/y²</source>
        <translation>1/y²</translation>
    </message>
    <message id="formula">
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Formula Editor</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Symbols</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Operators</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Subtraction</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Less than</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Greater than</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Less than or equal</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Greater than or equal</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Automatic Blank Correction</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>All measurements are corrected by the blank measurement.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Manual Dilution Calculation</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>The dilution factor is not automatically multiplied with the result.</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>Use the zero-concentration standard for blank correction</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>Subtract the average measured value of the zero-concentration standard from all measurements</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>Subtract average measured value from all measurements</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calculate %B0</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replication</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Next index to be assigned</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Delete Sample</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Delete Standard</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Direct</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Readouts</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>During the readout process the user will be able to set the dilution factor for each sample.</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>During the readout process the user will be prompted to measure a standard calibration cuvette.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Evaluation Formula</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>Reset name</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Tabular Results</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Import Assay</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Kivo Result</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Plate Results</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>Exclude from evaluation</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Show heatmap settings</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>Logarithmic</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Show additional settings</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X-Axis</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y-Axis</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Reset zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Graph Results</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Export Assay</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>Delete the result &apos;%1&apos;? This cannot be undone.</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Save in Kivo Format</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Result Name</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>Change fitting method</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Waiting for</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Start measurement</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Delete measurement</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Go to Device Manager</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Cuvette detected</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Device initialized</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Plate detected</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>Reconnect Device</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Attach Device</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Readout without Protocol</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Choose Protocol</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>This reader cannot make a protocol of its own. Choose a stored protocol.</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Protocol Workflow</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Insert the cuvette to start the kinetic measurement.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Insert the cuvette and press the run button to start the kinetic measurement.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Run Indefinitely</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Continue Measurements</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Pause Measurements</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Stop Kinetic</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Skip Timer</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Finish Readout</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>Choose a device</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>Simulated reader</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>Remove Cuvette</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>Insert Cuvette</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>Remove Plate</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>Insert Plate</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>Run the protocol on a reader that offers its filter set.</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>Choose the measurement type first</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>Your latest changes could not be saved. If you quit now, they are lost.</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>Quit without saving</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>Your changes are not being saved.</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo found damage in its database. Changes are no longer saved.</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>Incomplete</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>Readout running</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>Incomplete: the readout was interrupted</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>Incomplete: the readout was aborted</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>Incomplete: the readout ended in a device error</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>&apos;%1&apos; already exists. Replace it?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>Folder Above</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>Home Folder</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>No matching files in this folder</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>The folder &apos;%1&apos; does not exist.</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos; is a folder, not a file.</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>You may not write into the folder &apos;%1&apos;.</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>You may not replace the file &apos;%1&apos;.</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>The file &apos;%1&apos; does not exist.</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>Type the name of a file.</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>&apos;%1&apos; holds no picture that can be shown.</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>This is not a Kivo file, or the file is damaged.</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>The file holds more than a Kivo file may hold (%1 MB).</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>The file was made by a newer version of Kivo. Update Kivo to open it.</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>The file holds a kind of document that cannot be opened here.</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>&apos;%1&apos; is not a folder.</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>You may not read the file &apos;%1&apos;.</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>No file was chosen.</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>&apos;%1&apos; is not a file on this computer.</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>The report could not be written to &apos;%1&apos;.</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>The reader could not make its report: %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>The reader did not answer within %1 s. The report ends with an error note.</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>Choose the protocol&apos;s measurement type before exporting it.</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>The result could not be written as CSV.</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>&apos;%1&apos; could not be opened.</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>No standard curve: no fitting method is chosen. Choose a fitting method.</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>The result &apos;%1&apos; could not be opened.</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>%n document lies on a damaged page and could not be read: it is not listed, and the log names it.</numerusform>
            <numerusform>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>Number %1 is on the plate already: the wells painted next join it.</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>A protocol holds at most %1 custom steps. Delete one to add another.</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>The dilution factor must be a number above 0.</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>Duplicated: you are now editing the copy &apos;%1&apos;.</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>A value it compares is missing: a reading, or the blank to correct it with.</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>It divides by zero or gives a number beyond any value.</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>It gives neither pass nor fail: write it as a comparison.</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>It names a value this result does not have.</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>It cannot be read as a formula.</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>Out of Range: a value the formula uses is missing</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>Out of Range: division by zero or a number beyond any value</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>Out of Range: the formula gives no number</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>Out of Range: the formula names a value this result does not have</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>Out of Range: the formula cannot be read</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>Out of Range: the formula cannot be evaluated with these readings</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>Kivo&apos;s database was damaged. Kivo started a new one with the %n document it could read.</numerusform>
            <numerusform>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>%n document could not be read: it is only in the damaged database, and the log names it.</numerusform>
            <numerusform>%n documents could not be read: they are only in the damaged database, and the log names them.</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>The decimal point and the delimiter must each be a single character.</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>The disk is full: %n document of the damaged database is not in the new one yet. Free some space on the disk, and Kivo carries it over when it next starts.</numerusform>
            <numerusform>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>At least %n document could not be read: it is only in the damaged database, and the log names it.</numerusform>
            <numerusform>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>The protocol &apos;%1&apos; was not deleted.</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>The result &apos;%1&apos; was not deleted.</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>%n document carried into the new database so far.</numerusform>
            <numerusform>%n documents carried into the new database so far.</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>%n document may not be as it was last saved: the damaged database cannot tell, and the log names it.</numerusform>
            <numerusform>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</numerusform>
        </translation>
    </message>
</context>
</TS>
