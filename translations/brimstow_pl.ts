<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>O Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Wersja %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Wydanie ze strony internetowej</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Przesyła oryginalne zdjęcia i filmy z aparatu do komputera lub pamięci sieciowej przez Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Nazwy aparatów i innych produktów należą do ich właścicieli. Brimstow jest niezależną aplikacją, niepowiązaną z żadnym producentem aparatów ani przez niego niepopieraną.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 twórcy Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow zawiera następujące oprogramowanie open source.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 jest włączony</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 może być nadal włączony</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>Nie znaleziono: %1</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 wymaga ponownego sparowania</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Zezwól Brimstow na łączenie z siecią Wi-Fi aparatu %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Kopia zapasowa przez Wi-Fi aparatu %1 wstrzymana</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 nie jest w Twojej sieci</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Brak aparatu</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Aparat został wybudzony, aby wykonać kopię zapasową podczas ładowania, i nie udało się go ponownie wyłączyć, więc może rozładowywać akumulator. Przełącz jego włącznik na włączony i z powrotem na wyłączony.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Połączyć teraz?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Włącz aparat i trzymaj go blisko tego komputera, a następnie połącz ponownie.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>Aparat nie ma już parowania z tym komputerem. Usuń je w ustawieniach Bluetooth systemu, a następnie kliknij tutaj, aby sparować ponownie.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Sprawdź, czy funkcja PC Remote jest włączona i aparat połączył się z Twoją siecią Wi-Fi, albo zezwól na własną sieć Wi-Fi aparatu w menu Aparat.</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Ten komputer nie może przechowywać pamięci podręcznej o takim rozmiarze.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można utworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow łączy się z siecią Wi-Fi aparatu przez usługę sieciową systemu i pyta o zgodę za pierwszym razem po uruchomieniu. Kliknij „Kontynuuj” w oknie Brimstow, aby przejść dalej.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>Brimstow nie otrzymał zgody na połączenie z siecią Wi-Fi aparatu. Brimstow zapyta ponownie po uruchomieniu, więc pierwsza kopia zapasowa przez sieć Wi-Fi aparatu będzie wtedy wymagać kliknięcia „Kontynuuj” na komputerze.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Automatyczna kopia zapasowa ukończona</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Automatyczna kopia zapasowa wstrzymana</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Automatyczna kopia zapasowa nieukończona</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1: ładowanie zostało przerwane podczas automatycznej kopii zapasowej, więc kopia jest wstrzymana. Zapisano: %2, jeszcze niezapisane: %3.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln zdjęcie zniknęło z karty aparatu przed utworzeniem kopii zapasowej.</numerusform>
            <numerusform>%Ln zdjęcia zniknęły z karty aparatu przed utworzeniem kopii zapasowej.</numerusform>
            <numerusform>%Ln zdjęć zniknęło z karty aparatu przed utworzeniem kopii zapasowej.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1: podczas ładowania automatycznie zapisano %Ln nowe zdjęcie.</numerusform>
            <numerusform>%1: podczas ładowania automatycznie zapisano %Ln nowe zdjęcia.</numerusform>
            <numerusform>%1: podczas ładowania automatycznie zapisano %Ln nowych zdjęć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1: podczas ładowania zapisano %Ln zdjęcie; nie udało się zapisać: %2.</numerusform>
            <numerusform>%1: podczas ładowania zapisano %Ln zdjęcia; nie udało się zapisać: %2.</numerusform>
            <numerusform>%1: podczas ładowania zapisano %Ln zdjęć; nie udało się zapisać: %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Czeka na synchronizację</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Zsynchronizowane</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Nie ładuje się</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akumulator</translation>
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
        <translation>Czynności</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Przełącz na ten aparat</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Skonfiguruj sieć…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Usuń parowanie aparatu…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Szczegóły aparatu</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Nieosiągalny na porcie 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Osiągalny</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Chmura</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>W pobliżu</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adres serwera</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Nazwa hosta lub adres IP</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisane</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Nie zalogowano</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>Konto lub hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Limit pamięci podręcznej</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Sparuj ponownie</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Włącz aparat, aby się połączyć.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Oczekiwanie na połączenie aparatu z Twoją siecią…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Aparat nie jest w pobliżu</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Aparat w pobliżu, włączony</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Aparat w pobliżu, wyłączony</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Ten aparat trzeba sparować ponownie.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Wybudzanie aparatu…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Łączenie z siecią Wi-Fi aparatu…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Odczytywanie karty…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Kliknij, aby skopiować</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln zdjęcie</numerusform>
            <numerusform>%Ln zdjęcia</numerusform>
            <numerusform>%Ln zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln film</numerusform>
            <numerusform>%Ln filmy</numerusform>
            <numerusform>%Ln filmów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Łącz, gdy potrzeba</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Używaj własnej sieci Wi-Fi aparatu</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Fotografowanie</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Kolejność</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Od najnowszych</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Od najstarszych</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Zsynchronizowane</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Niezsynchronizowane</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Nieulubione</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ten miesiąc</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Ten rok</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Z lokalizacją</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Bez lokalizacji</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Migawka</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiektyw</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Za mało miejsca w archiwum</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Nie można zapisywać w archiwum</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Pobieranie zostało zatrzymane. Zwolnij miejsce w archiwum, a następnie kliknij „Wznów” na stronie „Synchronizacja”.</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Pobieranie zostało zatrzymane. Sprawdź archiwum, a następnie kliknij „Wznów” na stronie „Synchronizacja”.</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>W archiwum jest już inny plik o tej nazwie, więc to zdjęcie zostało pominięte.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>Aparat przesłał błędne dane tego zdjęcia, więc zostało pominięte.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Niedokończonej kopii tego zdjęcia w archiwum nie można bezpiecznie zastąpić, więc zostało pominięte.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Zapisano, ale biblioteka nie mogła tego zarejestrować. „Sprawdź i napraw” zarejestruje je ponownie.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Brak pasujących zdjęć</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Otwieranie archiwum…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Sparuj aparat</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Sparuj aparat, aby automatycznie tworzyć kopie zapasowe nowych zdjęć przy każdym połączeniu.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Sparuj aparat…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Brak ulubionych</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Brak zdjęć</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Tutaj pojawią się zdjęcia z Twojego aparatu.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Usuń „%1”</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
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
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Migawka</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln gwiazdka lub więcej</numerusform>
            <numerusform>%Ln gwiazdki lub więcej</numerusform>
            <numerusform>%Ln gwiazdek lub więcej</numerusform>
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
        <translation>7 dni</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ten miesiąc</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Ten rok</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Zsynchronizowane</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Niezsynchronizowane</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Nieulubione</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Obszar mapy</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Z lokalizacją</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Bez lokalizacji</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Przejdź do daty</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Ten folder zawiera już archiwum Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Sprawdzanie</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Nie można sprawdzić tego folderu.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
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
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Kompas</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtruj ten obszar</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Pokaż ujęcia z obszaru widocznego na mapie</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Wybierz archiwum</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Wybierz folder, w którym będą przechowywane kopie zapasowe zdjęć.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Wybierz archiwum…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Zezwól Brimstow na znajdowanie aparatu</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow znajduje aparaty przez Bluetooth i kopiuje zdjęcia przez Twoją sieć lokalną.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Przejrzyj uprawnienia…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Użyj jako archiwum</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Zarządzaj urządzeniami i archiwum</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln gwiazdka</numerusform>
            <numerusform>%Ln gwiazdki</numerusform>
            <numerusform>%Ln gwiazdek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Bez oceny</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Otwórz Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Zakończ Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Kliknij, aby zmienić nazwę</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Włącz PC Remote w aparacie</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>Nie znaleziono aparatu w tej sieci</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Anuluj, a następnie ponownie skonfiguruj sieć.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Włącz aparat</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Inna sieć…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Skanuj ponownie</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Spróbuj wyłączyć ponownie</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Szukanie aparatu</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Potwierdź w aparacie</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Parowanie nie powiodło się</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>W aparacie otwórz MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Wybierz OK, gdy aparat poprosi o sparowanie.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Sparuj nowy aparat…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Najpierw wybierz archiwum.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Otwórz ustawienia Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Sparuj</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Ten komputer nie ma adaptera Bluetooth lub jego usługa Bluetooth nie działa, więc nie można sparować aparatu.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Nie znaleziono aparatu w trybie parowania. W aparacie otwórz MENU → Network → Cnct./PC Remote → Smartphone Connection, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>Upłynął limit czasu parowania lub zostało ono anulowane w aparacie. Ponownie otwórz Smartphone Connection w aparacie, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>Parowanie nie powiodło się. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nazwa sieci</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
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
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Dozwolone do zamknięcia Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Połącz się z siecią, aby to sprawdzić.</translation>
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
        <translation>Znajduje aparaty w pobliżu i łączy się, gdy któryś zostanie włączony.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Bluetooth jest wyłączony lub niedostępny. Kliknij, aby otworzyć ustawienia Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Sieć lokalna</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Znajduje aparat w Twojej sieci i kopiuje jego zdjęcia.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Niedozwolone. Kliknij, aby otworzyć ustawienia sieci.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Informuje, gdy aparat zostanie włączony lub kopia zapasowa zostanie ukończona.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Żadna usługa powiadomień jeszcze nie odpowiada. Kliknij, aby sprawdzić ponownie.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Usługi lokalizacji</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>System nie potrzebuje dostępu do lokalizacji, aby połączyć się z siecią Wi-Fi aparatu.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Zezwól…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Pobierz teraz</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Zatrzymaj synchronizację</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Usuń pliki lokalne</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Usuń z biblioteki…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informacje o zdjęciu</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Poprzednie zdjęcie</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Następne zdjęcie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>Oczekujące: %n</numerusform>
            <numerusform>Oczekujące: %n</numerusform>
            <numerusform>Oczekujące: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Pliki lokalne trafiają do Kosza lub, gdy nie ma Kosza, są usuwane na stałe, a ich wpisy i miniatury są usuwane. Ujęcia, które nadal są w aparacie, wrócą przy następnym połączeniu.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Jego kopie zapasowe pozostaną w bibliotece. Ujęcia, które są tylko na jego karcie, znikną z galerii i wrócą, jeśli aparat zostanie ponownie sparowany.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Usuń parowanie</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Usunąć pliki lokalne?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Niektórych z tych zdjęć nie ma już w aparacie. Po usunięciu nie będą miały kopii zapasowej.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do Kosza</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Usunąć na stałe?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Usuń na stałe</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Połączyć się teraz?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Spróbuj wyłączyć ponownie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Zaznacz te zdjęcia</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow potrzebuje dostępu do Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Uruchomić ponownie Brimstow, aby zmienić język?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>Nowy język zostanie użyty przy następnym uruchomieniu Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Uruchom ponownie teraz</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow łączy się z siecią Wi-Fi aparatu przez usługę sieciową systemu, NetworkManager. Przycisk „Kontynuuj” sprawdza teraz, czy system pozwala Brimstow sterować siecią i utrzymywać własne połączenia. Dopóki Brimstow jest otwarty, kopie zapasowe przez sieć Wi-Fi aparatu, w tym kopia zapasowa wyłączonego aparatu podczas ładowania, będą odbywać się bez Twojego udziału.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Baza danych tego komputera nie jest otwarta.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Przejdź do daty</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synchronizuj RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Synchronizuj tylko RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Synchronizuj tylko %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Zatrzymaj synchronizację</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Usuń z biblioteki…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Usuń pliki lokalne</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Otwórz w %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Otwórz w domyślnej aplikacji</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Eksportuj jako JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Eksportuj jako JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Obrazy JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Do wysłania</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchronizuj po włączeniu aparatu</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Kopia zapasowa podczas ładowania</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Automatycznie importuj nowe zdjęcia</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Ten komputer nie ma aplikacji ustawień, która otwiera ustawienia Bluetooth. Otwórz je w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Ten komputer nie ma aplikacji ustawień, która otwiera ustawienia sieci. Otwórz je w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Ten komputer nie ma aplikacji ustawień, która otwiera ustawienia powiadomień. Otwórz je w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Ten komputer nie ma aplikacji ustawień, która otwiera ustawienia lokalizacji. Otwórz je w ustawieniach systemu.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Ten komputer nie ma aplikacji ustawień, która otwiera ustawienia Wi-Fi. Otwórz je w ustawieniach systemu.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Ten plik jest uszkodzony i nie można go wyświetlić.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Nie udało się ukończyć operacji.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Nie można odczytać pliku identyfikującego archiwum w tym folderze.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Nie udało się zapisać hasła w pęku kluczy.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Nie znaleziono pliku w zdalnej lokalizacji.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Ten folder należy do danych samego Brimstow i nie może zawierać archiwum.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Ten folder znajduje się wewnątrz innego archiwum. Wybierz folder tamtego archiwum lub folder poza nim.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Nazwa użytkownika lub hasło są nieprawidłowe.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Serwer nie odpowiedział. Upewnij się, że jest włączony i znajduje się w tej samej sieci co ten komputer.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Nie można zalogować się na tym serwerze.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Nie można połączyć się ze zdalną lokalizacją.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Nie skonfigurowano</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Sprawdź i napraw</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Użyj udziału sieciowego…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Pokaż zdjęcia</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>Zsynchronizowano: %1</translation>
    </message>
