<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for update</source>
        <translation>检查更新</translation>
    </message>
</context>
</TS>
