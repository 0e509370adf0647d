<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Blanco</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Factor de dilución</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>Lectura %0</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilución</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescencia</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Cubeta</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>Placa de 96</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Protocolo sin título</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>Espera</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Longitud de onda</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Longitud de onda de referencia</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Medición automática</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>Medición rápida</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Método de medición</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Punto final</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>Juego de filtros</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>Tiempo de integración</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rápido</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultrasensible</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Orientación de lectura</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Lectura superior</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Lectura inferior</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Método de evaluación</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Cuantitativa</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Método de análisis</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regresión</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Método de ajuste</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>intersección forzada en cero</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>ponderado 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>ponderado 1/y²</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>estándar cero como blanco</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Predefinido</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Medido</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Factor de dilución</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Medir blanco</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Medir estándar</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Punto a punto</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Regresión lineal</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>Regresión 4PL</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>Regresión 5PL</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Regresión cuadrática</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Regresión cúbica</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Spline natural</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>Log-lineal punto a punto</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>No se pudo leer el archivo.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>El contenido del archivo no es válido.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>El archivo se creó con %1 y puede no ser totalmente compatible.</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>Descargar firmware</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>Instalar firmware</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>Reiniciar el lector</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Ningún juego de filtros seleccionado</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>Falta el método de ajuste</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>El juego de filtros del protocolo y del dispositivo difieren</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>Falta la longitud de onda</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>No todos los estándares están definidos.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>No hay estándares definidos.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>No todos los parámetros de ajuste están definidos.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Las longitudes de onda del protocolo y del dispositivo difieren</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>No hay pocillos asignados.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>No todos los estándares están asignados a pocillos.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>No hay ningún estándar de concentración cero definido para la corrección del blanco.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>Solo puede estar activa una fuente de corrección del blanco: desactive la resta del control blanco o la resta del estándar de concentración cero.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>La longitud de onda de la muestra y la de referencia no pueden ser iguales. Una medición así daría siempre 0 OD.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>Cada longitud de onda de señal solo puede añadirse una vez.</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>Ningún dispositivo conectado</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>(modificado)</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Ponderación</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>Sin ponderar</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>Pocillos excluidos</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>Etiquetas renombradas</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Resultado sin título</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo no puede abrir su base de datos en %1. El registro indica el motivo.</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>La base de datos de Kivo estaba dañada. Kivo ha creado una nueva.</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>La base de datos dañada se conserva sin cambios en %1.</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Curva de concentración</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Estándares</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescencia</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Error del dispositivo</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>No hay más descripción disponible.</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>El lector ya no está conectado.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Información adicional</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>El lector aún no está inicializado. Inserte y retire una cubeta para inicializarlo.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>El lector aún no está inicializado. Inicialícelo y vuelva a intentarlo.</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>Versión de la aplicación</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>Inicio de la medición</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>Fin de la medición</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>Las reglas de acceso a dispositivos de este equipo están desactualizadas.</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>Es posible que algunos dispositivos Ostrel no aparezcan en Kivo hasta que se instalen las reglas de acceso a dispositivos.</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>Abra los ajustes de la aplicación e instálelas en «Acceso a dispositivos».</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Se ha detectado una base de datos de una versión más reciente de la aplicación.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>La base de datos de protocolos y resultados de esta aplicación fue utilizada por una versión más reciente. Es posible que falten algunos datos, pero volverán a estar disponibles cuando se vuelva a instalar la versión %1 o una más reciente.</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Validación del ensayo</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>Extrapolado: fuera del intervalo de concentraciones de los estándares</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>Excluido</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Asegúrese de que la cubeta esté dentro del dispositivo y pulse «Reintentar» para continuar.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Posición(es)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Dilución</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Concentración del estándar</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corregido #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corregido</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Media corregida</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>Valor(es) B0</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Valor B0 medio</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Variación de la medida</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Variación de conc.</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>Valores %1</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Lectura #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Corrección del blanco</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Aprobado</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>No aprobado</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Activada</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>Seleccione en la configuración del protocolo un conjunto de filtros que ofrezca el lector conectado.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Insertar placa</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>Comprobar orientación</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Inserte la placa preparada para continuar con la medición.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>El lector comprueba si lee la placa desde el lado que pide el protocolo.</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>La placa se mide con cada conjunto de filtros del protocolo.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>El protocolo pide %1, pero el lector está configurado para %2. Cambie la orientación del lector y confirme.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Atienda el lector, por favor.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Ninguna longitud de onda de señal seleccionada</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Configure al menos una longitud de onda de señal en la configuración del protocolo.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Ranura vacía</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Leer placa</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Asegúrese de que no haya ninguna placa en el lector para que la calibración empiece con la ranura vacía.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>El lector calibra su óptica para garantizar mediciones precisas.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>La medición de absorbancia para todas las longitudes de onda configuradas está en curso.</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>Retire la microplaca de %1.</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>La exposición prolongada a los vapores de la solución de la microplaca puede dañar el instrumento.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>En cada inicio, la aplicación busca una actualización y sugiere descargarla.</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>Opción CSV</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>El separador decimal y el delimitador deben ser caracteres distintos.</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>Es posible que los dispositivos Ostrel no aparezcan en Kivo hasta que una regla udev conceda acceso a su cuenta de usuario. Instalar la regla requiere derechos de administrador y solo es necesario una vez.</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>Las reglas de acceso a dispositivos de este equipo son más antiguas que las de esta versión de Kivo. Hasta que se actualicen, es posible que algunos dispositivos no aparezcan en Kivo.</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>Las reglas de acceso a dispositivos están instaladas y actualizadas.</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>Este sistema no puede solicitar derechos de administrador automáticamente.</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>No se pudieron preparar las reglas de acceso a dispositivos para la instalación.</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>Las reglas de acceso a dispositivos no se instalaron.</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>Acceso a dispositivos</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>Actualizar reglas</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>Instalar reglas</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>Ejecute esto en un terminal:</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>Copiar comando</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Número de referencia del producto</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Actualizado</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Diagnóstico del dispositivo</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Buscar actualización de firmware</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Asegúrese de que el dispositivo esté vacío y cerrado antes de ejecutar el diagnóstico. El proceso puede tardar hasta un minuto.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Generar informe de diagnóstico del dispositivo</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Exportar informe de diagnóstico del dispositivo</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Actualización de firmware</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Aplicar actualización</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>El firmware del dispositivo está dañado. Actualice el dispositivo.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>El dispositivo ya no está inicializado. Inicialícelo con el botón de la derecha para reanudar el funcionamiento normal.</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>La actualización solo funciona si este es el único dispositivo conectado. Desconecte los demás dispositivos %1.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>La actualización de firmware ha fallado. Inténtelo de nuevo. Mantenga el dispositivo conectado durante todo el proceso y no conecte ni desconecte otros dispositivos.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>No se pudo buscar una actualización de firmware. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>El firmware se ha actualizado correctamente.</translation>
    </message>
    <message id="tooltip-usb-icon">
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message id="tooltip-wifi-icon">
        <source>WiFi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message id="sorting-by-date">
        <source>Sort By Date</source>
        <translation>Ordenar por fecha</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Modificados recientemente primero</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Versión actual de la aplicación %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Exportar registro de la aplicación</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Archivo de registro comprimido</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Administrador de dispositivos</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation> (VISTA PREVIA — NO APTA PARA USO EN PRODUCCIÓN)</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Mostrar más</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>Empecemos</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Conecte su dispositivo</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>Conecte su dispositivo al ordenador por USB para que podamos ofrecerle una experiencia adaptada. Si aún no tiene un dispositivo, seleccione el que piensa usar en la lista de abajo.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>¿No tiene ningún dispositivo?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Mostrar u ocultar navegación</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Lectura</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Añadir paso al flujo de trabajo</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Eliminar paso del flujo de trabajo</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Aquí puede diseñar un flujo de trabajo que le guiará a lo largo de su ensayo.</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Flujo de trabajo</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>El intervalo debe ser de al menos 1 segundo y la duración, al menos igual al intervalo.</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Ejecutar indefinidamente</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>El ensayo cinético se ejecuta hasta que se detiene manualmente.</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Durante la lectura se pedirá al usuario que mida una cubeta de control en blanco.</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Canal verde</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Tiempo de integración (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>La medición se inicia automáticamente al insertar una placa en el dispositivo.</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>La medición se inicia automáticamente al insertar una cubeta en el dispositivo.</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Detalles del protocolo</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verificado por</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Nombre del protocolo</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Marcar como favorito</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Logotipo del proveedor</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Descripción del protocolo</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Enlace al manual</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Abrir el enlace del manual en el navegador</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Última modificación</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Tipo de medición</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Tipo de recipiente</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Parámetros del dispositivo</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Parámetros de análisis</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Componentes del ensayo</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Conocidos</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Desconocidos</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Distribución de la placa</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Cuantitativa</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Usar curva estándar predefinida</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Eliminar validación</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Nueva validación</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Validación del ensayo</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Editable</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Proteja ajustes individuales del protocolo contra cambios u ocúltelos por completo. Los ajustes ocultos conservan sus valores. Además, puede establecer una contraseña para proteger los ajustes de este diálogo.</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Bloquear protocolo</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>¿Eliminar el protocolo &apos;%1&apos;? Esta acción no se puede deshacer.</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Dispositivos disponibles</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filtro no compatible</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>El dispositivo está ocupado</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>El dispositivo está ocupado. Ejecutar este protocolo interrumpe la lectura en curso.</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Importar protocolo</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Protocolo de Kivo</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>La importación desde &apos;%1&apos; ha fallado.</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Exportar protocolo</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>La exportación a &apos;%1&apos; ha fallado.</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>Se descartará parte de la información contenida en el protocolo. Es posible que la copia no pueda usarse sin modificaciones adicionales.</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>El estado verificado no se aplicará a la copia</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>Duplicar tal cual</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>Duplicar y desbloquear</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>Quitar longitud de onda</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>O escriba un valor y pulse Espacio o Intro · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Longitud de onda de señal</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>Las especificaciones pueden verse afectadas.</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>Mide toda la placa en solo 3 segundos.</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbancia</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>Forzar el término constante a cero</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Fuerza a cero el término constante de la ecuación, de modo que la curva de calibración pasa por el origen.</translation>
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
        <translation>Fórmula</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Editor de fórmulas</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Operadores</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Mayor que</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Menor o igual que</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Mayor o igual que</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Corrección automática del blanco</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Todas las mediciones se corrigen con la medición del blanco.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Cálculo manual de la dilución</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>El factor de dilución no se multiplica automáticamente por el resultado.</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>Usar el estándar de concentración cero para la corrección del blanco</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>Restar el valor medio medido del estándar de concentración cero de todas las mediciones</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>Restar el valor medio medido de todas las mediciones</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calcular %B0</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replicación</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Siguiente índice a asignar</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Eliminar muestra</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Eliminar estándar</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Directo</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regresión</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Lecturas</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Durante la lectura, el usuario podrá indicar el factor de dilución de cada muestra.</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Durante la lectura se pedirá al usuario que mida una cubeta de calibración estándar.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Fórmula de evaluación</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>Restablecer nombre</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Resultados tabulares</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>La exportación a &apos;%1&apos; se omitió porque el resultado se está evaluando de nuevo.</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Importar resultado</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Resultado de Kivo</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Resultados de la placa</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>Excluir de la evaluación</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Mostrar ajustes del mapa de calor</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>Logarítmica</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Mostrar más ajustes</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>Eje X</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Eje Y</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Activar el modo de zoom. Haga clic y arrastre en el gráfico para ampliar la región seleccionada.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>Activar el modo de desplazamiento. Haga clic y arrastre en el gráfico para mover el área visible.</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Resultados gráficos</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Exportar resultado</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>¿Eliminar el resultado &apos;%1&apos;? Esta acción no se puede deshacer.</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Exportar a CSV</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Guardar en formato Kivo</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Nombre del resultado</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>Cambiar el método de ajuste</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>Esperando</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Iniciar medición</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Eliminar medición</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Ir al administrador de dispositivos</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Cubeta detectada</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Dispositivo inicializado</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Placa detectada</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>Vuelva a conectar el dispositivo</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Conecte un dispositivo</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Lectura sin protocolo</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Elija un protocolo</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>Este lector no puede crear un protocolo propio. Elija un protocolo guardado.</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Flujo del protocolo</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Inserte la cubeta para iniciar la medición cinética.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Inserte la cubeta y pulse el botón de inicio para comenzar la medición cinética.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Ejecutar indefinidamente</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Continuar mediciones</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Pausar mediciones</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Detener cinética</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Omitir temporizador</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Finalizar lectura</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>Elija un dispositivo</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>Lector simulado</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>Retirar cubeta</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>Insertar cubeta</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>Retirar placa</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>Insertar placa</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>Ejecute el protocolo en un lector que ofrezca su conjunto de filtros.</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>Elija primero el tipo de medición</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>No se han podido guardar sus últimos cambios. Si sale ahora, se perderán.</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>Sus cambios no se están guardando.</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo no puede escribir en su base de datos: puede que el disco esté lleno o que no se haya podido leer una parte de la base de datos. Kivo conserva sus cambios y lo vuelve a intentar; este aviso desaparece en cuanto se guardan. Si sale ahora, se perderán.</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo ha encontrado daños en su base de datos. Los cambios ya no se guardan.</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>Exporte los documentos que necesite y después cierre Kivo: en el próximo inicio conservará la base de datos dañada sin cambios y creará una nueva.</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>Lectura en curso</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>Incompleto: la lectura se interrumpió</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>Incompleto: la lectura se canceló</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>Incompleto: la lectura terminó con un error del dispositivo</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>«%1» ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>Carpeta superior</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>No hay archivos coincidentes en esta carpeta</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>«%1» es una carpeta, no un archivo.</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>No tiene permiso para escribir en la carpeta «%1».</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>No tiene permiso para reemplazar el archivo «%1».</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>Escriba el nombre de un archivo.</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>«%1» no contiene ninguna imagen que se pueda mostrar.</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>No es un archivo de Kivo, o el archivo está dañado.</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>El archivo contiene más de lo que puede contener un archivo de Kivo (%1 MB).</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>El archivo se creó con una versión más reciente de Kivo. Actualice Kivo para abrirlo.</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>El archivo contiene un tipo de documento que no se puede abrir aquí.</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>No se pueden usar comillas, saltos de línea ni espacios: ninguna hoja de cálculo podría leer el archivo.</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>No tiene permiso para leer el archivo «%1».</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>No se eligió ningún archivo.</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>«%1» no es un archivo de este equipo.</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>No se pudo escribir el informe en «%1».</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>El lector no pudo generar su informe: %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>El lector no respondió en %1 s. El informe termina con una nota de error.</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>Elija el tipo de medición del protocolo antes de exportarlo.</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>No se pudo escribir el resultado como CSV.</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>No se pudo abrir «%1».</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo abre archivos de protocolo (.kvp, .osr1p) y de resultados (.kvr, .osr1a).</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>Sin curva estándar: los límites de los parámetros del método de ajuste no permiten ninguna curva. Cambie los límites o elija otro método de ajuste.</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>Sin curva estándar: un estándar no tiene concentración o tiene una lectura que no es un número. Asigne una concentración a cada estándar, o excluya o vuelva a medir ese estándar.</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>Sin curva estándar: hay demasiado pocos estándares para este método de ajuste. Mida más estándares o elija un método con menos parámetros, como el lineal.</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>Sin curva estándar: los estándares están en muy pocas concentraciones distintas para este método de ajuste. Añada estándares con otras concentraciones o elija otro método de ajuste.</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>Sin curva estándar: una curva logística necesita concentraciones de estándares de 0 o más. Corrija las concentraciones o elija otro método de ajuste.</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>Sin curva estándar: todos los estándares dan la misma lectura. Compruebe los estándares y los ajustes del lector, o excluya los estándares mal leídos.</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>Sin curva estándar: el ajuste no convergió. Excluya los estándares que se alejan mucho de los demás o elija otro método de ajuste.</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>Sin curva estándar: no se ha elegido ningún método de ajuste. Elija un método de ajuste.</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>No se pudo abrir el resultado «%1».</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>No se pudieron leer sus lecturas y resultados de la base de datos. El resultado sigue guardado tal como está: inténtelo de nuevo o reinicie Kivo.</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>Kivo no pudo leer %n documento que está en una página dañada: no aparece en la lista y el registro lo nombra.</numerusform>
            <numerusform>Kivo no pudo leer %n documentos que están en páginas dañadas: no aparecen en la lista y el registro los nombra.</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>Cada cambio se guarda en cuanto lo hace. Intro, Esc o un clic fuera cierra el editor.</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>El número %1 ya está en la placa: los pocillos que asigne ahora se suman a él.</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>Un protocolo contiene como máximo %1 pasos personalizados. Elimine uno para añadir otro.</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>El archivo contiene más pasos de flujo de trabajo de los que puede contener un protocolo (%1 en total, %2 de ellos personalizados).</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>El factor de dilución debe ser un número mayor que 0.</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>Sin curva estándar: todos los estándares tienen la misma concentración y ningún método de ajuste traza una curva a través de una única concentración. Asigne a los estándares al menos dos concentraciones distintas.</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>Duplicado: ahora está editando la copia &apos;%1&apos;.</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>No se pueden usar dígitos, signos ni las letras de exponente e y E: forman parte de los números del archivo.</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>Falta un valor que compara: una lectura o el blanco con el que se corrige.</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>Divide por cero o da un número más allá de cualquier valor.</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>No da ni aprobado ni fallido: escríbala como una comparación.</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>Nombra un valor que este resultado no tiene.</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>No se puede leer como fórmula.</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>No se puede evaluar con los valores de este resultado, por ejemplo con una lectura posterior a la última.</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>Fuera de rango: falta un valor que usa la fórmula</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>Fuera de rango: división por cero o un número más allá de cualquier valor</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>Fuera de rango: la fórmula no da un número</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>Fuera de rango: la fórmula nombra un valor que este resultado no tiene</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>Fuera de rango: no se puede leer la fórmula</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>Fuera de rango: la fórmula no se puede evaluar con estas lecturas</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>La base de datos de Kivo estaba dañada. Kivo ha creado una nueva con el %n documento que pudo leer.</numerusform>
            <numerusform>La base de datos de Kivo estaba dañada. Kivo ha creado una nueva con los %n documentos que pudo leer.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>No se pudo leer %n documento: solo está en la base de datos dañada y el registro lo nombra.</numerusform>
            <numerusform>No se pudieron leer %n documentos: solo están en la base de datos dañada y el registro los nombra.</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>El separador decimal y el delimitador deben ser cada uno un solo carácter.</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>Algunos documentos no se pudieron leer: permanecen en la base de datos dañada, que se conserva sin cambios en %1.</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo no puede abrir su base de datos en %1: el disco está lleno. Libere espacio en él y vuelva a iniciar Kivo.</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo no puede abrir su base de datos en %1: no tiene permiso para leer ni escribir allí. Pida acceso a la carpeta a quien administre este equipo.</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo no puede abrir su base de datos en %1: lo que hay allí pertenece a otro programa o a una versión más reciente de Kivo.</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>El disco está lleno: %n documento de la base de datos dañada aún no está en la nueva. Libere espacio en el disco y Kivo lo traspasará la próxima vez que se inicie.</numerusform>
            <numerusform>El disco está lleno: %n documentos de la base de datos dañada aún no están en la nueva. Libere espacio en el disco y Kivo los traspasará la próxima vez que se inicie.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>Al menos %n documento no se pudo leer: solo está en la base de datos dañada, y el registro lo nombra.</numerusform>
            <numerusform>Al menos %n documentos no se pudieron leer: solo están en la base de datos dañada, y el registro nombra los que pudo encontrar.</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo no lo encontró entre sus documentos guardados, así que no se eliminó nada. La lista muestra lo que está guardado.</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>El protocolo «%1» no se eliminó.</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>El resultado «%1» no se eliminó.</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>Kivo ya se está ejecutando, pero no aceptó lo que este inicio le entregó. El registro de Kivo indica el motivo.</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>Kivo ya se está ejecutando y todavía está abriendo su base de datos. Su ventana aparece en cuanto la base de datos esté abierta.</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>Kivo ya se está ejecutando. Su ventana pasa a primer plano.</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>Kivo ya se está ejecutando, pero no responde, por lo que «%1» no se ha abierto. Espere a que Kivo responda y vuelva a abrir el archivo.</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>Kivo ya se está ejecutando, pero no responde. Espere a que responda, o ciérrelo y vuelva a iniciar Kivo.</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>Kivo está reparando su base de datos</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>Puede cerrar Kivo ahora: continuará con la reparación en el próximo inicio.</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>%n documento trasladado a la nueva base de datos hasta ahora.</numerusform>
            <numerusform>%n documentos trasladados a la nueva base de datos hasta ahora.</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>Este campo no puede quedar vacío. Escriba un valor e inténtelo de nuevo.</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>«%1» no es un valor que este campo pueda aceptar. Corríjalo e inténtelo de nuevo.</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>El valor que se está escribiendo no es uno que su campo pueda aceptar. Si sale ahora, se perderá.</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>Allí no hay ninguna base de datos.</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>Es la propia base de datos de Kivo.</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>La base de datos está dañada; el registro indica lo que no se ha podido leer.</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>El disco está lleno. Libere espacio en él y vuelva a importar la base de datos.</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>Kivo no tiene permiso para leerla. Pida acceso a quien administre este equipo.</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>No es una base de datos de Kivo, o es de una versión más reciente de Kivo.</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>El registro indica el motivo.</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>No se han importado todos los documentos de la base de datos «%1».</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>Los documentos de la base de datos «%1» no se han importado.</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>Kivo ya se está ejecutando, pero ahora no puede recibir archivos de otros inicios, por lo que «%1» no se ha abierto. Abra el archivo desde la ventana de Kivo, o cierre Kivo y vuelva a abrir el archivo.</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>Kivo ya se está ejecutando, pero ahora no puede recibir archivos de otros inicios, por lo que los documentos de la base de datos «%1» no se han importado. Cierre Kivo y vuelva a iniciarlo con la base de datos.</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>Kivo ya se está ejecutando, pero ahora otros inicios no pueden comunicarse con él. Use su ventana, o cierre Kivo y vuelva a iniciarlo.</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>Kivo se cerró antes de abrir «%1». Inicie Kivo y vuelva a abrir el archivo.</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>Kivo se cerró antes de importar los documentos de la base de datos «%1». Vuelva a iniciar Kivo con la base de datos.</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo ya se está ejecutando y está reparando su base de datos. Abrirá «%1» en cuanto termine la reparación.</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo ya se está ejecutando y está reparando su base de datos. Importará los documentos de la base de datos «%1» en cuanto termine la reparación.</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>Kivo ya se está ejecutando y está reparando su base de datos. Su ventana aparecerá en cuanto termine la reparación.</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>Kivo ya se está ejecutando. Ha abierto «%1» en su ventana.</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>Kivo ya se está ejecutando, pero «%1» no se ha abierto. %2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>Kivo ya se está ejecutando. Ha importado los documentos de la base de datos «%1».</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>Kivo ya se está ejecutando, pero no se han importado todos los documentos de la base de datos «%1». %2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>Kivo ya se está ejecutando, pero los documentos de la base de datos «%1» no se han importado. %2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>Puede que %n documento no esté como se guardó por última vez: la base de datos dañada no puede saberlo, y el registro lo nombra.</numerusform>
            <numerusform>Puede que %n documentos no estén como se guardaron por última vez: la base de datos dañada no puede saberlo, y el registro los nombra.</numerusform>
        </translation>
    </message>
</context>
</TS>
