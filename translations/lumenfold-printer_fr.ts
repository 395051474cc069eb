<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/forms/aboutdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Lumenfold Printer</source>
        <translation>Lumenfold Printer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/ui/about/aboutdialog.cpp" line="+29"/>
        <source>Visit: %1</source>
        <translation>Site web&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General Information: %1</source>
        <translation>Renseignements&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support: %1</source>
        <translation>Assistance technique&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toll Free: %1</source>
        <translation>Numéro gratuit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local: %1</source>
        <translation>Local&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Télécopie&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>BatchPrintDialog</name>
    <message>
        <location filename="../src/forms/batchprintdialog.ui" line="+14"/>
        <source>Print a batch</source>
        <translation>Imprimer un lot</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose how many prints of each portrait to make, or a package, and print them all in one run.</source>
        <translation>Choisissez le nombre de tirages de chaque portrait, ou un forfait, et imprimez-les tous en une fois.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Portraits of the batch</source>
        <translation>Portraits du lot</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/ui/printing/batchprintdialog.cpp" line="+288"/>
        <source>No pages</source>
        <translation>Aucune page</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Paper used</source>
        <translation>Papier utilisé</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>La&amp;yout:</source>
        <translation>Dispo&amp;sition :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>As described</source>
        <translation>Comme décrit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save paper</source>
        <translation>Économiser le papier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Label each portrait</source>
        <translation>&amp;Étiqueter chaque portrait</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Medi&amp;um:</source>
        <translation>Supp&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Media &amp;type:</source>
        <translation>&amp;Type de support&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>sheets</source>
        <translation>feuilles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll</source>
        <translation>rouleau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media &amp;width:</source>
        <translation>&amp;Largeur du support&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Media &amp;height:</source>
        <translation>&amp;Hauteur du support&#xa0;:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Import orders…</source>
        <translation>Importer des &amp;commandes…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Orders imported</source>
        <translation>Commandes importées</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/batchprintdialog.cpp" line="-236"/>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inch</source>
        <translation>pouces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none chosen</source>
        <translation>aucune choisie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printer: %1.</source>
        <translation>Imprimante&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package</source>
        <translation>Forfait</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 prints of %2</source>
        <translation>Tirages %1 de %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No package</source>
        <translation>Aucun forfait</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Package of %1</source>
        <translation>Forfait de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/batchprintdialog_orders.cpp" line="+43"/>
        <location line="+19"/>
        <location line="+5"/>
        <location line="+22"/>
        <source>Import orders</source>
        <translation>Importer des commandes</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Order lists (*.csv *.txt);;All files (*)</source>
        <translation>Listes de commandes (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is too large for an order list (more than %2 MB).</source>
        <translation>%1 est trop volumineux pour une liste de commandes (plus de %2 Mo).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>… and 1 more (see the details).</source>
        <translation>… et 1 autre (voir les détails).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>… and %n more (see the details).</source>
        <translation>
            <numerusform>… et %n autre (voir les détails).</numerusform>
            <numerusform>… et %n autres (voir les détails).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 gives no order for the portraits of this folder.</source>
        <translation>%1 ne contient aucune commande pour les portraits de ce dossier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 line of %1 cannot be used.</source>
        <translation>1 ligne de %1 est inutilisable.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n lines of %1 cannot be used.</source>
        <translation>
            <numerusform>%n ligne de %1 est inutilisable.</numerusform>
            <numerusform>%n lignes de %1 sont inutilisables.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The batch can take the other order; nothing prints until you press Print.</source>
        <translation>Le lot peut reprendre l’autre commande&#xa0;; rien ne s’imprime avant que vous cliquiez sur Imprimer.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The batch can take the other %n orders; nothing prints until you press Print.</source>
        <translation>
            <numerusform>Le lot peut reprendre %n autre commande&#xa0;; rien ne s’imprime avant que vous cliquiez sur Imprimer.</numerusform>
            <numerusform>Le lot peut reprendre les %n autres commandes&#xa0;; rien ne s’imprime avant que vous cliquiez sur Imprimer.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fill the batch</source>
        <translation>&amp;Remplir le lot</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 order from %1</source>
        <translation>1 commande de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n orders from %1</source>
        <translation>
            <numerusform>%n commande de %1</numerusform>
            <numerusform>%n commandes de %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, order %2</source>
        <translation>%1, commande %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: %2 does not fit %3; choose a %2 medium or remove it</source>
        <translation>%1&#xa0;: %2 ne tient pas sur %3&#xa0;; choisissez un support pour %2 ou retirez-le</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media size is too small to fit the largest portrait.</source>
        <translation>Le support est trop petit pour le plus grand portrait.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(and 1 more portrait with a size that does not fit)</source>
        <translation>(et 1 autre portrait dont un format ne tient pas)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>(and %n more portraits with a size that does not fit)</source>
        <translation>
            <numerusform>(et %n autre portrait dont un format ne tient pas)</numerusform>
            <numerusform>(et %n autres portraits dont un format ne tient pas)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/printing/batchprintdialog.cpp" line="+142"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ColourTarget</name>
    <message>
        <location filename="../src/core/printing/colourtarget.cpp" line="+21"/>
        <source>The colour target %1 cannot be read.</source>
        <translation>La mire de couleurs %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The colour target (%1 x %2 inches) is larger than the medium.</source>
        <translation>La mire de couleurs (%1 x %2 pouces) est plus grande que le support.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour targets (*.tif *.tiff *.png *.TIF *.TIFF *.PNG)</source>
        <translation>Mires de couleurs (*.tif *.tiff *.png *.TIF *.TIFF *.PNG)</translation>
    </message>
</context>
<context>
    <name>ColourTargetRun</name>
    <message>
        <location filename="../src/ui/printing/colourtargetrun.cpp" line="+15"/>
        <source>Print a colour target</source>
        <translation>Imprimer une mire de couleurs</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Colour target</source>
        <translation>Mire de couleurs</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <location filename="../src/forms/downloaddialog.ui" line="+14"/>
        <source>Download files</source>
        <translation>Télécharger des fichiers</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Below are files available for download from Lumenfold. Select the files you want to download and press Download.</source>
        <translation>Voici les fichiers que Lumenfold met à votre disposition. Cochez les fichiers à télécharger, puis cliquez sur Télécharger.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Files available for download</source>
        <translation>Fichiers disponibles au téléchargement</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Order ID</source>
        <translation>N° de commande</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File ID</source>
        <translation>ID du fichier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uploaded</source>
        <translation>Mis en ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last download</source>
        <translation>Dernier téléchargement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expires</source>
        <translation>Expire le</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Download chain</source>
        <translation>Série de téléchargements</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress of the current file</source>
        <translation>Progression du fichier en cours</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Progress of all the files</source>
        <translation>Progression de tous les fichiers</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files, bytes and time left</source>
        <translation>Fichiers, octets et temps restant</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <location filename="../src/core/download/networkerrors.cpp" line="+64"/>
        <source>
Error #%1, %2.
</source>
        <translation>
Erreur n°&#xa0;%1, %2.
</translation>
    </message>
    <message>
        <location filename="../src/ui/download/downloaddialog.cpp" line="+170"/>
        <source>Connection to the server is not possible because SSL is not available on the client.
Please contact technical support.
</source>
        <translation>Connexion au serveur impossible, car SSL n&apos;est pas disponible sur ce poste.
Veuillez contacter l&apos;assistance technique.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL library build version: %1
</source>
        <translation>Version de la bibliothèque SSL à la compilation&#xa0;: %1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL library run-time version: %1
</source>
        <translation>Version de la bibliothèque SSL à l&apos;exécution&#xa0;: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait directory: %1
does not exist or isn&apos;t accessible.
Open the Settings dialog and select an existing directory.
</source>
        <translation>Le dossier des portraits %1
n&apos;existe pas ou n&apos;est pas accessible.
Ouvrez les paramètres et choisissez un dossier existant.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The service address %1 is not an https address, so the login is not sent.
</source>
        <translation>L&apos;adresse du service %1 n&apos;est pas une adresse https, l&apos;identification n&apos;est donc pas envoyée.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Requesting the list of available files...</source>
        <translation>Demande de la liste des fichiers disponibles...</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Error writing file: </source>
        <translation>Erreur d&apos;écriture du fichier&#xa0;: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There are no files to download.</source>
        <translation>Il n’y a aucun fichier à télécharger.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file is checked: check the files to download, then press Download.</source>
        <translation>Aucun fichier n’est coché : cochez les fichiers à télécharger, puis appuyez sur Télécharger.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>1 file downloaded.</source>
        <translation>1 fichier téléchargé.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n files downloaded.</source>
        <translation>
            <numerusform>%n fichier téléchargé.</numerusform>
            <numerusform>%n fichiers téléchargés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file downloaded, %1 failed.</source>
        <translation>1 fichier téléchargé, %1 en échec.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n files downloaded, %1 failed.</source>
        <translation>
            <numerusform>%n fichier téléchargé, %1 en échec.</numerusform>
            <numerusform>%n fichiers téléchargés, %1 en échec.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Downloading file %1 of %2</source>
        <translation>Téléchargement du fichier %1 sur %2</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Received... 100%</source>
        <translation>Reçu... 100&#xa0;%</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The transfer of %1 ended after %2 bytes, but the file list gives its size as %3 (at least %4 bytes). The file was not saved.</source>
        <translation>Le transfert de %1 s’est arrêté après %2 octets, mais la liste des fichiers indique une taille de %3 (au moins %4 octets). Le fichier n’a pas été enregistré.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Downloaded... %1%</source>
        <translation>Téléchargé... %1&#xa0;%</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Refused to download %1: only https addresses are accepted.</source>
        <translation>Téléchargement de %1 refusé&#xa0;: seules les adresses https sont acceptées.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+103"/>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Error opening file for writing: </source>
        <translation>Erreur à l&apos;ouverture du fichier en écriture&#xa0;: </translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Downloading %1</source>
        <translation>Téléchargement de %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>file 1 of 1</source>
        <translation>fichier 1 sur 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file %1 of %2</source>
        <translation>fichier %1 sur %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>working out the time left</source>
        <translation>calcul du temps restant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about 1 second left</source>
        <translation>environ 1 seconde restante</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>about %n seconds left</source>
        <translation>
            <numerusform>environ %n seconde restante</numerusform>
            <numerusform>environ %n secondes restantes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about 1 minute left</source>
        <translation>environ 1 minute restante</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>about %n minutes left</source>
        <translation>
            <numerusform>environ %n minute restante</numerusform>
            <numerusform>environ %n minutes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>about %n hours left</source>
        <translation>
            <numerusform>environ %n heure restante</numerusform>
            <numerusform>environ %n heures restantes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+116"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location filename="../src/forms/downloaddialog.ui" line="-99"/>
        <location filename="../src/ui/download/downloaddialog.cpp" line="-47"/>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location filename="../src/ui/download/downloaddialog.cpp" line="+0"/>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
</context>
<context>
    <name>FileListParser</name>
    <message>
        <location filename="../src/core/download/filelistparser.cpp" line="+27"/>
        <source>The file entry %1 has no %2 tag.</source>
        <translation>L&apos;entrée de fichier %1 n&apos;a pas de balise %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file entry %1 has a malformed value under %2 tag.</source>
        <translation>L&apos;entrée de fichier %1 a une valeur mal formée dans la balise %2.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>The account number or password is incorrect.</source>
        <translation>Le numéro de compte ou le mot de passe est incorrect.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot find &lt;FILELISTRESPONSE&gt;</source>
        <translation>&lt;FILELISTRESPONSE&gt; introuvable</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no files available for download.</source>
        <translation>Aucun fichier n&apos;est disponible au téléchargement.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The file entry %1 has &lt;SUBJECTNAME&gt; without CDATA tag but this parser requites it.</source>
        <translation>L&apos;entrée de fichier %1 contient &lt;SUBJECTNAME&gt; sans section CDATA, alors qu&apos;elle est requise.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file entry %1 has CDATA tag but but no ]]</source>
        <translation>L&apos;entrée de fichier %1 a une section CDATA, mais pas de ]]</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/ui/app/help.cpp" line="+73"/>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be opened: the desktop has no program to show it. Open it with a PDF viewer.</source>
        <translation>%1 n&apos;a pas pu être ouvert&#xa0;: le bureau n&apos;a aucun programme pour l&apos;afficher. Ouvrez-le avec un lecteur PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Guide not found</source>
        <translation>Guide introuvable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The guide was not found. It was looked for as:
