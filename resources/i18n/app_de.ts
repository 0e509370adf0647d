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
        <source>Untitled result</source>
        <translation>Unbenanntes Ergebnis</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo kann seine Datenbank in %1 nicht öffnen: %2</translation>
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
        <source>Additional information:</source>
        <translation>Zusätzliche Informationen:</translation>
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
</context>
</TS>
