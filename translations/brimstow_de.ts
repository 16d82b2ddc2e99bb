<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Über Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Website-Edition</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Überträgt Originalfotos und -videos über Wi-Fi von Ihrer Kamera auf Ihren Computer oder einen Netzwerkspeicher.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Kameranamen und andere Produktnamen gehören ihren jeweiligen Inhabern. Brimstow ist eine unabhängige App; sie steht mit keinem Kamerahersteller in Verbindung und wird von keinem unterstützt.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 die Brimstow-Entwickler.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow enthält die folgende Open-Source-Software.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 ist eingeschaltet</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 ist möglicherweise noch eingeschaltet</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 muss erneut gekoppelt werden</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Brimstow erlauben, sich mit dem Wi-Fi von %1 zu verbinden</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Sicherung über das Wi-Fi von %1 angehalten</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 ist nicht in Ihrem Netzwerk</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Keine Kamera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Die Kamera wurde zum Sichern beim Laden geweckt und konnte nicht wieder ausgeschaltet werden, daher entlädt sich womöglich ihr Akku. Schalten Sie sie mit dem Ein-/Ausschalter aus und wieder ein.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Jetzt mit ihr verbinden?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Schalten Sie die Kamera ein, halten Sie sie in der Nähe dieses Computers und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Die Kamera kennt die Kopplung mit diesem Computer nicht mehr. Entfernen Sie sie in den Bluetooth-Einstellungen des Systems und klicken Sie dann hier, um sie erneut zu koppeln.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow verbindet sich über den Netzwerkdienst des Systems mit dem Wi-Fi der Kamera und fragt nach jedem Start beim ersten Mal nach. Klicken Sie im Fenster von Brimstow auf „Fortfahren“, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow durfte sich nicht mit dem Wi-Fi der Kamera verbinden. Brimstow fragt nach jedem Start erneut, daher müssen Sie bei der ersten Sicherung über das Wi-Fi der Kamera dann am Computer auf „Fortfahren“ klicken.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Prüfen Sie, ob PC Remote eingeschaltet ist und die Kamera mit Ihrem Wi-Fi-Netzwerk verbunden ist, oder erlauben Sie im Menü „Kamera“ das eigene Wi-Fi der Kamera.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Diese Cache-Größe kann dieser Computer nicht vorhalten.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht erstellt werden: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatische Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatische Sicherung angehalten</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatische Sicherung unvollständig</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 wird während der automatischen Sicherung nicht mehr geladen, daher ist die Sicherung angehalten. %2 gesichert, %3 noch nicht gesichert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln Foto wurde von der Speicherkarte der Kamera entfernt, bevor es gesichert wurde.</numerusform>
            <numerusform>%Ln Fotos wurden von der Speicherkarte der Kamera entfernt, bevor sie gesichert wurden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 hat beim Laden automatisch %Ln neues Foto gesichert.</numerusform>
            <numerusform>%1 hat beim Laden automatisch %Ln neue Fotos gesichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 hat beim Laden %Ln Foto gesichert; %2 konnten nicht gesichert werden.</numerusform>
            <numerusform>%1 hat beim Laden %Ln Fotos gesichert; %2 konnten nicht gesichert werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Wartet auf Synchronisierung</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Wird nicht geladen</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>Null kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Zu dieser Kamera wechseln</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Netzwerk einrichten …</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Kamera entkoppeln …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Kameradetails</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Auf Port 445 nicht erreichbar.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>In der Nähe</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Hostname oder IP-Adresse</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Das Konto oder das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Cache-Grenze</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Erneut koppeln</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Schalten Sie die Kamera ein, um die Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Warten, bis sich die Kamera mit Ihrem Netzwerk verbindet …</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Kamera nicht in der Nähe</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Kamera in der Nähe, eingeschaltet</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Kamera in der Nähe, ausgeschaltet</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Diese Kamera muss erneut gekoppelt werden.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Kamera wird geweckt …</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Verbindung mit dem Wi-Fi der Kamera …</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Speicherkarte wird gelesen …</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Zum Kopieren klicken</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln Foto</numerusform>
            <numerusform>%Ln Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln Video</numerusform>
            <numerusform>%Ln Videos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Bei Bedarf verbinden</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Eigenes Wi-Fi der Kamera verwenden</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Keine Favoriten</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Mit Ort</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Ohne Ort</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Nicht genug Platz im Tresor</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Schreiben in den Tresor nicht möglich</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Die Downloads wurden gestoppt. Schaffen Sie Platz im Tresor und klicken Sie dann auf der Seite „Synchronisierung“ auf „Fortsetzen“.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Die Downloads wurden gestoppt. Prüfen Sie den Tresor und klicken Sie dann auf der Seite „Synchronisierung“ auf „Fortsetzen“.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Im Tresor liegt bereits eine andere Datei mit diesem Namen, daher wurde dieses Foto übersprungen.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Die Kamera hat fehlerhafte Daten für dieses Foto gesendet, daher wurde es übersprungen.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Eine unvollständige Kopie dieses Fotos im Tresor kann nicht sicher ersetzt werden, daher wurde es übersprungen.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Gespeichert, aber die Mediathek konnte es nicht erfassen. „Prüfen und reparieren“ erfasst es erneut.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Keine passenden Fotos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Tresor wird geöffnet …</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Kamera koppeln</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Koppeln Sie Ihre Kamera, um neue Fotos automatisch zu sichern, sobald sie sich verbindet.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Kamera koppeln …</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Noch keine Fotos</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Fotos von Ihrer Kamera werden hier angezeigt.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>Mindestens %Ln Stern</numerusform>
            <numerusform>Mindestens %Ln Sterne</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronisiert</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Nicht synchronisiert</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Keine Favoriten</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Kartenbereich</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Mit Ort</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Ohne Ort</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Zu einem Datum springen</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Dieser Ordner enthält bereits einen Brimstow-Tresor.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Dieser Ordner kann nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>GalleryMap</name>
    <message>
        <source>%L1 km</source>
        <translation>%L1 km</translation>
    </message>
    <message>
        <source>%L1 m</source>
        <translation>%L1 m</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Diesen Bereich filtern</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Die Aufnahmen im sichtbaren Kartenbereich zeigen</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Tresor</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Tresor auswählen</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Wählen Sie einen Ordner, in dem Ihre gesicherten Fotos gespeichert werden.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Tresor auswählen …</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Brimstow erlauben, Ihre Kamera zu finden</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow findet Kameras über Bluetooth und kopiert Fotos über Ihr lokales Netzwerk.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Berechtigungen prüfen …</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Als Tresor verwenden</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Tresor</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Geräte und Speicher verwalten</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln Stern</numerusform>
            <numerusform>%Ln Sterne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Keine Bewertung</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Brimstow öffnen</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstow beenden</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Zum Umbenennen klicken</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>PC Remote an der Kamera einschalten</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Die Kamera wurde in diesem Netzwerk nicht gefunden</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Brechen Sie ab und richten Sie das Netzwerk dann erneut ein.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Kamera einschalten</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Anderes Netzwerk …</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Erneut suchen</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Erneut ausschalten</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Kamera wird gesucht</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>An der Kamera bestätigen</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Koppeln fehlgeschlagen</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Öffnen Sie an der Kamera MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Wählen Sie OK, wenn die Kamera nach dem Koppeln fragt.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Neue Kamera koppeln …</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Wählen Sie zuerst einen Tresor.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Bluetooth-Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppeln</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Dieser Computer hat keinen Bluetooth-Adapter oder sein Bluetooth-Dienst läuft nicht, daher kann keine Kamera gekoppelt werden.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Es wurde keine Kamera im Kopplungsmodus gefunden. Öffnen Sie an der Kamera MENU → Network → Cnct./PC Remote → Smartphone Connection und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Das Koppeln ist abgelaufen oder wurde an der Kamera abgebrochen. Öffnen Sie an der Kamera erneut Smartphone Connection und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Das Koppeln hat nicht funktioniert. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Netzwerkname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>PercentText</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage; %1 is the number. Write the sign as your language does, with a no-break space before it where the language puts a space (&quot;80 %&quot;).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>PermissionStatus</name>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Erlaubt, bis Brimstow beendet wird</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Verbinden Sie sich mit einem Netzwerk, um dies zu prüfen.</translation>
    </message>
