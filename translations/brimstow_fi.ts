<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Tietoja Brimstow’sta</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versio %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Verkkosivuversio</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Siirtää alkuperäiset kuvat ja videot kamerasta tietokoneelle tai verkkotallennustilaan Wi-Fin kautta.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Verkkosivusto</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Tuki</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Kiitokset</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Kameroiden ja muiden tuotteiden nimet kuuluvat omistajilleen. Brimstow on itsenäinen sovellus, eikä se ole minkään kameravalmistajan kanssa sidoksissa tai sen hyväksymä.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 Brimstow’n kehittäjät.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Kiitokset</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow sisältää seuraavat avoimen lähdekoodin ohjelmistot.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>Kamera %1 on päällä</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Kamera %1 voi olla yhä päällä</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>Kameraa %1 ei löytynyt</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>Kameralle %1 on muodostettava pari uudelleen</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Salli Brimstow’n liittyä kameran %1 Wi-Fi-verkkoon</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Varmuuskopiointi kameran %1 Wi-Fi-verkon kautta keskeytetty</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>Kamera %1 ei ole verkossasi</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Ei kameraa</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kamera herätettiin varmuuskopiointia varten latauksen aikana, eikä sitä voitu sammuttaa uudelleen, joten se saattaa kuluttaa akkuaan. Käännä sen virtakytkin päälle ja pois päältä.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Muodostetaanko yhteys nyt?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Kytke kamera päälle ja pidä se lähellä tätä tietokonetta. Muodosta sitten yhteys uudelleen.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Kamerassa ei ole enää tämän tietokoneen pariliitosta. Poista pariliitos järjestelmän Bluetooth-asetuksista ja muodosta sitten pari uudelleen napsauttamalla tästä.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Tarkista, että PC Remote on käytössä ja kamera on liittynyt Wi-Fi-verkkoosi, tai salli kameran oma Wi-Fi Kamera-valikossa.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Välimuistin koko ei ole kelvollinen tälle tietokoneelle.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Kohdetta %1 ei voi luoda: %2.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow liittyy kameran Wi-Fi-verkkoon järjestelmän verkkopalvelun kautta ja kysyy lupaa ensimmäisellä kerralla käynnistymisensä jälkeen. Jatka napsauttamalla Brimstow’n ikkunassa ”Jatka”.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow’lle ei annettu lupaa liittyä kameran Wi-Fi-verkkoon. Brimstow kysyy uudelleen käynnistyttyään, joten ensimmäinen varmuuskopiointi kameran Wi-Fi-verkon kautta edellyttää silloin, että napsautat tietokoneella ”Jatka”.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automaattinen varmuuskopiointi valmis</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automaattinen varmuuskopiointi keskeytetty</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automaattinen varmuuskopiointi kesken</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>Kameran %1 lataus loppui automaattisen varmuuskopioinnin aikana, joten varmuuskopiointi on keskeytetty. Varmuuskopioitu %2, vielä varmuuskopioimatta %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln kuva poistui kameran kortilta ennen kuin se varmuuskopioitiin.</numerusform>
            <numerusform>%Ln kuvaa poistui kameran kortilta ennen kuin ne varmuuskopioitiin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>Kamera %1 varmuuskopioi automaattisesti %Ln uuden kuvan latautuessaan.</numerusform>
            <numerusform>Kamera %1 varmuuskopioi automaattisesti %Ln uutta kuvaa latautuessaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>Kamera %1 varmuuskopioi latautuessaan %Ln kuvan; %2 ei voitu varmuuskopioida.</numerusform>
            <numerusform>Kamera %1 varmuuskopioi latautuessaan %Ln kuvaa; %2 ei voitu varmuuskopioida.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synkronoidaan</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Odottaa synkronointia</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronoitu</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Latautuu</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Ei lataudu</translation>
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
        <translation>0 kt</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Vaihda tähän kameraan</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Määritä verkko…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Pura kameran pariliitos…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Kameran tiedot</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Ei tavoitettavissa portissa 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Tavoitettavissa</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Pilvi</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Lähellä</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Osoite</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Palvelimen osoite</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Isäntänimi tai IP-osoite</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Tili</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Tallennettu</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Kirjaudutaan sisään</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Kirjautunut sisään</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Ei kirjautunut sisään</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Tili tai salasana on väärä.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Muuta</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Välimuistin raja</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Muodosta pari uudelleen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Kytke kamera päälle, niin yhteys voidaan muodostaa.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Odotetaan, että kamera liittyy verkkoosi…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Kamera ei ole lähellä</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Kamera lähellä, päällä</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Kamera lähellä, pois päältä</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Tälle kameralle on muodostettava pari uudelleen.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Herätetään kameraa…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Liitytään kameran Wi-Fi-verkkoon…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Luetaan korttia…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Kopioitu</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Kopioi napsauttamalla</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln kuva</numerusform>
            <numerusform>%Ln kuvaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln videota</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Yhdistä tarvittaessa</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Käytä kameran omaa Wi-Fi-verkkoa</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Järjestys</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Uusin ensin</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Vanhin ensin</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Muoto</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synkronointi</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronoitu</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Ei synkronoitu</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Suosikit</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Ei suosikit</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Luokitus</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Kuvauspäivä</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 päivää</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Tämä kuukausi</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Tämä vuosi</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Sijainti</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Sijainnin kanssa</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Ilman sijaintia</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Polttoväli</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiivi</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Arkistossa ei ole tarpeeksi tilaa</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Arkistoon ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Lataukset ovat pysähtyneet. Vapauta tilaa arkistosta ja napsauta sitten ”Jatka” Synkronointi-sivulla.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Lataukset ovat pysähtyneet. Tarkista arkisto ja napsauta sitten ”Jatka” Synkronointi-sivulla.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Arkistossa on jo toinen samanniminen tiedosto, joten tämä kuva ohitettiin.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Kamera lähetti tästä kuvasta virheellisiä tietoja, joten se ohitettiin.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Tämän kuvan keskeneräistä kopiota arkistossa ei voi korvata turvallisesti, joten kuva ohitettiin.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Tallennettu, mutta kirjasto ei voinut kirjata sitä. ”Tarkista ja korjaa” kirjaa sen uudelleen.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Ei vastaavia kuvia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Avataan arkistoa…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Muodosta pari kameran kanssa</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Muodosta pari kameran kanssa, niin uudet kuvat varmuuskopioidaan automaattisesti aina, kun se muodostaa yhteyden.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Muodosta pari kameran kanssa…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ei vielä suosikkeja</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Ei vielä kuvia</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Kamerasi kuvat näkyvät tässä.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Poista ”%1”</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Näkymä</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Suljin</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Polttoväli</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln tähti tai enemmän</numerusform>
            <numerusform>%Ln tähteä tai enemmän</numerusform>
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
        <translation>7 päivää</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Tämä kuukausi</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Tämä vuosi</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videot</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synkronoitu</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Ei synkronoitu</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Suosikit</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Ei suosikit</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Kartta-alue</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Sijainnin kanssa</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Ilman sijaintia</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Siirry päivämäärään</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Käytössä</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Tässä kansiossa on jo Brimstow-arkisto.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Tätä kansiota ei voi tarkistaa.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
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
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompassi</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Suodata tämä alue</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Näytä otokset kartan näyttämältä alueelta</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Arkisto</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Valitse arkisto</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Valitse kansio, johon varmuuskopioidut kuvat tallennetaan.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Valitse arkisto…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Käyttöoikeudet</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Salli Brimstow’n löytää kamerasi</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow löytää kamerat Bluetoothin kautta ja kopioi kuvat lähiverkkosi kautta.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Tarkista käyttöoikeudet…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Käytä arkistona</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Laitteet</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Arkisto</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synkronointi</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Käyttöoikeudet</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Hallitse laitteita ja tallennustilaa</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Poista suosikeista</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Lisää suosikkeihin</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln tähti</numerusform>
            <numerusform>%Ln tähteä</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Luokitus</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Ei luokitusta</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Avaa Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Avaa kirjauduttaessa</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Lopeta Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Nimeä uudelleen napsauttamalla</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Ota PC Remote käyttöön kamerassa</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Kameraa ei löytynyt tästä verkosta</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Peruuta ja määritä verkko sitten uudelleen.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Kytke kamera päälle</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Muu verkko…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Hae uudelleen</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Yritä sammuttaa uudelleen</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Etsitään kameraa</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Vahvista kamerassa</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Parin muodostus epäonnistui</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Avaa kamerassa MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Valitse OK, kun kamera pyytää muodostamaan parin.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Muodosta pari uuden kameran kanssa…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Valitse ensin arkisto.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Avaa Bluetooth-asetukset</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Muodosta pari</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Tässä tietokoneessa ei ole Bluetooth-sovitinta tai sen Bluetooth-palvelu ei ole käynnissä, joten kameran kanssa ei voi muodostaa paria.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Parinmuodostustilassa olevaa kameraa ei löytynyt. Avaa kamerassa MENU → Network → Cnct./PC Remote → Smartphone Connection ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Parin muodostus aikakatkaistiin tai peruttiin kamerassa. Avaa kamerassa Smartphone Connection uudelleen ja yritä sitten uudelleen.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Parin muodostus ei onnistunut. Yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Verkon nimi</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Salasana</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Liity</translation>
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
        <translation>Sallittu</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Sallittu, kunnes Brimstow suljetaan</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Tarkista tämä muodostamalla yhteys verkkoon.</translation>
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
        <translation>Löytää lähellä olevat kamerat ja muodostaa yhteyden, kun jokin niistä kytketään päälle.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth on pois päältä tai puuttuu. Avaa Bluetooth-asetukset napsauttamalla.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Lähiverkko</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Löytää kameran verkostasi ja kopioi sen kuvat.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Ei sallittu. Avaa verkkoasetukset napsauttamalla.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ilmoitukset</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Kertoo, kun kamera kytketään päälle tai varmuuskopiointi on valmis.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Mikään ilmoituspalvelu ei vielä vastaa. Etsi uudelleen napsauttamalla.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Sijaintipalvelut</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Järjestelmä ei tarvitse sijaintitietoja liittyäkseen kamerasi Wi-Fi-verkkoon.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Valinnainen</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Salli…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Poista valinta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln kohde</numerusform>
            <numerusform>%Ln kohdetta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Poista valinta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Poista suosikeista</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Lisää suosikkeihin</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Lataa nyt</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Lopeta synkronointi</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Näytä tiedostonhallinnassa</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Poista paikalliset tiedostot</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Poista kirjastosta…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Kuvan tiedot</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Edellinen kuva</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Seuraava kuva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synkronoidaan</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n odottaa</numerusform>
            <numerusform>%n odottaa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Paikalliset tiedostot siirretään roskakoriin tai poistetaan pysyvästi, jos roskakoria ei ole, ja niiden tietueet ja pikkukuvat poistetaan. Kamerassa yhä olevat otokset palaavat, kun kamera seuraavan kerran muodostaa yhteyden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Sen varmuuskopiot jäävät kirjastoon. Vain sen kortilla olevat otokset poistuvat galleriasta ja palaavat, jos kameran kanssa muodostetaan pari uudelleen.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Pura pariliitos</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Poistetaanko paikalliset tiedostot?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Osa näistä kuvista ei ole enää kamerassa. Poistamisen jälkeen niillä ei ole varmuuskopiota.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Siirrä roskakoriin</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Poistetaanko pysyvästi?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Poista pysyvästi</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Muodostetaanko yhteys nyt?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Yhdistä</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Yritä sammuttaa uudelleen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Valitse nämä kuvat</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow tarvitsee Wi-Fi-käyttöoikeuden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Myöhemmin</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Käynnistetäänkö Brimstow uudelleen kielen vaihtamiseksi?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Uutta kieltä käytetään, kun Brimstow avataan seuraavan kerran.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Käynnistä uudelleen nyt</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow liittyy kameran Wi-Fi-verkkoon järjestelmän verkkopalvelun, NetworkManagerin, kautta. ”Jatka” tarkistaa nyt, antaako järjestelmä Brimstow’n hallita verkkoa ja säilyttää omat yhteytensä. Kun Brimstow on auki, varmuuskopiointi kameran Wi-Fi-verkon kautta – myös sammutetun kameran varmuuskopiointi sen latautuessa – toimii sen jälkeen ilman sinua.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Tämän tietokoneen tietokanta ei ole auki.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Siirry päivämäärään</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synkronoi RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Synkronoi vain RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synkronoi vain %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Lopeta synkronointi</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Näytä tiedostonhallinnassa</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Poista kirjastosta…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Poista paikalliset tiedostot</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Jaa</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Näytä tiedostonhallinnassa</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopioi polku</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Avaa sovelluksessa %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Avaa oletussovelluksella</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Vie JPEG-muodossa…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Vie JPEG-muodossa</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>JPEG-kuvat (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Luokitus</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Lähetettävänä</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkronoi, kun kamera kytketään päälle</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Varmuuskopioi latauksen aikana</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Tuo uudet kuvat automaattisesti</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Tällä tietokoneella ei ole asetussovellusta, joka avaisi Bluetooth-asetukset. Avaa ne järjestelmän asetuksista.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Tällä tietokoneella ei ole asetussovellusta, joka avaisi verkkoasetukset. Avaa ne järjestelmän asetuksista.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Tällä tietokoneella ei ole asetussovellusta, joka avaisi ilmoitusasetukset. Avaa ne järjestelmän asetuksista.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Tällä tietokoneella ei ole asetussovellusta, joka avaisi sijaintiasetukset. Avaa ne järjestelmän asetuksista.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Tällä tietokoneella ei ole asetussovellusta, joka avaisi Wi-Fi-asetukset. Avaa ne järjestelmän asetuksista.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Suosikki</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Tämä tiedosto on vahingoittunut, eikä sitä voi näyttää.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Toimintoa ei voitu suorittaa loppuun.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Tämän kansion arkiston tunnistetiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Salasanaa ei voitu tallentaa avainnippuun.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Tiedostoa ei löytynyt etätallennustilasta.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Tämä kansio kuuluu Brimstow’n omiin tietoihin, eikä siinä voi olla arkistoa.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Tämä kansio on toisen arkiston sisällä. Valitse kyseisen arkiston kansio tai kansio sen ulkopuolelta.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Käyttäjänimi tai salasana on virheellinen.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Palvelin ei vastannut. Varmista, että se on päällä ja samassa verkossa kuin tämä tietokone.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Tälle palvelimelle ei voi kirjautua.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Etätallennustilaan ei saada yhteyttä.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Ei määritetty</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Tarkista ja korjaa</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Käytä jaettua kansiota…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Näytä kuvat</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ohita</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>Synkronoitu: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Keskeytä</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Toista</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Toistokohta</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videota ei voi toistaa.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Tietoja Brimstow’sta</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Hallitse laitteita ja tallennustilaa…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Avaa kirjauduttaessa</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Lopeta Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synkronoi, kun kamera kytketään päälle</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Yhdistä tarvittaessa</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Varmuuskopioi latauksen aikana</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Käytä kameran omaa Wi-Fi-verkkoa</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Muodosta pari uuden kameran kanssa…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Määritä verkko…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Kirjasto</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Tuo uudet kuvat automaattisesti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Arkisto</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Kartta</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satelliitti</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Kuvalähdettä ei ole asetettu: anna se asetuksissa nimellä mapImageryTiles.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Oletuskoko</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Läpikuultava ikkuna</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Näkymä</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synkronoi RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Toiminnot</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n kohde</numerusform>
            <numerusform>%n kohdetta</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Arkiston jaettu kansio ei anna luetteloa tiedostoistaan, joten tarkistettavaa ei ole.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Arkistoon ei ole saatu yhteyttä, joten tarkistettavaa ei ole.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Laiteohjelmisto %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln tiedosto · %1</numerusform>
            <numerusform>%Ln tiedostoa · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Ei kameraa</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Uusi kansio %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Tämä tietokone on verkossa Wi-Fin kautta, joten sen yhteys katkeaa, kun se on liittynyt kameraan. On suositeltavaa pitää tämä pois päältä.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Tämä tietokone pysyy verkossa ilman Wi-Fiä, joten kameraan liittyminen ei vaikuta sen yhteyteen. On suositeltavaa ottaa tämä käyttöön.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Polttoväli</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Aukko</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Suljinaika</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Valotuksen korjaus</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Mitat</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Kuvattu</translation>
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
        <translation>0 tavua</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrasti</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Kirkkaat alueet</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Varjot</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Haalistus</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Värikylläisyys</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Terävyys</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Terävyysalue</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Selkeys</translation>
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
        <translation>Tiedostojärjestelmän juuri ei voi olla arkisto.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Tässä kansiossa on toinen arkisto sijainnissa %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Et voi luoda tiedostoja tähän kansioon.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Tämä tietokone</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Uusi kansio %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° P, %2° I</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° P, %2° L</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° E, %2° I</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° E, %2° L</translation>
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
        <translation>Väärä salasana</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Kamera ei löydä tätä verkkoa.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Kamera ei voinut liittyä tähän verkkoon.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Yhteyttä kameraan ei voitu muodostaa.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Tällä tietokoneella on yhä kameran vanha pariliitos. Poista laite %1 Bluetooth-asetuksista ja yritä sitten uudelleen.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n kohde jäljellä</numerusform>
            <numerusform>%n kohdetta jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Lähetetään pilveen</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Arkistoa käsitellään</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Ajan tasalla</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Keskeytetty</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synkronoidaan</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln kohde</numerusform>
            <numerusform>%Ln kohdetta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln kohde synkronoitu</numerusform>
            <numerusform>%Ln kohdetta synkronoitu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln kohde jäljellä · noin %1</numerusform>
            <numerusform>%Ln kohdetta jäljellä · noin %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln kohde jäljellä · alle minuutti</numerusform>
            <numerusform>%Ln kohdetta jäljellä · alle minuutti</numerusform>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Luodaan pikkukuvia, %Ln jäljellä</numerusform>
            <numerusform>Luodaan pikkukuvia, %Ln jäljellä</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Ladataan pilvestä näytettäväksi</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Lähetetään pilveen</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Arkistoa verrataan sen kansioon</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Päivitetään arkiston hakemistoa</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Käytössä tietokoneella ”%1”. Arkisto avautuu täällä, kun kyseinen tietokone lopettaa sen käytön.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>”%1” ei löytynyt</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Pilveen ei saada yhteyttä</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Pilvelle ei ole tallennettu salasanaa</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Arkistoa ei voitu tarkistaa</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Arkistossa ei ole tarpeeksi tilaa</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Arkistoon ei voi kirjoittaa</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln kuvalla ei ole pikkukuvaa</numerusform>
            <numerusform>%Ln kuvalla ei ole pikkukuvaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln tiedosto on vahingoittunut</numerusform>
            <numerusform>%Ln tiedostoa on vahingoittunut</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Näitä tiedostoja ei vieläkään voi lukea.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Korjaus</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Videota ei voi toistaa.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Nimeä ”%1” uudelleen…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Pura kameran ”%1” pariliitos…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Valitse uudet kuvat (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Poistetaanko %n kohde kirjastosta?</numerusform>
            <numerusform>Poistetaanko %n kohdetta kirjastosta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Puretaanko kameran ”%1” pariliitos?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Tässä sijainnissa ei ole roskakoria, joten %n tiedostoa ei voi palauttaa poistamisen jälkeen.</numerusform>
            <numerusform>Tässä sijainnissa ei ole roskakoria, joten %n tiedostoa ei voi palauttaa poistamisen jälkeen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>Kamera %1 on päällä</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Kamera %1 voi olla yhä päällä</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Kamera herätettiin varmuuskopiointia varten latauksen aikana, eikä sitä voitu sammuttaa uudelleen, joten se saattaa kuluttaa akkuaan. Käännä sen virtakytkin päälle ja pois päältä.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Arkistoa ei voi muuttaa juuri nyt. Arkistoa ei ole valittu.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Arkistoa ei voi muuttaa juuri nyt. Toinen tietokone käyttää arkistoa.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Arkistoa ei voi muuttaa juuri nyt. Arkistoon ei saada yhteyttä.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Arkistoa ei voi muuttaa juuri nyt. Tällä tietokoneella ei ole arkiston varausta.</translation>
    </message>
</context>
</TS>
