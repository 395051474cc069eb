<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../src/forms/aboutdialog.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/ui/about/aboutdialog.cpp" line="+29"/>
        <source>Visit: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General Information: %1</source>
        <translation>Allgemeine Auskünfte: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support: %1</source>
        <translation>Technischer Support: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toll Free: %1</source>
        <translation>Gebührenfrei: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local: %1</source>
        <translation>Ortsnetz: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fax: %1</source>
        <translation>Fax: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>Copyright © %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>BatchPrintDialog</name>
    <message>
        <location filename="../src/forms/batchprintdialog.ui" line="+14"/>
        <source>Print a batch</source>
        <translation>Stapel drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Choose how many prints of each portrait to make, or a package, and print them all in one run.</source>
        <translation>Wählen Sie, wie viele Abzüge jedes Porträts entstehen sollen, oder ein Paket, und drucken Sie alle in einem Lauf.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Portraits of the batch</source>
        <translation>Porträts des Stapels</translation>
    </message>
    <message>
        <location line="+26"/>
        <location filename="../src/ui/printing/batchprintdialog.cpp" line="+288"/>
        <source>No pages</source>
        <translation>Keine Seiten</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+3"/>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Paper used</source>
        <translation>Papierverbrauch</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>La&amp;yout:</source>
        <translation>Anord&amp;nung:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>As described</source>
        <translation>Wie beschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save paper</source>
        <translation>Papier sparen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Label each portrait</source>
        <translation>Jedes Porträt &amp;beschriften</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Medi&amp;um:</source>
        <translation>Medi&amp;um:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Media &amp;type:</source>
        <translation>Medien&amp;art:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media &amp;width:</source>
        <translation>Medien&amp;breite:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Media &amp;height:</source>
        <translation>Medien&amp;höhe:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Import orders…</source>
        <translation>Aufträge &amp;importieren…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Orders imported</source>
        <translation>Importierte Aufträge</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/batchprintdialog.cpp" line="-236"/>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>none chosen</source>
        <translation>keiner gewählt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printer: %1.</source>
        <translation>Drucker: %1.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 prints of %2</source>
        <translation>%1-Abzüge von %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No package</source>
        <translation>Kein Paket</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Package of %1</source>
        <translation>Paket für %1</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/batchprintdialog_orders.cpp" line="+43"/>
        <location line="+19"/>
        <location line="+5"/>
        <location line="+22"/>
        <source>Import orders</source>
        <translation>Aufträge importieren</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Order lists (*.csv *.txt);;All files (*)</source>
        <translation>Auftragslisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is too large for an order list (more than %2 MB).</source>
        <translation>%1 ist zu groß für eine Auftragsliste (mehr als %2 MB).</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>… and 1 more (see the details).</source>
        <translation>… und 1 weitere (siehe Details).</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>… and %n more (see the details).</source>
        <translation>
            <numerusform>… und %n weitere (siehe Details).</numerusform>
            <numerusform>… und %n weitere (siehe Details).</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 gives no order for the portraits of this folder.</source>
        <translation>%1 enthält keinen Auftrag für die Porträts dieses Ordners.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>1 line of %1 cannot be used.</source>
        <translation>1 Zeile von %1 ist nicht verwendbar.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n lines of %1 cannot be used.</source>
        <translation>
            <numerusform>%n Zeile von %1 ist nicht verwendbar.</numerusform>
            <numerusform>%n Zeilen von %1 sind nicht verwendbar.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The batch can take the other order; nothing prints until you press Print.</source>
        <translation>Der Stapel kann den anderen Auftrag übernehmen; gedruckt wird erst, wenn Sie auf Drucken klicken.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>The batch can take the other %n orders; nothing prints until you press Print.</source>
        <translation>
            <numerusform>Der Stapel kann %n weiteren Auftrag übernehmen; gedruckt wird erst, wenn Sie auf Drucken klicken.</numerusform>
            <numerusform>Der Stapel kann die anderen %n Aufträge übernehmen; gedruckt wird erst, wenn Sie auf Drucken klicken.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Fill the batch</source>
        <translation>Stapel &amp;füllen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>1 order from %1</source>
        <translation>1 Auftrag aus %1</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n orders from %1</source>
        <translation>
            <numerusform>%n Auftrag aus %1</numerusform>
            <numerusform>%n Aufträge aus %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1, order %2</source>
        <translation>%1, Auftrag %2</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1: %2 does not fit %3; choose a %2 medium or remove it</source>
        <translation>%1: %2 passt nicht auf %3; wählen Sie ein Medium für %2 oder entfernen Sie es</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media size is too small to fit the largest portrait.</source>
        <translation>Das Medium ist zu klein für das größte Porträt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(and 1 more portrait with a size that does not fit)</source>
        <translation>(und 1 weiteres Porträt mit einer Größe, die nicht passt)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>(and %n more portraits with a size that does not fit)</source>
        <translation>
            <numerusform>(und %n weiteres Porträt mit einer Größe, die nicht passt)</numerusform>
            <numerusform>(und %n weitere Porträts mit einer Größe, die nicht passt)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/printing/batchprintdialog.cpp" line="+142"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ColourTarget</name>
    <message>
        <location filename="../src/core/printing/colourtarget.cpp" line="+21"/>
        <source>The colour target %1 cannot be read.</source>
        <translation>Das Farbtarget %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The colour target (%1 x %2 inches) is larger than the medium.</source>
        <translation>Das Farbtarget (%1 x %2 Zoll) ist größer als das Medium.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Colour targets (*.tif *.tiff *.png *.TIF *.TIFF *.PNG)</source>
        <translation>Farbtargets (*.tif *.tiff *.png *.TIF *.TIFF *.PNG)</translation>
    </message>
</context>
<context>
    <name>ColourTargetRun</name>
    <message>
        <location filename="../src/ui/printing/colourtargetrun.cpp" line="+15"/>
        <source>Print a colour target</source>
        <translation>Farbtarget drucken</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Colour target</source>
        <translation>Farbtarget</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <location filename="../src/forms/downloaddialog.ui" line="+14"/>
        <source>Download files</source>
        <translation>Dateien herunterladen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Below are files available for download from Lumenfold. Select the files you want to download and press Download.</source>
        <translation>Hier stehen die Dateien, die Lumenfold zum Herunterladen bereithält. Wählen Sie die gewünschten Dateien aus und klicken Sie auf „Herunterladen“.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Files available for download</source>
        <translation>Zum Herunterladen verfügbare Dateien</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Order ID</source>
        <translation>Auftragsnr.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File ID</source>
        <translation>Datei-ID</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Uploaded</source>
        <translation>Hochgeladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last download</source>
        <translation>Zuletzt geladen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Download chain</source>
        <translation>Download-Kette</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Progress of the current file</source>
        <translation>Fortschritt der aktuellen Datei</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Progress of all the files</source>
        <translation>Fortschritt aller Dateien</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Files, bytes and time left</source>
        <translation>Dateien, Bytes und verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Messages</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Download</source>
        <translation>Herunter&amp;laden</translation>
    </message>
    <message>
        <location filename="../src/core/download/networkerrors.cpp" line="+64"/>
        <source>
Error #%1, %2.
</source>
        <translation>
Fehler Nr. %1, %2.
</translation>
    </message>
    <message>
        <location filename="../src/ui/download/downloaddialog.cpp" line="+170"/>
        <source>Connection to the server is not possible because SSL is not available on the client.
Please contact technical support.
</source>
        <translation>Keine Verbindung zum Server möglich, weil SSL auf diesem Rechner nicht verfügbar ist.
