<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Brimstow</source>
        <translation>Acerca de Brimstow</translation>
    </message>
    <message>
        <source>Version %1 · %2</source>
        <translation>Versión %1 · %2</translation>
    </message>
    <message>
        <source>Website Edition</source>
        <translation>Edición web</translation>
    </message>
    <message>
        <source>Transfers original photos and videos from your camera to your computer or network storage over Wi-Fi.</source>
        <translation>Transfiere las fotos y los vídeos originales de tu cámara a tu ordenador o a un almacenamiento en red por Wi-Fi.</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Camera names and other product names belong to their owners. Brimstow is an independent app and is not affiliated with or endorsed by any camera maker.</source>
        <translation>Los nombres de cámaras y otros nombres de productos pertenecen a sus propietarios. Brimstow es una app independiente y no está afiliada a ningún fabricante de cámaras ni respaldada por ninguno.</translation>
    </message>
    <message>
        <source>© 2026 the Brimstow developers.</source>
        <translation>© 2026 los desarrolladores de Brimstow.</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsWindow</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Brimstow includes the following open-source software.</source>
        <translation>Brimstow incluye el siguiente software de código abierto.</translation>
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
        <translation>%1 está encendida</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>%1 puede seguir encendida</translation>
    </message>
    <message>
        <source>%1 Not Found</source>
        <translation>%1 no encontrada</translation>
    </message>
    <message>
        <source>%1 Needs to Be Paired Again</source>
        <translation>%1 debe vincularse de nuevo</translation>
    </message>
    <message>
        <source>Allow Brimstow to Join %1’s Wi-Fi</source>
        <translation>Permitir que Brimstow se conecte al Wi-Fi de %1</translation>
    </message>
    <message>
        <source>Backup over %1’s Wi-Fi Paused</source>
        <translation>Copia de seguridad por el Wi-Fi de %1 en pausa</translation>
    </message>
    <message>
        <source>%1 Is Not on Your Network</source>
        <translation>%1 no está en tu red</translation>
    </message>
    <message>
        <source>No Camera</source>
        <translation>Ninguna cámara</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>La cámara se despertó para hacer una copia de seguridad mientras se cargaba y no se pudo volver a apagar, así que puede estar gastando la batería. Apágala y vuelve a encenderla con su interruptor.</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>¿Conectarse a ella ahora?</translation>
    </message>
    <message>
        <source>Switch the camera on and keep it near this computer, then connect again.</source>
        <translation>Enciende la cámara y mantenla cerca de este ordenador; luego vuelve a conectarte.</translation>
    </message>
    <message>
        <source>The camera no longer has this computer&apos;s pairing. Remove it in the system&apos;s Bluetooth settings, then click here to pair it again.</source>
        <translation>La cámara ya no tiene la vinculación con este ordenador. Elimínala en los ajustes de Bluetooth del sistema y luego haz clic aquí para vincularla de nuevo.</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, and asks the first time it does so after it opens. Click “Continue” in Brimstow’s window to go on.</source>
        <translation>Brimstow se conecta al Wi-Fi de la cámara a través del servicio de red del sistema y pregunta la primera vez que lo hace después de abrirse. Haz clic en «Continuar» en la ventana de Brimstow para seguir.</translation>
    </message>
    <message>
        <source>Brimstow was not allowed to join the camera’s Wi-Fi. Brimstow asks again after it opens, so the first backup over the camera’s Wi-Fi then requires you to click “Continue” at the computer.</source>
        <translation>No se permitió que Brimstow se conectara al Wi-Fi de la cámara. Brimstow vuelve a preguntar después de abrirse, así que la primera copia de seguridad por el Wi-Fi de la cámara requerirá que hagas clic en «Continuar» en el ordenador.</translation>
    </message>
    <message>
        <source>Check that PC Remote is on and the camera has joined your Wi-Fi network, or allow the camera&apos;s own Wi-Fi in the Camera menu.</source>
        <translation>Comprueba que PC Remote está activado y que la cámara se ha conectado a tu red Wi-Fi, o permite el Wi-Fi propio de la cámara en el menú «Cámara».</translation>
    </message>
    <message>
        <source>The cache size is not a size this computer can keep.</source>
        <translation>Este tamaño de caché no es un tamaño que este ordenador pueda mantener.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede crear %1: %2.</translation>
    </message>
