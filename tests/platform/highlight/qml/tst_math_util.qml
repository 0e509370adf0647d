import QtQuick
import QtTest
import Ostrel.Highlight as H

TestCase {
    name: "MathUtil"

    function test_format_number_data() {
        return [
            {tag: "default shortest", value: 0.1, expected: "0.1"},
            {tag: "default third", value: 1 / 3, expected: "0.3333333333333333"},
            {tag: "default integer", value: 42, expected: "42"},
            {tag: "default groups", value: 12345.5, expected: "12,345.5"},
            {tag: "no groups", value: 12345.5, options: {omitGroupSeparator: true}, expected: "12345.5"},
            {tag: "two decimals", value: 37.5, options: {decimals: 2}, expected: "37.50"},
            {tag: "two decimals rounding", value: 2.345678, options: {decimals: 2}, expected: "2.35"},
            {tag: "g three digits", value: 1234.5, options: {format: "g", decimals: 3}, expected: "1.23E+03"},
            {tag: "g default", value: 0.000123, options: {format: "g"}, expected: "0.000123"},
            {tag: "f", value: 3, options: {format: "f", decimals: 1}, expected: "3.0"},
            {tag: "e", value: 1500, options: {format: "e", decimals: 2}, expected: "1.50E+03"},
            {tag: "s kilo", value: 45123, options: {format: "s"}, expected: "45.12k"},
            {tag: "s milli", value: 0.00123, options: {format: "s"}, expected: "1.23m"},
            {tag: "s micro", value: 0.0000032, options: {format: "s"}, expected: "3.2\u00b5"},
            {tag: "s plain", value: 12, options: {format: "s"}, expected: "12"},
            {tag: "s zero", value: 0, options: {format: "s"}, expected: "0"},
            {tag: "s rounds up to the next prefix", value: 999999, options: {format: "s"}, expected: "1M"},
            {tag: "s negative one decimal", value: -2540, options: {format: "s", decimals: 1}, expected: "-2.5k"},
            {tag: "s huge", value: 3e30, options: {format: "s"}, expected: "3,000,000Y"},
            {tag: "s huge no groups", value: 3e30, options: {format: "s", omitGroupSeparator: true}, expected: "3000000Y"},
            {tag: "not a number", value: NaN, expected: ""},
            {tag: "undefined", value: undefined, expected: ""},
            {tag: "text", value: "abc", expected: ""},
            {tag: "infinity", value: Infinity, expected: "\u221e"},
            {tag: "minus infinity", value: -Infinity, options: {format: "s"}, expected: "-\u221e"},
        ];
    }

    function test_format_number(data) {
        const text = data.options === undefined ? H.MathUtil.formatNumber(data.value)
                                                : H.MathUtil.formatNumber(data.value, data.options);
        compare(text, data.expected);
    }
}