Bitte wenden Sie sich an den technischen Support.
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SSL library build version: %1
</source>
        <translation>SSL-Bibliothek, Version beim Erstellen: %1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SSL library run-time version: %1
</source>
        <translation>SSL-Bibliothek, Version zur Laufzeit: %1
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Portrait directory: %1
does not exist or isn&apos;t accessible.
Open the Settings dialog and select an existing directory.
</source>
        <translation>Der Porträtordner %1
existiert nicht oder ist nicht zugänglich.
Öffnen Sie die Einstellungen und wählen Sie einen vorhandenen Ordner.
</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The service address %1 is not an https address, so the login is not sent.
</source>
        <translation>Die Dienstadresse %1 ist keine https-Adresse, daher wird die Anmeldung nicht gesendet.
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Requesting the list of available files...</source>
        <translation>Liste der verfügbaren Dateien wird angefordert...</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>Error writing file: </source>
        <translation>Fehler beim Schreiben der Datei: </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>There are no files to download.</source>
        <translation>Es gibt keine Dateien zum Herunterladen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file is checked: check the files to download, then press Download.</source>
        <translation>Keine Datei ist ausgewählt: Wählen Sie die herunterzuladenden Dateien aus und drücken Sie dann „Herunterladen“.</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>1 file downloaded.</source>
        <translation>1 Datei heruntergeladen.</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n files downloaded.</source>
        <translation>
            <numerusform>%n Datei heruntergeladen.</numerusform>
            <numerusform>%n Dateien heruntergeladen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 file downloaded, %1 failed.</source>
        <translation>1 Datei heruntergeladen, %1 fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n files downloaded, %1 failed.</source>
        <translation>
            <numerusform>%n Datei heruntergeladen, %1 fehlgeschlagen.</numerusform>
            <numerusform>%n Dateien heruntergeladen, %1 fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-29"/>
        <source>Downloading file %1 of %2</source>
        <translation>Datei %1 von %2 wird heruntergeladen</translation>
    </message>
    <message>
        <location line="-114"/>
        <source>Received... 100%</source>
        <translation>Empfangen... 100%</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The transfer of %1 ended after %2 bytes, but the file list gives its size as %3 (at least %4 bytes). The file was not saved.</source>
        <translation>Die Übertragung von %1 endete nach %2 Bytes, die Dateiliste nennt aber eine Größe von %3 (mindestens %4 Bytes). Die Datei wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Downloaded... %1%</source>
        <translation>Heruntergeladen... %1%</translation>
    </message>
    <message>
        <location line="-210"/>
        <source>Refused to download %1: only https addresses are accepted.</source>
        <translation>Herunterladen von %1 abgelehnt: Nur https-Adressen sind zulässig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+103"/>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Error opening file for writing: </source>
        <translation>Fehler beim Öffnen der Datei zum Schreiben: </translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Downloading %1</source>
        <translation>%1 wird heruntergeladen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>file 1 of 1</source>
        <translation>Datei 1 von 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>file %1 of %2</source>
        <translation>Datei %1 von %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>working out the time left</source>
        <translation>verbleibende Zeit wird ermittelt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about 1 second left</source>
        <translation>noch etwa 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>about %n seconds left</source>
        <translation>
            <numerusform>noch etwa %n Sekunde</numerusform>
            <numerusform>noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>about 1 minute left</source>
        <translation>noch etwa 1 Minute</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>about %n minutes left</source>
        <translation>
            <numerusform>noch etwa %n Minute</numerusform>
            <numerusform>noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>about %n hours left</source>
        <translation>
            <numerusform>noch etwa %n Stunde</numerusform>
            <numerusform>noch etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+116"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../src/forms/downloaddialog.ui" line="-99"/>
        <location filename="../src/ui/download/downloaddialog.cpp" line="-47"/>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <location filename="../src/ui/download/downloaddialog.cpp" line="+0"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
</context>
<context>
    <name>FileListParser</name>
    <message>
        <location filename="../src/core/download/filelistparser.cpp" line="+27"/>
        <source>The file entry %1 has no %2 tag.</source>
        <translation>Der Dateieintrag %1 hat kein %2-Tag.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file entry %1 has a malformed value under %2 tag.</source>
        <translation>Der Dateieintrag %1 hat einen fehlerhaften Wert im Tag %2.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>The account number or password is incorrect.</source>
        <translation>Die Kontonummer oder das Passwort ist falsch.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot find &lt;FILELISTRESPONSE&gt;</source>
        <translation>&lt;FILELISTRESPONSE&gt; nicht gefunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is no files available for download.</source>
        <translation>Es sind keine Dateien zum Herunterladen verfügbar.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The file entry %1 has &lt;SUBJECTNAME&gt; without CDATA tag but this parser requites it.</source>
        <translation>Der Dateieintrag %1 enthält &lt;SUBJECTNAME&gt; ohne CDATA-Abschnitt, der aber erforderlich ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file entry %1 has CDATA tag but but no ]]</source>
        <translation>Der Dateieintrag %1 hat einen CDATA-Abschnitt, aber kein ]]</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <location filename="../src/ui/app/help.cpp" line="+73"/>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 could not be opened: the desktop has no program to show it. Open it with a PDF viewer.</source>
        <translation>%1 konnte nicht geöffnet werden: Die Arbeitsumgebung hat kein Programm, um sie anzuzeigen. Öffnen Sie sie mit einem PDF-Betrachter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Guide not found</source>
        <translation>Anleitung nicht gefunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The guide was not found. It was looked for as:
%1

It is installed with the program: installing the program again puts it back.</source>
        <translation>Die Anleitung wurde nicht gefunden. Gesucht wurde nach:
%1