</context>
<context>
    <name>BackupReport</name>
    <message>
        <source>Automatic Backup Complete</source>
        <translation>Copia de seguridad automática completada</translation>
    </message>
    <message>
        <source>Automatic Backup Paused</source>
        <translation>Copia de seguridad automática en pausa</translation>
    </message>
    <message>
        <source>Automatic Backup Incomplete</source>
        <translation>Copia de seguridad automática incompleta</translation>
    </message>
    <message>
        <source>%1 stopped charging during the automatic backup, so the backup is paused. %2 backed up, %3 not yet backed up.</source>
        <translation>%1 dejó de cargarse durante la copia de seguridad automática, así que la copia está en pausa. %2 con copia, %3 aún sin copia.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos left the camera&apos;s card before they were backed up.</source>
        <translation>
            <numerusform>%Ln foto salió de la tarjeta de la cámara antes de tener copia de seguridad.</numerusform>
            <numerusform>%Ln fotos salieron de la tarjeta de la cámara antes de tener copia de seguridad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln new photos automatically while charging.</source>
        <translation>
            <numerusform>%1 hizo automáticamente una copia de seguridad de %Ln foto nueva mientras se cargaba.</numerusform>
            <numerusform>%1 hizo automáticamente una copia de seguridad de %Ln fotos nuevas mientras se cargaba.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 backed up %Ln photos while charging; %2 could not be backed up.</source>
        <translation>
            <numerusform>%1 hizo una copia de seguridad de %Ln foto mientras se cargaba; %2 no pudieron copiarse.</numerusform>
            <numerusform>%1 hizo una copia de seguridad de %Ln fotos mientras se cargaba; %2 no pudieron copiarse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Badge</name>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message>
        <source>Waiting to sync</source>
        <translation>Esperando para sincronizar</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
</context>
<context>
    <name>BatteryText</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Sin cargar</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>Zero kB</source>
        <translation>Cero kB</translation>
    </message>
</context>
<context>
    <name>CameraBlock</name>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Switch to This Camera</source>
        <translation>Cambiar a esta cámara</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configurar red…</translation>
    </message>
    <message>
        <source>Unpair Camera…</source>
        <translation>Desvincular cámara…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CameraTitle</name>
    <message>
        <source>Camera details</source>
        <translation>Detalles de la cámara</translation>
    </message>
</context>
<context>
    <name>CloudSetupView</name>
    <message>
        <source>Not reachable on port 445.</source>
        <translation>No accesible en el puerto 445.</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Accesible</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>Nube</translation>
    </message>
    <message>
        <source>Nearby</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Hostname or IP address</source>
        <translation>Nombre de host o dirección IP</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Signing In</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>Not Signed In</source>
        <translation>Sesión no iniciada</translation>
    </message>
    <message>
        <source>The account or password is incorrect.</source>
        <translation>La cuenta o la contraseña no son correctas.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Cache Limit</source>
        <translation>Límite de caché</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ConnectionAction</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Pair Again</source>
        <translation>Vincular de nuevo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>ConnectionSteps</name>
    <message>
        <source>Switch the camera on to connect.</source>
        <translation>Enciende la cámara para conectarte.</translation>
    </message>
    <message>
        <source>Waiting for the camera to join your network…</source>
        <translation>Esperando a que la cámara se conecte a tu red…</translation>
    </message>
    <message>
        <source>Camera Not Nearby</source>
        <translation>Cámara no cercana</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched On</source>
        <translation>Cámara cercana, encendida</translation>
    </message>
    <message>
        <source>Camera Nearby, Switched Off</source>
        <translation>Cámara cercana, apagada</translation>
    </message>
    <message>
        <source>This camera needs to be paired again.</source>
        <translation>Hay que volver a vincular esta cámara.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectada</translation>
    </message>
    <message>
        <source>Waking camera…</source>
        <translation>Despertando la cámara…</translation>
    </message>
    <message>
        <source>Joining camera Wi-Fi…</source>
        <translation>Conectándose al Wi-Fi de la cámara…</translation>
    </message>
    <message>
        <source>Reading card…</source>
        <translation>Leyendo la tarjeta…</translation>
    </message>
</context>
<context>
    <name>CopyOnClick</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Click to Copy</source>
        <translation>Haz clic para copiar</translation>
    </message>
</context>
<context>
    <name>DateLabel</name>
    <message numerus="yes">
        <source>%Ln photos</source>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln videos</source>
        <translation>
            <numerusform>%Ln vídeo</numerusform>
            <numerusform>%Ln vídeos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DevicesPage</name>
    <message>
        <source>Connect When Needed</source>
        <translation>Conectar cuando sea necesario</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Usar el Wi-Fi propio de la cámara</translation>
    </message>
</context>
<context>
    <name>DisplayPanel</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Shooting</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Order</source>
        <extracomment>The row that chooses the order of the shots: newest or oldest first.</extracomment>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Newest First</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Oldest First</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>Format</source>
        <extracomment>The row that chooses the file formats shown: RAW, JPEG, HEIF or videos.</extracomment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>The row that chooses by whether a shot is copied to the vault.</extracomment>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>No sincronizado</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>No favoritos</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Con ubicación</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Sin ubicación</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <extracomment>The exposure time (shutter speed) of a shot.</extracomment>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetivo</translation>
    </message>
</context>
<context>
    <name>DownloadStop</name>
    <message>
        <source>Not Enough Space in the Vault</source>
        <translation>No hay espacio suficiente en la bóveda</translation>
    </message>
    <message>
        <source>Can’t Write to the Vault</source>
        <translation>No se puede escribir en la bóveda</translation>
    </message>
    <message>
        <source>Downloads have stopped. Free up space in the vault, then click Resume on the Sync page.</source>
        <translation>Las descargas se han detenido. Libera espacio en la bóveda y luego haz clic en «Reanudar» en la página «Sincronización».</translation>
    </message>
    <message>
        <source>Downloads have stopped. Check the vault, then click Resume on the Sync page.</source>
        <translation>Las descargas se han detenido. Revisa la bóveda y luego haz clic en «Reanudar» en la página «Sincronización».</translation>
    </message>
