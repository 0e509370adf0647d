<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>블랭크</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>샘플</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>희석 배수</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>측정 %0</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>희석</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>흡광도</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>형광</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>큐벳</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>96웰 플레이트</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>제목 없는 프로토콜</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>키네틱</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>대기</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>파장</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>기준 파장</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>자동 측정</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>고속 측정</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>측정 방법</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>키네틱</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>엔드포인트</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>필터 세트</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>적분 시간</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>고속</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>고감도</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>초고감도</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>측정 방향</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>상부 측정</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>하부 측정</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>지속 시간</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>평가 방법</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>정량</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>분석 방법</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>직접</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>회귀</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>피팅 방법</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>절편 0으로 고정</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>1/y 가중</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>1/y² 가중</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>0 표준을 블랭크로 사용</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>사전 정의</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>측정</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>희석 배수</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>블랭크 측정</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>표준 측정</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>점 대 점</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>선형 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>2차 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>3차 회귀</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>자연 스플라인</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>로그-선형 점 대 점</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>파일을 쓸 수 없습니다.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>파일 내용이 올바르지 않습니다.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>이 파일은 %1(으)로 만들어졌으며 완전히 호환되지 않을 수 있습니다.</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>펌웨어 다운로드</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>펌웨어 설치</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>리더 다시 시작</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>시간</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>분</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>범위 초과</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>선택된 필터 세트가 없습니다</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>피팅 방법이 없습니다</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>프로토콜과 장치의 필터 세트가 다릅니다</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>파장이 없습니다</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>모든 표준이 정의되지 않았습니다.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>정의된 표준이 없습니다.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>모든 피팅 매개변수가 정의되지 않았습니다.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>프로토콜과 장치의 파장이 다릅니다</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>할당된 웰이 없습니다.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>모든 표준이 웰에 할당되지 않았습니다.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>블랭크 보정에 사용할 농도 0 표준이 정의되지 않았습니다.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>블랭크 보정 소스는 하나만 활성화할 수 있습니다. 블랭크 대조군 차감 또는 농도 0 표준 차감 중 하나를 끄십시오.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>측정 파장과 기준 파장은 같을 수 없습니다. 그런 측정은 항상 0 OD가 됩니다.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>각 측정 파장은 한 번만 추가할 수 있습니다.</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>연결된 장치가 없습니다</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>검색 지우기</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>(재정의됨)</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>가중치</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>가중치 없음</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>제외된 웰</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>이름이 변경된 레이블</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>제목 없는 결과</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo가 %1의 데이터베이스를 열 수 없습니다. 이유는 로그에 기록되어 있습니다.</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>Kivo 데이터베이스가 손상되었습니다. Kivo가 새 데이터베이스를 만들었습니다.</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>손상된 데이터베이스는 %1에 변경 없이 보관되어 있습니다.</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>농도 곡선</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>샘플</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>표준</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>흡광도</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>형광</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>장치 오류</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>추가 설명이 없습니다.</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>리더가 더 이상 연결되어 있지 않습니다.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>추가 정보</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>리더가 아직 초기화되지 않았습니다. 큐벳을 넣었다가 빼면 초기화됩니다.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>리더가 아직 초기화되지 않았습니다. 초기화한 후 다시 시도하십시오.</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>장치 유형</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>일련번호</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>애플리케이션 버전</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>측정 시작</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>측정 종료</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>이 컴퓨터의 장치 접근 규칙이 오래되었습니다.</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>장치 접근 규칙을 설치하기 전까지 일부 Ostrel 장치가 Kivo에 표시되지 않을 수 있습니다.</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>앱 설정을 열고 [장치 접근]에서 설치하십시오.</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>최신 버전의 애플리케이션에서 사용된 데이터베이스가 감지되었습니다.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>이 애플리케이션의 프로토콜 및 결과 데이터베이스가 최신 버전에서 사용되었습니다. 일부 데이터가 누락될 수 있지만 버전 %1 이상을 다시 설치하면 다시 사용할 수 있습니다.</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>분석 검증</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>외삽값: 표준 농도 범위 밖</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>제외됨</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>큐벳이 장치 안에 있는지 확인한 후 &apos;다시 시도&apos;를 눌러 계속하십시오.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>위치</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>희석</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>농도</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>표준 농도</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>보정됨 #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>보정됨</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>보정 평균</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 값</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>평균 B0 값</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>측정 변동</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>농도 변동</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>번호</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 값</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>측정 #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>수식</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>블랭크 보정</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>통과</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>프로토콜 설정에서 연결된 리더가 제공하는 필터 세트를 선택하세요.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>플레이트 삽입</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>방향 확인</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>측정을 계속하려면 준비된 플레이트를 삽입하세요.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>장치가 프로토콜이 요구하는 쪽에서 플레이트를 읽는지 확인합니다.</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>프로토콜의 각 필터 세트로 플레이트를 측정합니다.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>프로토콜은 %1을(를) 요구하지만 장치는 %2(으)로 설정되어 있습니다. 장치의 방향을 바꾼 후 확인하세요.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>장치를 확인해 주세요.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>신호 파장이 선택되지 않음</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>프로토콜 설정에서 신호 파장을 하나 이상 설정하세요.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>빈 슬롯</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>플레이트 측정</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>빈 슬롯에서 보정을 시작할 수 있도록 장치에 플레이트가 없는지 확인하세요.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>정확한 측정을 위해 장치가 광학계를 보정하고 있습니다.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>설정된 모든 파장에 대한 흡광도 측정이 진행 중입니다.</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>%1에서 마이크로플레이트를 꺼내 주세요.</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>마이크로플레이트 속 용액의 증기에 장시간 노출되면 기기가 손상될 수 있습니다.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>앱을 시작할 때마다 업데이트를 확인하고 다운로드를 제안합니다.</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV 옵션</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>소수점</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>구분 기호</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>소수점과 구분 기호는 서로 다른 문자여야 합니다.</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>udev 규칙이 사용자 계정에 접근 권한을 부여하기 전까지 Ostrel 장치가 Kivo에 나타나지 않을 수 있습니다. 규칙 설치에는 관리자 권한이 필요하며 한 번만 하면 됩니다.</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>이 컴퓨터의 장치 액세스 규칙이 이 Kivo 버전에 포함된 규칙보다 오래되었습니다. 업데이트하기 전까지 일부 장치가 Kivo에 나타나지 않을 수 있습니다.</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>장치 액세스 규칙이 설치되어 있으며 최신 상태입니다.</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>이 시스템에서는 관리자 권한을 자동으로 요청할 수 없습니다.</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>장치 액세스 규칙을 설치용으로 준비할 수 없습니다.</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>장치 액세스 규칙이 설치되지 않았습니다.</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>장치 액세스</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>규칙 업데이트</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>규칙 설치</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>대신 터미널에서 다음을 실행하십시오:</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>명령 복사</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>제품 참조 번호</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>최신</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>장치 초기화</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>장치 진단</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>펌웨어 업데이트 확인</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>진단을 실행하기 전에 장치가 비어 있고 닫혀 있는지 확인하십시오. 최대 1분이 걸릴 수 있습니다.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>장치 진단 보고서 생성</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>장치 진단 보고서 내보내기</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>텍스트 파일</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>업데이트 적용</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>장치의 펌웨어가 손상되었습니다. 장치를 업데이트하십시오.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>장치가 더 이상 초기화되어 있지 않습니다. 정상 작동을 재개하려면 오른쪽 버튼으로 장치를 초기화하십시오.</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>이 장치만 연결되어 있어야 업데이트할 수 있습니다. 다른 %1 장치의 연결을 해제하십시오.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>펌웨어 업데이트에 실패했습니다. 다시 시도하십시오. 진행 중에는 장치 연결을 유지하고 다른 장치를 연결하거나 분리하지 마십시오.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>펌웨어 업데이트 확인에 실패했습니다. 나중에 다시 시도하십시오.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>펌웨어가 성공적으로 업데이트되었습니다.</translation>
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
        <translation>날짜순 정렬</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>최근 수정한 항목 먼저</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>이름순 정렬</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>기타</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>앱 설정</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>현재 앱 버전 %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>앱 로그 내보내기</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>압축 로그 파일</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>장치 관리자</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation> (미리 보기 — 실제 업무에 사용 금지)</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>간단히 보기</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>더 보기</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>프로토콜</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>시작하기</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>장치를 연결하십시오</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>맞춤형 소프트웨어 환경을 제공할 수 있도록 장치를 USB로 컴퓨터에 연결하십시오. 아직 장치가 없다면 아래 목록에서 사용할 장치를 선택하십시오.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>사용 가능한 장치가 없습니까?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>탐색 표시/숨기기</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>측정</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>워크플로 단계 추가</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>제목</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>워크플로 단계 삭제</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>여기에서 분석을 안내할 워크플로를 설계할 수 있습니다.</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>워크플로</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>간격은 1초 이상이어야 하며 지속 시간은 간격 이상이어야 합니다.</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>무기한 실행</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>키네틱 분석은 수동으로 중지할 때까지 실행됩니다.</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>판독 중에 블랭크 대조 큐벳을 측정하라는 안내가 표시됩니다.</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>녹색 채널</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>적분 시간(ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>플레이트를 장치에 넣으면 측정이 자동으로 시작됩니다.</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>추천</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>큐벳을 장치에 넣으면 측정이 자동으로 시작됩니다.</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>프로토콜 세부 정보</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>검증:</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>프로토콜 이름</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>즐겨찾기로 표시</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>공급업체 로고</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>공급업체 이름</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>프로토콜 설명</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>매뉴얼 링크</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>브라우저에서 매뉴얼 링크 열기</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>마지막 변경</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>측정 유형</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>용기 유형</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>장치 매개변수</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>분석 매개변수</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>분석 구성 요소</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>알려진 항목</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>미지 항목</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>대조</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>플레이트 레이아웃</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>정량</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>미리 정의된 표준 곡선 사용</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>검증 삭제</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>새 검증</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>분석 검증</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>편집 가능</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>비밀번호가 올바르지 않습니다</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>비밀번호는 비워 둘 수 없습니다</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>프로토콜의 개별 설정을 변경되지 않도록 보호하거나 완전히 숨길 수 있습니다. 숨긴 설정은 값을 유지합니다. 또한 이 대화 상자의 설정을 비밀번호로 보호할 수 있습니다.</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>프로토콜</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>프로토콜 잠금</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>복제</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>프로토콜 &apos;%1&apos;을(를) 삭제하시겠습니까? 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>사용 가능한 장치</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>필터가 지원되지 않습니다</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>장치가 사용 중입니다</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>장치가 사용 중입니다. 이 프로토콜을 실행하면 진행 중인 판독이 중단됩니다.</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>프로토콜 가져오기</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Kivo 프로토콜</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>&apos;%1&apos;에서 가져오지 못했습니다.</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>프로토콜 내보내기</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>&apos;%1&apos;(으)로 내보내지 못했습니다.</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>프로토콜에 포함된 일부 정보가 삭제됩니다. 추가로 수정하지 않으면 사본을 사용할 수 없을 수 있습니다.</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>검증됨 상태는 사본에 적용되지 않습니다</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>그대로 복제</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>복제 후 잠금 해제</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>파장 제거</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>또는 값을 입력하고 Space 또는 Enter를 누르세요 · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>신호 파장</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>사양에 영향을 줄 수 있습니다.</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>전체 플레이트를 단 3초 만에 측정합니다.</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>흡광도</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>상수항을 0으로 고정</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>방정식의 상수항을 0으로 하여 검량선이 원점을 지나도록 합니다.</translation>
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
        <translation>수식</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>수식 편집기</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>기호</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>연산자</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>더하기</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>빼기</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>곱하기</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>나누기</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>미만</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>초과</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>이하</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>이상</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>자동 블랭크 보정</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>모든 측정값이 블랭크 측정으로 보정됩니다.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>수동 희석 계산</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>희석 배수가 결과에 자동으로 곱해지지 않습니다.</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>결과</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>농도 0 표준을 블랭크 보정에 사용</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>농도 0 표준의 평균 측정값을 모든 측정값에서 뺍니다</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>평균 측정값을 모든 측정값에서 빼기</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>%B0 계산</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>반복</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>다음에 할당할 번호</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>샘플 삭제</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>표준 삭제</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>직접</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>회귀</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>판독 횟수</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>판독 중 사용자가 각 시료의 희석 배수를 설정할 수 있습니다.</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>판독 중 표준 교정 큐벳을 측정하라는 안내가 표시됩니다.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>평가 수식</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>이름 초기화</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>결과 표</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>결과를 다시 평가하는 중이므로 &apos;%1&apos;(으)로 내보내기를 건너뛰었습니다.</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>결과 가져오기</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Kivo 결과</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>플레이트 결과</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>평가에서 제외</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>히트맵 설정 표시</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>스케일</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>로그</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>추가 설정 표시</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X축</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y축</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>확대 모드를 켭니다. 그래프에서 클릭하고 끌면 선택한 영역이 확대됩니다.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>확대/축소 초기화</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>이동 모드를 켭니다. 그래프에서 클릭하고 끌면 보이는 영역이 이동합니다.</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>그래프 결과</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>결과 내보내기</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>결과 &apos;%1&apos;을(를) 삭제하시겠습니까? 이 작업은 취소할 수 없습니다.</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>CSV로 내보내기</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Kivo 형식으로 저장</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>형식</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>결과 이름</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>피팅 방법 변경</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>측정</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>대기 중</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>측정 시작</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>측정 삭제</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>장치 관리자로 이동</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>큐벳 감지됨</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>장치 초기화됨</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>플레이트 감지됨</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>장치</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>장치를 다시 연결하세요</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>장치를 연결하세요</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>프로토콜 없이 판독</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>프로토콜을 선택하세요</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>이 판독기는 자체 프로토콜을 만들 수 없습니다. 저장된 프로토콜을 선택하세요.</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>프로토콜 워크플로</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>큐벳을 넣으면 동역학 측정이 시작됩니다.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>큐벳을 넣고 실행 버튼을 눌러 동역학 측정을 시작하세요.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>무기한 실행</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>측정 계속</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>측정 일시 중지</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>동역학 중지</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>타이머 건너뛰기</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>판독 완료</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>장치를 선택하세요</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>시뮬레이션 리더</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>큐벳 꺼내기</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>큐벳 넣기</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>플레이트 꺼내기</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>플레이트 넣기</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>프로토콜의 필터 세트를 제공하는 리더에서 실행하세요.</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>먼저 측정 유형을 선택하세요</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>최근 변경 내용을 저장하지 못했습니다. 지금 종료하면 손실됩니다.</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>저장하지 않고 종료</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>변경 내용이 저장되지 않고 있습니다.</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo가 데이터베이스에 쓸 수 없습니다. 디스크가 가득 찼거나 데이터베이스의 일부를 읽지 못했을 수 있습니다. Kivo는 변경 내용을 보관하고 다시 시도합니다. 저장되면 이 알림은 사라집니다. 지금 종료하면 변경 내용이 손실됩니다.</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo 데이터베이스에서 손상이 발견되었습니다. 변경 내용은 더 이상 저장되지 않습니다.</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>필요한 문서를 내보낸 다음 Kivo를 종료하십시오. 다음에 시작할 때 손상된 데이터베이스는 변경 없이 보관되고 새 데이터베이스가 만들어집니다.</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>불완전</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>측정 진행 중</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>불완전: 측정이 중단되었습니다</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>불완전: 측정이 취소되었습니다</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>불완전: 장치 오류로 측정이 종료되었습니다</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>&apos;%1&apos;이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>상위 폴더</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>홈 폴더</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>이 폴더에 일치하는 파일이 없습니다</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>파일 이름</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>파일 형식</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>&apos;%1&apos; 폴더가 없습니다.</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>&apos;%1&apos;은(는) 파일이 아니라 폴더입니다.</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 폴더에 쓸 권한이 없습니다.</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 파일을 바꿀 권한이 없습니다.</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>&apos;%1&apos; 파일이 없습니다.</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>파일 이름을 입력하십시오.</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>&apos;%1&apos;에는 표시할 수 있는 그림이 없습니다.</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>Kivo 파일이 아니거나 파일이 손상되었습니다.</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>파일 내용이 Kivo 파일의 한도(%1MB)를 초과합니다.</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>이 파일은 최신 버전의 Kivo에서 만들어졌습니다. 열려면 Kivo를 업데이트하십시오.</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>이 파일에는 여기에서 열 수 없는 종류의 문서가 들어 있습니다.</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>따옴표, 줄 바꿈, 공백은 사용할 수 없습니다. 어떤 스프레드시트에서도 파일을 읽을 수 없게 됩니다.</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>&apos;%1&apos;은(는) 폴더가 아닙니다.</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; 파일을 읽을 권한이 없습니다.</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>선택한 파일이 없습니다.</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>&apos;%1&apos;은(는) 이 컴퓨터의 파일이 아닙니다.</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>보고서를 &apos;%1&apos;에 쓸 수 없습니다.</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>리더가 보고서를 만들 수 없습니다: %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>리더가 %1초 안에 응답하지 않았습니다. 보고서는 오류 메모로 끝납니다.</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>내보내기 전에 프로토콜의 측정 유형을 선택하십시오.</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>결과를 CSV로 쓸 수 없습니다.</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>&apos;%1&apos;을(를) 열 수 없습니다.</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo는 프로토콜 파일(.kvp, .osr1p)과 결과 파일(.kvr, .osr1a)을 엽니다.</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>표준 곡선 없음: 피팅 방법의 매개변수 한계로는 곡선을 만들 수 없습니다. 한계를 변경하거나 다른 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>표준 곡선 없음: 농도가 없거나 측정값이 숫자가 아닌 표준이 있습니다. 모든 표준에 농도를 지정하거나 해당 표준을 제외하거나 다시 측정하십시오.</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>표준 곡선 없음: 이 피팅 방법에 비해 표준이 너무 적습니다. 표준을 더 측정하거나 선형과 같이 매개변수가 적은 방법을 선택하십시오.</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>표준 곡선 없음: 이 피팅 방법에 비해 표준의 서로 다른 농도가 너무 적습니다. 다른 농도의 표준을 추가하거나 다른 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>표준 곡선 없음: 로지스틱 곡선에는 0 이상의 표준 농도가 필요합니다. 농도를 수정하거나 다른 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>표준 곡선 없음: 모든 표준의 측정값이 같습니다. 표준과 리더 설정을 확인하거나 잘못 측정된 표준을 제외하십시오.</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>표준 곡선 없음: 피팅이 수렴하지 않았습니다. 다른 표준과 크게 벗어난 표준을 제외하거나 다른 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>표준 곡선 없음: 피팅 방법이 선택되지 않았습니다. 피팅 방법을 선택하십시오.</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>결과 &apos;%1&apos;을(를) 열 수 없습니다.</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>측정값과 결과를 데이터베이스에서 읽을 수 없습니다. 결과는 그대로 저장되어 있습니다. 다시 시도하거나 Kivo를 다시 시작하십시오.</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>손상된 페이지에 있는 문서 %n개를 읽을 수 없습니다. 목록에 표시되지 않으며 로그에 기록되어 있습니다.</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>모든 변경 사항은 즉시 유지됩니다. Enter, Esc 또는 바깥쪽을 클릭하면 편집기가 닫힙니다.</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>번호 %1은(는) 이미 플레이트에 있습니다. 다음에 지정하는 웰이 여기에 추가됩니다.</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>프로토콜에는 사용자 지정 단계를 최대 %1개까지 넣을 수 있습니다. 다른 단계를 추가하려면 하나를 삭제하세요.</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>파일에 프로토콜이 가질 수 있는 것보다 많은 워크플로 단계가 있습니다(전체 %1개, 그중 사용자 지정 단계 %2개).</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>희석 배수는 0보다 큰 숫자여야 합니다.</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>표준 곡선 없음: 모든 표준의 농도가 같으며, 어떤 피팅 방법도 단일 농도를 지나는 곡선을 그릴 수 없습니다. 표준에 서로 다른 농도를 두 가지 이상 지정하십시오.</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>복제됨: 이제 사본 &apos;%1&apos;을(를) 편집하고 있습니다.</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>숫자, 부호, 지수 문자 e와 E는 사용할 수 없습니다. 파일에 있는 숫자의 일부입니다.</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>비교하는 값이 없습니다. 측정값이나 이를 보정할 블랭크가 없습니다.</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>0으로 나누거나 어떤 값도 넘어서는 수가 됩니다.</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>통과도 실패도 나타내지 않습니다. 비교식으로 작성하세요.</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>이 결과에 없는 값을 가리킵니다.</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>수식으로 읽을 수 없습니다.</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>이 결과의 값으로는 계산할 수 없습니다. 예를 들어 마지막 측정값 뒤의 측정값을 가리키는 경우입니다.</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>범위 초과: 수식이 사용하는 값이 없습니다</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>범위 초과: 0으로 나누기 또는 어떤 값도 넘어서는 수</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>범위 초과: 수식이 숫자를 내지 않습니다</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>범위 초과: 수식이 이 결과에 없는 값을 가리킵니다</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>범위 초과: 수식을 읽을 수 없습니다</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>범위 초과: 이 측정값으로는 수식을 계산할 수 없습니다</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>이유</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>Kivo 데이터베이스가 손상되었습니다. Kivo가 읽을 수 있었던 문서 %n개로 새 데이터베이스를 만들었습니다.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>문서 %n개를 읽을 수 없습니다. 이 문서들은 손상된 데이터베이스에만 있으며 로그에 기록되어 있습니다.</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>소수점과 구분 기호는 각각 한 문자여야 합니다.</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>일부 문서를 읽을 수 없습니다. 이 문서들은 손상된 데이터베이스에 남아 있으며, 그 데이터베이스는 %1에 변경 없이 보관되어 있습니다.</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo가 %1의 데이터베이스를 열 수 없습니다. 디스크가 가득 찼습니다. 공간을 확보한 다음 Kivo를 다시 시작하십시오.</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo가 %1의 데이터베이스를 열 수 없습니다. 그곳에서 읽거나 쓸 권한이 없습니다. 이 컴퓨터의 관리자에게 폴더 접근 권한을 요청하십시오.</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo가 %1의 데이터베이스를 열 수 없습니다. 그곳에 있는 것은 다른 프로그램이나 더 새로운 버전의 Kivo의 것입니다.</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>디스크가 가득 찼습니다. 손상된 데이터베이스의 문서 %n개가 아직 새 데이터베이스에 없습니다. 디스크 공간을 확보하면 Kivo가 다음에 시작할 때 옮겨 옵니다.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>최소 %n개의 문서를 읽을 수 없습니다. 이 문서들은 손상된 데이터베이스에만 있으며, 찾은 문서는 로그에 이름이 기록되어 있습니다.</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo가 저장된 문서에서 이 항목을 찾지 못해 아무것도 삭제되지 않았습니다. 저장된 항목은 목록에 표시됩니다.</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>프로토콜 &apos;%1&apos;이(가) 삭제되지 않았습니다.</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>결과 &apos;%1&apos;이(가) 삭제되지 않았습니다.</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>Kivo가 이미 실행 중이지만 이번 시작에서 넘겨준 내용을 받지 않았습니다. 이유는 Kivo 로그에 기록되어 있습니다.</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>Kivo가 이미 실행 중이며 아직 데이터베이스를 여는 중입니다. 데이터베이스가 열리면 창이 나타납니다.</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>Kivo가 이미 실행 중입니다. Kivo 창을 앞으로 가져옵니다.</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>Kivo가 이미 실행 중이지만 응답하지 않아 &apos;%1&apos;을(를) 열지 못했습니다. Kivo가 응답할 때까지 기다린 다음 파일을 다시 여십시오.</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>Kivo가 이미 실행 중이지만 응답하지 않습니다. 응답할 때까지 기다리거나 Kivo를 종료한 다음 다시 시작하십시오.</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>Kivo가 데이터베이스를 복구하고 있습니다</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>지금 Kivo를 종료해도 됩니다. 다음에 시작할 때 복구를 계속합니다.</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>지금까지 문서 %n개를 새 데이터베이스로 옮겼습니다.</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>이 필드는 비워 둘 수 없습니다. 값을 입력한 후 다시 시도하세요.</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>“%1”은(는) 이 필드에 입력할 수 있는 값이 아닙니다. 수정한 후 다시 시도하세요.</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>입력 중인 값은 해당 필드에서 받을 수 없습니다. 지금 종료하면 이 값은 사라집니다.</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>그곳에 데이터베이스가 없습니다.</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>Kivo 자체의 데이터베이스입니다.</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>데이터베이스가 손상되었습니다. 읽지 못한 내용은 로그에 기록되어 있습니다.</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>디스크가 가득 찼습니다. 공간을 확보한 다음 데이터베이스를 다시 가져오십시오.</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>Kivo에 이 데이터베이스를 읽을 권한이 없습니다. 이 컴퓨터의 관리자에게 접근 권한을 요청하십시오.</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>Kivo 데이터베이스가 아니거나 더 새로운 버전의 Kivo 데이터베이스입니다.</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>이유는 로그에 기록되어 있습니다.</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>데이터베이스 &apos;%1&apos;의 문서 중 일부를 가져오지 못했습니다.</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>데이터베이스 &apos;%1&apos;의 문서를 가져오지 못했습니다.</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>Kivo가 이미 실행 중이지만 지금은 다른 실행에서 파일을 받을 수 없어 &apos;%1&apos;을(를) 열지 못했습니다. Kivo 창에서 파일을 열거나, Kivo를 종료한 다음 파일을 다시 여십시오.</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>Kivo가 이미 실행 중이지만 지금은 다른 실행에서 파일을 받을 수 없어 데이터베이스 &apos;%1&apos;의 문서를 가져오지 못했습니다. Kivo를 종료한 다음 이 데이터베이스로 다시 시작하십시오.</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>Kivo가 이미 실행 중이지만 지금은 다른 실행에서 연결할 수 없습니다. Kivo 창을 사용하거나, Kivo를 종료한 다음 다시 시작하십시오.</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>Kivo가 &apos;%1&apos;을(를) 열기 전에 종료되었습니다. Kivo를 시작한 다음 파일을 다시 여십시오.</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>Kivo가 데이터베이스 &apos;%1&apos;의 문서를 가져오기 전에 종료되었습니다. 이 데이터베이스로 Kivo를 다시 시작하십시오.</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo가 이미 실행 중이며 데이터베이스를 복구하고 있습니다. 복구가 끝나면 &apos;%1&apos;을(를) 엽니다.</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo가 이미 실행 중이며 데이터베이스를 복구하고 있습니다. 복구가 끝나면 데이터베이스 &apos;%1&apos;의 문서를 가져옵니다.</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>Kivo가 이미 실행 중이며 데이터베이스를 복구하고 있습니다. 복구가 끝나면 창이 나타납니다.</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>Kivo가 이미 실행 중입니다. 창에서 &apos;%1&apos;을(를) 열었습니다.</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>Kivo가 이미 실행 중이지만 &apos;%1&apos;을(를) 열지 못했습니다. %2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>Kivo가 이미 실행 중입니다. 데이터베이스 &apos;%1&apos;의 문서를 가져왔습니다.</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>Kivo가 이미 실행 중이지만 데이터베이스 &apos;%1&apos;의 문서 중 일부를 가져오지 못했습니다. %2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>Kivo가 이미 실행 중이지만 데이터베이스 &apos;%1&apos;의 문서를 가져오지 못했습니다. %2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>문서 %n개가 마지막으로 저장한 내용과 다를 수 있습니다. 손상된 데이터베이스로는 판별할 수 없으며 로그에 기록되어 있습니다.</numerusform>
        </translation>
    </message>
</context>
</TS>