</context>
<context>
    <name>PermissionsPage</name>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Finds cameras nearby and connects when one is turned on.</source>
        <translation>Findet Kameras in der Nähe und verbindet sich, sobald eine eingeschaltet wird.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth ist aus oder fehlt. Klicken Sie, um die Bluetooth-Einstellungen zu öffnen.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokales Netzwerk</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Findet die Kamera in Ihrem Netzwerk und kopiert ihre Fotos.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Nicht erlaubt. Klicken Sie, um die Netzwerkeinstellungen zu öffnen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Informiert Sie, wenn eine Kamera eingeschaltet wird oder eine Sicherung abgeschlossen ist.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Noch antwortet kein Benachrichtigungsdienst. Klicken Sie, um erneut nachzusehen.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Ortungsdienste</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Das System benötigt keinen Standortzugriff, um sich mit dem Wi-Fi-Netzwerk Ihrer Kamera zu verbinden.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Erlauben …</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln Objekt</numerusform>
            <numerusform>%Ln Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Synchronisierung beenden</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Lokale Dateien entfernen</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Aus der Mediathek löschen …</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Fotoinformationen</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Vorheriges Foto</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Nächstes Foto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n wartet</numerusform>
            <numerusform>%n warten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Lokale Dateien werden in den Papierkorb verschoben oder, wo es keinen Papierkorb gibt, endgültig gelöscht, und ihre Einträge und Miniaturen werden entfernt. Aufnahmen, die noch auf der Kamera sind, kommen bei ihrer nächsten Verbindung zurück.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Ihre Sicherungen bleiben in der Mediathek. Aufnahmen, die nur noch auf ihrer Speicherkarte sind, verschwinden aus der Galerie und kommen zurück, wenn sie erneut gekoppelt wird.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Entkoppeln</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Lokale Dateien entfernen?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Einige dieser Fotos sind nicht mehr auf der Kamera. Nach dem Entfernen haben sie keine Sicherung mehr.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Endgültig löschen?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Jetzt mit ihr verbinden?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Erneut ausschalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Diese Fotos auswählen</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow benötigt Wi-Fi-Zugriff</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Brimstow neu starten, um die Sprache zu ändern?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Die neue Sprache wird beim nächsten Öffnen von Brimstow verwendet.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow verbindet sich über den Netzwerkdienst des Systems, NetworkManager, mit dem Wi-Fi der Kamera. „Fortfahren“ prüft jetzt, ob das System Brimstow erlaubt, das Netzwerk zu steuern und eigene Verbindungen zu behalten. Solange Brimstow geöffnet bleibt, laufen Sicherungen über das Wi-Fi der Kamera, auch das Sichern einer ausgeschalteten Kamera beim Laden, dann ohne Ihr Zutun.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Die Datenbank dieses Computers ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Zu einem Datum springen</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1 synchronisieren</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Nur RAW synchronisieren</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Nur %1 synchronisieren</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Synchronisierung beenden</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Aus der Mediathek löschen …</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Lokale Dateien entfernen</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>In %1 öffnen</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Mit Standard-App öffnen</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Als JPEG exportieren …</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Als JPEG exportieren</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-Bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Noch hochzuladen</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchronisieren, wenn eine Kamera eingeschaltet wird</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Beim Laden sichern</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Neue Fotos automatisch importieren</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Dieser Computer hat keine Einstellungs-App, die die Bluetooth-Einstellungen öffnet. Öffnen Sie sie in den Einstellungen des Systems.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Dieser Computer hat keine Einstellungs-App, die die Netzwerkeinstellungen öffnet. Öffnen Sie sie in den Einstellungen des Systems.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Dieser Computer hat keine Einstellungs-App, die die Benachrichtigungseinstellungen öffnet. Öffnen Sie sie in den Einstellungen des Systems.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Dieser Computer hat keine Einstellungs-App, die die Standorteinstellungen öffnet. Öffnen Sie sie in den Einstellungen des Systems.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Dieser Computer hat keine Einstellungs-App, die die Wi-Fi-Einstellungen öffnet. Öffnen Sie sie in den Einstellungen des Systems.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Diese Datei ist beschädigt und kann nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Die Kennungsdatei des Tresors in diesem Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Die Datei wurde auf dem entfernten Speicher nicht gefunden.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Dieser Ordner gehört zu den eigenen Daten von Brimstow und kann keinen Tresor aufnehmen.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Dieser Ordner liegt in einem anderen Tresor. Wählen Sie den Ordner dieses Tresors oder einen Ordner außerhalb davon.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Benutzername oder Passwort ist falsch.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Der Server hat nicht geantwortet. Stellen Sie sicher, dass er eingeschaltet und im selben Netzwerk wie dieser Computer ist.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Anmeldung an diesem Server nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Der entfernte Speicher ist nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Prüfen und reparieren</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Freigabe verwenden …</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Fotos zeigen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 synchronisiert</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Wiedergabeposition</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Das Video kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Über Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Geräte und Speicher verwalten …</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstow beenden</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchronisieren, wenn eine Kamera eingeschaltet wird</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Bei Bedarf verbinden</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Beim Laden sichern</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Eigenes Wi-Fi der Kamera verwenden</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Neue Kamera koppeln …</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Netzwerk einrichten …</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Mediathek</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Neue Fotos automatisch importieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Tresor</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Keine Bildquelle festgelegt: Geben Sie in den Einstellungen eine als mapImageryTiles an.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardgröße</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Durchscheinendes Fenster</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1 synchronisieren</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Die Freigabe des Tresors liefert keine Liste ihrer Dateien; es gibt nichts zu prüfen.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Der Tresor wurde nicht erreicht; es gibt nichts zu prüfen.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Firmware %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln Datei · %1</numerusform>
            <numerusform>%Ln Dateien · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Keine Kamera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Neuer Ordner %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Dieser Computer ist über Wi-Fi online und geht daher offline, solange er mit der Kamera verbunden ist. Es wird empfohlen, dies ausgeschaltet zu lassen.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Dieser Computer bleibt ohne Wi-Fi online, daher beeinträchtigt die Verbindung mit der Kamera seine Verbindung nicht. Es wird empfohlen, dies einzuschalten.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>RAW</source>
        <translation>RAW</translation>
    </message>
    <message>
        <source>MP4</source>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Zero bytes</source>
        <translation>Null Byte</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Verblassen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Schärfebereich</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Klarheit</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <extracomment>A focal length in millimetres.</extracomment>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 mm (%2 mm)</source>
        <extracomment>A focal length in millimetres, then its 35 mm equivalent.</extracomment>
        <translation>%1 mm (%2 mm)</translation>
    </message>
    <message>
        <source>%1 EV</source>
        <extracomment>An exposure compensation in stops, with its sign.</extracomment>
        <translation>%1 EV</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>An exposure time in seconds: &quot;1/250 s&quot;, &quot;0.5 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>app::LocalFolderPicker</name>
    <message>
        <source>The top of the file system cannot be a vault.</source>
        <translation>Die oberste Ebene des Dateisystems kann kein Tresor sein.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Dieser Ordner enthält einen anderen Tresor, unter %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Sie können in diesem Ordner keine Dateien erstellen.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Neuer Ordner %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° N, %2° W</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° O</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° S, %2° W</translation>
    </message>
    <message>
        <source>%1 · %2 m</source>
        <extracomment>A position, then its height above sea level in metres.</extracomment>
        <translation>%1 · %2 m</translation>
    </message>