Sie wird mit dem Programm installiert: Eine erneute Installation des Programms stellt sie wieder her.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neither the help page %1 nor the guide %2 could be opened.</source>
        <translation>Weder die Hilfeseite %1 noch die Anleitung %2 konnte geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>JobState</name>
    <message>
        <location filename="../src/core/printing/jobstate.cpp" line="+122"/>
        <source>out of paper</source>
        <translation>kein Papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper needed</source>
        <translation>Papier benötigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper jam</source>
        <translation>Papierstau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper low</source>
        <translation>wenig Papier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>paper tray missing</source>
        <translation>Papierfach fehlt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cover open</source>
        <translation>Abdeckung offen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>door open</source>
        <translation>Klappe offen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of ink</source>
        <translation>keine Tinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ink low</source>
        <translation>wenig Tinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>waste ink tank full</source>
        <translation>Resttintenbehälter voll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of toner</source>
        <translation>kein Toner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not answering</source>
        <translation>antwortet nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>connecting to the printer</source>
        <translation>Verbindung zum Drucker wird aufgebaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no room left for jobs</source>
        <translation>kein Platz mehr für Aufträge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>until released</source>
        <translation>bis zur Freigabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled by a user</source>
        <translation>von einem Benutzer abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled by an operator</source>
        <translation>von einem Bediener abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled at the printer</source>
        <translation>am Drucker abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stopped by the printing system</source>
        <translation>vom Drucksystem abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer could not read the pages</source>
        <translation>der Drucker konnte die Seiten nicht lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer cannot print these pages</source>
        <translation>der Drucker kann diese Seiten nicht drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer cannot read this kind of document</source>
        <translation>der Drucker kann diese Art Dokument nicht lesen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The printer %1 is not accepting jobs (%2). Nothing was printed.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an (%2). Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 is not accepting jobs. Nothing was printed.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer %1 is not installed any more. Nothing was printed.</source>
        <translation>Der Drucker %1 ist nicht mehr eingerichtet. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer %1 did not let you print%2. Nothing was printed.</source>
        <translation>Der Drucker %1 hat Ihnen das Drucken nicht erlaubt%2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The print server of %1 cannot be reached%2. Nothing was printed.</source>
        <translation>Der Druckserver von %1 ist nicht erreichbar%2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 took no job. Nothing was printed.</source>
        <translation>Der Drucker %1 hat keinen Auftrag angelegt. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printer %1 refused the job%2. Nothing was printed.</source>
        <translation>Der Drucker %1 hat den Auftrag abgelehnt%2. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To print there, let the printer accept jobs again in the system&apos;s printer settings (on most desktops: Settings, then Printers), or choose another printer.</source>
        <translation>Um dort zu drucken, lassen Sie den Drucker in den Druckereinstellungen des Systems wieder Aufträge annehmen (auf den meisten Desktops: Einstellungen, dann Drucker), oder wählen Sie einen anderen Drucker.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose another printer, or add this one again in the system&apos;s printer settings.</source>
        <translation>Wählen Sie einen anderen Drucker, oder richten Sie diesen in den Druckereinstellungen des Systems wieder ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ask whoever looks after the printer for the right to print on it.</source>
        <translation>Bitten Sie die Person, die den Drucker betreut, um die Berechtigung, darauf zu drucken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check that the print server is running and can be reached, then print again.</source>
        <translation>Prüfen Sie, ob der Druckserver läuft und erreichbar ist, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check the printer in the system&apos;s printer settings, then print again.</source>
        <translation>Prüfen Sie den Drucker in den Druckereinstellungen des Systems, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <comment>a cause: what the printer said</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer is not accepting jobs</source>
        <translation>der Drucker nimmt keine Aufträge an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the printer is not installed any more</source>
        <translation>der Drucker ist nicht mehr installiert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the printer did not let you print</source>
        <translation>der Drucker hat Ihnen das Drucken nicht erlaubt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the print server cannot be reached</source>
        <translation>der Druckserver ist nicht erreichbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the printer took no job for part %1</source>
        <translation>der Drucker hat für Teil %1 keinen Auftrag angenommen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the printer refused part %1</source>
        <translation>der Drucker hat Teil %1 abgelehnt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>part %1 of %2</source>
        <translation>Teil %1 von %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>parts %1 and %2 of %3</source>
        <translation>Teile %1 und %2 von %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 went to %2.</source>
        <translation>%1 ging an %2.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>On %1, %2 went to the printer; %3 did not (%4).</source>
        <translation>Auf %1 ging %2 an den Drucker; %3 nicht (%4).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Printing 1 page on %1…</source>
        <translation>1 Seite wird auf %1 gedruckt …</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Printing %n pages on %1…</source>
        <translation>
            <numerusform>%n Seite wird auf %1 gedruckt …</numerusform>
            <numerusform>%n Seiten werden auf %1 gedruckt …</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Printed on %1: 1 page</source>
        <translation>Gedruckt auf %1: 1 Seite</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Printed on %1: %n pages</source>
        <translation>
            <numerusform>Gedruckt auf %1: %n Seite</numerusform>
            <numerusform>Gedruckt auf %1: %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+53"/>
        <source>The print job on %1 is held%2. Release it in the printer&apos;s queue in the system&apos;s printer settings (on most desktops: Settings, then Printers).</source>
        <translation>Der Druckauftrag auf %1 wird angehalten%2. Geben Sie ihn in der Warteschlange des Druckers in den Druckereinstellungen des Systems frei (auf den meisten Desktops: Einstellungen, dann Drucker).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing on %1 has stopped%2. See to the printer, then resume it in the system&apos;s printer settings (on most desktops: Settings, then Printers).</source>
        <translation>Der Druck auf %1 ist angehalten%2. Sehen Sie nach dem Drucker und setzen Sie ihn dann in den Druckereinstellungen des Systems fort (auf den meisten Desktops: Einstellungen, dann Drucker).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is waiting%2. See to the printer; printing goes on by itself.</source>
        <translation>%1 wartet%2. Sehen Sie nach dem Drucker; der Druck geht dann von selbst weiter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is paused%2: the portraits wait. Resume the printer in the system&apos;s printer settings (on most desktops: Settings, then Printers).</source>
        <translation>%1 ist pausiert%2: Die Porträts warten. Setzen Sie den Drucker in den Druckereinstellungen des Systems fort (auf den meisten Desktops: Einstellungen, dann Drucker).</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 was removed before it printed the portraits. Choose another printer, then print again.</source>
        <translation>%1 wurde entfernt, bevor die Porträts gedruckt waren. Wählen Sie einen anderen Drucker, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the printer was removed</source>
        <translation>der Drucker wurde entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 did not print the portraits%2. Check the printer, then print again.</source>
        <translation>%1 hat die Porträts nicht gedruckt%2. Prüfen Sie den Drucker, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 printed none of the %2 parts%3. Check the printer, then print again.</source>
        <translation>%1 hat keinen der %2 Teile gedruckt%3. Prüfen Sie den Drucker, und drucken Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, %2 printed; %3 did not%4. Print the missing portraits again.</source>
        <translation>Auf %1 wurde %2 gedruckt; %3 nicht%4. Drucken Sie die fehlenden Porträts erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be reached: check that it is on and connected. The job waits.</source>
        <translation>%1 ist nicht erreichbar: Prüfen Sie, ob er eingeschaltet und verbunden ist. Der Auftrag wartet.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The print server of %1 does not answer, so whether the portraits print is not known. Check that the print server is running and can be reached.</source>
        <translation>Der Druckserver von %1 antwortet nicht, daher ist nicht bekannt, ob die Porträts gedruckt werden. Prüfen Sie, ob der Druckserver läuft und erreichbar ist.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not accepting jobs%1</source>
        <translation>nimmt keine Aufträge an%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>paused%1</source>
        <translation>pausiert%1</translation>
    </message>