</context>
<context>
    <name>Downloads</name>
    <message>
        <source>A different file with this name is already in the vault, so this photo was skipped.</source>
        <translation>Ya hay otro archivo con este nombre en la bóveda, así que se ha omitido esta foto.</translation>
    </message>
    <message>
        <source>The camera sent bad data for this photo, so it was skipped.</source>
        <translation>La cámara envió datos incorrectos para esta foto, así que se ha omitido.</translation>
    </message>
    <message>
        <source>An unfinished copy of this photo in the vault cannot be safely replaced, so it was skipped.</source>
        <translation>Una copia incompleta de esta foto en la bóveda no se puede reemplazar de forma segura, así que se ha omitido.</translation>
    </message>
    <message>
        <source>Saved, but the library could not record it. Check and Repair records it again.</source>
        <translation>Guardada, pero la fototeca no pudo registrarla. «Comprobar y reparar» la registra de nuevo.</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <source>No Matching Photos</source>
        <translation>No hay fotos que coincidan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Opening the vault…</source>
        <translation>Abriendo la bóveda…</translation>
    </message>
    <message>
        <source>Pair Your Camera</source>
        <translation>Vincula tu cámara</translation>
    </message>
    <message>
        <source>Pair your camera to automatically back up new photos whenever it connects.</source>
        <translation>Vincula tu cámara para hacer automáticamente una copia de seguridad de las fotos nuevas cada vez que se conecte.</translation>
    </message>
    <message>
        <source>Pair Camera…</source>
        <translation>Vincular cámara…</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message>
        <source>No Photos Yet</source>
        <translation>Aún no hay fotos</translation>
    </message>
    <message>
        <source>Photos from your camera will appear here.</source>
        <translation>Las fotos de tu cámara aparecerán aquí.</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The name of the popover that holds the options of what the grid shows.</extracomment>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>FilterConditions</name>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message numerus="yes">
        <source>%Ln or More Stars</source>
        <translation>
            <numerusform>%Ln estrella o más</numerusform>
            <numerusform>%Ln estrellas o más</numerusform>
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
        <translation>7 días</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This Year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>Sincronizado</translation>
    </message>
    <message>
        <source>Not Synced</source>
        <translation>No sincronizado</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Not Favorites</source>
        <translation>No favoritos</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Zona del mapa</translation>
    </message>
    <message>
        <source>With Location</source>
        <translation>Con ubicación</translation>
    </message>
    <message>
        <source>Without Location</source>
        <translation>Sin ubicación</translation>
    </message>
</context>
<context>
    <name>FloatingDayLabel</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Ir a una fecha</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>In Use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>This folder already holds a Brimstow vault.</source>
        <translation>Esta carpeta ya contiene una bóveda de Brimstow.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Comprobando</translation>
    </message>
    <message>
        <source>This folder cannot be checked.</source>
        <translation>No se puede comprobar esta carpeta.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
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
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Compass</source>
        <translation>Brújula</translation>
    </message>
    <message>
        <source>Filter This Area</source>
        <translation>Filtrar esta zona</translation>
    </message>
    <message>
        <source>Show the shots in the area the map shows</source>
        <translation>Mostrar las tomas de la zona que muestra el mapa</translation>
    </message>
</context>
<context>
    <name>GuideView</name>
    <message>
        <source>Vault</source>
        <translation>Bóveda</translation>
    </message>
    <message>
        <source>Choose a Vault</source>
        <translation>Elegir una bóveda</translation>
    </message>
    <message>
        <source>Choose a folder to store your backed-up photos.</source>
        <translation>Elige una carpeta para guardar las copias de seguridad de tus fotos.</translation>
    </message>
    <message>
        <source>Choose Vault…</source>
        <translation>Elegir bóveda…</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Allow Brimstow to Find Your Camera</source>
        <translation>Permitir que Brimstow encuentre tu cámara</translation>
    </message>
    <message>
        <source>Brimstow finds cameras over Bluetooth and copies photos over your local network.</source>
        <translation>Brimstow encuentra cámaras por Bluetooth y copia las fotos a través de tu red local.</translation>
    </message>
    <message>
        <source>Review Permissions…</source>
        <translation>Revisar permisos…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Todo listo</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>LocalFolderList</name>
    <message>
        <source>Use as Vault</source>
        <translation>Usar como bóveda</translation>
    </message>
</context>
<context>
    <name>ManageSheet</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Vault</source>
        <translation>Bóveda</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Manage Devices and Storage</source>
        <translation>Gestionar dispositivos y almacenamiento</translation>
    </message>
</context>
<context>
    <name>MarkControls</name>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stars</source>
        <translation>
            <numerusform>%Ln estrella</numerusform>
            <numerusform>%Ln estrellas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MarkMenuItems</name>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>No Rating</source>
        <translation>Sin valoración</translation>
    </message>
