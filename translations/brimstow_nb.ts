<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Om Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versjon %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Nettstedutgave</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Overfører originale bilder og videoer fra kameraet til datamaskinen eller nettverkslagring via Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Nettsted</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Brukerstøtte</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Anerkjennelser</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Personvernerklæring</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Bruksvilkår</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Kameranavn og andre produktnavn tilhører sine eiere. Brimstow er en uavhengig app og er ikke tilknyttet eller godkjent av noen kameraprodusent.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstow-utviklerne.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Anerkjennelser</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow inneholder følgende programvare med åpen kildekode.</translation>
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
        <translation>%1 er på</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 kan fortsatt være på</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>Fant ikke %1</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 må kobles sammen på nytt</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>La Brimstow koble til Wi-Fi-nettverket til %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Sikkerhetskopiering via Wi-Fi-nettverket til %1 satt på pause</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 er ikke på nettverket ditt</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Ingen kamera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kameraet ble vekket for å sikkerhetskopieres under lading og kunne ikke slås av igjen, så det bruker kanskje opp batteriet. Slå det av og på med av/på-bryteren.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Vil du koble til det nå?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Slå på kameraet og hold det i nærheten av denne datamaskinen, og koble deretter til på nytt.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Kameraet har ikke lenger sammenkoblingen med denne datamaskinen. Fjern den i systemets Bluetooth-innstillinger, og klikk deretter her for å koble sammen på nytt.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow kobler til kameraets Wi-Fi via systemets nettverkstjeneste, og spør første gang det gjør det etter at det er åpnet. Klikk på «Fortsett» i Brimstow-vinduet for å gå videre.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow fikk ikke lov til å koble til kameraets Wi-Fi. Brimstow spør igjen etter at det er åpnet, så ved den første sikkerhetskopieringen via kameraets Wi-Fi må du klikke på «Fortsett» på datamaskinen.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Kontroller at PC Remote er slått på og at kameraet er koblet til Wi-Fi-nettverket ditt, eller tillat kameraets eget Wi-Fi i «Kamera»-menyen.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Denne hurtigbufferstørrelsen kan ikke denne datamaskinen holde.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Kan ikke opprette %1: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatisk sikkerhetskopiering fullført</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatisk sikkerhetskopiering satt på pause</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatisk sikkerhetskopiering ufullstendig</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 sluttet å lade under den automatiske sikkerhetskopieringen, så sikkerhetskopieringen er satt på pause. %2 sikkerhetskopiert, %3 ikke sikkerhetskopiert ennå.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln bilde forsvant fra kameraets kort før det ble sikkerhetskopiert.</numerusform>
            <numerusform>%Ln bilder forsvant fra kameraets kort før de ble sikkerhetskopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 sikkerhetskopierte %Ln nytt bilde automatisk under lading.</numerusform>
            <numerusform>%1 sikkerhetskopierte %Ln nye bilder automatisk under lading.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 sikkerhetskopierte %Ln bilde under lading; %2 kunne ikke sikkerhetskopieres.</numerusform>
            <numerusform>%1 sikkerhetskopierte %Ln bilder under lading; %2 kunne ikke sikkerhetskopieres.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserer</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Venter på synkronisering</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronisert</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Lader</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Lader ikke</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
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
        <translation>Handlinger</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Bytt til dette kameraet</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Konfigurer nettverk…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Fjern sammenkobling med kamera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Kameradetaljer</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Kan ikke nås på port 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Kan nås</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>I nærheten</translation>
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
        <translation>Vertsnavn eller IP-adresse</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Logger på</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Pålogget</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Ikke pålogget</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Kontoen eller passordet er feil.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Hurtigbuffergrense</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Logg på</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Koble sammen på nytt</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Slå på kameraet for å koble til.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Venter på at kameraet kobler seg til nettverket ditt…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Kameraet er ikke i nærheten</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Kameraet er i nærheten, slått på</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Kameraet er i nærheten, slått av</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Dette kameraet må kobles sammen på nytt.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Vekker kameraet…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Kobler til kameraets Wi-Fi…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Leser kortet…</translation>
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
        <translation>Klikk for å kopiere</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln bilde</numerusform>
            <numerusform>%Ln bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln videoer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Koble til ved behov</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Bruk kameraets eget Wi-Fi</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Fotografering</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Rekkefølge</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Eldste først</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronisert</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Ikke synkronisert</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Ikke favoritter</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Opptaksdato</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dager</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Denne måneden</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dette året</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Med sted</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Uten sted</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blender</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Lukker</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidde</translation>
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
        <translation>Ikke nok plass i arkivet</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Kan ikke skrive til arkivet</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Nedlastingene har stoppet. Frigjør plass i arkivet, og klikk deretter på «Gjenoppta» på siden «Synkronisering».</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Nedlastingene har stoppet. Kontroller arkivet, og klikk deretter på «Gjenoppta» på siden «Synkronisering».</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Det finnes allerede en annen fil med dette navnet i arkivet, så dette bildet ble hoppet over.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Kameraet sendte ugyldige data for dette bildet, så det ble hoppet over.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>En uferdig kopi av dette bildet i arkivet kan ikke erstattes trygt, så det ble hoppet over.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Lagret, men biblioteket kunne ikke registrere det. «Kontroller og reparer» registrerer det på nytt.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Ingen samsvarende bilder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Åpner arkivet…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Koble sammen kameraet</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Koble sammen kameraet for å sikkerhetskopiere nye bilder automatisk hver gang det kobler til.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Koble sammen kamera…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ingen favoritter ennå</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Ingen bilder ennå</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Bilder fra kameraet vises her.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Fjern «%1»</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Blender</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Lukker</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidde</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln stjerne eller flere</numerusform>
            <numerusform>%Ln stjerner eller flere</numerusform>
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
        <translation>7 dager</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Denne måneden</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dette året</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronisert</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Ikke synkronisert</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Ikke favoritter</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Kartområde</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Med sted</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Uten sted</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Gå til en dato</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>I bruk</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Denne mappen inneholder allerede et Brimstow-arkiv.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Denne mappen kan ikke kontrolleres.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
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
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrer dette området</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Vis bildene i området kartet viser</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Velg et arkiv</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Velg en mappe der de sikkerhetskopierte bildene skal lagres.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Velg arkiv…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Tillatelser</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>La Brimstow finne kameraet ditt</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow finner kameraer via Bluetooth og kopierer bilder via det lokale nettverket ditt.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Gå gjennom tillatelser…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Bruk som arkiv</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Tillatelser</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Administrer enheter og lagring</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Legg til i favoritter</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln stjerne</numerusform>
            <numerusform>%Ln stjerner</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Ingen vurdering</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Åpne Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Åpne ved pålogging</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Avslutt Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Klikk for å gi nytt navn</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Slå på PC Remote på kameraet</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Fant ikke kameraet på dette nettverket</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Avbryt, og konfigurer deretter nettverket på nytt.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Slå på kameraet</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Annet nettverk…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Søk på nytt</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Prøv å slå det av igjen</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Ser etter kamera</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Bekreft på kameraet</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Sammenkoblingen mislyktes</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Åpne MENU → Network → Cnct./PC Remote → Smartphone Connection på kameraet.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Velg OK når kameraet ber om sammenkobling.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Koble sammen nytt kamera…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Velg et arkiv først.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Åpne Bluetooth-innstillinger</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koble sammen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igjen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Denne datamaskinen har ingen Bluetooth-adapter, eller Bluetooth-tjenesten kjører ikke, så et kamera kan ikke kobles sammen.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Fant ikke noe kamera i sammenkoblingsmodus. Åpne MENU → Network → Cnct./PC Remote → Smartphone Connection på kameraet, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Sammenkoblingen fikk tidsavbrudd eller ble avbrutt på kameraet. Åpne Smartphone Connection på kameraet igjen, og prøv deretter igjen.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Sammenkoblingen fungerte ikke. Prøv igjen.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nettverksnavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Koble til</translation>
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
        <translation>Tillatt</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Tillatt til Brimstow avsluttes</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Koble til et nettverk for å kontrollere dette.</translation>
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
        <translation>Finner kameraer i nærheten og kobler til når et blir slått på.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth er av eller mangler. Klikk for å åpne Bluetooth-innstillingene.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokalt nettverk</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Finner kameraet på nettverket ditt og kopierer bildene fra det.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Ikke tillatt. Klikk for å åpne nettverksinnstillingene.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Varsler</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Gir deg beskjed når et kamera blir slått på eller en sikkerhetskopiering er fullført.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Ingen varslingstjeneste svarer ennå. Klikk for å se etter igjen.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Stedstjenester</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Systemet trenger ingen stedstilgang for å koble til Wi-Fi-nettverket til kameraet ditt.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valgfritt</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Tillat…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Fjern markering</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marker</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Fjern markering</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Legg til i favoritter</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Last ned nå</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stopp synkronisering</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Vis i filbehandleren</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Fjern lokale filer</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Slett fra biblioteket…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Bildeinformasjon</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Forrige bilde</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Neste bilde</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserer</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n venter</numerusform>
            <numerusform>%n venter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Lokale filer flyttes til papirkurven, eller slettes permanent der det ikke finnes noen papirkurv, og oppføringene og miniatyrbildene deres fjernes. Bilder som fortsatt er på kameraet, kommer tilbake neste gang det kobler til.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Sikkerhetskopiene blir værende i biblioteket. Bilder som bare er på kortet, forsvinner fra galleriet og kommer tilbake hvis kameraet kobles sammen på nytt.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Fjern sammenkobling</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Fjerne lokale filer?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Noen av disse bildene er ikke lenger på kameraet. Etter fjerningen har de ingen sikkerhetskopi.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Flytt til papirkurven</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Slette permanent?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Slett permanent</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Koble til det nå?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nå</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Prøv å slå det av igjen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Marker disse bildene</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow trenger tilgang til Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Starte Brimstow på nytt for å bytte språk?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Det nye språket brukes neste gang Brimstow åpnes.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Start på nytt nå</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow kobler til kameraets Wi-Fi via systemets nettverkstjeneste, NetworkManager. «Fortsett» kontrollerer nå om systemet lar Brimstow styre nettverket og beholde sine egne tilkoblinger. Så lenge Brimstow er åpent, går sikkerhetskopieringer via kameraets Wi-Fi, også sikkerhetskopiering av et avslått kamera under lading, deretter uten deg.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Databasen på denne datamaskinen er ikke åpen.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Gå til en dato</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synkroniser RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Synkroniser bare RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synkroniser bare %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stopp synkronisering</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Vis i filbehandleren</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Slett fra biblioteket…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Fjern lokale filer</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Vis i filbehandleren</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopier bane</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Åpne i %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Åpne med standardapp</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Eksporter som JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Eksporter som JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Vurdering</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Skal lastes opp</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkroniser når et kamera slås på</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Sikkerhetskopier under lading</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importer nye bilder automatisk</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Denne datamaskinen har ikke noe innstillingsprogram som åpner Bluetooth-innstillingene. Åpne dem i systemets innstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Denne datamaskinen har ikke noe innstillingsprogram som åpner nettverksinnstillingene. Åpne dem i systemets innstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Denne datamaskinen har ikke noe innstillingsprogram som åpner varslingsinnstillingene. Åpne dem i systemets innstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Denne datamaskinen har ikke noe innstillingsprogram som åpner stedsinnstillingene. Åpne dem i systemets innstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Denne datamaskinen har ikke noe innstillingsprogram som åpner Wi-Fi-innstillingene. Åpne dem i systemets innstillinger.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favoritt</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Denne filen er skadet og kan ikke vises.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Handlingen kunne ikke fullføres.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Arkivets identifikasjonsfil i denne mappen kan ikke leses.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Passordet kunne ikke lagres i nøkkelringen.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Filen ble ikke funnet på den eksterne lagringen.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Denne mappen er en del av Brimstows egne data og kan ikke inneholde et arkiv.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Denne mappen ligger i et annet arkiv. Velg mappen til det arkivet, eller en mappe utenfor det.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Brukernavnet eller passordet er feil.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Serveren svarte ikke. Kontroller at den er slått på og på samme nettverk som denne datamaskinen.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Kan ikke logge på denne serveren.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Kan ikke nå den eksterne lagringen.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Ikke konfigurert</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Kontroller og reparer</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Bruk en delt mappe…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Vis bilder</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Versjon</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 synkronisert</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spill av</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Avspillingsposisjon</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videoen kan ikke spilles av.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Om Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Administrer enheter og lagring…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Åpne ved pålogging</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Avslutt Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkroniser når et kamera slås på</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Koble til ved behov</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Sikkerhetskopier under lading</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Bruk kameraets eget Wi-Fi</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Koble sammen nytt kamera…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Konfigurer nettverk…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importer nye bilder automatisk</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellitt</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Ingen bildekilde er angitt: angi en som mapImageryTiles i innstillingene.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardstørrelse</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Gjennomskinnelig vindu</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synkroniser RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Handlinger</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Arkivets delte mappe gir ingen liste over filene sine; det er ingenting å kontrollere.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Arkivet er ikke nådd; det er ingenting å kontrollere.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Fastvare %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln fil · %1</numerusform>
            <numerusform>%Ln filer · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Ingen kamera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Ny mappe %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Denne datamaskinen er på nett via Wi-Fi, så den går av nett mens den er koblet til kameraet. Det anbefales å la dette være av.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Denne datamaskinen er på nett uten Wi-Fi, så tilkoblingen til kameraet påvirker ikke nettilkoblingen. Det anbefales å slå dette på.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Brennvidde</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blender</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Lukkertid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Eksponeringskompensasjon</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensjoner</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Tatt</translation>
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
        <translation>Null byte</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Høylys</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skygger</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Falming</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Metning</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skarphet</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Skarphetsområde</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Klarhet</translation>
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
        <translation>Roten av filsystemet kan ikke være et arkiv.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Denne mappen inneholder et annet arkiv, i %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Du kan ikke opprette filer i denne mappen.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Denne datamaskinen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Ny mappe %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° N, %2° Ø</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° N, %2° V</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° Ø</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° S, %2° V</translation>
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
        <translation>Feil passord</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Kameraet finner ikke dette nettverket.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Kameraet kunne ikke koble til dette nettverket.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Kunne ikke koble til kameraet.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Denne datamaskinen har fortsatt den gamle sammenkoblingen med kameraet. Fjern enheten %1 i Bluetooth-innstillingene, og prøv deretter igjen.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n element igjen</numerusform>
            <numerusform>%n elementer igjen</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Laster opp til skyen</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Arbeider med arkivet</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Oppdatert</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Satt på pause</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserer</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln element synkronisert</numerusform>
            <numerusform>%Ln elementer synkronisert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln element igjen · omtrent %1</numerusform>
            <numerusform>%Ln elementer igjen · omtrent %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln element igjen · under ett minutt</numerusform>
            <numerusform>%Ln elementer igjen · under ett minutt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 t</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 t %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Lager miniatyrbilder, %Ln igjen</numerusform>
            <numerusform>Lager miniatyrbilder, %Ln igjen</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Laster ned fra skyen for å vise det</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Laster opp til skyen</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Kontrollerer arkivet mot mappen sin</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Oppdaterer arkivets indeks</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>I bruk på «%1». Arkivet åpnes her når den datamaskinen slutter å bruke det.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>Fant ikke «%1»</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Kan ikke nå skyen</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Ingen passord er lagret for skyen</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Arkivet kunne ikke kontrolleres</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Ikke nok plass i arkivet</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Kan ikke skrive til arkivet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln bilde har ingen miniatyrbilder</numerusform>
            <numerusform>%Ln bilder har ingen miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln fil er skadet</numerusform>
            <numerusform>%Ln filer er skadet</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Disse filene kan fortsatt ikke leses.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparer</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videoen kan ikke spilles av.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Gi «%1» nytt navn…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Fjern sammenkobling med «%1»…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Marker nye bilder (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Vil du slette %n element fra biblioteket?</numerusform>
            <numerusform>Vil du slette %n elementer fra biblioteket?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Vil du fjerne sammenkoblingen med «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Dette stedet har ingen papirkurv, så %n fil kan ikke gjenopprettes etter sletting.</numerusform>
            <numerusform>Dette stedet har ingen papirkurv, så %n filer kan ikke gjenopprettes etter sletting.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 er slått på</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 er kanskje fortsatt slått på</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kameraet ble vekket for å sikkerhetskopieres under lading og kunne ikke slås av igjen, så det bruker kanskje opp batteriet. Slå det av og på med av/på-bryteren.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Arkivet kan ikke endres akkurat nå. Ingen arkiv er valgt.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Arkivet kan ikke endres akkurat nå. En annen datamaskin bruker arkivet.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Arkivet kan ikke endres akkurat nå. Arkivet kan ikke nås.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Arkivet kan ikke endres akkurat nå. Denne datamaskinen har ikke bruksretten til arkivet.</translation>
    </message>
</context>
</TS>
