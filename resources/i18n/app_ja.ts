<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for update</source>
        <translation>アップデートを確認</translation>
    </message>
</context>
</TS>