</context>
<context>
    <name>VideoPlayerView</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Pozycja odtwarzania</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Nie można odtworzyć filmu.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>O Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Zarządzaj urządzeniami i archiwum…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Otwieraj po zalogowaniu</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Zakończ Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Synchronizuj po włączeniu aparatu</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Łącz, gdy potrzeba</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Kopia zapasowa podczas ładowania</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Używaj własnej sieci Wi-Fi aparatu</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Sparuj nowy aparat…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Skonfiguruj sieć…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Automatycznie importuj nowe zdjęcia</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Nie ustawiono źródła zdjęć satelitarnych: podaj je jako mapImageryTiles w preferencjach.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Domyślny rozmiar</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Półprzezroczyste okno</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Synchronizuj RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Czynności</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n element</numerusform>
            <numerusform>%n elementy</numerusform>
            <numerusform>%n elementów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>Udział sieciowy archiwum nie udostępnia listy swoich plików; nie ma czego sprawdzać.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>Nie połączono się z archiwum; nie ma czego sprawdzać.</translation>
    </message>
</context>
<context>
    <name>app::CameraBlock</name>
    <message>
        <source>%1 · Firmware %2</source>
        <extracomment>the camera&apos;s model name, then its firmware version</extracomment>
        <translation>%1 · Oprogramowanie sprzętowe %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln files · %1</source>
        <translation>
            <numerusform>%Ln plik · %1</numerusform>
            <numerusform>%Ln pliki · %1</numerusform>
            <numerusform>%Ln plików · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Brak aparatu</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nowy folder %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Ten komputer ma dostęp do internetu przez Wi-Fi, więc po połączeniu z aparatem traci połączenie. Zalecane jest pozostawienie tej opcji wyłączonej.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Ten komputer pozostaje online bez Wi-Fi, więc połączenie z aparatem nie wpływa na jego łączność. Zalecane jest włączenie tej opcji.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Ogniskowa</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Czas naświetlania</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Korekta ekspozycji</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Wykonano</translation>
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
        <translation>0 bajtów</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Światła</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Cienie</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Wyblakłość</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Ostrość</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Zakres ostrości</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Przejrzystość</translation>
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
        <translation>Katalog główny systemu plików nie może być archiwum.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Ten folder zawiera inne archiwum, w lokalizacji %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Nie możesz tworzyć plików w tym folderze.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nowy folder %1</translation>
    </message>
