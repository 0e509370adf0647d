<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Branco</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Amostra</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Fator de diluição</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>Leitura %0</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Diluição</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorbância</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescência</translation>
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
        <translation>Protocolo sem título</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Leitura</translation>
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
        <translation>Comprimento de onda</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Comprimento de onda de referência</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Medição automática</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>Medição rápida</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Método de medição</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Cinética</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Ponto final</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>Conjunto de filtros</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>Tempo de integração</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rápido</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Sensível</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultrassensível</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Orientação de leitura</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Leitura superior</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Leitura inferior</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervalo</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Duração</translation>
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
        <translation>Método de avaliação</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativa</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Método de análise</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Direto</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Regressão</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Método de ajuste</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Padrão</translation>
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
        <translation>Fator de diluição</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Medir branco</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Medir padrão</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Regressão linear</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>Regressão 4PL</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>Regressão 5PL</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Regressão quadrática</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Regressão cúbica</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Spline natural</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation type="unfinished"></translation>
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
        <translation>Fora do intervalo</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Nenhum conjunto de filtros selecionado</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>Nenhum dispositivo conectado</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>(substituído)</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Ponderação</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>Sem ponderação</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>Poços excluídos</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>Rótulos renomeados</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled result</source>
        <translation>Resultado sem título</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>O Kivo não consegue abrir a sua base de dados em %1: %2</translation>
    </message>
</context>
</TS>
