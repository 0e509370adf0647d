<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Leerwert</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Verdünnungsfaktor</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>%0. Messung</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorption</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Küvette</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>96-Well-Platte</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Unbenanntes Protokoll</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>Warten</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Wellenlänge</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Referenzwellenlänge</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Automatische Messung</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>Schnellmessung</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Messmethode</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Kinetik</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Endpunkt</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>Filtersatz</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>Integrationszeit</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Schnell</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Empfindlich</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Hochempfindlich</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Messrichtung</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Messung von oben</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Messung von unten</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Auswertungsmethode</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativ</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Analysemethode</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Anpassungsmethode</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>Achsenabschnitt auf null gesetzt</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>1/y-gewichtet</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>1/y²-gewichtet</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>Nullstandard als Leerwert</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Vordefiniert</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Verdünnungsfaktor</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Leerwert messen</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Standard messen</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Punkt-zu-Punkt</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Lineare Regression</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL-Regression</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL-Regression</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Quadratische Regression</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Kubische Regression</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Natürlicher Spline</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>Log-linear Punkt-zu-Punkt</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>Der Dateiinhalt ist ungültig.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>Die Datei wurde mit %1 erstellt und ist möglicherweise nicht vollständig kompatibel.</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>Firmware herunterladen</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>Firmware installieren</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>Lesegerät neu starten</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>Std.</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>Min.</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Kein Filtersatz ausgewählt</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>Die Anpassungsmethode fehlt</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>Die Filtersätze von Protokoll und Gerät unterscheiden sich</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>Die Wellenlänge fehlt</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Nicht alle Standards sind definiert.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Es sind keine Standards definiert.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Nicht alle Anpassungsparameter sind definiert.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Die Wellenlängen von Protokoll und Gerät unterscheiden sich</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>Es sind keine Wells zugewiesen.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>Nicht alle Standards sind Wells zugewiesen.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>Es ist kein Standard mit Konzentration null für die Leerwertkorrektur definiert.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>Nur eine Quelle der Leerwertkorrektur kann aktiv sein: Schalten Sie entweder den Abzug der Leerwertkontrolle oder den Abzug des Nullstandards aus.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Mess- und Referenzwellenlänge dürfen nicht gleich sein. Eine solche Messung ergäbe immer 0 OD.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>Jede Messwellenlänge kann nur einmal hinzugefügt werden.</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>Kein Gerät verbunden</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>(überschrieben)</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Gewichtung</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>Ungewichtet</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>Ausgeschlossene Wells</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>Umbenannte Bezeichnungen</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Unbenanntes Ergebnis</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo kann seine Datenbank in %1 nicht öffnen. Die Logdatei nennt den Grund.</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>Die Datenbank von Kivo war beschädigt. Kivo hat eine neue angelegt.</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>Die beschädigte Datenbank bleibt unverändert in %1 erhalten.</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Konzentrationskurve</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Proben</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorption</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluoreszenz</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Gerätefehler</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>Keine weitere Beschreibung verfügbar.</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>Das Lesegerät ist nicht mehr verbunden.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>Das Lesegerät ist noch nicht initialisiert. Setzen Sie eine Küvette ein und entnehmen Sie sie wieder, um es zu initialisieren.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>Das Lesegerät ist noch nicht initialisiert. Initialisieren Sie es und versuchen Sie es dann erneut.</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>Anwendungsversion</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>Messbeginn</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>Messende</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>Die Gerätezugriffsregeln auf diesem Computer sind veraltet.</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>Einige Ostrel-Geräte werden in Kivo möglicherweise erst angezeigt, wenn die Gerätezugriffsregeln installiert sind.</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>Öffnen Sie die App-Einstellungen und installieren Sie sie unter „Gerätezugriff“.</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Eine Datenbank aus einer neueren Anwendungsversion wurde erkannt.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>Die Protokoll- und Ergebnisdatenbank dieser Anwendung wurde von einer neueren Version verwendet. Einige Daten fehlen möglicherweise, sind aber wieder verfügbar, sobald Version %1 oder eine neuere Version erneut installiert wird.</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Assay-Validierung</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>Extrapoliert: außerhalb des Konzentrationsbereichs der Standards</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>Ausgeschlossen</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Stellen Sie sicher, dass sich die Küvette im Gerät befindet, und drücken Sie „Wiederholen“, um fortzufahren.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Position(en)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Verdünnung</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Konzentration</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Standardkonzentration</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Korrigiert #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Mittelwert korrigiert</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0-Wert(e)</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Mittlerer B0-Wert</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Messvariation</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Konz.-Variation</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1-Werte</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Messung #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Messung</translation>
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
        <translation>Formel</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Leerwertkorrektur</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Bestanden</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>Wählen Sie im Protokoll einen Filtersatz, den das angeschlossene Gerät anbietet.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Platte einsetzen</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>Ausrichtung prüfen</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Setzen Sie die vorbereitete Platte ein, um mit der Messung fortzufahren.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>Das Gerät prüft, ob es die Platte von der Seite liest, die das Protokoll verlangt.</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>Die Platte wird mit jedem Filtersatz des Protokolls gemessen.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>Das Protokoll verlangt %1, das Gerät ist aber auf %2 eingestellt. Ändern Sie die Ausrichtung des Geräts und bestätigen Sie.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Bitte kümmern Sie sich um das Gerät.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Keine Messwellenlänge ausgewählt</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Legen Sie in der Protokolleinrichtung mindestens eine Messwellenlänge fest.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Leerer Schacht</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Platte messen</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Stellen Sie sicher, dass sich keine Platte im Gerät befindet, damit die Kalibrierung mit leerem Schacht beginnen kann.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>Das Gerät kalibriert seine Optik, um genaue Messungen sicherzustellen.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>Die Absorptionsmessung für alle eingestellten Wellenlängen läuft.</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>Bitte entnehmen Sie die Mikroplatte aus %1.</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>Längerer Kontakt mit Dämpfen der Lösung in der Mikroplatte kann das Gerät beschädigen.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>Bei jedem Start sucht die App nach einem Update und schlägt vor, es herunterzuladen.</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV-Option</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>Dezimaltrennzeichen und Trennzeichen müssen verschiedene Zeichen sein.</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>Ostrel-Geräte erscheinen in Kivo möglicherweise erst, wenn eine udev-Regel Ihrem Benutzerkonto Zugriff darauf gewährt. Die Installation der Regel erfordert Administratorrechte und ist nur einmal nötig.</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>Die Gerätezugriffsregeln auf diesem Computer sind älter als die dieser Kivo-Version. Bis sie aktualisiert sind, erscheinen manche Geräte möglicherweise nicht in Kivo.</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>Die Gerätezugriffsregeln sind installiert und aktuell.</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>Dieses System kann nicht automatisch nach Administratorrechten fragen.</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>Die Gerätezugriffsregeln konnten nicht für die Installation vorbereitet werden.</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>Die Gerätezugriffsregeln wurden nicht installiert.</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>Gerätezugriff</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>Regeln aktualisieren</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>Regeln installieren</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>Führen Sie stattdessen dies in einem Terminal aus:</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Produkt-Referenznummer</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Aktuell</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Gerät initialisieren</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Gerätediagnose</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Nach Firmware-Update suchen</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Bitte stellen Sie sicher, dass das Gerät leer und geschlossen ist, bevor Sie die Diagnose starten. Der Vorgang kann bis zu einer Minute dauern.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Gerätediagnosebericht erstellen</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Gerätediagnosebericht exportieren</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Update installieren</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>Die Firmware des Geräts ist beschädigt. Bitte aktualisieren Sie das Gerät.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>Das Gerät ist nicht mehr initialisiert. Bitte initialisieren Sie das Gerät mit der Schaltfläche rechts, um den normalen Betrieb fortzusetzen.</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>Das Update funktioniert nur, wenn dies das einzige verbundene Gerät ist. Bitte trennen Sie andere %1-Geräte.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>Das Firmware-Update ist fehlgeschlagen. Bitte versuchen Sie es erneut. Lassen Sie das Gerät während des gesamten Vorgangs verbunden und schließen Sie keine anderen Geräte an oder trennen Sie sie.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>Die Suche nach einem Firmware-Update ist fehlgeschlagen. Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>Die Firmware wurde erfolgreich aktualisiert.</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>WLAN</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Zuletzt geändert zuerst</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Weitere</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>App-Einstellungen</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Aktuelle App-Version %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>App-Logdatei exportieren</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Komprimierte Logdatei</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Geräteverwaltung</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation> (VORSCHAU — NICHT FÜR DEN PRODUKTIVEN EINSATZ)</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protokolle</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>Los geht’s</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Verbinden Sie Ihr Gerät</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>Verbinden Sie Ihr Gerät per USB mit Ihrem Computer, damit wir die Software auf Sie zuschneiden können. Wenn Sie noch kein Gerät haben, wählen Sie das geplante Gerät aus der Liste unten.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>Kein Gerät verfügbar?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Navigation ein-/ausblenden</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Messung</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Arbeitsschritt hinzufügen</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Arbeitsschritt löschen</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Hier können Sie einen Arbeitsablauf gestalten, der Sie durch Ihren Assay führt.</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Arbeitsablauf</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>Das Intervall muss mindestens 1 Sekunde betragen, die Dauer mindestens das Intervall.</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Unbegrenzt laufen</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>Der kinetische Assay läuft, bis er manuell beendet wird.</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Während der Messung wird der Benutzer aufgefordert, eine Leerwert-Küvette zu messen.</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Grüner Kanal</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Integrationszeit (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>Die Messung startet automatisch, sobald eine Platte in das Gerät eingesetzt wird.</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>Die Messung startet automatisch, sobald eine Küvette in das Gerät eingesetzt wird.</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Protokolldetails</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verifiziert von</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Protokollname</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Als Favorit markieren</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Herstellerlogo</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Herstellername</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Protokollbeschreibung</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Handbuch-Link</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Handbuch-Link im Browser öffnen</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Messart</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Behältertyp</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Geräteparameter</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Analyseparameter</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Assay-Komponenten</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Kontrolle</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Plattenbelegung</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativ</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Vordefinierte Standardkurve verwenden</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Validierung löschen</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Neue Validierung</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Assay-Validierung</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Bearbeitbar</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Ausgeblendet</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Passwort falsch</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Schützen Sie einzelne Protokolleinstellungen vor Änderungen oder blenden Sie sie ganz aus. Ausgeblendete Einstellungen behalten ihre Werte. Zusätzlich können Sie die Einstellungen in diesem Dialog mit einem Passwort schützen.</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protokolle</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Protokoll sperren</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>Das Protokoll &apos;%1&apos; löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Verfügbare Geräte</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filter nicht unterstützt</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>Gerät ist belegt</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>Das Gerät ist belegt. Wird dieses Protokoll gestartet, bricht die laufende Messung ab.</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Protokoll importieren</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Kivo-Protokoll</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>Import aus &apos;%1&apos; fehlgeschlagen.</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Protokoll exportieren</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>Export nach &apos;%1&apos; fehlgeschlagen.</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>Einige im Protokoll enthaltene Informationen werden verworfen. Die Kopie ist ohne weitere Anpassungen möglicherweise nicht verwendbar.</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>Der Status „verifiziert“ gilt nicht für die Kopie</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>Unverändert duplizieren</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>Duplizieren und entsperren</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>Wellenlänge entfernen</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>Oder einen Wert eingeben und Leertaste oder Eingabe drücken · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Messwellenlänge</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>Die Spezifikationen können beeinträchtigt sein.</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>Misst die gesamte Platte in nur 3 Sekunden.</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorption</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>Konstanten Term auf null setzen</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Setzt den konstanten Term der Gleichung auf null, sodass die Kalibrierkurve durch den Ursprung verläuft.</translation>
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
        <translation>Formel</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Formeleditor</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Operatoren</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Subtraktion</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Größer als</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Automatische Leerwertkorrektur</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Alle Messungen werden um die Leerwertmessung korrigiert.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Manuelle Verdünnungsberechnung</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>Der Verdünnungsfaktor wird nicht automatisch mit dem Ergebnis multipliziert.</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>Standard mit Konzentration null für die Leerwertkorrektur verwenden</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>Den gemittelten Messwert des Standards mit Konzentration null von allen Messungen abziehen</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>Gemittelten Messwert von allen Messungen abziehen</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>%B0 berechnen</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replikation</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Nächster zuzuweisender Index</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Probe löschen</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Standard löschen</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Direkt</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Messungen</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Während der Messung kann der Benutzer für jede Probe den Verdünnungsfaktor angeben.</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Während der Messung wird der Benutzer aufgefordert, eine Standard-Kalibrierküvette zu messen.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Auswerteformel</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>Namen zurücksetzen</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Ergebnistabellen</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>Der Export nach &apos;%1&apos; wurde übersprungen, weil das Ergebnis gerade neu ausgewertet wird.</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Ergebnis importieren</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Kivo-Ergebnis</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Plattenergebnisse</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>Von der Auswertung ausschließen</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Heatmap-Einstellungen anzeigen</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Skala</translation>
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
        <translation>Logarithmisch</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Weitere Einstellungen anzeigen</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X-Achse</translation>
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
        <translation>Y-Achse</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Zoommodus aktivieren. Ziehen Sie auf dem Diagramm, um in den gewählten Bereich zu zoomen.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>Verschiebemodus aktivieren. Ziehen Sie auf dem Diagramm, um den sichtbaren Bereich zu verschieben.</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Grafische Ergebnisse</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Ergebnis exportieren</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>Das Ergebnis &apos;%1&apos; löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Im Kivo-Format speichern</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formate</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Ergebnisname</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>Anpassungsmethode ändern</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Warten auf</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Messung starten</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Messung löschen</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Zur Geräteverwaltung</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Küvette erkannt</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Gerät initialisiert</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Platte erkannt</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>Gerät erneut verbinden</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Gerät anschließen</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Messung ohne Protokoll</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Protokoll wählen</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>Dieses Gerät kann kein eigenes Protokoll erstellen. Wählen Sie ein gespeichertes Protokoll.</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Protokollablauf</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Setzen Sie die Küvette ein, um die kinetische Messung zu starten.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Setzen Sie die Küvette ein und drücken Sie Starten, um die kinetische Messung zu beginnen.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Unbegrenzt fortsetzen</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Messungen fortsetzen</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Messungen pausieren</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Kinetik beenden</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Timer überspringen</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Messung abschließen</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>Simuliertes Gerät</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>Küvette entnehmen</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>Küvette einsetzen</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>Platte entnehmen</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>Platte einsetzen</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>Führen Sie das Protokoll auf einem Gerät aus, das seinen Filtersatz anbietet.</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>Wählen Sie zuerst die Messart</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>Ihre letzten Änderungen konnten nicht gespeichert werden. Wenn Sie jetzt beenden, gehen sie verloren.</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>Ihre Änderungen werden nicht gespeichert.</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo kann nicht in seine Datenbank schreiben: Möglicherweise ist der Datenträger voll, oder ein Teil der Datenbank konnte nicht gelesen werden. Kivo behält Ihre Änderungen und versucht es erneut; dieser Hinweis verschwindet, sobald sie gespeichert sind. Wenn Sie Kivo jetzt beenden, gehen sie verloren.</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo hat Schäden in seiner Datenbank gefunden. Änderungen werden nicht mehr gespeichert.</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>Exportieren Sie die Dokumente, die Sie benötigen, und beenden Sie dann Kivo: Beim nächsten Start bewahrt Kivo die beschädigte Datenbank unverändert auf und legt eine neue an.</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>Messung läuft</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>Unvollständig: Die Messung wurde unterbrochen</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>Unvollständig: Die Messung wurde abgebrochen</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>Unvollständig: Die Messung endete mit einem Gerätefehler</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>Keine passenden Dateien in diesem Ordner</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>„%1“ ist ein Ordner, keine Datei.</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>Sie dürfen nicht in den Ordner „%1“ schreiben.</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>Sie dürfen die Datei „%1“ nicht ersetzen.</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Die Datei „%1“ existiert nicht.</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>Geben Sie einen Dateinamen ein.</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>„%1“ enthält kein Bild, das angezeigt werden kann.</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>Dies ist keine Kivo-Datei, oder die Datei ist beschädigt.</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>Die Datei enthält mehr, als eine Kivo-Datei enthalten darf (%1 MB).</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>Die Datei wurde mit einer neueren Version von Kivo erstellt. Aktualisieren Sie Kivo, um sie zu öffnen.</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>Die Datei enthält eine Art von Dokument, die hier nicht geöffnet werden kann.</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>Anführungszeichen, Zeilenumbrüche und Leerzeichen sind nicht möglich: Keine Tabellenkalkulation könnte die Datei lesen.</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>Sie dürfen die Datei „%1“ nicht lesen.</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>Es wurde keine Datei gewählt.</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>„%1“ ist keine Datei auf diesem Computer.</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>Der Bericht konnte nicht in „%1“ geschrieben werden.</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>Das Gerät konnte seinen Bericht nicht erstellen: %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>Das Gerät hat nicht innerhalb von %1 s geantwortet. Der Bericht endet mit einem Fehlerhinweis.</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>Wählen Sie die Messart des Protokolls, bevor Sie es exportieren.</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>Das Ergebnis konnte nicht als CSV geschrieben werden.</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo öffnet Protokolldateien (.kvp, .osr1p) und Ergebnisdateien (.kvr, .osr1a).</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>Keine Standardkurve: Die Parametergrenzen der Anpassungsmethode lassen keine Kurve zu. Ändern Sie die Grenzen oder wählen Sie eine andere Anpassungsmethode.</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>Keine Standardkurve: Ein Standard hat keine Konzentration oder einen Messwert, der keine Zahl ist. Geben Sie jedem Standard eine Konzentration oder schließen Sie diesen Standard aus bzw. messen Sie ihn erneut.</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>Keine Standardkurve: Für diese Anpassungsmethode gibt es zu wenige Standards. Messen Sie mehr Standards oder wählen Sie eine Methode mit weniger Parametern, etwa Linear.</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>Keine Standardkurve: Die Standards liegen für diese Anpassungsmethode bei zu wenigen verschiedenen Konzentrationen. Fügen Sie Standards mit anderen Konzentrationen hinzu oder wählen Sie eine andere Anpassungsmethode.</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>Keine Standardkurve: Eine logistische Kurve braucht Standardkonzentrationen von 0 oder mehr. Korrigieren Sie die Konzentrationen oder wählen Sie eine andere Anpassungsmethode.</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>Keine Standardkurve: Alle Standards ergeben denselben Messwert. Prüfen Sie die Standards und die Geräteeinstellungen oder schließen Sie die falsch gemessenen Standards aus.</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>Keine Standardkurve: Die Anpassung ist nicht konvergiert. Schließen Sie Standards aus, die weit von den anderen abweichen, oder wählen Sie eine andere Anpassungsmethode.</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>Keine Standardkurve: Es ist keine Anpassungsmethode gewählt. Wählen Sie eine Anpassungsmethode.</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>Das Ergebnis „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>Seine Messwerte und Ergebnisse konnten nicht aus der Datenbank gelesen werden. Das Ergebnis bleibt unverändert gespeichert: Versuchen Sie es erneut oder starten Sie Kivo neu.</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>Kivo konnte %n Dokument auf einer beschädigten Seite nicht lesen: Es wird nicht aufgeführt, die Logdatei nennt es.</numerusform>
            <numerusform>Kivo konnte %n Dokumente auf beschädigten Seiten nicht lesen: Sie werden nicht aufgeführt, die Logdatei nennt sie.</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>Jede Änderung wird sofort übernommen. Eingabe, Esc oder ein Klick außerhalb schließt den Editor.</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>Nummer %1 ist bereits auf der Platte: Die als Nächstes belegten Wells kommen hinzu.</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>Ein Protokoll enthält höchstens %1 eigene Arbeitsschritte. Löschen Sie einen, um einen weiteren hinzuzufügen.</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>Die Datei enthält mehr Arbeitsschritte, als ein Protokoll enthalten darf (%1 insgesamt, davon %2 eigene).</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>Der Verdünnungsfaktor muss eine Zahl größer als 0 sein.</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>Keine Standardkurve: Alle Standards haben dieselbe Konzentration, und keine Anpassungsmethode legt eine Kurve durch eine einzige Konzentration. Geben Sie den Standards mindestens zwei verschiedene Konzentrationen.</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>Dupliziert: Sie bearbeiten jetzt die Kopie &apos;%1&apos;.</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>Ziffern, Vorzeichen und die Exponentbuchstaben e und E sind nicht möglich: Sie gehören zu den Zahlen in der Datei.</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>Ein verglichener Wert fehlt: ein Messwert oder der Leerwert, mit dem er korrigiert wird.</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>Sie teilt durch null oder ergibt eine Zahl jenseits jedes Werts.</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>Sie ergibt weder Bestanden noch Nicht bestanden: Schreiben Sie sie als Vergleich.</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>Sie nennt einen Wert, den dieses Ergebnis nicht hat.</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>Sie kann nicht als Formel gelesen werden.</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>Sie kann mit den Werten dieses Ergebnisses nicht ausgewertet werden, etwa mit einem Messwert nach dem letzten.</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>Außerhalb des Bereichs: Ein Wert, den die Formel verwendet, fehlt</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>Außerhalb des Bereichs: Division durch null oder eine Zahl jenseits jedes Werts</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>Außerhalb des Bereichs: Die Formel ergibt keine Zahl</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>Außerhalb des Bereichs: Die Formel nennt einen Wert, den dieses Ergebnis nicht hat</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>Außerhalb des Bereichs: Die Formel kann nicht gelesen werden</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>Außerhalb des Bereichs: Die Formel kann mit diesen Messwerten nicht ausgewertet werden</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>Die Datenbank von Kivo war beschädigt. Kivo hat eine neue mit dem %n Dokument angelegt, das es lesen konnte.</numerusform>
            <numerusform>Die Datenbank von Kivo war beschädigt. Kivo hat eine neue mit den %n Dokumenten angelegt, die es lesen konnte.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>%n Dokument konnte nicht gelesen werden: Es ist nur in der beschädigten Datenbank, die Logdatei nennt es.</numerusform>
            <numerusform>%n Dokumente konnten nicht gelesen werden: Sie sind nur in der beschädigten Datenbank, die Logdatei nennt sie.</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>Dezimaltrennzeichen und Trennzeichen müssen jeweils genau ein Zeichen sein.</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>Einige Dokumente konnten nicht gelesen werden: Sie bleiben in der beschädigten Datenbank, die unverändert in %1 erhalten bleibt.</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo kann seine Datenbank in %1 nicht öffnen: Der Datenträger ist voll. Geben Sie dort Speicherplatz frei und starten Sie Kivo dann erneut.</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo kann seine Datenbank in %1 nicht öffnen: Kivo darf dort weder lesen noch schreiben. Bitten Sie die Person, die diesen Computer betreut, um Zugriff auf den Ordner.</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo kann seine Datenbank in %1 nicht öffnen: Was dort liegt, gehört zu einem anderen Programm oder zu einer neueren Version von Kivo.</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>Der Datenträger ist voll: %n Dokument der beschädigten Datenbank ist noch nicht in der neuen. Geben Sie Speicherplatz auf dem Datenträger frei, dann übernimmt Kivo es beim nächsten Start.</numerusform>
            <numerusform>Der Datenträger ist voll: %n Dokumente der beschädigten Datenbank sind noch nicht in der neuen. Geben Sie Speicherplatz auf dem Datenträger frei, dann übernimmt Kivo sie beim nächsten Start.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>Mindestens %n Dokument konnte nicht gelesen werden: Es ist nur in der beschädigten Datenbank, die Logdatei nennt es.</numerusform>
            <numerusform>Mindestens %n Dokumente konnten nicht gelesen werden: Sie sind nur in der beschädigten Datenbank, die Logdatei nennt die gefundenen.</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo hat es unter seinen gespeicherten Dokumenten nicht gefunden, daher wurde nichts entfernt. Die Liste zeigt, was gespeichert ist.</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>Das Protokoll „%1“ wurde nicht gelöscht.</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>Das Ergebnis „%1“ wurde nicht gelöscht.</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>Kivo läuft bereits, hat aber nicht übernommen, was dieser Start ihm übergeben hat. Die Logdatei von Kivo nennt den Grund.</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>Kivo läuft bereits und öffnet noch seine Datenbank. Sein Fenster erscheint, sobald die Datenbank geöffnet ist.</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>Kivo läuft bereits. Sein Fenster wird in den Vordergrund geholt.</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>Kivo läuft bereits, antwortet aber nicht; „%1“ wurde daher nicht geöffnet. Warten Sie, bis Kivo antwortet, und öffnen Sie die Datei dann erneut.</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>Kivo läuft bereits, antwortet aber nicht. Warten Sie, bis es antwortet, oder beenden Sie es und starten Sie Kivo erneut.</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>Kivo repariert seine Datenbank</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>Sie können Kivo jetzt beenden: Beim nächsten Start repariert es weiter.</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>%n Dokument bisher in die neue Datenbank übernommen.</numerusform>
            <numerusform>%n Dokumente bisher in die neue Datenbank übernommen.</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>Dieses Feld darf nicht leer bleiben. Geben Sie einen Wert ein und versuchen Sie es erneut.</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>„%1“ ist kein Wert, den dieses Feld annehmen kann. Korrigieren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>Der eingegebene Wert ist keiner, den sein Feld annehmen kann. Wenn Sie jetzt beenden, geht er verloren.</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>Dort ist keine Datenbank.</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>Es ist die eigene Datenbank von Kivo.</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>Die Datenbank ist beschädigt; das Protokoll nennt, was nicht gelesen werden konnte.</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>Der Datenträger ist voll. Geben Sie dort Speicherplatz frei und importieren Sie die Datenbank dann erneut.</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>Kivo darf sie nicht lesen. Bitten Sie die Person, die diesen Computer betreut, um Zugriff darauf.</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>Es ist keine Datenbank von Kivo oder eine einer neueren Version von Kivo.</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>Das Protokoll nennt den Grund.</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>Nicht alle Dokumente der Datenbank „%1“ wurden importiert.</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>Die Dokumente der Datenbank „%1“ wurden nicht importiert.</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>Kivo läuft bereits, kann aber gerade keine Dateien von anderen Starts annehmen; „%1“ wurde daher nicht geöffnet. Öffnen Sie die Datei im Fenster von Kivo, oder beenden Sie Kivo und öffnen Sie die Datei erneut.</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>Kivo läuft bereits, kann aber gerade keine Dateien von anderen Starts annehmen; die Dokumente der Datenbank „%1“ wurden daher nicht importiert. Beenden Sie Kivo und starten Sie es dann erneut mit der Datenbank.</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>Kivo läuft bereits, ist aber gerade für andere Starts nicht erreichbar. Verwenden Sie sein Fenster, oder beenden Sie Kivo und starten Sie es erneut.</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>Kivo wurde beendet, bevor es „%1“ geöffnet hat. Starten Sie Kivo und öffnen Sie die Datei dann erneut.</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>Kivo wurde beendet, bevor es die Dokumente der Datenbank „%1“ importiert hat. Starten Sie Kivo erneut mit der Datenbank.</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo läuft bereits und repariert seine Datenbank. Es öffnet „%1“, sobald die Reparatur abgeschlossen ist.</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo läuft bereits und repariert seine Datenbank. Es importiert die Dokumente der Datenbank „%1“, sobald die Reparatur abgeschlossen ist.</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>Kivo läuft bereits und repariert seine Datenbank. Sein Fenster erscheint, sobald die Reparatur abgeschlossen ist.</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>Kivo läuft bereits. Es hat „%1“ in seinem Fenster geöffnet.</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>Kivo läuft bereits, aber „%1“ wurde nicht geöffnet. %2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>Kivo läuft bereits. Es hat die Dokumente der Datenbank „%1“ importiert.</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>Kivo läuft bereits, aber nicht alle Dokumente der Datenbank „%1“ wurden importiert. %2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>Kivo läuft bereits, aber die Dokumente der Datenbank „%1“ wurden nicht importiert. %2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>%n Dokument ist vielleicht nicht so, wie es zuletzt gespeichert wurde: Die beschädigte Datenbank kann es nicht sagen, die Logdatei nennt es.</numerusform>
            <numerusform>%n Dokumente sind vielleicht nicht so, wie sie zuletzt gespeichert wurden: Die beschädigte Datenbank kann es nicht sagen, die Logdatei nennt sie.</numerusform>
        </translation>
    </message>
</context>
</TS>
