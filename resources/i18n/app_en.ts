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
        <source>Untitled result</source>
        <translation>Untitled result</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo cannot open its database in %1: %2</translation>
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
        <source>Additional information:</source>
        <translation>Additional information:</translation>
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
</context>
</TS>