</context>
<context>
    <name>LedgerStore</name>
    <message>
        <location filename="../src/core/ledger/ledgerstore.cpp" line="+244"/>
        <source>The print history %1 cannot be used and cannot be set aside.</source>
        <translation>Der Druckverlauf %1 kann nicht verwendet und nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The print history was a link; it was set aside as %1 and a new one begun.</source>
        <translation>Der Druckverlauf war eine Verknüpfung; sie wurde als %1 beiseitegelegt und ein neuer Verlauf begonnen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The print history could not be read (it is damaged); it was set aside as %1 and a new one begun.</source>
        <translation>Der Druckverlauf konnte nicht gelesen werden (er ist beschädigt); er wurde als %1 beiseitegelegt und ein neuer begonnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The print history was written by a newer version of the program; it was set aside as %1 and a new one begun.</source>
        <translation>Der Druckverlauf stammt von einer neueren Programmversion; er wurde als %1 beiseitegelegt und ein neuer begonnen.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The studio&apos;s print history on %1 cannot be reached: %2</source>
        <translation>Der Druckverlauf des Studios auf %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The studio&apos;s print history on %1 was made by a newer version of the program; this station keeps its prints to itself until it is updated.</source>
        <translation>Der Druckverlauf des Studios auf %1 stammt von einer neueren Programmversion; dieser Arbeitsplatz behält seine Drucke für sich, bis er aktualisiert ist.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>The print history was made by a newer version of the program.</source>
        <translation>Der Druckverlauf stammt von einer neueren Programmversion.</translation>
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
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Refused</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Printed: %1 on %2, %3</source>
        <translation>Gedruckt: %1 auf %2, %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Not printed: %1 on %2, %3</source>
        <translation>Nicht gedruckt: %1 auf %2, %3</translation>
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
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="-512"/>
        <location line="+614"/>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <location line="-565"/>
        <location line="+490"/>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <location line="-441"/>
        <location line="+453"/>
        <source>Print a &amp;batch…</source>
        <translation>&amp;Stapel drucken…</translation>
    </message>
    <message>
        <location line="-404"/>
        <source>Every print on record, with reprint (Ctrl+Shift+H)</source>
        <translation>Jeder Druck verzeichnet, mit erneutem Druck (Strg+Umschalt+H)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+425"/>
        <source>Print his&amp;tory…</source>
        <translation>Druck&amp;verlauf…</translation>
    </message>
    <message>
        <location line="-379"/>
        <location line="+394"/>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <location line="-350"/>
        <source>Portrait preview</source>
        <translation>Porträtvorschau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current portrait and its crop frame</source>
        <translation>Das aktuelle Porträt mit seinem Zuschnittrahmen</translation>
    </message>
    <message>
        <location line="+78"/>
        <location line="+206"/>
        <source>&amp;Download</source>
        <translation>Herunter&amp;laden</translation>
    </message>
    <message>
        <location line="-157"/>
        <location line="+232"/>
        <source>D&amp;elete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <location line="-200"/>
        <source>Turn the crop frame between upright 4:5 and landscape 5:4 (R)</source>
        <translation>Den Zuschnittrahmen zwischen hochkant 4:5 und quer 5:4 drehen (R)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tur&amp;n frame</source>
        <translation>Rahmen d&amp;rehen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Your orders:</source>
        <translation>Ihre Aufträge:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your orders</source>
        <translation>Ihre Aufträge</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+182"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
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
        <translation>Aufträge &amp;importieren…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Print &amp;queue</source>
        <translation>Druck&amp;warteschlange</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the print jobs waiting on the queue</source>
        <translation>Die Druckaufträge in der Warteschlange zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+Shift+J</source>
        <translation>Ctrl+Shift+J</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Every print on record, with reprint</source>
        <translation>Jeder Druck verzeichnet, mit erneutem Druck</translation>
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
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read the portrait folder again</source>
        <translation>Den Porträtordner neu einlesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset &amp;crop</source>
        <translation>&amp;Zuschnitt zurücksetzen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the crop frame back where it started</source>
        <translation>Den Zuschnittrahmen an seinen Anfang zurücksetzen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Turn frame</source>
        <translation>Rahmen &amp;drehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turn the crop frame between upright 4:5 and landscape 5:4</source>
        <translation>Den Zuschnittrahmen zwischen hochkant 4:5 und quer 5:4 drehen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Always show tri&amp;ms</source>
        <translation>Besc&amp;hnitte immer zeigen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show where 11x14 and 5x7 prints trim the frame, whatever the counts</source>
        <translation>Zeigen, wo Abzüge in 11x14 und 5x7 den Rahmen beschneiden, unabhängig von den Anzahlen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>S&amp;witch trim</source>
        <translation>Beschnitt &amp;wechseln</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choose which trim Alt and the arrow keys move</source>
        <translation>Wählen, welchen Beschnitt Alt mit den Pfeiltasten verschiebt</translation>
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
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../src/ui/browser/mainwindow_addremove.cpp" line="+48"/>
        <source>Configuration problem</source>
        <translation>Konfigurationsproblem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The portrait directory does not exist or is not writable:
</source>
        <translation>Der Porträtordner existiert nicht oder ist nicht beschreibbar:
</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select an Image File</source>
        <translation>Bilddatei auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Images (%1);;All files (*.*)</source>
        <translation>Bilder (%1);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Please confirm deletion of the following files:
</source>
        <translation>Bitte bestätigen Sie das Löschen der folgenden Dateien:
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please confirm deletion of the following file:
</source>
        <translation>Bitte bestätigen Sie das Löschen der folgenden Datei:
</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+20"/>
        <location line="+8"/>
        <source>Deleting files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Moved to the trash: %1</source>
        <translation>In den Papierkorb verschoben: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t move &apos;%1&apos; to the trash: the folder is read-only.</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden: Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no trash on this drive. Delete &apos;%1&apos; permanently?</source>
        <translation>Auf diesem Laufwerk gibt es keinen Papierkorb. &apos;%1&apos; endgültig löschen?</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+9"/>
        <source>Not deleted: %1</source>
        <translation>Nicht gelöscht: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Deleted permanently: %1</source>
        <translation>Endgültig gelöscht: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Can&apos;t remove: %1</source>
        <translation>Entfernen nicht möglich: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/browser/mainwindow.cpp" line="+74"/>
        <source>No portraits yet. Press Download to fetch your orders, or Open to add pictures.</source>
        <translation>Noch keine Porträts. Drücken Sie „Herunterladen“, um Ihre Aufträge zu holen, oder „Öffnen“, um Bilder hinzuzufügen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No portraits yet</source>
        <translation>Noch keine Porträts</translation>
    </message>
    <message>
        <location filename="../src/ui/browser/mainwindow_history.cpp" line="+170"/>
        <location line="+15"/>
        <source>Reprint</source>
        <translation>Erneut drucken</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>None of the portraits of this print is in the portrait folder any more: %1</source>
        <translation>Keines der Porträts dieses Drucks ist mehr im Porträtordner: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No longer in the portrait folder, left out: %1.</source>
        <translation>Nicht mehr im Porträtordner, ausgelassen: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Changed since they were printed (the new pictures print): %1.</source>
        <translation>Seit dem Druck geändert (gedruckt werden die neuen Bilder): %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The printer %1 it was printed on is not installed any more; choose another one.</source>
        <translation>Der Drucker %1, auf dem gedruckt wurde, ist nicht mehr installiert; wählen Sie einen anderen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1

Reprint anyway?</source>
        <translation>%1

Trotzdem erneut drucken?</translation>
    </message>
