<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="action-check-for-update">
        <source>Check for Software Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="well-label-blank">
        <source>Blank</source>
        <translation>Blanc</translation>
    </message>
    <message id="well-label-standard">
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message id="well-label-sample">
        <source>Sample</source>
        <translation>Échantillon</translation>
    </message>
    <message id="column-standard-id">
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message id="column-standard-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-standard-unit">
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message id="column-title-identifier">
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message id="dilution-factor">
        <source>Dilution Factor</source>
        <translation>Facteur de dilution</translation>
    </message>
    <message id="column-fitting-parameter-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-fitting-parameter-value">
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message id="formula-variable-column-title-readout">
        <source>%0. Readout</source>
        <translation>Lecture %0</translation>
    </message>
    <message id="formula-variable-dilution">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="protocol-type-absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="protocol-type-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message id="container-type-cuvette">
        <source>Cuvette</source>
        <translation>Cuve</translation>
    </message>
    <message id="container-type-plate-96">
        <source>Plate 96</source>
        <translation>Plaque 96</translation>
    </message>
    <message id="untitled-protocol-name">
        <source>Untitled Protocol</source>
        <translation>Protocole sans titre</translation>
    </message>
    <message id="workflow-readout-step">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="workflow-kinetic-readout-step">
        <source>Kinetic</source>
        <translation>Cinétique</translation>
    </message>
    <message id="workflow-timer-step">
        <source>Wait</source>
        <translation>Attente</translation>
    </message>
    <message id="wavelength">
        <source>Wavelength</source>
        <translation>Longueur d&apos;onde</translation>
    </message>
    <message id="reference-wavelength">
        <source>Reference Wavelength</source>
        <translation>Longueur d&apos;onde de référence</translation>
    </message>
    <message id="auto-measure">
        <source>Automatic Measurement</source>
        <translation>Mesure automatique</translation>
    </message>
    <message id="workflow-enable-rapid-measurements">
        <source>Rapid Measurement</source>
        <translation>Mesure rapide</translation>
    </message>
    <message id="measurement-method">
        <source>Measurement Method</source>
        <translation>Méthode de mesure</translation>
    </message>
    <message id="measurement-method-kinetic">
        <source>Kinetic</source>
        <translation>Cinétique</translation>
    </message>
    <message id="measurement-method-endpoint">
        <source>Endpoint</source>
        <translation>Point final</translation>
    </message>
    <message id="mvx-filter-set">
        <source>Filter Set</source>
        <translation>Jeu de filtres</translation>
    </message>
    <message id="mvx-integration-time">
        <source>Integration Time</source>
        <translation>Temps d&apos;intégration</translation>
    </message>
    <message id="integration-preset-rapid">
        <source>Rapid</source>
        <translation>Rapide</translation>
    </message>
    <message id="integration-preset-sensitive">
        <source>Sensitive</source>
        <translation>Sensible</translation>
    </message>
    <message id="integration-time-ultra-sensitive">
        <source>Ultra-sensitive</source>
        <translation>Ultrasensible</translation>
    </message>
    <message id="mvx-readout-orientation">
        <source>Readout Orientation</source>
        <translation>Orientation de lecture</translation>
    </message>
    <message id="workflow-orientation-auto">
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message id="workflow-orientation-top">
        <source>Top Readout</source>
        <translation>Lecture par le haut</translation>
    </message>
    <message id="workflow-orientation-bottom">
        <source>Bottom Readout</source>
        <translation>Lecture par le bas</translation>
    </message>
    <message id="protocol-kinetic-interval">
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message id="protocol-kinetic-duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="unit-seconds">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="unit-minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="unit-hours">
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message id="evaluation-method">
        <source>Evaluation Method</source>
        <translation>Méthode d&apos;évaluation</translation>
    </message>
    <message id="evaluation-none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="evaluation-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="analysis-method">
        <source>Analysis Method</source>
        <translation>Méthode d&apos;analyse</translation>
    </message>
    <message id="analysis-none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="analysis-direct">
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message id="analysis-regression">
        <source>Regression</source>
        <translation>Régression</translation>
    </message>
    <message id="evaluation-fitting-method">
        <source>Fitting Method</source>
        <translation>Méthode d&apos;ajustement</translation>
    </message>
    <message id="synopsis-forced-zero-intercept">
        <source>forced zero intercept</source>
        <translation>ordonnée à l’origine forcée à zéro</translation>
    </message>
    <message id="synopsis-weight-inverse-y">
        <source>1/y weighted</source>
        <translation>pondéré 1/y</translation>
    </message>
    <message id="synopsis-weight-inverse-y-squared">
        <source>1/y² weighted</source>
        <translation>pondéré 1/y²</translation>
    </message>
    <message id="synopsis-standard-as-blank">
        <source>zero standard as blank</source>
        <translation>étalon zéro comme blanc</translation>
    </message>
    <message id="standard">
        <source>Standard</source>
        <translation>Étalon</translation>
    </message>
    <message id="standard-input-predefined">
        <source>Predefined</source>
        <translation>Prédéfini</translation>
    </message>
    <message id="standard-input-measure">
        <source>Measured</source>
        <translation>Mesuré</translation>
    </message>
    <message id="with-dilution">
        <source>Dilution Factor</source>
        <translation>Facteur de dilution</translation>
    </message>
    <message id="with-blank">
        <source>Measure Blank</source>
        <translation>Mesurer le blanc</translation>
    </message>
    <message id="with-standard">
        <source>Measure Standard</source>
        <translation>Mesurer l&apos;étalon</translation>
    </message>
    <message id="evaluation-fitting-method-point-to-point">
        <source>Point-to-Point</source>
        <translation>Point à point</translation>
    </message>
    <message id="evaluation-fitting-method-linear">
        <source>Linear Regression</source>
        <translation>Régression linéaire</translation>
    </message>
    <message id="evaluation-fitting-method-4pl">
        <source>4PL Regression</source>
        <translation>Régression 4PL</translation>
    </message>
    <message id="evaluation-fitting-method-5pl">
        <source>5PL Regression</source>
        <translation>Régression 5PL</translation>
    </message>
    <message id="evaluation-fitting-method-quadratic">
        <source>Quadratic Regression</source>
        <translation>Régression quadratique</translation>
    </message>
    <message id="evaluation-fitting-method-cubic">
        <source>Cubic Regression</source>
        <translation>Régression cubique</translation>
    </message>
    <message id="evaluation-fitting-method-natural-spline">
        <source>Natural Spline</source>
        <translation>Spline naturelle</translation>
    </message>
    <message id="evaluation-fitting-method-loglin-p2p">
        <source>Log-Linear Point to Point</source>
        <translation>Log-linéaire point à point</translation>
    </message>
    <message id="persistence-error-io-read">
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>Le contenu du fichier n&apos;est pas valide.</translation>
    </message>
    <message id="persistence-error-data-from-another-mother">
        <source>The file was created by %1 and may not be fully compatible.</source>
        <translation>Le fichier a été créé par %1 et peut ne pas être entièrement compatible.</translation>
    </message>
    <message id="firmware-update-step-download">
        <source>Download firmware</source>
        <translation>Télécharger le micrologiciel</translation>
    </message>
    <message id="firmware-update-step-install">
        <source>Install firmware</source>
        <translation>Installer le micrologiciel</translation>
    </message>
    <message id="firmware-update-step-restart">
        <source>Restart reader</source>
        <translation>Redémarrer le lecteur</translation>
    </message>
    <message id="unit-hours-short">
        <source>hrs</source>
        <translation>h</translation>
    </message>
    <message id="unit-minutes-short">
        <source>mins</source>
        <translation>min</translation>
    </message>
    <message id="quantity-out-of-range">
        <source>Out of Range</source>
        <translation>Hors plage</translation>
    </message>
    <message id="no-filter-set-selected">
        <source>No Filter Set Selected</source>
        <translation>Aucun jeu de filtres sélectionné</translation>
    </message>
    <message id="protocol-error-no-fitting-method">
        <source>The fitting method is missing</source>
        <translation>La méthode d&apos;ajustement est manquante</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>Les jeux de filtres du protocole et de l&apos;appareil diffèrent</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>La longueur d&apos;onde est manquante</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Tous les étalons ne sont pas définis.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Aucun étalon n&apos;est défini.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Tous les paramètres d&apos;ajustement ne sont pas définis.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Les longueurs d&apos;onde du protocole et de l&apos;appareil diffèrent</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>Aucun puits n&apos;est attribué.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>Tous les étalons ne sont pas attribués à des puits.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>Aucun étalon de concentration nulle n&apos;est défini pour la correction du blanc.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>Une seule source de correction du blanc peut être active : désactivez soit la soustraction du contrôle blanc, soit la soustraction de l&apos;étalon de concentration nulle.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Les longueurs d&apos;onde de mesure et de référence ne doivent pas être identiques. Une telle mesure donnerait toujours 0 DO.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>Chaque longueur d&apos;onde de mesure ne peut être ajoutée qu&apos;une fois.</translation>
    </message>
    <message id="action-choose-image">
        <source>Choose Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message id="action-hide-password">
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message id="action-show-password">
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message id="info-no-device-connected">
        <source>No device connected</source>
        <translation>Aucun appareil connecté</translation>
    </message>
    <message id="placeholder-search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="action-clear-search">
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message id="synopsis-value-overridden">
        <source>(overridden)</source>
        <translation>(remplacé)</translation>
    </message>
    <message id="evaluation-weight-mode">
        <source>Weighting</source>
        <translation>Pondération</translation>
    </message>
    <message id="weight-mode-unit">
        <source>Unweighted</source>
        <translation>Non pondéré</translation>
    </message>
    <message id="evaluation-excluded-wells">
        <source>Excluded Wells</source>
        <translation>Puits exclus</translation>
    </message>
    <message id="evaluation-renamed-labels">
        <source>Renamed Labels</source>
        <translation>Étiquettes renommées</translation>
    </message>
    <message id="untitled-result-name">
        <source>Untitled Result</source>
        <translation>Résultat sans titre</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1. The log names the reason.</source>
        <translation>Kivo ne peut pas ouvrir sa base de données dans %1. Le journal en indique la raison.</translation>
    </message>
    <message id="database-damaged-set-aside">
        <source>Kivo&apos;s database was damaged. Kivo started a new one.</source>
        <translation>La base de données de Kivo était endommagée. Kivo en a créé une nouvelle.</translation>
    </message>
    <message id="database-damaged-kept-at">
        <source>The damaged database is kept unchanged in %1.</source>
        <translation>La base de données endommagée est conservée telle quelle dans %1.</translation>
    </message>
    <message id="axis-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="legend-concentration-curve">
        <source>Concentration Curve</source>
        <translation>Courbe de concentration</translation>
    </message>
    <message id="legend-samples">
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message id="legend-standards">
        <source>Standards</source>
        <translation>Étalons</translation>
    </message>
    <message id="axis-absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="axis-fluorescence">
        <source>Fluorescence</source>
        <translation>Fluorescence</translation>
    </message>
    <message id="device-error">
        <source>Device Error</source>
        <translation>Erreur de l&apos;appareil</translation>
    </message>
    <message id="workflow-error-no-description">
        <source>No further description is available.</source>
        <translation>Aucune autre description n&apos;est disponible.</translation>
    </message>
    <message id="workflow-error-device-gone">
        <source>The reader is no longer connected.</source>
        <translation>Le lecteur n&apos;est plus connecté.</translation>
    </message>
    <message id="device-error-additional-information">
        <source>Additional Information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message id="base-workflow-auto-device-not-initialized">
        <source>The reader is not initialised yet. Insert and remove a cuvette to initialise it.</source>
        <translation>Le lecteur n&apos;est pas encore initialisé. Insérez puis retirez une cuvette pour l&apos;initialiser.</translation>
    </message>
    <message id="base-workflow-device-not-initialized">
        <source>The reader is not initialised yet. Initialise it, then retry.</source>
        <translation>Le lecteur n&apos;est pas encore initialisé. Initialisez-le, puis réessayez.</translation>
    </message>
    <message id="device-type">
        <source>Device Type</source>
        <translation>Type d&apos;appareil</translation>
    </message>
    <message id="device-serial-number">
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message id="csv-export-meta-configuration">
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message id="app-version">
        <source>Application Version</source>
        <translation>Version de l&apos;application</translation>
    </message>
    <message id="device-firmware-version">
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message id="measurements-start-time">
        <source>Measurement Start</source>
        <translation>Début de la mesure</translation>
    </message>
    <message id="measurements-end-time">
        <source>Measurement End</source>
        <translation>Fin de la mesure</translation>
    </message>
    <message id="info-udev-rules-outdated-short">
        <source>The device access rules on this computer are outdated.</source>
        <translation>Les règles d&apos;accès aux appareils de cet ordinateur sont obsolètes.</translation>
    </message>
    <message id="info-udev-rules-missing-short">
        <source>Some Ostrel devices may not appear in Kivo until the device access rules are installed.</source>
        <translation>Certains appareils Ostrel risquent de ne pas apparaître dans Kivo tant que les règles d&apos;accès aux appareils ne sont pas installées.</translation>
    </message>
    <message id="info-udev-rules-remedy">
        <source>Open the app settings and install them under Device Access.</source>
        <translation>Ouvrez les paramètres de l&apos;application et installez-les sous « Accès aux appareils ».</translation>
    </message>
    <message id="notification-title-database-from-future-version">
        <source>A database from a future application version has been detected.</source>
        <translation>Une base de données provenant d&apos;une version plus récente de l&apos;application a été détectée.</translation>
    </message>
    <message id="notification-message-database-from-future-version">
        <source>This application&apos;s protocol and result database was used by a newer version. Some data may be missing, but will become available again when version %1 or a newer version is reinstalled.</source>
        <translation>La base de données des protocoles et des résultats de cette application a été utilisée par une version plus récente. Certaines données peuvent manquer, mais elles seront de nouveau disponibles lorsque la version %1 ou une version plus récente sera réinstallée.</translation>
    </message>
    <message id="synopsis-value-enabled">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="validation-result-table-title">
        <source>Assay Validation</source>
        <translation>Validation du test</translation>
    </message>
    <message id="result-extrapolated-concentration">
        <source>Extrapolated: outside the range of the standards&apos; concentrations</source>
        <translation>Extrapolé : hors de la plage des concentrations des étalons</translation>
    </message>
    <message id="result-well-excluded">
        <source>Excluded</source>
        <translation>Exclu</translation>
    </message>
    <message id="base-workflow-retry-after-initialization">
        <source>Ensure the cuvette is inside the device and press retry to continue.</source>
        <translation>Assurez-vous que la cuvette se trouve dans l’appareil et appuyez sur « Réessayer » pour continuer.</translation>
    </message>
    <message id="column-title-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-title-position">
        <source>Position(s)</source>
        <translation>Position(s)</translation>
    </message>
    <message id="column-title-readout">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="column-title-result">
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message id="column-title-dilution-factor">
        <source>Dilution</source>
        <translation>Dilution</translation>
    </message>
    <message id="column-title-concentration">
        <source>Concentration</source>
        <translation>Concentration</translation>
    </message>
    <message id="column-title-standard-concentration">
        <source>Standard Concentration</source>
        <translation>Concentration de l&apos;étalon</translation>
    </message>
    <message id="column-title-corrected-multi">
        <source>Corrected #%1</source>
        <translation>Corrigé #%1</translation>
    </message>
    <message id="column-title-corrected">
        <source>Corrected</source>
        <translation>Corrigé</translation>
    </message>
    <message id="column-title-mean">
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message id="column-title-mean-corrected">
        <source>Mean corrected</source>
        <translation>Moyenne corrigée</translation>
    </message>
    <message id="column-title-b0">
        <source>B0 value(s)</source>
        <translation>Valeur(s) B0</translation>
    </message>
    <message id="column-title-mean-b0">
        <source>Mean B0 value</source>
        <translation>Valeur B0 moyenne</translation>
    </message>
    <message id="column-title-meas-variation">
        <source>Meas Variation</source>
        <translation>Variation de mesure</translation>
    </message>
    <message id="column-title-conc-variation">
        <source>Conc. Variation</source>
        <translation>Variation de conc.</translation>
    </message>
    <message id="column-title-number">
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message id="column-title-time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="column-title-values">
        <source>%1 Values</source>
        <translation>Valeurs %1</translation>
    </message>
    <message id="column-title-readout-multi">
        <source>Readout #%1</source>
        <translation>Lecture #%1</translation>
    </message>
    <message id="column-title-readout-single">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="column-validation-title-status">
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message id="column-validation-title-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="column-validation-title-formula">
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message id="column-validation-title-blank-correction">
        <source>Blank correction</source>
        <translation>Correction du blanc</translation>
    </message>
    <message id="validation-result-pass">
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message id="validation-result-fail">
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message id="validation-result-warning">
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message id="validation-blank-status-on">
        <source>On</source>
        <translation>Activée</translation>
    </message>
    <message id="validation-blank-status-off">
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message id="no-filter-set-selected-mitigation">
        <source>Select a filter set the connected reader offers in protocol setup.</source>
        <translation>Sélectionnez dans le protocole un jeu de filtres proposé par le lecteur connecté.</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate">
        <source>Insert Plate</source>
        <translation>Insérer la plaque</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation">
        <source>Check Orientation</source>
        <translation>Vérifier l&apos;orientation</translation>
    </message>
    <message id="workflow-sub-step-readout">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="workflow-sub-step-insert-sample-plate-description">
        <source>Insert the prepared plate to continue with the measurement.</source>
        <translation>Insérez la plaque préparée pour poursuivre la mesure.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-description">
        <source>The device checks whether it reads the plate from the side the protocol asks for.</source>
        <translation>L&apos;appareil vérifie qu&apos;il lit la plaque du côté demandé par le protocole.</translation>
    </message>
    <message id="workflow-sub-step-readout-description">
        <source>The plate is measured with every filter set of the protocol.</source>
        <translation>La plaque est mesurée avec chaque jeu de filtres du protocole.</translation>
    </message>
    <message id="workflow-sub-step-check-device-orientation-missmatch-description">
        <source>The protocol asks for %1, but the device is set to %2. Change the device&apos;s orientation, then confirm.</source>
        <translation>Le protocole demande %1, mais l&apos;appareil est réglé sur %2. Modifiez l&apos;orientation de l&apos;appareil, puis confirmez.</translation>
    </message>
    <message id="device-action-required">
        <source>Please attend to the device.</source>
        <translation>Veuillez intervenir sur l&apos;appareil.</translation>
    </message>
    <message id="no-signal-wavelength-selected">
        <source>No Signal Wavelength Selected</source>
        <translation>Aucune longueur d&apos;onde de mesure sélectionnée</translation>
    </message>
    <message id="no-signal-wavelength-selected-mitigation">
        <source>Please configure at least one signal wavelength in protocol setup.</source>
        <translation>Configurez au moins une longueur d&apos;onde de mesure dans le protocole.</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty">
        <source>Empty Slot</source>
        <translation>Emplacement vide</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument">
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance">
        <source>Read Plate</source>
        <translation>Lire la plaque</translation>
    </message>
    <message id="workflow-sub-step-ensure-empty-description">
        <source>Make sure there is no plate in the device so calibration can start with an empty slot.</source>
        <translation>Assurez-vous qu&apos;aucune plaque ne se trouve dans l&apos;appareil afin que l&apos;étalonnage démarre avec un emplacement vide.</translation>
    </message>
    <message id="workflow-sub-step-calibrate-instrument-description">
        <source>The instrument is calibrating its optics to ensure accurate measurements.</source>
        <translation>L&apos;appareil étalonne son optique pour garantir des mesures précises.</translation>
    </message>
    <message id="workflow-sub-step-measure-absorbance-description">
        <source>Absorbance measurement for all configured wavelengths is now in progress.</source>
        <translation>La mesure d&apos;absorbance pour toutes les longueurs d&apos;onde configurées est en cours.</translation>
    </message>
    <message id="notification-plate-removal-device">
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message id="notification-plate-removal">
        <source>Please remove the microplate from %1.</source>
        <translation>Veuillez retirer la microplaque de %1.</translation>
    </message>
    <message id="notification-plate-removal-details">
        <source>Prolonged exposure to vapors from the solution in the microplate may damage the instrument.</source>
        <translation>Une exposition prolongée aux vapeurs de la solution de la microplaque peut endommager l&apos;instrument.</translation>
    </message>
    <message id="app-auto-update-check">
        <source>Check for Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="app-auto-update-check-info">
        <source>On each launch, the app checks for an update and suggests downloading it.</source>
        <translation>À chaque lancement, l’application recherche une mise à jour et propose de la télécharger.</translation>
    </message>
    <message id="app-csv-option">
        <source>CSV Option</source>
        <translation>Option CSV</translation>
    </message>
    <message id="app-csv-option-default">
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="app-csv-option-custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="app-csv-option-custom-decimal-point">
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message id="app-csv-option-custom-delimiter">
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message id="app-csv-option-same-characters">
        <source>The decimal point and the delimiter must be different characters.</source>
        <translation>Le séparateur décimal et le délimiteur doivent être des caractères différents.</translation>
    </message>
    <message id="info-udev-rules-missing">
        <source>Ostrel devices may not appear in Kivo until a udev rule grants your user account access to them. Installing the rule needs administrator rights and is only necessary once.</source>
        <translation>Les appareils Ostrel peuvent ne pas apparaître dans Kivo tant qu’une règle udev n’accorde pas l’accès à votre compte. L’installation de la règle nécessite des droits d’administrateur et n’est nécessaire qu’une fois.</translation>
    </message>
    <message id="info-udev-rules-outdated">
        <source>The device access rules on this computer are older than the ones this version of Kivo ships. Until they are updated, some devices may not appear in Kivo.</source>
        <translation>Les règles d’accès aux appareils de cet ordinateur sont plus anciennes que celles de cette version de Kivo. Tant qu’elles ne sont pas mises à jour, certains appareils peuvent ne pas apparaître dans Kivo.</translation>
    </message>
    <message id="info-udev-rules-up-to-date">
        <source>The device access rules are installed and up to date.</source>
        <translation>Les règles d’accès aux appareils sont installées et à jour.</translation>
    </message>
    <message id="warning-udev-rules-no-polkit">
        <source>This system cannot ask for administrator rights automatically.</source>
        <translation>Ce système ne peut pas demander automatiquement les droits d’administrateur.</translation>
    </message>
    <message id="warning-udev-rules-not-prepared">
        <source>The device access rules could not be prepared for installation.</source>
        <translation>Les règles d’accès aux appareils n’ont pas pu être préparées pour l’installation.</translation>
    </message>
    <message id="warning-udev-rules-rejected">
        <source>The device access rules were not installed.</source>
        <translation>Les règles d’accès aux appareils n’ont pas été installées.</translation>
    </message>
    <message id="app-device-access">
        <source>Device Access</source>
        <translation>Accès aux appareils</translation>
    </message>
    <message id="action-update-udev-rules">
        <source>Update Rules</source>
        <translation>Mettre à jour les règles</translation>
    </message>
    <message id="action-install-udev-rules">
        <source>Install Rules</source>
        <translation>Installer les règles</translation>
    </message>
    <message id="info-udev-rules-manual-command">
        <source>Run this in a terminal instead:</source>
        <translation>Exécutez plutôt ceci dans un terminal :</translation>
    </message>
    <message id="action-copy-command">
        <source>Copy Command</source>
        <translation>Copier la commande</translation>
    </message>
    <message id="app-language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="language-english">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="language-german">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="language-spanish">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="language-french">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="language-portuguese">
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message id="language-japanese">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="language-korean">
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message id="language-chinese">
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message id="color-theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="device-reference-number">
        <source>Product Reference Number</source>
        <translation>Référence du produit</translation>
    </message>
    <message id="device-fw-up-to-date">
        <source>Up-to-date</source>
        <translation>À jour</translation>
    </message>
    <message id="action-device-initialize">
        <source>Initialize Device</source>
        <translation>Initialiser l’appareil</translation>
    </message>
    <message id="device-diagnostics">
        <source>Device Diagnostics</source>
        <translation>Diagnostic de l’appareil</translation>
    </message>
    <message id="action-check-for-fw-update">
        <source>Check for Firmware Update</source>
        <translation>Rechercher une mise à jour du firmware</translation>
    </message>
    <message id="help-device-diagnostics">
        <source>Please ensure the device is empty and closed before running the diagnostic function. The process can take up to a minute to complete.</source>
        <translation>Assurez-vous que l’appareil est vide et fermé avant de lancer le diagnostic. L’opération peut durer jusqu’à une minute.</translation>
    </message>
    <message id="run-device-diagnostics">
        <source>Generate Device Diagnostics Report</source>
        <translation>Générer le rapport de diagnostic de l’appareil</translation>
    </message>
    <message id="file-dialog-title-export-device-diagnostic">
        <source>Export Device Diagnostic Report</source>
        <translation>Exporter le rapport de diagnostic de l’appareil</translation>
    </message>
    <message id="file-dialog-filter-text-file">
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message id="device-fw-update">
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message id="action-device-apply-fw-update">
        <source>Apply Update</source>
        <translation>Appliquer la mise à jour</translation>
    </message>
    <message id="device-firmware-corrupted">
        <source>The firmware of the the device is corrupted. Please update the device.</source>
        <translation>Le firmware de l’appareil est corrompu. Veuillez mettre à jour l’appareil.</translation>
    </message>
    <message id="device-not-initialized">
        <source>The device is no longer initialized. Please initialize the device using the button on the right to resume normal operation.</source>
        <translation>L’appareil n’est plus initialisé. Veuillez l’initialiser avec le bouton de droite pour reprendre le fonctionnement normal.</translation>
    </message>
    <message id="device-update-too-many-devices">
        <source>The update can only work if this is the only connected device. Please disconnect other %1 devices.</source>
        <translation>La mise à jour ne fonctionne que si cet appareil est le seul connecté. Veuillez déconnecter les autres appareils %1.</translation>
    </message>
    <message id="device-fw-update-error">
        <source>Firmware update failed. Please try again. Keep the device connected throughout the process and do not connect or disconnect any other devices.</source>
        <translation>La mise à jour du firmware a échoué. Veuillez réessayer. Gardez l’appareil connecté pendant toute l’opération et ne branchez ni ne débranchez aucun autre appareil.</translation>
    </message>
    <message id="device-fw-update-check-error">
        <source>Checking for firmware update failed. Please try again later.</source>
        <translation>La recherche de mise à jour du firmware a échoué. Veuillez réessayer plus tard.</translation>
    </message>
    <message id="device-fw-update-success">
        <source>The firmware was successfully updated.</source>
        <translation>Le firmware a été mis à jour avec succès.</translation>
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
        <translation>Trier par date</translation>
    </message>
    <message id="sorting-by-date-orientation">
        <source>Last Modfied First</source>
        <translation>Dernière modification en premier</translation>
    </message>
    <message id="sort-by-name">
        <source>Sort By Name</source>
        <translation>Trier par nom</translation>
    </message>
    <message id="sort-by-name-orientation">
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message id="action-open-sort">
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message id="list-section-favorites">
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message id="list-section-others">
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message id="action-new">
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message id="action-import">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="app-settings">
        <source>App Settings</source>
        <translation>Paramètres de l’application</translation>
    </message>
    <message id="current-app-version-label">
        <source>Current App Version %1</source>
        <translation>Version actuelle de l’application %1</translation>
    </message>
    <message id="action-export-log">
        <source>Export App Log</source>
        <translation>Exporter le journal de l’application</translation>
    </message>
    <message id="file-dialog-filter-export-log-file">
        <source>Compressed Log File</source>
        <translation>Fichier journal compressé</translation>
    </message>
    <message id="device-manager">
        <source>Device Manager</source>
        <translation>Gestionnaire d’appareils</translation>
    </message>
    <message id="app-window-title-preview">
        <source> (PREVIEW — NOT FOR PRODUCTION USE)</source>
        <translation> (APERÇU — NE PAS UTILISER EN PRODUCTION)</translation>
    </message>
    <message id="action-ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="action-expand-view">
        <source>Show less</source>
        <translation>Afficher moins</translation>
    </message>
    <message id="action-collapse-view">
        <source>Show more</source>
        <translation>Afficher plus</translation>
    </message>
    <message id="navigation-protocols">
        <source>Protocols</source>
        <translation>Protocoles</translation>
    </message>
    <message id="welcome-page-get-started-headline">
        <source>Let&apos;s Get You Started</source>
        <translation>Commençons</translation>
    </message>
    <message id="welcome-page-next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="welcome-page-connect-device-headline">
        <source>Connect Your Device</source>
        <translation>Connectez votre appareil</translation>
    </message>
    <message id="welcome-page-connect-device-body">
        <source>Connect your device via USB to your computer so we can provide a tailored software experience. If you don&apos;t have a device yet, select the one you plan to use from the list below.</source>
        <translation>Connectez votre appareil à l’ordinateur par USB afin que nous puissions adapter le logiciel. Si vous n’avez pas encore d’appareil, choisissez celui que vous prévoyez d’utiliser dans la liste ci-dessous.</translation>
    </message>
    <message id="welcome-page-no-device-question">
        <source>No device available?</source>
        <translation>Aucun appareil disponible ?</translation>
    </message>
    <message id="action-collapse-navigation">
        <source>Toggle navigation</source>
        <translation>Afficher/masquer la navigation</translation>
    </message>
    <message id="navigation-home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="navigation-readout">
        <source>Readout</source>
        <translation>Lecture</translation>
    </message>
    <message id="navigation-results">
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message id="protocol-new-workflow-step">
        <source>Add Workflow Step</source>
        <translation>Ajouter une étape au flux de travail</translation>
    </message>
    <message id="protocol-workflow-step-headline">
        <source>Headline</source>
        <translation>Titre</translation>
    </message>
    <message id="protocol-workflow-description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="protocol-workflow-step-timer">
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message id="protocol-workflow-step-image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="file-dialog-title-open-image">
        <source>Select Image</source>
        <translation>Sélectionner une image</translation>
    </message>
    <message id="file-dialog-filter-images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="action-delete-workflow-step">
        <source>Delete Workflow Step</source>
        <translation>Supprimer l&apos;étape du flux de travail</translation>
    </message>
    <message id="protocol-workflow-step-info">
        <source>Here you can design a workflow, which will guide you through your assay.</source>
        <translation>Vous pouvez concevoir ici un flux de travail qui vous guidera tout au long de votre dosage.</translation>
    </message>
    <message id="protocol-custom-workflow">
        <source>Workflow</source>
        <translation>Flux de travail</translation>
    </message>
    <message id="protocol-kinetic-time-refused">
        <source>The interval must be at least 1 second, the duration at least the interval.</source>
        <translation>L&apos;intervalle doit être d&apos;au moins 1 seconde et la durée au moins égale à l&apos;intervalle.</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration">
        <source>Run Indefinitely</source>
        <translation>Exécuter indéfiniment</translation>
    </message>
    <message id="protocol-kinetic-infinite-duration-help">
        <source>The kinetic assay runs until it is manually stopped.</source>
        <translation>Le dosage cinétique s&apos;exécute jusqu&apos;à son arrêt manuel.</translation>
    </message>
    <message id="analysis-parameters">
        <source>Analysis Parameters</source>
        <translation>Paramètres d&apos;analyse</translation>
    </message>
    <message id="evaluation-method-none">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="evaluation-method-quantitative">
        <source>Quantitative</source>
        <translation>Quantitative</translation>
    </message>
    <message id="use-predefined-standard-curve">
        <source>Use Predefined Standard Curve</source>
        <translation>Utiliser une courbe d&apos;étalonnage prédéfinie</translation>
    </message>
    <message id="protocol-validation-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="action-delete-validation">
        <source>Delete validation</source>
        <translation>Supprimer la validation</translation>
    </message>
    <message id="protocol-new-validation">
        <source>New Validation</source>
        <translation>Nouvelle validation</translation>
    </message>
    <message id="assay-validation">
        <source>Assay Validation</source>
        <translation>Validation du test</translation>
    </message>
    <message id="evaluation-force-zero-intercept">
        <source>Force constant term to zero</source>
        <translation>Forcer le terme constant à zéro</translation>
    </message>
    <message id="help-evaluation-force-zero-intercept">
        <source>Forces the constant term of the equation to zero, making the calibration curve pass through the origin.</source>
        <translation>Force à zéro le terme constant de l&apos;équation : la courbe d&apos;étalonnage passe par l&apos;origine.</translation>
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
        <translation>Formule</translation>
    </message>
    <message id="formulaeditor-mainheading">
        <source>Formula Editor</source>
        <translation>Éditeur de formules</translation>
    </message>
    <message id="formulaeditor-heading-symbols">
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message id="formulaeditor-heading-operators">
        <source>Operators</source>
        <translation>Opérateurs</translation>
    </message>
    <message id="tooltip-formula-operator-addition">
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message id="tooltip-formula-operator-subtraction">
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message id="tooltip-formula-operator-multiplication">
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message id="tooltip-formula-operator-division">
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message id="tooltip-formula-operator-less-than">
        <source>Less than</source>
        <translation>Inférieur à</translation>
    </message>
    <message id="tooltip-formula-operator-greater-than">
        <source>Greater than</source>
        <translation>Supérieur à</translation>
    </message>
    <message id="tooltip-formula-operator-less-or-equal">
        <source>Less than or equal</source>
        <translation>Inférieur ou égal à</translation>
    </message>
    <message id="tooltip-formula-operator-greater-or-equal">
        <source>Greater than or equal</source>
        <translation>Supérieur ou égal à</translation>
    </message>
    <message id="evaluation-unit">
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message id="formula-editor-auto-blank-processing">
        <source>Automatic Blank Correction</source>
        <translation>Correction automatique du blanc</translation>
    </message>
    <message id="help-formula-editor-auto-blank-processing">
        <source>All measurements are corrected by the blank measurement.</source>
        <translation>Toutes les mesures sont corrigées par la mesure du blanc.</translation>
    </message>
    <message id="formula-editor-manual-dilution-processing">
        <source>Manual Dilution Calculation</source>
        <translation>Calcul manuel de la dilution</translation>
    </message>
    <message id="help-formula-editor-manual-dilution-processing">
        <source>The dilution factor is not automatically multiplied with the result.</source>
        <translation>Le facteur de dilution n&apos;est pas multiplié automatiquement par le résultat.</translation>
    </message>
    <message id="help-with-blank">
        <source>During the readout process the user will be prompted to measure a blank control cuvette.</source>
        <translation>Pendant la lecture, l&apos;utilisateur sera invité à mesurer une cuvette de contrôle à blanc.</translation>
    </message>
    <message id="mvx-filter-set-green-channel">
        <source>Green Channel</source>
        <translation>Canal vert</translation>
    </message>
    <message id="mvx-integration-time-custom">
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message id="mvx-integration-time-ms">
        <source>Integration Time (ms)</source>
        <translation>Temps d&apos;intégration (ms)</translation>
    </message>
    <message id="plate-help-auto-measure">
        <source>The measurement triggers automatically when a plate is inserted into the device.</source>
        <translation>La mesure démarre automatiquement lorsqu&apos;une plaque est insérée dans l&apos;appareil.</translation>
    </message>
    <message id="wavelength-suggestions">
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message id="help-auto-measure">
        <source>The measurement triggers automatically when a cuvette is inserted into the device.</source>
        <translation>La mesure démarre automatiquement lorsqu&apos;une cuvette est insérée dans l&apos;appareil.</translation>
    </message>
    <message id="protocol-details">
        <source>Protocol Details</source>
        <translation>Détails du protocole</translation>
    </message>
    <message id="protocol-verified-by">
        <source>Verified by</source>
        <translation>Vérifié par</translation>
    </message>
    <message id="protocol-name">
        <source>Protocol Name</source>
        <translation>Nom du protocole</translation>
    </message>
    <message id="action-mark-as-favorite">
        <source>Mark as Favorite</source>
        <translation>Marquer comme favori</translation>
    </message>
    <message id="protocol-supplier-logo">
        <source>Supplier logo</source>
        <translation>Logo du fournisseur</translation>
    </message>
    <message id="protocol-supplier-name">
        <source>Supplier Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message id="protocol-description">
        <source>Protocol Description</source>
        <translation>Description du protocole</translation>
    </message>
    <message id="protocol-manual-link">
        <source>Manual Link</source>
        <translation>Lien vers le manuel</translation>
    </message>
    <message id="action-open-in-browser">
        <source>Open Manual Link in Browser</source>
        <translation>Ouvrir le lien du manuel dans le navigateur</translation>
    </message>
    <message id="last-changed">
        <source>Last changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message id="measurement-type-label">
        <source>Measurement Type</source>
        <translation>Type de mesure</translation>
    </message>
    <message id="container-type-label">
        <source>Container Type</source>
        <translation>Type de contenant</translation>
    </message>
    <message id="device-parameters">
        <source>Device Parameters</source>
        <translation>Paramètres de l&apos;appareil</translation>
    </message>
    <message id="protocol-assay-components">
        <source>Assay Components</source>
        <translation>Composants du dosage</translation>
    </message>
    <message id="assay-components-known">
        <source>Known</source>
        <translation>Connus</translation>
    </message>
    <message id="assay-components-unknown">
        <source>Unknown</source>
        <translation>Inconnus</translation>
    </message>
    <message id="assay-components-control">
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message id="protocol-plate-layout">
        <source>Plate Layout</source>
        <translation>Plan de plaque</translation>
    </message>
    <message id="restriction-policy-option-editable">
        <source>Editable</source>
        <translation>Modifiable</translation>
    </message>
    <message id="restriction-policy-option-lock">
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message id="restriction-policy-option-hide">
        <source>Hidden</source>
        <translation>Masqué</translation>
    </message>
    <message id="protocol-restriction-password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="action-unlock">
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message id="action-lock">
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message id="prompt-wrong-password">
        <source>Password incorrect</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message id="prompt-password-empty">
        <source>Password must not be empty</source>
        <translation>Le mot de passe ne doit pas être vide</translation>
    </message>
    <message id="help-restriction-editor">
        <source>Protect individual protocol settings from being changed or hide them all together. Hidden settings retain their respective values. Additionally, you may set a password to protect the settings in this dialog.</source>
        <translation>Protégez certains paramètres du protocole contre les modifications ou masquez-les entièrement. Les paramètres masqués conservent leurs valeurs. Vous pouvez en outre définir un mot de passe pour protéger les paramètres de cette boîte de dialogue.</translation>
    </message>
    <message id="protocols-title">
        <source>Protocols</source>
        <translation>Protocoles</translation>
    </message>
    <message id="action-protocol-lock">
        <source>Lock Protocol</source>
        <translation>Verrouiller le protocole</translation>
    </message>
    <message id="action-export">
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message id="action-duplicate">
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message id="action-delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="confirm-delete-protocol">
        <source>Delete the protocol &apos;%1&apos;? This cannot be undone.</source>
        <translation>Supprimer le protocole &apos;%1&apos; ? Cette action est irréversible.</translation>
    </message>
    <message id="action-run">
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message id="available-devices">
        <source>Available Devices</source>
        <translation>Appareils disponibles</translation>
    </message>
    <message id="warning-incompatible-device">
        <source>Filter not supported</source>
        <translation>Filtre non pris en charge</translation>
    </message>
    <message id="warning-busy-device">
        <source>Device is busy</source>
        <translation>L&apos;appareil est occupé</translation>
    </message>
    <message id="confirm-run-on-busy-device">
        <source>The device is busy. Running this protocol aborts the readout in progress.</source>
        <translation>L&apos;appareil est occupé. Lancer ce protocole interrompt la lecture en cours.</translation>
    </message>
    <message id="file-dialog-title-import-protocol">
        <source>Import Protocol</source>
        <translation>Importer un protocole</translation>
    </message>
    <message id="file-dialog-filter-kivo-protocol">
        <source>Kivo Protocol</source>
        <translation>Protocole Kivo</translation>
    </message>
    <message id="file-dialog-title-import-failed">
        <source>Import from &apos;%1&apos; failed.</source>
        <translation>L&apos;importation depuis &apos;%1&apos; a échoué.</translation>
    </message>
    <message id="file-dialog-title-export-protocol">
        <source>Export Protocol</source>
        <translation>Exporter le protocole</translation>
    </message>
    <message id="file-dialog-title-export-failed">
        <source>Export to &apos;%1&apos; failed.</source>
        <translation>L&apos;exportation vers &apos;%1&apos; a échoué.</translation>
    </message>
    <message id="warning-duplicate-unlock-hidden">
        <source>Some information contained in the protocol will be discarded. The copy may not be usable without additional modification.</source>
        <translation>Certaines informations contenues dans le protocole seront supprimées. La copie pourrait ne pas être utilisable sans modifications supplémentaires.</translation>
    </message>
    <message id="info-duplicate-unlock-verified">
        <source>Verified status will not apply to the copy</source>
        <translation>Le statut vérifié ne s&apos;appliquera pas à la copie</translation>
    </message>
    <message id="action-duplicate-as-is">
        <source>Duplicate as-is</source>
        <translation>Dupliquer tel quel</translation>
    </message>
    <message id="action-duplicate-and-unlock">
        <source>Duplicate and unlock</source>
        <translation>Dupliquer et déverrouiller</translation>
    </message>
    <message id="action-cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="action-remove-wavelength">
        <source>Remove wavelength</source>
        <translation>Retirer la longueur d&apos;onde</translation>
    </message>
    <message id="wavelength-chip-input-hint">
        <source>Or type a value and press Space or Enter · 200–1000 nm</source>
        <translation>Ou saisissez une valeur et appuyez sur Espace ou Entrée · 200–1000 nm</translation>
    </message>
    <message id="signal-wavelength">
        <source>Signal Wavelength</source>
        <translation>Longueur d&apos;onde du signal</translation>
    </message>
    <message id="warning-rapid-measurements-accuracy">
        <source>Specifications may be affected.</source>
        <translation>Les spécifications peuvent être affectées.</translation>
    </message>
    <message id="workflow-rapid-measurements-description">
        <source>Measure the entire plate in only 3 seconds.</source>
        <translation>Mesure la plaque entière en seulement 3 secondes.</translation>
    </message>
    <message id="absorbance">
        <source>Absorbance</source>
        <translation>Absorbance</translation>
    </message>
    <message id="no-reference-wavelength">
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message id="results-title">
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message id="assay-components-config-standard-blank">
        <source>Use the zero-concentration standard for blank correction</source>
        <translation>Utiliser l’étalon de concentration nulle pour la correction du blanc</translation>
    </message>
    <message id="assay-components-config-subtract-standard">
        <source>Subtract the average measured value of the zero-concentration standard from all measurements</source>
        <translation>Soustraire la valeur moyenne mesurée de l’étalon de concentration nulle de toutes les mesures</translation>
    </message>
    <message id="assay-components-config-subtract">
        <source>Subtract average measured value from all measurements</source>
        <translation>Soustraire la valeur moyenne mesurée de toutes les mesures</translation>
    </message>
    <message id="assay-components-config-b0">
        <source>Calculate %B0</source>
        <translation>Calculer %B0</translation>
    </message>
    <message id="well-replication">
        <source>Replication</source>
        <translation>Réplication</translation>
    </message>
    <message id="next-assay-component-index">
        <source>Next index to be assigned</source>
        <translation>Prochain index à attribuer</translation>
    </message>
    <message id="action-delete-sample">
        <source>Delete Sample</source>
        <translation>Supprimer l’échantillon</translation>
    </message>
    <message id="action-delete-standard">
        <source>Delete Standard</source>
        <translation>Supprimer l’étalon</translation>
    </message>
    <message id="action-add-row">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="analysis-method-direct">
        <source>Direct</source>
        <translation>Directe</translation>
    </message>
    <message id="analysis-method-regression">
        <source>Regression</source>
        <translation>Régression</translation>
    </message>
    <message id="readout-count">
        <source>Readouts</source>
        <translation>Lectures</translation>
    </message>
    <message id="help-with-dilution">
        <source>During the readout process the user will be able to set the dilution factor for each sample.</source>
        <translation>Pendant la lecture, l&apos;utilisateur pourra indiquer le facteur de dilution de chaque échantillon.</translation>
    </message>
    <message id="help-with-standard">
        <source>During the readout process the user will be prompted to measure a standard calibration cuvette.</source>
        <translation>Pendant la lecture, l&apos;utilisateur sera invité à mesurer une cuvette d&apos;étalonnage standard.</translation>
    </message>
    <message id="evaluation-formula">
        <source>Evaluation Formula</source>
        <translation>Formule d&apos;évaluation</translation>
    </message>
    <message id="action-rename-result-row">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="action-reset-result-row-name">
        <source>Reset name</source>
        <translation>Rétablir le nom</translation>
    </message>
    <message id="result-row-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="result-table-title">
        <source>Tabular Results</source>
        <translation>Résultats tabulaires</translation>
    </message>
    <message id="file-dialog-export-skipped-evaluating">
        <source>Export to &apos;%1&apos; was skipped because the result is being evaluated again.</source>
        <translation>L&apos;exportation vers &apos;%1&apos; a été ignorée car le résultat est en cours de réévaluation.</translation>
    </message>
    <message id="file-dialog-title-import-assay">
        <source>Import Assay</source>
        <translation>Importer un résultat</translation>
    </message>
    <message id="file-dialog-filter-kivo-result">
        <source>Kivo Result</source>
        <translation>Résultat Kivo</translation>
    </message>
    <message id="plate-result-title">
        <source>Plate Results</source>
        <translation>Résultats de la plaque</translation>
    </message>
    <message id="action-exclude-well">
        <source>Exclude from evaluation</source>
        <translation>Exclure de l&apos;évaluation</translation>
    </message>
    <message id="action-heatmap-settings">
        <source>Show heatmap settings</source>
        <translation>Afficher les réglages de la carte thermique</translation>
    </message>
    <message id="heatmap-scale-label">
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message id="heatmap-upper-bound">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="heatmap-lower-bound">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="axis-logarithmic">
        <source>Logarithmic</source>
        <translation>Logarithmique</translation>
    </message>
    <message id="heatmap-reset-limits">
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message id="action-plot-menu">
        <source>Show additional settings</source>
        <translation>Afficher d&apos;autres réglages</translation>
    </message>
    <message id="axis-x">
        <source>X-Axis</source>
        <translation>Axe X</translation>
    </message>
    <message id="axis-lower-bound">
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message id="axis-upper-bound">
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message id="axis-y">
        <source>Y-Axis</source>
        <translation>Axe Y</translation>
    </message>
    <message id="action-plot-enable-zoom">
        <source>Activate zoom mode. Click and drag on the plot to zoom into the selected region.</source>
        <translation>Activer le mode zoom. Cliquez et faites glisser sur le graphique pour agrandir la zone sélectionnée.</translation>
    </message>
    <message id="action-plot-reset-zoom">
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message id="action-plot-pan">
        <source>Activate pan mode. Click and drag on the plot to move the plot&apos;s visible area.</source>
        <translation>Activer le mode déplacement. Cliquez et faites glisser sur le graphique pour déplacer la zone visible.</translation>
    </message>
    <message id="regression-result-title">
        <source>Graph Results</source>
        <translation>Résultats graphiques</translation>
    </message>
    <message id="action-save-as">
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message id="file-dialog-title-export-assay">
        <source>Export Assay</source>
        <translation>Exporter le résultat</translation>
    </message>
    <message id="confirm-delete-result">
        <source>Delete the result &apos;%1&apos;? This cannot be undone.</source>
        <translation>Supprimer le résultat &apos;%1&apos; ? Cette action est irréversible.</translation>
    </message>
    <message id="action-export-csv">
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="action-save-osrx">
        <source>Save in Kivo Format</source>
        <translation>Enregistrer au format Kivo</translation>
    </message>
    <message id="export-formats">
        <source>Formats</source>
        <translation>Formats</translation>
    </message>
    <message id="assay-name">
        <source>Result Name</source>
        <translation>Nom du résultat</translation>
    </message>
    <message id="action-change-fitting-method">
        <source>Change fitting method</source>
        <translation>Changer la méthode d&apos;ajustement</translation>
    </message>
    <message id="action-apply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="action-measure">
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message id="action-wait-for">
        <source>Waiting for</source>
        <translation>En attente de</translation>
    </message>
    <message id="action-trigger-measurement">
        <source>Start measurement</source>
        <translation>Démarrer la mesure</translation>
    </message>
    <message id="action-delete-measurement">
        <source>Delete measurement</source>
        <translation>Supprimer la mesure</translation>
    </message>
    <message id="sample-name">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="navigate-device-manager">
        <source>Go to Device Manager</source>
        <translation>Aller au gestionnaire d&apos;appareils</translation>
    </message>
    <message id="device-occupied">
        <source>Cuvette detected</source>
        <translation>Cuvette détectée</translation>
    </message>
    <message id="device-initialized">
        <source>Device initialized</source>
        <translation>Appareil initialisé</translation>
    </message>
    <message id="device-occupied-plate">
        <source>Plate detected</source>
        <translation>Plaque détectée</translation>
    </message>
    <message id="device-temperature">
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message id="title-device-list">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="prompt-reconnect-device">
        <source>Reconnect Device</source>
        <translation>Reconnectez l&apos;appareil</translation>
    </message>
    <message id="prompt-attach-device">
        <source>Attach Device</source>
        <translation>Branchez un appareil</translation>
    </message>
    <message id="readout-without-protocol">
        <source>Readout without Protocol</source>
        <translation>Lecture sans protocole</translation>
    </message>
    <message id="prompt-choose-protocol">
        <source>Choose Protocol</source>
        <translation>Choisissez un protocole</translation>
    </message>
    <message id="readout-without-protocol-unavailable">
        <source>This reader cannot make a protocol of its own. Choose a stored protocol.</source>
        <translation>Ce lecteur ne peut pas créer son propre protocole. Choisissez un protocole enregistré.</translation>
    </message>
    <message id="action-back">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="protocol-workflow-title">
        <source>Protocol Workflow</source>
        <translation>Déroulement du protocole</translation>
    </message>
    <message id="instruction-kinetic-auto-start">
        <source>Insert the cuvette to start the kinetic measurement.</source>
        <translation>Insérez la cuvette pour démarrer la mesure cinétique.</translation>
    </message>
    <message id="instruction-kinetic-manual-start">
        <source>Insert the cuvette and press the run button to start the kinetic measurement.</source>
        <translation>Insérez la cuvette et appuyez sur le bouton de lancement pour démarrer la mesure cinétique.</translation>
    </message>
    <message id="action-abort">
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message id="action-retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="action-run-indefinitely">
        <source>Run Indefinitely</source>
        <translation>Exécuter sans limite</translation>
    </message>
    <message id="action-continue-measurements">
        <source>Continue Measurements</source>
        <translation>Reprendre les mesures</translation>
    </message>
    <message id="action-pause-measurements">
        <source>Pause Measurements</source>
        <translation>Suspendre les mesures</translation>
    </message>
    <message id="action-stop-kinetic">
        <source>Stop Kinetic</source>
        <translation>Arrêter la cinétique</translation>
    </message>
    <message id="action-skip-timer">
        <source>Skip Timer</source>
        <translation>Passer le minuteur</translation>
    </message>
    <message id="action-next">
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message id="action-finish-readout">
        <source>Finish Readout</source>
        <translation>Terminer la lecture</translation>
    </message>
    <message id="run-choose-device">
        <source>Choose a device</source>
        <translation>Choisissez un appareil</translation>
    </message>
    <message id="device-simulated">
        <source>Simulated reader</source>
        <translation>Lecteur simulé</translation>
    </message>
    <message id="simulated-remove-cuvette">
        <source>Remove Cuvette</source>
        <translation>Retirer la cuvette</translation>
    </message>
    <message id="simulated-insert-cuvette">
        <source>Insert Cuvette</source>
        <translation>Insérer la cuvette</translation>
    </message>
    <message id="simulated-remove-plate">
        <source>Remove Plate</source>
        <translation>Retirer la plaque</translation>
    </message>
    <message id="simulated-insert-plate">
        <source>Insert Plate</source>
        <translation>Insérer la plaque</translation>
    </message>
    <message id="filter-set-not-offered-mitigation">
        <source>Run the protocol on a reader that offers its filter set.</source>
        <translation>Exécutez le protocole sur un lecteur qui propose son jeu de filtres.</translation>
    </message>
    <message id="run-blocked-no-measurement-type">
        <source>Choose the measurement type first</source>
        <translation>Choisissez d&apos;abord le type de mesure</translation>
    </message>
    <message id="confirm-quit-changes-not-saved">
        <source>Your latest changes could not be saved. If you quit now, they are lost.</source>
        <translation>Vos dernières modifications n&apos;ont pas pu être enregistrées. Si vous quittez maintenant, elles seront perdues.</translation>
    </message>
    <message id="action-quit-without-saving">
        <source>Quit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message id="notification-changes-not-saved">
        <source>Your changes are not being saved.</source>
        <translation>Vos modifications ne sont pas enregistrées.</translation>
    </message>
    <message id="notification-changes-not-saved-detail">
        <source>Kivo cannot write to its database: the disk may be full, or a part of the database could not be read. Kivo keeps your changes and tries again; this notice goes once they are saved. Quitting now loses them.</source>
        <translation>Kivo ne peut pas écrire dans sa base de données : le disque est peut-être plein, ou une partie de la base de données n&apos;a pas pu être lue. Kivo conserve vos modifications et réessaie ; cet avis disparaît dès qu&apos;elles sont enregistrées. Si vous quittez maintenant, elles seront perdues.</translation>
    </message>
    <message id="database-damage-found">
        <source>Kivo found damage in its database. Changes are no longer saved.</source>
        <translation>Kivo a trouvé des dommages dans sa base de données. Les modifications ne sont plus enregistrées.</translation>
    </message>
    <message id="database-damage-found-detail">
        <source>Export the documents you need, then quit Kivo: at its next start it keeps the damaged database unchanged and starts a new one.</source>
        <translation>Exportez les documents dont vous avez besoin, puis quittez Kivo : à son prochain démarrage, il conserve la base de données endommagée telle quelle et en crée une nouvelle.</translation>
    </message>
    <message id="result-list-incomplete">
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message id="result-readout-running">
        <source>Readout running</source>
        <translation>Lecture en cours</translation>
    </message>
    <message id="result-readout-interrupted">
        <source>Incomplete: the readout was interrupted</source>
        <translation>Incomplet : la lecture a été interrompue</translation>
    </message>
    <message id="result-readout-aborted">
        <source>Incomplete: the readout was aborted</source>
        <translation>Incomplet : la lecture a été annulée</translation>
    </message>
    <message id="result-readout-failed">
        <source>Incomplete: the readout ended in a device error</source>
        <translation>Incomplet : la lecture s&apos;est terminée sur une erreur de l&apos;appareil</translation>
    </message>
    <message id="file-dialog-confirm-replace">
        <source>&apos;%1&apos; already exists. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message id="file-dialog-folder-above">
        <source>Folder Above</source>
        <translation>Dossier parent</translation>
    </message>
    <message id="file-dialog-home-folder">
        <source>Home Folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message id="file-dialog-folder-empty">
        <source>No matching files in this folder</source>
        <translation>Aucun fichier correspondant dans ce dossier</translation>
    </message>
    <message id="file-dialog-file-name">
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="file-dialog-file-type">
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message id="action-replace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="action-save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="action-open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="file-error-folder-missing">
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Le dossier « %1 » n’existe pas.</translation>
    </message>
    <message id="file-error-is-folder">
        <source>&apos;%1&apos; is a folder, not a file.</source>
        <translation>« %1 » est un dossier, pas un fichier.</translation>
    </message>
    <message id="file-error-folder-not-writable">
        <source>You may not write into the folder &apos;%1&apos;.</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier « %1 ».</translation>
    </message>
    <message id="file-error-file-not-writable">
        <source>You may not replace the file &apos;%1&apos;.</source>
        <translation>Vous n’avez pas le droit de remplacer le fichier « %1 ».</translation>
    </message>
    <message id="file-error-file-missing">
        <source>The file &apos;%1&apos; does not exist.</source>
        <translation>Le fichier « %1 » n’existe pas.</translation>
    </message>
    <message id="file-dialog-error-no-name">
        <source>Type the name of a file.</source>
        <translation>Saisissez le nom d’un fichier.</translation>
    </message>
    <message id="file-dialog-error-no-image">
        <source>&apos;%1&apos; holds no picture that can be shown.</source>
        <translation>« %1 » ne contient aucune image pouvant être affichée.</translation>
    </message>
    <message id="persistence-error-not-a-document">
        <source>This is not a Kivo file, or the file is damaged.</source>
        <translation>Ce n’est pas un fichier Kivo, ou le fichier est endommagé.</translation>
    </message>
    <message id="persistence-error-too-large">
        <source>The file holds more than a Kivo file may hold (%1 MB).</source>
        <translation>Le fichier contient plus qu’un fichier Kivo ne peut contenir (%1 Mo).</translation>
    </message>
    <message id="persistence-error-newer-version">
        <source>The file was made by a newer version of Kivo. Update Kivo to open it.</source>
        <translation>Le fichier a été créé par une version plus récente de Kivo. Mettez Kivo à jour pour l’ouvrir.</translation>
    </message>
    <message id="persistence-error-unsupported-type">
        <source>The file holds a kind of document that cannot be opened here.</source>
        <translation>Le fichier contient un type de document qui ne peut pas être ouvert ici.</translation>
    </message>
    <message id="app-csv-option-refused-character">
        <source>Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.</source>
        <translation>Les guillemets, les sauts de ligne et les espaces ne peuvent pas être utilisés : aucun tableur ne pourrait lire le fichier.</translation>
    </message>
    <message id="file-error-not-a-folder">
        <source>&apos;%1&apos; is not a folder.</source>
        <translation>« %1 » n’est pas un dossier.</translation>
    </message>
    <message id="file-error-file-not-readable">
        <source>You may not read the file &apos;%1&apos;.</source>
        <translation>Vous n’avez pas le droit de lire le fichier « %1 ».</translation>
    </message>
    <message id="file-error-none-chosen">
        <source>No file was chosen.</source>
        <translation>Aucun fichier n’a été choisi.</translation>
    </message>
    <message id="file-error-not-local">
        <source>&apos;%1&apos; is not a file on this computer.</source>
        <translation>« %1 » n’est pas un fichier de cet ordinateur.</translation>
    </message>
    <message id="diagnostics-error-not-written">
        <source>The report could not be written to &apos;%1&apos;.</source>
        <translation>Le rapport n’a pas pu être écrit dans « %1 ».</translation>
    </message>
    <message id="diagnostics-error-reader-failed">
        <source>The reader could not make its report: %1</source>
        <translation>Le lecteur n’a pas pu établir son rapport : %1</translation>
    </message>
    <message id="diagnostics-error-timeout">
        <source>The reader did not answer within %1 s. The report ends with an error note.</source>
        <translation>Le lecteur n’a pas répondu dans les %1 s. Le rapport se termine par une note d’erreur.</translation>
    </message>
    <message id="protocol-export-error-undecided">
        <source>Choose the protocol&apos;s measurement type before exporting it.</source>
        <translation>Choisissez le type de mesure du protocole avant de l’exporter.</translation>
    </message>
    <message id="result-export-error-csv">
        <source>The result could not be written as CSV.</source>
        <translation>Le résultat n’a pas pu être écrit au format CSV.</translation>
    </message>
    <message id="notification-startup-file-failed">
        <source>&apos;%1&apos; could not be opened.</source>
        <translation>« %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message id="notification-startup-file-not-kivo">
        <source>Kivo opens protocol files (.kvp, .osr1p) and result files (.kvr, .osr1a).</source>
        <translation>Kivo ouvre les fichiers de protocole (.kvp, .osr1p) et de résultats (.kvr, .osr1a).</translation>
    </message>
    <message id="fit-failure-bounds">
        <source>No standard curve: the parameter limits of the fitting method leave no curve. Change the limits or choose another fitting method.</source>
        <translation>Aucune courbe d&apos;étalonnage : les limites des paramètres de la méthode d&apos;ajustement ne permettent aucune courbe. Modifiez les limites ou choisissez une autre méthode d&apos;ajustement.</translation>
    </message>
    <message id="fit-failure-not-finite">
        <source>No standard curve: a standard has no concentration or a reading that is not a number. Give every standard a concentration, or exclude or re-measure that standard.</source>
        <translation>Aucune courbe d&apos;étalonnage : un étalon n&apos;a pas de concentration ou a une lecture qui n&apos;est pas un nombre. Donnez une concentration à chaque étalon, ou excluez ou mesurez de nouveau cet étalon.</translation>
    </message>
    <message id="fit-failure-too-few-points">
        <source>No standard curve: there are too few standards for this fitting method. Measure more standards or choose a method with fewer parameters, such as Linear.</source>
        <translation>Aucune courbe d&apos;étalonnage : il y a trop peu d&apos;étalons pour cette méthode d&apos;ajustement. Mesurez davantage d&apos;étalons ou choisissez une méthode avec moins de paramètres, comme la méthode linéaire.</translation>
    </message>
    <message id="fit-failure-undetermined">
        <source>No standard curve: the standards lie at too few different concentrations for this fitting method. Add standards at other concentrations or choose another fitting method.</source>
        <translation>Aucune courbe d&apos;étalonnage : les étalons couvrent trop peu de concentrations différentes pour cette méthode d&apos;ajustement. Ajoutez des étalons à d&apos;autres concentrations ou choisissez une autre méthode d&apos;ajustement.</translation>
    </message>
    <message id="fit-failure-negative-concentration">
        <source>No standard curve: a logistic curve needs standard concentrations of 0 or more. Correct the concentrations or choose another fitting method.</source>
        <translation>Aucune courbe d&apos;étalonnage : une courbe logistique exige des concentrations d&apos;étalons de 0 ou plus. Corrigez les concentrations ou choisissez une autre méthode d&apos;ajustement.</translation>
    </message>
    <message id="fit-failure-flat-response">
        <source>No standard curve: every standard gives the same reading. Check the standards and the reader settings, or exclude the standards that read wrongly.</source>
        <translation>Aucune courbe d&apos;étalonnage : tous les étalons donnent la même lecture. Vérifiez les étalons et les réglages du lecteur, ou excluez les étalons mal lus.</translation>
    </message>
    <message id="fit-failure-not-converged">
        <source>No standard curve: the fit did not converge. Exclude standards that lie far off the others or choose another fitting method.</source>
        <translation>Aucune courbe d&apos;étalonnage : l&apos;ajustement n&apos;a pas convergé. Excluez les étalons très éloignés des autres ou choisissez une autre méthode d&apos;ajustement.</translation>
    </message>
    <message id="fit-failure-no-method">
        <source>No standard curve: no fitting method is chosen. Choose a fitting method.</source>
        <translation>Aucune courbe d&apos;étalonnage : aucune méthode d&apos;ajustement n&apos;est choisie. Choisissez une méthode d&apos;ajustement.</translation>
    </message>
    <message id="result-open-failed">
        <source>The result &apos;%1&apos; could not be opened.</source>
        <translation>Le résultat « %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message id="result-open-failed-reason">
        <source>Its readings and results could not be read from the database. The result stays stored as it is: try again, or restart Kivo.</source>
        <translation>Ses mesures et ses résultats n’ont pas pu être lus dans la base de données. Le résultat reste enregistré tel quel : réessayez ou redémarrez Kivo.</translation>
    </message>
    <message id="database-damage-documents-left-out" numerus="yes">
        <source>%n documents lie on damaged pages and could not be read: they are not listed, and the log names them.</source>
        <translation>
            <numerusform>Kivo n’a pas pu lire %n document situé sur une page endommagée : il n’est pas listé, et le journal le nomme.</numerusform>
            <numerusform>Kivo n’a pas pu lire %n documents situés sur des pages endommagées : ils ne sont pas listés, et le journal les nomme.</numerusform>
        </translation>
    </message>
    <message id="formula-editor-closing-hint">
        <source>Every change is kept as you make it. Return, Escape or a click outside closes the editor.</source>
        <translation>Chaque modification est conservée dès que vous la faites. Entrée, Échap ou un clic à l’extérieur ferme l’éditeur.</translation>
    </message>
    <message id="next-assay-component-index-on-plate">
        <source>Number %1 is on the plate already: the wells painted next join it.</source>
        <translation>Le numéro %1 est déjà sur la plaque : les puits attribués ensuite s’y ajoutent.</translation>
    </message>
    <message id="protocol-workflow-steps-full">
        <source>A protocol holds at most %1 custom steps. Delete one to add another.</source>
        <translation>Un protocole contient au plus %1 étapes personnalisées. Supprimez-en une pour en ajouter une autre.</translation>
    </message>
    <message id="persistence-error-too-many-steps">
        <source>The file holds more workflow steps than a protocol may hold (%1 in all, %2 of them custom steps).</source>
        <translation>Le fichier contient plus d’étapes de flux de travail qu’un protocole ne peut en contenir (%1 au total, dont %2 étapes personnalisées).</translation>
    </message>
    <message id="dilution-factor-refused">
        <source>The dilution factor must be a number above 0.</source>
        <translation>Le facteur de dilution doit être un nombre supérieur à 0.</translation>
    </message>
    <message id="fit-failure-single-concentration">
        <source>No standard curve: every standard has the same concentration, and no fitting method draws a curve through a single concentration. Give the standards at least two different concentrations.</source>
        <translation>Pas de courbe d&apos;étalonnage : tous les standards ont la même concentration, et aucune méthode d&apos;ajustement ne trace une courbe par une seule concentration. Donnez aux standards au moins deux concentrations différentes.</translation>
    </message>
    <message id="info-protocol-duplicated">
        <source>Duplicated: you are now editing the copy &apos;%1&apos;.</source>
        <translation>Dupliqué : vous modifiez maintenant la copie &apos;%1&apos;.</translation>
    </message>
    <message id="app-csv-option-number-character">
        <source>Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.</source>
        <translation>Les chiffres, les signes et les lettres d’exposant e et E ne peuvent pas être utilisés : ils font partie des nombres du fichier.</translation>
    </message>
    <message id="validation-reason-missing-value">
        <source>A value it compares is missing: a reading, or the blank to correct it with.</source>
        <translation>Une valeur comparée manque : une mesure, ou le blanc qui la corrige.</translation>
    </message>
    <message id="validation-reason-no-finite-value">
        <source>It divides by zero or gives a number beyond any value.</source>
        <translation>Elle divise par zéro ou donne un nombre au-delà de toute valeur.</translation>
    </message>
    <message id="validation-reason-wrong-type">
        <source>It gives neither pass nor fail: write it as a comparison.</source>
        <translation>Elle ne donne ni réussite ni échec : écrivez-la sous forme de comparaison.</translation>
    </message>
    <message id="validation-reason-unknown-variable">
        <source>It names a value this result does not have.</source>
        <translation>Elle nomme une valeur que ce résultat ne possède pas.</translation>
    </message>
    <message id="validation-reason-unreadable">
        <source>It cannot be read as a formula.</source>
        <translation>Elle ne peut pas être lue comme une formule.</translation>
    </message>
    <message id="validation-reason-evaluation">
        <source>It cannot be evaluated with this result&apos;s values, such as a reading past the last one.</source>
        <translation>Elle ne peut pas être évaluée avec les valeurs de ce résultat, par exemple une mesure après la dernière.</translation>
    </message>
    <message id="quantity-out-of-range-missing-value">
        <source>Out of Range: a value the formula uses is missing</source>
        <translation>Hors plage : une valeur utilisée par la formule manque</translation>
    </message>
    <message id="quantity-out-of-range-no-finite-value">
        <source>Out of Range: division by zero or a number beyond any value</source>
        <translation>Hors plage : division par zéro ou nombre au-delà de toute valeur</translation>
    </message>
    <message id="quantity-out-of-range-wrong-type">
        <source>Out of Range: the formula gives no number</source>
        <translation>Hors plage : la formule ne donne pas de nombre</translation>
    </message>
    <message id="quantity-out-of-range-unknown-variable">
        <source>Out of Range: the formula names a value this result does not have</source>
        <translation>Hors plage : la formule nomme une valeur que ce résultat ne possède pas</translation>
    </message>
    <message id="quantity-out-of-range-unreadable">
        <source>Out of Range: the formula cannot be read</source>
        <translation>Hors plage : la formule ne peut pas être lue</translation>
    </message>
    <message id="quantity-out-of-range-evaluation">
        <source>Out of Range: the formula cannot be evaluated with these readings</source>
        <translation>Hors plage : la formule ne peut pas être évaluée avec ces mesures</translation>
    </message>
    <message id="column-validation-title-reason">
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message id="database-damaged-documents-carried" numerus="yes">
        <source>Kivo&apos;s database was damaged. Kivo started a new one with the %n documents it could read.</source>
        <translation>
            <numerusform>La base de données de Kivo était endommagée. Kivo en a créé une nouvelle avec le %n document qu’il a pu lire.</numerusform>
            <numerusform>La base de données de Kivo était endommagée. Kivo en a créé une nouvelle avec les %n documents qu’il a pu lire.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-documents-left-behind" numerus="yes">
        <source>%n documents could not be read: they are only in the damaged database, and the log names them.</source>
        <translation>
            <numerusform>%n document n’a pas pu être lu : il ne se trouve que dans la base de données endommagée, et le journal le nomme.</numerusform>
            <numerusform>%n documents n’ont pas pu être lus : ils ne se trouvent que dans la base de données endommagée, et le journal les nomme.</numerusform>
        </translation>
    </message>
    <message id="app-csv-option-one-character">
        <source>The decimal point and the delimiter must each be a single character.</source>
        <translation>Le séparateur décimal et le délimiteur doivent chacun être un seul caractère.</translation>
    </message>
    <message id="database-damaged-some-documents-kept-at">
        <source>Some documents could not be read: they remain in the damaged database, kept unchanged in %1.</source>
        <translation>Certains documents n’ont pas pu être lus : ils restent dans la base de données endommagée, conservée telle quelle dans %1.</translation>
    </message>
    <message id="database-cannot-open-disk-full">
        <source>Kivo cannot open its database in %1: the disk is full. Free some space on it, then start Kivo again.</source>
        <translation>Kivo ne peut pas ouvrir sa base de données dans %1 : le disque est plein. Libérez de l’espace sur ce disque, puis redémarrez Kivo.</translation>
    </message>
    <message id="database-cannot-open-no-permission">
        <source>Kivo cannot open its database in %1: it may not read or write there. Ask whoever looks after this computer for access to the folder.</source>
        <translation>Kivo ne peut pas ouvrir sa base de données dans %1 : il n’a pas le droit d’y lire ni d’y écrire. Demandez l’accès au dossier à la personne qui gère cet ordinateur.</translation>
    </message>
    <message id="database-cannot-open-foreign">
        <source>Kivo cannot open its database in %1: what is there belongs to another program or to a newer version of Kivo.</source>
        <translation>Kivo ne peut pas ouvrir sa base de données dans %1 : ce qui s’y trouve appartient à un autre programme ou à une version plus récente de Kivo.</translation>
    </message>
    <message id="database-damaged-disk-full" numerus="yes">
        <source>The disk is full: %n documents of the damaged database are not in the new one yet. Free some space on the disk, and Kivo carries them over when it next starts.</source>
        <translation>
            <numerusform>Le disque est plein : %n document de la base de données endommagée n’est pas encore dans la nouvelle. Libérez de l’espace sur le disque, et Kivo le reprendra à son prochain démarrage.</numerusform>
            <numerusform>Le disque est plein : %n documents de la base de données endommagée ne sont pas encore dans la nouvelle. Libérez de l’espace sur le disque, et Kivo les reprendra à son prochain démarrage.</numerusform>
        </translation>
    </message>
    <message id="database-damaged-at-least-documents-left-behind" numerus="yes">
        <source>At least %n documents could not be read: they are only in the damaged database, and the log names those it could find.</source>
        <translation>
            <numerusform>Au moins %n document n’a pas pu être lu : il ne se trouve que dans la base de données endommagée, et le journal le nomme.</numerusform>
            <numerusform>Au moins %n documents n’ont pas pu être lus : ils ne se trouvent que dans la base de données endommagée, et le journal nomme ceux qu’il a pu trouver.</numerusform>
        </translation>
    </message>
    <message id="notification-not-deleted-detail">
        <source>Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.</source>
        <translation>Kivo ne l’a pas trouvé parmi ses documents enregistrés : rien n’a donc été supprimé. La liste montre ce qui est enregistré.</translation>
    </message>
    <message id="notification-protocol-not-deleted">
        <source>The protocol &apos;%1&apos; was not deleted.</source>
        <translation>Le protocole « %1 » n’a pas été supprimé.</translation>
    </message>
    <message id="notification-result-not-deleted">
        <source>The result &apos;%1&apos; was not deleted.</source>
        <translation>Le résultat « %1 » n’a pas été supprimé.</translation>
    </message>
    <message id="second-start-refused">
        <source>Kivo is already running, but it did not take what this start handed it. Kivo&apos;s log names the reason.</source>
        <translation>Kivo est déjà en cours d’exécution, mais il n’a pas accepté ce que ce démarrage lui a transmis. Le journal de Kivo en indique la raison.</translation>
    </message>
    <message id="second-start-still-opening">
        <source>Kivo is already running and is still opening its database. Its window comes up once the database is open.</source>
        <translation>Kivo est déjà en cours d’exécution et ouvre encore sa base de données. Sa fenêtre apparaît dès que la base de données est ouverte.</translation>
    </message>
    <message id="second-start-window-to-front">
        <source>Kivo is already running. Its window is brought to the front.</source>
        <translation>Kivo est déjà en cours d’exécution. Sa fenêtre passe au premier plan.</translation>
    </message>
    <message id="second-start-no-answer-file">
        <source>Kivo is already running, but it does not answer, so &apos;%1&apos; was not opened. Wait until Kivo answers, then open the file again.</source>
        <translation>Kivo est déjà en cours d’exécution, mais il ne répond pas : « %1 » n’a donc pas été ouvert. Attendez que Kivo réponde, puis ouvrez à nouveau le fichier.</translation>
    </message>
    <message id="second-start-no-answer">
        <source>Kivo is already running, but it does not answer. Wait until it does, or end it and start Kivo again.</source>
        <translation>Kivo est déjà en cours d’exécution, mais il ne répond pas. Attendez qu’il réponde, ou arrêtez-le et redémarrez Kivo.</translation>
    </message>
    <message id="repair-window-heading">
        <source>Kivo is repairing its database</source>
        <translation>Kivo répare sa base de données</translation>
    </message>
    <message id="repair-window-may-quit">
        <source>You may quit Kivo now: it goes on with the repair when it next starts.</source>
        <translation>Vous pouvez quitter Kivo maintenant : il reprendra la réparation à son prochain démarrage.</translation>
    </message>
    <message id="repair-window-quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="repair-window-carried" numerus="yes">
        <source>%n documents carried into the new database so far.</source>
        <translation>
            <numerusform>%n document transféré dans la nouvelle base de données jusqu’ici.</numerusform>
            <numerusform>%n documents transférés dans la nouvelle base de données jusqu’ici.</numerusform>
        </translation>
    </message>
    <message id="edit-refused-empty">
        <source>This field cannot be left empty. Type a value, then try again.</source>
        <translation>Ce champ ne peut pas rester vide. Saisissez une valeur, puis réessayez.</translation>
    </message>
    <message id="edit-refused">
        <source>“%1” is not a value this field can take. Correct it, then try again.</source>
        <translation>« %1 » n’est pas une valeur que ce champ peut accepter. Corrigez-la, puis réessayez.</translation>
    </message>
    <message id="confirm-quit-edit-refused">
        <source>The value being typed is not one its field can take. If you quit now, it is lost.</source>
        <translation>La valeur en cours de saisie n’est pas une valeur que son champ peut accepter. Si vous quittez maintenant, elle sera perdue.</translation>
    </message>
    <message id="database-import-missing">
        <source>There is no database there.</source>
        <translation>Il n’y a pas de base de données à cet endroit.</translation>
    </message>
    <message id="database-import-own">
        <source>It is Kivo&apos;s own database.</source>
        <translation>Il s’agit de la base de données de Kivo lui-même.</translation>
    </message>
    <message id="database-import-damaged">
        <source>The database is damaged; the log names what could not be read.</source>
        <translation>La base de données est endommagée ; le journal indique ce qui n’a pas pu être lu.</translation>
    </message>
    <message id="database-import-disk-full">
        <source>The disk is full. Free some space on it, then import the database again.</source>
        <translation>Le disque est plein. Libérez de l’espace, puis importez à nouveau la base de données.</translation>
    </message>
    <message id="database-import-no-permission">
        <source>Kivo may not read it. Ask whoever looks after this computer for access to it.</source>
        <translation>Kivo n’a pas le droit de la lire. Demandez-en l’accès à la personne qui gère cet ordinateur.</translation>
    </message>
    <message id="database-import-foreign">
        <source>It is no Kivo database, or one of a newer version of Kivo.</source>
        <translation>Ce n’est pas une base de données de Kivo, ou elle provient d’une version plus récente de Kivo.</translation>
    </message>
    <message id="database-import-other">
        <source>The log names the reason.</source>
        <translation>Le journal en indique la raison.</translation>
    </message>
    <message id="notification-database-partly-imported">
        <source>Not every document of the database &apos;%1&apos; was imported.</source>
        <translation>Tous les documents de la base de données « %1 » n’ont pas été importés.</translation>
    </message>
    <message id="notification-database-not-imported">
        <source>The documents of the database &apos;%1&apos; were not imported.</source>
        <translation>Les documents de la base de données « %1 » n’ont pas été importés.</translation>
    </message>
    <message id="second-start-cannot-take-file">
        <source>Kivo is already running, but it cannot take files from other starts now, so &apos;%1&apos; was not opened. Open the file from Kivo&apos;s window, or quit Kivo and open the file again.</source>
        <translation>Kivo est déjà en cours d’exécution, mais il ne peut pas recevoir de fichiers d’autres lancements pour le moment : « %1 » n’a donc pas été ouvert. Ouvrez le fichier depuis la fenêtre de Kivo, ou quittez Kivo et ouvrez à nouveau le fichier.</translation>
    </message>
    <message id="second-start-cannot-take-database">
        <source>Kivo is already running, but it cannot take files from other starts now, so the documents of the database &apos;%1&apos; were not imported. Quit Kivo, then start it again with the database.</source>
        <translation>Kivo est déjà en cours d’exécution, mais il ne peut pas recevoir de fichiers d’autres lancements pour le moment : les documents de la base de données « %1 » n’ont donc pas été importés. Quittez Kivo, puis relancez-le avec la base de données.</translation>
    </message>
    <message id="second-start-cannot-reach">
        <source>Kivo is already running, but other starts cannot reach it now. Use its window, or quit Kivo and start it again.</source>
        <translation>Kivo est déjà en cours d’exécution, mais les autres lancements ne peuvent pas le joindre pour le moment. Utilisez sa fenêtre, ou quittez Kivo et relancez-le.</translation>
    </message>
    <message id="second-start-ended-file">
        <source>Kivo ended before it opened &apos;%1&apos;. Start Kivo, then open the file again.</source>
        <translation>Kivo s’est arrêté avant d’ouvrir « %1 ». Lancez Kivo, puis ouvrez à nouveau le fichier.</translation>
    </message>
    <message id="second-start-ended-database">
        <source>Kivo ended before it imported the documents of the database &apos;%1&apos;. Start Kivo again with the database.</source>
        <translation>Kivo s’est arrêté avant d’importer les documents de la base de données « %1 ». Relancez Kivo avec la base de données.</translation>
    </message>
    <message id="second-start-repairing-file">
        <source>Kivo is already running and is repairing its database. It opens &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo est déjà en cours d’exécution et répare sa base de données. Il ouvrira « %1 » dès que la réparation sera terminée.</translation>
    </message>
    <message id="second-start-repairing-database">
        <source>Kivo is already running and is repairing its database. It imports the documents of the database &apos;%1&apos; once the repair is done.</source>
        <translation>Kivo est déjà en cours d’exécution et répare sa base de données. Il importera les documents de la base de données « %1 » dès que la réparation sera terminée.</translation>
    </message>
    <message id="second-start-repairing">
        <source>Kivo is already running and is repairing its database. Its window comes up once the repair is done.</source>
        <translation>Kivo est déjà en cours d’exécution et répare sa base de données. Sa fenêtre apparaîtra dès que la réparation sera terminée.</translation>
    </message>
    <message id="second-start-opened-file">
        <source>Kivo is already running. It opened &apos;%1&apos; in its window.</source>
        <translation>Kivo est déjà en cours d’exécution. Il a ouvert « %1 » dans sa fenêtre.</translation>
    </message>
    <message id="second-start-file-not-opened">
        <source>Kivo is already running, but &apos;%1&apos; was not opened. %2</source>
        <translation>Kivo est déjà en cours d’exécution, mais « %1 » n’a pas été ouvert. %2</translation>
    </message>
    <message id="second-start-imported-database">
        <source>Kivo is already running. It imported the documents of the database &apos;%1&apos;.</source>
        <translation>Kivo est déjà en cours d’exécution. Il a importé les documents de la base de données « %1 ».</translation>
    </message>
    <message id="second-start-database-partly-imported">
        <source>Kivo is already running, but not every document of the database &apos;%1&apos; was imported. %2</source>
        <translation>Kivo est déjà en cours d’exécution, mais tous les documents de la base de données « %1 » n’ont pas été importés. %2</translation>
    </message>
    <message id="second-start-database-not-imported">
        <source>Kivo is already running, but the documents of the database &apos;%1&apos; were not imported. %2</source>
        <translation>Kivo est déjà en cours d’exécution, mais les documents de la base de données « %1 » n’ont pas été importés. %2</translation>
    </message>
    <message id="database-damaged-documents-possibly-older" numerus="yes">
        <source>%n documents may not be as they were last saved: the damaged database cannot tell, and the log names them.</source>
        <translation>
            <numerusform>%n document n’est peut-être pas tel qu’il a été enregistré la dernière fois : la base de données endommagée ne peut pas le dire, et le journal le nomme.</numerusform>
            <numerusform>%n documents ne sont peut-être pas tels qu’ils ont été enregistrés la dernière fois : la base de données endommagée ne peut pas le dire, et le journal les nomme.</numerusform>
        </translation>
    </message>
</context>
</TS>
