<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for update</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
</TS>