</context>
<context>
    <name>NetworkErrors</name>
    <message>
        <location filename="../src/core/download/networkerrors.cpp" line="-56"/>
        <source>the remote server refused the connection (the server is not accepting requests)</source>
        <translation>der entfernte Server hat die Verbindung abgelehnt (der Server nimmt keine Anfragen an)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>der entfernte Server hat die Verbindung vorzeitig geschlossen, bevor die ganze Antwort empfangen und verarbeitet war</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote host name was not found (invalid hostname)</source>
        <translation>der Name des entfernten Rechners wurde nicht gefunden (ungültiger Rechnername)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the connection to the remote server timed out</source>
        <translation>die Zeit für die Verbindung zum entfernten Server ist abgelaufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the operation was canceled via calls to abort() or close() before it was finished.</source>
        <translation>der Vorgang wurde mit abort() oder close() abgebrochen, bevor er beendet war.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the SSL/TLS handshake failed and the encrypted channel could not be established. The sslErrors() signal should have been emitted.</source>
        <translation>der SSL/TLS-Handshake ist fehlgeschlagen, und der verschlüsselte Kanal konnte nicht aufgebaut werden. Das Signal sslErrors() hätte gesendet werden sollen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection was broken due to disconnection from the network, however the system has initiated roaming to another access point. The request should be resubmitted and will be processed as soon as the connection is re-established.</source>
        <translation>die Verbindung wurde durch eine Trennung vom Netz unterbrochen, das System wechselt jedoch zu einem anderen Zugangspunkt. Die Anfrage sollte erneut gesendet werden und wird bearbeitet, sobald die Verbindung wiederhergestellt ist.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the connection was broken due to disconnection from the network or failure to start the network.</source>
        <translation>die Verbindung wurde durch eine Trennung vom Netz oder einen Fehler beim Starten des Netzes unterbrochen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the background request is not currently allowed due to platform policy.</source>
        <translation>die Anfrage im Hintergrund ist nach den Regeln der Plattform derzeit nicht erlaubt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>while following redirects, the maximum limit was reached. The limit is by default set to 50 or as set by QNetworkRequest::setMaxRedirectsAllowed(). (This value was introduced in 5.6.)</source>
        <translation>beim Folgen von Weiterleitungen wurde die Höchstzahl erreicht. Sie beträgt 50 oder den mit QNetworkRequest::setMaxRedirectsAllowed() gesetzten Wert. (Dieser Wert wurde in 5.6 eingeführt.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>while following redirects, the network access API detected a redirect from a encrypted protocol (https) to an unencrypted one (http). (This value was introduced in 5.6.)</source>
        <translation>beim Folgen von Weiterleitungen wurde eine Weiterleitung von einem verschlüsselten Protokoll (https) zu einem unverschlüsselten (http) erkannt. (Dieser Wert wurde in 5.6 eingeführt.)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the connection to the proxy server was refused (the proxy server is not accepting requests)</source>
        <translation>die Verbindung zum Proxyserver wurde abgelehnt (der Proxyserver nimmt keine Anfragen an)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the proxy server closed the connection prematurely, before the entire reply was received and processed</source>
        <translation>der Proxyserver hat die Verbindung vorzeitig geschlossen, bevor die ganze Antwort empfangen und verarbeitet war</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the proxy host name was not found (invalid proxy hostname)</source>
        <translation>der Name des Proxyrechners wurde nicht gefunden (ungültiger Proxyname)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the connection to the proxy timed out or the proxy did not reply in time to the request sent</source>
        <translation>die Zeit für die Verbindung zum Proxy ist abgelaufen, oder der Proxy hat nicht rechtzeitig auf die Anfrage geantwortet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the proxy requires authentication in order to honour the request but did not accept any credentials offered (if any)</source>
        <translation>der Proxy verlangt eine Anmeldung, hat aber die angebotenen Zugangsdaten (falls vorhanden) nicht angenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the access to the remote content was denied (similar to HTTP error 403)</source>
        <translation>der Zugriff auf den entfernten Inhalt wurde verweigert (wie HTTP-Fehler 403)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the operation requested on the remote content is not permitted</source>
        <translation>der verlangte Vorgang am entfernten Inhalt ist nicht erlaubt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote content was not found at the server (similar to HTTP error 404)</source>
        <translation>der entfernte Inhalt wurde auf dem Server nicht gefunden (wie HTTP-Fehler 404)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the remote server requires authentication to serve the content but the credentials provided were not accepted (if any)</source>
        <translation>der entfernte Server verlangt für den Inhalt eine Anmeldung, hat die angegebenen Zugangsdaten (falls vorhanden) aber nicht angenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the request needed to be sent again, but this failed for example because the upload data could not be read a second time.</source>
        <translation>die Anfrage musste erneut gesendet werden, was fehlschlug, etwa weil die zu sendenden Daten nicht ein zweites Mal gelesen werden konnten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the request could not be completed due to a conflict with the current state of the resource.</source>
        <translation>die Anfrage konnte wegen eines Konflikts mit dem aktuellen Zustand der Ressource nicht ausgeführt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the requested resource is no longer available at the server.</source>
        <translation>die angeforderte Ressource ist auf dem Server nicht mehr verfügbar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server encountered an unexpected condition which prevented it from fulfilling the request.</source>
        <translation>auf dem Server ist ein unerwarteter Zustand aufgetreten, der die Ausführung der Anfrage verhindert hat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server does not support the functionality required to fulfill the request.</source>
        <translation>der Server unterstützt die für die Anfrage nötige Funktion nicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the server is unable to handle the request at this time.</source>
        <translation>der Server kann die Anfrage derzeit nicht bearbeiten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the Network Access API cannot honor the request because the protocol is not known</source>
        <translation>die Netzzugriffsschnittstelle kann die Anfrage nicht ausführen, weil das Protokoll unbekannt ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the requested operation is invalid for this protocol</source>
        <translation>der verlangte Vorgang ist für dieses Protokoll ungültig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown network-related error was detected</source>
        <translation>ein unbekannter Netzwerkfehler wurde erkannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown proxy-related error was detected</source>
        <translation>ein unbekannter Proxyfehler wurde erkannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown error related to the remote content was detected</source>
        <translation>ein unbekannter Fehler beim entfernten Inhalt wurde erkannt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)</source>
        <translation>eine Störung des Protokolls wurde erkannt (Lesefehler, ungültige oder unerwartete Antworten usw.)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an unknown error related to the server response was detected</source>
        <translation>ein unbekannter Fehler in der Antwort des Servers wurde erkannt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unlisted error</source>
        <translation>nicht aufgeführter Fehler</translation>
    </message>
</context>
<context>
    <name>OrderList</name>
    <message>
        <location filename="../src/core/orders/orderlist.cpp" line="+169"/>
        <source>The header names no picture column (&quot;picture&quot;, &quot;file&quot;, &quot;subject&quot; or &quot;subject id&quot;).</source>
        <translation>Die Kopfzeile nennt keine Bildspalte („picture“, „file“, „subject“ oder „subject id“).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The header names neither a &quot;package&quot; column nor a size column (&quot;16x20&quot;, &quot;11x14&quot;, &quot;8x10&quot;, &quot;5x7&quot;).</source>
        <translation>Die Kopfzeile nennt weder eine Spalte „package“ noch eine Größenspalte („16x20“, „11x14“, „8x10“, „5x7“).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The file is empty: the first line must name the columns.</source>
        <translation>Die Datei ist leer: Die erste Zeile muss die Spalten nennen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No picture given.</source>
        <translation>Kein Bild angegeben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; names no portrait of the folder.</source>
        <translation>„%1“ nennt kein Porträt des Ordners.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; names %2 portraits; give the file name.</source>
        <translation>„%1“ nennt %2 Porträts; geben Sie den Dateinamen an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unknown package &quot;%1&quot;.</source>
        <translation>Unbekanntes Paket „%1“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bad count &quot;%1&quot; for %2: a whole number from 0 to 99 is needed.</source>
        <translation>Ungültige Anzahl „%1“ für %2: Eine ganze Zahl von 0 bis 99 ist nötig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More than 99 prints of %1 for %2 with the lines before.</source>
        <translation>Mit den Zeilen davor mehr als 99 Abzüge in %1 für %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No prints ordered.</source>
        <translation>Keine Abzüge bestellt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A quoted field is not closed.</source>
        <translation>Ein Feld in Anführungszeichen ist nicht geschlossen.</translation>
    </message>
</context>
<context>
    <name>PackagePicker</name>
    <message>
        <location filename="../src/forms/packagepicker.ui" line="+29"/>
        <source>Pac&amp;kage:</source>
        <translation>Pa&amp;ket:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&amp;New…</source>
        <translation>&amp;Neu…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Rena&amp;me…</source>
        <translation>Umbe&amp;nennen…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>R&amp;emove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/packagepicker.cpp" line="+33"/>
        <source>No package</source>
        <translation>Kein Paket</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New package</source>
        <translation>Neues Paket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name of the package with the counts shown:</source>
        <translation>Name des Pakets mit den angezeigten Anzahlen:</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+6"/>
        <source>Rename package</source>
        <translation>Paket umbenennen</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>New name of the package:</source>
        <translation>Neuer Name des Pakets:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>There is a package of that name already.</source>
        <translation>Es gibt bereits ein Paket dieses Namens.</translation>
    </message>
