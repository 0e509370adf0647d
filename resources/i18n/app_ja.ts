<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>ブランク</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>希釈倍率</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>測定 %0</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>希釈</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>蛍光</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>キュベット</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>96ウェルプレート</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>無題のプロトコル</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>カイネティック</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>待機</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>波長</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>参照波長</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>自動測定</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>高速測定</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>測定方法</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>カイネティック</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>フィルターセット</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>積分時間</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>高速</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>高感度</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>超高感度</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>測定方向</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>上面測定</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>底面測定</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>評価方法</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>解析方法</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>回帰</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>フィッティング方法</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>切片をゼロに固定</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>1/y 重み付け</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>1/y² 重み付け</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>ゼロ標準をブランクとして使用</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>定義済み</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>測定値</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>希釈倍率</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>ブランクを測定</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>標準を測定</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>ポイント・トゥ・ポイント</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>線形回帰</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL回帰</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL回帰</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>二次回帰</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>三次回帰</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>自然スプライン</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>対数線形ポイント・トゥ・ポイント</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>ファイルの内容が無効です。</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>このファイルは %1 で作成されたため、完全には互換性がない可能性があります。</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>ファームウェアをダウンロード</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>ファームウェアをインストール</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>リーダーを再起動</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>時間</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>分</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>範囲外</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>フィルターセットが選択されていません</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>フィッティング方法がありません</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>プロトコルと装置のフィルターセットが異なります</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>波長がありません</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>すべての標準が定義されていません。</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>標準が定義されていません。</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>すべてのフィッティングパラメーターが定義されていません。</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>プロトコルと装置の波長が異なります</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>ウェルが割り当てられていません。</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>すべての標準がウェルに割り当てられていません。</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>ブランク補正に使う濃度ゼロの標準が定義されていません。</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>有効にできるブランク補正の元は一つだけです。ブランクコントロールの減算か、濃度ゼロ標準の減算のどちらかをオフにしてください。</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>測定波長と参照波長を同じにすることはできません。そのような測定は常に 0 OD になります。</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>各測定波長は一度だけ追加できます。</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>画像を選択</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>接続されている装置はありません</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>（上書き）</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>重み付け</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>重み付けなし</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>除外されたウェル</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>名前を変更したラベル</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>無題の結果</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo は %1 のデータベースを開けません。理由はログに記録されています。</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>Kivo のデータベースが破損していました。Kivo は新しいデータベースを作成しました。</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>破損したデータベースは %1 にそのまま保存されています。</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>濃度曲線</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>標準</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>蛍光</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>デバイスエラー</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>これ以上の説明はありません。</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>リーダーが接続されていません。</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>追加情報</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>リーダーはまだ初期化されていません。キュベットを挿入してから取り出すと初期化されます。</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>リーダーはまだ初期化されていません。初期化してから再試行してください。</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>アプリケーションのバージョン</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>測定開始</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>測定終了</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>このコンピューターのデバイスアクセス規則は古くなっています。</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>デバイスアクセス規則をインストールするまで、一部の Ostrel デバイスが Kivo に表示されない場合があります。</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>アプリの設定を開き、［デバイスアクセス］でインストールしてください。</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>新しいバージョンのアプリケーションのデータベースが検出されました。</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>このアプリケーションのプロトコルおよび結果のデータベースは、新しいバージョンで使用されました。一部のデータが表示されない場合がありますが、バージョン %1 以降を再インストールすると再び利用できるようになります。</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>アッセイ検証</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>外挿値：標準の濃度範囲外</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>除外</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>キュベットが装置内にあることを確認し、「再試行」を押して続行してください。</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>位置</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>希釈</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>濃度</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>標準濃度</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>補正済み #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>補正済み</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>平均</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>補正済み平均</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 値</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>平均 B0 値</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>測定値の変動</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>濃度の変動</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 値</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>測定 #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>数式</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>ブランク補正</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>プロトコル設定で、接続されたリーダーが備えるフィルターセットを選択してください。</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>プレートを挿入</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>向きを確認</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>測定を続けるには、準備したプレートを挿入してください。</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>プロトコルが指定する側からプレートを読み取るかを装置が確認しています。</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>プロトコルの各フィルターセットでプレートを測定しています。</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>プロトコルは %1 を指定していますが、装置は %2 に設定されています。装置の向きを変更してから確認してください。</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>装置を確認してください。</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>測定波長が選択されていません</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>プロトコル設定で少なくとも1つの測定波長を設定してください。</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>スロットを空にする</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>プレートを測定</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>空のスロットでキャリブレーションを開始できるよう、装置にプレートが入っていないことを確認してください。</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>正確な測定のため、装置が光学系をキャリブレーションしています。</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>設定されたすべての波長で吸光度を測定しています。</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>%1 からマイクロプレートを取り出してください。</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>マイクロプレート内の溶液の蒸気に長時間さらされると、装置が損傷するおそれがあります。</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>起動するたびにアプリはアップデートを確認し、ダウンロードを提案します。</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV オプション</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>小数点と区切り文字は異なる文字にしてください。</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>udev ルールでユーザーアカウントにアクセス権が付与されるまで、Ostrel デバイスが Kivo に表示されない場合があります。ルールのインストールには管理者権限が必要で、一度だけ行えば十分です。</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>このコンピューターのデバイスアクセスルールは、このバージョンの Kivo に含まれるものより古くなっています。更新するまで、一部のデバイスが Kivo に表示されない場合があります。</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>デバイスアクセスルールはインストール済みで最新です。</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>このシステムでは管理者権限を自動的に要求できません。</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>デバイスアクセスルールのインストール準備ができませんでした。</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>デバイスアクセスルールはインストールされませんでした。</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>デバイスへのアクセス</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>ルールを更新</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>ルールをインストール</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>代わりにターミナルで次を実行してください:</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>製品参照番号</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>最新</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>デバイスを初期化</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>デバイス診断</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>ファームウェアの更新を確認</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>診断を実行する前に、デバイスが空で閉じていることを確認してください。処理には最大 1 分かかります。</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>デバイス診断レポートを生成</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>デバイス診断レポートをエクスポート</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>テキストファイル</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>更新を適用</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>デバイスのファームウェアが破損しています。デバイスを更新してください。</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>デバイスは初期化されていません。通常の操作を再開するには、右側のボタンでデバイスを初期化してください。</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>この更新は、接続されているデバイスがこれだけの場合にのみ機能します。他の %1 デバイスを取り外してください。</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>ファームウェアの更新に失敗しました。もう一度お試しください。処理中はデバイスを接続したままにし、他のデバイスを接続したり取り外したりしないでください。</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>ファームウェアの更新の確認に失敗しました。後でもう一度お試しください。</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>ファームウェアは正常に更新されました。</translation>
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
        <translation>日付で並べ替え</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>最終更新が新しい順</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>名前で並べ替え</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>アプリの設定</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>現在のアプリのバージョン %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>アプリのログをエクスポート</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>圧縮ログファイル</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>デバイスマネージャー</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation>（プレビュー — 本番使用不可）</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>表示を減らす</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>詳細を表示</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>プロトコル</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>はじめましょう</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>デバイスを接続してください</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>ソフトウェアを最適化するため、デバイスを USB でコンピューターに接続してください。まだデバイスをお持ちでない場合は、使用予定のデバイスを下のリストから選択してください。</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>デバイスがありませんか?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>ナビゲーションの切り替え</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>測定</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>ワークフローステップを追加</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>見出し</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>画像を選択</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>ワークフローステップを削除</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>ここでは、アッセイを案内するワークフローを作成できます。</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>ワークフロー</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>間隔は 1 秒以上、期間は間隔以上にする必要があります。</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>無期限に実行</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>キネティックアッセイは手動で停止するまで実行されます。</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>読み取り中に、ブランクのコントロールキュベットを測定するよう促されます。</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>グリーンチャンネル</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>積分時間 (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>プレートをデバイスに挿入すると、自動的に測定が始まります。</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>キュベットをデバイスに挿入すると、自動的に測定が始まります。</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>プロトコルの詳細</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>検証元</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>プロトコル名</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>お気に入りに登録</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>サプライヤーのロゴ</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>サプライヤー名</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>プロトコルの説明</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>マニュアルのリンク</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>マニュアルのリンクをブラウザで開く</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>最終更新</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>測定タイプ</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>容器タイプ</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>デバイスパラメータ</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>解析パラメータ</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>アッセイ構成要素</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>既知</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>プレートレイアウト</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>アッセイバリデーション</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>編集可能</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>プロトコルの個々の設定を変更から保護したり、完全に非表示にしたりできます。非表示の設定は値を保持します。さらに、このダイアログの設定をパスワードで保護できます。</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>プロトコル</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>プロトコルをロック</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>プロトコル「%1」を削除しますか？この操作は元に戻せません。</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>利用可能なデバイス</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>フィルターがサポートされていません</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>デバイスは使用中です</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>デバイスは使用中です。このプロトコルを実行すると、進行中の読み取りが中止されます。</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>プロトコルをインポート</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Kivo プロトコル</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>「%1」からのインポートに失敗しました。</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>プロトコルをエクスポート</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>「%1」へのエクスポートに失敗しました。</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>プロトコルに含まれる一部の情報は破棄されます。コピーは追加の変更なしでは使用できない場合があります。</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>検証済みのステータスはコピーには適用されません</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>そのまま複製</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>複製してロック解除</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>波長を削除</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>または値を入力して Space か Enter を押します · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>測定波長</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>仕様に影響する場合があります。</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>プレート全体をわずか 3 秒で測定します。</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>定義済みの標準曲線を使用</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>検証を削除</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>新しい検証</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>定数項をゼロに固定</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>式の定数項をゼロにし、検量線が原点を通るようにします。</translation>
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
        <translation>数式</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>数式エディター</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>演算子</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>加算</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>減算</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>乗算</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>除算</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>より小さい</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>より大きい</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>以下</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>以上</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>ブランク自動補正</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>すべての測定値がブランク測定で補正されます。</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>希釈の手動計算</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>希釈係数は結果に自動で掛けられません。</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>濃度ゼロの標準をブランク補正に使用する</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>濃度ゼロの標準の平均測定値をすべての測定値から差し引きます</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>平均測定値をすべての測定値から差し引く</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>%B0 を計算</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>反復</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>次に割り当てる番号</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>サンプルを削除</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>標準を削除</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>回帰</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>測定回数</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>測定中、サンプルごとに希釈係数を設定できます。</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>測定中、標準校正用キュベットを測定するよう求められます。</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>評価式</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>名前を元に戻す</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>結果表</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>結果を再評価中のため、&apos;%1&apos; へのエクスポートはスキップされました。</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>結果をインポート</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Kivo 結果</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>プレート結果</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>評価から除外</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>ヒートマップの設定を表示</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>対数</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>その他の設定を表示</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X軸</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y軸</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>ズームモードを有効にします。グラフ上をクリックしてドラッグすると、選択した範囲を拡大します。</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>移動モードを有効にします。グラフ上をクリックしてドラッグすると、表示範囲を移動します。</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>グラフ結果</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>結果をエクスポート</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>結果 &apos;%1&apos; を削除しますか？ この操作は元に戻せません。</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Kivo 形式で保存</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>形式</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>結果名</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>フィッティング方法を変更</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>待機中</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>測定を開始</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>測定を削除</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>デバイスマネージャーへ</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>キュベットを検出</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>デバイス初期化済み</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>プレートを検出</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>デバイスを再接続してください</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>デバイスを接続してください</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>プロトコルなしで測定</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>プロトコルを選択してください</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>この装置は独自のプロトコルを作成できません。保存済みのプロトコルを選択してください。</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>プロトコルのワークフロー</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>キュベットを挿入すると速度論測定が始まります。</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>キュベットを挿入し、実行ボタンを押して速度論測定を開始してください。</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>無期限に実行</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>測定を再開</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>測定を一時停止</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>速度論測定を停止</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>タイマーをスキップ</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>測定を終了</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>装置を選択してください</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>シミュレーションのリーダー</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>キュベットを取り出す</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>キュベットを挿入</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>プレートを取り出す</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>プレートを挿入</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>このプロトコルのフィルターセットを備えたリーダーで実行してください。</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>先に測定タイプを選択してください</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>最新の変更内容を保存できませんでした。今終了すると失われます。</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>保存せずに終了</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>変更内容が保存されていません。</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo はデータベースに書き込めません。ディスクがいっぱいか、データベースの一部を読み取れなかった可能性があります。Kivo は変更内容を保持して再試行します。保存されるとこのお知らせは消えます。今終了すると変更内容は失われます。</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo のデータベースに破損が見つかりました。変更内容は今後保存されません。</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>必要なドキュメントをエクスポートしてから Kivo を終了してください。次回の起動時に、破損したデータベースはそのまま保存され、新しいデータベースが作成されます。</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>不完全</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>測定中</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>不完全：測定が中断されました</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>不完全：測定が中止されました</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>不完全：測定がデバイスエラーで終了しました</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>上のフォルダー</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>このフォルダーに該当するファイルはありません</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>ファイルの種類</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>「%1」はファイルではなくフォルダーです。</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>フォルダー「%1」に書き込む権限がありません。</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>ファイル「%1」を置き換える権限がありません。</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>ファイル名を入力してください。</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>「%1」には表示できる画像が含まれていません。</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>Kivo のファイルではないか、ファイルが破損しています。</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>ファイルの内容が Kivo ファイルの上限（%1 MB）を超えています。</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>このファイルは新しいバージョンの Kivo で作成されました。開くには Kivo を更新してください。</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>このファイルには、ここでは開けない種類のドキュメントが含まれています。</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>引用符、改行、空白は使用できません。どの表計算ソフトでもファイルを読み込めなくなります。</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>「%1」はフォルダーではありません。</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>ファイル「%1」を読み取る権限がありません。</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>ファイルが選択されていません。</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>「%1」はこのコンピューター上のファイルではありません。</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>レポートを「%1」に書き込めませんでした。</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>リーダーがレポートを作成できませんでした: %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>リーダーが %1 秒以内に応答しませんでした。レポートの末尾にエラーの記録があります。</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>エクスポートする前に、プロトコルの測定タイプを選択してください。</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>結果を CSV として書き出せませんでした。</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>「%1」を開けませんでした。</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo で開けるのはプロトコルファイル（.kvp、.osr1p）と結果ファイル（.kvr、.osr1a）です。</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>標準曲線がありません: フィッティング方法のパラメーター制限では曲線を求められません。制限を変更するか、別のフィッティング方法を選択してください。</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>標準曲線がありません: 濃度がない、または読み取り値が数値でない標準があります。すべての標準に濃度を設定するか、その標準を除外または再測定してください。</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>標準曲線がありません: このフィッティング方法には標準が少なすぎます。標準を追加で測定するか、線形などパラメーターの少ない方法を選択してください。</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>標準曲線がありません: このフィッティング方法に対して、標準の異なる濃度が少なすぎます。別の濃度の標準を追加するか、別のフィッティング方法を選択してください。</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>標準曲線がありません: ロジスティック曲線には 0 以上の標準濃度が必要です。濃度を修正するか、別のフィッティング方法を選択してください。</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>標準曲線がありません: すべての標準の読み取り値が同じです。標準とリーダーの設定を確認するか、誤って読み取られた標準を除外してください。</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>標準曲線がありません: フィッティングが収束しませんでした。他から大きく外れた標準を除外するか、別のフィッティング方法を選択してください。</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>標準曲線がありません: フィッティング方法が選択されていません。フィッティング方法を選択してください。</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>結果「%1」を開けませんでした。</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>測定値と結果をデータベースから読み込めませんでした。結果はそのまま保存されています。もう一度お試しいただくか、Kivo を再起動してください。</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>破損したページにある %n 件のドキュメントを読み取れませんでした。一覧には表示されません。ログにその名前が記録されています。</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>変更はすぐに反映されます。Enter、Esc、または外側をクリックするとエディターが閉じます。</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>番号 %1 はすでにプレート上にあります。次に割り当てるウェルはそこに加わります。</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>プロトコルに追加できるカスタムステップは最大 %1 個です。追加するには、いずれかを削除してください。</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>ファイルのワークフローステップ数がプロトコルの上限を超えています（全体で %1 個、うちカスタムステップ %2 個）。</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>希釈倍率は0より大きい数値でなければなりません。</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>標準曲線なし：すべての標準が同じ濃度であり、単一の濃度を通る曲線を描けるフィッティング方法はありません。標準に少なくとも2つの異なる濃度を設定してください。</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>複製しました：現在、コピー「%1」を編集しています。</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>数字、符号、指数を表す e と E は使用できません。ファイル内の数値の一部です。</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>比較する値がありません。測定値、またはそれを補正するブランクがありません。</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>ゼロで割っているか、どの値も超える数になります。</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>合格も不合格も示しません。比較式として記述してください。</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>この結果にない値を参照しています。</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>数式として読み取れません。</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>この結果の値では評価できません（最後の測定値より後の測定値を参照している場合など）。</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>範囲外：数式で使う値がありません</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>範囲外：ゼロ除算、またはどの値も超える数です</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>範囲外：数式が数値になりません</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>範囲外：数式がこの結果にない値を参照しています</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>範囲外：数式を読み取れません</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>範囲外：これらの測定値では数式を評価できません</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>Kivo のデータベースが破損していました。Kivo は読み取れた %n 件のドキュメントで新しいデータベースを作成しました。</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>%n 件のドキュメントを読み取れませんでした。これらは破損したデータベースにのみ残っており、ログにその名前が記録されています。</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>小数点と区切り文字はそれぞれ1文字にしてください。</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>一部のドキュメントを読み取れませんでした。これらは破損したデータベースに残っており、そのデータベースは %1 にそのまま保存されています。</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo は %1 のデータベースを開けません。ディスクがいっぱいです。空き容量を確保してから、Kivo を再起動してください。</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo は %1 のデータベースを開けません。そこでの読み書きが許可されていません。このコンピューターの管理者にフォルダーへのアクセス権を依頼してください。</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo は %1 のデータベースを開けません。そこにあるものは、別のプログラムまたは新しいバージョンの Kivo のものです。</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>ディスクがいっぱいです。破損したデータベースの %n 件のドキュメントはまだ新しいデータベースにありません。ディスクの空き容量を確保すると、Kivo は次回の起動時にそれらを移します。</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>少なくとも %n 件のドキュメントを読み取れませんでした。これらは破損したデータベースにのみ残っており、見つかったものはログに名前が記録されています。</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo は保存済みのドキュメントの中にこれを見つけられなかったため、何も削除されていません。保存されている内容は一覧に表示されます。</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>プロトコル「%1」は削除されませんでした。</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>結果「%1」は削除されませんでした。</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>Kivo はすでに起動していますが、この起動から渡された内容を受け取りませんでした。理由は Kivo のログに記録されています。</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>Kivo はすでに起動しており、データベースを開いている途中です。データベースが開くとウィンドウが表示されます。</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>Kivo はすでに起動しています。Kivo のウィンドウを前面に表示します。</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>Kivo はすでに起動していますが、応答しないため「%1」は開かれませんでした。Kivo が応答するまで待ってから、もう一度ファイルを開いてください。</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>Kivo はすでに起動していますが、応答しません。応答するまで待つか、Kivo を終了してからもう一度起動してください。</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>Kivo はデータベースを修復しています</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>今すぐ Kivo を終了しても構いません。次回の起動時に修復を続けます。</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>これまでに %n 件のドキュメントを新しいデータベースに移しました。</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>この欄は空のままにできません。値を入力してから、もう一度お試しください。</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>「%1」はこの欄に入力できる値ではありません。修正してから、もう一度お試しください。</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>入力中の値はその欄で受け付けられません。今終了すると、その値は失われます。</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>そこにはデータベースがありません。</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>これは Kivo 自身のデータベースです。</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>データベースが破損しています。読み取れなかった内容はログに記録されています。</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>ディスクがいっぱいです。空き容量を確保してから、もう一度データベースをインポートしてください。</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>Kivo にはこのデータベースを読み取る権限がありません。このコンピューターの管理者にアクセス権を依頼してください。</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>Kivo のデータベースではないか、より新しいバージョンの Kivo のデータベースです。</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>理由はログに記録されています。</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>データベース「%1」のドキュメントの一部はインポートされませんでした。</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>データベース「%1」のドキュメントはインポートされませんでした。</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>Kivo はすでに起動していますが、現在ほかの起動からファイルを受け取れないため「%1」は開かれませんでした。Kivo のウィンドウからファイルを開くか、Kivo を終了してからもう一度ファイルを開いてください。</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>Kivo はすでに起動していますが、現在ほかの起動からファイルを受け取れないため、データベース「%1」のドキュメントはインポートされませんでした。Kivo を終了してから、このデータベースを指定してもう一度起動してください。</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>Kivo はすでに起動していますが、現在ほかの起動から接続できません。Kivo のウィンドウを使うか、Kivo を終了してからもう一度起動してください。</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>Kivo は「%1」を開く前に終了しました。Kivo を起動してから、もう一度ファイルを開いてください。</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>Kivo はデータベース「%1」のドキュメントをインポートする前に終了しました。このデータベースを指定して Kivo をもう一度起動してください。</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo はすでに起動しており、データベースを修復しています。修復が終わると「%1」を開きます。</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo はすでに起動しており、データベースを修復しています。修復が終わるとデータベース「%1」のドキュメントをインポートします。</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>Kivo はすでに起動しており、データベースを修復しています。修復が終わるとウィンドウが表示されます。</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>Kivo はすでに起動しています。ウィンドウで「%1」を開きました。</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>Kivo はすでに起動していますが、「%1」は開かれませんでした。%2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>Kivo はすでに起動しています。データベース「%1」のドキュメントをインポートしました。</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>Kivo はすでに起動していますが、データベース「%1」のドキュメントの一部はインポートされませんでした。%2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>Kivo はすでに起動していますが、データベース「%1」のドキュメントはインポートされませんでした。%2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>%n 件のドキュメントは、最後に保存したときの内容ではない可能性があります。破損したデータベースからは判別できません。ログにその名前が記録されています。</numerusform>
        </translation>
    </message>
</context>
</TS>