%1

It is installed with the program: installing the program again puts it back.</source>
        <translation>Le guide est introuvable. Il a été cherché sous&#xa0;:
%1

Il est installé avec le programme&#xa0;: réinstaller le programme le remet en place.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither the help page %1 nor the guide %2 could be opened.</source>
        <translation>Ni la page d&apos;aide %1 ni le guide %2 n&apos;ont pu être ouverts.</translation>
    </message>
</context>
<context>
    <name>JobState</name>
    <message>
        <location filename="../src/core/printing/jobstate.cpp" line="+122"/>
        <source>out of paper</source>
        <translation>plus de papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper needed</source>
        <translation>papier nécessaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper jam</source>
        <translation>bourrage papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper low</source>
        <translation>papier presque épuisé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper tray missing</source>
        <translation>bac à papier absent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cover open</source>
        <translation>capot ouvert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>door open</source>
        <translation>porte ouverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of ink</source>
        <translation>plus d&apos;encre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ink low</source>
        <translation>encre presque épuisée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waste ink tank full</source>
        <translation>réservoir d&apos;encre usagée plein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of toner</source>
        <translation>plus de toner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offline</source>
        <translation>hors ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switched off</source>
        <translation>éteinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not answering</source>
        <translation>ne répond pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connecting to the printer</source>
        <translation>connexion à l&apos;imprimante en cours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no room left for jobs</source>
        <translation>plus de place pour les travaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until released</source>
        <translation>jusqu&apos;à sa libération</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled by a user</source>
        <translation>annulé par un utilisateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled by an operator</source>
        <translation>annulé par un opérateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled at the printer</source>
        <translation>annulé sur l&apos;imprimante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stopped by the printing system</source>
        <translation>arrêté par le système d&apos;impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer could not read the pages</source>
        <translation>l&apos;imprimante n&apos;a pas pu lire les pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer cannot print these pages</source>
        <translation>l&apos;imprimante ne peut pas imprimer ces pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer cannot read this kind of document</source>
        <translation>l&apos;imprimante ne sait pas lire ce type de document</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The printer %1 is not accepting jobs (%2). Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux (%2). Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 is not accepting jobs. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte pas de travaux. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer %1 is not installed any more. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;est plus installée. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer %1 did not let you print%2. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 ne vous a pas autorisé à imprimer%2. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The print server of %1 cannot be reached%2. Nothing was printed.</source>
        <translation>Le serveur d&apos;impression de %1 est injoignable%2. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 took no job. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 n&apos;a créé aucun travail. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 refused the job%2. Nothing was printed.</source>
        <translation>L&apos;imprimante %1 a refusé le travail%2. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To print there, let the printer accept jobs again in the system&apos;s printer settings (on most desktops: Settings, then Printers), or choose another printer.</source>
        <translation>Pour y imprimer, faites de nouveau accepter les travaux à l&apos;imprimante dans les réglages d&apos;impression du système (sur la plupart des bureaux : Paramètres, puis Imprimantes), ou choisissez une autre imprimante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose another printer, or add this one again in the system&apos;s printer settings.</source>
        <translation>Choisissez une autre imprimante, ou ajoutez de nouveau celle-ci dans les réglages d&apos;impression du système.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask whoever looks after the printer for the right to print on it.</source>
        <translation>Demandez à la personne qui gère l&apos;imprimante le droit d&apos;y imprimer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check that the print server is running and can be reached, then print again.</source>
        <translation>Vérifiez que le serveur d&apos;impression fonctionne et est joignable, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the printer in the system&apos;s printer settings, then print again.</source>
        <translation>Vérifiez l&apos;imprimante dans les réglages d&apos;impression du système, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <comment>a cause: what the printer said</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer is not accepting jobs</source>
        <translation>l&apos;imprimante n&apos;accepte pas de travaux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the printer is not installed any more</source>
        <translation>l&apos;imprimante n&apos;est plus installée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer did not let you print</source>
        <translation>l&apos;imprimante ne vous a pas autorisé à imprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the print server cannot be reached</source>
        <translation>le serveur d&apos;impression est injoignable</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the printer took no job for part %1</source>
        <translation>l&apos;imprimante n&apos;a pris aucun travail pour la partie %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer refused part %1</source>
        <translation>l&apos;imprimante a refusé la partie %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>part %1 of %2</source>
        <translation>la partie %1 sur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>parts %1 and %2 of %3</source>
        <translation>les parties %1 et %2 sur %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 went to %2.</source>
        <translation>%1 est partie vers %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>On %1, %2 went to the printer; %3 did not (%4).</source>
        <translation>Sur %1, %2 est partie à l&apos;imprimante ; %3 non (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing 1 page on %1…</source>
        <translation>Impression d&apos;une page sur %1…</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Printing %n pages on %1…</source>
        <translation>
            <numerusform>Impression de %n page sur %1…</numerusform>
            <numerusform>Impression de %n pages sur %1…</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Printed on %1: 1 page</source>
        <translation>Imprimé sur %1 : 1 page</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Printed on %1: %n pages</source>
        <translation>
            <numerusform>Imprimé sur %1 : %n page</numerusform>
            <numerusform>Imprimé sur %1 : %n pages</numerusform>
        </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The print job on %1 is held%2. Release it in the printer&apos;s queue in the system&apos;s printer settings (on most desktops: Settings, then Printers).</source>
        <translation>Le travail d&apos;impression sur %1 est retenu%2. Libérez-le dans la file de l&apos;imprimante, dans les réglages d&apos;impression du système (sur la plupart des bureaux : Paramètres, puis Imprimantes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing on %1 has stopped%2. See to the printer, then resume it in the system&apos;s printer settings (on most desktops: Settings, then Printers).</source>
        <translation>L&apos;impression sur %1 s&apos;est arrêtée%2. Occupez-vous de l&apos;imprimante, puis relancez-la dans les réglages d&apos;impression du système (sur la plupart des bureaux : Paramètres, puis Imprimantes).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is waiting%2. See to the printer; printing goes on by itself.</source>
        <translation>%1 attend%2. Occupez-vous de l&apos;imprimante ; l&apos;impression reprendra d&apos;elle-même.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is paused%2: the portraits wait. Resume the printer in the system&apos;s printer settings (on most desktops: Settings, then Printers).</source>
        <translation>%1 est en pause%2 : les portraits attendent. Relancez l&apos;imprimante dans les réglages d&apos;impression du système (sur la plupart des bureaux : Paramètres, puis Imprimantes).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 was removed before it printed the portraits. Choose another printer, then print again.</source>
        <translation>%1 a été supprimée avant d&apos;avoir imprimé les portraits. Choisissez une autre imprimante, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the printer was removed</source>
        <translation>l&apos;imprimante a été supprimée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 did not print the portraits%2. Check the printer, then print again.</source>
        <translation>%1 n&apos;a pas imprimé les portraits%2. Vérifiez l&apos;imprimante, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 printed none of the %2 parts%3. Check the printer, then print again.</source>
        <translation>%1 n&apos;a imprimé aucune des %2 parties%3. Vérifiez l&apos;imprimante, puis imprimez de nouveau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, %2 printed; %3 did not%4. Print the missing portraits again.</source>
        <translation>Sur %1, %2 a été imprimée ; %3 non%4. Imprimez de nouveau les portraits manquants.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be reached: check that it is on and connected. The job waits.</source>
        <translation>%1 est injoignable : vérifiez qu&apos;elle est allumée et connectée. Le travail attend.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The print server of %1 does not answer, so whether the portraits print is not known. Check that the print server is running and can be reached.</source>
        <translation>Le serveur d&apos;impression de %1 ne répond pas : on ne sait donc pas si les portraits s&apos;impriment. Vérifiez que le serveur d&apos;impression fonctionne et est joignable.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not accepting jobs%1</source>
        <translation>n&apos;accepte pas de travaux%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>paused%1</source>
        <translation>en pause%1</translation>
    </message>
</context>
<context>
    <name>LedgerStore</name>
    <message>
        <location filename="../src/core/ledger/ledgerstore.cpp" line="+244"/>
        <source>The print history %1 cannot be used and cannot be set aside.</source>
        <translation>L’historique d’impression %1 est inutilisable et ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The print history was a link; it was set aside as %1 and a new one begun.</source>
        <translation>L’historique d’impression était un lien ; il a été mis de côté sous %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The print history could not be read (it is damaged); it was set aside as %1 and a new one begun.</source>
        <translation>L’historique d’impression n’a pas pu être lu (il est endommagé) ; il a été mis de côté sous %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print history was written by a newer version of the program; it was set aside as %1 and a new one begun.</source>
        <translation>L’historique d’impression a été écrit par une version plus récente du programme ; il a été mis de côté sous %1 et un nouveau a été commencé.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The studio&apos;s print history on %1 cannot be reached: %2</source>
        <translation>L’historique d’impression du studio sur %1 est injoignable : %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The studio&apos;s print history on %1 was made by a newer version of the program; this station keeps its prints to itself until it is updated.</source>
        <translation>L’historique d’impression du studio sur %1 a été créé par une version plus récente du programme ; ce poste garde ses impressions pour lui jusqu’à sa mise à jour.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The print history was made by a newer version of the program.</source>
        <translation>L’historique d’impression a été créé par une version plus récente du programme.</translation>
    </message>
</context>
<context>
    <name>LedgerTexts</name>
    <message>
        <location filename="../src/core/ledger/ledgerentry.cpp" line="+135"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printed: %1 on %2, %3</source>
        <translation>Imprimé : %1 sur %2, %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not printed: %1 on %2, %3</source>
        <translation>Non imprimé : %1 sur %2, %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../src/forms/mainwindow.ui" line="+14"/>
        <source>Lumenfold Printer 2.0</source>
        <translation>Lumenfold Printer 2.0</translation>
    </message>
    <message>
        <location line="+76"/>
        <location line="+561"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="-512"/>
        <location line="+614"/>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <location line="-565"/>
        <location line="+490"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="-441"/>
        <location line="+453"/>
        <source>Print a &amp;batch…</source>
        <translation>Imprimer un &amp;lot…</translation>
    </message>
    <message>
        <location line="-404"/>
        <source>Every print on record, with reprint (Ctrl+Shift+H)</source>
        <translation>Chaque impression consignée, avec réimpression (Ctrl+Maj+H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+425"/>
        <source>Print his&amp;tory…</source>
        <translation>&amp;Historique d’impression…</translation>
    </message>
    <message>
        <location line="-379"/>
        <location line="+394"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-350"/>
        <source>Portrait preview</source>
        <translation>Aperçu du portrait</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current portrait and its crop frame</source>
        <translation>Le portrait affiché et son cadre de recadrage</translation>
    </message>
    <message>
        <location line="+78"/>
        <location line="+206"/>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <location line="-157"/>
        <location line="+232"/>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="-200"/>
        <source>Turn the crop frame between upright 4:5 and landscape 5:4 (R)</source>
        <translation>Faire pivoter le cadre de recadrage entre portrait 4:5 et paysage 5:4 (R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tur&amp;n frame</source>
        <translation>Pivoter le &amp;cadre</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Your orders:</source>
        <translation>Vos commandes&#xa0;:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your orders</source>
        <translation>Vos commandes</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+182"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="-162"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Import orders…</source>
        <translation>Importer des &amp;commandes…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print &amp;queue</source>
        <translation>Fi&amp;le d&apos;attente d&apos;impression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the print jobs waiting on the queue</source>
        <translation>Afficher les travaux d&apos;impression en file d&apos;attente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Shift+J</source>
        <translation>Ctrl+Shift+J</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every print on record, with reprint</source>
        <translation>Chaque impression consignée, avec réimpression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Shift+H</source>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read the portrait folder again</source>
        <translation>Relire le dossier des portraits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset &amp;crop</source>
        <translation>Réinitialiser le &amp;cadrage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the crop frame back where it started</source>
        <translation>Remettre le cadre de recadrage à sa place de départ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Turn frame</source>
        <translation>&amp;Pivoter le cadre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the crop frame between upright 4:5 and landscape 5:4</source>
        <translation>Faire pivoter le cadre de recadrage entre portrait 4:5 et paysage 5:4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Always show tri&amp;ms</source>
        <translation>Toujours afficher les &amp;coupes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show where 11x14 and 5x7 prints trim the frame, whatever the counts</source>
        <translation>Montrer où les tirages 11x14 et 5x7 rognent le cadre, quels que soient les nombres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;witch trim</source>
        <translation>Changer de c&amp;oupe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose which trim Alt and the arrow keys move</source>
        <translation>Choisir la coupe que déplacent Alt et les flèches</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../src/ui/browser/mainwindow_addremove.cpp" line="+48"/>
        <source>Configuration problem</source>
        <translation>Problème de configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The portrait directory does not exist or is not writable:
</source>
        <translation>Le dossier des portraits n&apos;existe pas ou n&apos;est pas accessible en écriture&#xa0;:
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select an Image File</source>
        <translation>Choisir un fichier image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images (%1);;All files (*.*)</source>
        <translation>Images (%1);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Please confirm deletion of the following files:
</source>
        <translation>Veuillez confirmer la suppression des fichiers suivants&#xa0;:
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm deletion of the following file:
</source>
        <translation>Veuillez confirmer la suppression du fichier suivant&#xa0;:
</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+20"/>
        <location line="+8"/>
        <source>Deleting files</source>
        <translation>Suppression de fichiers</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Moved to the trash: %1</source>
        <translation>Mis à la corbeille : %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t move &apos;%1&apos; to the trash: the folder is read-only.</source>
        <translation>Impossible de mettre « %1 » à la corbeille : le dossier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no trash on this drive. Delete &apos;%1&apos; permanently?</source>
        <translation>Il n&apos;y a pas de corbeille sur ce disque. Supprimer définitivement «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+9"/>
        <source>Not deleted: %1</source>
        <translation>Non supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleted permanently: %1</source>
        <translation>Supprimé définitivement&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t remove: %1</source>
        <translation>Impossible de supprimer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/browser/mainwindow.cpp" line="+74"/>
        <source>No portraits yet. Press Download to fetch your orders, or Open to add pictures.</source>
        <translation>Pas encore de portraits. Appuyez sur Télécharger pour récupérer vos commandes, ou sur Ouvrir pour ajouter des images.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No portraits yet</source>
        <translation>Pas encore de portraits</translation>
    </message>
    <message>
        <location filename="../src/ui/browser/mainwindow_history.cpp" line="+170"/>
        <location line="+15"/>
        <source>Reprint</source>
        <translation>Réimprimer</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>None of the portraits of this print is in the portrait folder any more: %1</source>
        <translation>Aucun des portraits de cette impression n’est plus dans le dossier des portraits : %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No longer in the portrait folder, left out: %1.</source>
        <translation>Plus dans le dossier des portraits, laissés de côté : %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed since they were printed (the new pictures print): %1.</source>
        <translation>Modifiés depuis leur impression (les nouvelles images seront imprimées) : %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 it was printed on is not installed any more; choose another one.</source>
        <translation>L’imprimante %1 utilisée n’est plus installée ; choisissez-en une autre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

Reprint anyway?</source>
        <translation>%1

Réimprimer quand même ?</translation>
    </message>
</context>
<context>
    <name>NetworkErrors</name>
    <message>
        <location filename="../src/core/download/networkerrors.cpp" line="-56"/>
        <source>the remote server refused the connection (the server is not accepting requests)</source>
        <translation>le serveur distant a refusé la connexion (il n&apos;accepte pas de requêtes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>le serveur distant a fermé la connexion prématurément, avant que toute la réponse soit reçue et traitée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote host name was not found (invalid hostname)</source>
        <translation>le nom de l&apos;hôte distant est introuvable (nom d&apos;hôte non valide)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the connection to the remote server timed out</source>
        <translation>le délai de connexion au serveur distant a expiré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the operation was canceled via calls to abort() or close() before it was finished.</source>
        <translation>l&apos;opération a été annulée par abort() ou close() avant d&apos;être terminée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal should have been emitted.</source>
        <translation>la négociation SSL/TLS a échoué et le canal chiffré n&apos;a pas pu être établi. Le signal sslErrors() aurait dû être émis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection was broken due to disconnection from the network, however the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>la connexion a été interrompue par une déconnexion du réseau, mais le système passe à un autre point d&apos;accès. La requête doit être renvoyée et sera traitée dès que la connexion sera rétablie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>la connexion a été interrompue par une déconnexion du réseau ou l&apos;échec de son démarrage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the background request is not currently allowed due to platform policy.</source>
        <translation>la requête en arrière-plan n&apos;est pas autorisée actuellement par la politique de la plateforme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while following redirects, the maximum limit was reached. The limit is by default set to 50 or as set by QNetworkRequest::setMaxRedirectsAllowed(). (This value was introduced in 5.6.)</source>
        <translation>en suivant les redirections, la limite maximale a été atteinte. Elle vaut 50 par défaut ou la valeur fixée par QNetworkRequest::setMaxRedirectsAllowed(). (Cette valeur a été introduite dans la version 5.6.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>while following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http). (This value was introduced in 5.6.)</source>
        <translation>en suivant les redirections, l&apos;API d&apos;accès réseau a détecté une redirection d&apos;un protocole chiffré (https) vers un protocole non chiffré (http). (Cette valeur a été introduite dans la version 5.6.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the proxy server was refused (the proxy server is not accepting requests)</source>
        <translation>la connexion au serveur mandataire a été refusée (il n&apos;accepte pas de requêtes)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the proxy server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>le serveur mandataire a fermé la connexion prématurément, avant que toute la réponse soit reçue et traitée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the proxy host name was not found (invalid proxy hostname)</source>
        <translation>le nom de l&apos;hôte mandataire est introuvable (nom non valide)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the connection to the proxy timed out or the proxy did not reply in time to the request sent</source>
        <translation>le délai de connexion au mandataire a expiré ou il n&apos;a pas répondu à temps à la requête</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the proxy requires authentication in order to honour the request but did not accept any credentials offered (if any)</source>
        <translation>le mandataire exige une authentification mais n&apos;a accepté aucun des identifiants proposés (le cas échéant)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the access to the remote content was denied (similar to HTTP error 403)</source>
        <translation>l&apos;accès au contenu distant a été refusé (comme l&apos;erreur HTTP 403)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the operation requested on the remote content is not permitted</source>
        <translation>l&apos;opération demandée sur le contenu distant n&apos;est pas permise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote content was not found at the server (similar to HTTP error 404)</source>
        <translation>le contenu distant est introuvable sur le serveur (comme l&apos;erreur HTTP 404)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote server requires authentication to serve the content but the credentials provided were not accepted (if any)</source>
        <translation>le serveur distant exige une authentification pour ce contenu mais n&apos;a pas accepté les identifiants fournis (le cas échéant)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>la requête devait être renvoyée, mais cela a échoué, par exemple parce que les données à envoyer n&apos;ont pas pu être relues.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>la requête n&apos;a pas pu aboutir en raison d&apos;un conflit avec l&apos;état actuel de la ressource.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the requested resource is no longer available at the server.</source>
        <translation>la ressource demandée n&apos;est plus disponible sur le serveur.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>le serveur a rencontré une condition inattendue qui l&apos;a empêché de satisfaire la requête.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server does not support the functionality required to fulfill the request.</source>
        <translation>le serveur ne prend pas en charge la fonctionnalité nécessaire à la requête.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server is unable to handle the request at this time.</source>
        <translation>le serveur ne peut pas traiter la requête pour le moment.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Network Access API cannot honor the request because the protocol is not known</source>
        <translation>l&apos;API d&apos;accès réseau ne peut pas traiter la requête car le protocole est inconnu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the requested operation is invalid for this protocol</source>
        <translation>l&apos;opération demandée n&apos;est pas valide pour ce protocole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown network-related error was detected</source>
        <translation>une erreur réseau inconnue a été détectée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown proxy-related error was detected</source>
        <translation>une erreur inconnue liée au mandataire a été détectée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown error related to the remote content was detected</source>
        <translation>une erreur inconnue liée au contenu distant a été détectée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)</source>
        <translation>une rupture de protocole a été détectée (erreur d&apos;analyse, réponses non valides ou inattendues, etc.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown error related to the server response was detected</source>
        <translation>une erreur inconnue liée à la réponse du serveur a été détectée</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unlisted error</source>
        <translation>erreur non répertoriée</translation>
    </message>
</context>
<context>
    <name>OrderList</name>
    <message>
        <location filename="../src/core/orders/orderlist.cpp" line="+169"/>
        <source>The header names no picture column (&quot;picture&quot;, &quot;file&quot;, &quot;subject&quot; or &quot;subject id&quot;).</source>
        <translation>L’en-tête ne nomme aucune colonne d’image («&#xa0;picture&#xa0;», «&#xa0;file&#xa0;», «&#xa0;subject&#xa0;» ou «&#xa0;subject id&#xa0;»).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The header names neither a &quot;package&quot; column nor a size column (&quot;16x20&quot;, &quot;11x14&quot;, &quot;8x10&quot;, &quot;5x7&quot;).</source>
        <translation>L’en-tête ne nomme ni colonne «&#xa0;package&#xa0;» ni colonne de format («&#xa0;16x20&#xa0;», «&#xa0;11x14&#xa0;», «&#xa0;8x10&#xa0;», «&#xa0;5x7&#xa0;»).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty: the first line must name the columns.</source>
        <translation>Le fichier est vide&#xa0;: la première ligne doit nommer les colonnes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No picture given.</source>
        <translation>Aucune image indiquée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; names no portrait of the folder.</source>
        <translation>«&#xa0;%1&#xa0;» ne désigne aucun portrait du dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; names %2 portraits; give the file name.</source>
        <translation>«&#xa0;%1&#xa0;» désigne %2 portraits&#xa0;; indiquez le nom du fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown package &quot;%1&quot;.</source>
        <translation>Forfait inconnu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bad count &quot;%1&quot; for %2: a whole number from 0 to 99 is needed.</source>
        <translation>Nombre incorrect «&#xa0;%1&#xa0;» pour %2&#xa0;: un nombre entier de 0 à 99 est attendu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More than 99 prints of %1 for %2 with the lines before.</source>
        <translation>Plus de 99 tirages en %1 pour %2 avec les lignes précédentes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No prints ordered.</source>
        <translation>Aucun tirage commandé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A quoted field is not closed.</source>
        <translation>Un champ entre guillemets n’est pas fermé.</translation>
    </message>
</context>
<context>
    <name>PackagePicker</name>
    <message>
        <location filename="../src/forms/packagepicker.ui" line="+29"/>
        <source>Pac&amp;kage:</source>
        <translation>For&amp;fait :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;New…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rena&amp;me…</source>
        <translation>Reno&amp;mmer…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R&amp;emove</source>
        <translation>Suppri&amp;mer</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/packagepicker.cpp" line="+33"/>
        <source>No package</source>
        <translation>Aucun forfait</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New package</source>
        <translation>Nouveau forfait</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name of the package with the counts shown:</source>
        <translation>Nom du forfait avec les quantités affichées :</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+6"/>
        <source>Rename package</source>
        <translation>Renommer le forfait</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>New name of the package:</source>
        <translation>Nouveau nom du forfait :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is a package of that name already.</source>
        <translation>Un forfait de ce nom existe déjà.</translation>
    </message>
</context>
<context>
    <name>PaperUsage</name>
    <message>
        <location filename="../src/core/printing/paperusage.cpp" line="+50"/>
        <source>Roll %1 in × %2 in, 1 page</source>
        <translation>Rouleau %1 po × %2 po, 1 page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll %1 in × %2 in, %3 pages</source>
        <translation>Rouleau %1 po × %2 po, %3 pages</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 sheet of %1, %2 % covered</source>
        <translation>1 feuille %1, %2 % couverte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sheets of %2, %3 % covered</source>
        <translation>%1 feuilles %2, %3 % couvertes</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Roll %1 in</source>
        <translation>Rouleau %1 po</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 po</translation>
    </message>
</context>
<context>
    <name>PasswordVault</name>
    <message>
        <location filename="../src/ui/settings/passwordvault.cpp" line="+61"/>
        <source>it did not answer within %1 seconds</source>
        <translation>il n’a pas répondu dans les %1 secondes</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The saved password could not be opened with the key in %1.</source>
        <translation>Le mot de passe enregistré n’a pas pu être ouvert avec la clé de %1.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no reason given</source>
        <translation>sans raison indiquée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved password could not be read from the keyring: %1.</source>
        <translation>Le mot de passe enregistré n’a pas pu être lu dans le trousseau : %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unlock the keyring (or start its service) and start the program again, or enter the password again in the Settings dialog.</source>
        <translation>Déverrouillez le trousseau (ou démarrez son service) et relancez le programme, ou saisissez de nouveau le mot de passe dans la boîte de dialogue Paramètres.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <location filename="../src/core/picture/picturereader.cpp" line="+346"/>
        <source>it is not a picture</source>
        <translation>ce n&apos;est pas une image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its picture format is not supported</source>
        <translation>format d&apos;image non pris en charge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is too large for memory</source>
        <translation>trop grande pour la mémoire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is too complex to show</source>
        <translation>trop complexe pour être affichée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot show %1: %2.</source>
        <translation>Impossible d&apos;afficher %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: its colour profile is damaged; shown as sRGB.</source>
        <translation>%1 : son profil de couleur est endommagé ; affiché en sRGB.</translation>
    </message>
</context>
<context>
    <name>PortraitScene</name>
    <message>
        <location filename="../src/ui/preview/portraitscene.cpp" line="+270"/>
        <source>5:4 frame</source>
        <translation>cadre 5:4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4:5 frame</source>
        <translation>cadre 4:5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 trim moved up</source>
        <translation>coupe %1 déplacée vers le haut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 trim moved down</source>
        <translation>coupe %1 déplacée vers le bas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 trim moved left</source>
        <translation>coupe %1 déplacée vers la gauche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 trim moved right</source>
        <translation>coupe %1 déplacée vers la droite</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Crop %1 × %2 of %3 × %4</source>
        <translation>Recadrage %1 × %2 sur %3 × %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, crop %2 × %3 of %4 × %5</source>
        <translation>%1, recadrage %2 × %3 sur %4 × %5</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../src/forms/printdialog.ui" line="+14"/>
        <source>Print Center</source>
        <translation>Centre d&apos;impression</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select the number of portraits you want to print.</source>
        <translation>Choisissez le nombre de portraits à imprimer.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Pa&amp;ge 1 of 2</source>
        <translation>Pa&amp;ge 1 sur 2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+23"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Printe&amp;r:</source>
        <translation>Imp&amp;rimante&#xa0;:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Media &amp;unit:</source>
        <translation>&amp;Unité du support&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inch</source>
        <translation>pouces</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media &amp;type:</source>
        <translation>&amp;Type de support&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>sheets</source>
        <translation>feuilles</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll</source>
        <translation>rouleau</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media &amp;width:</source>
        <translation>&amp;Largeur du support&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Media &amp;height</source>
        <translation>&amp;Hauteur du support</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Hor&amp;z alignment</source>
        <translation>Alignement hori&amp;zontal</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+29"/>
        <source>center</source>
        <translation>centré</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Vert alignment</source>
        <translation>Alignement &amp;vertical</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>High detail</source>
        <translation>Haute définition</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sharpening:</source>
        <translation>Netteté :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High</source>
        <translation>Forte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paper surface</source>
        <translation>Surface du papier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Glossy</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Matte</source>
        <translation>Mat</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Borderless</source>
        <translation>Sans marges</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Portraits</source>
        <translation>Portraits</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>1&amp;6&quot;x20&quot;:</source>
        <translation>1&amp;6&quot;x20&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>1&amp;1&quot;x14&quot;:</source>
        <translation>1&amp;1&quot;x14&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;8&quot;x10&quot;:</source>
        <translation>&amp;8&quot;x10&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;5&quot;x7&quot;:</source>
        <translation>&amp;5&quot;x7&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>16&quot;x20&quot; print resolution</source>
        <translation>Résolution d&apos;impression 16&quot;x20&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>11&quot;x14&quot; print resolution</source>
        <translation>Résolution d&apos;impression 11&quot;x14&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>8&quot;x10&quot; print resolution</source>
        <translation>Résolution d&apos;impression 8&quot;x10&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5&quot;x7&quot; print resolution</source>
        <translation>Résolution d&apos;impression 5&quot;x7&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>La&amp;yout:</source>
        <translation>Dispo&amp;sition :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>As described</source>
        <translation>Comme décrit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save paper</source>
        <translation>Économiser le papier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paper used</source>
        <translation>Papier utilisé</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sh&amp;ow guide</source>
        <translation>Affi&amp;cher le guide</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print a colour target…</source>
        <translation>Imprimer une mire de couleurs…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print &amp;dialog</source>
        <translation>&amp;Dialogue d&apos;impression</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print now!</source>
        <translation>&amp;Imprimer maintenant&#xa0;!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printdialog.cpp" line="+85"/>
        <location line="+136"/>
        <source>Custom size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Media size is too small to fit the largest portrait.</source>
        <translation>Le support est trop petit pour le plus grand portrait.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no portrait to print. Choose a portrait in the main window first.</source>
        <translation>Il n&apos;y a aucun portrait à imprimer. Choisissez d&apos;abord un portrait dans la fenêtre principale.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading the picture…</source>
        <translation>Lecture de l’image…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;b&gt;No printer is installed.&lt;/b&gt; To add one, open the printer settings of your system (on most desktops: Settings, then Printers), add the printer there and open the Print Center again. Until then, &lt;i&gt;Print dialog&lt;/i&gt; can print to a PDF file.</source>
        <translation>&lt;b&gt;Aucune imprimante n&apos;est installée.&lt;/b&gt; Pour en ajouter une, ouvrez les réglages d&apos;impression de votre système (sur la plupart des bureaux&#xa0;: Paramètres, puis Imprimantes), ajoutez-y l&apos;imprimante et rouvrez le Centre d&apos;impression. D&apos;ici là, &lt;i&gt;Dialogue d&apos;impression&lt;/i&gt; peut imprimer dans un fichier PDF.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No printer is installed. Print dialog can print to a PDF file.</source>
        <translation>Aucune imprimante n&apos;est installée. Dialogue d&apos;impression peut imprimer dans un fichier PDF.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer &quot;%1&quot; is not installed. Choose another printer in the list, or in Print dialog.</source>
        <translation>L&apos;imprimante « %1 » n&apos;est pas installée. Choisissez une autre imprimante dans la liste, ou dans Dialogue d&apos;impression.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer is chosen. Choose one in the list, or in Print dialog.</source>
        <translation>Aucune imprimante n&apos;est choisie. Choisissez-en une dans la liste, ou dans Dialogue d&apos;impression.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No pages</source>
        <translation>Aucune page</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 (not installed)</source>
        <translation>%1 (non installée)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;The printer &quot;%1&quot; is not installed.&lt;/b&gt; It printed your last run. Choose another printer above, or add it again in the printer settings of your system (on most desktops: Settings, then Printers).</source>
        <translation>&lt;b&gt;L&apos;imprimante « %1 » n&apos;est pas installée.&lt;/b&gt; C&apos;est elle qui a imprimé la dernière fois. Choisissez une autre imprimante ci-dessus, ou ajoutez-la de nouveau dans les réglages d&apos;impression de votre système (sur la plupart des bureaux : Paramètres, puis Imprimantes).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 feeds at most %2 %3 of roll per page: the portraits are planned on pages that long.</source>
        <translation>%1 n&apos;entraîne pas plus de %2 %3 de rouleau par page : les portraits sont répartis sur des pages de cette longueur.</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printdialog_output.cpp" line="+34"/>
        <source>Prints at %1 ppi</source>
        <translation>Imprime à %1 ppp</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Printable width %1 in</source>
        <translation>Largeur imprimable %1 in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printable area %1 x %2 in</source>
        <translation>Zone imprimable %1 x %2 in</translation>
    </message>
</context>
<context>
    <name>PrintHistoryWindow</name>
    <message>
        <location filename="../src/forms/printhistorywindow.ui" line="+14"/>
        <location line="+96"/>
        <source>Print history</source>
        <translation>Historique d’impression</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait, order or printer</source>
        <translation>Portrait, commande ou imprimante</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>F&amp;rom</source>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;To</source>
        <translation>&amp;Au</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All states</source>
        <translation>Tous les états</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printed</source>
        <translation>Imprimé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed or refused</source>
        <translation>Échoué ou refusé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Still printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>&amp;Reprint</source>
        <translation>&amp;Réimprimer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <location filename="../src/ui/ledger/printhistorywindow.cpp" line="+82"/>
        <source>Reading the print history…</source>
        <translation>Lecture de l’historique d’impression…</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n runs</source>
        <translation>
            <numerusform>%n impression</numerusform>
            <numerusform>%n impressions</numerusform>
        </translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+25"/>
        <source>Export print history</source>
        <translation>Exporter l’historique d’impression</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The print history could not be written to %1.</source>
        <translation>L’historique d’impression n’a pas pu être écrit dans %1.</translation>
    </message>
</context>
<context>
    <name>PrintJobWatcher</name>
    <message>
        <location filename="../src/ui/printing/printjobwatcher.cpp" line="+35"/>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location line="+268"/>
        <location line="+9"/>
        <source>Print again?</source>
        <translation>Imprimer de nouveau ?</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This picture was printed for this order before:
%1
Print it again?</source>
        <translation>Cette image a déjà été imprimée pour cette commande :
%1
L’imprimer à nouveau ?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This order is still printing on %1. Print it again?</source>
        <translation>Cette commande est encore en cours d&apos;impression sur %1. L&apos;imprimer de nouveau ?</translation>
    </message>
</context>
<context>
    <name>PrintLedgerTexts</name>
    <message numerus="yes">
        <location filename="../src/core/ledger/printledger.cpp" line="+29"/>
        <source>Print history offline: %n entries waiting</source>
        <translation>
            <numerusform>Historique d’impression hors ligne : %n entrée en attente</numerusform>
            <numerusform>Historique d’impression hors ligne : %n entrées en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintPackages</name>
    <message>
        <location filename="../src/core/printing/printpackages.cpp" line="+22"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>PrintQueuePane</name>
    <message>
        <location filename="../src/forms/printqueuepane.ui" line="+14"/>
        <source>Print queue</source>
        <translation>File d&apos;attente d&apos;impression</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print jobs on the queue</source>
        <translation>Travaux d&apos;impression en file d&apos;attente</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Job</source>
        <translation>Travail</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Keep the selected jobs on the queue until they are released</source>
        <translation>Retenir les travaux sélectionnés dans la file jusqu&apos;à ce qu&apos;ils soient libérés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hold</source>
        <translation>Retenir</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Let the selected held jobs print</source>
        <translation>Laisser s&apos;imprimer les travaux retenus sélectionnés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Take the selected jobs off the queue: they are not printed</source>
        <translation>Retirer les travaux sélectionnés de la file : ils ne sont pas imprimés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printqueuepane.cpp" line="+150"/>
        <source>Job %1 on %2</source>
        <translation>Travail %1 sur %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Held</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Part %1 of %2 was cancelled in the print queue.</source>
        <translation>La partie %1 sur %2 a été annulée dans la file d&apos;attente d&apos;impression.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled in the print queue.</source>
        <translation>Annulé dans la file d&apos;attente d&apos;impression.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print server does not answer: %1</source>
        <translation>Le serveur d&apos;impression ne répond pas&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No print jobs of this program are waiting.</source>
        <translation>Aucun travail d&apos;impression de ce programme n&apos;est en attente.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cancel the print job “%1” on %2? It will not be printed.</source>
        <translation>Annuler le travail d&apos;impression «&#xa0;%1&#xa0;» sur %2&#xa0;? Il ne sera pas imprimé.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Cancel %n print jobs? They will not be printed.</source>
        <translation>
            <numerusform>Annuler %n travail d&apos;impression&#xa0;? Il ne sera pas imprimé.</numerusform>
            <numerusform>Annuler %n travaux d&apos;impression&#xa0;? Ils ne seront pas imprimés.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel print jobs?</source>
        <translation>Annuler les travaux d&apos;impression&#xa0;?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no reason given</source>
        <translation>sans raison indiquée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be held: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être retenu&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be released: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être libéré&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be cancelled: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être annulé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PrintResolution</name>
    <message>
        <location filename="../src/ui/printing/resolutionlabels.cpp" line="+40"/>
        <source>%1 ppi</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only %1 pixels of the portrait per inch of paper: this size will print soft. A sharp print needs %2 ppi or more; choose a smaller size or a picture with more pixels.</source>
        <translation>Seulement %1 pixels du portrait par pouce de papier&#xa0;: à ce format, le tirage sera flou. Un tirage net demande %2&#xa0;ppp ou plus&#xa0;; choisissez un format plus petit ou une image de plus de pixels.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pixels of the portrait per inch of paper at this size.</source>
        <translation>%1 pixels du portrait par pouce de papier à ce format.</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <location filename="../src/core/printing/printjobtitle.cpp" line="+8"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Batch: 1 portrait</source>
        <translation>Lot&#xa0;: 1 portrait</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Batch: %n portraits</source>
        <translation>
            <numerusform>Lot&#xa0;: %n portrait</numerusform>
            <numerusform>Lot&#xa0;: %n portraits</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour target</source>
        <translation>Mire de couleurs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (part %2 of %3)</source>
        <translation>%1 (partie %2 sur %3)</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printrun.cpp" line="+300"/>
        <source>Printing failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing could not start. Nothing was printed.</source>
        <translation>L&apos;impression n&apos;a pas pu démarrer. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing on &quot;%1&quot; could not start. Nothing was printed.</source>
        <translation>L&apos;impression sur «&#xa0;%1&#xa0;» n&apos;a pas pu démarrer. Rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not printed</source>
        <translation>Non imprimé</translation>
    </message>
</context>
<context>
    <name>PrinterColour</name>
    <message>
        <location filename="../src/core/printing/printercolour.cpp" line="+23"/>
        <source>The printer profile %1 is gone: prints go without colour conversion, as with None.</source>
        <translation>Le profil d&apos;imprimante %1 a disparu : l&apos;impression se fait sans conversion des couleurs, comme avec « Aucun ».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer profile %1 cannot be used (it is no RGB printer profile): prints go without colour conversion, as with None.</source>
        <translation>Le profil d&apos;imprimante %1 est inutilisable (ce n&apos;est pas un profil d&apos;imprimante RVB) : l&apos;impression se fait sans conversion des couleurs, comme avec « Aucun ».</translation>
    </message>
</context>
<context>
    <name>PrinterColourRow</name>
    <message>
        <location filename="../src/forms/printercolourrow.ui" line="+29"/>
        <source>Co&amp;lour:</source>
        <translation>Cou&amp;leur :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Rendering &amp;intent:</source>
        <translation>&amp;Intention de rendu :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Perceptual</source>
        <translation>Perceptuelle</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relative colorimetric</source>
        <translation>Colorimétrie relative</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Black point compensation</source>
        <translation>Compensation du point &amp;noir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft proof</source>
        <translation>Épreuve écran</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gamut warning</source>
        <translation>Alerte de gamme</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer profile problem</source>
        <translation>Problème de profil d&apos;imprimante</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printercolourrow.cpp" line="+26"/>
        <location line="+18"/>
        <source>Printer profile</source>
        <translation>Profil d&apos;imprimante</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ICC profiles (*.icc *.icm *.ICC *.ICM)</source>
        <translation>Profils ICC (*.icc *.icm *.ICC *.ICM)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>None — the printer manages colour</source>
        <translation>Aucun — l&apos;imprimante gère les couleurs</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
</context>
<context>
    <name>PrinterListDelegate</name>
    <message>
        <location filename="../src/ui/printing/printerlistdelegate.cpp" line="+7"/>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../src/forms/settingsdialog.ui" line="+14"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Account ID:</source>
        <translation>&amp;Identifiant du compte&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Po&amp;rtrait folder:</source>
        <translation>Dossier des po&amp;rtraits&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Choose the portrait folder</source>
        <translation>Choisir le dossier des portraits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Show appication &amp;menu</source>
        <translation>Afficher le menu de l&apos;a&amp;pplication</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Confirm file &amp;deletion</source>
        <translation>Confirmer la &amp;suppression des fichiers</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show print &amp;instructions</source>
        <translation>Afficher les ins&amp;tructions d&apos;impression</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show crop frame</source>
        <translation>Afficher le cadre de recadrage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Advanced print dialog</source>
        <translation>Dialogue d&apos;impression avancé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print cutting frames</source>
        <translation>Imprimer les traits de coupe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Landscape frame for landscape pictures</source>
        <translation>Cadre paysage pour les images en paysage</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dim the picture outside the frame</source>
        <translation>Assombrir l’image hors du cadre</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Studio&apos;s shared print history</source>
        <translation>Historique d&apos;impression partagé du studio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A PostgreSQL server on which the studio&apos;s stations keep one print history</source>
        <translation>Un serveur PostgreSQL sur lequel les postes du studio tiennent un même historique d&apos;impression</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;veur&#xa0;:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None: this station keeps its own history</source>
        <translation>Aucun&#xa0;: ce poste tient son propre historique</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data&amp;base:</source>
        <translation>&amp;Base de données&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pass&amp;word:</source>
        <translation>Mot &amp;de passe&#xa0;:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/ui/config/settingsdialog.cpp" line="+58"/>
        <location line="+35"/>
        <source>Unavailable: the saved password could not be read</source>
        <translation>Indisponible : le mot de passe enregistré n’a pas pu être lu</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Select a Portrait directory</source>
        <translation>Choisir le dossier des portraits</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Open configuration</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Can&apos;t open for reading: %1</source>
        <translation>Impossible d&apos;ouvrir en lecture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import failed: the file holds a value of type %1, which is not imported.</source>
        <translation>Échec de l’importation : le fichier contient une valeur de type %1, qui n’est pas importée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration imported</source>
        <translation>Configuration importée</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Save configuration as</source>
        <translation>Enregistrer la configuration sous</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open for writing: %1</source>
        <translation>Impossible d&apos;ouvrir en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Configuration exportrted</source>
        <translation>Configuration exportée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
</context>
<context>
    <name>SimplePrintDialog</name>
    <message>
        <location filename="../src/forms/simpleprintdialog.ui" line="+14"/>
        <source>Print center</source>
        <translation>Centre d&apos;impression</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the number of portraits you want to print.</source>
        <translation>Choisissez le nombre de portraits à imprimer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer</source>
        <translation>Aucune imprimante</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1&amp;6&quot;x20&quot;:</source>
        <translation>1&amp;6&quot;x20&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>16&quot;x20&quot; print resolution</source>
        <translation>Résolution d&apos;impression 16&quot;x20&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;8&quot;x10&quot;:</source>
        <translation>&amp;8&quot;x10&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1&amp;1&quot;x14&quot;:</source>
        <translation>1&amp;1&quot;x14&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;5&quot;x7&quot;:</source>
        <translation>&amp;5&quot;x7&quot;&#xa0;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>8&quot;x10&quot; print resolution</source>
        <translation>Résolution d&apos;impression 8&quot;x10&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>11&quot;x14&quot; print resolution</source>
        <translation>Résolution d&apos;impression 11&quot;x14&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5&quot;x7&quot; print resolution</source>
        <translation>Résolution d&apos;impression 5&quot;x7&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>La&amp;yout:</source>
        <translation>Dispo&amp;sition :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>As described</source>
        <translation>Comme décrit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save paper</source>
        <translation>Économiser le papier</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Paper used</source>
        <translation>Papier utilisé</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/simpleprintdialog.cpp" line="+57"/>
        <source>&lt;b&gt;No printer is installed.&lt;/b&gt; To add one, open the printer settings of your system (on most desktops: Settings, then Printers), add the printer there and open this dialog again. Until then, &lt;i&gt;Print&lt;/i&gt; can print to a PDF file.</source>
        <translation>&lt;b&gt;Aucune imprimante n&apos;est installée.&lt;/b&gt; Pour en ajouter une, ouvrez les réglages d&apos;impression de votre système (sur la plupart des bureaux&#xa0;: Paramètres, puis Imprimantes), ajoutez-y l&apos;imprimante et rouvrez cette fenêtre. D&apos;ici là, &lt;i&gt;Imprimer&lt;/i&gt; peut imprimer dans un fichier PDF.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading the picture…</source>
        <translation>Lecture de l’image…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is no portrait to print. Choose a portrait in the main window first.</source>
        <translation>Il n&apos;y a aucun portrait à imprimer. Choisissez d&apos;abord un portrait dans la fenêtre principale.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Page size mismatch</source>
        <translation>Format de page inadapté</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The largest selected portrait does not fin on the selected media.</source>
        <translation>Le plus grand portrait choisi ne tient pas sur le support choisi.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The largest selected portrait does not fit on %1.</source>
        <translation>Le plus grand portrait choisi ne tient pas sur %1.</translation>
    </message>
</context>
<context>
    <name>lf::LedgerWorker</name>
    <message>
        <location filename="../src/core/ledger/printledger.cpp" line="+149"/>
        <source>The print history cannot be written (%1); entries are kept until it can.</source>
        <translation>L’historique d’impression ne peut pas être écrit (%1) ; les entrées sont gardées jusqu’à ce qu’il le puisse.</translation>
    </message>
</context>
<context>
    <name>lf::PrintHistoryModel</name>
    <message numerus="yes">
        <location filename="../src/core/ledger/printhistorymodel.cpp" line="+168"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 et %n autre</numerusform>
            <numerusform>%1 et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 on %2, from %3</source>
        <translation>%1 sur %2, depuis %3</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+17"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+11"/>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sizes</source>
        <translation>Formats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>Poste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
</context>
</TS>