</context>
<context>
    <name>PaperUsage</name>
    <message>
        <location filename="../src/core/printing/paperusage.cpp" line="+50"/>
        <source>Roll %1 in × %2 in, 1 page</source>
        <translation>Rolle %1 in × %2 in, 1 Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll %1 in × %2 in, %3 pages</source>
        <translation>Rolle %1 in × %2 in, %3 Seiten</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>1 sheet of %1, %2 % covered</source>
        <translation>1 Blatt %1, %2 % bedeckt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 sheets of %2, %3 % covered</source>
        <translation>%1 Blätter %2, %3 % bedeckt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Roll %1 in</source>
        <translation>Rolle %1 in</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 × %2 in</source>
        <translation>%1 × %2 in</translation>
    </message>
</context>
<context>
    <name>PasswordVault</name>
    <message>
        <location filename="../src/ui/settings/passwordvault.cpp" line="+61"/>
        <source>it did not answer within %1 seconds</source>
        <translation>er hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>The saved password could not be opened with the key in %1.</source>
        <translation>Das gespeicherte Passwort konnte mit dem Schlüssel in %1 nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no reason given</source>
        <translation>ohne Angabe eines Grundes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The saved password could not be read from the keyring: %1.</source>
        <translation>Das gespeicherte Passwort konnte nicht aus dem Schlüsselbund gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Unlock the keyring (or start its service) and start the program again, or enter the password again in the Settings dialog.</source>
        <translation>Entsperren Sie den Schlüsselbund (oder starten Sie seinen Dienst) und starten Sie das Programm neu, oder geben Sie das Passwort im Einstellungsdialog erneut ein.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <location filename="../src/core/picture/picturereader.cpp" line="+346"/>
        <source>it is not a picture</source>
        <translation>keine Bilddatei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its picture format is not supported</source>
        <translation>Bildformat wird nicht unterstützt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is too large for memory</source>
        <translation>zu groß für den Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is too complex to show</source>
        <translation>zu komplex für die Anzeige</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot show %1: %2.</source>
        <translation>%1 kann nicht angezeigt werden: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: its colour profile is damaged; shown as sRGB.</source>
        <translation>%1: Das Farbprofil ist beschädigt; als sRGB angezeigt.</translation>
    </message>
</context>
<context>
    <name>PortraitScene</name>
    <message>
        <location filename="../src/ui/preview/portraitscene.cpp" line="+270"/>
        <source>5:4 frame</source>
        <translation>Rahmen 5:4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>4:5 frame</source>
        <translation>Rahmen 4:5</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 trim moved up</source>
        <translation>Beschnitt %1 nach oben verschoben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 trim moved down</source>
        <translation>Beschnitt %1 nach unten verschoben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 trim moved left</source>
        <translation>Beschnitt %1 nach links verschoben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 trim moved right</source>
        <translation>Beschnitt %1 nach rechts verschoben</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Crop %1 × %2 of %3 × %4</source>
        <translation>Zuschnitt %1 × %2 von %3 × %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, crop %2 × %3 of %4 × %5</source>
        <translation>%1, Zuschnitt %2 × %3 von %4 × %5</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <location filename="../src/forms/printdialog.ui" line="+14"/>
        <source>Print Center</source>
        <translation>Druckcenter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Select the number of portraits you want to print.</source>
        <translation>Wählen Sie aus, wie viele Porträts gedruckt werden sollen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Pa&amp;ge 1 of 2</source>
        <translation>Sei&amp;te 1 von 2</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+3"/>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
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
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Printe&amp;r:</source>
        <translation>D&amp;rucker:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Media &amp;unit:</source>
        <translation>Medien&amp;einheit:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>points</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media &amp;type:</source>
        <translation>Medien&amp;art:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>sheets</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>roll</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Media &amp;width:</source>
        <translation>Medien&amp;breite:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Media &amp;height</source>
        <translation>Medien&amp;höhe</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Hor&amp;z alignment</source>
        <translation>Hori&amp;zontale Ausrichtung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+29"/>
        <source>center</source>
        <translation>mittig</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Vert alignment</source>
        <translation>&amp;Vertikale Ausrichtung</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>High detail</source>
        <translation>Hohe Detailtreue</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sharpening:</source>
        <translation>Schärfen:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Low</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>High</source>
        <translation>Stark</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Paper surface</source>
        <translation>Papieroberfläche</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Glossy</source>
        <translation>Glänzend</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Matte</source>
        <translation>Matt</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Borderless</source>
        <translation>Randlos</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Portraits</source>
        <translation>Porträts</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>1&amp;6&quot;x20&quot;:</source>
        <translation>1&amp;6&quot;x20&quot;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>1&amp;1&quot;x14&quot;:</source>
        <translation>1&amp;1&quot;x14&quot;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;8&quot;x10&quot;:</source>
        <translation>&amp;8&quot;x10&quot;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;5&quot;x7&quot;:</source>
        <translation>&amp;5&quot;x7&quot;:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>16&quot;x20&quot; print resolution</source>
        <translation>Druckauflösung 16&quot;x20&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>11&quot;x14&quot; print resolution</source>
        <translation>Druckauflösung 11&quot;x14&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>8&quot;x10&quot; print resolution</source>
        <translation>Druckauflösung 8&quot;x10&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5&quot;x7&quot; print resolution</source>
        <translation>Druckauflösung 5&quot;x7&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>La&amp;yout:</source>
        <translation>Anord&amp;nung:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>As described</source>
        <translation>Wie beschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save paper</source>
        <translation>Papier sparen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Paper used</source>
        <translation>Papierverbrauch</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Sh&amp;ow guide</source>
        <translation>An&amp;leitung zeigen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print a colour target…</source>
        <translation>Farbtarget drucken…</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print &amp;dialog</source>
        <translation>Druck&amp;dialog</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Print now!</source>
        <translation>Jetzt dr&amp;ucken!</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printdialog.cpp" line="+85"/>
        <location line="+136"/>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Media size is too small to fit the largest portrait.</source>
        <translation>Das Medium ist zu klein für das größte Porträt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There is no portrait to print. Choose a portrait in the main window first.</source>
        <translation>Es gibt kein Porträt zum Drucken. Wählen Sie zuerst im Hauptfenster ein Porträt aus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading the picture…</source>
        <translation>Das Bild wird gelesen…</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&lt;b&gt;No printer is installed.&lt;/b&gt; To add one, open the printer settings of your system (on most desktops: Settings, then Printers), add the printer there and open the Print Center again. Until then, &lt;i&gt;Print dialog&lt;/i&gt; can print to a PDF file.</source>
        <translation>&lt;b&gt;Es ist kein Drucker eingerichtet.&lt;/b&gt; Öffnen Sie die Druckereinstellungen Ihres Systems (auf den meisten Desktops: Einstellungen, dann Drucker), fügen Sie dort den Drucker hinzu und öffnen Sie das Druckcenter erneut. Bis dahin kann &lt;i&gt;Druckdialog&lt;/i&gt; in eine PDF-Datei drucken.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No printer is installed. Print dialog can print to a PDF file.</source>
        <translation>Es ist kein Drucker eingerichtet. Druckdialog kann in eine PDF-Datei drucken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printer &quot;%1&quot; is not installed. Choose another printer in the list, or in Print dialog.</source>
        <translation>Der Drucker „%1“ ist nicht eingerichtet. Wählen Sie einen anderen Drucker in der Liste oder im Druckdialog.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No printer is chosen. Choose one in the list, or in Print dialog.</source>
        <translation>Es ist kein Drucker gewählt. Wählen Sie einen in der Liste oder im Druckdialog.</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No pages</source>
        <translation>Keine Seiten</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>%1 (not installed)</source>
        <translation>%1 (nicht eingerichtet)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;b&gt;The printer &quot;%1&quot; is not installed.&lt;/b&gt; It printed your last run. Choose another printer above, or add it again in the printer settings of your system (on most desktops: Settings, then Printers).</source>
        <translation>&lt;b&gt;Der Drucker „%1“ ist nicht eingerichtet.&lt;/b&gt; Auf ihm wurde zuletzt gedruckt. Wählen Sie oben einen anderen Drucker, oder richten Sie ihn in den Druckereinstellungen Ihres Systems wieder ein (auf den meisten Desktops: Einstellungen, dann Drucker).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 feeds at most %2 %3 of roll per page: the portraits are planned on pages that long.</source>
        <translation>%1 zieht höchstens %2 %3 Rolle je Seite ein: Die Porträts werden auf Seiten dieser Länge geplant.</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printdialog_output.cpp" line="+34"/>
        <source>Prints at %1 ppi</source>
        <translation>Druckt mit %1 ppi</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Printable width %1 in</source>
        <translation>Bedruckbare Breite %1 in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printable area %1 x %2 in</source>
        <translation>Bedruckbarer Bereich %1 x %2 in</translation>
    </message>
