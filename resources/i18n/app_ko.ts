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
        <source>Untitled result</source>
        <translation>제목 없는 결과</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo가 %1의 데이터베이스를 열 수 없습니다: %2</translation>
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
        <source>Additional information:</source>
        <translation>추가 정보:</translation>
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
</context>
</TS>
