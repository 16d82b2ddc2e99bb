<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Om Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Version %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Webudgave</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Overfører originale billeder og videoer fra dit kamera til din computer eller netværkslager via Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Tak til</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privatlivspolitik</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Brugsvilkår</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Kameranavne og andre produktnavne tilhører deres ejere. Brimstow er en uafhængig app og er ikke tilknyttet eller godkendt af nogen kameraproducent.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstows udviklere.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Tak til</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow indeholder følgende open source-software.</translation>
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
        <translation>%1 er tændt</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 er muligvis stadig tændt</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 blev ikke fundet</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 skal parres igen</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Lad Brimstow oprette forbindelse til Wi-Fi på %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Sikkerhedskopiering via Wi-Fi på %1 sat på pause</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 er ikke på dit netværk</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Intet kamera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kameraet blev vækket for at blive sikkerhedskopieret under opladning og kunne ikke slukkes igen, så det bruger måske batteriet op. Sluk og tænd det med tænd/sluk-knappen.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Vil du oprette forbindelse til det nu?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Tænd kameraet, og hold det i nærheden af denne computer. Opret derefter forbindelse igen.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Kameraet har ikke længere parringen med denne computer. Fjern den i systemets Bluetooth-indstillinger, og klik derefter her for at parre det igen.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow opretter forbindelse til kameraets Wi-Fi via systemets netværkstjeneste og spørger første gang, det gør det, efter at det er åbnet. Klik på »Fortsæt« i Brimstows vindue for at gå videre.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow fik ikke lov til at oprette forbindelse til kameraets Wi-Fi. Brimstow spørger igen, efter at det er åbnet, så ved den første sikkerhedskopiering via kameraets Wi-Fi skal du klikke på »Fortsæt« på computeren.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Kontrollér, at PC Remote er slået til, og at kameraet har forbindelse til dit Wi-Fi-netværk, eller tillad kameraets eget Wi-Fi i menuen »Kamera«.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Denne cachestørrelse kan denne computer ikke rumme.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kan ikke oprettes: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatisk sikkerhedskopiering fuldført</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatisk sikkerhedskopiering sat på pause</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatisk sikkerhedskopiering ufuldstændig</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 holdt op med at lade under den automatiske sikkerhedskopiering, så sikkerhedskopieringen er sat på pause. %2 sikkerhedskopieret, %3 endnu ikke sikkerhedskopieret.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln billede forsvandt fra kameraets kort, før det blev sikkerhedskopieret.</numerusform>
            <numerusform>%Ln billeder forsvandt fra kameraets kort, før de blev sikkerhedskopieret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 sikkerhedskopierede automatisk %Ln nyt billede under opladning.</numerusform>
            <numerusform>%1 sikkerhedskopierede automatisk %Ln nye billeder under opladning.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 sikkerhedskopierede %Ln billede under opladning; %2 kunne ikke sikkerhedskopieres.</numerusform>
            <numerusform>%1 sikkerhedskopierede %Ln billeder under opladning; %2 kunne ikke sikkerhedskopieres.</numerusform>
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
        <translation>Synkroniseret</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Oplader</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Oplader ikke</translation>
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
        <translation>Nul kB</translation>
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
        <translation>Skift til dette kamera</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Konfigurer netværk…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Ophæv parring af kamera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Kameraoplysninger</translation>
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
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>I nærheden</translation>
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
        <translation>Værtsnavn eller IP-adresse</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Logger ind</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Logget ind</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Ikke logget ind</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Kontoen eller adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Cachegrænse</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Par igen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd forbindelse</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Tænd kameraet for at oprette forbindelse.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Venter på, at kameraet får forbindelse til dit netværk…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Kameraet er ikke i nærheden</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Kameraet er i nærheden, tændt</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Kameraet er i nærheden, slukket</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Dette kamera skal parres igen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Forbundet</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Vækker kameraet…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Opretter forbindelse til kameraets Wi-Fi…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Læser kortet…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Kopieret</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Klik for at kopiere</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln billede</numerusform>
            <numerusform>%Ln billeder</numerusform>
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
        <translation>Opret forbindelse efter behov</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Brug kameraets eget Wi-Fi</translation>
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
        <translation>Optagelse</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Rækkefølge</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyeste først</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Ældste først</translation>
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
        <translation>Synkroniseret</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Ikke synkroniseret</translation>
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
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Optagelsesdato</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dage</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Denne måned</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dette år</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Med placering</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Uden placering</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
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
        <translation>Brændvidde</translation>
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
        <translation>Ikke nok plads i arkivet</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Kan ikke skrive til arkivet</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Overførslerne er stoppet. Frigør plads i arkivet, og klik derefter på »Genoptag« på siden »Synkronisering«.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Overførslerne er stoppet. Kontrollér arkivet, og klik derefter på »Genoptag« på siden »Synkronisering«.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Der findes allerede en anden fil med dette navn i arkivet, så dette billede blev sprunget over.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Kameraet sendte fejlbehæftede data for dette billede, så det blev sprunget over.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>En ufærdig kopi af dette billede i arkivet kan ikke erstattes sikkert, så det blev sprunget over.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Gemt, men biblioteket kunne ikke registrere det. »Kontrollér og reparer« registrerer det igen.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Ingen matchende billeder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Åbner arkivet…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Par dit kamera</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Par dit kamera for automatisk at sikkerhedskopiere nye billeder, hver gang det opretter forbindelse.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Par kamera…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ingen favoritter endnu</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Ingen billeder endnu</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Billeder fra dit kamera vises her.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Fjern »%1«</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ryd alle</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 af %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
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
        <translation>Brændvidde</translation>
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
        <translation>7 dage</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Denne måned</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dette år</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniseret</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Ikke synkroniseret</translation>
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
        <translation>Kortområde</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Med placering</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Uden placering</translation>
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
        <translation>I brug</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Denne mappe indeholder allerede et Brimstow-arkiv.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Denne mappe kan ikke kontrolleres.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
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
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompas</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrer dette område</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Vis billederne i det område, kortet viser</translation>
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
        <translation>Vælg et arkiv</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Vælg en mappe, hvor dine sikkerhedskopierede billeder skal gemmes.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Vælg arkiv…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Tilladelser</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Lad Brimstow finde dit kamera</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow finder kameraer via Bluetooth og kopierer billeder via dit lokale netværk.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Gennemgå tilladelser…</translation>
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
        <translation>Sprog</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Brug som arkiv</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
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
        <translation>Tilladelser</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Administrer enheder og lager</translation>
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
        <translation>Føj til favoritter</translation>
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
        <translation>Bedømmelse</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Ingen bedømmelse</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Åbn Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Åbn ved login</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Afslut Brimstow</translation>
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
        <translation>Klik for at omdøbe</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Slå PC Remote til på kameraet</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Kameraet blev ikke fundet på dette netværk</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Annuller, og konfigurer derefter netværket igen.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Tænd kameraet</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Andet netværk…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Søg igen</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Prøv at slukke det igen</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Søger efter kamera</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Bekræft på kameraet</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Parring mislykkedes</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Åbn MENU → Network → Cnct./PC Remote → Smartphone Connection på kameraet.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Vælg OK, når kameraet beder om parring.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Par nyt kamera…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Vælg først et arkiv.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Åbn Bluetooth-indstillinger</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Denne computer har ingen Bluetooth-adapter, eller dens Bluetooth-tjeneste kører ikke, så et kamera kan ikke parres.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Der blev ikke fundet noget kamera i parringstilstand. Åbn MENU → Network → Cnct./PC Remote → Smartphone Connection på kameraet, og prøv derefter igen.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Parringen fik timeout eller blev annulleret på kameraet. Åbn Smartphone Connection på kameraet igen, og prøv derefter igen.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Parringen virkede ikke. Prøv igen.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Netværksnavn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Opret forbindelse</translation>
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
        <translation>Tilladt</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Tilladt, indtil Brimstow afsluttes</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Opret forbindelse til et netværk for at kontrollere dette.</translation>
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
        <translation>Finder kameraer i nærheden og opretter forbindelse, når et bliver tændt.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth er slået fra eller mangler. Klik for at åbne Bluetooth-indstillingerne.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokalt netværk</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Finder kameraet på dit netværk og kopierer dets billeder.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Ikke tilladt. Klik for at åbne netværksindstillingerne.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikationer</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Giver dig besked, når et kamera bliver tændt, eller en sikkerhedskopiering er fuldført.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Ingen notifikationstjeneste svarer endnu. Klik for at se efter igen.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Lokalitetstjenester</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Systemet behøver ingen adgang til placering for at oprette forbindelse til dit kameras Wi-Fi-netværk.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valgfrit</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Tillad…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Fravælg</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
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
        <translation>Fravælg</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Fjern fra favoritter</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Føj til favoritter</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Hent nu</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stop synkronisering</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Vis i filhåndteringen</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Fjern lokale filer</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Slet fra biblioteket…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Billedoplysninger</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Forrige billede</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Næste billede</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Lokale filer flyttes til papirkurven eller slettes permanent, hvor der ikke er nogen papirkurv, og deres registreringer og miniaturer fjernes. Billeder, der stadig er på kameraet, kommer tilbage, næste gang det opretter forbindelse.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Dets sikkerhedskopier bliver i biblioteket. Billeder, der kun er på dets kort, forsvinder fra galleriet og kommer tilbage, hvis det parres igen.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ophæv parring</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Fjern lokale filer?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Nogle af disse billeder er ikke længere på kameraet. Efter fjernelsen har de ingen sikkerhedskopi.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Flyt til papirkurven</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Slet permanent?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Slet permanent</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Opret forbindelse til det nu?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ikke nu</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Prøv at slukke det igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Vælg disse billeder</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow skal have adgang til Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsæt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senere</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Genstart Brimstow for at skifte sprog?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Det nye sprog bruges, næste gang Brimstow åbnes.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Genstart nu</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow opretter forbindelse til kameraets Wi-Fi via systemets netværkstjeneste, NetworkManager. »Fortsæt« kontrollerer nu, om systemet lader Brimstow styre netværket og beholde sine egne forbindelser. Så længe Brimstow er åbent, kører sikkerhedskopieringer via kameraets Wi-Fi, også sikkerhedskopiering af et slukket kamera under opladning, derefter uden dig.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Denne computers database er ikke åben.</translation>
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
        <translation>Synkroniser kun RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synkroniser kun %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stop synkronisering</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Vis i filhåndteringen</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Slet fra biblioteket…</translation>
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
        <translation>Vis i filhåndteringen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiér sti</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Åbn i %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Åbn med standardapp</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Eksportér som JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Eksportér som JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-billeder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Bedømmelse</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Skal uploades</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkroniser, når et kamera tændes</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Sikkerhedskopiér under opladning</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importér nye billeder automatisk</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Denne computer har intet indstillingsprogram, der åbner Bluetooth-indstillingerne. Åbn dem i systemets indstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Denne computer har intet indstillingsprogram, der åbner netværksindstillingerne. Åbn dem i systemets indstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Denne computer har intet indstillingsprogram, der åbner notifikationsindstillingerne. Åbn dem i systemets indstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Denne computer har intet indstillingsprogram, der åbner placeringsindstillingerne. Åbn dem i systemets indstillinger.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Denne computer har intet indstillingsprogram, der åbner Wi-Fi-indstillingerne. Åbn dem i systemets indstillinger.</translation>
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
        <translation>Denne fil er beskadiget og kan ikke vises.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Handlingen kunne ikke fuldføres.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Arkivets identifikationsfil i denne mappe kan ikke læses.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Adgangskoden kunne ikke gemmes i nøgleringen.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Filen blev ikke fundet på fjernlageret.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Denne mappe er en del af Brimstows egne data og kan ikke rumme et arkiv.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Denne mappe ligger i et andet arkiv. Vælg det arkivs mappe eller en mappe uden for det.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Brugernavnet eller adgangskoden er forkert.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Serveren svarede ikke. Sørg for, at den er tændt og på samme netværk som denne computer.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Kan ikke logge ind på denne server.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Kan ikke nå fjernlageret.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Ikke konfigureret</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Kontrollér og reparer</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Brug en delt mappe…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Vis billeder</translation>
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
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 synkroniseret</translation>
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
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Afspilningsposition</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videoen kan ikke afspilles.</translation>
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
        <translation>Administrer enheder og lager…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Åbn ved login</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Afslut Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkroniser, når et kamera tændes</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Opret forbindelse efter behov</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Sikkerhedskopiér under opladning</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Brug kameraets eget Wi-Fi</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Par nyt kamera…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Konfigurer netværk…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importér nye billeder automatisk</translation>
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
        <translation>Kort</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Der er ikke angivet nogen billedkilde: angiv en som mapImageryTiles i indstillingerne.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardstørrelse</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Gennemsigtigt vindue</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Vælg</translation>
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
        <translation>Arkivets delte mappe giver ingen liste over sine filer; der er intet at kontrollere.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Arkivet er ikke nået; der er intet at kontrollere.</translation>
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
            <numerusform>%Ln fil · %1</numerusform>
            <numerusform>%Ln filer · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Intet kamera</translation>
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
        <translation>Denne computer er online via Wi-Fi, så den går offline, mens den har forbindelse til kameraet. Det anbefales at lade dette være slået fra.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Denne computer forbliver online uden Wi-Fi, så forbindelsen til kameraet påvirker ikke dens forbindelse. Det anbefales at slå dette til.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Brændvidde</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Blænde</translation>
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
        <translation>Eksponeringskompensation</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioner</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Optaget</translation>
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
        <translation>Nul byte</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Højlys</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skygger</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Falmning</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mætning</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skarphed</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Skarphedsområde</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Klarhed</translation>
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
        <translation>Filsystemets rod kan ikke være et arkiv.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Denne mappe indeholder et andet arkiv, i %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Du kan ikke oprette filer i denne mappe.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Denne computer</translation>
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
        <translation>Forkert adgangskode</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Kameraet kan ikke finde dette netværk.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Kameraet kunne ikke oprette forbindelse til dette netværk.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Der kunne ikke oprettes forbindelse til kameraet.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Denne computer har stadig kameraets gamle parring. Fjern enheden %1 i Bluetooth-indstillingerne, og prøv derefter igen.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n element tilbage</numerusform>
            <numerusform>%n elementer tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Uploader til skyen</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Arbejder på arkivet</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 af %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Opdateret</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Sat på pause</translation>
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
            <numerusform>%Ln element synkroniseret</numerusform>
            <numerusform>%Ln elementer synkroniseret</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln element tilbage · ca. %1</numerusform>
            <numerusform>%Ln elementer tilbage · ca. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln element tilbage · under et minut</numerusform>
            <numerusform>%Ln elementer tilbage · under et minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a time left in abbreviated minutes, as in &quot;about 5 min&quot;</extracomment>
        <translation>%1 min.</translation>
    </message>
    <message>
        <source>%1 hr</source>
        <extracomment>a time left in abbreviated hours, as in &quot;about 2 hr&quot;</extracomment>
        <translation>%1 t.</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 t. %2 min.</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Laver miniaturer, %Ln tilbage</numerusform>
            <numerusform>Laver miniaturer, %Ln tilbage</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Henter fra skyen for at vise det</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Uploader til skyen</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Kontrollerer arkivet mod dets mappe</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Opdaterer arkivets indeks</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>I brug på »%1«. Arkivet åbnes her, når den computer holder op med at bruge det.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>»%1« blev ikke fundet</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Kan ikke nå skyen</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Der er ikke gemt nogen adgangskode til skyen</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Arkivet kunne ikke kontrolleres</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Ikke nok plads i arkivet</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Kan ikke skrive til arkivet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln billede har ingen miniaturer</numerusform>
            <numerusform>%Ln billeder har ingen miniaturer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln fil er beskadiget</numerusform>
            <numerusform>%Ln filer er beskadigede</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Disse filer kan stadig ikke læses.</translation>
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
        <translation>Videoen kan ikke afspilles.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Omdøb »%1«…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Ophæv parring af »%1«…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Vælg nye billeder (%1)</translation>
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
        <translation>Vil du ophæve parringen af »%1«?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Denne placering har ingen papirkurv, så %n fil kan ikke gendannes efter sletning.</numerusform>
            <numerusform>Denne placering har ingen papirkurv, så %n filer kan ikke gendannes efter sletning.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 er tændt</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 er måske stadig tændt</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kameraet blev vækket for at blive sikkerhedskopieret under opladning og kunne ikke slukkes igen, så det bruger måske batteriet op. Sluk og tænd det med tænd/sluk-knappen.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Arkivet kan ikke ændres lige nu. Der er ikke valgt noget arkiv.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Arkivet kan ikke ændres lige nu. En anden computer bruger arkivet.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Arkivet kan ikke ændres lige nu. Arkivet kan ikke nås.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Arkivet kan ikke ændres lige nu. Denne computer har ikke brugsretten til arkivet.</translation>
    </message>
</context>
</TS>
