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
        <translation>interseção forçada em zero</translation>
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
        <translation>padrão zero como branco</translation>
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
        <translation>Ponto a ponto</translation>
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
        <translation>Log-linear ponto a ponto</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>Não foi possível ler o ficheiro.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>O conteúdo do ficheiro não é válido.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>O ficheiro foi criado por %1 e pode não ser totalmente compatível.</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>Transferir firmware</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>Instalar firmware</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>Reiniciar o leitor</translation>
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
        <translation>Falta o método de ajuste</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>O conjunto de filtros do protocolo e do dispositivo diferem</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>Falta o comprimento de onda</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Nem todos os padrões estão definidos.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Não há padrões definidos.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Nem todos os parâmetros de ajuste estão definidos.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Os comprimentos de onda do protocolo e do dispositivo diferem</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>Não há poços atribuídos.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>Nem todos os padrões estão atribuídos a poços.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>Não está definido nenhum padrão de concentração zero para a correção do branco.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>Só pode estar ativa uma fonte de correção do branco: desative a subtração do controlo branco ou a subtração do padrão de concentração zero.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>O comprimento de onda da amostra e o de referência não podem ser iguais. Essa medição daria sempre 0 DO.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>Cada comprimento de onda de sinal só pode ser adicionado uma vez.</translation>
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
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>A base de dados do Kivo estava danificada. O Kivo criou uma nova.</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>A base de dados danificada é mantida sem alterações em %1.</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Curva de concentração</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Amostras</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Padrões</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbância</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescência</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Erro do dispositivo</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>Não há mais descrição disponível.</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>O leitor já não está ligado.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional information:</source>
        <translation>Informações adicionais:</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>O leitor ainda não está inicializado. Insira e retire uma cuvete para o inicializar.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>O leitor ainda não está inicializado. Inicialize-o e tente novamente.</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>Tipo de dispositivo</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>Versão da aplicação</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>Início da medição</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>Fim da medição</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>As regras de acesso a dispositivos deste computador estão desatualizadas.</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>Alguns dispositivos Ostrel podem não aparecer no Kivo até que as regras de acesso a dispositivos sejam instaladas.</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>Abra as configurações do aplicativo e instale-as em “Acesso a dispositivos”.</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Foi detectado um banco de dados de uma versão mais recente do aplicativo.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>O banco de dados de protocolos e resultados deste aplicativo foi usado por uma versão mais recente. Alguns dados podem estar ausentes, mas voltarão a ficar disponíveis quando a versão %1 ou uma versão mais recente for reinstalada.</translation>
    </message>
</context>
</TS>