</context>
<context>
    <name>app::LocationMap</name>
    <message>
        <source>%1° N, %2° E</source>
        <extracomment>A latitude and a longitude in degrees.</extracomment>
        <translation>%1° N, %2° E</translation>
    </message>
    <message>
        <source>%1° N, %2° W</source>
        <translation>%1° N, %2° W</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° E</translation>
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
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>Aparat nie może znaleźć tej sieci.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>Aparat nie mógł połączyć się z tą siecią.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Nie można połączyć się z aparatem.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Ten komputer nadal ma stare sparowanie z aparatem. W ustawieniach Bluetooth usuń urządzenie %1, a następnie spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Pozostał %n element</numerusform>
            <numerusform>Pozostały %n elementy</numerusform>
            <numerusform>Pozostało %n elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Wysyłanie do chmury</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Praca nad archiwum</translation>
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
        <translation>Aktualne</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Synchronizowanie</translation>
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
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>Zsynchronizowano %Ln element</numerusform>
            <numerusform>Zsynchronizowano %Ln elementy</numerusform>
            <numerusform>Zsynchronizowano %Ln elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Pozostał %Ln element · około %1</numerusform>
            <numerusform>Pozostały %Ln elementy · około %1</numerusform>
            <numerusform>Pozostało %Ln elementów · około %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Pozostał %Ln element · mniej niż minuta</numerusform>
            <numerusform>Pozostały %Ln elementy · mniej niż minuta</numerusform>
            <numerusform>Pozostało %Ln elementów · mniej niż minuta</numerusform>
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
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1 hr %2 min</source>
        <extracomment>a time left in abbreviated hours and minutes, as in &quot;about 2 hr 5 min&quot;</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message numerus="yes">
        <source>Making thumbnails, %Ln left</source>
        <translation>
            <numerusform>Tworzenie miniatur, pozostała %Ln</numerusform>
            <numerusform>Tworzenie miniatur, pozostały %Ln</numerusform>
            <numerusform>Tworzenie miniatur, pozostało %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Pobieranie z chmury w celu wyświetlenia</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Wysyłanie do chmury</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Porównywanie archiwum z jego folderem</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Aktualizowanie indeksu archiwum</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>Używane na komputerze „%1”. Archiwum otworzy się tutaj, gdy tamten komputer przestanie go używać.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>Nie znaleziono „%1”</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Nie można połączyć się z chmurą</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Nie zapisano hasła do chmury</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Nie udało się sprawdzić archiwum</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Za mało miejsca w archiwum</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Nie można zapisywać w archiwum</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln zdjęcie nie ma miniatury</numerusform>
            <numerusform>%Ln zdjęcia nie mają miniatur</numerusform>
            <numerusform>%Ln zdjęć nie ma miniatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln plik jest uszkodzony</numerusform>
            <numerusform>%Ln pliki są uszkodzone</numerusform>
            <numerusform>%Ln plików jest uszkodzonych</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Tych plików nadal nie można odczytać.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Naprawa</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Nie można odtworzyć filmu.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Zmień nazwę „%1”…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Usuń parowanie „%1”…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Zaznacz nowe zdjęcia (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Usunąć %n element z biblioteki?</numerusform>
            <numerusform>Usunąć %n elementy z biblioteki?</numerusform>
            <numerusform>Usunąć %n elementów z biblioteki?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Usunąć parowanie „%1”?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Ta lokalizacja nie ma Kosza, więc %n pliku nie będzie można odzyskać po usunięciu.</numerusform>
            <numerusform>Ta lokalizacja nie ma Kosza, więc %n plików nie będzie można odzyskać po usunięciu.</numerusform>
            <numerusform>Ta lokalizacja nie ma Kosza, więc %n plików nie będzie można odzyskać po usunięciu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 jest włączony</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 może być nadal włączony</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>Aparat został wybudzony, aby wykonać kopię zapasową podczas ładowania, i nie udało się go ponownie wyłączyć, więc może rozładowywać akumulator. Przełącz jego włącznik na włączony i z powrotem na wyłączony.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Nie można teraz zmieniać archiwum. Nie wybrano archiwum.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Nie można teraz zmieniać archiwum. Inny komputer używa archiwum.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Nie można teraz zmieniać archiwum. Nie można połączyć się z archiwum.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Nie można teraz zmieniać archiwum. Ten komputer nie ma dzierżawy archiwum.</translation>
    </message>
</context>
</TS>
