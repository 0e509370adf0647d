import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The settings row of the user interface's language; each language is named in its own words.
ColumnLayout {
    spacing: H.Theme.spacing

    RowLayout {
        spacing: H.Theme.spacing

        Label {
            //% "Language"
            text: qsTrId("app-language")
            font: H.Theme.font.body
        }
        H.ComboBox {
            id: languageBox
            objectName: "languageBox"
            Layout.preferredWidth: 233
            bottomPadding: 0
            bottomInset: 0
            textRole: "name"
            secondaryTextRole: "hint"
            model: [
                //% "English"
                { name: "English (" + qsTrId("language-english") + ")", locale: "en", hint: "" },
                //% "German"
                { name: "Deutsch (" + qsTrId("language-german") + ")", locale: "de", hint: "Machinell übersetzt" },
                //% "Spanish"
                { name: "Español (" + qsTrId("language-spanish") + ")", locale: "es", hint: "Traducido automáticamente" },
                //% "French"
                { name: "Français (" + qsTrId("language-french") + ")", locale: "fr", hint: "Traduit automatiquement" },
                //% "Portuguese"
                { name: "Português (" + qsTrId("language-portuguese") + ")", locale: "pt", hint: "Traduzido automaticamente" },
                //% "Japanese"
                { name: "日本語 (" + qsTrId("language-japanese") + ")", locale: "ja", hint: "機械翻訳" },
                //% "Korean"
                { name: "한국어 (" + qsTrId("language-korean") + ")", locale: "ko", hint: "기계 번역" },
                //% "Chinese"
                { name: "中文 (" + qsTrId("language-chinese") + ")", locale: "zh", hint: "机器翻译" }
            ]
            onActivated: index => {
                if (currentIndex !== -1)
                    HomeController.settings.locale = Qt.locale(model[index].locale);
            }

            Binding on currentIndex {
                delayed: true
                value: languageBox.model.findIndex(
                    entry => Qt.locale(entry.locale).name === HomeController.settings.locale.name)
            }
        }
    }
}
