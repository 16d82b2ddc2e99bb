<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>O aplikaci Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Verze %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Vydání z webu</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Přenáší originální fotky a videa z fotoaparátu do počítače nebo síťového úložiště přes Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Podmínky použití</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Názvy fotoaparátů a dalších produktů patří jejich vlastníkům. Brimstow je nezávislá aplikace, která není spojena s žádným výrobcem fotoaparátů ani jím schválena.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 vývojáři Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow obsahuje následující software s otevřeným zdrojovým kódem.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 je zapnutý</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 je možná stále zapnutý</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 nenalezen</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 je třeba znovu spárovat</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Povolte aplikaci Brimstow připojit se k Wi-Fi fotoaparátu %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Zálohování přes Wi-Fi fotoaparátu %1 pozastaveno</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 není ve vaší síti</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Žádný fotoaparát</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Fotoaparát byl probuzen kvůli zálohování během nabíjení a nepodařilo se ho znovu vypnout, takže může vybíjet baterii. Přepněte jeho vypínač do polohy zapnuto a zpět do polohy vypnuto.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Připojit se nyní?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Zapněte fotoaparát, ponechte ho v blízkosti tohoto počítače a pak se připojte znovu.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Fotoaparát již nemá párování s tímto počítačem. Odstraňte ho v nastavení Bluetooth systému a pak sem klikněte, abyste ho znovu spárovali.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Zkontrolujte, zda je zapnuto PC Remote a fotoaparát je připojen k vaší síti Wi-Fi, nebo povolte vlastní Wi-Fi fotoaparátu v nabídce Fotoaparát.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Tento počítač nemůže uchovávat mezipaměť této velikosti.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nelze vytvořit %1: %2.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow se připojuje k Wi-Fi fotoaparátu přes síťovou službu systému a při prvním připojení po spuštění se zeptá. Pokračujte kliknutím na „Pokračovat“ v okně Brimstow.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow nedostal povolení připojit se k Wi-Fi fotoaparátu. Brimstow se po spuštění zeptá znovu, takže první zálohování přes Wi-Fi fotoaparátu pak vyžaduje, abyste na počítači klikli na „Pokračovat“.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatické zálohování dokončeno</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatické zálohování pozastaveno</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatické zálohování nedokončeno</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1: nabíjení se během automatického zálohování přerušilo, proto je zálohování pozastaveno. Zálohováno: %2, dosud nezálohováno: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln fotka zmizela z karty fotoaparátu dříve, než byla zálohována.</numerusform>
            <numerusform>%Ln fotky zmizely z karty fotoaparátu dříve, než byly zálohovány.</numerusform>
            <numerusform>%Ln fotek zmizelo z karty fotoaparátu dříve, než byly zálohovány.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1: během nabíjení byla automaticky zálohována %Ln nová fotka.</numerusform>
            <numerusform>%1: během nabíjení byly automaticky zálohovány %Ln nové fotky.</numerusform>
            <numerusform>%1: během nabíjení bylo automaticky zálohováno %Ln nových fotek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1: během nabíjení byla zálohována %Ln fotka; nepodařilo se zálohovat: %2.</numerusform>
            <numerusform>%1: během nabíjení byly zálohovány %Ln fotky; nepodařilo se zálohovat: %2.</numerusform>
            <numerusform>%1: během nabíjení bylo zálohováno %Ln fotek; nepodařilo se zálohovat: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Čeká na synchronizaci</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronizováno</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Nabíjí se</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Nenabíjí se</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>0 kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Přepnout na tento fotoaparát</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Nastavit síť…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Zrušit párování fotoaparátu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Podrobnosti o fotoaparátu</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Nedostupný na portu 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Dostupný</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>V okolí</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresa serveru</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Název hostitele nebo IP adresa</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Uloženo</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Přihlašování</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Přihlášeno</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Nepřihlášeno</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Účet nebo heslo není správné.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Limit mezipaměti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Znovu spárovat</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Zapněte fotoaparát, aby se mohl připojit.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Čekání, až se fotoaparát připojí k vaší síti…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Fotoaparát není nablízku</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Fotoaparát nablízku, zapnutý</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Fotoaparát nablízku, vypnutý</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Tento fotoaparát je třeba znovu spárovat.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Probouzení fotoaparátu…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Připojování k Wi-Fi fotoaparátu…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Čtení karty…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Zkopírováno</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Kliknutím zkopírujete</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln fotka</numerusform>
            <numerusform>%Ln fotky</numerusform>
            <numerusform>%Ln fotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln videa</numerusform>
            <numerusform>%Ln videí</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Připojovat podle potřeby</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Používat vlastní Wi-Fi fotoaparátu</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Fotografování</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Nejnovější první</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Nejstarší první</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronizováno</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Nesynchronizováno</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Neoblíbené</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Datum pořízení</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dní</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Tento měsíc</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>S polohou</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Bez polohy</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Závěrka</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ohnisková vzdálenost</translation>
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
        <translation>V archivu není dost místa</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Do archivu nelze zapisovat</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Stahování se zastavilo. Uvolněte místo v archivu a pak na stránce „Synchronizace“ klikněte na „Obnovit“.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Stahování se zastavilo. Zkontrolujte archiv a pak na stránce „Synchronizace“ klikněte na „Obnovit“.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>V archivu už je jiný soubor s tímto názvem, proto byla tato fotka přeskočena.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Fotoaparát poslal pro tuto fotku chybná data, proto byla přeskočena.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Nedokončenou kopii této fotky v archivu nelze bezpečně nahradit, proto byla přeskočena.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Uloženo, ale knihovna to nemohla zaznamenat. „Zkontrolovat a opravit“ to zaznamená znovu.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Žádné odpovídající fotky</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Otevírání archivu…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Spárujte fotoaparát</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Spárujte fotoaparát a nové fotky se automaticky zálohují pokaždé, když se připojí.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Spárovat fotoaparát…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Zatím žádné oblíbené</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Zatím žádné fotky</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Zde se zobrazí fotky z vašeho fotoaparátu.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Odebrat „%1“</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Závěrka</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ohnisková vzdálenost</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln hvězdička a více</numerusform>
            <numerusform>%Ln hvězdičky a více</numerusform>
            <numerusform>%Ln hvězdiček a více</numerusform>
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
        <translation>7 dní</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Tento měsíc</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Synchronizováno</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Nesynchronizováno</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Oblíbené</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Neoblíbené</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Oblast mapy</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>S polohou</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Bez polohy</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Přejít na datum</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>Používá se</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Tato složka už obsahuje archiv Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrola</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Tuto složku nelze zkontrolovat.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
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
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompas</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrovat tuto oblast</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Zobrazit snímky v oblasti, kterou ukazuje mapa</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Vyberte archiv</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Vyberte složku, do které se budou ukládat zálohované fotky.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Vybrat archiv…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Povolte aplikaci Brimstow najít váš fotoaparát</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow hledá fotoaparáty přes Bluetooth a kopíruje fotky přes vaši místní síť.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Zkontrolovat oprávnění…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Použít jako archiv</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Oprávnění</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Správa zařízení a úložiště</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Přidat do oblíbených</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln hvězdička</numerusform>
            <numerusform>%Ln hvězdičky</numerusform>
            <numerusform>%Ln hvězdiček</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Bez hodnocení</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Otevřít Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Otevírat po přihlášení</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Ukončit Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Kliknutím přejmenujete</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Zapněte na fotoaparátu PC Remote</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Fotoaparát nebyl v této síti nalezen</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Klikněte na „Zrušit“ a pak síť nastavte znovu.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Zapněte fotoaparát</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Jiná síť…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Hledat znovu</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Zkusit znovu vypnout</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Hledání fotoaparátu</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Potvrďte na fotoaparátu</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Párování se nezdařilo</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Na fotoaparátu otevřete MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Až se fotoaparát zeptá na spárování, vyberte OK.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Spárovat nový fotoaparát…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Nejprve vyberte archiv.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Otevřít nastavení Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Spárovat</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Tento počítač nemá adaptér Bluetooth nebo neběží jeho služba Bluetooth, proto nelze fotoaparát spárovat.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Nebyl nalezen žádný fotoaparát v režimu párování. Na fotoaparátu otevřete MENU → Network → Cnct./PC Remote → Smartphone Connection a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Časový limit párování vypršel nebo bylo párování na fotoaparátu zrušeno. Znovu na fotoaparátu otevřete Smartphone Connection a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Párování nefungovalo. Zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Název sítě</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit se</translation>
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
        <translation>Povoleno</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Povoleno do ukončení Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Připojte se k síti, abyste to mohli zkontrolovat.</translation>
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
        <translation>Hledá fotoaparáty v okolí a připojí se, když se některý zapne.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth je vypnuté nebo chybí. Kliknutím otevřete nastavení Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Místní síť</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Najde fotoaparát ve vaší síti a zkopíruje jeho fotky.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Nepovoleno. Kliknutím otevřete nastavení sítě.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Oznámení</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Dá vám vědět, když se fotoaparát zapne nebo je zálohování dokončeno.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Zatím neodpovídá žádná služba oznámení. Kliknutím zkuste znovu.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Služby určování polohy</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Systém nepotřebuje k připojení k Wi-Fi síti vašeho fotoaparátu přístup k poloze.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Volitelné</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Povolit…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln položka</numerusform>
            <numerusform>%Ln položky</numerusform>
            <numerusform>%Ln položek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Přidat do oblíbených</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Stáhnout nyní</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Zastavit synchronizaci</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Odstranit místní soubory</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Smazat z knihovny…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informace o fotce</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Předchozí fotka</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Další fotka</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synchronizace</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>Čeká: %n</numerusform>
            <numerusform>Čekají: %n</numerusform>
            <numerusform>Čeká: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Místní soubory se přesunou do koše, nebo se tam, kde koš není, trvale smažou, a jejich záznamy a miniatury se odstraní. Snímky, které jsou stále ve fotoaparátu, se vrátí při jeho příštím připojení.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Jeho zálohy zůstanou v knihovně. Snímky, které jsou jen na jeho kartě, zmizí z galerie a vrátí se, pokud bude znovu spárován.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Zrušit párování</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Odstranit místní soubory?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Některé z těchto fotek už ve fotoaparátu nejsou. Po odstranění nebudou mít žádnou zálohu.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Přesunout do koše</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Smazat trvale?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Smazat trvale</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Připojit se k němu nyní?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Zkusit znovu vypnout</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Vybrat tyto fotky</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow potřebuje přístup k Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Později</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Restartovat Brimstow a změnit jazyk?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Nový jazyk se použije při příštím otevření Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restartovat nyní</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow se připojuje k Wi-Fi fotoaparátu přes síťovou službu systému, NetworkManager. Tlačítko „Pokračovat“ nyní ověří, zda systém Brimstow dovolí ovládat síť a ponechat si vlastní připojení. Dokud je Brimstow otevřený, zálohování přes Wi-Fi fotoaparátu, včetně zálohování vypnutého fotoaparátu během nabíjení, pak probíhá bez vás.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Databáze tohoto počítače není otevřená.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Přejít na datum</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synchronizovat RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Synchronizovat jen RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synchronizovat jen %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Zastavit synchronizaci</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Smazat z knihovny…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Odstranit místní soubory</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Zobrazit ve správci souborů</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopírovat cestu</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Otevřít v aplikaci %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Otevřít ve výchozí aplikaci</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Exportovat jako JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Exportovat jako JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Obrázky JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Hodnocení</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>K nahrání</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchronizovat při zapnutí fotoaparátu</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Zálohovat během nabíjení</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Automaticky importovat nové fotky</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Tento počítač nemá aplikaci nastavení, která by otevřela nastavení Bluetooth. Otevřete je v nastavení systému.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Tento počítač nemá aplikaci nastavení, která by otevřela nastavení sítě. Otevřete je v nastavení systému.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Tento počítač nemá aplikaci nastavení, která by otevřela nastavení oznámení. Otevřete je v nastavení systému.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Tento počítač nemá aplikaci nastavení, která by otevřela nastavení polohy. Otevřete je v nastavení systému.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Tento počítač nemá aplikaci nastavení, která by otevřela nastavení Wi-Fi. Otevřete je v nastavení systému.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Oblíbená</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Tento soubor je poškozený a nelze jej zobrazit.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Operaci se nepodařilo dokončit.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Identifikační soubor archivu v této složce nelze přečíst.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Heslo se nepodařilo uložit do klíčenky.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Soubor nebyl ve vzdáleném úložišti nalezen.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Tato složka je součástí vlastních dat aplikace Brimstow a nemůže obsahovat archiv.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Tato složka je uvnitř jiného archivu. Vyberte složku tohoto archivu, nebo složku mimo něj.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Uživatelské jméno nebo heslo je nesprávné.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Server neodpověděl. Ujistěte se, že je zapnutý a ve stejné síti jako tento počítač.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>K tomuto serveru se nelze přihlásit.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Vzdálené úložiště není dostupné.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Nenastaveno</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Zkontrolovat a opravit</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Použít sdílenou složku…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Zobrazit fotky</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>Synchronizováno: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Pozice přehrávání</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Video nelze přehrát.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>O aplikaci Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Správa zařízení a úložiště…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Otevírat po přihlášení</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Ukončit Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotoaparát</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchronizovat při zapnutí fotoaparátu</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Připojovat podle potřeby</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Zálohovat během nabíjení</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Používat vlastní Wi-Fi fotoaparátu</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Spárovat nový fotoaparát…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Nastavit síť…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Automaticky importovat nové fotky</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Není nastaven zdroj satelitních snímků: zadejte jej jako mapImageryTiles v předvolbách.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Výchozí velikost</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Průsvitné okno</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synchronizovat RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n položka</numerusform>
            <numerusform>%n položky</numerusform>
            <numerusform>%n položek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Sdílená složka archivu neposkytuje seznam svých souborů; není co kontrolovat.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>K archivu se nepodařilo připojit; není co kontrolovat.</translation>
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
            <numerusform>%Ln soubor · %1</numerusform>
            <numerusform>%Ln soubory · %1</numerusform>
            <numerusform>%Ln souborů · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Žádný fotoaparát</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nová složka %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Tento počítač je online přes Wi-Fi, takže se při připojení k fotoaparátu odpojí od internetu. Doporučujeme nechat tuto volbu vypnutou.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Tento počítač zůstává online i bez Wi-Fi, takže připojení k fotoaparátu neovlivní jeho připojení. Doporučujeme tuto volbu zapnout.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Ohnisková vzdálenost</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Clona</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Rychlost závěrky</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Korekce expozice</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Rozměry</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Pořízeno</translation>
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
        <translation>0 bajtů</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Světla</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Stíny</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Vyblednutí</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrost</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Rozsah ostrosti</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Čistota</translation>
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
        <translation>Kořen systému souborů nemůže být archivem.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Tato složka obsahuje jiný archiv, v umístění %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>V této složce nemůžete vytvářet soubory.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nová složka %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° s. š., %2° v. d.</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° s. š., %2° z. d.</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° j. š., %2° v. d.</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° j. š., %2° z. d.</translation>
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
        <translation>Nesprávné heslo</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Fotoaparát nemůže tuto síť najít.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Fotoaparát se k této síti nemohl připojit.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>K fotoaparátu se nepodařilo připojit.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Tento počítač má stále staré spárování s fotoaparátem. V nastavení Bluetooth odeberte zařízení %1 a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Zbývá %n položka</numerusform>
            <numerusform>Zbývají %n položky</numerusform>
            <numerusform>Zbývá %n položek</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Nahrávání do cloudu</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Práce na archivu</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Aktuální</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronizace</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln položka</numerusform>
            <numerusform>%Ln položky</numerusform>
            <numerusform>%Ln položek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>Synchronizována %Ln položka</numerusform>
            <numerusform>Synchronizovány %Ln položky</numerusform>
            <numerusform>Synchronizováno %Ln položek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Zbývá %Ln položka · přibližně %1</numerusform>
            <numerusform>Zbývají %Ln položky · přibližně %1</numerusform>
            <numerusform>Zbývá %Ln položek · přibližně %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Zbývá %Ln položka · méně než minuta</numerusform>
            <numerusform>Zbývají %Ln položky · méně než minuta</numerusform>
            <numerusform>Zbývá %Ln položek · méně než minuta</numerusform>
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
            <numerusform>Vytváření miniatur, zbývá %Ln</numerusform>
            <numerusform>Vytváření miniatur, zbývají %Ln</numerusform>
            <numerusform>Vytváření miniatur, zbývá %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Stahování z cloudu pro zobrazení</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Nahrávání do cloudu</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Porovnávání archivu s jeho složkou</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Aktualizace indexu archivu</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Používá se na počítači „%1“. Archiv se zde otevře, až ho tento počítač přestane používat.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>„%1“ nenalezen</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Cloud není dostupný</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Pro cloud není uloženo žádné heslo</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Archiv se nepodařilo zkontrolovat</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>V archivu není dost místa</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Do archivu nelze zapisovat</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln fotka nemá miniaturu</numerusform>
            <numerusform>%Ln fotky nemají miniatury</numerusform>
            <numerusform>%Ln fotek nemá miniatury</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln soubor je poškozený</numerusform>
            <numerusform>%Ln soubory jsou poškozené</numerusform>
            <numerusform>%Ln souborů je poškozených</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Tyto soubory stále nelze přečíst.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Oprava</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Video nelze přehrát.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Přejmenovat „%1“…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Zrušit párování „%1“…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Vybrat nové fotky (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Smazat %n položku z knihovny?</numerusform>
            <numerusform>Smazat %n položky z knihovny?</numerusform>
            <numerusform>Smazat %n položek z knihovny?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Zrušit párování „%1“?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Toto umístění nemá koš, takže %n soubor nebude možné po smazání obnovit.</numerusform>
            <numerusform>Toto umístění nemá koš, takže %n soubory nebude možné po smazání obnovit.</numerusform>
            <numerusform>Toto umístění nemá koš, takže %n souborů nebude možné po smazání obnovit.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 je zapnutý</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 je možná stále zapnutý</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Fotoaparát byl probuzen kvůli zálohování během nabíjení a nepodařilo se ho znovu vypnout, takže může vybíjet baterii. Přepněte jeho vypínač do polohy zapnuto a zpět do polohy vypnuto.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Archiv nyní nelze měnit. Není vybrán žádný archiv.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Archiv nyní nelze měnit. Archiv používá jiný počítač.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Archiv nyní nelze měnit. Archiv není dostupný.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Archiv nyní nelze měnit. Tento počítač nedrží zápůjčku archivu.</translation>
    </message>
</context>
</TS>