</context>
<context>
    <name>MenuBarItem</name>
    <message>
        <source>Open Brimstow</source>
        <translation>Abrir Brimstow</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Salir de Brimstow</translation>
    </message>
</context>
<context>
    <name>NameField</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>Haz clic para renombrar</translation>
    </message>
</context>
<context>
    <name>NetworkSetupList</name>
    <message>
        <source>Turn on PC Remote on the camera</source>
        <translation>Activa PC Remote en la cámara</translation>
    </message>
    <message>
        <source>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</source>
        <translation>Network › Cnct./PC Remote › PC Remote Function › PC Remote › On</translation>
    </message>
    <message>
        <source>The camera was not found on this network</source>
        <translation>No se encontró la cámara en esta red</translation>
    </message>
    <message>
        <source>Cancel, then set up the network again.</source>
        <translation>Cancela y vuelve a configurar la red.</translation>
    </message>
    <message>
        <source>Switch the camera on</source>
        <translation>Enciende la cámara</translation>
    </message>
    <message>
        <source>Other Network…</source>
        <translation>Otra red…</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Buscar de nuevo</translation>
    </message>
</context>
<context>
    <name>Notifier</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Intentar apagarla de nuevo</translation>
    </message>
</context>
<context>
    <name>PairingRow</name>
    <message>
        <source>Looking for Camera</source>
        <translation>Buscando la cámara</translation>
    </message>
    <message>
        <source>Confirm on the Camera</source>
        <translation>Confirma en la cámara</translation>
    </message>
    <message>
        <source>Pairing Failed</source>
        <translation>Error al vincular</translation>
    </message>
    <message>
        <source>On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection.</source>
        <translation>En la cámara, abre MENU → Network → Cnct./PC Remote → Smartphone Connection.</translation>
    </message>
    <message>
        <source>Select OK when the camera asks to pair.</source>
        <translation>Selecciona OK cuando la cámara pida vincularse.</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Vincular cámara nueva…</translation>
    </message>
    <message>
        <source>Choose a vault first.</source>
        <translation>Elige primero una bóveda.</translation>
    </message>
    <message>
        <source>Open Bluetooth Settings</source>
        <translation>Abrir ajustes de Bluetooth</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PairingRunner</name>
    <message>
        <source>This computer has no Bluetooth adapter, or its Bluetooth service is not running, so a camera cannot be paired.</source>
        <translation>Este ordenador no tiene adaptador Bluetooth o su servicio Bluetooth no está en marcha, así que no se puede vincular ninguna cámara.</translation>
    </message>
    <message>
        <source>No camera in pairing mode was found. On the camera, open MENU → Network → Cnct./PC Remote → Smartphone Connection, then try again.</source>
        <translation>No se encontró ninguna cámara en modo de vinculación. En la cámara, abre MENU → Network → Cnct./PC Remote → Smartphone Connection y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pairing timed out or was cancelled on the camera. Open Smartphone Connection on the camera again, then try again.</source>
        <translation>La vinculación caducó o se canceló en la cámara. Vuelve a abrir Smartphone Connection en la cámara y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Pairing did not work. Try again.</source>
        <translation>La vinculación no ha funcionado. Vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>PasswordRow</name>
    <message>
        <source>Network Name</source>
        <translation>Nombre de la red</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Conectarse</translation>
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
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Allowed until Brimstow quits</source>
        <translation>Permitido hasta que se cierre Brimstow</translation>
    </message>
    <message>
        <source>Connect to a network to check this.</source>
        <translation>Conéctate a una red para comprobarlo.</translation>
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
        <translation>Encuentra cámaras cercanas y se conecta cuando se enciende una.</translation>
    </message>
    <message>
        <source>Bluetooth is off or missing. Click to open the Bluetooth settings.</source>
        <translation>El Bluetooth está desactivado o no existe. Haz clic para abrir los ajustes de Bluetooth.</translation>
    </message>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
    </message>
    <message>
        <source>Finds the camera on your network and copies its photos.</source>
        <translation>Encuentra la cámara en tu red y copia sus fotos.</translation>
    </message>
    <message>
        <source>Not allowed. Click to open the network settings.</source>
        <translation>No permitido. Haz clic para abrir los ajustes de red.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Tells you when a camera is turned on or a backup is complete.</source>
        <translation>Te avisa cuando se enciende una cámara o termina una copia de seguridad.</translation>
    </message>
    <message>
        <source>No notification service answers yet. Click to look again.</source>
        <translation>Aún no responde ningún servicio de notificaciones. Haz clic para volver a comprobarlo.</translation>
    </message>
    <message>
        <source>Location Services</source>
        <translation>Servicios de ubicación</translation>
    </message>
    <message>
        <source>The system needs no location access to join your camera’s Wi-Fi network.</source>
        <translation>El sistema no necesita acceso a la ubicación para conectarse a la red Wi-Fi de tu cámara.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