</context>
<context>
    <name>PrintHistoryWindow</name>
    <message>
        <location filename="../src/forms/printhistorywindow.ui" line="+14"/>
        <location line="+96"/>
        <source>Print history</source>
        <translation>Druckverlauf</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Portrait, order or printer</source>
        <translation>Porträt, Auftrag oder Drucker</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>F&amp;rom</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>All states</source>
        <translation>Alle Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printed</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Failed or refused</source>
        <translation>Fehlgeschlagen oder abgelehnt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Still printing</source>
        <translation>Wird noch gedruckt</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>&amp;Reprint</source>
        <translation>&amp;Erneut drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Export…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <location filename="../src/ui/ledger/printhistorywindow.cpp" line="+82"/>
        <source>Reading the print history…</source>
        <translation>Druckverlauf wird gelesen…</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n runs</source>
        <translation>
            <numerusform>%n Druckauftrag</numerusform>
            <numerusform>%n Druckaufträge</numerusform>
        </translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+25"/>
        <source>Export print history</source>
        <translation>Druckverlauf exportieren</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The print history could not be written to %1.</source>
        <translation>Der Druckverlauf konnte nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PrintJobWatcher</name>
    <message>
        <location filename="../src/ui/printing/printjobwatcher.cpp" line="+35"/>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+268"/>
        <location line="+9"/>
        <source>Print again?</source>
        <translation>Erneut drucken?</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>This picture was printed for this order before:
%1
Print it again?</source>
        <translation>Dieses Bild wurde für diesen Auftrag schon gedruckt:
%1
Erneut drucken?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This order is still printing on %1. Print it again?</source>
        <translation>Dieser Auftrag wird noch auf %1 gedruckt. Erneut drucken?</translation>
    </message>
</context>
<context>
    <name>PrintLedgerTexts</name>
    <message numerus="yes">
        <location filename="../src/core/ledger/printledger.cpp" line="+29"/>
        <source>Print history offline: %n entries waiting</source>
        <translation>
            <numerusform>Druckverlauf offline: %n Eintrag wartet</numerusform>
            <numerusform>Druckverlauf offline: %n Einträge warten</numerusform>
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
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>nothing</source>
        <translation>nichts</translation>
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
        <translation>Druckwarteschlange</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print jobs on the queue</source>
        <translation>Druckaufträge in der Warteschlange</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Job</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Keep the selected jobs on the queue until they are released</source>
        <translation>Die gewählten Aufträge in der Warteschlange halten, bis sie freigegeben werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hold</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Let the selected held jobs print</source>
        <translation>Die gewählten angehaltenen Aufträge drucken lassen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Release</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Take the selected jobs off the queue: they are not printed</source>
        <translation>Die gewählten Aufträge aus der Warteschlange nehmen: Sie werden nicht gedruckt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printqueuepane.cpp" line="+150"/>
        <source>Job %1 on %2</source>
        <translation>Auftrag %1 auf %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Held</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing</source>
        <translation>Wird gedruckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Part %1 of %2 was cancelled in the print queue.</source>
        <translation>Teil %1 von %2 wurde in der Druckwarteschlange abgebrochen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled in the print queue.</source>
        <translation>In der Druckwarteschlange abgebrochen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The print server does not answer: %1</source>
        <translation>Der Druckserver antwortet nicht: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No print jobs of this program are waiting.</source>
        <translation>Keine Druckaufträge dieses Programms warten.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Cancel the print job “%1” on %2? It will not be printed.</source>
        <translation>Den Druckauftrag „%1“ auf %2 abbrechen? Er wird nicht gedruckt.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Cancel %n print jobs? They will not be printed.</source>
        <translation>
            <numerusform>%n Druckauftrag abbrechen? Er wird nicht gedruckt.</numerusform>
            <numerusform>%n Druckaufträge abbrechen? Sie werden nicht gedruckt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel print jobs?</source>
        <translation>Druckaufträge abbrechen?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no reason given</source>
        <translation>ohne Angabe von Gründen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be held: %2</source>
        <translation>„%1“ konnte nicht angehalten werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be released: %2</source>
        <translation>„%1“ konnte nicht freigegeben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>“%1” could not be cancelled: %2</source>
        <translation>„%1“ konnte nicht abgebrochen werden: %2</translation>
    </message>
</context>
<context>
    <name>PrintResolution</name>
    <message>
        <location filename="../src/ui/printing/resolutionlabels.cpp" line="+40"/>
        <source>%1 ppi</source>
        <translation>%1 ppi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only %1 pixels of the portrait per inch of paper: this size will print soft. A sharp print needs %2 ppi or more; choose a smaller size or a picture with more pixels.</source>
        <translation>Nur %1 Pixel des Porträts pro Zoll Papier: In dieser Größe wird der Druck unscharf. Ein scharfer Druck braucht %2 ppi oder mehr; wählen Sie eine kleinere Größe oder ein Bild mit mehr Pixeln.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 pixels of the portrait per inch of paper at this size.</source>
        <translation>%1 Pixel des Porträts pro Zoll Papier in dieser Größe.</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <location filename="../src/core/printing/printjobtitle.cpp" line="+8"/>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Batch: 1 portrait</source>
        <translation>Stapel: 1 Porträt</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>Batch: %n portraits</source>
        <translation>
            <numerusform>Stapel: %n Porträt</numerusform>
            <numerusform>Stapel: %n Porträts</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Colour target</source>
        <translation>Farbtarget</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 (part %2 of %3)</source>
        <translation>%1 (Teil %2 von %3)</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printrun.cpp" line="+300"/>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Printing could not start. Nothing was printed.</source>
        <translation>Der Druck konnte nicht gestartet werden. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing on &quot;%1&quot; could not start. Nothing was printed.</source>
        <translation>Der Druck auf „%1“ konnte nicht gestartet werden. Es wurde nichts gedruckt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