</context>
<context>
    <name>app::NetworkSetupList</name>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Die Kamera findet dieses Netzwerk nicht.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Die Kamera konnte sich nicht mit diesem Netzwerk verbinden.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Verbindung mit der Kamera nicht möglich.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Dieser Computer hat noch die alte Kopplung der Kamera. Entfernen Sie in den Bluetooth-Einstellungen das Gerät %1 und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Noch %n Objekt</numerusform>
            <numerusform>Noch %n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Wird in die Cloud hochgeladen</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Arbeitet am Tresor</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Wird synchronisiert</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln Objekt</numerusform>
            <numerusform>%Ln Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln Objekt synchronisiert</numerusform>
            <numerusform>%Ln Objekte synchronisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Noch %Ln Objekt · etwa %1</numerusform>
            <numerusform>Noch %Ln Objekte · etwa %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Noch %Ln Objekt · weniger als eine Minute</numerusform>
            <numerusform>Noch %Ln Objekte · weniger als eine Minute</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Miniaturen werden erstellt, noch %Ln</numerusform>
            <numerusform>Miniaturen werden erstellt, noch %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Wird zur Anzeige aus der Cloud geladen</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Wird in die Cloud hochgeladen</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Tresor wird mit seinem Ordner abgeglichen</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Index des Tresors wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Wird auf „%1“ verwendet. Der Tresor wird hier geöffnet, sobald jener Computer ihn nicht mehr verwendet.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>„%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Die Cloud ist nicht erreichbar</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Für die Cloud ist kein Passwort gespeichert</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Der Tresor konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Nicht genug Speicherplatz im Tresor</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>In den Tresor kann nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln Foto hat keine Miniaturen</numerusform>
            <numerusform>%Ln Fotos haben keine Miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln Datei ist beschädigt</numerusform>
            <numerusform>%Ln Dateien sind beschädigt</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Diese Dateien können weiterhin nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparieren</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Das Video kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>„%1“ umbenennen …</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>„%1“ entkoppeln …</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Neue Fotos auswählen (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>%n Objekt aus der Mediathek löschen?</numerusform>
            <numerusform>%n Objekte aus der Mediathek löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>„%1“ entkoppeln?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>An diesem Ort gibt es keinen Papierkorb, daher kann %n Datei nach dem Löschen nicht wiederhergestellt werden.</numerusform>
            <numerusform>An diesem Ort gibt es keinen Papierkorb, daher können %n Dateien nach dem Löschen nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 ist eingeschaltet</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 ist möglicherweise noch eingeschaltet</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Die Kamera wurde zum Sichern beim Laden geweckt und konnte nicht wieder ausgeschaltet werden, daher entlädt sich womöglich ihr Akku. Schalten Sie sie mit dem Ein-/Ausschalter aus und wieder ein.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Der Tresor kann gerade nicht geändert werden. Es ist kein Tresor ausgewählt.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Der Tresor kann gerade nicht geändert werden. Ein anderer Computer verwendet den Tresor.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Der Tresor kann gerade nicht geändert werden. Der Tresor ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Der Tresor kann gerade nicht geändert werden. Dieser Computer hat den Tresor nicht für sich reserviert.</translation>
    </message>
</context>
</TS>
