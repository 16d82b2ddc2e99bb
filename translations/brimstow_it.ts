<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Informazioni su Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versione %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Edizione sito web</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Trasferisce foto e video originali dalla fotocamera al computer o a uno spazio di archiviazione di rete tramite Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d’uso</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>I nomi delle fotocamere e gli altri nomi di prodotti appartengono ai rispettivi proprietari. Brimstow è un’app indipendente e non è affiliata né approvata da alcun produttore di fotocamere.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 gli sviluppatori di Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow include il seguente software open source.</translation>
    </message>
</context>
<context>
    <name>AppLanguage</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>AppModel</name>
    <message>
        <source>%1 Is On</source>
        <translation>%1 è accesa</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 potrebbe essere ancora accesa</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 non trovata</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 deve essere abbinata di nuovo</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Consenti a Brimstow di accedere al Wi-Fi di %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Backup tramite il Wi-Fi di %1 in pausa</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 non è sulla tua rete</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Nessuna fotocamera</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>La fotocamera è stata riattivata per il backup durante la ricarica e non è stato possibile spegnerla di nuovo, quindi potrebbe scaricare la batteria. Spegnila e riaccendila con il suo interruttore.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Connettersi ora?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Accendi la fotocamera e tienila vicino a questo computer, poi connettiti di nuovo.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>La fotocamera non ha più l’abbinamento con questo computer. Rimuovilo nelle impostazioni Bluetooth del sistema, poi fai clic qui per abbinarla di nuovo.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow si connette al Wi-Fi della fotocamera tramite il servizio di rete del sistema e chiede il permesso la prima volta che lo fa dopo l’apertura. Fai clic su «Continua» nella finestra di Brimstow per procedere.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>A Brimstow non è stato consentito di connettersi al Wi-Fi della fotocamera. Brimstow lo chiede di nuovo dopo l’apertura, quindi il primo backup tramite il Wi-Fi della fotocamera richiederà di fare clic su «Continua» sul computer.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Verifica che PC Remote sia attivo e che la fotocamera sia connessa alla tua rete Wi-Fi, oppure consenti il Wi-Fi della fotocamera nel menu «Fotocamera».</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Questa dimensione della cache non è una dimensione che questo computer può mantenere.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Impossibile creare %1: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Backup automatico completato</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Backup automatico in pausa</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Backup automatico incompleto</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 ha smesso di caricarsi durante il backup automatico, quindi il backup è in pausa. %2 con backup, %3 ancora senza backup.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln foto ha lasciato la scheda della fotocamera prima del backup.</numerusform>
            <numerusform>%Ln foto hanno lasciato la scheda della fotocamera prima del backup.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 ha eseguito automaticamente il backup di %Ln nuova foto durante la ricarica.</numerusform>
            <numerusform>%1 ha eseguito automaticamente il backup di %Ln nuove foto durante la ricarica.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 ha eseguito il backup di %Ln foto durante la ricarica; non è stato possibile eseguire il backup di %2.</numerusform>
            <numerusform>%1 ha eseguito il backup di %Ln foto durante la ricarica; non è stato possibile eseguire il backup di %2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>In attesa di sincronizzazione</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Non in carica</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>Zero kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Passa a questa fotocamera</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configura rete…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Rimuovi abbinamento fotocamera…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Dettagli della fotocamera</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>Non raggiungibile sulla porta 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Raggiungibile</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Nelle vicinanze</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Indirizzo del server</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Nome host o indirizzo IP</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvata</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Accesso in corso</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Accesso eseguito</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Accesso non eseguito</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>L’account o la password non sono corretti.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Limite cache</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Abbina di nuovo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Accendi la fotocamera per connetterti.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>In attesa che la fotocamera si connetta alla tua rete…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Fotocamera non nelle vicinanze</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Fotocamera nelle vicinanze, accesa</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Fotocamera nelle vicinanze, spenta</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Questa fotocamera deve essere abbinata di nuovo.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connessa</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Riattivazione della fotocamera…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Connessione al Wi-Fi della fotocamera…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Lettura della scheda…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Fai clic per copiare</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln foto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln video</numerusform>
            <numerusform>%Ln video</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Connetti quando serve</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Usa il Wi-Fi della fotocamera</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Ordine</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Prima le più recenti</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Prima le meno recenti</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Non preferiti</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Quest’anno</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Con posizione</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Senza posizione</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Obiettivo</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>Spazio insufficiente nell’archivio</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>Impossibile scrivere nell’archivio</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>I download si sono interrotti. Libera spazio nell’archivio, poi fai clic su «Riprendi» nella pagina «Sincronizzazione».</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>I download si sono interrotti. Controlla l’archivio, poi fai clic su «Riprendi» nella pagina «Sincronizzazione».</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Nell’archivio c’è già un altro file con questo nome, quindi questa foto è stata saltata.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>La fotocamera ha inviato dati errati per questa foto, quindi è stata saltata.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Una copia incompleta di questa foto nell’archivio non può essere sostituita in sicurezza, quindi è stata saltata.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Salvata, ma la libreria non è riuscita a registrarla. «Verifica e ripara» la registra di nuovo.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>Nessuna foto corrispondente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Apertura dell’archivio…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Abbina la fotocamera</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Abbina la fotocamera per eseguire automaticamente il backup delle nuove foto ogni volta che si connette.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Abbina fotocamera…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ancora nessun preferito</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Ancora nessuna foto</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Le foto della fotocamera appariranno qui.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln stella o più</numerusform>
            <numerusform>%Ln stelle o più</numerusform>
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
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Quest’anno</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizzato</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>Non sincronizzato</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>Non preferiti</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Area della mappa</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Con posizione</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Senza posizione</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Vai a una data</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Questa cartella contiene già un archivio Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verifica in corso</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>Impossibile verificare questa cartella.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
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
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Bussola</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtra quest’area</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Mostra gli scatti nell’area visibile sulla mappa</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Scegli un archivio</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Scegli una cartella in cui conservare le foto di cui hai eseguito il backup.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Scegli archivio…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Consenti a Brimstow di trovare la fotocamera</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow trova le fotocamere tramite Bluetooth e copia le foto tramite la rete locale.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Controlla autorizzazioni…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Usa come archivio</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Gestisci dispositivi e archiviazione</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln stella</numerusform>
            <numerusform>%Ln stelle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Nessuna valutazione</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Apri Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Esci da Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Fai clic per rinominare</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Attiva PC Remote sulla fotocamera</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>La fotocamera non è stata trovata su questa rete</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Annulla, poi configura di nuovo la rete.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Accendi la fotocamera</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Altra rete…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Cerca di nuovo</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Prova di nuovo a spegnerla</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Ricerca della fotocamera</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Conferma sulla fotocamera</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Abbinamento non riuscito</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>Sulla fotocamera, apri MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Seleziona OK quando la fotocamera chiede di abbinarsi.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Abbina nuova fotocamera…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Scegli prima un archivio.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Apri impostazioni Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Questo computer non ha un adattatore Bluetooth oppure il suo servizio Bluetooth non è attivo, quindi non è possibile abbinare una fotocamera.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>Non è stata trovata alcuna fotocamera in modalità di abbinamento. Sulla fotocamera, apri MENU → Network → Cnct./PC Remote → Smartphone Connection, poi riprova.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>L’abbinamento è scaduto o è stato annullato sulla fotocamera. Apri di nuovo Smartphone Connection sulla fotocamera, poi riprova.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>L’abbinamento non è riuscito. Riprova.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nome della rete</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Connettiti</translation>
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
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Consentito fino alla chiusura di Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Connettiti a una rete per verificarlo.</translation>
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
        <translation>Trova le fotocamere nelle vicinanze e si connette quando ne viene accesa una.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>Il Bluetooth è disattivato o assente. Fai clic per aprire le impostazioni Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Rete locale</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Trova la fotocamera sulla rete e ne copia le foto.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>Non consentito. Fai clic per aprire le impostazioni di rete.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Ti avvisa quando una fotocamera viene accesa o un backup è completato.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Nessun servizio di notifica risponde ancora. Fai clic per controllare di nuovo.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Servizi di localizzazione</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>Il sistema non ha bisogno dell’accesso alla posizione per connettersi alla rete Wi-Fi della fotocamera.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Consenti…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Scarica ora</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Interrompi sincronizzazione</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Rimuovi file locali</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Elimina dalla libreria…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Informazioni foto</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Foto precedente</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Foto successiva</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n in attesa</numerusform>
            <numerusform>%n in attesa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>I file locali vanno nel cestino, o vengono eliminati definitivamente dove non c’è un cestino, e i loro record e le miniature vengono rimossi. Gli scatti ancora sulla fotocamera tornano alla sua prossima connessione.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>I suoi backup restano nella libreria. Gli scatti presenti solo sulla sua scheda lasciano la galleria e tornano se viene abbinata di nuovo.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Rimuovi abbinamento</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>Rimuovere i file locali?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Alcune di queste foto non sono più sulla fotocamera. Dopo la rimozione non avranno alcun backup.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>Eliminare definitivamente?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Elimina definitivamente</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>Connettersi ora?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Prova di nuovo a spegnerla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Seleziona queste foto</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow ha bisogno dell’accesso al Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>Riavviare Brimstow per cambiare la lingua?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>La nuova lingua sarà usata alla prossima apertura di Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow si connette al Wi-Fi della fotocamera tramite il servizio di rete del sistema, NetworkManager. «Continua» verifica ora se il sistema consente a Brimstow di controllare la rete e di mantenere le proprie connessioni. Finché Brimstow resta aperto, i backup tramite il Wi-Fi della fotocamera, compreso il backup di una fotocamera spenta durante la ricarica, avvengono poi senza di te.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>Il database di questo computer non è aperto.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Vai a una data</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sincronizza RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Sincronizza solo RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Sincronizza solo %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Interrompi sincronizzazione</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Elimina dalla libreria…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Rimuovi file locali</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostra nel file manager</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Apri in %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Apri con l’app predefinita</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Esporta come JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Esporta come JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Immagini JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Valutazione</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Da caricare</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sincronizza quando una fotocamera viene accesa</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Backup durante la ricarica</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importa automaticamente le nuove foto</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Questo computer non ha un’applicazione di impostazioni che apra le impostazioni Bluetooth. Aprile nelle impostazioni del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Questo computer non ha un’applicazione di impostazioni che apra le impostazioni di rete. Aprile nelle impostazioni del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Questo computer non ha un’applicazione di impostazioni che apra le impostazioni delle notifiche. Aprile nelle impostazioni del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Questo computer non ha un’applicazione di impostazioni che apra le impostazioni della posizione. Aprile nelle impostazioni del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Questo computer non ha un’applicazione di impostazioni che apra le impostazioni Wi-Fi. Aprile nelle impostazioni del sistema.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Questo file è danneggiato e non può essere mostrato.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>Impossibile completare l’operazione.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>Il file identificativo dell’archivio in questa cartella non può essere letto.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>Impossibile salvare la password nel portachiavi.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>Il file non è stato trovato nella destinazione remota.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Questa cartella fa parte dei dati di Brimstow e non può contenere un archivio.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Questa cartella si trova in un altro archivio. Scegli la cartella di quell’archivio, o una cartella al di fuori di esso.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>Il nome utente o la password non sono corretti.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>Il server non ha risposto. Assicurati che sia acceso e sulla stessa rete di questo computer.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>Impossibile accedere a questo server.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>Impossibile raggiungere la destinazione remota.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Non configurato</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Verifica e ripara</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Usa una condivisione…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Mostra foto</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 sincronizzato</translation>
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
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posizione di riproduzione</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>Impossibile riprodurre il video.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Informazioni su Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Gestisci dispositivi e archiviazione…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Apri all’accesso</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Esci da Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sincronizza quando una fotocamera viene accesa</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Connetti quando serve</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Backup durante la ricarica</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Usa il Wi-Fi della fotocamera</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Abbina nuova fotocamera…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configura rete…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importa automaticamente le nuove foto</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>Nessuna fonte di immagini impostata: indicane una come mapImageryTiles nelle preferenze.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Dimensioni predefinite</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Finestra traslucida</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sincronizza RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>La condivisione dell’archivio non fornisce un elenco dei suoi file; non c’è niente da verificare.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>L’archivio non è stato raggiunto; non c’è niente da verificare.</translation>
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
            <numerusform>%Ln file · %1</numerusform>
            <numerusform>%Ln file · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Nessuna fotocamera</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nuova cartella %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Questo computer è online tramite Wi-Fi, quindi va offline mentre è connesso alla fotocamera. Si consiglia di lasciare questa opzione disattivata.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Questo computer resta online senza Wi-Fi, quindi connettersi alla fotocamera non influisce sulla sua connessione. Si consiglia di attivare questa opzione.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Tempo di posa</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Compensazione dell’esposizione</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Scattata</translation>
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
        <translation>Zero byte</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Gamma nitidezza</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Chiarezza</translation>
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
        <translation>La radice del file system non può essere un archivio.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Questa cartella contiene un altro archivio, in %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>Non puoi creare file in questa cartella.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nuova cartella %1</translation>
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
        <translation>%1° N, %2° O</translation>
    </message>
    <message>
        <source>%1° S, %2° E</source>
        <translation>%1° S, %2° E</translation>
    </message>
    <message>
        <source>%1° S, %2° W</source>
        <translation>%1° S, %2° O</translation>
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
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>La fotocamera non trova questa rete.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>La fotocamera non è riuscita a connettersi a questa rete.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>Impossibile connettersi alla fotocamera.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Questo computer ha ancora il vecchio abbinamento della fotocamera. Nelle impostazioni Bluetooth, rimuovi il dispositivo %1, poi riprova.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>%n elemento rimanente</numerusform>
            <numerusform>%n elementi rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Caricamento nel cloud</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Operazioni sull’archivio</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizzazione in corso</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>a transfer rate, e.g. &quot;2 MB/s&quot;</extracomment>
        <translation>%1/s</translation>
    </message>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln elemento sincronizzato</numerusform>
            <numerusform>%Ln elementi sincronizzati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>%Ln elemento rimanente · circa %1</numerusform>
            <numerusform>%Ln elementi rimanenti · circa %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>%Ln elemento rimanente · meno di un minuto</numerusform>
            <numerusform>%Ln elementi rimanenti · meno di un minuto</numerusform>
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
            <numerusform>Creazione delle miniature, %Ln rimanente</numerusform>
            <numerusform>Creazione delle miniature, %Ln rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Download dal cloud per mostrarlo</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Caricamento nel cloud</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Verifica dell’archivio rispetto alla sua cartella</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Aggiornamento dell’indice dell’archivio</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>In uso su «%1». L’archivio si aprirà qui quando quel computer smetterà di usarlo.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>«%1» non trovato</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>Impossibile raggiungere il cloud</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>Nessuna password salvata per il cloud</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>Impossibile verificare l’archivio</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>Spazio insufficiente nell’archivio</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>Impossibile scrivere nell’archivio</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln foto non ha miniature</numerusform>
            <numerusform>%Ln foto non hanno miniature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln file è danneggiato</numerusform>
            <numerusform>%Ln file sono danneggiati</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Questi file non possono ancora essere letti.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Ripara</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>Impossibile riprodurre il video.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Rinomina «%1»…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Rimuovi abbinamento di «%1»…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Seleziona nuove foto (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>Eliminare %n elemento dalla libreria?</numerusform>
            <numerusform>Eliminare %n elementi dalla libreria?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>Rimuovere l’abbinamento di «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Questa posizione non ha un cestino, quindi %n file non potrà essere recuperato dopo l’eliminazione.</numerusform>
            <numerusform>Questa posizione non ha un cestino, quindi %n file non potranno essere recuperati dopo l’eliminazione.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 è accesa</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 potrebbe essere ancora accesa</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>La fotocamera è stata riattivata per il backup durante la ricarica e non è stato possibile spegnerla di nuovo, quindi potrebbe scaricare la batteria. Spegnila e riaccendila con il suo interruttore.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>Al momento l’archivio non può essere modificato. Non è stato scelto alcun archivio.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>Al momento l’archivio non può essere modificato. Un altro computer sta usando l’archivio.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>Al momento l’archivio non può essere modificato. L’archivio non è raggiungibile.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>Al momento l’archivio non può essere modificato. Questo computer non detiene la concessione dell’archivio.</translation>
    </message>
</context>
</TS>
