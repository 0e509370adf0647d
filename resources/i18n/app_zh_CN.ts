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
        <source>Untitled result</source>
        <translation>未命名结果</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo 无法打开位于 %1 的数据库：%2</translation>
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
        <source>Additional information:</source>
        <translation>附加信息：</translation>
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
</context>
</TS>
