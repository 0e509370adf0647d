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
        <source>Untitled result</source>
        <translation>無題の結果</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo は %1 のデータベースを開けません: %2</translation>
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
        <source>Additional information:</source>
        <translation>追加情報:</translation>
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
</context>
</TS>
