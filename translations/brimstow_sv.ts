<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Webbutgåva</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Överför originalbilder och videor från kameran till datorn eller nätverkslagring via Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Webbplats</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Erkännanden</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Användarvillkor</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Kameranamn och andra produktnamn tillhör sina ägare. Brimstow är en oberoende app och är inte ansluten till eller godkänd av någon kameratillverkare.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstows utvecklare.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Erkännanden</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow innehåller följande programvara med öppen källkod.</translation>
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
        <translation>%1 är på</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 kan fortfarande vara på</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 hittades inte</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 måste parkopplas igen</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Låt Brimstow ansluta till Wi-Fi-nätverket på %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Säkerhetskopiering via Wi-Fi på %1 pausad</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 finns inte på ditt nätverk</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Ingen kamera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kameran väcktes för att säkerhetskopieras under laddning och kunde inte stängas av igen, så den kanske laddar ur batteriet. Stäng av och slå på den med strömbrytaren.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Vill du ansluta till den nu?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Slå på kameran och håll den nära den här datorn, och anslut sedan igen.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Kameran har inte längre parkopplingen med den här datorn. Ta bort den i systemets Bluetooth-inställningar och klicka sedan här för att parkoppla den igen.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow ansluter till kamerans Wi-Fi via systemets nätverkstjänst och frågar första gången det gör det efter att det har öppnats. Klicka på ”Fortsätt” i Brimstows fönster för att gå vidare.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow fick inte ansluta till kamerans Wi-Fi. Brimstow frågar igen efter att det har öppnats, så vid den första säkerhetskopieringen via kamerans Wi-Fi måste du klicka på ”Fortsätt” på datorn.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Kontrollera att PC Remote är på och att kameran har anslutit till ditt Wi-Fi-nätverk, eller tillåt kamerans eget Wi-Fi i menyn ”Kamera”.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Den här cachestorleken kan den här datorn inte hålla.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Det går inte att skapa %1: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatisk säkerhetskopiering klar</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatisk säkerhetskopiering pausad</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatisk säkerhetskopiering ofullständig</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 slutade ladda under den automatiska säkerhetskopieringen, så säkerhetskopieringen är pausad. %2 säkerhetskopierade, %3 ännu inte säkerhetskopierade.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln bild försvann från kamerans kort innan den säkerhetskopierades.</numerusform>
            <numerusform>%Ln bilder försvann från kamerans kort innan de säkerhetskopierades.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 säkerhetskopierade %Ln ny bild automatiskt under laddning.</numerusform>
            <numerusform>%1 säkerhetskopierade %Ln nya bilder automatiskt under laddning.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 säkerhetskopierade %Ln bild under laddning; %2 kunde inte säkerhetskopieras.</numerusform>
            <numerusform>%1 säkerhetskopierade %Ln bilder under laddning; %2 kunde inte säkerhetskopieras.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserar</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Väntar på synkronisering</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniserad</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laddas</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Laddas inte</translation>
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
        <translation>Noll kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Byt till den här kameran</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Konfigurera nätverk…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Ta bort parkoppling av kamera…</translation>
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
        <translation>Kamerainformation</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Kan inte nås på port 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Kan nås</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Moln</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>I närheten</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradress</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Värdnamn eller IP-adress</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Sparat</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Loggar in</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Inloggad</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Inte inloggad</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Kontot eller lösenordet är felaktigt.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Cachegräns</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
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
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Parkoppla igen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Slå på kameran för att ansluta.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Väntar på att kameran ansluter till ditt nätverk…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Kameran är inte i närheten</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Kameran är i närheten, påslagen</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Kameran är i närheten, avstängd</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Den här kameran måste parkopplas igen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ansluten</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Väcker kameran…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Ansluter till kamerans Wi-Fi…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Läser kortet…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Kopierat</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Klicka för att kopiera</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln bild</numerusform>
            <numerusform>%Ln bilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln videor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Anslut vid behov</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Använd kamerans eget Wi-Fi</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Fotografering</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Ordning</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nyaste först</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Äldsta först</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniserad</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Inte synkroniserade</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Inte favoriter</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Tagningsdatum</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dagar</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Det här året</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Med plats</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Utan plats</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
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
        <translation>Inte tillräckligt med utrymme i arkivet</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Kan inte skriva till arkivet</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Hämtningarna har stoppats. Frigör utrymme i arkivet och klicka sedan på ”Återuppta” på sidan ”Synkronisering”.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Hämtningarna har stoppats. Kontrollera arkivet och klicka sedan på ”Återuppta” på sidan ”Synkronisering”.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>En annan fil med det här namnet finns redan i arkivet, så den här bilden hoppades över.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Kameran skickade felaktiga data för den här bilden, så den hoppades över.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>En ofullständig kopia av den här bilden i arkivet kan inte ersättas säkert, så den hoppades över.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Sparad, men biblioteket kunde inte registrera den. ”Kontrollera och reparera” registrerar den igen.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Inga matchande bilder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Öppnar arkivet…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Parkoppla din kamera</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Parkoppla kameran för att automatiskt säkerhetskopiera nya bilder varje gång den ansluter.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Parkoppla kamera…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Inga favoriter än</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Inga bilder än</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Bilder från kameran visas här.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Ta bort ”%1”</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa alla</translation>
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
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln stjärna eller fler</numerusform>
            <numerusform>%Ln stjärnor eller fler</numerusform>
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
        <translation>7 dagar</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Det här året</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkroniserad</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Inte synkroniserade</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriter</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Inte favoriter</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Kartområde</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Med plats</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Utan plats</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Gå till ett datum</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Används</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Den här mappen innehåller redan ett Brimstow-arkiv.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerar</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Den här mappen kan inte kontrolleras.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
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
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompass</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrera det här området</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Visa bilderna i området som kartan visar</translation>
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
        <translation>Välj ett arkiv</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Välj en mapp där dina säkerhetskopierade bilder ska lagras.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Välj arkiv…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Behörigheter</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Låt Brimstow hitta din kamera</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow hittar kameror via Bluetooth och kopierar bilder via ditt lokala nätverk.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Granska behörigheter…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Klart</translation>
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
        <translation>Använd som arkiv</translation>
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
        <translation>Behörigheter</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Hantera enheter och lagring</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Lägg till i favoriter</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln stjärna</numerusform>
            <numerusform>%Ln stjärnor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Inget betyg</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Öppna Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Öppna vid inloggning</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Avsluta Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Klicka för att byta namn</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Slå på PC Remote på kameran</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Kameran hittades inte på det här nätverket</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Avbryt och konfigurera sedan nätverket igen.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Slå på kameran</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Annat nätverk…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Sök igen</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Försök stänga av den igen</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Söker efter kamera</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Bekräfta på kameran</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Parkopplingen misslyckades</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Öppna MENU → Network → Cnct./PC Remote → Smartphone Connection på kameran.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Välj OK när kameran frågar om parkoppling.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Parkoppla ny kamera…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Välj ett arkiv först.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Öppna Bluetooth-inställningar</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Parkoppla</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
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
        <translation>Den här datorn har ingen Bluetooth-adapter, eller så körs inte dess Bluetooth-tjänst, så det går inte att parkoppla en kamera.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Ingen kamera i parkopplingsläge hittades. Öppna MENU → Network → Cnct./PC Remote → Smartphone Connection på kameran och försök sedan igen.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Parkopplingen tog för lång tid eller avbröts på kameran. Öppna Smartphone Connection på kameran igen och försök sedan igen.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Parkopplingen fungerade inte. Försök igen.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nätverksnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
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
        <translation>Tillåten</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Tillåten tills Brimstow avslutas</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Anslut till ett nätverk för att kontrollera detta.</translation>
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
        <translation>Hittar kameror i närheten och ansluter när en slås på.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth är avstängt eller saknas. Klicka för att öppna Bluetooth-inställningarna.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokalt nätverk</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Hittar kameran på ditt nätverk och kopierar dess bilder.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Inte tillåten. Klicka för att öppna nätverksinställningarna.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Aviseringar</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Meddelar dig när en kamera slås på eller en säkerhetskopiering är klar.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Ingen aviseringstjänst svarar än. Klicka för att söka igen.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Platstjänster</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Systemet behöver ingen platsåtkomst för att ansluta till kamerans Wi-Fi-nätverk.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valfritt</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Tillåt…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln objekt</numerusform>
            <numerusform>%Ln objekt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Ta bort från favoriter</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Lägg till i favoriter</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Hämta nu</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Sluta synkronisera</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Ta bort lokala filer</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Radera från biblioteket…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Bildinformation</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Föregående bild</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Nästa bild</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserar</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n väntar</numerusform>
            <numerusform>%n väntar</numerusform>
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
        <translation>Lokala filer flyttas till papperskorgen, eller raderas permanent där det inte finns någon papperskorg, och deras poster och miniatyrer tas bort. Bilder som fortfarande finns på kameran kommer tillbaka nästa gång den ansluter.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Dess säkerhetskopior finns kvar i biblioteket. Bilder som bara finns på dess kort försvinner från galleriet och kommer tillbaka om den parkopplas igen.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ta bort parkoppling</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Ta bort lokala filer?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Vissa av de här bilderna finns inte längre på kameran. Efter borttagningen har de ingen säkerhetskopia.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Radera permanent?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Radera permanent</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Ansluta till den nu?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Försök stänga av den igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Markera de här bilderna</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow behöver åtkomst till Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Senare</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Starta om Brimstow för att byta språk?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Det nya språket används nästa gång Brimstow öppnas.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Starta om nu</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow ansluter till kamerans Wi-Fi via systemets nätverkstjänst, NetworkManager. ”Fortsätt” kontrollerar nu om systemet låter Brimstow styra nätverket och behålla sina egna anslutningar. Så länge Brimstow är öppet körs säkerhetskopieringar via kamerans Wi-Fi, även säkerhetskopiering av en avstängd kamera under laddning, sedan utan dig.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Den här datorns databas är inte öppen.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Gå till ett datum</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synkronisera RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Synkronisera endast RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synkronisera endast %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Sluta synkronisera</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Radera från biblioteket…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Ta bort lokala filer</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiera sökväg</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Öppna i %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Öppna med standardapp</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Exportera som JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Exportera som JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-bilder (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Betyg</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Att ladda upp</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkronisera när en kamera slås på</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Säkerhetskopiera under laddning</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importera nya bilder automatiskt</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Den här datorn har inget inställningsprogram som öppnar Bluetooth-inställningarna. Öppna dem i systemets inställningar.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Den här datorn har inget inställningsprogram som öppnar nätverksinställningarna. Öppna dem i systemets inställningar.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Den här datorn har inget inställningsprogram som öppnar aviseringsinställningarna. Öppna dem i systemets inställningar.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Den här datorn har inget inställningsprogram som öppnar platsinställningarna. Öppna dem i systemets inställningar.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Den här datorn har inget inställningsprogram som öppnar Wi-Fi-inställningarna. Öppna dem i systemets inställningar.</translation>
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
        <translation>Filen är skadad och kan inte visas.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Åtgärden kunde inte slutföras.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Arkivets identifieringsfil i den här mappen kan inte läsas.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Lösenordet kunde inte sparas i nyckelringen.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Filen hittades inte på fjärrlagringen.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Den här mappen är en del av Brimstows egna data och kan inte innehålla ett arkiv.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Den här mappen ligger i ett annat arkiv. Välj det arkivets mapp, eller en mapp utanför det.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Användarnamnet eller lösenordet är fel.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Servern svarade inte. Kontrollera att den är påslagen och på samma nätverk som den här datorn.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Det går inte att logga in på den här servern.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Det går inte att nå fjärrlagringen.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Inte konfigurerat</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Kontrollera och reparera</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Använd en delad mapp…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Visa bilder</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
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
        <translation>%1 synkroniserad</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Uppspelningsposition</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videon kan inte spelas upp.</translation>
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
        <translation>Hantera enheter och lagring…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Öppna vid inloggning</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Avsluta Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkronisera när en kamera slås på</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Anslut vid behov</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Säkerhetskopiera under laddning</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Använd kamerans eget Wi-Fi</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Parkoppla ny kamera…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Konfigurera nätverk…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotek</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importera nya bilder automatiskt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Ingen bildkälla har angetts: ange en som mapImageryTiles i inställningarna.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standardstorlek</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Genomskinligt fönster</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Markera</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synkronisera RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n objekt</numerusform>
            <numerusform>%n objekt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Arkivets delade mapp ger ingen lista över sina filer; det finns inget att kontrollera.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Arkivet har inte nåtts; det finns inget att kontrollera.</translation>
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
        <translation>Ingen kamera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Ny mapp %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Den här datorn är ansluten till internet via Wi-Fi, så den kopplas från internet medan den är ansluten till kameran. Vi rekommenderar att du låter detta vara avstängt.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Den här datorn är ansluten till internet utan Wi-Fi, så anslutningen till kameran påverkar inte dess anslutning. Vi rekommenderar att du slår på detta.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Brännvidd</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Bländare</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Slutartid</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Exponeringskompensation</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Mått</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Tagen</translation>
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
        <translation>Noll byte</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Högdagrar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skuggor</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Blekning</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Skärpeomfång</translation>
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
        <translation>Filsystemets rot kan inte vara ett arkiv.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Den här mappen innehåller ett annat arkiv, i %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Du kan inte skapa filer i den här mappen.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Ny mapp %1</translation>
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
        <translation>%1° N, %2° V</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° O</translation>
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
        <translation>Felaktigt lösenord</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Kameran hittar inte det här nätverket.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Kameran kunde inte ansluta till det här nätverket.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Det gick inte att ansluta till kameran.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Den här datorn har fortfarande kamerans gamla parkoppling. Ta bort enheten %1 i Bluetooth-inställningarna och försök sedan igen.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n objekt kvar</numerusform>
            <numerusform>%n objekt kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Laddar upp till molnet</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Arbetar med arkivet</translation>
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
        <translation>Uppdaterad</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synkroniserar</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln objekt</numerusform>
            <numerusform>%Ln objekt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln objekt synkroniserat</numerusform>
            <numerusform>%Ln objekt synkroniserade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln objekt kvar · cirka %1</numerusform>
            <numerusform>%Ln objekt kvar · cirka %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln objekt kvar · mindre än en minut</numerusform>
            <numerusform>%Ln objekt kvar · mindre än en minut</numerusform>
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
        <translation>%1 tim</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 tim %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Skapar miniatyrer, %Ln kvar</numerusform>
            <numerusform>Skapar miniatyrer, %Ln kvar</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Hämtar från molnet för att visa det</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Laddar upp till molnet</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Kontrollerar arkivet mot dess mapp</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Uppdaterar arkivets index</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Används på ”%1”. Arkivet öppnas här när den datorn slutar använda det.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>”%1” hittades inte</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Det går inte att nå molnet</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Inget lösenord är sparat för molnet</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Arkivet kunde inte kontrolleras</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Inte tillräckligt med utrymme i arkivet</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Det går inte att skriva till arkivet</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln bild saknar miniatyrer</numerusform>
            <numerusform>%Ln bilder saknar miniatyrer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln fil är skadad</numerusform>
            <numerusform>%Ln filer är skadade</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>De här filerna kan fortfarande inte läsas.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparera</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videon kan inte spelas upp.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Byt namn på ”%1”…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Ta bort parkoppling av ”%1”…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Markera nya bilder (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Vill du radera %n objekt från biblioteket?</numerusform>
            <numerusform>Vill du radera %n objekt från biblioteket?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Vill du ta bort parkopplingen av ”%1”?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Den här platsen har ingen papperskorg, så %n fil kan inte återställas efter radering.</numerusform>
            <numerusform>Den här platsen har ingen papperskorg, så %n filer kan inte återställas efter radering.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 är påslagen</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 kan fortfarande vara påslagen</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kameran väcktes för att säkerhetskopieras under laddning och kunde inte stängas av igen, så den kanske laddar ur batteriet. Stäng av och slå på den med strömbrytaren.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Arkivet kan inte ändras just nu. Inget arkiv är valt.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Arkivet kan inte ändras just nu. En annan dator använder arkivet.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Arkivet kan inte ändras just nu. Arkivet kan inte nås.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Arkivet kan inte ändras just nu. Den här datorn har inte nyttjanderätten till arkivet.</translation>
    </message>
</context>
</TS>
