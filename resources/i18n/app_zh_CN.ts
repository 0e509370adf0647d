<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>检查更新</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>空白</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>标准品</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>样品</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>标准品</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>稀释倍数</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>第 %0 次读数</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>稀释</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>比色皿</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>96孔板</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>未命名协议</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>动力学</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>等待</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>波长</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>参比波长</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>自动测量</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>快速测量</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>测量方法</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>动力学</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>终点法</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>滤光片组</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>积分时间</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>快速</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>灵敏</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>超灵敏</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>读数方向</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>顶部读数</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>底部读数</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>评估方法</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>分析方法</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>回归</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>拟合方法</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>强制零截距</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>1/y 加权</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>1/y² 加权</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>零标准品作为空白</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>标准品</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>预定义</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>实测</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>稀释倍数</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>测量空白</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>测量标准品</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>点对点</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>线性回归</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>4PL 回归</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>5PL 回归</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>二次回归</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>三次回归</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>自然样条</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>对数线性点对点</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>无法写入该文件。</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>文件内容无效。</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>该文件由 %1 创建，可能不完全兼容。</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>下载固件</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>安装固件</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>重启读数仪</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>小时</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>分钟</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>未选择滤光片组</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>缺少拟合方法</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>协议与仪器的滤光片组不一致</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>缺少波长</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>并非所有标准品都已定义。</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>未定义任何标准品。</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>并非所有拟合参数都已定义。</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>协议与仪器的波长不一致</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>未分配任何孔。</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>并非所有标准品都已分配到孔。</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>未定义用于空白校正的零浓度标准品。</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>只能启用一种空白校正来源：请关闭空白对照扣除或零浓度标准品扣除之一。</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>样品波长与参比波长不能相同。这样的测量结果始终为 0 OD。</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>每个信号波长只能添加一次。</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>选择图像</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>未连接设备</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>（已覆盖）</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>加权</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>不加权</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>排除的孔</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>已重命名的标签</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>未命名结果</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo 无法打开位于 %1 的数据库。日志中记录了原因。</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>Kivo 的数据库已损坏。Kivo 已新建一个数据库。</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>损坏的数据库原样保存在 %1 中。</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>浓度曲线</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>样品</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>标准品</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>荧光</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>设备错误</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>没有更多说明。</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>读数仪已断开连接。</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>附加信息</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>读数仪尚未初始化。插入并取出一个比色皿即可初始化。</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>读数仪尚未初始化。请先初始化，然后重试。</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>设备类型</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>应用程序版本</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>测量开始</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>测量结束</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>此计算机上的设备访问规则已过时。</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>在安装设备访问规则之前，某些 Ostrel 设备可能不会显示在 Kivo 中。</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>请打开应用设置，在“设备访问”下安装这些规则。</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>检测到来自较新版本应用程序的数据库。</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>此应用程序的协议和结果数据库曾被较新版本使用。部分数据可能缺失，但在重新安装 %1 或更高版本后将再次可用。</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>检测验证</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>外推值：超出标准品浓度范围</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>已排除</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>请确保比色皿位于设备内，然后按“重试”继续。</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>位置</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>稀释</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>浓度</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>标准品浓度</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>校正后 #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>校正后</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>校正后平均值</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>B0 值</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>平均 B0 值</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>测量变异</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>浓度变异</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>%1 值</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>读数 #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>空白校正</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>通过</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>未通过</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>开</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>请在协议设置中选择所连接读板仪提供的滤光片组。</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>放入板</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>检查方向</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>放入准备好的板以继续测量。</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>仪器正在检查是否从协议要求的一侧读取板。</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>正在使用协议的每个滤光片组测量板。</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>协议要求%1，但仪器设置为%2。请更改仪器方向后确认。</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>请处理仪器。</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>未选择信号波长</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>请在协议设置中至少配置一个信号波长。</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>清空板位</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>读板</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>请确保仪器中没有板，以便在空板位下开始校准。</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>仪器正在校准光学系统以确保测量准确。</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>正在对所有已配置波长进行吸光度测量。</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>请从 %1 中取出微孔板。</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>长时间暴露于微孔板中溶液的蒸气可能会损坏仪器。</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>检查更新</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>每次启动时，应用都会检查更新并建议下载。</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>CSV 选项</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>分隔符</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>小数点和分隔符必须是不同的字符。</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>在 udev 规则授予您的用户帐户访问权限之前，Ostrel 设备可能不会出现在 Kivo 中。安装规则需要管理员权限，且只需安装一次。</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>此计算机上的设备访问规则比此版本 Kivo 附带的规则旧。在更新之前，某些设备可能不会出现在 Kivo 中。</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>设备访问规则已安装且为最新。</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>此系统无法自动请求管理员权限。</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>无法准备设备访问规则以进行安装。</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>设备访问规则未安装。</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>设备访问</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>更新规则</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>安装规则</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>请改为在终端中运行：</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>复制命令</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>产品参考编号</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>已是最新</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>初始化设备</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>设备诊断</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>检查固件更新</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>运行诊断前，请确保设备为空且已关闭。此过程最多可能需要一分钟。</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>生成设备诊断报告</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>导出设备诊断报告</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>文本文件</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>应用更新</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>设备固件已损坏。请更新设备。</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>设备已不再处于初始化状态。请使用右侧按钮初始化设备以恢复正常运行。</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>仅当这是唯一连接的设备时才能更新。请断开其他 %1 设备。</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>固件更新失败。请重试。在整个过程中保持设备连接，不要连接或断开任何其他设备。</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>检查固件更新失败。请稍后重试。</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>固件已成功更新。</translation>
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
        <translation>按日期排序</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>最近修改的在前</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>按名称排序</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>应用设置</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>当前应用版本 %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>导出应用日志</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>压缩日志文件</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>设备管理器</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation>（预览版 — 请勿用于生产）</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>显示更少</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>显示更多</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>协议</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>让我们开始吧</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>连接您的设备</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>请通过 USB 将设备连接到计算机，以便我们为您提供定制的软件体验。如果您还没有设备，请从下面的列表中选择您计划使用的设备。</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>没有可用的设备？</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>切换导航</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>读数</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>添加工作流步骤</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>标题</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>图像</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>选择图像</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>图像</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>删除工作流步骤</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>您可以在此设计一个工作流，引导您完成检测。</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>工作流</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>间隔必须至少为 1 秒，持续时间必须不短于间隔。</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>无限期运行</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>动力学检测将一直运行，直到手动停止。</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>读数过程中将提示用户测量空白对照比色皿。</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>绿色通道</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>积分时间 (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>将微孔板放入设备后自动开始测量。</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>将比色皿放入设备后自动开始测量。</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>方案详情</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>验证方</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>方案名称</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>标记为收藏</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>供应商徽标</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>供应商名称</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>方案说明</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>手册链接</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>在浏览器中打开手册链接</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>最后修改</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>测量类型</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>容器类型</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>设备参数</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>分析参数</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>检测组分</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>已知</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>对照</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>板布局</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>定量</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>使用预定义标准曲线</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>删除验证</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>新建验证</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>检测验证</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>可编辑</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>密码错误</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>保护单个方案设置不被更改，或将其完全隐藏。隐藏的设置会保留其值。此外，您还可以设置密码来保护此对话框中的设置。</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>方案</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>锁定方案</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>删除方案“%1”？此操作无法撤销。</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>可用设备</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>不支持该滤光片</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>设备正忙</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>设备正忙。运行此方案将中止正在进行的读数。</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>导入方案</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Kivo 方案</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>从“%1”导入失败。</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>导出方案</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>导出到“%1”失败。</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>方案中包含的部分信息将被丢弃。副本可能需要进一步修改才能使用。</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>已验证状态不适用于副本</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>按原样复制</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>复制并解锁</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>移除波长</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>或输入数值后按空格键或回车键 · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>信号波长</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>可能会影响规格指标。</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>仅需 3 秒即可测量整块板。</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>吸光度</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>无</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>强制常数项为零</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>将方程的常数项设为零，使校准曲线通过原点。</translation>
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
        <translation>公式</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>公式编辑器</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>运算符</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>除法</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>小于</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>大于</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>小于或等于</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>大于或等于</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>自动空白校正</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>所有测量值均按空白测量值校正。</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>手动稀释计算</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>稀释倍数不会自动乘以结果。</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>使用零浓度标准品进行空白校正</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>从所有测量值中减去零浓度标准品的平均测量值</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>从所有测量值中减去平均测量值</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>计算 %B0</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>重复</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>下一个要分配的编号</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>删除样本</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>删除标准品</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>回归</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>读数次数</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>读数过程中，用户可为每个样品设置稀释倍数。</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>读数过程中会提示用户测量标准校准比色皿。</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>评估公式</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>恢复名称</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>结果表格</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>结果正在重新评估，已跳过导出到“%1”。</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>导入结果</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Kivo 结果</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>板结果</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>图表结果</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>导出结果</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>删除结果“%1”？此操作无法撤销。</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>以 Kivo 格式保存</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>格式</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>结果名称</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>从评估中排除</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>显示热图设置</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>对数</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>显示更多设置</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>X 轴</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Y 轴</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>启用缩放模式。在图上点击并拖动以放大所选区域。</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>启用平移模式。在图上点击并拖动以移动可见区域。</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>更改拟合方法</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>等待</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>开始测量</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>删除测量</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>前往设备管理器</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>已检测到比色皿</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>设备已初始化</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>已检测到微孔板</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>请重新连接设备</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>请连接设备</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>无协议读数</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>请选择协议</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>此读数仪无法创建自己的协议。请选择已保存的协议。</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>协议流程</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>插入比色皿以开始动力学测量。</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>插入比色皿并按运行按钮以开始动力学测量。</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>无限期运行</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>继续测量</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>暂停测量</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>停止动力学测量</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>跳过计时器</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>完成读数</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>请选择设备</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>模拟读板仪</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>取出比色皿</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>放入比色皿</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>取出微孔板</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>放入微孔板</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>请在提供该协议滤光片组的读板仪上运行协议。</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>请先选择测量类型</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>无法保存您最近的更改。如果现在退出，这些更改将会丢失。</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>不保存并退出</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>您的更改未被保存。</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo 无法写入其数据库：磁盘可能已满，或数据库的一部分无法读取。Kivo 会保留您的更改并重试；保存后此提示即会消失。现在退出将丢失这些更改。</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo 在其数据库中发现了损坏。更改将不再被保存。</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>请导出您需要的文档，然后退出 Kivo：下次启动时，它会原样保留已损坏的数据库并新建一个数据库。</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>不完整</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>读数进行中</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>不完整：读数被中断</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>不完整：读数已中止</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>不完整：读数因设备错误而结束</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>上一级文件夹</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>主文件夹</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>此文件夹中没有匹配的文件</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>“%1”是文件夹，不是文件。</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>您无权写入文件夹“%1”。</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>您无权替换文件“%1”。</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>请输入文件名。</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>“%1”不包含可显示的图片。</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>这不是 Kivo 文件，或者文件已损坏。</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>文件内容超出了 Kivo 文件的上限（%1 MB）。</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>该文件由更高版本的 Kivo 创建。请更新 Kivo 后再打开。</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>该文件包含无法在此处打开的文档类型。</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>不能使用引号、换行符和空格：任何电子表格都将无法读取该文件。</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>“%1”不是文件夹。</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>您无权读取文件“%1”。</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>未选择文件。</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>“%1”不是此计算机上的文件。</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>无法将报告写入“%1”。</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>读数仪无法生成报告：%1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>读数仪未在 %1 秒内响应。报告以一条错误说明结束。</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>导出前请先选择协议的测量类型。</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>无法将结果写为 CSV。</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo 可打开协议文件（.kvp、.osr1p）和结果文件（.kvr、.osr1a）。</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>没有标准曲线：拟合方法的参数限制无法得到曲线。请更改限制或选择其他拟合方法。</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>没有标准曲线：某个标准品没有浓度，或其读数不是数字。请为每个标准品指定浓度，或排除或重新测量该标准品。</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>没有标准曲线：此拟合方法的标准品太少。请测量更多标准品，或选择参数更少的方法，例如线性。</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>没有标准曲线：对于此拟合方法，标准品的不同浓度太少。请添加其他浓度的标准品，或选择其他拟合方法。</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>没有标准曲线：逻辑曲线要求标准品浓度为 0 或以上。请更正浓度，或选择其他拟合方法。</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>没有标准曲线：所有标准品的读数都相同。请检查标准品和读板仪设置，或排除读数有误的标准品。</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>没有标准曲线：拟合未收敛。请排除与其他标准品相差很大的标准品，或选择其他拟合方法。</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>没有标准曲线：未选择拟合方法。请选择拟合方法。</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>无法打开结果“%1”。</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>无法从数据库读取其读数和结果。该结果按原样保存：请重试，或重新启动 Kivo。</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>位于损坏页面上的 %n 个文档无法读取：它们未列出，日志中记录了它们。</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>每项更改都会立即保留。按回车键、Esc 键或点击外部即可关闭编辑器。</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>编号 %1 已在板上：接下来分配的孔将并入其中。</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>一个方案最多包含 %1 个自定义步骤。请删除一个后再添加。</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>文件中的工作流步骤超出了方案允许的数量（共 %1 个，其中自定义步骤 %2 个）。</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>稀释倍数必须是大于 0 的数字。</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>无标准曲线：所有标准品的浓度相同，任何拟合方法都无法通过单一浓度绘制曲线。请为标准品设置至少两个不同的浓度。</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>已复制：您现在正在编辑副本“%1”。</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>不能使用数字、正负号以及指数字母 e 和 E：它们是文件中数字的组成部分。</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>缺少要比较的值：缺少读数，或缺少用于校正它的空白。</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>它除以零，或得出超出任何值的数。</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>它既不给出通过也不给出失败：请将其写成比较式。</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>它引用了此结果中不存在的值。</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>无法将其读取为公式。</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>无法用此结果的值进行计算，例如引用了最后一个读数之后的读数。</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>超出范围：缺少公式使用的值</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>超出范围：除以零，或数字超出任何值</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>超出范围：公式未得出数字</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>超出范围：公式引用了此结果中不存在的值</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>超出范围：无法读取公式</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>超出范围：无法用这些读数计算公式</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>Kivo 的数据库已损坏。Kivo 已用能读取的 %n 个文档新建一个数据库。</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>%n 个文档无法读取：它们仅保留在已损坏的数据库中，日志中记录了它们。</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>小数点和分隔符都必须是单个字符。</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>部分文档无法读取：它们保留在已损坏的数据库中，该数据库原样保存在 %1 中。</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo 无法打开位于 %1 的数据库：磁盘已满。请释放一些空间，然后重新启动 Kivo。</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo 无法打开位于 %1 的数据库：它无权在该处读写。请向管理此计算机的人员申请该文件夹的访问权限。</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo 无法打开位于 %1 的数据库：该处的内容属于其他程序或更新版本的 Kivo。</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>磁盘已满：损坏数据库中的 %n 个文档尚未进入新数据库。请释放磁盘空间，Kivo 将在下次启动时将其转移过来。</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>至少有 %n 个文档无法读取：它们仅存在于损坏的数据库中，日志列出了能找到的那些。</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo 未能在其已存储的文档中找到它，因此未删除任何内容。列表显示已存储的内容。</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>方案“%1”未被删除。</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>结果“%1”未被删除。</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>Kivo 已在运行，但它没有接收此次启动交给它的内容。Kivo 的日志中记录了原因。</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>Kivo 已在运行，仍在打开其数据库。数据库打开后，其窗口就会显示。</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>Kivo 已在运行。其窗口已置于最前。</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>Kivo 已在运行，但没有响应，因此未打开“%1”。请等待 Kivo 响应后再次打开该文件。</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>Kivo 已在运行，但没有响应。请等待其响应，或结束它后重新启动 Kivo。</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>Kivo 正在修复其数据库</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>您现在可以退出 Kivo：下次启动时它会继续修复。</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>目前已有 %n 个文档转入新数据库。</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>此字段不能为空。请输入一个值，然后重试。</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>“%1”不是此字段可接受的值。请更正后重试。</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>正在输入的值不是其字段可接受的值。如果现在退出，该值将丢失。</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>该处没有数据库。</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>这是 Kivo 自己的数据库。</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>该数据库已损坏；日志中列出了无法读取的内容。</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>磁盘已满。请释放一些空间，然后再次导入该数据库。</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>Kivo 无权读取该数据库。请向管理此计算机的人员申请访问权限。</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>它不是 Kivo 数据库，或者属于更新版本的 Kivo。</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>日志中记录了原因。</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>数据库“%1”中的文档未全部导入。</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>数据库“%1”中的文档未导入。</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>Kivo 已在运行，但目前无法接收其他启动传来的文件，因此未打开“%1”。请在 Kivo 的窗口中打开该文件，或退出 Kivo 后再次打开该文件。</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>Kivo 已在运行，但目前无法接收其他启动传来的文件，因此数据库“%1”中的文档未导入。请退出 Kivo，然后使用该数据库重新启动它。</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>Kivo 已在运行，但目前其他启动无法与其联系。请使用它的窗口，或退出 Kivo 后重新启动。</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>Kivo 在打开“%1”之前已结束。请启动 Kivo，然后再次打开该文件。</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>Kivo 在导入数据库“%1”中的文档之前已结束。请使用该数据库重新启动 Kivo。</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo 已在运行，正在修复其数据库。修复完成后将打开“%1”。</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo 已在运行，正在修复其数据库。修复完成后将导入数据库“%1”中的文档。</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>Kivo 已在运行，正在修复其数据库。修复完成后，其窗口就会显示。</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>Kivo 已在运行。它已在其窗口中打开“%1”。</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>Kivo 已在运行，但未打开“%1”。%2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>Kivo 已在运行。它已导入数据库“%1”中的文档。</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>Kivo 已在运行，但数据库“%1”中的文档未全部导入。%2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>Kivo 已在运行，但数据库“%1”中的文档未导入。%2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>%n 个文档可能不是最后一次保存时的内容：已损坏的数据库无法判断，日志中记录了它们。</numerusform>
        </translation>
    </message>
</context>
</TS>