</context>
<context>
    <name>PickCircle</name>
    <message>
        <source>Deselect</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>PinView</name>
    <message numerus="yes">
        <source>%Ln items</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreviewBar</name>
    <message>
        <source>Deselect</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Dejar de sincronizar</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Eliminar archivos locales</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Eliminar de la fototeca…</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>Información de la foto</translation>
    </message>
</context>
<context>
    <name>PreviewView</name>
    <message>
        <source>Previous Photo</source>
        <translation>Foto anterior</translation>
    </message>
    <message>
        <source>Next Photo</source>
        <translation>Foto siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ProgressRing</name>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n en espera</numerusform>
            <numerusform>%n en espera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Local files go to the Trash, or are deleted for good where there is no Trash, and their records and thumbnails are removed. Shots still on the camera come back the next time it connects.</source>
        <translation>Los archivos locales van a la papelera, o se eliminan definitivamente donde no hay papelera, y se borran sus registros y miniaturas. Las tomas que siguen en la cámara vuelven la próxima vez que se conecte.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Its backups stay in the library. Shots still only on its card leave the gallery and come back if it is paired again.</source>
        <translation>Sus copias de seguridad se quedan en la fototeca. Las tomas que solo están en su tarjeta salen de la galería y vuelven si se vincula de nuevo.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Desvincular</translation>
    </message>
    <message>
        <source>Remove local files?</source>
        <translation>¿Eliminar los archivos locales?</translation>
    </message>
    <message>
        <source>Some of these photos are no longer on the camera. After removal they will have no backup.</source>
        <translation>Algunas de estas fotos ya no están en la cámara. Después de eliminarlas no tendrán copia de seguridad.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Delete permanently?</source>
        <translation>¿Eliminar definitivamente?</translation>
    </message>
    <message>
        <source>Delete Permanently</source>
        <translation>Eliminar definitivamente</translation>
    </message>
    <message>
        <source>Connect to it now?</source>
        <translation>¿Conectarse ahora?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Try Switching It Off Again</source>
        <translation>Intentar apagarla de nuevo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select These Photos</source>
        <translation>Seleccionar estas fotos</translation>
    </message>
    <message>
        <source>Brimstow Needs Wi-Fi Access</source>
        <translation>Brimstow necesita acceso al Wi-Fi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Restart Brimstow to change the language?</source>
        <translation>¿Reiniciar Brimstow para cambiar el idioma?</translation>
    </message>
    <message>
        <source>The new language is used the next time Brimstow opens.</source>
        <translation>El nuevo idioma se usará la próxima vez que se abra Brimstow.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Brimstow joins the camera’s Wi-Fi through the system’s network service, NetworkManager. Continue checks now whether the system lets Brimstow control the network and keep its own connections. While Brimstow stays open, backups over the camera’s Wi-Fi, including backing up a switched-off camera while it charges, then run without you.</source>
        <translation>Brimstow se conecta al Wi-Fi de la cámara a través del servicio de red del sistema, NetworkManager. «Continuar» comprueba ahora si el sistema permite a Brimstow controlar la red y conservar sus propias conexiones. Mientras Brimstow siga abierto, las copias de seguridad por el Wi-Fi de la cámara, incluida la copia de una cámara apagada mientras se carga, se harán sin ti.</translation>
    </message>
</context>
<context>
    <name>QueueStore</name>
    <message>
        <source>This computer&apos;s database is not open.</source>
        <translation>La base de datos de este ordenador no está abierta.</translation>
    </message>
</context>
<context>
    <name>SectionHeader</name>
    <message>
        <source>Jump to a Date</source>
        <translation>Ir a una fecha</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sincronizar RAW + %1</translation>
    </message>
    <message>
        <source>Sync RAW Only</source>
        <translation>Sincronizar solo RAW</translation>
    </message>
    <message>
        <source>Sync %1 Only</source>
        <translation>Sincronizar solo %1</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Dejar de sincronizar</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Delete from Library…</source>
        <translation>Eliminar de la fototeca…</translation>
    </message>
    <message>
        <source>Remove Local Files</source>
        <translation>Eliminar archivos locales</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Show in the file manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>Abrir en %1</translation>
    </message>
    <message>
        <source>Open with Default App</source>
        <translation>Abrir con la app predeterminada</translation>
    </message>
    <message>
        <source>Export as JPEG…</source>
        <translation>Exportar como JPEG…</translation>
    </message>
    <message>
        <source>Export as JPEG</source>
        <translation>Exportar como JPEG</translation>
    </message>
    <message>
        <source>JPEG images (*.jpg *.jpeg)</source>
        <translation>Imágenes JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>StarPicker</name>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>To Upload</source>
        <translation>Por subir</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sincronizar cuando se enciende una cámara</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Hacer copia de seguridad mientras se carga</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importar fotos nuevas automáticamente</translation>
    </message>
