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
        <source>Untitled Result</source>
        <translation>Resultado sem título</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>O Kivo não consegue abrir a sua base de dados em %1. O registo indica o motivo.</translation>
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
        <source>Additional Information</source>
        <translation>Informações adicionais</translation>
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
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Validação do ensaio</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>Extrapolado: fora do intervalo de concentrações dos padrões</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>Excluído</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Certifique-se de que a cubeta está dentro do dispositivo e pressione «Tentar novamente» para continuar.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Posição(ões)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Diluição</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Concentração do padrão</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corrigido #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corrigido</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Média corrigida</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>Valor(es) B0</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Valor B0 médio</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Variação da medição</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Variação da conc.</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>Valores %1</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Leitura #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Correção do branco</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Aprovado</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Reprovado</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Ativada</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Desativada</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>Selecione na configuração do protocolo um conjunto de filtros oferecido pelo leitor conectado.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Inserir placa</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>Verificar orientação</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Insira a placa preparada para continuar a medição.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>O leitor verifica se lê a placa pelo lado que o protocolo pede.</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>A placa é medida com cada conjunto de filtros do protocolo.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>O protocolo pede %1, mas o leitor está configurado para %2. Altere a orientação do leitor e confirme.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Por favor, verifique o leitor.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Nenhum comprimento de onda de sinal selecionado</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Configure pelo menos um comprimento de onda de sinal na configuração do protocolo.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Compartimento vazio</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Ler placa</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Certifique-se de que não há placa no leitor para que a calibração comece com o compartimento vazio.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>O leitor está calibrando sua óptica para garantir medições precisas.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>A medição de absorbância para todos os comprimentos de onda configurados está em andamento.</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>Retire a microplaca de %1.</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>A exposição prolongada aos vapores da solução da microplaca pode danificar o instrumento.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>A cada inicialização, o aplicativo verifica se há uma atualização e sugere baixá-la.</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>Opção CSV</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Padrão</translation>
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
        <translation>O separador decimal e o delimitador devem ser caracteres diferentes.</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>Os dispositivos Ostrel podem não aparecer no Kivo até que uma regra udev conceda acesso à sua conta de usuário. A instalação da regra requer direitos de administrador e só é necessária uma vez.</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>As regras de acesso a dispositivos deste computador são mais antigas que as desta versão do Kivo. Até serem atualizadas, alguns dispositivos podem não aparecer no Kivo.</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>As regras de acesso a dispositivos estão instaladas e atualizadas.</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>Este sistema não pode solicitar direitos de administrador automaticamente.</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>Não foi possível preparar as regras de acesso a dispositivos para instalação.</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>As regras de acesso a dispositivos não foram instaladas.</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>Acesso a dispositivos</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>Atualizar regras</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>Instalar regras</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>Execute isto em um terminal:</translation>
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
        <translation>Inglês</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Número de referência do produto</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>Atualizado</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Inicializar dispositivo</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Diagnóstico do dispositivo</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Verificar atualização de firmware</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Certifique-se de que o dispositivo esteja vazio e fechado antes de executar o diagnóstico. O processo pode levar até um minuto.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Gerar relatório de diagnóstico do dispositivo</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Exportar relatório de diagnóstico do dispositivo</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Atualização de firmware</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Aplicar atualização</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>O firmware do dispositivo está corrompido. Atualize o dispositivo.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>O dispositivo não está mais inicializado. Inicialize-o com o botão à direita para retomar a operação normal.</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>A atualização só funciona se este for o único dispositivo conectado. Desconecte os outros dispositivos %1.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>A atualização de firmware falhou. Tente novamente. Mantenha o dispositivo conectado durante todo o processo e não conecte nem desconecte outros dispositivos.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>Falha ao verificar atualização de firmware. Tente novamente mais tarde.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>O firmware foi atualizado com sucesso.</translation>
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
        <translation>Ordenar por data</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Modificados recentemente primeiro</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Ordenar por nome</translation>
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
        <translation>Outros</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>Configurações do aplicativo</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Versão atual do aplicativo %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Exportar registro do aplicativo</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Arquivo de registro compactado</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Gerenciador de dispositivos</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation> (PRÉVIA — NÃO USAR EM PRODUÇÃO)</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Mostrar menos</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Mostrar mais</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocolos</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>Vamos começar</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Conecte seu dispositivo</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>Conecte seu dispositivo ao computador via USB para que possamos oferecer uma experiência personalizada. Se ainda não tiver um dispositivo, selecione o que pretende usar na lista abaixo.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>Nenhum dispositivo disponível?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Alternar navegação</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Leitura</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Adicionar etapa ao fluxo de trabalho</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Título</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Selecionar imagem</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Excluir etapa do fluxo de trabalho</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Aqui você pode criar um fluxo de trabalho que o guiará pelo seu ensaio.</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Fluxo de trabalho</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>O intervalo deve ser de pelo menos 1 segundo e a duração, pelo menos igual ao intervalo.</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Executar indefinidamente</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>O ensaio cinético é executado até ser interrompido manualmente.</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Durante a leitura, o usuário será solicitado a medir uma cubeta de controle em branco.</translation>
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
        <translation>Tempo de integração (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>A medição começa automaticamente quando uma placa é inserida no dispositivo.</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>A medição começa automaticamente quando uma cubeta é inserida no dispositivo.</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Detalhes do protocolo</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Verificado por</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Nome do protocolo</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Marcar como favorito</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Logotipo do fornecedor</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Nome do fornecedor</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Descrição do protocolo</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Link do manual</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Abrir link do manual no navegador</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Última alteração</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Tipo de medição</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Tipo de recipiente</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Parâmetros do dispositivo</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Parâmetros de análise</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Componentes do ensaio</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Conhecidos</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Desconhecidos</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Layout da placa</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitativa</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Usar curva padrão predefinida</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Eliminar validação</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Nova validação</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Validação do ensaio</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Editável</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Senha</translation>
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
        <translation>Senha incorreta</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>A senha não pode estar vazia</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Proteja configurações individuais do protocolo contra alterações ou oculte-as completamente. As configurações ocultas mantêm seus valores. Além disso, você pode definir uma senha para proteger as configurações desta caixa de diálogo.</translation>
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
        <translation>Excluir</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>Excluir o protocolo &apos;%1&apos;? Esta ação não pode ser desfeita.</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Dispositivos disponíveis</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filtro não suportado</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>O dispositivo está ocupado</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>O dispositivo está ocupado. Executar este protocolo interrompe a leitura em andamento.</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Importar protocolo</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Protocolo Kivo</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>Falha ao importar de &apos;%1&apos;.</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Exportar protocolo</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>Falha ao exportar para &apos;%1&apos;.</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>Algumas informações contidas no protocolo serão descartadas. A cópia pode não ser utilizável sem modificações adicionais.</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>O status verificado não se aplicará à cópia</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>Duplicar como está</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>Duplicar e desbloquear</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>Remover comprimento de onda</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>Ou digite um valor e pressione Espaço ou Enter · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Comprimento de onda do sinal</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>As especificações podem ser afetadas.</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>Mede a placa inteira em apenas 3 segundos.</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbância</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>Forçar o termo constante a zero</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Força a zero o termo constante da equação, fazendo a curva de calibração passar pela origem.</translation>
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
        <translation>Adição</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Maior que</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Menor ou igual a</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Maior ou igual a</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Correção automática do branco</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Todas as medições são corrigidas pela medição do branco.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Cálculo manual da diluição</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>O fator de diluição não é multiplicado automaticamente pelo resultado.</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>Usar o padrão de concentração zero para a correção do branco</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>Subtrair o valor médio medido do padrão de concentração zero de todas as medições</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>Subtrair o valor médio medido de todas as medições</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calcular %B0</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Replicação</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Próximo índice a atribuir</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Excluir amostra</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Excluir padrão</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Direta</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Regressão</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Leituras</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Durante a leitura, o utilizador poderá definir o fator de diluição de cada amostra.</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Durante a leitura, o utilizador será solicitado a medir uma cuvete de calibração padrão.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Fórmula de avaliação</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>Repor nome</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Resultados em tabela</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>A exportação para &apos;%1&apos; foi ignorada porque o resultado está a ser avaliado novamente.</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Importar resultado</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Resultado Kivo</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Resultados da placa</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>Excluir da avaliação</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Mostrar definições do mapa de calor</translation>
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
        <translation>Repor</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Mostrar mais definições</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>Eixo X</translation>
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
        <translation>Eixo Y</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Ativar o modo de zoom. Clique e arraste no gráfico para ampliar a região selecionada.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Repor zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>Ativar o modo de deslocamento. Clique e arraste no gráfico para mover a área visível.</translation>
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
        <translation>Eliminar o resultado &apos;%1&apos;? Esta ação não pode ser anulada.</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Guardar no formato Kivo</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formatos</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Nome do resultado</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>Alterar o método de ajuste</translation>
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
        <translation>Aguardando</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Iniciar medição</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Excluir medição</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Ir para o gerenciador de dispositivos</translation>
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
        <translation>Reconecte o dispositivo</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Conecte um dispositivo</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Leitura sem protocolo</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Escolha um protocolo</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>Este leitor não pode criar um protocolo próprio. Escolha um protocolo salvo.</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Fluxo do protocolo</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Insira a cubeta para iniciar a medição cinética.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Insira a cubeta e pressione o botão de execução para iniciar a medição cinética.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Executar indefinidamente</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Continuar medições</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Pausar medições</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Parar cinética</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Pular temporizador</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Concluir leitura</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>Escolha um dispositivo</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>Leitor simulado</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>Retirar cubeta</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>Inserir cubeta</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>Retirar placa</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>Inserir placa</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>Execute o protocolo num leitor que ofereça o seu conjunto de filtros.</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>Escolha primeiro o tipo de medição</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>Não foi possível salvar as suas últimas alterações. Se sair agora, elas serão perdidas.</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>Sair sem salvar</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>As suas alterações não estão sendo salvas.</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>O Kivo não consegue gravar na sua base de dados: o disco pode estar cheio ou não foi possível ler uma parte da base de dados. O Kivo mantém as suas alterações e tenta novamente; este aviso desaparece assim que elas forem salvas. Se sair agora, elas serão perdidas.</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>O Kivo encontrou danos na sua base de dados. As alterações não são mais salvas.</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>Exporte os documentos de que precisa e depois saia do Kivo: na próxima inicialização, ele mantém a base de dados danificada sem alterações e cria uma nova.</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>Leitura em curso</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>Incompleto: a leitura foi interrompida</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>Incompleto: a leitura foi cancelada</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>Incompleto: a leitura terminou com um erro do dispositivo</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>“%1” já existe. Substituir?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>Pasta acima</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>Nenhum arquivo correspondente nesta pasta</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>A pasta “%1” não existe.</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>“%1” é uma pasta, não um arquivo.</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>Você não tem permissão para gravar na pasta “%1”.</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>Você não tem permissão para substituir o arquivo “%1”.</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>O arquivo “%1” não existe.</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>Digite o nome de um arquivo.</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>“%1” não contém nenhuma imagem que possa ser exibida.</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>Este não é um arquivo do Kivo, ou o arquivo está danificado.</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>O arquivo contém mais do que um arquivo do Kivo pode conter (%1 MB).</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>O arquivo foi criado por uma versão mais recente do Kivo. Atualize o Kivo para abri-lo.</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>O arquivo contém um tipo de documento que não pode ser aberto aqui.</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>Aspas, quebras de linha e espaços não podem ser usados: nenhuma planilha conseguiria ler o arquivo.</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>“%1” não é uma pasta.</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>Você não tem permissão para ler o arquivo “%1”.</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>Nenhum arquivo foi escolhido.</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>“%1” não é um arquivo deste computador.</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>Não foi possível gravar o relatório em “%1”.</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>O leitor não conseguiu gerar seu relatório: %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>O leitor não respondeu em %1 s. O relatório termina com uma nota de erro.</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>Escolha o tipo de medição do protocolo antes de exportá-lo.</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>Não foi possível gravar o resultado como CSV.</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>Não foi possível abrir “%1”.</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>O Kivo abre arquivos de protocolo (.kvp, .osr1p) e de resultados (.kvr, .osr1a).</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>Sem curva padrão: os limites dos parâmetros do método de ajuste não permitem nenhuma curva. Altere os limites ou escolha outro método de ajuste.</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>Sem curva padrão: um padrão não tem concentração ou tem uma leitura que não é um número. Atribua uma concentração a cada padrão, ou exclua ou meça novamente esse padrão.</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>Sem curva padrão: há poucos padrões para este método de ajuste. Meça mais padrões ou escolha um método com menos parâmetros, como o linear.</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>Sem curva padrão: os padrões estão em poucas concentrações diferentes para este método de ajuste. Adicione padrões com outras concentrações ou escolha outro método de ajuste.</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>Sem curva padrão: uma curva logística precisa de concentrações de padrões iguais ou maiores que 0. Corrija as concentrações ou escolha outro método de ajuste.</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>Sem curva padrão: todos os padrões dão a mesma leitura. Verifique os padrões e as configurações do leitor, ou exclua os padrões lidos incorretamente.</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>Sem curva padrão: o ajuste não convergiu. Exclua os padrões muito afastados dos outros ou escolha outro método de ajuste.</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>Sem curva padrão: nenhum método de ajuste foi escolhido. Escolha um método de ajuste.</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>Não foi possível abrir o resultado &quot;%1&quot;.</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>Não foi possível ler as suas leituras e resultados da base de dados. O resultado permanece guardado tal como está: tente novamente ou reinicie o Kivo.</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>O Kivo não conseguiu ler %n documento que está numa página danificada: não aparece na lista e o registo indica-o.</numerusform>
            <numerusform>O Kivo não conseguiu ler %n documentos que estão em páginas danificadas: não aparecem na lista e o registo indica-os.</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>Cada alteração é mantida assim que a faz. Enter, Esc ou um clique fora fecha o editor.</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>O número %1 já está na placa: os poços atribuídos a seguir juntam-se a ele.</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>Um protocolo contém no máximo %1 etapas personalizadas. Exclua uma para adicionar outra.</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>O arquivo contém mais etapas de fluxo de trabalho do que um protocolo pode conter (%1 no total, %2 delas personalizadas).</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>O fator de diluição deve ser um número maior que 0.</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>Sem curva padrão: todos os padrões têm a mesma concentração, e nenhum método de ajuste traça uma curva por uma única concentração. Dê aos padrões pelo menos duas concentrações diferentes.</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>Duplicado: agora está editando a cópia &apos;%1&apos;.</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>Dígitos, sinais e as letras de expoente e e E não podem ser usados: fazem parte dos números do arquivo.</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>Falta um valor que ela compara: uma leitura ou o branco usado para corrigi-la.</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>Divide por zero ou dá um número além de qualquer valor.</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>Não dá aprovação nem reprovação: escreva-a como uma comparação.</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>Nomeia um valor que este resultado não tem.</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>Não pode ser lida como fórmula.</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>Não pode ser avaliada com os valores deste resultado, como uma leitura depois da última.</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>Fora do intervalo: falta um valor que a fórmula usa</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>Fora do intervalo: divisão por zero ou um número além de qualquer valor</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>Fora do intervalo: a fórmula não dá um número</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>Fora do intervalo: a fórmula nomeia um valor que este resultado não tem</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>Fora do intervalo: a fórmula não pode ser lida</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>Fora do intervalo: a fórmula não pode ser avaliada com estas leituras</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>A base de dados do Kivo estava danificada. O Kivo criou uma nova com o %n documento que conseguiu ler.</numerusform>
            <numerusform>A base de dados do Kivo estava danificada. O Kivo criou uma nova com os %n documentos que conseguiu ler.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>Não foi possível ler %n documento: está apenas na base de dados danificada e o registo indica-o.</numerusform>
            <numerusform>Não foi possível ler %n documentos: estão apenas na base de dados danificada e o registo indica-os.</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>O separador decimal e o delimitador devem ser cada um um único caractere.</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>Não foi possível ler alguns documentos: permanecem na base de dados danificada, mantida sem alterações em %1.</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>O Kivo não consegue abrir a sua base de dados em %1: o disco está cheio. Liberte espaço nele e volte a iniciar o Kivo.</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>O Kivo não consegue abrir a sua base de dados em %1: não tem permissão para ler nem escrever aí. Peça acesso à pasta a quem gere este computador.</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>O Kivo não consegue abrir a sua base de dados em %1: o que lá está pertence a outro programa ou a uma versão mais recente do Kivo.</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>O disco está cheio: %n documento da base de dados danificada ainda não está na nova. Liberte espaço no disco e o Kivo transfere-o no próximo arranque.</numerusform>
            <numerusform>O disco está cheio: %n documentos da base de dados danificada ainda não estão na nova. Liberte espaço no disco e o Kivo transfere-os no próximo arranque.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>Pelo menos %n documento não pôde ser lido: está apenas na base de dados danificada, e o registo indica-o.</numerusform>
            <numerusform>Pelo menos %n documentos não puderam ser lidos: estão apenas na base de dados danificada, e o registo indica os que encontrou.</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>O Kivo não o encontrou entre os seus documentos guardados, por isso nada foi removido. A lista mostra o que está guardado.</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>O protocolo “%1” não foi excluído.</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>O resultado “%1” não foi excluído.</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>O Kivo já está em execução, mas não aceitou o que esta inicialização lhe entregou. O registo do Kivo indica o motivo.</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>O Kivo já está em execução e ainda está a abrir a sua base de dados. A sua janela aparece assim que a base de dados estiver aberta.</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>O Kivo já está em execução. A sua janela é trazida para a frente.</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>O Kivo já está em execução, mas não responde, pelo que “%1” não foi aberto. Aguarde até o Kivo responder e volte a abrir o ficheiro.</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>O Kivo já está em execução, mas não responde. Aguarde até que responda, ou termine-o e volte a iniciar o Kivo.</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>O Kivo está a reparar a sua base de dados</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>Pode sair do Kivo agora: a reparação continua na próxima inicialização.</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>%n documento transferido para a nova base de dados até agora.</numerusform>
            <numerusform>%n documentos transferidos para a nova base de dados até agora.</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>Este campo não pode ficar vazio. Digite um valor e tente novamente.</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>“%1” não é um valor que este campo aceite. Corrija-o e tente novamente.</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>O valor que está sendo digitado não é um valor que seu campo aceite. Se sair agora, ele será perdido.</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>Não existe nenhuma base de dados nesse local.</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>É a própria base de dados do Kivo.</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>A base de dados está danificada; o registo indica o que não foi possível ler.</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>O disco está cheio. Liberte espaço no disco e volte a importar a base de dados.</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>O Kivo não tem permissão para a ler. Peça acesso a quem gere este computador.</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>Não é uma base de dados do Kivo, ou é de uma versão mais recente do Kivo.</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>O registo indica o motivo.</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>Nem todos os documentos da base de dados “%1” foram importados.</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>Os documentos da base de dados “%1” não foram importados.</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>O Kivo já está em execução, mas de momento não pode receber ficheiros de outros arranques, pelo que “%1” não foi aberto. Abra o ficheiro na janela do Kivo, ou feche o Kivo e volte a abrir o ficheiro.</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>O Kivo já está em execução, mas de momento não pode receber ficheiros de outros arranques, pelo que os documentos da base de dados “%1” não foram importados. Feche o Kivo e volte a iniciá-lo com a base de dados.</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>O Kivo já está em execução, mas de momento outros arranques não o conseguem contactar. Use a janela dele, ou feche o Kivo e volte a iniciá-lo.</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>O Kivo terminou antes de abrir “%1”. Inicie o Kivo e volte a abrir o ficheiro.</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>O Kivo terminou antes de importar os documentos da base de dados “%1”. Volte a iniciar o Kivo com a base de dados.</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>O Kivo já está em execução e está a reparar a sua base de dados. Abrirá “%1” assim que a reparação terminar.</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>O Kivo já está em execução e está a reparar a sua base de dados. Importará os documentos da base de dados “%1” assim que a reparação terminar.</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>O Kivo já está em execução e está a reparar a sua base de dados. A sua janela aparece assim que a reparação terminar.</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>O Kivo já está em execução. Abriu “%1” na sua janela.</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>O Kivo já está em execução, mas “%1” não foi aberto. %2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>O Kivo já está em execução. Importou os documentos da base de dados “%1”.</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>O Kivo já está em execução, mas nem todos os documentos da base de dados “%1” foram importados. %2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>O Kivo já está em execução, mas os documentos da base de dados “%1” não foram importados. %2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>%n documento pode não estar como foi guardado pela última vez: a base de dados danificada não o consegue dizer, e o registo indica-o.</numerusform>
            <numerusform>%n documentos podem não estar como foram guardados pela última vez: a base de dados danificada não o consegue dizer, e o registo indica-os.</numerusform>
        </translation>
    </message>
</context>
</TS>
