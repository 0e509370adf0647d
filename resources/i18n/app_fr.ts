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
        <translation>Le fichier n'a pas pu être lu.</translation>
    </message>
    <message id="persistence-error-io-write">
        <source>The file could not be written.</source>
        <translation>Le fichier n'a pas pu être écrit.</translation>
    </message>
    <message id="persistence-invalid-file-content">
        <source>The file content is not valid.</source>
        <translation>Le contenu du fichier n'est pas valide.</translation>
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
        <translation>La méthode d'ajustement est manquante</translation>
    </message>
    <message id="device-error-incompatible-filter-set">
        <source>The filter set of the protocol and the device differ</source>
        <translation>Les jeux de filtres du protocole et de l'appareil diffèrent</translation>
    </message>
    <message id="protocol-error-no-wavelength">
        <source>The wavelength is missing</source>
        <translation>La longueur d'onde est manquante</translation>
    </message>
    <message id="protocol-error-standard-undefined">
        <source>Not all standards are defined.</source>
        <translation>Tous les étalons ne sont pas définis.</translation>
    </message>
    <message id="protocol-error-standard-missing">
        <source>No standards are defined.</source>
        <translation>Aucun étalon n'est défini.</translation>
    </message>
    <message id="protocol-error-fitting-parameter-undefined">
        <source>Not all fitting parameter are defined.</source>
        <translation>Tous les paramètres d'ajustement ne sont pas définis.</translation>
    </message>
    <message id="device-error-incompatible-wavelength">
        <source>The wavelengths of the protocol and the device differ</source>
        <translation>Les longueurs d'onde du protocole et de l'appareil diffèrent</translation>
    </message>
    <message id="protocol-error-no-plate-assignment">
        <source>No wells are assigned.</source>
        <translation>Aucun puits n'est attribué.</translation>
    </message>
    <message id="protocol-error-standard-not-assigned">
        <source>Not all standards are assigned to wells.</source>
        <translation>Tous les étalons ne sont pas attribués à des puits.</translation>
    </message>
    <message id="protocol-error-standard-blank-undefined">
        <source>No zero-concentration standard is defined to use for blank correction.</source>
        <translation>Aucun étalon de concentration nulle n'est défini pour la correction du blanc.</translation>
    </message>
    <message id="protocol-error-blank-reference-conflict">
        <source>Only one blank correction source can be active: disable either the blank control subtraction or the zero-concentration standard subtraction.</source>
        <translation>Une seule source de correction du blanc peut être active : désactivez soit la soustraction du contrôle blanc, soit la soustraction de l'étalon de concentration nulle.</translation>
    </message>
    <message id="signal-wavelength-equals-reference">
        <source>Sample and reference wavelength must not be the same. Any such measurement would always yield 0OD.</source>
        <translation>Les longueurs d'onde de mesure et de référence ne doivent pas être identiques. Une telle mesure donnerait toujours 0 DO.</translation>
    </message>
    <message id="duplicate-signal-wavelength">
        <source>Each signal wavelength can only be added once.</source>
        <translation>Chaque longueur d'onde de mesure ne peut être ajoutée qu'une fois.</translation>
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
        <source>Untitled result</source>
        <translation>Résultat sans titre</translation>
    </message>
    <message id="axis-time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="database-cannot-open">
        <source>Kivo cannot open its database in %1: %2</source>
        <translation>Kivo ne peut pas ouvrir sa base de données dans %1 : %2</translation>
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
        <source>Additional information:</source>
        <translation>Informations complémentaires :</translation>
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
        <translation>Type d'appareil</translation>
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
        <translation>Version de l'application</translation>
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
</context>
</TS>