</context>
<context>
    <name>SystemPrimitives</name>
    <message>
        <source>This computer has no settings application that opens the Bluetooth settings. Open them in the system&apos;s settings.</source>
        <translation>Este ordenador no tiene una aplicación de ajustes que abra los ajustes de Bluetooth. Ábrelos en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the network settings. Open them in the system&apos;s settings.</source>
        <translation>Este ordenador no tiene una aplicación de ajustes que abra los ajustes de red. Ábrelos en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the notification settings. Open them in the system&apos;s settings.</source>
        <translation>Este ordenador no tiene una aplicación de ajustes que abra los ajustes de notificaciones. Ábrelos en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the location settings. Open them in the system&apos;s settings.</source>
        <translation>Este ordenador no tiene una aplicación de ajustes que abra los ajustes de ubicación. Ábrelos en los ajustes del sistema.</translation>
    </message>
    <message>
        <source>This computer has no settings application that opens the Wi-Fi settings. Open them in the system&apos;s settings.</source>
        <translation>Este ordenador no tiene una aplicación de ajustes que abra los ajustes de Wi-Fi. Ábrelos en los ajustes del sistema.</translation>
    </message>
</context>
<context>
    <name>TileView</name>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>This file is damaged and cannot be shown.</source>
        <translation>Este archivo está dañado y no se puede mostrar.</translation>
    </message>
</context>
<context>
    <name>UserMessage</name>
    <message>
        <source>The operation could not be completed.</source>
        <translation>No se pudo completar la operación.</translation>
    </message>
    <message>
        <source>The vault’s identifying file in this folder cannot be read.</source>
        <translation>No se puede leer el archivo identificativo de la bóveda en esta carpeta.</translation>
    </message>
    <message>
        <source>The password could not be saved in the keyring.</source>
        <translation>No se pudo guardar la contraseña en el llavero.</translation>
    </message>
    <message>
        <source>The file could not be found on the remote.</source>
        <translation>No se encontró el archivo en el almacenamiento remoto.</translation>
    </message>
    <message>
        <source>This folder is part of Brimstow’s own data and cannot hold a vault.</source>
        <translation>Esta carpeta forma parte de los datos propios de Brimstow y no puede contener una bóveda.</translation>
    </message>
    <message>
        <source>This folder is inside another vault. Choose that vault’s folder, or a folder outside it.</source>
        <translation>Esta carpeta está dentro de otra bóveda. Elige la carpeta de esa bóveda o una carpeta fuera de ella.</translation>
    </message>
    <message>
        <source>The user name or password is incorrect.</source>
        <translation>El nombre de usuario o la contraseña no son correctos.</translation>
    </message>
    <message>
        <source>The server did not respond. Make sure it is turned on and on the same network as this computer.</source>
        <translation>El servidor no respondió. Asegúrate de que está encendido y en la misma red que este ordenador.</translation>
    </message>
    <message>
        <source>Unable to sign in to this server.</source>
        <translation>No se puede iniciar sesión en este servidor.</translation>
    </message>
    <message>
        <source>Unable to reach the remote.</source>
        <translation>No se puede acceder al almacenamiento remoto.</translation>
    </message>
</context>
<context>
    <name>VaultPage</name>
    <message>
        <source>Not set up</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>Check and Repair</source>
        <translation>Comprobar y reparar</translation>
    </message>
    <message>
        <source>Use a Share…</source>
        <translation>Usar un recurso compartido…</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>Mostrar fotos</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
</context>
<context>
    <name>VersionTabs</name>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
</context>
<context>
    <name>VersionTag</name>
    <message>
        <source>Synced %1</source>
        <translation>%1 sincronizado</translation>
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
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Playback Position</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>The video cannot be played.</source>
        <translation>No se puede reproducir el vídeo.</translation>
    </message>
</context>
<context>
    <name>WindowMenus</name>
    <message>
        <source>About Brimstow</source>
        <translation>Acerca de Brimstow</translation>
    </message>
    <message>
        <source>Manage Devices and Storage…</source>
        <translation>Gestionar dispositivos y almacenamiento…</translation>
    </message>
    <message>
        <source>Open at Login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Quit Brimstow</source>
        <translation>Salir de Brimstow</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Sync When a Camera Is Switched On</source>
        <translation>Sincronizar cuando se enciende una cámara</translation>
    </message>
    <message>
        <source>Connect When Needed</source>
        <translation>Conectar cuando sea necesario</translation>
    </message>
    <message>
        <source>Back Up While Charging</source>
        <translation>Hacer copia de seguridad mientras se carga</translation>
    </message>
    <message>
        <source>Use the Camera&apos;s Own Wi-Fi</source>
        <translation>Usar el Wi-Fi propio de la cámara</translation>
    </message>
    <message>
        <source>Pair New Camera…</source>
        <translation>Vincular cámara nueva…</translation>
    </message>
    <message>
        <source>Set Up Network…</source>
        <translation>Configurar red…</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Fototeca</translation>
    </message>
    <message>
        <source>Auto Import New Photos</source>
        <translation>Importar fotos nuevas automáticamente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Vault</source>
        <extracomment>The View menu&apos;s item that shows the gallery of the vault&apos;s photos.</extracomment>
        <translation>Bóveda</translation>
    </message>
    <message>
        <source>Map</source>
        <extracomment>The View menu&apos;s item that shows the photos on a map.</extracomment>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Satellite</source>
        <extracomment>Shows the map as satellite imagery instead of the street map.</extracomment>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>No imagery source is set: name one as mapImageryTiles in the preferences.</source>
        <translation>No hay ninguna fuente de imágenes: indica una como mapImageryTiles en las preferencias.</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Default Size</source>
        <translation>Tamaño predeterminado</translation>
    </message>
    <message>
        <source>Translucent Window</source>
        <translation>Ventana translúcida</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Sync RAW + %1</source>
        <translation>Sincronizar RAW + %1</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ArchiveSession</name>
    <message>
        <source>The vault&apos;s share gives no listing of its files; there is nothing to check.</source>
        <translation>El recurso compartido de la bóveda no ofrece una lista de sus archivos; no hay nada que comprobar.</translation>
    </message>
    <message>
        <source>The vault has not been reached; there is nothing to check.</source>
        <translation>No se ha accedido a la bóveda; no hay nada que comprobar.</translation>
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
            <numerusform>%Ln archivo · %1</numerusform>
            <numerusform>%Ln archivos · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::CameraTitle</name>
    <message>
        <source>No Camera</source>
        <translation>Ninguna cámara</translation>
    </message>
