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
        <source>Untitled result</source>
        <translation>Resultado sin título</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo no puede abrir su base de datos en %1: %2</translation>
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
        <source>Additional information:</source>
        <translation>Información adicional:</translation>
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
</context>
</TS>
