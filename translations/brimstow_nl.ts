<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Over Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versie %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Website-editie</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Zet originele foto’s en video’s via Wi-Fi over van je camera naar je computer of netwerkopslag.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Gebruiksvoorwaarden</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Cameranamen en andere productnamen zijn eigendom van hun eigenaars. Brimstow is een onafhankelijke app en is niet verbonden aan of goedgekeurd door een camerafabrikant.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 de ontwikkelaars van Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Dankbetuigingen</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow bevat de volgende opensourcesoftware.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 staat aan</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 staat misschien nog aan</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 niet gevonden</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 moet opnieuw worden gekoppeld</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Brimstow toestaan verbinding te maken met het Wi-Fi-netwerk van %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Back-up via het Wi-Fi-netwerk van %1 gepauzeerd</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 staat niet op je netwerk</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Geen camera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>De camera is gewekt om tijdens het opladen een back-up te maken en kon niet meer worden uitgeschakeld, dus de accu raakt mogelijk leeg. Zet de camera uit en weer aan met de aan/uit-schakelaar.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Nu verbinding maken?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Zet de camera aan en houd hem in de buurt van deze computer; maak daarna opnieuw verbinding.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>De camera heeft de koppeling met deze computer niet meer. Verwijder die in de Bluetooth-instellingen van het systeem en klik dan hier om opnieuw te koppelen.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow maakt verbinding met het Wi-Fi-netwerk van de camera via de netwerkdienst van het systeem, en vraagt dat de eerste keer nadat het is geopend. Klik in het venster van Brimstow op “Doorgaan” om verder te gaan.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow mocht geen verbinding maken met het Wi-Fi-netwerk van de camera. Brimstow vraagt het opnieuw nadat het is geopend, dus voor de eerste back-up via het Wi-Fi-netwerk van de camera moet je dan op de computer op “Doorgaan” klikken.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Controleer of PC Remote aan staat en de camera verbinding heeft gemaakt met je Wi-Fi-netwerk, of sta het eigen Wi-Fi-netwerk van de camera toe in het menu “Camera”.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Deze cachegrootte kan deze computer niet aanhouden.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Kan %1 niet maken: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatische back-up voltooid</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatische back-up gepauzeerd</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatische back-up onvolledig</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 is tijdens de automatische back-up gestopt met opladen, dus de back-up is gepauzeerd. %2 met back-up, %3 nog zonder back-up.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln foto is van de kaart van de camera verdwenen voordat er een back-up van was gemaakt.</numerusform>
            <numerusform>%Ln foto’s zijn van de kaart van de camera verdwenen voordat er een back-up van was gemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 heeft tijdens het opladen automatisch een back-up van %Ln nieuwe foto gemaakt.</numerusform>
            <numerusform>%1 heeft tijdens het opladen automatisch een back-up van %Ln nieuwe foto’s gemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 heeft tijdens het opladen een back-up van %Ln foto gemaakt; van %2 kon geen back-up worden gemaakt.</numerusform>
            <numerusform>%1 heeft tijdens het opladen een back-up van %Ln foto’s gemaakt; van %2 kon geen back-up worden gemaakt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Wacht op synchronisatie</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Gesynchroniseerd</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Laadt op</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Laadt niet op</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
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
        <translation>Acties</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Naar deze camera overschakelen</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Netwerk instellen…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Camera ontkoppelen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Cameragegevens</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Niet bereikbaar op poort 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Bereikbaar</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>In de buurt</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradres</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Hostnaam of IP-adres</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Bezig met inloggen</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Ingelogd</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Niet ingelogd</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Het account of wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Cachelimiet</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Opnieuw koppelen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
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
        <translation>Zet de camera aan om verbinding te maken.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Wachten tot de camera verbinding maakt met je netwerk…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Camera niet in de buurt</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Camera in de buurt, ingeschakeld</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Camera in de buurt, uitgeschakeld</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Deze camera moet opnieuw worden gekoppeld.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Camera wekken…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Verbinden met Wi-Fi-netwerk van camera…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Kaart lezen…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Gekopieerd</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Klik om te kopiëren</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln foto’s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln video’s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Verbinden wanneer nodig</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Eigen Wi-Fi van de camera gebruiken</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nieuwste eerst</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Oudste eerst</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Formaat</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video’s</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Geen favorieten</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Opnamedatum</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Met locatie</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Zonder locatie</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Sluiter</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectief</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Onvoldoende ruimte in de kluis</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Kan niet naar de kluis schrijven</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Downloads zijn gestopt. Maak ruimte vrij in de kluis en klik dan op “Hervatten” op de pagina “Synchronisatie”.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Downloads zijn gestopt. Controleer de kluis en klik dan op “Hervatten” op de pagina “Synchronisatie”.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Er staat al een ander bestand met deze naam in de kluis, dus deze foto is overgeslagen.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>De camera stuurde onjuiste gegevens voor deze foto, dus deze is overgeslagen.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Een onvolledige kopie van deze foto in de kluis kan niet veilig worden vervangen, dus deze is overgeslagen.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Bewaard, maar de bibliotheek kon de foto niet registreren. “Controleren en herstellen” registreert hem opnieuw.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Geen overeenkomende foto’s</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Kluis openen…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Koppel je camera</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Koppel je camera om automatisch een back-up te maken van nieuwe foto’s zodra hij verbinding maakt.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Camera koppelen…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Nog geen favorieten</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Nog geen foto’s</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Foto’s van je camera verschijnen hier.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Sluiter</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln of meer sterren</numerusform>
            <numerusform>%Ln of meer sterren</numerusform>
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
        <translation>7 dagen</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video’s</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Gesynchroniseerd</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Geen favorieten</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Kaartgebied</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Met locatie</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Zonder locatie</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Naar een datum springen</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>In gebruik</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Deze map bevat al een Brimstow-kluis.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Controleren</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Deze map kan niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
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
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompas</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Dit gebied filteren</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>De opnamen tonen in het gebied dat de kaart toont</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Kluis</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Kluis kiezen</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Kies een map om de back-ups van je foto’s in te bewaren.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Kluis kiezen…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Toestemmingen</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Brimstow toestaan je camera te vinden</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow vindt camera’s via Bluetooth en kopieert foto’s via je lokale netwerk.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Toestemmingen controleren…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Als kluis gebruiken</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Kluis</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Toestemmingen</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Apparaten en opslag beheren</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln ster</numerusform>
            <numerusform>%Ln sterren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Geen beoordeling</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Brimstow openen</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Openen bij inloggen</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstow stoppen</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Klik om de naam te wijzigen</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Zet PC Remote aan op de camera</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>De camera is niet gevonden op dit netwerk</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Annuleer en stel het netwerk dan opnieuw in.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Zet de camera aan</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Ander netwerk…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Opnieuw zoeken</translation>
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
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Opnieuw proberen uit te zetten</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Camera zoeken</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Bevestigen op de camera</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Koppelen mislukt</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Open op de camera MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Kies OK wanneer de camera vraagt om te koppelen.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Nieuwe camera koppelen…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Kies eerst een kluis.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Bluetooth-instellingen openen</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Deze computer heeft geen Bluetooth-adapter of de Bluetooth-dienst draait niet, dus er kan geen camera worden gekoppeld.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Er is geen camera in koppelmodus gevonden. Open op de camera MENU → Network → Cnct./PC Remote → Smartphone Connection en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Het koppelen is verlopen of op de camera geannuleerd. Open Smartphone Connection opnieuw op de camera en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Koppelen is niet gelukt. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Netwerknaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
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
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>PermissionStatus</name>
    <message>
        <source>Allowed</source>
        <translation>Toegestaan</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Toegestaan tot Brimstow stopt</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Maak verbinding met een netwerk om dit te controleren.</translation>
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
        <translation>Vindt camera’s in de buurt en maakt verbinding zodra er een wordt aangezet.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth is uit of ontbreekt. Klik om de Bluetooth-instellingen te openen.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lokaal netwerk</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Vindt de camera op je netwerk en kopieert de foto’s.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Niet toegestaan. Klik om de netwerkinstellingen te openen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Meldingen</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Laat je weten wanneer een camera wordt aangezet of een back-up klaar is.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Er reageert nog geen meldingsdienst. Klik om opnieuw te kijken.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Locatievoorzieningen</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Het systeem heeft geen locatietoegang nodig om verbinding te maken met het Wi-Fi-netwerk van je camera.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Toestaan…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Deselecteren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Verwijderen uit favorieten</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Nu downloaden</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Synchronisatie stoppen</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Lokale bestanden verwijderen</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Verwijderen uit bibliotheek…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Foto-info</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Vorige foto</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Volgende foto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n wachtend</numerusform>
            <numerusform>%n wachtend</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Lokale bestanden gaan naar de prullenbak, of worden definitief verwijderd waar geen prullenbak is, en hun gegevens en miniaturen worden verwijderd. Opnamen die nog op de camera staan, komen terug zodra hij weer verbinding maakt.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>De back-ups blijven in de bibliotheek. Opnamen die alleen nog op de kaart staan, verdwijnen uit de galerie en komen terug als de camera opnieuw wordt gekoppeld.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Ontkoppelen</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Lokale bestanden verwijderen?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Sommige van deze foto’s staan niet meer op de camera. Na het verwijderen hebben ze geen back-up meer.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Definitief verwijderen?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Definitief verwijderen</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Nu verbinding maken?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Opnieuw proberen uit te zetten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Deze foto’s selecteren</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow heeft toegang tot Wi-Fi nodig</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Brimstow herstarten om de taal te wijzigen?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>De nieuwe taal wordt gebruikt wanneer Brimstow de volgende keer opent.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Nu herstarten</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow maakt verbinding met het Wi-Fi-netwerk van de camera via de netwerkdienst van het systeem, NetworkManager. “Doorgaan” controleert nu of het systeem Brimstow het netwerk laat beheren en eigen verbindingen laat houden. Zolang Brimstow open blijft, lopen back-ups via het Wi-Fi-netwerk van de camera, ook de back-up van een uitgeschakelde camera tijdens het opladen, dan zonder jou.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>De database van deze computer is niet geopend.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Naar een datum springen</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1 synchroniseren</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Alleen RAW synchroniseren</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Alleen %1 synchroniseren</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Synchronisatie stoppen</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Verwijderen uit bibliotheek…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Lokale bestanden verwijderen</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Tonen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pad kopiëren</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Openen in %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Openen met standaardapp</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Exporteren als JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Exporteren als JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-afbeeldingen (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Beoordeling</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Te uploaden</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchroniseren wanneer een camera wordt aangezet</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Back-up maken tijdens opladen</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Nieuwe foto’s automatisch importeren</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Deze computer heeft geen instellingenapp die de Bluetooth-instellingen opent. Open ze in de instellingen van het systeem.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Deze computer heeft geen instellingenapp die de netwerkinstellingen opent. Open ze in de instellingen van het systeem.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Deze computer heeft geen instellingenapp die de meldingsinstellingen opent. Open ze in de instellingen van het systeem.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Deze computer heeft geen instellingenapp die de locatie-instellingen opent. Open ze in de instellingen van het systeem.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Deze computer heeft geen instellingenapp die de Wi-Fi-instellingen opent. Open ze in de instellingen van het systeem.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Dit bestand is beschadigd en kan niet worden getoond.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>De bewerking kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Het identificatiebestand van de kluis in deze map kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Het wachtwoord kon niet in de sleutelbos worden bewaard.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Het bestand is niet gevonden op de externe opslag.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Deze map hoort bij de eigen gegevens van Brimstow en kan geen kluis bevatten.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Deze map ligt in een andere kluis. Kies de map van die kluis, of een map daarbuiten.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>De gebruikersnaam of het wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>De server reageerde niet. Controleer of hij aan staat en op hetzelfde netwerk zit als deze computer.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Kan niet inloggen op deze server.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Kan de externe opslag niet bereiken.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Controleren en herstellen</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Gedeelde map gebruiken…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Foto’s tonen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 gesynchroniseerd</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Afspeelpositie</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>De video kan niet worden afgespeeld.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Over Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Apparaten en opslag beheren…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Openen bij inloggen</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Brimstow stoppen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchroniseren wanneer een camera wordt aangezet</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Verbinden wanneer nodig</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Back-up maken tijdens opladen</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Eigen Wi-Fi van de camera gebruiken</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Nieuwe camera koppelen…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Netwerk instellen…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Nieuwe foto’s automatisch importeren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Kluis</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Er is geen beeldbron ingesteld: geef er een op als mapImageryTiles in de voorkeuren.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Standaardgrootte</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Doorschijnend venster</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Selecteren</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>RAW + %1 synchroniseren</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>De gedeelde map van de kluis geeft geen lijst van haar bestanden; er is niets te controleren.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>De kluis is niet bereikt; er is niets te controleren.</translation>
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
            <numerusform>%Ln bestand · %1</numerusform>
            <numerusform>%Ln bestanden · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Geen camera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nieuwe map %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Deze computer is online via Wi-Fi, dus hij gaat offline zolang hij met de camera verbonden is. Het wordt aangeraden dit uit te laten.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Deze computer blijft online zonder Wi-Fi, dus verbinding met de camera heeft geen invloed op zijn verbinding. Het wordt aangeraden dit aan te zetten.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Brandpuntsafstand</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diafragma</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Sluitertijd</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Belichtingscompensatie</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Vastgelegd</translation>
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
        <translation>Nul bytes</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hoge lichten</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schaduwen</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Vervagen</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Scherptebereik</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Helderheid</translation>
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
        <translation>De hoogste map van het bestandssysteem kan geen kluis zijn.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Deze map bevat een andere kluis, in %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Je kunt in deze map geen bestanden maken.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nieuwe map %1</translation>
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
        <translation>%1° Z, %2° O</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° Z, %2° W</translation>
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
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>De camera kan dit netwerk niet vinden.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>De camera kon geen verbinding maken met dit netwerk.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Kan geen verbinding maken met de camera.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Deze computer heeft nog de oude koppeling van de camera. Verwijder in de Bluetooth-instellingen het apparaat %1 en probeer het dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Nog %n item</numerusform>
            <numerusform>Nog %n items</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Uploaden naar de cloud</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Bezig met de kluis</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Bijgewerkt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln item gesynchroniseerd</numerusform>
            <numerusform>%Ln items gesynchroniseerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Nog %Ln item · ongeveer %1</numerusform>
            <numerusform>Nog %Ln items · ongeveer %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Nog %Ln item · minder dan een minuut</numerusform>
            <numerusform>Nog %Ln items · minder dan een minuut</numerusform>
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
        <translation>%1 u</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 u %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Miniaturen maken, nog %Ln</numerusform>
            <numerusform>Miniaturen maken, nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Downloaden uit de cloud om te tonen</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Uploaden naar de cloud</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Kluis vergelijken met de map</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Index van de kluis bijwerken</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>In gebruik op “%1”. De kluis wordt hier geopend zodra die computer hem niet meer gebruikt.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>“%1” niet gevonden</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Kan de cloud niet bereiken</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Er is geen wachtwoord bewaard voor de cloud</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>De kluis kon niet worden gecontroleerd</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Niet genoeg ruimte in de kluis</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Kan niet naar de kluis schrijven</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln foto heeft geen miniaturen</numerusform>
            <numerusform>%Ln foto’s hebben geen miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln bestand is beschadigd</numerusform>
            <numerusform>%Ln bestanden zijn beschadigd</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Deze bestanden kunnen nog steeds niet worden gelezen.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>De video kan niet worden afgespeeld.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Naam van “%1” wijzigen…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>“%1” ontkoppelen…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Nieuwe foto’s selecteren (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>%n item uit de bibliotheek verwijderen?</numerusform>
            <numerusform>%n items uit de bibliotheek verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>“%1” ontkoppelen?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Deze locatie heeft geen prullenbak, dus %n bestand kan na verwijderen niet worden teruggehaald.</numerusform>
            <numerusform>Deze locatie heeft geen prullenbak, dus %n bestanden kunnen na verwijderen niet worden teruggehaald.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 staat aan</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 staat mogelijk nog aan</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>De camera is gewekt om tijdens het opladen een back-up te maken en kon niet meer worden uitgeschakeld, dus de accu raakt mogelijk leeg. Zet de camera uit en weer aan met de aan/uit-schakelaar.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>De kluis kan nu niet worden gewijzigd. Er is geen kluis gekozen.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>De kluis kan nu niet worden gewijzigd. Een andere computer gebruikt de kluis.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>De kluis kan nu niet worden gewijzigd. De kluis is niet bereikbaar.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>De kluis kan nu niet worden gewijzigd. Deze computer heeft het gebruiksrecht van de kluis niet.</translation>
    </message>
</context>
</TS>