</context>
<context>
    <name>app::CloudSetupModel</name>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nueva carpeta %1</translation>
    </message>
</context>
<context>
    <name>app::DevicesPage</name>
    <message>
        <source>This computer is online over Wi-Fi, so it goes offline while joined to the camera. Leaving this off is recommended.</source>
        <translation>Este ordenador está conectado a internet por Wi-Fi, así que se queda sin conexión mientras está conectado a la cámara. Se recomienda dejar esta opción desactivada.</translation>
    </message>
    <message>
        <source>This computer stays online without Wi-Fi, so joining the camera does not affect its connection. Turning this on is recommended.</source>
        <translation>Este ordenador sigue conectado a internet sin Wi-Fi, así que conectarse a la cámara no afecta a su conexión. Se recomienda activar esta opción.</translation>
    </message>
</context>
<context>
    <name>app::InfoPanel</name>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Compensación de exposición</translation>
    </message>
    <message>
        <source>Creative Look</source>
        <translation>Creative Look</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada</translation>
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
        <translation>Cero bytes</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Altas luces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>Desvanecimiento</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Sharpness Range</source>
        <translation>Rango de nitidez</translation>
    </message>
    <message>
        <source>Clarity</source>
        <translation>Claridad</translation>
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
        <translation>La raíz del sistema de archivos no puede ser una bóveda.</translation>
    </message>
    <message>
        <source>This folder holds another vault, at %1.</source>
        <translation>Esta carpeta contiene otra bóveda, en %1.</translation>
    </message>
    <message>
        <source>You cannot create files in this folder.</source>
        <translation>No puedes crear archivos en esta carpeta.</translation>
    </message>
    <message>
        <source>This Computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder %1</source>
        <extracomment>the name of a new folder when &quot;New Folder&quot; is taken; the number stays in plain digits</extracomment>
        <translation>Nueva carpeta %1</translation>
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
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The camera cannot find this network.</source>
        <translation>La cámara no encuentra esta red.</translation>
    </message>
    <message>
        <source>The camera could not join this network.</source>
        <translation>La cámara no pudo conectarse a esta red.</translation>
    </message>
</context>
<context>
    <name>app::PairedCameraRunner</name>
    <message>
        <source>Could not connect to the camera.</source>
        <translation>No se pudo conectar con la cámara.</translation>
    </message>
</context>
<context>
    <name>app::PairingRow</name>
    <message>
        <source>This computer still has the camera&apos;s old pairing. In the Bluetooth settings, remove the device %1, then try again.</source>
        <translation>Este ordenador aún tiene la vinculación antigua de la cámara. En los ajustes de Bluetooth, elimina el dispositivo %1 y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>app::SyncGlance</name>
    <message numerus="yes">
        <source>%n items left</source>
        <translation>
            <numerusform>Queda %n elemento</numerusform>
            <numerusform>Quedan %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Subiendo a la nube</translation>
    </message>
    <message>
        <source>Working on the vault</source>
        <translation>Trabajando en la bóveda</translation>
    </message>
</context>
<context>
    <name>app::SyncPanel</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>bytes done of bytes in all, e.g. &quot;2 MB of 5 MB&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Up to Date</source>
        <translation>Al día</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>Sincronizando</translation>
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
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items synced</source>
        <translation>
            <numerusform>%Ln elemento sincronizado</numerusform>
            <numerusform>%Ln elementos sincronizados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · about %1</source>
        <translation>
            <numerusform>Queda %Ln elemento · unos %1</numerusform>
            <numerusform>Quedan %Ln elementos · unos %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln items left · less than a minute</source>
        <translation>
            <numerusform>Queda %Ln elemento · menos de un minuto</numerusform>
            <numerusform>Quedan %Ln elementos · menos de un minuto</numerusform>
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
            <numerusform>Creando miniaturas, queda %Ln</numerusform>
            <numerusform>Creando miniaturas, quedan %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading from the cloud to show it</source>
        <translation>Descargando de la nube para mostrarlo</translation>
    </message>
    <message>
        <source>Uploading to the cloud</source>
        <translation>Subiendo a la nube</translation>
    </message>
    <message>
        <source>%1 · %2 / %3</source>
        <extracomment>the file being uploaded, then how many files of the round are done of all</extracomment>
        <translation>%1 · %2 / %3</translation>
    </message>
    <message>
        <source>Checking the vault against its folder</source>
        <translation>Comprobando la bóveda con su carpeta</translation>
    </message>
    <message>
        <source>Updating the vault’s index</source>
        <translation>Actualizando el índice de la bóveda</translation>
    </message>