</context>
<context>
    <name>PrinterColour</name>
    <message>
        <location filename="../src/core/printing/printercolour.cpp" line="+23"/>
        <source>The printer profile %1 is gone: prints go without colour conversion, as with None.</source>
        <translation>Das Druckerprofil %1 ist nicht mehr vorhanden: Gedruckt wird ohne Farbumrechnung, wie mit „Keins“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The printer profile %1 cannot be used (it is no RGB printer profile): prints go without colour conversion, as with None.</source>
        <translation>Das Druckerprofil %1 kann nicht verwendet werden (es ist kein RGB-Druckerprofil): Gedruckt wird ohne Farbumrechnung, wie mit „Keins“.</translation>
    </message>
</context>
<context>
    <name>PrinterColourRow</name>
    <message>
        <location filename="../src/forms/printercolourrow.ui" line="+29"/>
        <source>Co&amp;lour:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Rendering &amp;intent:</source>
        <translation>Re&amp;ndering-Intent:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Perceptual</source>
        <translation>Wahrnehmungsorientiert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Relative colorimetric</source>
        <translation>Relativ farbmetrisch</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Black point compensation</source>
        <translation>&amp;Tiefenkompensierung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Soft proof</source>
        <translation>Softproof</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Gamut warning</source>
        <translation>Farbumfang-Warnung</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printer profile problem</source>
        <translation>Problem mit dem Druckerprofil</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/printercolourrow.cpp" line="+26"/>
        <location line="+18"/>
        <source>Printer profile</source>
        <translation>Druckerprofil</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ICC profiles (*.icc *.icm *.ICC *.ICM)</source>
        <translation>ICC-Profile (*.icc *.icm *.ICC *.ICM)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>None — the printer manages colour</source>
        <translation>Keins – der Drucker steuert die Farbe</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Other…</source>
        <translation>Andere…</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Account ID:</source>
        <translation>&amp;Konto-ID:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Po&amp;rtrait folder:</source>
        <translation>Po&amp;rträtordner:</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+3"/>
        <source>Choose the portrait folder</source>
        <translation>Porträtordner auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Show appication &amp;menu</source>
        <translation>Anwendungs&amp;menü anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Confirm file &amp;deletion</source>
        <translation>&amp;Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show print &amp;instructions</source>
        <translation>Druck&amp;hinweise anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Show crop frame</source>
        <translation>Zuschnittrahmen anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Advanced print dialog</source>
        <translation>Erweiterter Druckdialog</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Print cutting frames</source>
        <translation>Schneidrahmen drucken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Landscape frame for landscape pictures</source>
        <translation>Querformatrahmen für Bilder im Querformat</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dim the picture outside the frame</source>
        <translation>Bild außerhalb des Rahmens abdunkeln</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Studio&apos;s shared print history</source>
        <translation>Gemeinsamer Druckverlauf des Studios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A PostgreSQL server on which the studio&apos;s stations keep one print history</source>
        <translation>Ein PostgreSQL-Server, auf dem die Stationen des Studios einen gemeinsamen Druckverlauf führen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ser&amp;ver:</source>
        <translation>Ser&amp;ver:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>None: this station keeps its own history</source>
        <translation>Keiner: Diese Station führt ihren eigenen Verlauf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Data&amp;base:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Nicht verfügbar: Das gespeicherte Passwort konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Select a Portrait directory</source>
        <translation>Porträtordner auswählen</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Open configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+58"/>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Can&apos;t open for reading: %1</source>
        <translation>Kann nicht zum Lesen geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import failed: the file holds a value of type %1, which is not imported.</source>
        <translation>Import fehlgeschlagen: Die Datei enthält einen Wert vom Typ %1, der nicht importiert wird.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Configuration imported</source>
        <translation>Konfiguration importiert</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Save configuration as</source>
        <translation>Konfiguration speichern unter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Can&apos;t open for writing: %1</source>
        <translation>Kann nicht zum Schreiben geöffnet werden: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Configuration exportrted</source>
        <translation>Konfiguration exportiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SimplePrintDialog</name>
    <message>
        <location filename="../src/forms/simpleprintdialog.ui" line="+14"/>
        <source>Print center</source>
        <translation>Druckcenter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select the number of portraits you want to print.</source>
        <translation>Wählen Sie aus, wie viele Porträts gedruckt werden sollen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No printer</source>
        <translation>Kein Drucker</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>1&amp;6&quot;x20&quot;:</source>
        <translation>1&amp;6&quot;x20&quot;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>16&quot;x20&quot; print resolution</source>
        <translation>Druckauflösung 16&quot;x20&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;8&quot;x10&quot;:</source>
        <translation>&amp;8&quot;x10&quot;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>1&amp;1&quot;x14&quot;:</source>
        <translation>1&amp;1&quot;x14&quot;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;5&quot;x7&quot;:</source>
        <translation>&amp;5&quot;x7&quot;:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>8&quot;x10&quot; print resolution</source>
        <translation>Druckauflösung 8&quot;x10&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>11&quot;x14&quot; print resolution</source>
        <translation>Druckauflösung 11&quot;x14&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5&quot;x7&quot; print resolution</source>
        <translation>Druckauflösung 5&quot;x7&quot;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>La&amp;yout:</source>
        <translation>Anord&amp;nung:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>As described</source>
        <translation>Wie beschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save paper</source>
        <translation>Papier sparen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Paper used</source>
        <translation>Papierverbrauch</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../src/ui/printing/simpleprintdialog.cpp" line="+57"/>
        <source>&lt;b&gt;No printer is installed.&lt;/b&gt; To add one, open the printer settings of your system (on most desktops: Settings, then Printers), add the printer there and open this dialog again. Until then, &lt;i&gt;Print&lt;/i&gt; can print to a PDF file.</source>
        <translation>&lt;b&gt;Es ist kein Drucker eingerichtet.&lt;/b&gt; Öffnen Sie die Druckereinstellungen Ihres Systems (auf den meisten Desktops: Einstellungen, dann Drucker), fügen Sie dort den Drucker hinzu und öffnen Sie diesen Dialog erneut. Bis dahin kann &lt;i&gt;Drucken&lt;/i&gt; in eine PDF-Datei drucken.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reading the picture…</source>
        <translation>Das Bild wird gelesen…</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>There is no portrait to print. Choose a portrait in the main window first.</source>
        <translation>Es gibt kein Porträt zum Drucken. Wählen Sie zuerst im Hauptfenster ein Porträt aus.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Page size mismatch</source>
        <translation>Seitengröße passt nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The largest selected portrait does not fin on the selected media.</source>
        <translation>Das größte ausgewählte Porträt passt nicht auf das gewählte Medium.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The largest selected portrait does not fit on %1.</source>
        <translation>Das größte gewählte Porträt passt nicht auf %1.</translation>
    </message>
</context>
<context>
    <name>lf::LedgerWorker</name>
    <message>
        <location filename="../src/core/ledger/printledger.cpp" line="+149"/>
        <source>The print history cannot be written (%1); entries are kept until it can.</source>
        <translation>Der Druckverlauf kann nicht geschrieben werden (%1); die Einträge werden aufbewahrt, bis es wieder geht.</translation>
    </message>
</context>
<context>
    <name>lf::PrintHistoryModel</name>
    <message numerus="yes">
        <location filename="../src/core/ledger/printhistorymodel.cpp" line="+168"/>
        <source>%1 and %n more</source>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1 on %2, from %3</source>
        <translation>%1 auf %2, von %3</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+17"/>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <location line="-15"/>
        <location line="+15"/>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+13"/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+11"/>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-9"/>
        <location line="+9"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
</TS>