</context>
<context>
    <name>app::VaultPanels</name>
    <message>
        <source>In use on “%1”. The vault opens here when that computer stops using it.</source>
        <translation>En uso en «%1». La bóveda se abrirá aquí cuando ese ordenador deje de usarla.</translation>
    </message>
    <message>
        <source>“%1” Not Found</source>
        <translation>No se encuentra «%1»</translation>
    </message>
    <message>
        <source>Unable to reach the cloud</source>
        <translation>No se puede acceder a la nube</translation>
    </message>
    <message>
        <source>No password is saved for the cloud</source>
        <translation>No hay ninguna contraseña guardada para la nube</translation>
    </message>
    <message>
        <source>The vault could not be checked</source>
        <translation>No se pudo comprobar la bóveda</translation>
    </message>
    <message>
        <source>Not enough space in the vault</source>
        <translation>No hay espacio suficiente en la bóveda</translation>
    </message>
    <message>
        <source>Can’t write to the vault</source>
        <translation>No se puede escribir en la bóveda</translation>
    </message>
    <message numerus="yes">
        <source>%Ln photos have no thumbnails</source>
        <translation>
            <numerusform>%Ln foto no tiene miniaturas</numerusform>
            <numerusform>%Ln fotos no tienen miniaturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files are damaged</source>
        <translation>
            <numerusform>%Ln archivo está dañado</numerusform>
            <numerusform>%Ln archivos están dañados</numerusform>
        </translation>
    </message>
    <message>
        <source>These files still cannot be read.</source>
        <translation>Estos archivos siguen sin poder leerse.</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparar</translation>
    </message>
</context>
<context>
    <name>app::VideoPlayback</name>
    <message>
        <source>The video cannot be played.</source>
        <translation>No se puede reproducir el vídeo.</translation>
    </message>
</context>
<context>
    <name>app::WindowCommands</name>
    <message>
        <source>Rename “%1”…</source>
        <translation>Renombrar «%1»…</translation>
    </message>
    <message>
        <source>Unpair “%1”…</source>
        <translation>Desvincular «%1»…</translation>
    </message>
    <message>
        <source>Select New Photos (%1)</source>
        <translation>Seleccionar fotos nuevas (%1)</translation>
    </message>
</context>
<context>
    <name>app::WindowPrompts</name>
    <message numerus="yes">
        <source>Delete %n items from the library?</source>
        <translation>
            <numerusform>¿Eliminar %n elemento de la fototeca?</numerusform>
            <numerusform>¿Eliminar %n elementos de la fototeca?</numerusform>
        </translation>
    </message>
    <message>
        <source>Unpair “%1”?</source>
        <translation>¿Desvincular «%1»?</translation>
    </message>
    <message numerus="yes">
        <source>This location has no Trash, so %n files cannot be recovered after deletion.</source>
        <translation>
            <numerusform>Esta ubicación no tiene papelera, así que %n archivo no se podrá recuperar después de eliminarlo.</numerusform>
            <numerusform>Esta ubicación no tiene papelera, así que %n archivos no se podrán recuperar después de eliminarlos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 Is On</source>
        <translation>%1 está encendida</translation>
    </message>
    <message>
        <source>%1 May Still Be On</source>
        <translation>Puede que %1 siga encendida</translation>
    </message>
    <message>
        <source>The camera was woken to back it up while charging and could not be switched off again, so it may be running down its battery. Turn its power switch on and off.</source>
        <translation>La cámara se despertó para hacer una copia de seguridad mientras se cargaba y no se pudo volver a apagar, así que puede estar gastando la batería. Apágala y vuelve a encenderla con su interruptor.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. No vault is chosen.</source>
        <translation>La bóveda no se puede cambiar ahora. No se ha elegido ninguna bóveda.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. Another computer is using the vault.</source>
        <translation>La bóveda no se puede cambiar ahora. Otro ordenador está usando la bóveda.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. The vault can&apos;t be reached.</source>
        <translation>La bóveda no se puede cambiar ahora. No se puede acceder a la bóveda.</translation>
    </message>
    <message>
        <source>The vault can&apos;t be changed right now. This computer doesn&apos;t hold the vault&apos;s lease.</source>
        <translation>La bóveda no se puede cambiar ahora. Este ordenador no tiene la concesión de la bóveda.</translation>
    </message>
</context>
</TS>
